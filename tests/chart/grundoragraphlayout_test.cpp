/*
 * Checks the geometry of a chart: the scale it picks, the heights of body and page, the plot area,
 * and the coordinates at which texts and rules reach the drawing facade. Lengths on paper are
 * hundredths of a millimetre, so at 1:100 a metre of depth takes 1000. Layout settles scale, page
 * size and plot area, so a test that draws the body calls it first. In the fixture tests calls()
 * hands over the recorded facade calls and empties the record; a call whose result is dropped
 * clears away what came before the drawing under test.
 */
#include "chart/grundoragraph.h"

#include "charttestsupport.h"
#include "hatchtestsupport.h"
#include "headertestsupport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <climits>

using namespace graph_;
using namespace graph_::grundora_graph;
using grundora::test::ChartDrawingTest;
using grundora::test::ChartInputs;
using grundora::test::chartInputsOf;
using grundora::test::drawChart;
using grundora::test::segments;
using zandrel::TDepth;

namespace {

// Reads the depth from decimal text, so the values are exact to the fifth decimal: 13.15 becomes
// 1315000 and 12.99999 becomes 1299999, with no rounding through a double.
TDepth metres(const char *text)
{
    return TDepth(QString::fromLatin1(text));
}

// CalcPlotArea only reports the area, from the paper and size.y. The chart's graph_org and
// graph_size change when ApplyPlotArea is called.
TRect plotArea(TGrundoraGraph &chart)
{
    TRect area;
    chart.CalcPlotArea(area);
    return area;
}

TEST(GrundoraGraphTransform, ValuesAreDrawingUnitsFromTheDeviceOrigin)
{
    TGrundoraGraph chart;
    chart.graph_org.x = 2000;
    chart.graph_org.y = 500;
    // Both logarithmic flags are set to show that they have no effect: -250 has no logarithm, yet
    // it maps to 500 - 250 = 250.
    chart.horz_axis_scale.right_bottom_axis.log_scale.value = true;
    chart.vert_axis_scale.left_top_axis.log_scale.value = true;
    // The origin must not show in the results. The facade adds it while drawing, so adding it here
    // too would shift everything twice.
    chart.SetOrigin(300, 400);
    double x = 0;
    double y = 0;
    ASSERT_TRUE(chart.ValueToX(0, x));
    ASSERT_TRUE(chart.ValueToY(-250, y)) << "no logarithmic axis remains";
    EXPECT_EQ(x, 2000.0) << "org is not added";
    EXPECT_EQ(y, 250.0);
    ASSERT_TRUE(chart.ValueToX(1234.5, x));
    EXPECT_EQ(x, 3234.5);
}

TEST_F(ChartDrawingTest, TheFacadeCarriesOrgAndFittedTextKeepsItsWidth)
{
    chart.graph_org.x = 100;
    chart.graph_org.y = 200;
    chart.SetOrigin(300, 400);
    int x = 0;
    int y = 0;
    draw->GetOriginX(x);
    draw->GetOriginY(y);
    EXPECT_EQ(QPoint(x, y), QPoint(300, 400));
    calls();
    EXPECT_TRUE(chart.BeginPlot());
    EXPECT_TRUE(calls().isEmpty()) << "BeginPlot draws nothing";
    // Both offsets join in the recorded call: 10.7 + 100 + 300 gives 410 and 20.2 + 200 + 400
    // gives 620. Fractions are cut, not rounded, as the width 1234.9 shows by arriving as 1234.
    EXPECT_TRUE(chart.DrawFitText(10.7, 20.2, 1234.9, 18, QStringLiteral("A-1")));
    EXPECT_EQ(calls(), QStringList({"TextOutFit(410, 620, 1234, 18, \"A-1\")"}));
}

TEST(GrundoraGraphTransform, PlotAreaByPaper)
{
    TGrundoraGraph chart;
    // The bottom of the plot area lies 800 above the page's end on both papers: 30000 - 800 =
    // 29200.
    chart.size.y = 30000;
    EXPECT_EQ(plotArea(chart), (TRect{2000, 500, 20200, 29200}));
    // The field is set directly, not through SetPaperSizeA3, and PaperIndex must still follow it.
    chart.paper_size_a3.value = true;
    EXPECT_EQ(plotArea(chart), (TRect{1000, 2500, 28000, 29200}));
    EXPECT_EQ(chart.PaperIndex(), 1) << "the paper index follows";
    chart.ApplyPlotArea();
    EXPECT_EQ(QPoint(chart.graph_org.x, chart.graph_org.y), QPoint(1000, 2500));
    EXPECT_EQ(QPoint(chart.graph_size.x, chart.graph_size.y), QPoint(27000, 26700));
    // Taking 800 from INT_MIN would overflow, so the bottom is held at the lowest int.
    chart.size.y = INT_MIN;
    EXPECT_EQ(plotArea(chart).bottom, INT_MIN);
}

// The scale chosen is the drawing's: the stored scale, which the survey saves, stays as it was.
TEST_F(ChartDrawingTest, TheAutomaticScaleIsTheFirstThatFitsTheRoom)
{
    // The room is the given height less 4500 with two title rows, less 4100 with one, and less
    // 6100 on A3. For 40.20 m the bottom is 41.0 m: 41000 at 1:100 and 27333 at 1:150 exceed
    // 25200, while 20500 at 1:200 fits.
    const struct
    {
        const char *depth;
        bool a3;
        bool subject;
        int height;
        qint32 scale;
        qint32 body;
    } cases[] = {
        {"40.20", false, true, 29700, 200, 20500},   // bottom 41.0 m; room 25200
        {"24.00", false, true, 29700, 100, 25000},   // bottom 25.0 m fits at 1:100
        {"25.00", false, true, 29700, 150, 17333},   // bottom 26.0 m
        {"24.00", false, false, 29300, 100, 25000},  // one title row: room 25200 again
        {"1.00", false, true, 29700, 100, 2000},
        {"600.00", false, true, 29700, 4000, 15025}, // 1:2000 does not fit: 1:4000 whatever the room
        {"50.00", true, true, 42000, 150, 34000},    // A3: room 35900
        {"24.00", false, true, 0, 4000, 625},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.depth) + (c.a3 ? " A3" : " A4"));
        chart.SetPaperSizeA3(c.a3);
        chart.show_subject.value = c.subject;
        // 7 is a scale the automatic choice does not yield in these cases, so a layout that wrote
        // its choice into the stored field would be noticed.
        chart.scale.value = 7;
        chart.Layout(metres(c.depth), c.height);
        EXPECT_EQ(chart.DrawingScale(), c.scale);
        EXPECT_EQ(chart.scale.value, 7);
        EXPECT_EQ(chart.BodyHeight(), c.body);
        EXPECT_EQ(chart.size.y, c.height);
        EXPECT_EQ(chart.size.x, c.a3 ? 29700 : 21000);
        // One unit on paper stands for as many units of depth as the scale says, so converting 1
        // reveals the scale the facade was given.
        EXPECT_EQ(draw->ToMeter(1).value, c.scale) << "the facade's scale";
        EXPECT_EQ(QPoint(chart.org.x, chart.org.y), QPoint(0, 0));
        EXPECT_EQ(chart.graph_org.y, c.a3 ? 2500 : 500);
    }
    EXPECT_TRUE(calls().contains(QStringLiteral("SetPageSize(29700, 42000)")));
    // Turned off, the stored scale draws again.
    chart.auto_scale.value = false;
    // No new Layout is needed: DrawingScale looks at auto_scale each time it is asked.
    EXPECT_EQ(chart.DrawingScale(), 7);
}

