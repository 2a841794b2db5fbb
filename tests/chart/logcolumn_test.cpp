/*
 * Checks the lines and hatching a chart draws down its columns by reading back the recorded
 * drawing calls. The gauge tests lay out a single column, draw its gauges and compare the depth,
 * division and logarithmic lines with worked positions. The log column tests hatch layers, check
 * that the strokes stay in the column and end with the layer lines, and check that the drawing
 * origin is restored. The last tests run the whole pass for its pen order and for a hidden log
 * column. Taking calls() also empties the record, so a bare calls() separates setup from the
 * drawing under test.
 */
#include "chart/grundoragraph.h"

#include "charttestsupport.h"
#include <gtest/gtest.h>

#include <cmath>

using namespace graph_;
using namespace graph_::grundora_graph;
using grundora::test::ChartDrawingTest;
using grundora::test::ChartInputs;
using grundora::test::chartInputsOf;
using grundora::test::drawChart;
using grundora::test::layerTo;
using grundora::test::Segment;
using grundora::test::shippedHatchSet;
using grundora::test::strokesOf;
using grundora::test::testBoring;
using zandrel::TDepth;

namespace {

// The x positions come back in drawing order with duplicates kept, and the permeability test
// compares against exactly that.
std::vector<int> verticalXs(const std::vector<Segment> &strokes)
{
    return grundora::test::linesAlong(strokes, true);
}

std::vector<int> horizontalYs(const std::vector<Segment> &strokes)
{
    return grundora::test::linesAlong(strokes, false);
}

// A chart of one shown column, laid out for depth at a fixed scale.
class GaugeTest : public ChartDrawingTest
{
protected:
    // Replaces the chart's columns with a single new one, so a reference from an earlier call
    // dangles after the next. The chart starts 2000 into the page, so a left of 1000 puts the
    // column's left edge at x 3000.
    TColumn &onlyColumn(ecColumnType type, qint32 width = 2000)
    {
        chart.columns = {std::make_shared<TColumn>()};
        TColumn &column = *chart.columns.front();
        column.param1.type.value = type;
        column.width.value = width;
        column.left.value = 1000;
        return column;
    }
    // Lays out again on each call, so a test can change the column's fields between calls and
    // compare the results. The record is empty afterwards, and a test that needs the pens as well
    // has to call DrawColumnGauges() once more.
    std::vector<Segment> gauges(qint32 scale, const char *depth)
    {
        // With automatic scaling on, the layout could replace the scale the test asks for.
        chart.auto_scale.value = false;
        chart.scale.value = scale;
        chart.Layout(TDepth(QString::fromLatin1(depth)), 0);
        // Drops whatever the layout recorded, leaving only gauge strokes to return.
        calls();
        chart.DrawColumnGauges();
        return strokesOf(calls());
    }
};

// One metre is 100000 / scale units, and the interval between lines grows as the scale gets
// coarser: 0.5 m at 1:100 (500 units), 1 m from 1:200, 2 m at 1:400 (2 x 250), 5 m at 1:800 (5 x
// 125), 10 m at 1:2000 and 20 m at 1:4000. The pair 199 and 200 pins the change from 0.5 m to 1 m.
TEST_F(GaugeTest, DepthLinesFollowTheScale)
{
    const struct
    {
        qint32 scale;
        const char *depth;
        std::size_t count;
        int spacing;
    } cases[] = {
        {100, "12.30", 26, 500}, {199, "12.30", 25, 251}, {200, "12.30", 13, 500},  {250, "12.30", 13, 400},
        {400, "40.00", 20, 500}, {800, "40.00", 8, 625},  {2000, "40.00", 4, 500},  {4000, "99.00", 5, 500},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.scale);
        TColumn &column = onlyColumn(ColumnDensity);
        // No division lines, so the strokes are the depth lines alone.
        column.param1.step.value = 0;
        const std::vector<int> ys = horizontalYs(gauges(c.scale, c.depth));
        ASSERT_EQ(ys.size(), c.count);
        EXPECT_EQ(ys.front(), 500 + c.spacing);
        EXPECT_EQ(ys.back(), 500 + int(std::trunc(c.count * (c.scale == 199 ? 50000.0 / 199 : c.spacing))));
    }
}

