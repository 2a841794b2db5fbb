/*
 * Checks how a chart builds, lays out and searches its columns, and how a graph derives its steps
 * and passes through XML. Changing the binary pressure rebuilds the default set, while changing
 * the paper scales the widths already there. LayoutColumns gives the layer-name column what the
 * others leave of the paper width, then places every column after the shown ones before it. Graph
 * limits are integers with a separate count of decimals. Most tests write fields directly, which
 * changes nothing else by itself, so they then call SetDefaultColumns, LayoutColumns or
 * SetLineCount before looking at the result.
 */
#include "chart/grundoragraph.h"

#include "charttestsupport.h"
#include "foundation/values/novalue.h"
#include "settingstext.h"

#include <gtest/gtest.h>

#include <climits>
#include <numeric>

using namespace graph_;
using namespace graph_::grundora_graph;
using grundora::test::XmlText;
using grundora::test::xmlOf;

namespace {

// Hidden columns are listed too. One takes no room, so it has the same left as the column after
// it.
std::vector<qint32> lefts(const TGrundoraGraph &chart)
{
    std::vector<qint32> result;
    for (const auto &column : chart.columns)
        result.push_back(column->left.value);
    return result;
}

// The sum has 64 bits so that several widths near INT_MAX cannot overflow it.
std::int64_t shownWidth(const TGrundoraGraph &chart)
{
    std::int64_t sum = 0;
    for (const auto &column : chart.columns)
        sum += column->show.value ? column->width.value : 0;
    return sum;
}

// Searches the upper graphs only and dereferences the result unchecked, so the type must head a
// column of the current set. Look the column up again after a call that rebuilds the set.
TColumn &columnOf(TGrundoraGraph &chart, ecColumnType type)
{
    return *chart.FindColumn(type, true);
}

} // namespace

TEST(Columns, TheDefaultSetOfA4)
{
    TGrundoraGraph chart;
    ASSERT_EQ(chart.columns.size(), 13u);
    // The repeated 600 and 17700 come from the two hidden columns, the second one and the
    // permeability column.
    EXPECT_EQ(lefts(chart), std::vector<qint32>({0, 600, 600, 1400, 2400, 3400, 4200, 6700, 9700, 12200, 15200,
                                                 17700, 17700}));
    const TColumn &last = *chart.columns.back();
    EXPECT_EQ(last.left.value + last.width.value, 18200);
    EXPECT_EQ(last.param1.type.value, ColumnWaterLevel);
    EXPECT_FALSE(chart.columns[1]->show.value);
    EXPECT_FALSE(columnOf(chart, ColumnPermeability).show.value);

    const TColumn &particles = columnOf(chart, ColumnParticleSize);
    EXPECT_EQ(particles.param2.type.value, ColumnNValue);
    EXPECT_EQ(particles.sep_height.value, 1500);
    EXPECT_EQ(particles.scale_pen.widthIndex, 1);
    EXPECT_EQ(particles.scale_pen.color, 0x808080);
    EXPECT_EQ(particles.scale_pen.style, zandrel::PenDash);
    EXPECT_TRUE(particles.show_gauge.value);
    EXPECT_FALSE(chart.columns[0]->show_gauge.value);

    // This rebuilds the whole set, so references taken above are not used past this point.
    chart.SetBinaryPressure(true);
    EXPECT_EQ(chart.columns.size(), 14u);
    EXPECT_EQ(columnOf(chart, ColumnUniaxial).sep_height.value, 1050) << "E50 below";
    EXPECT_EQ(columnOf(chart, ColumnShearResistanceAngle).sep_height.value, 1050) << "cohesion below";
    EXPECT_EQ(columnOf(chart, ColumnCompression).sep_height.value, 1500);
}

TEST(Columns, DefaultSetsFillThePaperExactly)
{
    for (const bool a3 : {false, true}) {
        for (const bool binary : {false, true}) {
            TGrundoraGraph chart;
            chart.SetPaperSizeA3(a3);
            // Written directly, the flag rebuilds nothing; SetDefaultColumns below reads it. Going
            // through SetBinaryPressure would hide whether SetDefaultColumns works by itself.
            chart.binary_pressure.value = binary;
            chart.SetDefaultColumns();
            EXPECT_EQ(shownWidth(chart), a3 ? 27000 : 18200) << a3 << binary;
            const std::vector<qint32> before = lefts(chart);
            // The default widths already add up to the paper width, so the layer-name column is
            // given the width it has and every left stays.
            chart.LayoutColumns();
            EXPECT_EQ(lefts(chart), before) << "no layout needed";
        }
    }
}

