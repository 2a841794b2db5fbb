// The particle-size column: each sample's bar cut into its fractions by particle_size_type, the fill of each
// fraction, and the column in the drawing pass.

#include "chart/grundoragraph.h"

#include "chart/chartliterals.h"
#include "countingrecorder.h"
#include "hatchtestsupport.h"
#include "headertestsupport.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using namespace graph_;
using namespace graph_::grundora_graph;
using grundora::test::ChartInputs;
using grundora::test::ChartDrawingTest;
using grundora::test::HeaderDrawingTest;

namespace {

using Field = double TSoilPropertyData::*;

// A sample from 2.00 to 2.50 m (page 2000 to 2500 at 1:100) with these fractions, the others empty.
TSoilPropertyData sampleOf(std::initializer_list<std::pair<Field, double>> fractions, qint32 top = 200000,
                           qint32 bottom = 250000)
{
    // A fraction that is not listed keeps its default and counts as empty, which is not the same
    // as one listed with 0: the case with a clay of 0 depends on that difference.
    TSoilPropertyData sample;
    // Depths are counted in 100000 to the metre, so the default 200000 is 2.00 m. Passing
    // NoValueInt for either end gives a sample without a complete depth range.
    sample.st_depth = zandrel::TDepth(top);
    sample.ed_depth = zandrel::TDepth(bottom);
    // Pointers to members let the case tables name fields as plain data. The order of the list has
    // no effect on the sample.
    for (const auto &[field, percent] : fractions)
        sample.*field = percent;
    return sample;
}

// Colour 0x000100 + k in slot k, so that a fill names the fraction it belongs to.
constexpr TColor SlotColorBase = 0x100;

// What the column drew: each fraction's rectangle as "kind:x1-x2" (from its fill colour), and every line but the
// patterns' as "(x1,y1)-(x2,y2)".
struct DrawnBars
{
    // Only the x values are kept, so a bar's depth is checked through the lines below and not
    // here.
    QStringList bars;
    // Kept in drawing order, and the tests compare that order too.
    QStringList lines;
};

// Pattern lines are horizontal and, in the samples here, never span the whole column as the lines across do.
DrawnBars drawnBars(const QStringList &calls)
{
    DrawnBars drawn;
    // The fill colour is state that carries over from call to call: a rectangle takes the colour
    // of the last SetFillColor before it, so the calls must be read in order.
    TColor fill = 0;
    static const QRegularExpression rect(QStringLiteral(R"(^FillRect\((-?\d+), -?\d+, (-?\d+), -?\d+\)$)"));
    static const QRegularExpression line(QStringLiteral(R"(^\((-?\d+),(-?\d+)\)-\((-?\d+),(-?\d+)\)$)"));
    for (const QString &call : grundora::test::segments(calls)) {
        // The prefix is 15 characters long, so the six hexadecimal digits start at index 15.
        // "SetFillColor(0x000104)" gives 0x104, and a rectangle after it is reported as kind 4.
        if (call.startsWith(QLatin1String("SetFillColor(0x"))) {
            fill = call.mid(15, 6).toUInt(nullptr, 16);
        } else if (const QRegularExpressionMatch m = rect.match(call); m.hasMatch()) {
            drawn.bars << QStringLiteral("%1:%2-%3").arg(fill - SlotColorBase).arg(m.captured(1), m.captured(2));
        } else if (const QRegularExpressionMatch s = line.match(call); s.hasMatch()) {
            // A vertical line is a boundary between fractions or the closing edge of a bar that
            // ends short of 100 %. The patterns draw no vertical lines, so this test alone tells
            // them apart.
            const bool vertical = s.captured(1) == s.captured(3);
            // 0 and 2000 are the edges of the fixture's column. A clay bar filling the full width
            // would draw pattern lines with these same ends and they would be counted here, so
            // samples for this helper must not be 100 % clay.
            const bool across = s.captured(1) == QLatin1String("0") && s.captured(3) == QLatin1String("2000");
            if (vertical || across)
                drawn.lines << call;
        }
    }
    return drawn;
}

// The boundaries expected at these x values, from the top to the bottom of the default sample. A
// sample with other depths needs its lines written out, as in the test of samples without depths.
QStringList verticals(std::initializer_list<int> xs)
{
    QStringList lines;
    for (const int x : xs)
        lines << QStringLiteral("(%1,2000)-(%1,2500)").arg(x);
    return lines;
}

// The lines along the top and bottom of the default sample. They are appended after the verticals
// in the expected lists because the column draws them in that order.
const QStringList Ruled = {"(0,2000)-(2000,2000)", "(0,2500)-(2000,2500)"};

// Sets up a chart with the particle-size column alone and a recognisable colour in each slot, so
// that a test can read the fractions back from the recorded fills.
class ParticleSizeTest : public HeaderDrawingTest
{
protected:
    ParticleSizeTest()
        : column(onlyColumn(ColumnParticleSize, ColumnUnknown, 2000)) // 20 units a percent, at 1:100
    {
        // Slots 0 to 11 are filled, which covers the highest kind in the expected bars, coarse
        // gravel at 10. A slot left out would get its default colour and drawnBars would report a
        // meaningless kind.
        std::vector<TColor> colors;
        for (TColor slot = 0; slot < 12; ++slot)
            colors.push_back(SlotColorBase + slot);
        chart.SetParticleSizeColors(colors);
    }