// Only the inner divisions get a line, not the column's two edges: 2000 / 5 = 400 apart from x
// 3000 gives 3400 to 4600. The division lines are drawn before the depth lines and run the full
// height of the body.
TEST_F(GaugeTest, DivisionLinesSplitTheColumnByTheSteps)
{
    TColumn &column = onlyColumn(ColumnLiquidPlastic);
    column.scale_pen.color = 0x0000FF;
    const std::vector<Segment> strokes = gauges(100, "1.00");
    EXPECT_EQ(verticalXs(strokes), std::vector<int>({3400, 3800, 4200, 4600})) << "0-100 every 20 over 2000";
    EXPECT_EQ(strokes.front().y1, 500);
    EXPECT_EQ(strokes.front().y2, 2500);
    EXPECT_EQ(horizontalYs(strokes).size(), 4u) << "every 500 down the 2000 of a 2 m body";

    // A step of zero, a negative step and a step wider than the 0-100 range each leave the column
    // undivided.
    for (const qint32 step : {0, 200, -7}) {
        column.param1.step.value = step;
        EXPECT_EQ(verticalXs(gauges(100, "1.00")), std::vector<int>()) << step;
    }
    column.param1.step.value = 1;
    column.param1.min.value = 0;
    // Two thousand million divisions are asked for here. The count is held to the column's width
    // of 2000, which leaves 1999 inner lines.
    column.param1.step_max.value = 2000000000;
    EXPECT_EQ(verticalXs(gauges(100, "1.00")).size(), 1999u) << "no more divisions than the column has units";
    column.width.value = 0;
    EXPECT_TRUE(verticalXs(gauges(100, "1.00")).empty());
    // The width no longer limits the count here, so the fixed MaximumTickCount does; n divisions
    // have n - 1 lines between them.
    column.width.value = INT_MAX;
    EXPECT_EQ(verticalXs(gauges(100, "1.00")).size(), std::size_t(zandrel::graph::MaximumTickCount - 1));
}

TEST_F(GaugeTest, PensOfTheGauges)
{
    TColumn &column = onlyColumn(ColumnLiquidPlastic);
    column.scale_pen.color = 0x0000FF;
    gauges(100, "1.00");
    // gauges() has already taken its own calls, so the gauges are drawn a second time to read
    // their pens.
    chart.DrawColumnGauges();
    QStringList pens;
    for (const QString &call : calls()) {
        if (call.startsWith(QStringLiteral("SetPen(")))
            pens << call;
    }
    // The column's pen is set once for all its lines, then a black pen follows after the last
    // column.
    EXPECT_EQ(pens, QStringList({"SetPen(3, 0x0000FF, 1, 100)", "SetPen(3, 0x000000, 1, 100)"}));
}

TEST_F(GaugeTest, HiddenAndUngaugedColumnsGetNoLines)
{
    TColumn &column = onlyColumn(ColumnLiquidPlastic);
    column.show_gauge.value = false;
    EXPECT_TRUE(gauges(100, "5.00").empty());
    // Put back on, so that the hidden column is the only reason left for drawing nothing.
    column.show_gauge.value = true;
    column.show.value = false;
    EXPECT_TRUE(gauges(100, "5.00").empty());
}

