#pragma once

#include "foundation/params/param.h"
#include "graph/axisscale.h"
#include "graph/colorparam.h"
#include "graph/fontparam.h"
#include "graph/graphenums.h"
#include "graph/graphsymbol.h"
#include "graph/legend.h"
#include "graph/paramgroup.h"
#include "graph/penparam.h"
#include "graph/pointparam.h"
#include "graph/title.h"
#include "platform/color.h"
#include "platform/rect.h"

#include <memory>
#include <vector>

namespace zandrel {
class TDrawIF;
}

namespace zandrel::graph {

class TTextMeasure;

// A primary tick: the value its label shows and its drawing coordinate along the axis.
struct TPrimaryTick
{
    double value;
    double position;
};

// The most tick positions, primary and auxiliary together, that one axis draws; an axis that would need more
// is refused like one with an unusable step.
inline constexpr int MaximumTickCount = 10000;

// The base of every chart: a frame on the page (org, size) holding a plot area (graph_org, its bottom-left corner
// relative to org, and graph_size) with a vertical and a horizontal pair of axes, a title, a legend, a border and
// a background. It stores its sixteen settings as one JSON object or XML element named by its key, maps values
// to drawing positions through one selected axis per direction, and draws through an attached facade (not
// owned; it must outlive every drawing call). Drawing units are 0.01 mm, y grows downwards.
//
// Settings may be changed directly; the mapping follows only through SetOrigin, SetDrawIF or UpdateTransform
// (and a changed scale_side only through SelectScales).
class TBasicGraph : public TSettingGroup<TBasicGraph>
{
public:
    explicit TBasicGraph(const QString &key);
    // Copies every setting, the legend's entries, the facade pointer, the mapping and the plot style; the copy's
    // selected axes are its own, in the same roles.
    TBasicGraph(const TBasicGraph &other);
    TBasicGraph &operator=(const TBasicGraph &other);
    ~TBasicGraph() override;

    // Copy assignment; returns this chart.
    TBasicGraph &AssignValues(const TBasicGraph &other);

    // Drawing (basicgraphdrawing.cpp, basicgraphaxes.cpp). Without a facade nothing is drawn and the results
    // are false (DrawBorder and DrawTitle: true).
    // A marker of kind 1-8 (ecGraphSymbol) of the given size centred on (x, y); false for another kind.
    virtual bool DrawSymbol(double x, double y, double size, int kind, bool filled);
    // The grid lines at the ticks of axis, across the plot area whose bottom-left corner is (x0, y0); false,
    // drawing nothing, when the axis has no usable ticks.
    virtual bool DrawScaleLines(TAxis &axis, const TScale &grid, double x0, double y0, bool horizontalLines);
    // The title text fitted to the frame's width, at its head or foot; always true.
    virtual bool DrawTitle();
    // Both grids, then the left, right, top and bottom axes; false when any of them could not be drawn.
    virtual bool DrawAxes();
    // The frame's outline when show_border is set; always true.
    virtual bool DrawBorder();

    // Mapping (basicgraph.cpp). False, leaving the output alone, for a value of 0 or less (or not a number) on a
    // logarithmic axis. Values outside the axis range map outside the plot area.
    virtual bool ValueToX(double value, double &x) const;
    virtual bool ValueToY(double value, double &y) const;
    // Origin, minima, factors and logarithmic flags from the settings and the selected axes' stored ranges
    // (selecting the axes first when none are selected).
    virtual void UpdateTransform();
    // A new base chart made by the copy constructor.
    virtual std::shared_ptr<TBasicGraph> Clone() const;

    // Background, axes, border and title, then the default plot style; false without a facade or when an axis
    // could not be drawn.
    virtual bool BeginPlot();
    // The legend's frame and entries (basicgraphlegend.cpp): nothing for a hidden legend, one without entries
    // or a chart without a facade. A user-defined legend first works out its grid of columns and rows from its
    // box. Always true.
    virtual bool DrawLegend();
    // Stores the plot style; with a facade also sets its pen colour, fill colour and pen width 1 and gives true.
    virtual bool SetPlotStyle(int kind, TColor penColor, TColor fillColor, bool filled);
    // The plot style's marker at a value point; false without a facade or when the point cannot be mapped.
    virtual bool PlotSymbol(double x, double y, double size);
    // The plot style's marker at a drawing point; false without a facade.
    virtual bool PlotSymbolAt(int x, int y, double size);
    // Value-space drawing; false, drawing nothing, without a facade or when a point cannot be mapped.
    virtual bool MoveToValue(double x, double y);
    virtual bool LineToValue(double x, double y);
    virtual bool HLineValue(double x, double y, double dx);
    virtual bool VLineValue(double x, double y, double dy);
    virtual bool BezierToValue(double x1, double y1, double x2, double y2, double x3, double y3);
    virtual bool DrawText(double x, double y, int align, const QString &text);
    virtual bool DrawFitText(double x, double y, double width, int align, const QString &text);

    // Layout (basicgraphlayout.cpp). The automatic plot area {left, top, right, bottom}, relative to org.
    virtual void CalcPlotArea(TRect &area);
    // graph_org := (left, bottom), graph_size := (right - left, bottom - top) of CalcPlotArea; the mapping is
    // not updated.
    virtual void ApplyPlotArea();
    // Sizes and places a right or bottom legend beside the plot area and stores its grid (wrapping entries that
    // do not fit into more rows or columns); then, unless the legend is user-defined, re-applies an automatic
    // plot area. A user-defined legend is left alone, a left or top one keeps its values.
    virtual void LayoutLegend();

