// The display and ruled-lines page: per column type, whether it is shown, its width and its vertical ruled lines.

#include "document/grundoragraphsettingpages.h"

#include "chart/grundoragraph.h"
#include "document/settingchoicelists.h"
#include "foundation/values/novalue.h"
#include "graph/basicsettingsheet.h"
#include "graph/valuedefine.h"

#include <array>

namespace graph_ {

using namespace grundora_graph;

namespace {

// Builds the rows for every column group from one constant table, so a group's caption, colours
// and choice of rows live in a single entry. BuildDisplayPage walks that table once, and the
// getter and setter behind each row look the chart or column up again whenever they run, keeping
// only the page object and a column type. Setters of visibility, width and water-level position
// end in the chart's LayoutColumns, while those of line colour and line type only write the pen. A
// setter's false result means that the value was not taken, for instance because the chart lacks
// that column.
enum class GroupRow { Heading, Show, WaterLevel };
// Value gives the group a number row for its width; Heading leaves a bare caption with nothing to
// type.
enum class WidthRow { Value, Heading };
// None ends a group after its width row, WithoutCount adds colour and line type, and WithCount
// adds the number of lines as well.
enum class RuledLines { None, WithoutCount, WithCount };

// One entry describes all rows of one column type, and the order of entries is the order of groups
// on the page.
struct TDisplayGroup
{
    const char *caption;
    GroupRow groupRow;
    // The key by which the row's getters and setters find the column in the chart; it is copied
    // into them, not the table entry.
    ecColumnType type;
    bool pressureLayout; // the row that puts uniaxial and consolidation graphs into columns of their own
    WidthRow width;
    RuledLines lines;
    // The group row; the extra, width and "罫線" rows; the "線色", "線種" and "罫線の数" rows.
    std::array<std::uint32_t, 3> colors;
};

// The array size has to follow the entries: one too many fails to compile, but one too few leaves
// a zeroed last entry with a null caption, which would show up as a nameless extra group.
constexpr std::array<TDisplayGroup, 12> DisplayGroups = {{
    {"深度", GroupRow::Heading, ColumnScale, false, WidthRow::Value, RuledLines::None,
     {0x548dd4, 0xc2ceda, 0xc2ceda}},
    {"孔内水位", GroupRow::WaterLevel, ColumnWaterLevel, false, WidthRow::Value, RuledLines::None,
     {0xc3d69b, 0xebf1dd, 0xebf1dd}},
    {"土質模様", GroupRow::Heading, ColumnLog, false, WidthRow::Value, RuledLines::None,
     {0xd99694, 0xf2dcdb, 0xf2dcdb}},
    // This column takes the width the others leave.
    {"現場土質名", GroupRow::Heading, ColumnLayerName, false, WidthRow::Heading, RuledLines::None,
     {0xfac08f, 0xfdeada, 0xfdeada}},
    {"地盤材料の工学的分類", GroupRow::Show, ColumnEngineer, false, WidthRow::Value, RuledLines::None,
     {0xb2a2c7, 0xe5e0ec, 0xe5e0ec}},
    {"試料番号", GroupRow::Show, ColumnSampleId, false, WidthRow::Value, RuledLines::None,
     {0x92cddc, 0xdbeef3, 0xdbeef3}},
    {"粒度・N値", GroupRow::Show, ColumnParticleSize, false, WidthRow::Value, RuledLines::WithoutCount,
     {0x938953, 0xc4bd97, 0xddd9c3}},
    {"液塑性・自然含水比", GroupRow::Show, ColumnLiquidPlastic, false, WidthRow::Value, RuledLines::WithCount,
     {0x548dd4, 0x8db3e2, 0xc2ceda}},
    {"密度・間隙比", GroupRow::Show, ColumnDensity, false, WidthRow::Value, RuledLines::WithCount,
     {0xc3d69b, 0xd7e3bc, 0xebf1dd}},
    {"地中圧力・圧縮指数", GroupRow::Show, ColumnPressure, true, WidthRow::Value, RuledLines::WithCount,
     {0xd99694, 0xe5b9b7, 0xf2dcdb}},
    {"せん断抵抗角・粘着力", GroupRow::Show, ColumnShearResistanceAngle, false, WidthRow::Value,
     RuledLines::WithCount, {0xfac08f, 0xfbd5b5, 0xfdeada}},
    {"透水係数", GroupRow::Show, ColumnPermeability, false, WidthRow::Value, RuledLines::WithCount,
     {0xbfbfbf, 0xd8d8d8, 0xf2f2f2}},
}};

} // namespace

void TGrundoraGraphSettingPages::BuildDisplayPage()
{
    if (!chart())
        return;
    zandrel::graph::TBasicSettingSheet &sheet = mSheet;
    const QStringList noYes = NoYesList();
    const QStringList hideShow = HideShowList();
    const QStringList lineTypes = LineTypeList(false);
    const QStringList waterLevels = {QStringLiteral("表示しない"), QStringLiteral("深度の右"), QStringLiteral("右端")};

    for (const TDisplayGroup &group : DisplayGroups) {
        const QString caption = QString::fromUtf8(group.caption);
        // A local copy, because the lambdas below take the type by value and are called long after
        // this pass of the loop is over.
        const ecColumnType type = group.type;
        const TColor groupColor = RgbColor(group.colors[0]);
        const TColor rowColor = RgbColor(group.colors[1]);
        const TColor lineColor = RgbColor(group.colors[2]);
        // Heading groups offer no way to hide the column here; Show groups get a two-way switch,
        // and the water level a three-way list because its choice covers the place as well as the
        // visibility.
        switch (group.groupRow) {
        case GroupRow::Heading: sheet.AddNode(0, caption, groupColor); break;
        case GroupRow::Show:
            sheet.AddFuncBool(
                0, caption, QStringLiteral("欄を表示するか設定します"), groupColor,
                [this, type] { return GetColumnShow(type); },
                [this, type](bool show) { return SetColumnShow(type, show); }, &hideShow);
            break;
        case GroupRow::WaterLevel:
            // The positions in waterLevels are the 0, 1 and 2 that GetWaterLevelPosition returns
            // and SetWaterLevelPosition takes, so reordering the texts means changing both
            // methods.
            sheet.AddList(
                0, caption, QStringLiteral("水位の表示欄を設定します"), groupColor,
                [this] { return GetWaterLevelPosition(); },
                [this](int index) { return SetWaterLevelPosition(index); }, &waterLevels, false);
            break;
        }
        // Set for the 地中圧力・圧縮指数 group alone, so the switch for the whole chart appears once on the
        // page.
        if (group.pressureLayout) {
            sheet.AddFuncBool(
                1, QStringLiteral("一軸と圧密を別に表示"),
                QStringLiteral("一軸圧縮試験関係と圧密試験関係は別の欄で表示するか設定します"), rowColor,
                [this] { return chart() && chart()->binary_pressure.value; },
                [this](bool on) {
                    if (!chart())
                        return false;
                    // The getter reads the field directly, but the change goes through the chart's
                    // own method instead of a plain write to binary_pressure.
                    chart()->SetBinaryPressure(on);
                    return true;
                },
                &noYes);
        }
        // A group whose column the chart lacks (the pressure column while uniaxial and consolidation have columns
        // of their own) has no width or count to keep: its number rows are read-only, opening no editor. Every
        // group has a 幅 and most a 罫線の数: a message names the row with its group ("深度の幅").
        const bool noColumn = columnOfType(type) == nullptr;
        // It captures by reference the caption, colours and noColumn of the current group, so it
        // may only be called within this pass of the loop; the getter and setter are handed on to
        // the row.
        const auto addCount = [&](const QString &countCaption, const QString &hint, TColor color,
                                  zandrel::graph::TIntGetter getter, zandrel::graph::TIntSetter setter) {
            const auto row =
                zandrel::graph::AddIntDefine(sheet, countCaption, sheet.IndentCaption(1, countCaption), hint, color,
                                             std::move(getter), std::move(setter), 0, noColumn);
            // Zero is accepted, for a width as for a count; negative numbers are refused by the
            // row before they reach the setters, which make no such check themselves.
            row->SetNumberRange(zandrel::graph::TSettingRange::atLeast(0));
            row->SetFieldName(caption + QStringLiteral("の") + countCaption);
        };
        // With only a caption here, no row of this page writes the width of the 現場土質名 column.
        if (group.width == WidthRow::Heading) {
            sheet.AddNode(1, QStringLiteral("幅"), rowColor);
        } else {
            addCount(
                QStringLiteral("幅"), QStringLiteral("項目の幅を1/100mm単位で指定します"), rowColor,
                [this, type] { return GetColumnWidth(type); },
                [this, type](int width) { return SetColumnWidth(type, width); });
        }
        // The first six groups of the table stop here.
        if (group.lines == RuledLines::None)
            continue;
        sheet.AddNode(1, QStringLiteral("罫線"), rowColor);
        sheet.AddColor(
            2, QStringLiteral("線色"), QStringLiteral("罫線の色を指定します"), lineColor,
            [this, type] { return GetColumnLineColor(type); },
            [this, type](TColor color) { return SetColumnLineColor(type, color); }, &sheet.basicColors());
        sheet.AddList(
            1, QStringLiteral("線種"), QStringLiteral("罫線の線種を指定します"), lineColor,
            [this, type] { return GetColumnLineType(type); },
            [this, type](int index) { return SetColumnLineType(type, index); }, &lineTypes, false);
        // The 粒度・N値 group has colour and line type but no count row.
        if (group.lines == RuledLines::WithCount) {
            // The count leaves out the left and right edges: 4 means four lines inside the column,
            // which part it into five strips.
            addCount(
                QStringLiteral("罫線の数"), QStringLiteral("縦罫線の本数(左右端を除く)を指定します"), lineColor,
                [this, type] { return GetColumnLineCount(type); },
                [this, type](int count) { return SetColumnLineCount(type, count); });
        }
    }
}

// False stands both for a hidden column and for one the chart does not have.
bool TGrundoraGraphSettingPages::GetColumnShow(ecColumnType type) const
{
    const TColumn *column = columnOfType(type);
    return column && column->show.value;
}

bool TGrundoraGraphSettingPages::SetColumnShow(ecColumnType type, bool show)
{
    TColumn *column = columnOfType(type);
    if (!column)
        return false;
    // The layout runs only on a real change; setting the same state again still reports success.
    if (column->show.value != show) {
        column->show.value = show;
        // chart() is used without a check, which relies on columnOfType giving null when there is
        // no chart.
        chart()->LayoutColumns();
    }
    return true;
}

// A hidden column keeps its width for when it shows: the row shows it, and takes a new one, as for a shown one.
int TGrundoraGraphSettingPages::GetColumnWidth(ecColumnType type) const
{
    const TGrundoraGraph *graph = chart();
    if (!graph)
        return zandrel::NoValueInt;
    // Several columns can share a type, so the first hidden one is only a fallback. With a hidden
    // column of width 1500 followed by a shown one of 2000 the row gives 2000; with both hidden it
    // gives 1500.
    const TColumn *first = nullptr;
    for (const TGrundoraGraph::TColumnPtr &column : graph->columns) {
        if (column->param1.type.value != type)
            continue;
        if (column->show.value)
            return column->width.value;
        if (!first)
            first = column.get();
    }
    return first ? first->width.value : zandrel::NoValueInt;
}

// Writes the width to every column of the type, shown or hidden, so it stays the same whichever of
// them is shown later.
bool TGrundoraGraphSettingPages::SetColumnWidth(ecColumnType type, int width)
{
    TGrundoraGraph *graph = chart();
    if (!graph)
        return false;
    bool found = false;
    for (const TGrundoraGraph::TColumnPtr &column : graph->columns) {
        if (column->param1.type.value == type) {
            column->width.value = width;
            found = true;
        }
    }
    // One layout after the loop, once all columns of the type have the new width.
    if (found)
        graph->LayoutColumns();
    return found;
}

// Derives the list index from the columns themselves, as no position is stored: 0 when no
// water-level column is shown, 2 when the shown one is the last of the chart, otherwise 1.
int TGrundoraGraphSettingPages::GetWaterLevelPosition() const
{
    const TGrundoraGraph *graph = chart();
    if (!graph)
        return 0;
    const auto &columns = graph->columns;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // With 12 columns, a shown water-level column at index 11 gives 2 and one at index 1 gives
        // 1; the first shown one decides.
        if (columns[i]->param1.type.value == ColumnWaterLevel && columns[i]->show.value)
            return i + 1 == columns.size() ? 2 : 1;
    }
    return 0;
}