// The range from -7 to -3 holds exponents, so each step of 1 is a decade, 500 wide here. Sub-lines
// stand at log10 of 2 to 9 within it: 2 falls at int(500 x 0.301) = 150, hence x 3150, and 9 at
// 477. The sub-lines of all decades come first, then the three division lines, and the comparison
// depends on that order.
TEST_F(GaugeTest, PermeabilityDecadesGetLogarithmicSubLines)
{
    TColumn &column = onlyColumn(ColumnPermeability);
    column.param1.min.value = -7;
    column.param1.max.value = -3;
    // Three inner lines cut the four decades into four divisions, which makes the step 1.
    column.SetLineCount(3);
    ASSERT_EQ(column.param1.step.value, 1);
    const std::vector<Segment> strokes = gauges(100, "1.00");
    std::vector<int> expected;
    for (int division = 0; division < 4; ++division) {
        for (int v = 2; v <= 9; ++v)
            expected.push_back(1000 + 2000 + 500 * division + int(500 * std::log10(v)));
    }
    for (const int x : {500, 1000, 1500})
        expected.push_back(3000 + x);
    EXPECT_EQ(verticalXs(strokes), expected);
    calls();

    const struct
    {
        // A division of two decades has 18 sub-lines (2 to 9, 10 to 90 and 100) and one of three
        // has 28. Four decades in one division, or a step that is not positive, get none.
        qint32 step;
        std::size_t subLines;
    } cases[] = {{2, 2 * 18}, {3, 1 * 28}, {4, 0}, {0, 0}, {-1, 0}};
    for (const auto &c : cases) {
        column.param1.step.value = c.step;
        column.param1.step_max.value = -3;
        // Divisions are whole steps within the four decades, so a step of 3 gives 4 / 3 = 1.
        const std::size_t divisions = c.step > 0 ? std::size_t(4 / c.step) : 1;
        EXPECT_EQ(verticalXs(gauges(100, "1.00")).size(), c.subLines + divisions - 1) << c.step;
    }
    column.param1.step.value = 3;
    // The gauge now spans exactly three decades, each 2000 / 3 = 666 wide after truncation.
    column.param1.step_max.value = -4;
    std::vector<int> threeDecades;
    // 100 is listed twice because it closes the second decade's lines and opens the third's, both
    // at 3000 + 1332.
    for (const int v : {2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 100, 200, 300, 400, 500, 600,
                        700, 800, 900, 1000})
        threeDecades.push_back(3000 + int(666 * std::log10(v)));
    EXPECT_EQ(verticalXs(gauges(100, "1.00")), threeDecades) << "one division of three decades";
}

// Each colour channel moves halfway to white: 0x80 is 128, and 128 + 127 / 2 gives 191, or 0xBF.
// Width and style stay those of the column's pen, and the lightened pen comes first because the
// sub-lines are drawn before the division lines.
TEST_F(GaugeTest, PermeabilitySubLinesUseTheLightenedPen)
{
    TColumn &column = onlyColumn(ColumnPermeability);
    column.scale_pen.widthIndex = 1;
    column.scale_pen.color = 0x808080;
    column.scale_pen.style = zandrel::PenDash;
    column.param1.min.value = -7;
    column.param1.max.value = -3;
    column.SetLineCount(3);
    gauges(100, "1.00");
    chart.DrawColumnGauges();
    const QStringList log = calls();
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(log.front(), QStringLiteral("SetPen(1, 0xBFBFBF, 2, 100)"));
    EXPECT_TRUE(log.contains(QStringLiteral("SetPen(1, 0x808080, 2, 100)")));
}