    DrawnBars drawColumn(const std::vector<TSoilPropertyData> &samples)
    {
        // Reading the calls also empties the record, so this drops whatever was drawn before and
        // the result holds this column alone.
        calls();
        chart.DrawParticleSizeColumn(column, samples);
        // Lines stay in a pending path until something strokes it. Flushing here completes the
        // record before it is read.
        draw->FlushPath(false, false, true);
        return drawnBars(calls());
    }

    TColumn &column;
};

// Each fraction starts where the previous one ended and is 20 units wide per percent: clay 20,
// silt 30 and sand 50 end at 400, 1000 and 2000. A fraction gets a line at its right end unless
// that end reaches or passes the column's edge, so 80 % is closed at 1600 while 120 % has no line
// at 2400. Subdivisions replace their total even when they add up to less: in type 1 a fine sand
// of 10 beside a sand of 40 gives only 0-200.
TEST_F(ParticleSizeTest, FractionsByType)
{
    using S = TSoilPropertyData;
    const struct
    {
        const char *name;
        ecParticleSizeType type;
        TSoilPropertyData sample;
        // The number before the colon is the colour slot of the fraction, which is also its kind.
        // Fractions of 0 and those that are not a number take no room and have no entry.
        QStringList bars;
        // A sample without a single bar has no lines either, not even those along its top and
        // bottom.
        QStringList lines;
    } cases[] = {
        {"basic: clay, silt and sand fill the column", ParticleSizeBasic,
         sampleOf({{&S::clay, 20}, {&S::silt, 30}, {&S::sand, 50}, {&S::fine_soil, 50}}),
         {"1:0-400", "2:400-1000", "3:1000-2000"}, verticals({400, 1000}) + Ruled},
        {"basic: 80 % closes the bar", ParticleSizeBasic, sampleOf({{&S::clay, 20}, {&S::silt, 30}, {&S::sand, 30}}),
         {"1:0-400", "2:400-1000", "3:1000-1600"}, verticals({400, 1000, 1600}) + Ruled},
        {"basic: fine soil without clay and silt", ParticleSizeBasic,
         sampleOf({{&S::fine_soil, 40}, {&S::sand, 35}, {&S::gravel, 25}}), {"0:0-800", "3:800-1500", "4:1500-2000"},
         verticals({800, 1500}) + Ruled},
        {"basic: a clay of 0 is a value, so fine soil stays out", ParticleSizeBasic,
         sampleOf({{&S::clay, 0}, {&S::fine_soil, 40}, {&S::sand, 60}}), {"3:0-1200"}, verticals({1200}) + Ruled},
        {"basic ignores the subdivisions", ParticleSizeBasic,
         sampleOf({{&S::fine_sand, 10}, {&S::sand, 40}, {&S::fine_gravel, 10}, {&S::gravel, 60}}),
         {"3:0-800", "4:800-2000"}, verticals({800}) + Ruled},
        {"simple: fine soil whatever clay and silt say", ParticleSizeSimple,
         sampleOf({{&S::clay, 20}, {&S::silt, 30}, {&S::fine_soil, 50}, {&S::sand, 30}, {&S::gravel, 20}}),
         {"0:0-1000", "3:1000-1600", "4:1600-2000"}, verticals({1000, 1600}) + Ruled},
        {"type1: a sand subdivision replaces sand", ParticleSizeType1,
         sampleOf({{&S::fine_sand, 10}, {&S::sand, 40}}), {"5:0-200"}, verticals({200}) + Ruled},
        {"type1: sand alone keeps the sand pattern", ParticleSizeType1, sampleOf({{&S::sand, 40}}), {"3:0-800"},
         verticals({800}) + Ruled},
        {"type1: medium and coarse sand, whole gravel", ParticleSizeType1,
         sampleOf({{&S::clay, 10}, {&S::medium_sand, 20}, {&S::coarse_sand, 30}, {&S::fine_gravel, 5},
                   {&S::gravel, 40}}),
         {"1:0-200", "6:200-600", "7:600-1200", "4:1200-2000"}, verticals({200, 600, 1200}) + Ruled},
        {"type2: gravel subdivided", ParticleSizeType2,
         sampleOf({{&S::silt, 10}, {&S::sand, 30}, {&S::fine_gravel, 10}, {&S::medium_gravel, 20},
                   {&S::coarse_gravel, 30}, {&S::gravel, 60}}),
         {"2:0-200", "3:200-800", "8:800-1000", "9:1000-1400", "10:1400-2000"},
         verticals({200, 800, 1000, 1400}) + Ruled},
        {"type2: gravel alone keeps the gravel pattern", ParticleSizeType2, sampleOf({{&S::gravel, 50}}),
         {"4:0-1000"}, verticals({1000}) + Ruled},
        {"over 100 % runs past the right edge", ParticleSizeBasic, sampleOf({{&S::clay, 60}, {&S::sand, 60}}),
         {"1:0-1200", "3:1200-2400"}, verticals({1200}) + Ruled},
        {"all empty: nothing", ParticleSizeType2, sampleOf({}), {}, {}},
        {"only zeros: nothing", ParticleSizeBasic, sampleOf({{&S::clay, 0}, {&S::silt, 0}, {&S::sand, 0}}), {}, {}},
        {"no number counts as none", ParticleSizeBasic,
         sampleOf({{&S::clay, std::nan("")}, {&S::silt, 30}, {&S::sand, std::nan("")}}), {"2:0-600"},
         verticals({600}) + Ruled},
    };
    // The cases share one chart. That works because the type is set anew for each and drawColumn
    // discards earlier calls.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        chart.particle_size_type.value = c.type;
        const DrawnBars drawn = drawColumn({c.sample});
        EXPECT_EQ(drawn.bars, c.bars);
        EXPECT_EQ(drawn.lines, c.lines);
    }
}

