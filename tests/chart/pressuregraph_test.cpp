// The pressure column: the two overburden stress lines from the body's top, cut at depth 0 and at the graph's
// maximum, then the strengths and yield stresses.

#include "chart/grundoragraph.h"

#include "charttestsupport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace graph_;
using namespace graph_::grundora_graph;
using grundora::test::BodyDrawingTest;
using grundora::test::sampleAt;
using zandrel::TDepth;

namespace {

// A pressure column 1000 wide over 0-500: 2 units a kN/m2.
TColumn pressureColumn()
{
    return grundora::test::oneGraphColumn(ColumnPressure, 1000, 0, 500);
}

// Keeps the calls that build a path, in their order, and drops pens and strokes, so that an
// expected list describes the geometry alone.
QStringList pressurePathCalls(const QStringList &calls)
{
    return calls.filter(QRegularExpression(QStringLiteral("^(MoveTo|LineTo)\\(")));
}

TStressPoint stressAt(const char *depth, double stress)
{
    return {TDepth(QString::fromLatin1(depth)), stress};
}

// Depths at 1:100: 1 m is 1000 units down.
TEST_F(BodyDrawingTest, AnOverburdenLineStartsAtDepthZeroAndEndsWhereItCrossesTheMaximum)
{
    // In the first case depth 0 lies a quarter of the way from -1.00 to 3.00 m, so the stress
    // there is 50 and the line starts at x 100. Between 3.00 and 8.00 m the stress climbs from 200
    // to 700 and meets 500 after three fifths, at 6.00 m, which is y 6000. The point at 9.00 m is
    // back within the range but is not drawn, as the line has ended for good.
    const struct
    {
        const char *name;
        std::vector<TStressPoint> points;
        // The path opens at the origin in each case, even without points or when the stress at
        // depth 0 is already beyond the maximum.
        QStringList expected;
    } cases[] = {
        {"from a negative depth, beyond the maximum",
         {stressAt("-1.00", 0), stressAt("3.00", 200), stressAt("8.00", 700), stressAt("9.00", 100)},
         {"MoveTo(0, 0)", "MoveTo(100, 0)", "LineTo(400, 3000)", "LineTo(1000, 6000)"}},
        {"from the top", {stressAt("0.00", 0), stressAt("5.00", 250), stressAt("10.00", 750)},
         {"MoveTo(0, 0)", "LineTo(500, 5000)", "LineTo(1000, 7500)"}},
        {"ending on the maximum", {stressAt("2.00", 500), stressAt("4.00", 100)},
         {"MoveTo(0, 0)", "LineTo(1000, 2000)"}},
        {"a point at depth 0 only moves the line's origin",
         {stressAt("0.00", 100), stressAt("2.00", 200)}, {"MoveTo(0, 0)", "LineTo(400, 2000)"}},
        {"above the body beyond the maximum", {stressAt("-1.00", 600), stressAt("2.00", 700)}, {"MoveTo(0, 0)"}},
        {"no points", {}, {"MoveTo(0, 0)"}},
        {"points without a depth or a stress are passed over",
         {{TDepth(), 400.0}, stressAt("1.00", std::nan("")), stressAt("2.00", 100)},
         {"MoveTo(0, 0)", "LineTo(200, 2000)"}},
    };
    chart.overburden_stress1.show.value = true;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // 12.00 m is deeper than any point in the table, so a line that stops early does so
        // because of the maximum and not the end of the body.
        layOut(100, "12.00");
        // The line is drawn here without DrawPressureColumn, so the test sets the scale itself
        // before the call: 1000 units over 0 to 500.
        chart.SetValueScale(1000, pressureColumn().param1);
        chart.DrawOverburdenLine(c.points, chart.overburden_stress1, 500);
        // Read without a flush, so that the last call shows whether the line stroked itself.
        const QStringList log = calls();
        EXPECT_EQ(pressurePathCalls(log), c.expected);
        EXPECT_FALSE(log.last().startsWith(u"StrokePath")) << "the line is left pending";
    }
}

// The lines keep their own pens: setting the markers' pen strokes the pending one first.
TEST_F(BodyDrawingTest, ThePressureColumnDrawsBothLinesThenTheStrengthsAndYieldStressesInTheDefaultPen)
{
    layOut(100, "12.00");
    chart.overburden_stress1.show.value = true;
    // Only the first line's colour is changed. The second keeps its default, 0x008000, so the two
    // pens can be told apart in the record.
    chart.overburden_stress1.pen.color = 0x0000FF;
    chart.overburden_stress2.show.value = true;
    TSoilPropertyData sample = sampleAt("2.00", "2.50");
    // The strength of 100 stands at x 200, while 600 lies beyond the maximum of 500 and gets no
    // circle.
    sample.uniaxial_compressions = {100.0, 600.0};
    sample.consolidation_yield_stress = 200.0;
    chart.DrawPressureColumn(pressureColumn(), {sample}, {stressAt("5.00", 100)}, {stressAt("5.00", 200)});
    const QStringList log = flushedCalls();
    // Each path is stroked before the next pen is set. In any other order a line would come out in
    // the pen of whatever follows it.
    const QStringList expected = {
        "SetPen(1, 0x0000FF, 1, 100)", "MoveTo(0, 0)",          "LineTo(200, 5000)",
        "StrokePath(false, false, true)", "SetPen(1, 0x008000, 1, 100)", "MoveTo(0, 0)",
        "LineTo(400, 5000)",           "StrokePath(false, false, true)", "SetPen(3, 0x000000, 1, 100)",
    };
    EXPECT_EQ(log.mid(0, expected.size()), expected) << log.join(u'\n').toStdString();
    const QStringList circles = log.filter(QStringLiteral("Circle("));
    ASSERT_EQ(circles.size(), 2);
    // The last argument tells the two kinds of marker apart: the strength's circle is open and the
    // yield stress's is filled. Both stand at y 2250, the middle of the sample.
    EXPECT_TRUE(circles[0].startsWith(u"Circle(200, 2250,") && circles[0].endsWith(u"false)"));
    EXPECT_TRUE(circles[1].startsWith(u"Circle(400, 2250,") && circles[1].endsWith(u"true)"));
    ASSERT_EQ(chart.Series().size(), std::size_t(1));
    EXPECT_EQ(chart.Series().front().above.size(), std::size_t(1)) << "the strength of 600";
}

// The overburden lines are given points but never switched on, so this also holds their default to
// hidden.
TEST_F(BodyDrawingTest, HiddenOverburdenLinesAndStrengthsAreNotDrawn)
{
    layOut(100, "12.00");
    chart.uniaxial_compression.show.value = false;
    chart.consolidation_yield_stress.show.value = false;
    TSoilPropertyData sample = sampleAt("2.00", "2.50");
    sample.uniaxial_compressions = {100.0};
    sample.consolidation_yield_stress = 200.0;
    chart.DrawPressureColumn(pressureColumn(), {sample}, {stressAt("5.00", 100)}, {stressAt("5.00", 200)});
    // The default pen is set even when nothing follows, so it is the only call expected.
    EXPECT_EQ(flushedCalls(), QStringList({"SetPen(3, 0x000000, 1, 100)"}));
}

} // namespace