    // The legend's metrics in drawing units: the sample width (marker, and line sample when any entry shows a
    // line), the widest caption (0 without a measuring device) and the row height (never below the sample).
    void MeasureLegend(int &sampleWidth, int &textWidth, int &rowHeight) const;
    // The legend box with its background and border as set; always true.
    bool DrawLegendFrame();
    // One entry: the line sample, the marker centred on (symbolX, y) and the caption from textX; always true.
    bool DrawLegendEntry(int symbolX, int textX, int y, int half, const TLegendEntry &entry);

    // Sets org and updates the mapping.
    void SetOrigin(int x, int y);
    // Attaches the facade (null detaches it) and updates the mapping.
    void SetDrawIF(TDrawIF *draw);
    TDrawIF *GetDrawIF() const { return mDrawIF; }
    // Selects the axes anew from the two scale_side settings and updates the mapping: the horizontal axis is the
    // top one for scale_side left_top and the bottom one otherwise, the vertical axis the right one for
    // right_bottom and the left one otherwise.
    void SelectScales();

    // Ticks and labels (axisticks.cpp, basicgraphaxes.cpp).
    // One axis with its tick marks, tick labels and label; position 1 is the left or top axis, 2 the right or
    // bottom one. False, drawing nothing, when the axis has no usable ticks.
    bool DrawAxis(TAxis &axis, int position, double x0, double y0, bool horizontal);
    // The primary ticks and the auxiliary positions of an axis along the plot area. A logarithmic axis first
    // recomputes its range and has a tick at each power of ten; a linear one uses the stored range. False, with
    // both lists empty, for a step or span of DBL_EPSILON or less, a logarithmic range within one decade and an
    // axis that would need more than MaximumTickCount positions.
    bool ComputeTicks(double x0, double y0, TAxis &axis, std::vector<TPrimaryTick> &primary,
                      std::vector<double> &auxiliary, bool horizontal) const;
    // The width in drawing units of the widest tick label of the axis in the measured font of fontHeight, from
    // the stored range; 0 without values, for a linear step of DBL_EPSILON or less, for more than
    // MaximumTickCount values and for a measure without a reference height.
    int MaxTickLabelWidth(const TTextMeasure &measure, const TAxis &axis, int fontHeight) const;
    // The axis label with its unit in markup ("深さ~ (m~)") and its width; returns the label's coordinate across
    // the axis: line - gap for position 1, line + gap + fontHeight for position 2.
    int MakeAxisLabel(double line, int position, const TAxis &axis, double gap, int fontHeight, QString &text,
                      int &width) const;

    TPointParam org;
    TPointParam size;
    TGraphPosTypeParam graph_pos_type;
    TPointParam graph_org;
    TPointParam graph_size;
    TTitle title;
    TFontParam axis_font;
    TFontParam axis_label_font;
    TAxisScale vert_axis_scale;
    TAxisScale horz_axis_scale;
    TLegend legend;
    param::TParam<bool> show_border;
    TPenParam border_style;
    param::TParam<bool> show_background;
    TColorParam background_color;
    param::TParam<bool> clip; // stored only

protected:
    // The selected axes; null until selected.
    TAxis *horzAxis();
    TAxis *vertAxis();
    // The bottom-left corner of the plot area on the page.
    double plotCornerX() const;
    double plotCornerY() const;
    // drawingInt with the facade's multiplier.
    int toInt(double value) const;

    TDrawIF *mDrawIF = nullptr;
    double mOriginX = 1500.0;
    double mOriginY = 6500.0;
    // Which axis of each pair is selected: GraphItemLeftTop, GraphItemRightBottom, or GraphItemUndefined for
    // none. Roles rather than pointers, so that a copy's selection is its own axes.
    ecGraphItemPos mHorzAxisRole = GraphItemUndefined;
    ecGraphItemPos mVertAxisRole = GraphItemUndefined;
    double mHorzMin = 0;
    double mVertMin = 0;
    double mHorzFactor = 0;
    double mVertFactor = 0;
    bool mHorzLog = false;
    bool mVertLog = false;
    int mPlotKind = GraphSymbolCircle;
    TColor mPlotPenColor = 0xFF0000;
    TColor mPlotFillColor = 0xFF0000;
    bool mPlotFilled = true;

private:
    friend class TSettingGroup<TBasicGraph>;
    template <typename Self>
    static auto members(Self &self)
    {
        return memberList<Self>(self.org, self.size, self.graph_pos_type, self.graph_org, self.graph_size,
                                self.title, self.axis_font, self.axis_label_font, self.vert_axis_scale,
                                self.horz_axis_scale, self.legend, self.show_border, self.border_style,
                                self.show_background, self.background_color, self.clip);
    }
    bool mapped(double x, double y, int &drawX, int &drawY) const;
};

// Halfway to white: ((rgb >> 1) & 0x7F7F7F) + 0x7F7F7F of the colour's 0x00BBGGRR value.
TColor LightenColor(TColor color);

} // namespace zandrel::graph