// Samples follow one another; one without a depth range has no place and is passed over. A type without a name
// ends the column before its first bar.
TEST_F(ParticleSizeTest, SamplesWithoutDepthsAndUnnamedTypes)
{
    using S = TSoilPropertyData;
    // The first sample lacks a bottom and the second a top. The last two leave a gap from 2.20 to
    // 2.30 m, so each must draw its own top and bottom line.
    const std::vector<TSoilPropertyData> samples = {
        sampleOf({{&S::sand, 100}}, 200000, zandrel::NoValueInt),
        sampleOf({{&S::sand, 100}}, zandrel::NoValueInt, 250000),
        sampleOf({{&S::clay, 50}}, 200000, 220000),
        sampleOf({{&S::gravel, 50}}, 230000, 250000),
    };
    DrawnBars drawn = drawColumn(samples);
    EXPECT_EQ(drawn.bars, QStringList({"1:0-1000", "4:0-1000"}));
    // The lines come sample by sample: the boundary at 50 %, which is x 1000, then the top, then
    // the bottom.
    EXPECT_EQ(drawn.lines, QStringList({"(1000,2000)-(1000,2200)", "(0,2000)-(2000,2000)", "(0,2200)-(2000,2200)",
                                        "(1000,2300)-(1000,2500)", "(0,2300)-(2000,2300)", "(0,2500)-(2000,2500)"}));

    chart.particle_size_type.value = ecParticleSizeType(4);
    // The raw calls are compared from here on, as drawnBars would drop the SetPen that is
    // expected.
    calls();
    chart.DrawParticleSizeColumn(column, samples);
    draw->FlushPath(false, false, true);
    // The pen is set before the type is looked at, so it is the one call left; the flush adds
    // nothing because no path is pending.
    EXPECT_EQ(calls(), QStringList({"SetPen(1, 0x000000, 1, 100)"}));
}

