// Values beyond a graph's range: kept per depth in the series buffer while a column is drawn, then drawn as
// arrows at the column's edges, one figure per depth and side.

#include "chart/grundoragraph.h"

#include "charttestsupport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace graph_;
using namespace graph_::grundora_graph;
using grundora::test::BodyDrawingTest;
using grundora::test::sampleAt;
using zandrel::TDepth;

TEST_F(BodyDrawingTest, SeriesPointsAreKeptPerDepthInTheOrderTheDepthsCameWithTheirSymbolsLook)
{
    layOut(100, "5.00");
    TSymbolParam red(QStringLiteral("red"));
    red.pen.color = 0x0000FF;
    red.pen.widthIndex = 2;
    red.symbol.value = zandrel::graph::GraphSymbolSquare;
    red.size.value = 120;
    red.fill.value = true;
    const TSymbolParam plain(QStringLiteral("plain"));
    chart.AddSeriesPoint(3.5, TDepth(225000), red, true);
    chart.AddSeriesPoint(0.5, TDepth(225001), plain, false); // one unit deeper: a depth of its own
    chart.AddSeriesPoint(-1.0, TDepth(225000), plain, false);
    chart.AddSeriesPoint(4.0, TDepth(225000), plain, true);
    const std::vector<TChartSeries> &series = chart.Series();
    ASSERT_EQ(series.size(), std::size_t(2));
    EXPECT_EQ(series[0].depth.value, 225000);
    EXPECT_EQ(series[1].depth.value, 225001);
    ASSERT_EQ(series[0].above.size(), std::size_t(2));
    ASSERT_EQ(series[0].below.size(), std::size_t(1));
    EXPECT_EQ(series[1].below.size(), std::size_t(1));
    EXPECT_TRUE(series[1].above.empty());
    const TChartSeriesPoint &first = series[0].above[0];
    EXPECT_EQ(first.value, 3.5);
    EXPECT_EQ(first.symbol, zandrel::graph::GraphSymbolSquare);
    EXPECT_EQ(first.size, 120);
    EXPECT_EQ(grundora::test::penArguments(first.pen), QStringLiteral("2, 0x0000FF, 1"));
    EXPECT_TRUE(first.fill);
    EXPECT_EQ(series[0].above[1].value, 4.0);
    EXPECT_EQ(series[0].below[0].value, -1.0);

    chart.DrawOutOfRangeMarks(1600);
    EXPECT_TRUE(chart.Series().empty());
}

// A4: arrows 200 long with barbs of 70, two or three of them 100 apart. The left edge is the column's, 0 here;
// the right one 1600 further.
TEST_F(BodyDrawingTest, OneTwoOrThreeValuesBeyondAnEdgeDrawTheirArrowFigureAndMoreDrawNone)
{
    const struct
    {
        int count;
        bool above;
        QStringList expected;
    } cases[] = {
        {1, false, {"(200,2250)-(0,2250)", "(0,2250)-(70,2180)"}},
        {2, false,
         {"(70,2130)-(0,2200)", "(0,2200)-(100,2200)", "(100,2300)-(0,2300)", "(0,2300)-(70,2370)"}},
        {3, false,
         {"(0,2250)-(200,2250)", "(70,2180)-(0,2250)", "(0,2250)-(100,2320)", "(70,2080)-(0,2150)",
          "(0,2150)-(100,2150)", "(100,2350)-(0,2350)", "(0,2350)-(70,2420)"}},
        {4, false, {}},
        {1, true, {"(1400,2250)-(1600,2250)", "(1600,2250)-(1530,2180)"}},
        {2, true,
         {"(1530,2130)-(1600,2200)", "(1600,2200)-(1500,2200)", "(1500,2300)-(1600,2300)",
          "(1600,2300)-(1530,2370)"}},
        {3, true,
         {"(1400,2250)-(1600,2250)", "(1530,2180)-(1600,2250)", "(1600,2250)-(1500,2320)", "(1530,2080)-(1600,2150)",
          "(1600,2150)-(1500,2150)", "(1500,2350)-(1600,2350)", "(1600,2350)-(1530,2420)"}},
        {5, true, {}},
    };
    const TSymbolParam symbol(QStringLiteral("s"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.count);
        SCOPED_TRACE(c.above);
        layOut(100, "5.00");
        for (int i = 0; i < c.count; ++i)
            chart.AddSeriesPoint(c.above ? 100.0 + i : -1.0 - i, TDepth(225000), symbol, c.above);
        chart.DrawOutOfRangeMarks(1600);
        QStringList expected = {"SetPenWidth(3)"};
        expected << c.expected << "SetPenWidth(1)";
        EXPECT_EQ(strokes(), expected);
    }
}

