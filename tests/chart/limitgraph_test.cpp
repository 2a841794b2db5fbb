// The liquid- and plastic-limit column: each sample's limits as a range figure or as two plotted values, the
// non-plastic mark and the water contents.

#include "chart/grundoragraph.h"

#include "charttestsupport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace graph_;
using namespace graph_::grundora_graph;
using grundora::test::BodyDrawingTest;
using grundora::test::sampleAt;

namespace {

// A limit column 1000 wide over min-max %.
TColumn limitColumn(qint32 min, qint32 max)
{
    return grundora::test::oneGraphColumn(ColumnLiquidPlastic, 1000, min, max);
}

// A sample at 2.00-2.50 m (y 2250 at 1:100) with its two limits.
TSoilPropertyData limitsSample(double plastic, double liquid)
{
    TSoilPropertyData sample = sampleAt("2.00", "2.50");
    sample.plastic_limit = plastic;
    sample.liquid_limit = liquid;
    return sample;
}

QStringList onlySegments(const QStringList &strokes)
{
    return strokes.filter(QRegularExpression(QStringLiteral(R"(^\(-?\d+,-?\d+\)-)")));
}

// The end marks on A4: a bar 200 high from 100 above the depth, the barb 100 along the range.
QStringList plasticMark(int x)
{
    return {QStringLiteral("(%1,2150)-(%1,2350)").arg(x), QStringLiteral("(%1,2150)-(%2,2250)").arg(x + 100).arg(x),
            QStringLiteral("(%1,2250)-(%2,2350)").arg(x).arg(x + 100)};
}

QStringList liquidMark(int x)
{
    return {QStringLiteral("(%1,2150)-(%1,2350)").arg(x), QStringLiteral("(%1,2150)-(%2,2250)").arg(x - 100).arg(x),
            QStringLiteral("(%1,2250)-(%2,2350)").arg(x).arg(x - 100)};
}

// Limits beyond an end of the range run to that edge; a liquid limit below the range and a plastic one above it
// are dropped, and a limit left alone is a stub as long as the mark is high.
TEST_F(BodyDrawingTest, TheRangeFigureShowsEachLimitWithinTheRangeAndRunsToTheEdgeForOneBeyond)
{
    const struct
    {
        const char *name;
        qint32 min, max;
        double plastic, liquid;
        QStringList expected;
    } cases[] = {
        {"both inside", 0, 100, 20, 60,
         plasticMark(200) + liquidMark(600) + QStringList{QStringLiteral("(200,2250)-(600,2250)")}},
        {"liquid beyond the right edge", 0, 100, 20, 130,
         plasticMark(200) + QStringList{QStringLiteral("(200,2250)-(1000,2250)")}},
        {"both beyond the right edge", 0, 100, 110, 130, {QStringLiteral("(800,2250)-(1000,2250)")}},
        {"both below the left edge", 20, 100, 10, 15, {QStringLiteral("(0,2250)-(200,2250)")}},
        {"plastic below the left edge", 20, 100, 10, 40,
         liquidMark(250) + QStringList{QStringLiteral("(0,2250)-(250,2250)")}},
        {"liquid alone", 0, 100, zandrel::NoValueDouble, 60,
         liquidMark(600) + QStringList{QStringLiteral("(400,2250)-(600,2250)")}},
        {"plastic alone", 0, 100, 20, std::nan(""),
         plasticMark(200) + QStringList{QStringLiteral("(200,2250)-(400,2250)")}},
        {"non-plastic", 0, 100, -1.0, -1.0, {QStringLiteral("(0,2250)-(200,2250)")}},
        {"neither", 0, 100, zandrel::NoValueDouble, zandrel::NoValueDouble, {}},
    };
    chart.liquid_plastic_type.value = LiquidPlasticRange;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        layOut(100, "5.00");
        chart.DrawLiquidPlasticColumn(limitColumn(c.min, c.max), {limitsSample(c.plastic, c.liquid)});
        EXPECT_EQ(onlySegments(strokes()), c.expected);
        EXPECT_TRUE(chart.Series().empty()) << "a range figure never becomes an arrow";
    }
}

TEST_F(BodyDrawingTest, AHiddenLimitHasNoPartInTheRangeFigure)
{
    chart.liquid_plastic_type.value = LiquidPlasticRange;
    layOut(100, "5.00");
    chart.liquid_limit.show.value = false;
    chart.DrawLiquidPlasticColumn(limitColumn(0, 100), {limitsSample(20, 60)});
    EXPECT_EQ(onlySegments(strokes()), plasticMark(200) + QStringList{QStringLiteral("(200,2250)-(400,2250)")});
    chart.liquid_limit.show.value = true;
    chart.plastic_limit.show.value = false;
    chart.DrawLiquidPlasticColumn(limitColumn(0, 100), {limitsSample(20, 60)});
    EXPECT_EQ(onlySegments(strokes()), liquidMark(600) + QStringList{QStringLiteral("(400,2250)-(600,2250)")});
}