// Without colouring only the black patterns; a colour list too short for a slot gives that slot its default colour.
TEST_F(ParticleSizeTest, FillColours)
{
    // Returns the fill colours set for one bar, in order: the bar's own colour, then black for its
    // pattern. Black is set even though a bar of 10 by 10 is too small to hold any element of the
    // kinds asked for here.
    const auto fills = [this](int kind) {
        calls();
        chart.DrawParticleSizeBar(kind, 0, 0, 10, 10);
        return grundora::test::callsStartingWith(calls(), QStringLiteral("SetFillColor"));
    };
    EXPECT_EQ(fills(FractionGravel), QStringList({"SetFillColor(0x000104)", "SetFillColor(0x000000)"}));
    // Two colours cover slots 0 and 1. Clay is slot 1 and takes the second, while gravel is slot 4
    // and falls back to its default.
    chart.SetParticleSizeColors({0x123456, 0x654321});
    EXPECT_EQ(fills(FractionClay), QStringList({"SetFillColor(0x654321)", "SetFillColor(0x000000)"}));
    EXPECT_EQ(fills(FractionGravel), QStringList({"SetFillColor(0x7FDFFF)", "SetFillColor(0x000000)"}));
    chart.SetParticleSizeColors({});
    EXPECT_EQ(fills(FractionCoarseGravel), QStringList({"SetFillColor(0x0099CC)", "SetFillColor(0x000000)"}));
    chart.particle_size_coloring.value = false;
    EXPECT_EQ(fills(FractionClay), QStringList({"SetFillColor(0x000000)"}));
    // These are the values just outside the valid kinds at either end. Such a bar must not set
    // even the black of a pattern.
    for (const int unknown : {-1, ParticleFractionCount})
        EXPECT_TRUE(fills(unknown).isEmpty()) << unknown;
}