TEST(Columns, DefaultGraphRanges)
{
    TGrundoraGraph chart;
    // The set without binary pressure has no E50 graph, and the loop below dereferences what it
    // finds without a check.
    chart.SetBinaryPressure(true);
    const struct
    {
        ecColumnType type;
        // Limits and steps are in units of the last decimal: 12 to 28 with one decimal means 1.2
        // to 2.8.
        qint32 decimals, min, max, step, stepMax;
    } cases[] = {
        {ColumnParticleSize, 0, 0, 100, 20, 100},  {ColumnNValue, 0, 0, 50, 10, 50},
        {ColumnLiquidPlastic, 0, 0, 100, 20, 100}, {ColumnDensity, 1, 12, 28, 4, 28},
        {ColumnVoidRatio, 1, 12, 32, 5, 32},       {ColumnUniaxial, 0, 0, 500, 100, 500},
        {ColumnE50, 0, 0, 50, 10, 50},             {ColumnCompressionIndex, 1, 6, 16, 2, 16},
        {ColumnViscosity, 0, 0, 100, 20, 100},     {ColumnPermeability, 1, -7, -3, 1, -3},
        {ColumnScale, 0, 0, 100, 20, 100},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.type));
        // With false the lower graphs are searched as well, which is needed for types such as the
        // N value that stand only there.
        const TColumnParam &graph = *chart.FindColumnParam(c.type, false);
        EXPECT_EQ(graph.subdecimals.value, c.decimals);
        EXPECT_EQ(graph.min.value, c.min);
        EXPECT_EQ(graph.max.value, c.max);
        EXPECT_EQ(graph.step.value, c.step);
        EXPECT_EQ(graph.step_max.value, c.stepMax);
    }
    EXPECT_EQ(chart.FindColumn(ColumnDensity, true)->line_count.value, 3);
    EXPECT_EQ(chart.FindColumn(ColumnPermeability, true)->line_count.value, 3);

    // The limit is read when the set is built, so the N-value graph keeps its old maximum until
    // SetDefaultColumns runs.
    chart.spt_max_n.value = SPTMaxN60;
    chart.SetDefaultColumns();
    EXPECT_EQ(chart.FindColumnParam(ColumnNValue, false)->max.value, 60);
}

// The step is (max - min) / (line_count + 1), cut towards zero, and step_max is min plus
// line_count + 1 steps. For 0 to 50 with 6 lines that is 50 / 7 = 7 and 7 x 7 = 49, so step_max
// can fall short of max.
TEST(Columns, UpdateStepsDividesTheRangeByTheLineCount)
{
    const struct
    {
        // A line count of -1 would make the divisor 0. With -3 the divisor is -2, which gives a
        // step of -50 and an end of -50 x -2 = 100.
        qint32 min, max, lineCount, step, stepMax;
    } cases[] = {
        {0, 100, 4, 20, 100},
        {12, 28, 3, 4, 28},
        {0, 50, 6, 7, 49},
        {-7, -3, 3, 1, -3},
        {0, 100, -1, 9, 99},                          // -1 keeps the steps
        {zandrel::NoValueInt, 100, 4, 9, 99},         // an empty end keeps them
        {-2000000000, 2000000000, 0, 9, 99},          // a step beyond the int range keeps them
        {0, 2000000000, INT_MAX, 0, 0},               // no overflow of line_count + 1
        {100, 0, 4, -20, 0},
        {0, 100, -3, -50, 100},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max) + " / " + std::to_string(c.lineCount));
        TColumn column;
        column.param1.type.value = ColumnDensity;
        column.param1.min.value = c.min;
        column.param1.max.value = c.max;
        // No computed case yields 9 or 99, so finding them afterwards proves that the steps were
        // left alone.
        column.param1.step.value = 9;
        column.param1.step_max.value = 99;
        // Setting the count is what triggers the computation; the fields written above do not.
        column.SetLineCount(c.lineCount);
        EXPECT_EQ(column.param1.step.value, c.step);
        EXPECT_EQ(column.param1.step_max.value, c.stepMax);
    }
    TColumn untyped;
    untyped.param2.step.value = 9;
    untyped.SetLineCount(1);
    EXPECT_EQ(untyped.param2.step.value, 9) << "a graph without a type keeps its steps";
}

