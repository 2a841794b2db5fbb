/*
 * Builds the default columns of the chart, sets their widths and left edges and finds them again
 * by type. SetDefaultColumns picks one of two tables by binary_pressure, passes each row through
 * AddColumn and only then fills in the graph ranges. Widths are the basis: LayoutColumns works out
 * the left edges from them and gives the layer name column what the other shown columns leave. A
 * paper change rescales the existing widths and lays them out again, while a change of pressure
 * kind throws the columns away and starts from the table.
 */
#include "chart/grundoragraph.h"

#include "draw/saturatedint.h"

#include <cmath>
#include <optional>

namespace graph_ {

using namespace grundora_graph;

namespace {

// One column of a default set, with its widths on A4 and A3.
struct TDefaultColumn
{
    // type1 is the column's upper graph or its text, type2 the lower graph, ColumnUnknown where
    // there is none.
    ecColumnType type1;
    ecColumnType type2;
    bool show;
    bool showGauge;
    std::array<qint32, 2> width;
};

// The shown widths add up to 18200 on A4 and 27000 on A3, here and in the next table.
// SetDefaultColumns does not call LayoutColumns, so a changed width or show flag has to be
// balanced by another row. Water level stands twice, hidden near the left and shown at the right
// end.
constexpr std::array<TDefaultColumn, 14> BinaryPressureColumns = {{
    {ColumnScale, ColumnUnknown, true, false, {600, 1000}},
    {ColumnWaterLevel, ColumnUnknown, false, false, {500, 700}},
    {ColumnLog, ColumnUnknown, true, false, {800, 1000}},
    {ColumnLayerName, ColumnUnknown, true, false, {1000, 1400}},
    {ColumnEngineer, ColumnUnknown, true, false, {1000, 1400}},
    {ColumnSampleId, ColumnUnknown, true, false, {800, 1000}},
    {ColumnParticleSize, ColumnNValue, true, true, {2500, 3500}},
    {ColumnLiquidPlastic, ColumnUnknown, true, true, {2200, 3400}},
    {ColumnDensity, ColumnVoidRatio, true, true, {2200, 3400}},
    {ColumnUniaxial, ColumnE50, true, true, {2200, 3400}},
    {ColumnCompression, ColumnCompressionIndex, true, true, {2200, 3400}},
    {ColumnShearResistanceAngle, ColumnViscosity, true, true, {2200, 3400}},
    {ColumnPermeability, ColumnUnknown, false, true, {2000, 3000}},
    {ColumnWaterLevel, ColumnUnknown, true, false, {500, 700}},
}};

constexpr std::array<TDefaultColumn, 13> PressureColumns = {{
    {ColumnScale, ColumnUnknown, true, false, {600, 1000}},
    {ColumnWaterLevel, ColumnUnknown, false, false, {500, 700}},
    {ColumnLog, ColumnUnknown, true, false, {800, 1000}},
    {ColumnLayerName, ColumnUnknown, true, false, {1000, 1400}},
    {ColumnEngineer, ColumnUnknown, true, false, {1000, 1400}},
    {ColumnSampleId, ColumnUnknown, true, false, {800, 1000}},
    {ColumnParticleSize, ColumnNValue, true, true, {2500, 3700}},
    {ColumnLiquidPlastic, ColumnUnknown, true, true, {3000, 4700}},
    {ColumnDensity, ColumnVoidRatio, true, true, {2500, 3700}},
    {ColumnPressure, ColumnCompressionIndex, true, true, {3000, 4700}},
    {ColumnShearResistanceAngle, ColumnViscosity, true, true, {2500, 3700}},
    {ColumnPermeability, ColumnUnknown, false, true, {2500, 3700}},
    {ColumnWaterLevel, ColumnUnknown, true, false, {500, 700}},
}};

// The default range of a graph, as stored (scaled integers).
struct TGraphRange
{
    // With decimals 1, a min of 12 and a max of 28 mean 1.2 to 2.8.
    qint32 decimals;
    qint32 min;
    qint32 max;
};

std::optional<TGraphRange> defaultRange(ecColumnType type, ecSPTMaxN maxN)
{
    switch (type) {
    case ColumnParticleSize:
    case ColumnLiquidPlastic:
    case ColumnViscosity:
        return TGraphRange{0, 0, 100};
    case ColumnNValue:
        return TGraphRange{0, 0, maxN == SPTMaxN50 ? 50 : 60};
    case ColumnDensity:
        return TGraphRange{1, 12, 28};
    case ColumnVoidRatio:
        return TGraphRange{1, 12, 32};
    case ColumnPressure:
    case ColumnUniaxial:
    case ColumnCompression:
        return TGraphRange{0, 0, 500};
    case ColumnE50:
    case ColumnShearResistanceAngle:
        return TGraphRange{0, 0, 50};
    case ColumnCompressionIndex:
        return TGraphRange{1, 6, 16};
    case ColumnPermeability:
        return TGraphRange{1, -7, -3}; // whole powers of ten, whatever the decimals
    default:
        return std::nullopt;
    }
}

// Reads the type from the graph itself, so that must be set first. A type without a range of its
// own, ColumnUnknown among them, gets 0 to 100.
void setDefaultRange(TColumnParam &graph, ecSPTMaxN maxN)
{
    const TGraphRange range = defaultRange(graph.type.value, maxN).value_or(TGraphRange{0, 0, 100});
    graph.subdecimals.value = range.decimals;
    graph.min.value = range.min;
    graph.max.value = range.max;
}

// The upper header part of a column whose lower graph has the type; none for a column without one.
std::optional<qint32> sepHeightFor(ecColumnType type2, const TPaperMetrics &paper)
{
    // An empty result tells both callers to keep the height the column already has.
    if (type2 == ColumnUnknown)
        return std::nullopt;
    return type2 == ColumnE50 || type2 == ColumnViscosity ? paper.narrowSepHeight : paper.sepHeight;
}

} // namespace

void TGrundoraGraph::SetDefaultColumns()
{
    columns.clear();
    qint32 left = 0;
    const int paperIndex = paper_size_a3.value ? 1 : 0;
    // Generic because the two tables differ in length and so in type. The one left variable is
    // handed by reference through every AddColumn call of the set.
    const auto add = [&](const auto &set) {
        for (const TDefaultColumn &column : set)
            AddColumn(left, column.width[paperIndex], column.showGauge, column.type1, column.type2, column.show);
    };
    if (binary_pressure.value)
        add(BinaryPressureColumns);
    else
        add(PressureColumns);
    // Runs over the finished columns, and UpdateSteps comes last so that it finds both new ranges
    // in place.
    for (const TColumnPtr &column : columns) {
        setDefaultRange(column->param1, spt_max_n.value);
        setDefaultRange(column->param2, spt_max_n.value);
        column->UpdateSteps();
    }
}

void TGrundoraGraph::AddColumn(qint32 &left, qint32 width, bool showGauge, ecColumnType type1, ecColumnType type2,
                               bool show)
{
    auto column = std::make_shared<TColumn>(left, width, show, showGauge, type1, type2);
    column->sep_height.value = sepHeightFor(type2, paper()).value_or(column->sep_height.value);
    if (type1 == ColumnPermeability || type1 == ColumnDensity)
        column->SetLineCount(3);
    columns.push_back(std::move(column));
}

// Widths and positions come from files: sums are worked out in 64 bits and held at the int range.
void TGrundoraGraph::LayoutColumns()
{
    // Without a layer name column nothing is changed, not even the left edges.
    TColumn *layerNames = nullptr;
    std::int64_t others = 0;
    for (const TColumnPtr &column : columns) {
        if (column->param1.type.value == ColumnLayerName)
            layerNames = column.get();
        else if (column->show.value)
            others += column->width.value;
    }
    if (!layerNames)
        return;
    // If the others take 17200 of 18200, the layer names get 1000. If they take 18150, the
    // remaining 50 is raised to the minimum of 100 and the columns run 50 past the full width.
    const std::int64_t rest = paper().columnsWidth - others;
    layerNames->width.value = rest > 99 ? zandrel::draw::saturatedInt(rest) : 100;
    std::int64_t x = 0;
    for (const TColumnPtr &column : columns) {
        // A hidden column gets a left edge too but does not advance x, so it shares the edge of
        // the column after it.
        column->left.value = zandrel::draw::saturatedInt(x);
        if (column->show.value)
            x += column->width.value;
    }
}

void TGrundoraGraph::SetPaperSizeA3(bool a3)
{
    // Without this return, setting the same size twice would scale the widths twice.
    if (a3 == paper_size_a3.value)
        return;
    paper_size_a3.value = a3;
    mPaperIndex = a3 ? 1 : 0;
    // The cast keeps this out of integer division, where going from A3 to A4 would give a factor
    // of 0.
    const double factor = a3 ? double(PaperMetrics[1].columnsWidth) / PaperMetrics[0].columnsWidth
                             : double(PaperMetrics[0].columnsWidth) / PaperMetrics[1].columnsWidth;
    for (const TColumnPtr &column : columns) {
        // Rounded: a truncated width would lose a unit at each switch (600 -> 890 -> 599).
        column->width.value = zandrel::draw::truncatedInt(std::round(factor * column->width.value));
        // The header split is taken afresh from the new paper's metrics, not scaled like the
        // width.
        column->sep_height.value = sepHeightFor(column->param2.type.value, paper()).value_or(column->sep_height.value);
    }
    // Rounding each width can leave the sum a few units off; the layer name column takes up the
    // difference here.
    LayoutColumns();
}

qint32 TGrundoraGraph::SetSymbolSize(qint32 size)
{
    symbol_size.value = size;
    for (TSymbolParam *symbol : symbols()) {
        // The two overburden stress symbols keep their own sizes. They are told apart by address,
        // so symbols() must list the members themselves.
        if (symbol != &overburden_stress1 && symbol != &overburden_stress2)
            symbol->size.value = size;
    }
    return size;
}

void TGrundoraGraph::SetBinaryPressure(bool on)
{
    // Rebuilding discards any changes made to the columns, so an unchanged setting must not get
    // that far.
    if (on == binary_pressure.value)
        return;
    binary_pressure.value = on;
    SetDefaultColumns();
}

// Gives the first match in column order, shown or not: for the water level in a default set that
// is the hidden one. With param1Only false, ColumnUnknown matches the first column without a lower
// graph.
TGrundoraGraph::TColumnPtr TGrundoraGraph::FindColumn(ecColumnType type, bool param1Only) const
{
    for (const TColumnPtr &column : columns) {
        if (column->param1.type.value == type || (!param1Only && column->param2.type.value == type))
            return column;
    }
    return {};
}

// The pointer leads into a column owned by the list, so it must not be kept across
// SetDefaultColumns, which clears that list.
TColumnParam *TGrundoraGraph::FindColumnParam(ecColumnType type, bool param1Only) const
{
    const TColumnPtr column = FindColumn(type, param1Only);
    if (!column)
        return nullptr;
    // The upper graph wins if both have the type; if it does not match, FindColumn must have
    // matched the lower one.
    return column->param1.type.value == type ? &column->param1 : &column->param2;
}

} // namespace graph_