// Each pattern in a small rectangle from (100, 1000): rows from its first row down, elements from the row's offset
// across, lines cut at the right edge, dots and circles only where they fit whole.
TEST_F(ParticleSizeTest, PatternsOfEachKind)
{
    // With colouring on, every list would begin with the bar's fill and its rectangle; switched
    // off, just the pattern is left.
    chart.particle_size_coloring.value = false;
    const struct
    {
        const char *name;
        int kind;
        // The right and bottom are page coordinates and not sizes: a right of 420 makes a bar 320
        // wide.
        int right;
        int bottom;
        // Elements are listed row by row from the top, left to right. For fine soil the first row
        // starts 75 in, and its dashes of 100 with gaps of 50 run from 175 and 325, the second cut
        // at 420. The next row starts at the left edge. The gravel cases at 186 and 187 pin the
        // limit: a circle at 152 with radius 35 reaches exactly 187, and touching the edge still
        // counts as fitting.
        QStringList elements;
    } cases[] = {
        {"fine soil: dashes shifted every other row", FractionFineSoil, 420, 1200,
         {"(175,1050)-(275,1050)", "(325,1050)-(420,1050)", "(100,1150)-(200,1150)", "(250,1150)-(350,1150)",
          "(400,1150)-(420,1150)"}},
        {"clay: lines across", FractionClay, 420, 1200, {"(100,1050)-(420,1050)", "(100,1150)-(420,1150)"}},
        {"silt: dashes in line", FractionSilt, 300, 1200,
         {"(100,1050)-(200,1050)", "(250,1050)-(300,1050)", "(100,1150)-(200,1150)", "(250,1150)-(300,1150)"}},
        {"sand: dots of 14", FractionSand, 300, 1200,
         {"Circle(121, 1050, 14, true)", "Circle(221, 1050, 14, true)", "Circle(171, 1150, 14, true)",
          "Circle(271, 1150, 14, true)"}},
        {"gravel: circles of 35", FractionGravel, 400, 1250,
         {"Circle(152, 1060, 35, false)", "Circle(272, 1060, 35, false)", "Circle(212, 1180, 35, false)",
          "Circle(332, 1180, 35, false)"}},
        {"fine sand: dots of 8", FractionFineSand, 200, 1130,
         {"Circle(112, 1040, 8, true)", "Circle(192, 1040, 8, true)", "Circle(152, 1120, 8, true)"}},
        {"medium sand as sand", FractionMediumSand, 200, 1100, {"Circle(121, 1050, 14, true)"}},
        {"coarse sand: dots of 20", FractionCoarseSand, 210, 1200,
         {"Circle(130, 1060, 20, true)", "Circle(190, 1180, 20, true)"}},
        {"fine gravel: circles of 25", FractionFineGravel, 212, 1200,
         {"Circle(137, 1050, 25, false)", "Circle(187, 1150, 25, false)"}},
        {"medium gravel as gravel", FractionMediumGravel, 200, 1100, {"Circle(152, 1060, 35, false)"}},
        {"coarse gravel: circles of 45", FractionCoarseGravel, 300, 1300,
         {"Circle(167, 1075, 45, false)", "Circle(242, 1225, 45, false)"}},
        {"narrower than the first offset: no circle", FractionGravel, 150, 1400, {}},
        {"a circle that would stick out is left out", FractionGravel, 186, 1100, {}},
        {"one that just fits is drawn", FractionGravel, 187, 1100, {"Circle(152, 1060, 35, false)"}},
        {"lower than the first row: nothing", FractionSand, 300, 1050, {}},
        {"given right to left: no elements", FractionFineSoil, 0, 1200, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        calls();
        chart.DrawParticleSizeBar(c.kind, 100, 1000, c.right, c.bottom);
        // The dashes and lines are still a pending path at this point, unlike the circles; without
        // the flush the expected segments could be missing.
        draw->FlushPath(false, false, true);
        QStringList drawn = grundora::test::segments(calls());
        // Setting the pattern's colour is not an element, so it is taken out to let a case without
        // elements expect an empty list.
        drawn.removeAll(QStringLiteral("SetFillColor(0x000000)"));
        EXPECT_EQ(drawn, c.elements);
    }
}

// Bars and patterns come from files: a huge bar ends its pattern after the budget instead of drawing for hours.
TEST(ParticleSizeBar, AHugeBarStopsAtItsBudget)
{
    grundora::test::CountingBackends backends;
    zandrel::TDrawIF draw(zandrel::draw::TargetMetafile, 0);
    TGrundoraGraph chart;
    chart.SetDrawIF(&draw);
    // Dots of fine sand stand 80 apart, so a single row of this width would hold over 26 million
    // of them. The budget therefore has to stop the drawing inside a row, not just between rows.
    chart.DrawParticleSizeBar(FractionFineSand, 0, 0, INT_MAX, INT_MAX);
    // The height here is 4294967295, more than an int can hold, so it must not be worked out as an
    // int. The bar is narrow but has tens of millions of rows, which tests the budget on rows
    // instead of dots.
    chart.DrawParticleSizeBar(FractionClay, 0, INT_MIN, 10, INT_MAX);
    const grundora::test::StrokeCount count = backends.take();
    // Each bar fills one rectangle. The first row of dots uses one unit of the budget, which
    // leaves one dot fewer than the budget.
    EXPECT_EQ(count.shapes, 2 + TGrundoraGraph::ParticleBarBudget - 1) << "two fills, then dots after the first row";
    // A row of clay uses one unit and is one line of two points, hence twice the budget.
    EXPECT_EQ(count.points, 2 * TGrundoraGraph::ParticleBarBudget) << "a line per row";
    chart.SetDrawIF(nullptr);
}

// In the pass the bars stand in the column from the top of the body.
TEST_F(ChartDrawingTest, ThePassDrawsTheBarsInTheirColumn)
{
    const THachSet set = grundora::test::shippedHatchSet();
    chart.PrepareHatchCorrection(set);
    ChartInputs inputs = grundora::test::chartInputsOf(grundora::test::testBoring());
    inputs.samples = {sampleOf({{&TSoilPropertyData::clay, 40}, {&TSoilPropertyData::sand, 60}})};
    // The column's position is read after the layout, for the same depth and page height that the
    // drawing uses.
    chart.Layout(inputs.depth, 29700);
    const TColumn &column = *chart.FindColumn(ColumnParticleSize, true);
    // A column's left is relative to the chart's origin, so the origin's x of 2000 is added to get
    // a page position.
    const int left = 2000 + column.left.value;
    // The terms add up to 4200, so the sample from 2.00 to 2.50 m lies between y 6200 and 6700.
    const int top = 500 + 100 + 700 + 2 * 400 + 2100;
    calls();
    grundora::test::drawChart(chart, inputs);
    const QStringList drawn = grundora::test::segments(calls());
    // The column is 2500 wide here, which makes 25 units a percent: 40 % of clay is 1000 wide. The
    // whole chart is in the record, so the test looks for single calls instead of comparing lists.
    const QString clay = QStringLiteral("FillRect(%1, %2, %3, %4)").arg(left).arg(top + 2000).arg(left + 1000).arg(top + 2500);
    EXPECT_TRUE(drawn.contains(clay)) << clay.toStdString();
    const QString across = QStringLiteral("(%1,%2)-(%3,%2)").arg(left).arg(top + 2500).arg(left + 2500);
    EXPECT_TRUE(drawn.contains(across)) << across.toStdString();
}

} // namespace