TEST(Columns, SwitchingThePaperScalesTheWidths)
{
    TGrundoraGraph chart;
    chart.SetPaperSizeA3(true);
    EXPECT_EQ(chart.PaperIndex(), 1);
    // 600 x 27000 / 18200 is 890.1.
    EXPECT_EQ(chart.columns[0]->width.value, 890);
    // Scaling alone would give 1000 x 27000 / 18200 = 1484. This column absorbs the rounding of
    // all the others, so that the sum meets the paper width exactly.
    EXPECT_EQ(columnOf(chart, ColumnLayerName).width.value, 1481) << "27000 less the 25519 of the others";
    EXPECT_EQ(shownWidth(chart), 27000);
    // The height is switched between two fixed values and does not follow the width ratio, which
    // would give 2225.
    EXPECT_EQ(columnOf(chart, ColumnParticleSize).sep_height.value, 2000);
    EXPECT_EQ(columnOf(chart, ColumnScale).sep_height.value, 1500) << "no lower graph: unchanged";
    EXPECT_EQ(columnOf(chart, ColumnParticleSize).width.value, 3709) << "3708.79 rounded";

    // Scaling again without a change of paper would widen every column a second time.
    chart.SetPaperSizeA3(true);
    EXPECT_EQ(chart.columns[0]->width.value, 890) << "the same paper changes nothing";
    chart.SetPaperSizeA3(false);
    // 890 x 18200 / 27000 is 599.9, which truncation would turn into 599.
    EXPECT_EQ(chart.columns[0]->width.value, 600) << "rounded back, not truncated";
    EXPECT_EQ(shownWidth(chart), 18200);
    EXPECT_EQ(columnOf(chart, ColumnParticleSize).sep_height.value, 1500);
}

// A4 -> A3 -> A4, several times: every column comes back to the width it had.
TEST(Columns, SwitchingThePaperBackAndForthKeepsTheWidths)
{
    TGrundoraGraph chart;
    std::vector<qint32> widths;
    for (const TGrundoraGraph::TColumnPtr &column : chart.columns)
        widths.push_back(column->width.value);
    // Rounding on A3 is off by at most 0.5, which shrinks to about 0.34 on the way back and so
    // rounds to the old width. Repeating the switch shows that no error builds up.
    for (int round = 0; round < 3; ++round) {
        chart.SetPaperSizeA3(true);
        chart.SetPaperSizeA3(false);
    }
    for (std::size_t i = 0; i < widths.size(); ++i)
        EXPECT_EQ(chart.columns[i]->width.value, widths[i]) << i;
}

TEST(Columns, TheLayerNameColumnTakesTheRest)
{
    TGrundoraGraph chart;
    columnOf(chart, ColumnPermeability).show.value = true;
    chart.LayoutColumns();
    // The others now take 17200 + 2500 = 19700 of 18200, which would leave -1500, so the width
    // stops at its minimum of 100.
    EXPECT_EQ(columnOf(chart, ColumnLayerName).width.value, 100);
    // The columns may run past the paper: 19700 + 100 is 1600 more than it holds.
    EXPECT_EQ(shownWidth(chart), 19800);
    EXPECT_EQ(chart.columns.back()->left.value, 19300);

    columnOf(chart, ColumnLayerName).show.value = false;
    columnOf(chart, ColumnPermeability).show.value = false;
    chart.LayoutColumns();
    EXPECT_EQ(columnOf(chart, ColumnLayerName).width.value, 1000) << "sized whether shown or not";
    EXPECT_EQ(columnOf(chart, ColumnLayerName).left.value, 1400);
    EXPECT_EQ(columnOf(chart, ColumnEngineer).left.value, 1400) << "a hidden column takes no width";

    // Index 3 is the layer-name column. Without it LayoutColumns has nothing to fit and returns
    // the lefts untouched, even though the first column is now 5000 wide.
    chart.columns.erase(chart.columns.begin() + 3);
    chart.columns[0]->width.value = 5000;
    const std::vector<qint32> before = lefts(chart);
    chart.LayoutColumns();
    EXPECT_EQ(lefts(chart), before) << "without a layer-name column nothing moves";
}