TEST_F(ChartDrawingTest, TheLogColumnHatchesEachLayerFromTheOneAbove)
{
    const THachSet set = shippedHatchSet();
    chart.PrepareHatchCorrection(set);
    chart.auto_scale.value = false;
    // A depth of 120000 is 1.20 m, which at 1:100 is 1200 below the body's top at 500, so the
    // layer ends at 1700.
    chart.Layout(TDepth(120000), 0);
    const TColumn &log = *chart.FindColumn(ColumnLog, true);
    const std::vector<zandrel::TRockSoil> first = {layerTo("1.20", QString(), 1, {{532120000, 0}})};
    calls();
    chart.DrawLogColumn(log, first);
    const std::vector<Segment> strokes = strokesOf(calls());
    ASSERT_GT(strokes.size(), 10u);
    // The last stroke is left out because it is the layer line, checked separately below.
    for (std::size_t i = 0; i + 1 < strokes.size(); ++i) {
        const Segment &s = strokes[i];
        EXPECT_TRUE(std::min(s.x1, s.x2) >= 2600 && std::max(s.x1, s.x2) <= 3400 && std::min(s.y1, s.y2) >= 500
                    && std::max(s.y1, s.y2) <= 1700)
            << s.x1 << ',' << s.y1 << '-' << s.x2 << ',' << s.y2;
    }
    const Segment &line = strokes.back();
    EXPECT_EQ((std::array{line.x1, line.y1, line.x2, line.y2}), (std::array{2600, 1700, 3400, 1700}));

    // The second layer starts where the first ends; a layer without a depth has no place.
    const std::vector<zandrel::TRockSoil> three = {first.front(), zandrel::TRockSoil(),
                                                   layerTo("2.00", QString(), 1, {{532120000, 0}})};
    chart.DrawLogColumn(log, three);
    const std::vector<Segment> all = strokesOf(calls());
    // Both layer lines come after the hatching of all layers, at 500 + 1200 and 500 + 2000.
    const std::vector<int> ys = horizontalYs({all.end() - 2, all.end()});
    EXPECT_EQ(ys, std::vector<int>({1700, 2500}));
    std::size_t second = 0;
    for (std::size_t i = 0; i + 2 < all.size(); ++i) {
        EXPECT_TRUE(std::min(all[i].y1, all[i].y2) >= 500 && std::max(all[i].y1, all[i].y2) <= 2500);
        second += std::min(all[i].y1, all[i].y2) >= 1700 ? 1 : 0;
    }
    EXPECT_GT(second, 10u) << "the second layer is hatched below the first";
}

TEST_F(ChartDrawingTest, TheLogColumnHatchesAtTheDrawingScale)
{
    const THachSet set = shippedHatchSet();
    chart.PrepareHatchCorrection(set);
    chart.auto_scale.value = false;
    chart.scale.value = 0;
    chart.hach_size.value = 6000;
    chart.Layout(TDepth(120000), 0);
    calls();
    chart.DrawLogColumn(*chart.FindColumn(ColumnLog, true), {layerTo("1.20", QString(), 1, {{532120000, 0}})});
    const std::vector<Segment> strokes = strokesOf(calls());
    ASSERT_FALSE(strokes.empty());
    EXPECT_EQ(strokes.back().y1, 1700) << "1:100 for a stored scale of 0";
}

TEST(LogColumn, TheFacadesOriginComesBackInTheDxfUnitMode)
{
    // Declared before the drawing object so that it is destroyed after it.
    grundora::test::RecordingBackends backends;
    zandrel::TDrawIF draw(zandrel::draw::TargetDxf, 1);
    TGrundoraGraph chart;
    chart.SetDrawIF(&draw);
    const THachSet set = shippedHatchSet();
    chart.PrepareHatchCorrection(set);
    chart.Layout(TDepth(500000), 29700);
    // The test needs a multiplier other than 1, since only then do model and device origins differ
    // in scale.
    ASSERT_EQ(draw.GetMultiplier(), 100);
    draw.SetOrigin(123, 456);
    int deviceX = 0;
    int deviceY = 0;
    // Both origins are compared, because a restore that applied the multiplier twice or not at all
    // would shift the device origin.
    draw.GetDeviceOrigin(deviceX, deviceY);
    chart.DrawLogColumn(*chart.FindColumn(ColumnLog, true), testBoring().rockSoils);
    int x = 0;
    int y = 0;
    draw.GetOriginX(x);
    draw.GetOriginY(y);
    EXPECT_EQ(QPoint(x, y), QPoint(123, 456));
    int afterX = 0;
    int afterY = 0;
    draw.GetDeviceOrigin(afterX, afterY);
    EXPECT_EQ(QPoint(afterX, afterY), QPoint(deviceX, deviceY));
    chart.SetDrawIF(nullptr);
}

