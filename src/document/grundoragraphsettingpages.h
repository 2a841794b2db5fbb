#pragma once

#include "chart/grundoragraphenums.h"
#include "foundation/values/fixfloat.h"
#include "platform/color.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace zandrel::graph {
class TBasicSettingSheet;
}

namespace graph_ {

class TGrundoraGraph;

namespace grundora_graph {
class TColumn;
class TColumnParam;
class TSymbolParam;
} // namespace grundora_graph

// Lets the user edit the particle-size colours of a classification type; true when a colour changed, the colours
// then edited in place.
using TParticleSizeColorEditor = std::function<bool(std::vector<TColor> &colors, int particleSizeType)>;

// The three pages of the soil property chart's settings sheet without a grid: the rows each page appends to the
// sheet and the getters and setters behind them. The rows read and write the chart the sheet holds at the moment
// they are used; without one (or with a chart of another kind) every getter gives its nothing value and every
// setter refuses. A page appends its rows only; the sheet on the grid clears before and refreshes after.
//
// Rows are not rebuilt after an edit: a row whose value another row changed shows it once its page is built
// again.
class TGrundoraGraphSettingPages
{
public:
    // The sheet must outlive the pages.
    explicit TGrundoraGraphSettingPages(zandrel::graph::TBasicSettingSheet &sheet);

    // 3 decimals for the pressure scales when unit is 1 (MN/m²), else 0; for pages built afterwards.
    void SetPressureDecimals(int unit);
    int pressureDecimals() const { return mPressureDecimals; }
    // The dialog behind the particle-size colour button; without one the button changes nothing.
    void SetParticleSizeColorEditor(TParticleSizeColorEditor editor) { mColorEditor = std::move(editor); }

    // Appends the rows of a tab: 1 the display page, 2 the items page, any other the general page. Nothing
    // without a soil property chart on the sheet, whose bool settings the rows are bound to.
    void BuildPage(int tab);
    void BuildGeneralPage();
    void BuildDisplayPage();
    void BuildItemsPage();

    // The chart on the sheet; null when it has none of this kind.
    TGrundoraGraph *chart() const;

    // General page (grundoragraphsettinggeneral.cpp). The scale is refused while it is automatic and below 1, the
    // symbol size below 0.
    bool SetScale(int value);
    bool SetSymbolSize(int value);

    // Display page (grundoragraphsettingdisplay.cpp). A column of a type is the first whose upper graph has it.
    // false without such a column.
    bool GetColumnShow(grundora_graph::ecColumnType type) const;
    // false without a column; a change of the flag lays the columns out again.
    bool SetColumnShow(grundora_graph::ecColumnType type, bool show);
    // The width of the first shown column of the type, else of the first hidden one (kept for when it shows);
    // the empty integer without a column of the type.
    int GetColumnWidth(grundora_graph::ecColumnType type) const;
    // Every column of the type takes the width, shown or not; then the columns are laid out. False without a
    // column of the type.
    bool SetColumnWidth(grundora_graph::ecColumnType type, int width);
    // 0 no water-level column shown, 2 the first shown one is the last column, 1 otherwise.
    int GetWaterLevelPosition() const;
    // Shows the water-level column beside the depth (1) or the last column (2), hides the others; then lays out.
    bool SetWaterLevelPosition(int index);
    // Ruled lines: 0 for a missing column; the setters give false for one.
    TColor GetColumnLineColor(grundora_graph::ecColumnType type) const;
    bool SetColumnLineColor(grundora_graph::ecColumnType type, TColor color);
    // The line type as a choice index: dash 1, dot 2, dash-dot 3, any other style 0 (solid).
    int GetColumnLineType(grundora_graph::ecColumnType type) const;
    bool SetColumnLineType(grundora_graph::ecColumnType type, int index);
    int GetColumnLineCount(grundora_graph::ecColumnType type) const;
    // The count and the gauge steps of both graphs.
    bool SetColumnLineCount(grundora_graph::ecColumnType type, int count);

    // Items page (grundoragraphsettingitems.cpp). Scales are those of the first column with a graph of the type,
    // upper graph first: the graph's ends in its own decimals, the empty value of 0 decimals without one.
    zandrel::TFixFloat GetColumnMin(grundora_graph::ecColumnType type) const;
    zandrel::TFixFloat GetColumnMax(grundora_graph::ecColumnType type) const;
    // Pressures are stored in kN/m²; in MN/m² they show as the same scaled integer with 3 decimals.
    zandrel::TFixFloat GetPressureScaleMin(grundora_graph::ecColumnType type) const;
    zandrel::TFixFloat GetPressureScaleMax(grundora_graph::ecColumnType type) const;
    // The value's scaled integer as it is, then the column's gauge steps; false without a column and for an end
    // that does not lie below (a minimum) or above (a maximum) the other end, when neither is empty.
    bool SetColumnMin(grundora_graph::ecColumnType type, const zandrel::TFixFloat &value);
    bool SetColumnMax(grundora_graph::ecColumnType type, const zandrel::TFixFloat &value);
    // Exponents of the permeability scale in the chart's unit (m/s stored, cm/s shown 2 higher). The empty
    // integer without a column or for an exponent that has no shown form; the setters refuse an exponent whose
    // stored form does not fit, and a minimum not below the maximum or a maximum not above the minimum.
    int GetPermeabilityMinExponent() const;
    int GetPermeabilityMaxExponent() const;
    bool SetPermeabilityMinExponent(int exponent);
    bool SetPermeabilityMaxExponent(int exponent);
    // The particle-size colour dialog over the chart's colours; true when it changed them.
    bool EditParticleSizeColors();

private:
    // The first column whose upper graph has the type; null without one.
    grundora_graph::TColumn *columnOfType(grundora_graph::ecColumnType type) const;
    zandrel::TFixFloat pressureScale(grundora_graph::ecColumnType type, bool maximum) const;
    bool setColumnEnd(grundora_graph::ecColumnType type, const zandrel::TFixFloat &value, bool maximum);
    int permeabilityExponent(bool maximum) const;
    bool setPermeabilityExponent(int exponent, bool maximum);

    // Rows of the items page.
    void addSymbolRows(int level, grundora_graph::TSymbolParam TGrundoraGraph::*symbol, TColor color);
    void addSymbolGroup(const QString &caption, grundora_graph::TSymbolParam TGrundoraGraph::*symbol,
                        TColor showColor, TColor rowColor, const std::function<void()> &between = {});
    // The minimum and maximum rows of a scale; scale names it in the message for ends the wrong way round.
    void addScalePair(const QString &scale, grundora_graph::ecColumnType type, int decimals, TColor color);
    void addPressurePair(const QString &scale, grundora_graph::ecColumnType type, TColor color);

    zandrel::graph::TBasicSettingSheet &mSheet;
    int mPressureDecimals = 0;
    TParticleSizeColorEditor mColorEditor;
};

// A caption colour written as #rrggbb, in the stored form (red in the low byte).
constexpr TColor RgbColor(std::uint32_t rgb)
{
    return TColor((rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16);
}

} // namespace graph_