// A3 marks are 300 high with barbs of 150.
TEST_F(BodyDrawingTest, TheRangeFigureTakesThePapersMarkSize)
{
    chart.liquid_plastic_type.value = LiquidPlasticRange;
    layOut(100, "5.00", true);
    chart.DrawLiquidPlasticColumn(limitColumn(0, 100), {limitsSample(20, zandrel::NoValueDouble)});
    EXPECT_EQ(onlySegments(strokes()), QStringList({"(200,2100)-(200,2400)", "(350,2100)-(200,2250)",
                                                    "(200,2250)-(350,2400)", "(200,2250)-(500,2250)"}));
}

// Separately, each limit is a value of the column: the plastic limit's filled circle, the liquid limit's open
// one, an arrow beyond the range. A non-plastic limit is not plotted; "(NP)" stands mid-column at 8 pt instead.
TEST_F(BodyDrawingTest, SeparateLimitsArePlottedAndANonPlasticSampleIsMarkedMidColumn)
{
    layOut(100, "5.00");
    TSoilPropertyData wet = limitsSample(30, 130);
    wet.water_content_ratio = 45;
    chart.DrawLiquidPlasticColumn(limitColumn(0, 100), {limitsSample(-1.0, 60), wet});
    const QStringList log = flushedCalls();
    const QStringList circles = log.filter(QStringLiteral("Circle("));
    ASSERT_EQ(circles.size(), 2) << log.join(u'\n').toStdString();
    EXPECT_TRUE(circles[0].startsWith(QStringLiteral("Circle(300, 2250,")) && circles[0].endsWith(u"true)"))
        << "the second sample's plastic limit first";
    EXPECT_TRUE(circles[1].startsWith(QStringLiteral("Circle(600, 2250,")) && circles[1].endsWith(u"false)"));
    const qsizetype text = log.indexOf(QStringLiteral("TextOut(500, 2250, 18, \"(NP)\")"));
    ASSERT_GE(text, 0);
    EXPECT_EQ(log[text - 1], QStringLiteral("SetFontPoint(8)"));
    EXPECT_EQ(log.filter(QStringLiteral("(NP)")).size(), 1);
    EXPECT_TRUE(log.contains(QStringLiteral("MoveTo(375, 2175)"))) << "the water content's cross at 45 %";
    ASSERT_EQ(chart.Series().size(), std::size_t(1));
    EXPECT_EQ(chart.Series().front().above.size(), std::size_t(1)) << "the liquid limit of 130";
}

TEST_F(BodyDrawingTest, HiddenLimitsAndWaterContentsAreNotPlottedButTheNonPlasticMarkStays)
{
    layOut(100, "5.00");
    chart.liquid_limit.show.value = false;
    chart.plastic_limit.show.value = false;
    chart.water_content_ratio.show.value = false;
    TSoilPropertyData sample = limitsSample(30, -1.0);
    sample.water_content_ratio = 45;
    chart.DrawLiquidPlasticColumn(limitColumn(0, 100), {sample, limitsSample(30, 60)});
    const QStringList log = flushedCalls();
    EXPECT_EQ(log, QStringList({"SetFontPoint(8)", "TextOut(500, 2250, 18, \"(NP)\")"}));
}

// Samples without a depth have no place; a graph shifted to 20-100 keeps "(NP)" in its middle.
TEST_F(BodyDrawingTest, TheNonPlasticMarkStandsInTheMiddleOfAnyRangeAndNeedsADepth)
{
    layOut(100, "5.00");
    chart.liquid_plastic_type.value = LiquidPlasticRange;
    TSoilPropertyData undepthed = limitsSample(-1.0, -1.0);
    undepthed.ed_depth = zandrel::TDepth();
    chart.DrawLiquidPlasticColumn(limitColumn(20, 100), {limitsSample(-1.0, 50), undepthed});
    const QStringList log = strokes();
    EXPECT_EQ(log.filter(QStringLiteral("TextOut(")), QStringList({"TextOut(500, 2250, 18, \"(NP)\")"}));
    EXPECT_EQ(onlySegments(log), liquidMark(375) + QStringList{QStringLiteral("(0,2250)-(375,2250)")});
}

} // namespace
