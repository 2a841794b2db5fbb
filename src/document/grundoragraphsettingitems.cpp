// The items page: colouring of the log and particle-size columns, the engineering classification, the N-value
// graph and, for every laboratory value, its symbol and the scales of its graph.

#include "document/grundoragraphsettingpages.h"

#include "chart/grundoragraph.h"
#include "document/settingchoicelists.h"
#include "foundation/values/novalue.h"
#include "graph/basicitemdefine.h"
#include "graph/basicsettingsheet.h"

#include <memory>

namespace graph_ {

using namespace grundora_graph;
using zandrel::TFixFloat;

namespace {

// A section's colours: its heading, its level-1 rows, its level-2 rows.
struct TSectionColors
{
    TColor heading;
    TColor level1;
    TColor level2;
};

// Bundles the three shades so that a section changes its colours with one assignment.
constexpr TSectionColors colors(std::uint32_t heading, std::uint32_t level1, std::uint32_t level2)
{
    return {RgbColor(heading), RgbColor(level1), RgbColor(level2)};
}

// Centimetres per second are a hundred times metres per second: two powers of ten.
constexpr int CentimetreShift = 2;

// A scale runs from its minimum up to its maximum: an end typed the wrong way round (or equal to the other) is
// refused with these words, the scale named. An empty end has no order.
QString EndsRefusal(const QString &scale, bool maximum)
{
    // The scale's caption comes first, so for 密度 the text starts with 密度の最大値には.
    return scale + (maximum ? QStringLiteral("の最大値には最小値より大きい数値を入力してください")
                            : QStringLiteral("の最小値には最大値より小さい数値を入力してください"));
}

// Every scale has a 最小値 and a 最大値: the row's messages name its scale, as the order's refusal does.
void NameScaleEnd(const std::shared_ptr<zandrel::graph::TBasicItemDefine> &row, const QString &scale, bool maximum)
{
    // The row gets two texts: a name for messages about the field in general, and the words for a
    // value its setter turned down. The second is a function that keeps its own copy of the
    // scale's name, because the caller's string may be gone by then.
    row->SetFieldName(scale + (maximum ? QStringLiteral("の最大値") : QStringLiteral("の最小値")));
    row->SetValueRefusal([scale, maximum] { return EndsRefusal(scale, maximum); });
}

// Takes the new value for one end and the stored value of the opposite end, both in the same unit
// and with the same number of decimals, since bare integers are compared.
bool EndsInOrder(qint32 end, qint32 other, bool maximum)
{
    if (zandrel::IsNoValue(end) || zandrel::IsNoValue(other))
        return true;
    // Strict on both sides. On a scale of 0 to 50 a new minimum of 60 is refused, as 60 < 50
    // fails; to reach 60 to 100 the maximum has to be set first (100 > 0), then the minimum (60 <
    // 100).
    return maximum ? end > other : end < other;
}

// A getter and a setter over one field of the chart on the sheet; without a chart the getter gives nothing and
// the setter refuses.
template <typename T>
struct TFieldAccess
{
    // Both functions fetch the chart at the time of the call, so a row keeps working on whichever
    // chart the page then has.
    std::function<T()> get;
    std::function<bool(T)> set;
};

// The field is given as a function returning a reference, so one accessor serves both reading and
// writing. The page object is kept as a bare pointer and has to outlive the rows that hold these
// functions.
template <typename T>
TFieldAccess<T> fieldAccess(const TGrundoraGraphSettingPages *pages, std::function<T &(TGrundoraGraph &)> field,
                            T nothing)
{
    return {[pages, field, nothing] {
                TGrundoraGraph *graph = pages->chart();
                return graph ? field(*graph) : nothing;
            },
            [pages, field](T value) {
                TGrundoraGraph *graph = pages->chart();
                if (!graph)
                    return false;
                // A plain write with no layout or step update after it, so this helper suits only
                // fields that need nothing recalculated.
                field(*graph) = value;
                return true;
            }};
}

} // namespace

// Adds the rows from top to bottom in the order of the calls, each section first setting c to its
// own colours. Most of the work is passed to the add helpers below, which tie rows to a column
// type or to a symbol member of the chart.
void TGrundoraGraphSettingPages::BuildItemsPage()
{
    TGrundoraGraph *graph = chart();
    if (!graph)
        return;
    zandrel::graph::TBasicSettingSheet &sheet = mSheet;
    const QStringList noYes = NoYesList();
    const QString scaleHeading = QStringLiteral("目盛り");
    const QString colorHint = QStringLiteral("色を指定します");
    const QString backgroundHint = QStringLiteral("背景を色分けするか指定します");
    const QString backgroundCaption = QStringLiteral("背景色分け");
    // The two lambdas below hold c by reference, so they use the colours of the section being
    // built; a new section must assign c before it calls them.
    TSectionColors c = colors(0xd99694, 0xf2dcdb, 0xf2dcdb);
    // A section that opens with the scales of its graph, in the section's colours.
    const auto scaleSection = [&](const QString &caption, ecColumnType type, int decimals) {
        // The caption is used twice, as the section's heading and as the scale's name in the
        // messages for its two ends.
        sheet.AddNode(0, caption, c.heading);
        sheet.AddNode(1, scaleHeading, c.level1);
        addScalePair(caption, type, decimals, c.level2);
    };
    // The symbol rows of a value under a heading of their own.
    const auto symbolUnderHeading = [&](const QString &caption, TSymbolParam TGrundoraGraph::*symbol) {
        // For values without a show row of their own; those that can be hidden go through
        // addSymbolGroup instead.
        sheet.AddNode(1, caption, c.level1);
        addSymbolRows(2, symbol, c.level2);
    };

    sheet.AddNode(0, QStringLiteral("土質模様"), c.heading);
    // The return type is spelled out in this and the similar lambdas because a lambda otherwise
    // returns a copy, and the setter needs a reference to the field to write through.
    const auto hatchColoring =
        fieldAccess<bool>(this, [](TGrundoraGraph &graph) -> bool & { return graph.hach_coloring.value; }, false);
    sheet.AddFuncBool(1, backgroundCaption, backgroundHint, c.level1, hatchColoring.get, hatchColoring.set, &noYes);

    c = colors(0xb2a2c7, 0xe5e0ec, 0xe5e0ec);
    const QStringList styles = {QStringLiteral("工学的分類"), QStringLiteral("記号"), QStringLiteral("両方")};
    sheet.AddNode(0, QStringLiteral("地盤材料の工学的分類"), c.heading);
    sheet.AddList(
        1, QStringLiteral("表示方法"), QStringLiteral("工学的分類の表示方法を指定します"), c.level1,
        [this] {
            // A stored style outside 0 to 2 is read as 0, so the list always has a valid entry to
            // select.
            const int style = chart() ? chart()->engineer_style.value : 0;
            return style >= 0 && style <= 2 ? style : 0;
        },
        [this](int index) {
            if (!chart())
                return false;
            // The index is cast straight to the enum, so the order of the texts in styles must
            // match the enum's values. An index out of range, such as -1, is stored as 0.
            chart()->engineer_style.value = ecEngineerStyle(index >= 0 && index <= 2 ? index : 0);
            return true;
        },
        &styles, false);

    c = colors(0x938953, 0xddd9c3, 0xddd9c3);
    sheet.AddNode(0, QStringLiteral("粒度組成"), c.heading);
    const auto particleColoring = fieldAccess<bool>(
        this, [](TGrundoraGraph &graph) -> bool & { return graph.particle_size_coloring.value; }, false);
    sheet.AddFuncBool(1, backgroundCaption, backgroundHint, c.level1, particleColoring.get, particleColoring.set,
                      &noYes);
    // The button's result comes from EditParticleSizeColors, which returns false when nothing was
    // changed.
    sheet.AddButton(1, QStringLiteral("背景色設定"), colorHint, c.level1,
                    [this](zandrel::graph::TButtonDefine &) { return EditParticleSizeColors(); });

    const QStringList maximumBlows = {QStringLiteral("50回"), QStringLiteral("60回")};
    sheet.AddNode(0, QStringLiteral("N値"), c.heading);
    // The two counts the chart knows, typed or chosen; any other count is refused.
    sheet.AddNumberList(
        1, QStringLiteral("最大打撃回数"), QStringLiteral("最大打撃回数を選択します"), c.level1,
        [this] { return chart() && chart()->spt_max_n.value == SPTMaxN60 ? 1 : 0; },
        [this](int index) {
            if (!chart())
                return false;
            // Index 1 stands for 60 blows and any other index for 50, matching the order of
            // maximumBlows and the getter above.
            chart()->spt_max_n.value = index == 1 ? SPTMaxN60 : SPTMaxN50;
            return true;
        },
        &maximumBlows);
    const auto nValueColor = fieldAccess<TColor>(
        this, [](TGrundoraGraph &graph) -> TColor & { return graph.graph_setting.color.color; }, 0);
    sheet.AddColor(1, QStringLiteral("線色"), colorHint, c.level1, nValueColor.get, nValueColor.set,
                   &sheet.basicColors());

    c = colors(0x548dd4, 0x8db3e2, 0xc2ceda);
    const QStringList limitStyles = {QStringLiteral("個別"), QStringLiteral("範囲")};
    sheet.AddNode(0, QStringLiteral("液塑性・自然含水比"), c.heading);
    sheet.AddList(
        1, QStringLiteral("液塑性の表示方法"), QStringLiteral("液性限界・塑性限界の表現方法を設定します"),
        c.level1, [this] { return chart() && chart()->liquid_plastic_type.value == LiquidPlasticRange ? 1 : 0; },
        [this](int index) {
            if (!chart())
                return false;
            // As in the getter, index 1 is the range and everything else the separate display, so
            // limitStyles must keep its order.
            chart()->liquid_plastic_type.value = index == 1 ? LiquidPlasticRange : LiquidPlasticSeparate;
            return true;
        },
        &limitStyles, false);
    sheet.AddNode(1, scaleHeading, c.level1);
    // The liquid and plastic limits and the water content share this one scale; their groups below
    // add symbols only.
    addScalePair(QStringLiteral("液塑性・自然含水比"), ColumnLiquidPlastic, 0, c.level2);
    addSymbolGroup(QStringLiteral("液性限界"), &TGrundoraGraph::liquid_limit, c.level1, c.level2);
    addSymbolGroup(QStringLiteral("塑性限界"), &TGrundoraGraph::plastic_limit, c.level1, c.level2);
    addSymbolGroup(QStringLiteral("自然含水比"), &TGrundoraGraph::water_content_ratio, c.level1, c.level2);

    c = colors(0xc3d69b, 0xd7e3bc, 0xebf1dd);
    // One decimal here and for the void ratio, while the angle, cohesion and water content scales
    // take whole numbers.
    scaleSection(QStringLiteral("密度"), ColumnDensity, 1);
    addSymbolGroup(QStringLiteral("土粒子の密度"), &TGrundoraGraph::particle_density, c.level1, c.level2);
    addSymbolGroup(QStringLiteral("湿潤密度"), &TGrundoraGraph::wet_density, c.level1, c.level2);
    addSymbolGroup(QStringLiteral("乾燥密度"), &TGrundoraGraph::dry_density, c.level1, c.level2);

    c = colors(0x938953, 0xc4bd97, 0xddd9c3);
    scaleSection(QStringLiteral("間隙比"), ColumnVoidRatio, 1);
    symbolUnderHeading(QStringLiteral("間隙比"), &TGrundoraGraph::void_ratio);

    // The flag is read while the page is built, so the set of rows is fixed from then on; after
    // the flag changes, the page has to be built again for the rows to match the chart's columns.
    if (graph->binary_pressure.value) {
        c = colors(0xd99694, 0xe5b9b7, 0xf2dcdb);
        sheet.AddNode(0, QStringLiteral("一軸圧縮"), c.heading);
        // The scale rows are passed as a function because they belong between the show row and the
        // symbol rows. It runs inside this call, so the group reads: show, minimum, maximum,
        // symbol, fill, colour.
        addSymbolGroup(QStringLiteral("一軸圧縮強さ"), &TGrundoraGraph::uniaxial_compression, c.level1, c.level2,
                       [this, c] { addPressurePair(QStringLiteral("一軸圧縮強さ"), ColumnUniaxial, c.level2); });
        addSymbolGroup(QStringLiteral("E50"), &TGrundoraGraph::e50, c.level1, c.level2,
                       [this, c] { addScalePair(QStringLiteral("E50"), ColumnE50, 0, c.level2); });

        c = colors(0xb2a2c7, 0xccc1d9, 0xe5e0ec);
        sheet.AddNode(0, QStringLiteral("圧密"), c.heading);
        addSymbolGroup(QStringLiteral("圧密降伏応力"), &TGrundoraGraph::consolidation_yield_stress, c.level1,
                       c.level2,
                       [this, c] { addPressurePair(QStringLiteral("圧密降伏応力"), ColumnCompression, c.level2); });
        sheet.AddNode(1, QStringLiteral("圧縮指数"), c.heading);
        // The compression index has its own scale in both layouts, under the same column type;
        // only its place among the headings differs.
        addScalePair(QStringLiteral("圧縮指数"), ColumnCompressionIndex, 1, c.level2);
        addSymbolRows(2, &TGrundoraGraph::compression_index, c.level2);
    } else {
        c = colors(0xd99694, 0xe5b9b7, 0xf2dcdb);
        sheet.AddNode(0, QStringLiteral("地中圧力"), c.heading);
        sheet.AddNode(1, scaleHeading, c.level1);
        // Here the uniaxial strength and the yield stress are drawn against one common pressure
        // scale, so the ends are added once and the two groups below get no scale of their own.
        addPressurePair(QStringLiteral("地中圧力"), ColumnPressure, c.level2);
        addSymbolGroup(QStringLiteral("一軸圧縮強さ"), &TGrundoraGraph::uniaxial_compression, c.level1, c.level2);
        addSymbolGroup(QStringLiteral("圧密降伏応力"), &TGrundoraGraph::consolidation_yield_stress, c.level1,
                       c.level2);

        scaleSection(QStringLiteral("圧縮指数"), ColumnCompressionIndex, 1);
        symbolUnderHeading(QStringLiteral("圧縮指数"), &TGrundoraGraph::compression_index);
    }

    c = colors(0xfac08f, 0xfbd5b5, 0xfdeada);
    const QString totalStress = QStringLiteral("全応力");
    const QString effectiveStress = QStringLiteral("有効応力");
    scaleSection(QStringLiteral("せん断抵抗角"), ColumnShearResistanceAngle, 0);
    // The same two captions return under the cohesion below; the member pointer is what tells the
    // angle's symbols from the strength's.
    symbolUnderHeading(totalStress, &TGrundoraGraph::shear_total_angle);
    symbolUnderHeading(effectiveStress, &TGrundoraGraph::shear_effect_angle);
    scaleSection(QStringLiteral("粘着力"), ColumnViscosity, 0);
    symbolUnderHeading(totalStress, &TGrundoraGraph::shear_total_strength);
    symbolUnderHeading(effectiveStress, &TGrundoraGraph::shear_effect_strength);

    c = colors(0xbfbfbf, 0xd8d8d8, 0xf2f2f2);
    sheet.AddNode(0, QStringLiteral("透水係数"), c.heading);
    sheet.AddNode(1, scaleHeading, c.level1);
    // The ends of this scale are powers of ten, and the row takes the bare exponent: -7 stands for
    // 10 to the power of -7. That is why it uses whole-number rows and its own getters and setters
    // instead of addScalePair.
    NameScaleEnd(sheet.AddInt(2, QStringLiteral("最小値(指数E?)"), QStringLiteral("最小値を指定します"), c.level2,
                              [this] { return GetPermeabilityMinExponent(); },
                              [this](int exponent) { return SetPermeabilityMinExponent(exponent); }, 0),
                 QStringLiteral("透水係数"), false);
    NameScaleEnd(sheet.AddInt(2, QStringLiteral("最大値(指数E?)"), QStringLiteral("最大値を指定します"), c.level2,
                              [this] { return GetPermeabilityMaxExponent(); },
                              [this](int exponent) { return SetPermeabilityMaxExponent(exponent); }, 0),
                 QStringLiteral("透水係数"), true);
    // Measured and estimated values have separate symbols but share the scale above.
    addSymbolGroup(QStringLiteral("透水係数(実測)"), &TGrundoraGraph::permeability_mesurement, c.level1, c.level2);
    addSymbolGroup(QStringLiteral("透水係数(推定)"), &TGrundoraGraph::permeability_estimate, c.level1, c.level2);
}

// The pointer to member picks which of the chart's symbol settings the three rows edit, so every
// laboratory value shares this code. It is copied into the row functions and applied to the chart
// fetched at each call.
void TGrundoraGraphSettingPages::addSymbolRows(int level, TSymbolParam TGrundoraGraph::*symbol, TColor color)
{
    zandrel::graph::TBasicSettingSheet &sheet = mSheet;
    const QStringList symbols = SymbolList(true);
    const QStringList noYes = NoYesList();
    sheet.AddList(
        level, QStringLiteral("記号"), QStringLiteral("表示記号を選択します"), color,
        [this, symbol] { return chart() ? mSheet.ToListIndex0to9((chart()->*symbol).symbol.value) : 0; },
        [this, symbol](int index) {
            // Without a chart the choice is refused, while the getter above falls back to the
            // first entry.
            if (!chart())
                return false;
            (chart()->*symbol).symbol.value = zandrel::graph::ecGraphSymbol(mSheet.FromListIndex0to9(index));
            return true;
        },
        &symbols, false);
    // The lambda keeps the member pointer by value, as the parameter no longer exists when the row
    // is used.
    const auto fill = fieldAccess<bool>(
        this, [symbol](TGrundoraGraph &graph) -> bool & { return (graph.*symbol).fill.value; }, false);
    sheet.AddFuncBool(level, QStringLiteral("塗り潰し"), QStringLiteral("記号を塗りつぶすか指定します"), color,
                      fill.get, fill.set, &noYes);
    const auto pen = fieldAccess<TColor>(
        this, [symbol](TGrundoraGraph &graph) -> TColor & { return (graph.*symbol).pen.color; }, 0);
    sheet.AddColor(level, QStringLiteral("色"), QStringLiteral("色を指定します"), color, pen.get, pen.set,
                   &sheet.basicColors());
}

// The show row at level 1, anything the value has between (its scales), then its symbol rows at level 2.
void TGrundoraGraphSettingPages::addSymbolGroup(const QString &caption, TSymbolParam TGrundoraGraph::*symbol,
                                                TColor showColor, TColor rowColor,
                                                const std::function<void()> &between)
{
    const QStringList hideShow = HideShowList();
    // Hiding a value touches only its show flag; symbol, fill and colour keep their settings.
    const auto show = fieldAccess<bool>(
        this, [symbol](TGrundoraGraph &graph) -> bool & { return (graph.*symbol).show.value; }, false);
    mSheet.AddFuncBool(1, caption, QStringLiteral("項目を表示するか指定します"), showColor, show.get, show.set,
                       &hideShow);
    // The argument may be empty, and calling an empty std::function throws, hence the test.
    if (between)
        between();
    addSymbolRows(2, symbol, rowColor);
}

// Adds the two ends at level 2, so the caller has to put a heading or show row at level 1 before
// it. The number of decimals given here has to suit the stored integers of that column, because
// setColumnEnd compares them directly.
void TGrundoraGraphSettingPages::addScalePair(const QString &scale, ecColumnType type, int decimals, TColor color)
{
    NameScaleEnd(mSheet.AddFixFloat(
                     2, QStringLiteral("最小値"), QStringLiteral("最小値を指定します"), color,
                     [this, type] { return GetColumnMin(type); },
                     [this, type](TFixFloat value) { return SetColumnMin(type, value); }, std::uint16_t(decimals), 0),
                 scale, false);
    NameScaleEnd(mSheet.AddFixFloat(
                     2, QStringLiteral("最大値"), QStringLiteral("最大値を指定します"), color,
                     [this, type] { return GetColumnMax(type); },
                     [this, type](TFixFloat value) { return SetColumnMax(type, value); }, std::uint16_t(decimals), 0),
                 scale, true);
}

// Differs from addScalePair in what the rows show: the ends are read through pressureScale, and
// the decimals come from mPressureDecimals instead of the caller. Writing takes the same path,
// SetColumnMin and SetColumnMax.
void TGrundoraGraphSettingPages::addPressurePair(const QString &scale, ecColumnType type, TColor color)
{
    NameScaleEnd(mSheet.AddFixFloat(2, QStringLiteral("最小値"), QStringLiteral("最小値を指定します"), color,
                                    [this, type] { return GetPressureScaleMin(type); },
                                    [this, type](TFixFloat value) { return SetColumnMin(type, value); },
                                    std::uint16_t(mPressureDecimals), 0),
                 scale, false);
    NameScaleEnd(mSheet.AddFixFloat(2, QStringLiteral("最大値"), QStringLiteral("最大値を指定します"), color,
                                    [this, type] { return GetPressureScaleMax(type); },
                                    [this, type](TFixFloat value) { return SetColumnMax(type, value); },
                                    std::uint16_t(mPressureDecimals), 0),
                 scale, true);
}

// A column the chart does not have reads as zero, not as an empty value.
TFixFloat TGrundoraGraphSettingPages::GetColumnMin(ecColumnType type) const
{
    const TGrundoraGraph *graph = chart();
    const TColumnParam *param = graph ? graph->FindColumnParam(type, false) : nullptr;
    return param ? param->GetMin() : TFixFloat(0);
}

TFixFloat TGrundoraGraphSettingPages::GetColumnMax(ecColumnType type) const
{
    const TGrundoraGraph *graph = chart();
    const TColumnParam *param = graph ? graph->FindColumnParam(type, false) : nullptr;
    return param ? param->GetMax() : TFixFloat(0);
}

TFixFloat TGrundoraGraphSettingPages::GetPressureScaleMin(ecColumnType type) const
{
    return pressureScale(type, false);
}

TFixFloat TGrundoraGraphSettingPages::GetPressureScaleMax(ecColumnType type) const
{
    return pressureScale(type, true);
}

// Whole kN/m² as stored; their scaled integer with 3 decimals reads as MN/m².
TFixFloat TGrundoraGraphSettingPages::pressureScale(ecColumnType type, bool maximum) const
{
    const TGrundoraGraph *graph = chart();
    const TColumnParam *param = graph ? graph->FindColumnParam(type, false) : nullptr;
    // The unit changes only the position of the decimal point. A stored 500 is shown as 500 in
    // kN/m² and as 0.500 in MN/m², with no division and so no rounding.
    const std::uint16_t decimals = graph && graph->pressure_unit.value == zandrel::PressureMegaNewton ? 3 : 0;
    if (!param)
        return TFixFloat(decimals);
    // Built from the raw stored integer, unlike GetColumnMin and GetColumnMax, which ask the
    // parameter for a ready value.
    return TFixFloat(decimals, maximum ? param->max.value : param->min.value);
}

bool TGrundoraGraphSettingPages::SetColumnMin(ecColumnType type, const TFixFloat &value)
{
    return setColumnEnd(type, value, false);
}

bool TGrundoraGraphSettingPages::SetColumnMax(ecColumnType type, const TFixFloat &value)
{
    return setColumnEnd(type, value, true);
}

// The common path for both ends of every scale but the permeability: find the column, pick the
// parameter, check the order, write, then renew the steps. A refusal leaves the column untouched.
bool TGrundoraGraphSettingPages::setColumnEnd(ecColumnType type, const TFixFloat &value, bool maximum)
{
    const TGrundoraGraph *graph = chart();
    const TGrundoraGraph::TColumnPtr column = graph ? graph->FindColumn(type, false) : nullptr;
    if (!column)
        return false;
    // One column can carry two scales. When the first parameter is not of the wanted type, the
    // column must have been found through its second.
    TColumnParam &param = column->param1.type.value == type ? column->param1 : column->param2;
    // Compares scaled integers, so the decimals of the typed value have to agree with the stored
    // ones: 0.500 MN/m² with three decimals is 500, directly comparable with a stored 500 kN/m².
    if (!EndsInOrder(value.value, maximum ? param.min.value : param.max.value, maximum))
        return false;
    if (maximum)
        param.SetMax(value);
    else
        param.SetMin(value);
    // The steps depend on the ends, so they are worked out again after each accepted change.
    column->UpdateSteps();
    return true;
}

int TGrundoraGraphSettingPages::GetPermeabilityMinExponent() const
{
    return permeabilityExponent(false);
}

int TGrundoraGraphSettingPages::GetPermeabilityMaxExponent() const
{
    return permeabilityExponent(true);
}

bool TGrundoraGraphSettingPages::SetPermeabilityMinExponent(int exponent)
{
    return setPermeabilityExponent(exponent, false);
}

bool TGrundoraGraphSettingPages::SetPermeabilityMaxExponent(int exponent)
{
    return setPermeabilityExponent(exponent, true);
}

// Worked out in 64 bits: an exponent near the ends of the range has no counterpart in the other unit.
int TGrundoraGraphSettingPages::permeabilityExponent(bool maximum) const
{
    const TColumn *column = columnOfType(ColumnPermeability);
    if (!column)
        return zandrel::NoValueInt;
    const qint32 stored = maximum ? column->param1.max.value : column->param1.min.value;
    // An empty end is returned before the shift, which would otherwise turn the marker for no
    // value into an ordinary number. In metres per second the stored exponent is already the one
    // to show.
    if (zandrel::IsNoValue(stored) || chart()->permeability_unit.value != PermeabilityCentimeter)
        return stored;
    // A stored -9 is shown as -7, since 10 to the power of -9 m/s equals 10 to the power of -7
    // cm/s.
    const std::int64_t shown = std::int64_t(stored) + CentimetreShift;
    // An exponent that no longer fits after the shift is shown as empty instead of wrapping round.
    return zandrel::fitsStoredInt(shown) ? int(shown) : zandrel::NoValueInt;
}

bool TGrundoraGraphSettingPages::setPermeabilityExponent(int exponent, bool maximum)
{
    TColumn *column = columnOfType(ColumnPermeability);
    if (!column)
        return false;
    std::int64_t stored = exponent;
    // The reverse of the getter's shift: -3 typed in cm/s is stored as -5 in m/s. An empty entry
    // is not shifted, so it is stored as empty.
    if (!zandrel::IsNoValue(exponent) && chart()->permeability_unit.value == PermeabilityCentimeter) {
        stored -= CentimetreShift;
        // Refused before anything is written, so the old end stays.
        if (!zandrel::fitsStoredInt(stored))
            return false;
    }
    // The order is checked after the shift because the opposite end is kept in m/s: a maximum
    // typed as -3 cm/s is compared as -5 with a stored minimum of, say, -9.
    if (!EndsInOrder(qint32(stored), (maximum ? column->param1.min : column->param1.max).value, maximum))
        return false;
    (maximum ? column->param1.max : column->param1.min).value = qint32(stored);
    // This path writes the parameter itself instead of using setColumnEnd, so it has to renew the
    // steps too.
    column->UpdateSteps();
    return true;
}

// Also refuses when no colour editor has been set, so the button then does nothing.
bool TGrundoraGraphSettingPages::EditParticleSizeColors()
{
    TGrundoraGraph *graph = chart();
    if (!graph || !mColorEditor)
        return false;
    // The editor works on this copy, so the chart keeps its colours until the edit is accepted.
    std::vector<TColor> colors;
    graph->GetParticleSizeColors(colors);
    // A false result from the editor ends the edit here, and any changes made to the copy are
    // dropped.
    if (!mColorEditor(colors, graph->particle_size_type.value))
        return false;
    graph->SetParticleSizeColors(colors);
    return true;
}

} // namespace graph_