TEST(Columns, ExtremeWidthsSaturate)
{
    TGrundoraGraph chart;
    // Two such widths add up to more than 32 bits hold, so the layout must sum in a wider type and
    // clamp each result.
    chart.columns[0]->width.value = INT_MAX;
    chart.columns[4]->width.value = INT_MAX;
    chart.LayoutColumns();
    EXPECT_EQ(columnOf(chart, ColumnLayerName).width.value, 100);
    EXPECT_EQ(chart.columns.back()->left.value, INT_MAX);
    chart.SetPaperSizeA3(true);
    EXPECT_EQ(chart.columns[0]->width.value, INT_MAX);

    TGrundoraGraph negative;
    negative.columns[0]->width.value = INT_MIN;
    negative.columns[4]->width.value = INT_MIN;
    negative.LayoutColumns();
    // Two widths of INT_MIN leave more than INT_MAX for this column, so its width is clamped at
    // the top.
    EXPECT_EQ(columnOf(negative, ColumnLayerName).width.value, INT_MAX);
    EXPECT_EQ(negative.columns[1]->left.value, INT_MIN);
}

TEST(Columns, FindColumnTestsTheUpperGraphFirst)
{
    TGrundoraGraph chart;
    // The N value is the lower graph of the particle-size column, and true limits the search to
    // upper graphs.
    EXPECT_FALSE(chart.FindColumn(ColumnNValue, true));
    EXPECT_EQ(chart.FindColumnParam(ColumnNValue, true), nullptr);
    const TGrundoraGraph::TColumnPtr particles = chart.FindColumn(ColumnNValue, false);
    ASSERT_TRUE(particles);
    EXPECT_EQ(particles->param1.type.value, ColumnParticleSize);
    EXPECT_EQ(chart.FindColumnParam(ColumnNValue, false), &particles->param2);
    EXPECT_EQ(chart.FindColumnParam(ColumnParticleSize, false), &particles->param1);
    // Being hidden does not exclude a column from the search; the other water-level column is the
    // last one.
    EXPECT_EQ(chart.FindColumn(ColumnWaterLevel, true), chart.columns[1]) << "the first of two";
    EXPECT_FALSE(chart.FindColumn(ColumnE50, false));
}

TEST(Columns, SymbolSizeAndBinaryPressure)
{
    TGrundoraGraph chart;
    // The odd value 11 shows that SetSymbolSize passes over the overburden stress symbols, whose
    // sizes are set apart from the others.
    chart.overburden_stress1.size.value = 11;
    EXPECT_EQ(chart.SetSymbolSize(300), 300);
    EXPECT_EQ(chart.symbol_size.value, 300);
    EXPECT_EQ(chart.liquid_limit.size.value, 300);
    EXPECT_EQ(chart.permeability_estimate.size.value, 300);
    EXPECT_EQ(chart.overburden_stress1.size.value, 11);
    EXPECT_EQ(chart.overburden_stress2.size.value, 150);

    // A width of 1 serves as a marker: a rebuild of the default set would put 600 back.
    chart.columns[0]->width.value = 1;
    chart.SetBinaryPressure(false);
    EXPECT_EQ(chart.columns[0]->width.value, 1) << "no change, no rebuild";
    chart.SetBinaryPressure(true);
    EXPECT_EQ(chart.columns[0]->width.value, 600);
}