// The bottom is the half metre at or above the depth's own mark, plus one metre: 12.30 goes down
// to 12.0 and ends at 13.0, 12.99999 goes down to 12.5 and ends at 13.5. Depths of zero or less
// give one metre. The deepest case ends at 21475.5 m, which is 2147550000 depth units and more
// than an int holds, so the sum needs a wider type.
TEST_F(ChartDrawingTest, TheBottomIsTheNextWholeOrHalfMetreBeyondTheDepth)
{
    chart.auto_scale.value = false;
    const struct
    {
        const char *depth;
        qint32 body;
    } cases[] = {{"12.30", 13000}, {"12.50", 13500}, {"12.99999", 13500}, {"12.00", 13000},
                 {"12.49999", 13000}, {"0", 1000}, {"-0.70", 1000}, {"21474.83647", 21475500}};
    for (const auto &c : cases) {
        chart.Layout(metres(c.depth), 1);
        EXPECT_EQ(chart.BodyHeight(), c.body) << c.depth;
    }
}

TEST_F(ChartDrawingTest, AFixedScaleSizesThePage)
{
    chart.auto_scale.value = false;
    chart.show_subject.value = false;
    chart.scale.value = 200;
    // With a fixed scale the height passed in is ignored and the page grows from the body: 10.00 m
    // ends at 11.0 m, which is 5500 at 1:200, and 5500 + 4600 makes a page of 10100.
    chart.Layout(metres("10.00"), 99999);
    EXPECT_EQ(chart.BodyHeight(), 5500);
    EXPECT_EQ(chart.size.y, 10100);
    EXPECT_EQ(chart.scale.value, 200);
    EXPECT_EQ(chart.GetTotalHeight(), 100 + 700 + 400 + 2100 + 5500 + 200);
    EXPECT_TRUE(calls().contains(QStringLiteral("SetPageSize(21000, 10100)")));

    // At 1:1 the body would be 2147550000, just over INT_MAX, and the page higher still. Both are
    // held at the limit instead of wrapping to negative.
    chart.scale.value = 1;
    chart.Layout(TDepth(INT_MAX), 0);
    EXPECT_EQ(chart.BodyHeight(), INT_MAX) << "held at the int range";
    EXPECT_EQ(chart.size.y, INT_MAX);
}

