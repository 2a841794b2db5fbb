// The chart body's frame and depth scale on the recording back-end, in the chart's own coordinates (x from its
// left edge, y from the body's top).

#include "chart/grundoragraph.h"

#include "charttestsupport.h"

#include <gtest/gtest.h>

using namespace graph_::grundora_graph;
using grundora::test::BodyDrawingTest;

namespace {

QStringList texts(const QStringList &calls)
{
    return calls.filter(QStringLiteral("TextOutFit("));
}

QStringList lines(const QStringList &strokes)
{
    QStringList result;
    for (const QString &call : strokes) {
        if (call.startsWith(u'('))
            result << call;
    }
    return result;
}

TEST_F(BodyDrawingTest, TheFrameRulesTheEdgesTheShownColumnsAndTheThreeRowsOnEitherPaper)
{
    const struct
    {
        bool a3;
        int headerHeight, bodyHeight, width;
    } cases[] = {{false, 2100, 6000, 18200}, {true, 3000, 6000, 27000}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.a3);
        layOut(100, "5.00", c.a3);
        ASSERT_EQ(chart.BodyHeight(), c.bodyHeight);
        std::vector<int> lefts;
        for (const auto &column : chart.columns) {
            if (column->show.value && column->left.value != 0)
                lefts.push_back(column->left.value);
        }
        // The default set's shown columns but the first (the hidden water-level and permeability columns out).
        EXPECT_EQ(lefts.size(), std::size_t(10));
        if (!c.a3) {
            EXPECT_EQ(lefts, std::vector<int>({600, 1400, 2400, 3400, 4200, 6700, 9700, 12200, 15200, 17700}));
        }
        chart.DrawFrame();
        QStringList expected = {"SetPen(3, 0x000000, 1, 100)"};
        for (const int x : std::vector<int>{0, c.width})
            expected << QStringLiteral("(%1,%2)-(%1,%3)").arg(x).arg(-c.headerHeight).arg(c.bodyHeight);
        for (const int x : lefts)
            expected << QStringLiteral("(%1,%2)-(%1,%3)").arg(x).arg(-c.headerHeight).arg(c.bodyHeight);
        for (const int y : {-c.headerHeight, 0, c.bodyHeight})
            expected << QStringLiteral("(0,%1)-(%2,%1)").arg(y).arg(c.width);
        expected << "SetPenWidth(1)";
        EXPECT_EQ(strokes(), expected);
    }
}

TEST_F(BodyDrawingTest, TheDepthScaleTicksAndNumbersFollowTheScaleAndStopAboveTheBodysFoot)
{
    const struct
    {
        qint32 scale;
        const char *depth; // laid out down to the next whole metre plus one (or one and a half)
        int bodyHeight;
        int ticks;
        QStringList numbers;
    } cases[] = {
        // Every 0.5 m, numbers every metre; 12 stands at 12000, its half height (140) within 12500.
        {100, "11.50", 12500, 25, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}},
        {100, "11.00", 12000, 24, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}},
        // A number whose half height just reaches the foot is drawn; one unit further it is not.
        {355, "5.50", 1830, 6, {"2", "4", "6"}},
        {358, "3.50", 1256, 4, {"2"}},
        {1000, "40.00", 4100, 8, {"10", "20", "30"}},
        {4000, "299.00", 7500, 30, {"50", "100", "150", "200", "250"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.scale);
        layOut(c.scale, c.depth);
        ASSERT_EQ(chart.BodyHeight(), c.bodyHeight);
        TColumn column;
        column.width.value = 600;
        chart.DrawScaleColumn(column);
        const QStringList log = strokes();
        EXPECT_EQ(lines(log).size(), std::size_t(2 * c.ticks));
        QStringList numbers;
        for (const QString &text : texts(log))
            numbers << text.section(u'"', 1, 1);
        EXPECT_EQ(numbers, c.numbers);
    }
}

TEST_F(BodyDrawingTest, DepthTicksSitAtTheColumnsLeftAndTheChartsRightEdge)
{
    const struct
    {
        bool a3;
        QStringList firstMetre;
    } cases[] = {
        {false,
         {"(0,500)-(100,500)", "(18200,500)-(18100,500)", "(0,1000)-(150,1000)", "(18200,1000)-(18050,1000)",
          "TextOutFit(500, 1000, 350, 20, \"1\")"}},
        {true,
         {"(0,500)-(120,500)", "(27000,500)-(26880,500)", "(0,1000)-(200,1000)", "(27000,1000)-(26800,1000)",
          "TextOutFit(500, 1000, 300, 20, \"1\")"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.a3);
        layOut(100, "2.00", c.a3);
        TColumn column;
        column.width.value = 600;
        chart.DrawScaleColumn(column);
        EXPECT_EQ(strokes().mid(0, 5), c.firstMetre);
    }
}

TEST_F(BodyDrawingTest, AScaleStoredForAnotherLayoutDrawsAtMostFiftyThousandTicks)
{
    layOut(100, "12.30");
    chart.scale.value = 2147483647; // the body is still that of 1:100
    TColumn column;
    column.width.value = 600;
    chart.DrawScaleColumn(column);
    EXPECT_EQ(lines(strokes()).size(), std::size_t(2 * 50000));
}

} // namespace