TEST(Columns, GraphValuesAsFixedPoint)
{
    TGrundoraGraph chart;
    TColumnParam &density = *chart.FindColumnParam(ColumnDensity, true);
    EXPECT_DOUBLE_EQ(density.GetMin().AsDouble(), 1.2);
    EXPECT_DOUBLE_EQ(density.GetMax().AsDouble(), 2.8);
    density.SetMax(zandrel::TFixFloat(1, 30));
    EXPECT_EQ(density.max.value, 30);
    EXPECT_EQ(density.step.value, 4) << "steps stay";

    TColumnParam read(QStringLiteral("param1"), ColumnUnknown);
    XmlText xml(xmlOf(density));
    ASSERT_TRUE(read.ReadXml(xml.root(), true));
    EXPECT_EQ(xmlOf(read), xmlOf(density));

    // The stored count is kept as it is, also through XML, and only GetMin and GetMax limit it to
    // 0 to 8 when they build the value.
    for (const qint32 decimals : {12, -3, INT_MAX}) {
        density.subdecimals.value = decimals;
        EXPECT_NO_THROW(density.GetMin());
        EXPECT_NO_THROW(density.GetMax());
        XmlText again(xmlOf(density));
        ASSERT_TRUE(read.ReadXml(again.root(), true));
        EXPECT_EQ(read.subdecimals.value, decimals);
    }
    density.subdecimals.value = 12;
    EXPECT_EQ(density.GetMin().decimals, 8);
    density.subdecimals.value = -3;
    EXPECT_EQ(density.GetMin().decimals, 0);
}

TEST(Columns, AReadColumnRecomputesItsSteps)
{
    // The step of 1 and step_max of 13 do not fit the limits on purpose, so that a recomputation
    // can be told from plain reading.
    XmlText xml(QStringLiteral(
        "<r><column><show>false</show><width>1234</width><line_count>3</line_count>"
        "<param1><type>density</type><subdecimals>1</subdecimals><min>12</min><max>28</max><step>1</step>"
        "<step_max>13</step_max></param1><param2><type>porosity</type><min>x</min></param2>"
        "<scale_pen><width>2</width></scale_pen></column></r>"));
    TColumn column;
    ASSERT_TRUE(column.ReadXmlItem(*xml.root().FindChild(u"column")));
    EXPECT_FALSE(column.show.value);
    EXPECT_EQ(column.width.value, 1234);
    EXPECT_EQ(column.param1.step.value, 4);
    EXPECT_EQ(column.param1.step_max.value, 28);
    // The reader accepts porosity as another name for this type, while the writer below puts out
    // void_ratio.
    EXPECT_EQ(column.param2.type.value, ColumnVoidRatio);
    EXPECT_EQ(column.param2.min.value, 0) << "a malformed number keeps the value";
    // The default range of 0 to 100 divided by 3 + 1.
    EXPECT_EQ(column.param2.step.value, 25);
    EXPECT_EQ(column.scale_pen.widthIndex, 2);
    EXPECT_EQ(column.scale_pen.style, zandrel::PenSolid);
    EXPECT_EQ(xmlOf(column),
              QStringLiteral("<r><column><show>false</show><show_gauge>true</show_gauge><left>0</left>"
                             "<width>1234</width><sep_height>1500</sep_height><line_count>3</line_count>"
                             "<param1><type>density</type><subdecimals>1</subdecimals><min>12</min><max>28</max>"
                             "<step_max>28</step_max><step>4</step></param1><param2><type>void_ratio</type>"
                             "<subdecimals>0</subdecimals><min>0</min><max>100</max><step_max>100</step_max>"
                             "<step>25</step></param2><scale_pen><width>2</width><color>0</color>"
                             "<style>solid</style></scale_pen></column></r>"));

    // A line count of -1 is how a file keeps its own steps, since they are then not recomputed.
    XmlText kept(QStringLiteral("<r><column><line_count>-1</line_count><param1><type>e50</type><step>3</step>"
                                "<step_max>9</step_max></param1></column></r>"));
    ASSERT_TRUE(column.ReadXmlItem(*kept.root().FindChild(u"column")));
    EXPECT_EQ(column.param1.step.value, 3);
    EXPECT_EQ(column.param1.step_max.value, 9);

    // An unknown type name fails the whole item, unlike a malformed number, which is skipped.
    XmlText unknown(QStringLiteral("<r><column><param2><type>voids</type></param2></column></r>"));
    EXPECT_FALSE(column.ReadXmlItem(*unknown.root().FindChild(u"column")));
    XmlText misnamed(QStringLiteral("<r><columns/></r>"));
    EXPECT_FALSE(column.ReadXmlItem(*misnamed.root().FindChild(u"columns")));
}