TEST_F(ChartDrawingTest, AStoredScaleBelowOneDrawsAtOneToHundred)
{
    chart.auto_scale.value = false;
    // Zero would divide by zero and a negative scale would turn the heights round, so anything
    // below 1 is drawn at 1:100: 13.0 m gives 13000.
    for (const qint32 stored : {0, -5}) {
        chart.scale.value = stored;
        chart.Layout(metres("12.30"), 0);
        EXPECT_EQ(chart.BodyHeight(), 13000);
        EXPECT_EQ(draw->ToMeter(1).value, 100);
        EXPECT_EQ(chart.GetChartHeight(metres("12.30")), 17700);
        EXPECT_EQ(chart.scale.value, stored) << "kept as stored";
    }
}

TEST(GrundoraGraphHeights, ChartAndHeaderHeights)
{
    TGrundoraGraph chart;
    // GetChartHeight rounds up to a whole metre and adds 4700 on A4: 12.30 counts as 13 m, but
    // 12.00 stays 12 m. Layout always goes beyond the depth, so its body for 12.00 is one metre
    // longer.
    EXPECT_EQ(chart.GetChartHeight(metres("12.30")), 17700);
    EXPECT_EQ(chart.GetChartHeight(metres("12.00")), 16700);
    EXPECT_EQ(chart.GetChartHeight(metres("0.00001")), 5700);
    EXPECT_EQ(chart.GetHeaderRowHeight(), 2100);
    EXPECT_EQ(chart.GetTotalHeight(), 100 + 700 + 800 + 2100 + 24000 + 200) << "the body of a new chart";
    // The automatic scale is still on, but no Layout has chosen one yet, so the stored 200 counts:
    // 13 m gives 6500, plus 5200 on A3.
    chart.scale.value = 200;
    chart.SetPaperSizeA3(true);
    EXPECT_EQ(chart.GetChartHeight(metres("12.30")), 6500 + 5200);
    EXPECT_EQ(chart.GetHeaderRowHeight(), 3000);
    chart.scale.value = 1;
    EXPECT_EQ(chart.GetChartHeight(TDepth(INT_MAX)), INT_MAX);
}