bool TGrundoraGraphSettingPages::SetWaterLevelPosition(int index)
{
    TGrundoraGraph *graph = chart();
    if (!graph)
        return true;
    const auto &columns = graph->columns;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i]->param1.type.value != ColumnWaterLevel)
            continue;
        const bool last = i + 1 == columns.size();
        // Each water-level column is shown or hidden by its place, so choosing one place hides the
        // other, and index 0 hides them all. Index 2 shows something only if the chart's last
        // column is a water-level column.
        columns[i]->show.value = (index == 2 && last) || (index == 1 && !last);
    }
    // Runs after all flags are set, so the layout never sees both places half switched.
    graph->LayoutColumns();
    return true;
}

TColor TGrundoraGraphSettingPages::GetColumnLineColor(ecColumnType type) const
{
    const TColumn *column = columnOfType(type);
    return column ? column->scale_pen.color : 0;
}

bool TGrundoraGraphSettingPages::SetColumnLineColor(ecColumnType type, TColor color)
{
    TColumn *column = columnOfType(type);
    if (!column)
        return false;
    // Only the pen changes, so no layout is needed.
    column->scale_pen.color = color;
    return true;
}

// The stored pen style and the list position are different numbers. This method and
// SetColumnLineType use opposite conversions of the sheet, and changing one alone would make the
// row show another line type than the one chosen.
int TGrundoraGraphSettingPages::GetColumnLineType(ecColumnType type) const
{
    const TColumn *column = columnOfType(type);
    return column ? mSheet.FromListIndexShifted(column->scale_pen.style) : 0;
}

bool TGrundoraGraphSettingPages::SetColumnLineType(ecColumnType type, int index)
{
    TColumn *column = columnOfType(type);
    if (!column)
        return false;
    column->scale_pen.style = mSheet.ToListIndexShifted(index);
    return true;
}

int TGrundoraGraphSettingPages::GetColumnLineCount(ecColumnType type) const
{
    const TColumn *column = columnOfType(type);
    return column ? column->line_count.value : 0;
}

bool TGrundoraGraphSettingPages::SetColumnLineCount(ecColumnType type, int count)
{
    TColumn *column = columnOfType(type);
    if (!column)
        return false;
    // Goes through the column's method, whereas the getter reads line_count directly.
    column->SetLineCount(count);
    return true;
}

} // namespace graph_