// Each polyline of a figure is stroked at once, in the colour and style the column left.
TEST_F(BodyDrawingTest, ArrowsAreStrokedOneByOneWithThePenTheColumnLeft)
{
    layOut(100, "5.00");
    chart.AddSeriesPoint(-1.0, TDepth(225000), TSymbolParam(QStringLiteral("s")), false);
    chart.DrawOutOfRangeMarks(1600);
    EXPECT_EQ(flushedCalls(), QStringList({"SetPenWidth(3)", "MoveTo(200, 2250)", "LineTo(0, 2250)",
                                           "LineTo(70, 2180)", "StrokePath(false, false, true)",
                                           "SetPenWidth(1)"}));
}

TEST_F(BodyDrawingTest, ArrowsOnA3AreLargerAndStandAtTheColumnsEdges)
{
    layOut(100, "5.00", true);
    const TSymbolParam symbol(QStringLiteral("s"));
    chart.AddSeriesPoint(-1.0, TDepth(100000), symbol, false);
    chart.AddSeriesPoint(-1.0, TDepth(100000), symbol, false);
    chart.AddSeriesPoint(9.0, TDepth(300000), symbol, true);
    chart.DrawOutOfRangeMarks(2000);
    EXPECT_EQ(strokes(), QStringList({"SetPenWidth(3)", "(100,825)-(0,925)", "(0,925)-(150,925)",
                                      "(150,1075)-(0,1075)", "(0,1075)-(100,1175)", "SetPenWidth(1)",
                                      "SetPenWidth(3)", "(1700,3000)-(2000,3000)", "(2000,3000)-(1900,2900)",
                                      "SetPenWidth(1)"}));
}

// In the pass both graphs of a column share one buffer: a wet density and a void ratio beyond their maxima at one
// depth are two arrows on the right; a dry density beyond its minimum one on the left. The next column starts
// with an empty buffer.
TEST_F(BodyDrawingTest, BothGraphsOfAColumnShareItsMarks)
{
    layOut(100, "5.00");
    qint32 left = 0;
    chart.columns.clear();
    chart.AddColumn(left, 1600, false, ColumnDensity, ColumnVoidRatio, true);
    chart.AddColumn(left, 1600, false, ColumnUniaxial, ColumnE50, true);
    for (const auto &column : chart.columns) {
        column->param1.subdecimals.value = 1;
        column->param2.subdecimals.value = 1;
        column->param1.min.value = 12;
        column->param1.max.value = 28;
        column->param2.min.value = 12;
        column->param2.max.value = 32;
    }
    TSoilPropertyData sample = sampleAt("2.00", "2.50");
    sample.wet_density = 3.0;
    sample.dry_density = 1.0;
    sample.void_ratio = 4.0;
    grundora::test::ChartInputs inputs;
    inputs.samples = {sample};
    grundora::test::drawChart(chart, inputs);
    const QStringList log = strokes();
    const qsizetype first = log.indexOf(QStringLiteral("(200,5950)-(0,5950)")) - 1;
    ASSERT_GE(first, 0);
    // The body's top lies 3700 below graph_org: the head and the header row.
    EXPECT_EQ(log.mid(first, 10),
              QStringList({"SetPenWidth(3)", "(200,5950)-(0,5950)", "(0,5950)-(70,5880)", "SetPenWidth(1)",
                           "SetPenWidth(3)", "(1530,5830)-(1600,5900)", "(1600,5900)-(1500,5900)",
                           "(1500,6000)-(1600,6000)", "(1600,6000)-(1530,6070)", "SetPenWidth(1)"}));
    EXPECT_EQ(log.mid(first).filter(QStringLiteral("SetPenWidth(3)")).size(), 2) << "nothing for the second column";
    EXPECT_TRUE(chart.Series().empty());
}