// An N-value graph is drawn from 0 to the chart's greatest N, whatever its column stores; the stored range stays, so
// a drawing changes nothing the survey saves.
TEST_F(ChartDrawingTest, NValueGraphsAreDrawnOverTheMaximumNAndKeepTheirStoredRange)
{
    const struct
    {
        ecSPTMaxN maximum;
        const char *last;
    } cases[] = {{SPTMaxN60, "60"}, {SPTMaxN50, "50"}, {ecSPTMaxN(70), "50"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.last);
        // A single N-value column is left, so numbers drawn by other columns cannot be taken for
        // its axis labels.
        chart.columns.clear();
        qint32 left = 0;
        chart.AddColumn(left, 2500, true, ColumnNValue, ColumnUnknown, true);
        TColumnParam &nValue = *chart.FindColumnParam(ColumnNValue, false);
        // The stored range is chosen to stand out: 5 to 7 with two decimals would be labelled 0.05
        // to 0.07. A maximum of 70, which is not among the known ones, is drawn like 50.
        nValue.subdecimals.value = 2;
        nValue.min.value = 5;
        nValue.max.value = 7;
        nValue.step.value = 1;
        nValue.step_max.value = 6;
        chart.FindColumn(ColumnNValue, false)->line_count.value = 5;
        chart.spt_max_n.value = c.maximum;
        chart.SetDrawIF(draw.get());
        grundora::test::ChartInputs inputs;
        inputs.depth = metres("3.00");
        chart.Layout(inputs.depth, 29700);
        calls();
        grundora::test::drawChart(chart, inputs);
        chart.SetDrawIF(nullptr);

        QStringList labels;
        // Each entry carries a prefix up to its first colon. Only the part after it is kept, and
        // the filter below then picks the purely numeric texts, the last of which must be the
        // greatest N.
        for (const QString &text : grundora::test::drawnTexts(calls()))
            labels << text.section(u':', 1);
        // Steps of ten up to the greatest N, in whole numbers: the stored 0.05-0.07 is not what is drawn.
        EXPECT_EQ(labels.filter(QRegularExpression(QStringLiteral("^[0-9.]+$"))).last(), QString::fromLatin1(c.last))
            << labels.join(u' ').toStdString();
        EXPECT_FALSE(labels.contains(QStringLiteral("0.07")));
        EXPECT_EQ(nValue.subdecimals.value, 2);
        EXPECT_EQ(nValue.min.value, 5);
        EXPECT_EQ(nValue.max.value, 7);
        EXPECT_EQ(nValue.step.value, 1);
        EXPECT_EQ(nValue.step_max.value, 6);
    }
}

TEST_F(ChartDrawingTest, ABoringWithoutLayersOrTestsIsLaidOutTwoMetresDeep)
{
    // An empty boring counts as 1.00 m deep, stored as 100000. Layout then goes one metre further,
    // and 2.0 m at 1:100 is 2000.
    ChartInputs inputs = chartInputsOf(TBoringLogData());
    EXPECT_EQ(inputs.depth.value, 100000);
    chart.Layout(inputs.depth, 29700);
    EXPECT_EQ(chart.BodyHeight(), 2000);
}

TEST(ChartInputs, TheSurveyDocumentsFilling)
{
    TBoringLogData boring;
    // This layer ends at 12.35, above the deepest test, so the tests decide the depth. The layer
    // without a depth is passed on all the same.
    boring.rockSoils.push_back(grundora::test::layerTo("12.35", QString(), 1, {{0, 0}}));
    boring.rockSoils.emplace_back(); // no depth
    // The converted N is blows times 300 over penetration: 50 blows in 100 give 150, and 10 in 290
    // give 10.34, with N cut to 10. A penetration of 0 gives 1500 whatever the blows, so nothing
    // is divided by zero. The deepest test comes first, which shows that the greatest depth is
    // taken and not the last.
    const struct
    {
        const char *top;
        const char *bottom;
        qint32 blows;
        qint32 penetration;
        double convertedN;
        qint32 N;
    } tests[] = {{"13.00", "13.30", 50, 100, 150.0, 150},
                 {"1.00", "1.30", 7, 300, 7.0, 7},
                 {"2.00", "2.30", 10, 0, 1500.0, 1500},
                 {"3.00", "3.29", 10, 290, 10.344827586206897, 10},
                 {"4.00", "4.00", 0, 0, 1500.0, 1500}};
    for (const auto &t : tests) {
        zandrel::TSPT test;
        test.topDepth = metres(t.top);
        test.depth = metres(t.bottom);
        test.totalBlows.value = t.blows;
        test.totalPenetration.value = t.penetration;
        boring.spts.push_back(test);
    }
    TSoilPropertyData deepSample;
    deepSample.st_depth = metres("20.00");
    deepSample.ed_depth = metres("20.50");
    TPoreWaterLevel deepWater;
    deepWater.waterLevel = metres("30.00");
    boring.poreWaterLevels.push_back(deepWater);

    const ChartInputs inputs = chartInputsOf(boring, {deepSample});
    EXPECT_EQ(inputs.depth.value, 1330000) << "the deepest test; samples and water levels do not count";
    // An ASSERT, because the loop below indexes the points and must not run past a shorter list.
    ASSERT_EQ(inputs.points.size(), std::size(tests));
    for (std::size_t i = 0; i < std::size(tests); ++i) {
        EXPECT_DOUBLE_EQ(inputs.points[i].convertedN, tests[i].convertedN) << i;
        EXPECT_EQ(inputs.points[i].N, tests[i].N) << i;
        EXPECT_EQ(inputs.points[i].label, QString());
    }
    // A point lies in the middle of its test: 13.00 to 13.30 gives 13.15.
    EXPECT_EQ(inputs.points[0].depth.value, 1315000);
    EXPECT_EQ(inputs.layers.size(), 2u);
    EXPECT_TRUE(inputs.stress1.empty() && inputs.stress2.empty());
}