TEST_F(ChartDrawingTest, ThePassDrawsInItsOrder)
{
    const THachSet set = shippedHatchSet();
    chart.PrepareHatchCorrection(set);
    ChartInputs inputs = chartInputsOf(testBoring());
    chart.Layout(inputs.depth, 29700);
    calls();
    drawChart(chart, inputs);
    const QStringList log = calls();
    QStringList pens;
    for (const QString &call : log) {
        if (call.startsWith(QStringLiteral("SetPen(")) || call.startsWith(QStringLiteral("SetStandardFont")))
            pens << call;
    }
    EXPECT_EQ(pens.mid(0, 2), QStringList({"SetStandardFont(1)", "SetPen(1, 0x000000, 1, 100)"}))
        << "the title block's font, then the header row's pen";
    // The last standard font belongs to the body and directly follows the body's pen in this
    // filtered list, so one entry back is where the body starts.
    const qsizetype body = pens.lastIndexOf(QStringLiteral("SetStandardFont(1)")) - 1;
    ASSERT_GT(body, 0);
    QStringList expected = {"SetPen(1, 0x000000, 1, 100)", "SetStandardFont(1)"};
    for (int gauged = 0; gauged < 5; ++gauged)
        expected << "SetPen(1, 0x808080, 2, 100)";
    expected << "SetPen(3, 0x000000, 1, 100)" << "SetPen(1, 0x000000, 1, 100)" << "SetPen(3, 0x000000, 1, 100)";
    EXPECT_EQ(pens.mid(body, expected.size()), expected)
        << "after the headers: body, five gauged columns, the gauges' end, the particle-size bars, the frame";
    // Each of the 11 shown columns starts with the thin pen; some drawers set pens of their own.
    EXPECT_GE(pens.mid(body + expected.size()).count(QStringLiteral("SetPen(1, 0x000000, 1, 100)")), 11);
    // Hatching: inside the log column (x 2600-3400) of the body (from y 4200), ending with the layer lines.
    const std::vector<Segment> strokes = strokesOf(log);
    std::vector<int> hatchedYs;
    std::vector<int> acrossYs;
    for (const Segment &s : strokes) {
        if (s.x1 == 2600 && s.x2 == 3400 && s.y1 == s.y2)
            acrossYs.push_back(s.y1);
        // Column separators start up in the header at 2100 and would pull the minimum below above
        // the body's top.
        const bool frameSeparator = s.x1 == s.x2 && (s.x1 == 2600 || s.x1 == 3400) && s.y1 == 2100;
        if (std::min(s.x1, s.x2) >= 2600 && std::max(s.x1, s.x2) <= 3400 && !frameSeparator)
            hatchedYs.push_back(std::min(s.y1, s.y2));
    }
    for (const int layerLine : {5400, 9700, 16500})
        EXPECT_NE(std::find(acrossYs.begin(), acrossYs.end(), layerLine), acrossYs.end()) << layerLine;
    EXPECT_GE(*std::min_element(hatchedYs.begin(), hatchedYs.end()), 4200);
}

TEST_F(ChartDrawingTest, AHiddenLogColumnIsNotHatched)
{
    const THachSet set = shippedHatchSet();
    chart.PrepareHatchCorrection(set);
    chart.FindColumn(ColumnLog, true)->show.value = false;
    // Gauge lines run through the body and would be mistaken for hatching.
    for (const auto &column : chart.columns)
        column->show_gauge.value = false;
    ChartInputs inputs = chartInputsOf(testBoring());
    chart.Layout(inputs.depth, 29700);
    calls();
    drawChart(chart, inputs);
    // Inside the log column (x 2600-3400) of the body (from y 4200).
    for (const Segment &s : strokesOf(calls()))
        EXPECT_FALSE(std::min(s.x1, s.x2) > 2600 && std::max(s.x1, s.x2) < 3400 && std::max(s.y1, s.y2) > 4200);
}

} // namespace