TEST_F(ChartDrawingTest, SampleNumbersStandAtTheirMiddleDepth)
{
    ChartInputs inputs;
    // Only T-1 and T-4 have both a name and two depths; the other two must leave no text behind.
    const struct
    {
        const char *name;
        const char *top;
        const char *bottom;
    } samples[] = {{"T-1", "1.00", "1.80"}, {"", "2.00", "2.80"}, {"T-3", "", "3.00"}, {"T-4", "4.25", "4.50"}};
    for (const auto &s : samples) {
        TSoilPropertyData sample;
        sample.sample_name = QString::fromLatin1(s.name);
        sample.st_depth = metres(s.top);
        sample.ed_depth = metres(s.bottom);
        inputs.samples.push_back(sample);
    }
    chart.Layout(metres("5.00"), 29700);
    calls();
    drawChart(chart, inputs);
    QStringList texts;
    for (const QString &call : calls()) {
        if (call.startsWith(QStringLiteral("TextOutFit")) && call.contains(QStringLiteral("\"T-")))
            texts << call;
    }
    // The sample column's left is 3400, the body's top 500 + 1600 + 2100.
    EXPECT_EQ(texts, QStringList({"TextOutFit(5800, 5600, 780, 18, \"T-1\")",
                                  "TextOutFit(5800, 8575, 780, 18, \"T-4\")"}));
}

// graph_org y borrows the facade's origin, which the facade then adds once more: the print job draws the band
// with the origin (0, 0) that Layout leaves and moves the printer's page origin instead.
TEST_F(ChartDrawingTest, TheHeaderBandRulesTheRowAtTheFacadesOrigin)
{
    chart.Layout(metres("5.00"), 29700);
    // The origin of 500 comes on top of the 500 in graph_org, so the band starts at 1000 and, with
    // a header row of 2100, ends at 3100.
    draw->SetOrigin(0, 500);
    calls();
    chart.DrawHeaderBand();
    const QStringList lines = segments(calls());
    QStringList expected;
    // The order is that of drawing: the two outer edges first, then the inner column borders from
    // left to right.
    for (const int x : {0, 18200, 600, 1400, 2400, 3400, 4200, 6700, 9700, 12200, 15200, 17700})
        expected << QStringLiteral("(%1,1000)-(%1,3100)").arg(2000 + x);
    expected << "SetPenColor(0x000000)" << "(2000,1000)-(20200,1000)" << "(2000,3100)-(20200,3100)";
    EXPECT_EQ(lines.mid(lines.size() - expected.size()), expected) << "after the headers";
    EXPECT_TRUE(lines.contains(QStringLiteral("TextOut(2300, 1200, 10, \"深さ\u3000\uFF4D\")")))
        << "the headers stand in the band";
    EXPECT_EQ(chart.graph_org.y, 500) << "graph_org comes back";
}

TEST_F(ChartDrawingTest, ThePageBreakLineSpansTheColumns)
{
    chart.SetPaperSizeA3(true);
    // The line runs from edge to edge of the A3 plot area at the very y passed in. No Layout comes
    // before it, so the width must follow from the paper alone.
    chart.DrawPageBreakLine(12345);
    EXPECT_EQ(segments(calls()), QStringList({"(1000,12345)-(28000,12345)"}));
}

TEST(GrundoraGraphDrawing, WithoutAFacadeNothingIsDrawn)
{
    // A plain chart without SetDrawIF. Layout still has to work, as heights are asked for without
    // a drawing, and the drawing methods must return before they touch the null facade.
    TGrundoraGraph chart;
    ChartInputs inputs = chartInputsOf(grundora::test::testBoring());
    chart.Layout(inputs.depth, 29700);
    EXPECT_EQ(chart.scale.value, 100);
    EXPECT_NO_FATAL_FAILURE(drawChart(chart, inputs));
    EXPECT_NO_FATAL_FAILURE(chart.DrawHeaderBand());
    EXPECT_NO_FATAL_FAILURE(chart.DrawPageBreakLine(100));
}

} // namespace
