/*
 * Drives TBasicGraph against a recording chart and compares the back-end calls, as text, with the
 * expected coordinates and order. Values pass through the axis mapping to page coordinates, lose
 * their fractions and leave through the draw facade, where RecordedChart picks them up. Reading
 * calls() also empties the recording, so a check sees just what was drawn since the one before.
 * Charts without a facade cover the other path, on which the drawing methods return false. The
 * last test checks colour arithmetic alone.
 */
#include "graph/basicgraph.h"

#include "draw/backendfactory.h"
#include "graph/drawingint.h"
#include "graphtestsupport.h"

#include <gtest/gtest.h>

using namespace zandrel::graph;
using grundora::test::only;
using grundora::test::RecordedChart;
using grundora::test::withLines;

// Size 200 is the side of the square, and the circle matches its area: 200 / sqrt(pi) is 112.8,
// cut to 112. Fractions are dropped from the finished coordinate and not from the offset, so
// shapes can be lopsided by one unit: the cross has arms of 141.42, and 1000 - 141.42 gives 858
// while 1000 + 141.42 gives 1141.
TEST(DrawSymbol, EveryKindAroundItsCentre)
{
    const struct
    {
        const char *name;
        int kind;
        QStringList calls; // at (1000, 2000), size 200, filled
    } cases[] = {
        {"circle", 1, {"Circle(1000, 2000, 112, true)"}},
        {"square", 2, {"Rectangle(900, 1900, 200, 200, true)"}},
        {"rhombus",
         3,
         {"MoveTo(1000, 1872)", "LineTo(1127, 2000)", "LineTo(1000, 2127)", "LineTo(872, 2000)", "LineTo(1000, 1872)",
          "StrokePath(true, true, true)"}},
        {"triangle_up",
         4,
         {"MoveTo(863, 2079)", "LineTo(1000, 1842)", "LineTo(1136, 2079)", "LineTo(863, 2079)",
          "StrokePath(true, true, true)"}},
        {"triangle_down",
         5,
         {"MoveTo(863, 1921)", "LineTo(1000, 2157)", "LineTo(1136, 1921)", "LineTo(863, 1921)",
          "StrokePath(true, true, true)"}},
        {"xross", 6, {"Line(900, 1900, 1100, 2100)", "Line(900, 2100, 1100, 1900)"}},
        {"cross", 7, {"Line(858, 2000, 1141, 2000)", "Line(1000, 1858, 1000, 2141)"}},
        {"asterisk",
         8,
         {"Line(900, 1900, 1100, 2100)", "Line(900, 2100, 1100, 1900)", "Line(858, 2000, 1141, 2000)",
          "Line(1000, 1858, 1000, 2141)"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RecordedChart recorded;
        EXPECT_TRUE(recorded.chart.DrawSymbol(1000, 2000, 200, c.kind, true));
        EXPECT_EQ(withLines(recorded.calls()), c.calls);
    }
}

TEST(DrawSymbol, UnknownKindsAndMissingFacadeDrawNothing)
{
    RecordedChart recorded;
    // 0 and 9 lie just outside the known kinds 1 to 8. The attempts share one recording, which has
    // to be empty after the loop.
    for (const int kind : {0, 9, -1}) {
        EXPECT_FALSE(recorded.chart.DrawSymbol(1000, 2000, 200, kind, true));
    }
    EXPECT_TRUE(recorded.calls().isEmpty());
    EXPECT_TRUE(recorded.chart.DrawSymbol(1000, 2000, 200, GraphSymbolSquare, false));
    EXPECT_EQ(recorded.calls(), QStringList({"Rectangle(900, 1900, 200, 200, false)"}));

    TBasicGraph detached(QStringLiteral("graph"));
    EXPECT_FALSE(detached.DrawSymbol(1000, 2000, 200, GraphSymbolCircle, true));
}

TEST(PlotStyle, IsStoredWithoutAFacadeAndSetOnIt)
{
    RecordedChart recorded;
    TBasicGraph chart(QStringLiteral("graph"));
    // False reports the missing facade, yet the symbol kind and the fill flag are kept: once a
    // facade is attached, PlotSymbolAt draws the unfilled square.
    EXPECT_FALSE(chart.SetPlotStyle(GraphSymbolSquare, 0x0000FF, 0x00FF00, false));
    // Attaching sends no pen or fill call; the recording below holds the rectangle alone. The
    // chart gets a plain pointer from recorded, which is declared first and so outlives the chart.
    chart.SetDrawIF(recorded.draw.get());
    EXPECT_TRUE(chart.PlotSymbolAt(1000, 2000, 200));
    EXPECT_EQ(recorded.calls(), QStringList({"Rectangle(900, 1900, 200, 200, false)"}));

    EXPECT_TRUE(chart.SetPlotStyle(GraphSymbolCircle, 0x0000FF, 0x00FF00, true));
    EXPECT_EQ(recorded.calls(), QStringList({"SetPenColor(0x0000FF)", "SetFillColor(0x00FF00)", "SetPenWidth(1)"}));
}

TEST(Plotting, ValuesAreMappedAndTruncated)
{
    RecordedChart recorded;
    TBasicGraph &chart = recorded.chart;
    // Values 0 to 10 cover 8700 units from x = 800, so 5 lands on 800 + 4350 = 5150. Upwards they
    // cover 6400 units from y = 6900, so 5 lands on 3700.
    EXPECT_TRUE(chart.PlotSymbol(5, 5, 200));
    EXPECT_TRUE(chart.MoveToValue(0, 0));
    // 10.0001 maps to 9500.087 and is cut to 9500, the same unit as 10.
    EXPECT_TRUE(chart.LineToValue(10.0001, 10));
    EXPECT_TRUE(chart.HLineValue(0, 0, 10));
    EXPECT_TRUE(chart.VLineValue(0, 0, 5));
    EXPECT_TRUE(chart.MoveToValue(0, 0));
    EXPECT_TRUE(chart.BezierToValue(1, 1, 2, 2, 3, 3));
    chart.GetDrawIF()->FlushPath(false, false, true);
    EXPECT_TRUE(chart.DrawText(5, 5, 17, QStringLiteral("w")));
    // The width is a page length: 1234.9 is not mapped through the axis, just cut to 1234.
    EXPECT_TRUE(chart.DrawFitText(5, 5, 1234.9, 10, QStringLiteral("w")));
    EXPECT_EQ(withLines(recorded.calls()),
              QStringList({"Circle(5150, 3700, 112, true)", "Line(800, 6900, 9500, 500)", "Line(800, 6900, 9500, 6900)",
                           "Line(800, 6900, 800, 3700)", "MoveTo(800, 6900)",
                           "BezierTo(1670, 6260, 2540, 5620, 3410, 4980)", "StrokePath(false, false, true)",
                           R"(TextOut(5150, 3700, 17, "w"))", R"(TextOutFit(5150, 3700, 1234, 10, "w"))"}));
}

TEST(Plotting, PointsThatCannotBeMappedAndAMissingFacade)
{
    RecordedChart recorded;
    TBasicGraph &chart = recorded.chart;
    TAxis &bottom = chart.horz_axis_scale.right_bottom_axis;
    bottom.log_scale.value = true;
    // The logarithmic flag takes effect in two steps: UpdateRange brings it into the axis range,
    // then UpdateTransform rebuilds the chart's mapping from that range.
    bottom.UpdateRange();
    chart.UpdateTransform();
    EXPECT_FALSE(chart.PlotSymbol(0, 5, 200));
    EXPECT_FALSE(chart.MoveToValue(-1, 5));
    // The start can be mapped and the end cannot. Both have to be known before the first call goes
    // out, or half a line would show up in the recording checked below.
    EXPECT_FALSE(chart.HLineValue(1, 5, -1)) << "the end cannot be mapped";
    EXPECT_FALSE(chart.BezierToValue(1, 1, 1, 1, 0, 1));
    EXPECT_FALSE(chart.DrawText(0, 1, 17, QStringLiteral("w")));
    EXPECT_TRUE(recorded.calls().isEmpty());

    TBasicGraph detached(QStringLiteral("graph"));
    EXPECT_FALSE(detached.PlotSymbol(5, 5, 200));
    EXPECT_FALSE(detached.PlotSymbolAt(5, 5, 200));
    EXPECT_FALSE(detached.MoveToValue(5, 5));
    EXPECT_FALSE(detached.LineToValue(5, 5));
    EXPECT_FALSE(detached.HLineValue(5, 5, 1));
    EXPECT_FALSE(detached.VLineValue(5, 5, 1));
    EXPECT_FALSE(detached.BezierToValue(1, 1, 2, 2, 3, 3));
    EXPECT_FALSE(detached.DrawText(5, 5, 17, QStringLiteral("w")));
    EXPECT_FALSE(detached.DrawFitText(5, 5, 100, 17, QStringLiteral("w")));
    EXPECT_FALSE(detached.BeginPlot());
    EXPECT_FALSE(detached.DrawAxes());
}

// A laboratory value of 1e300 maps far beyond the page; it reaches the back-end held at the drawing limit, moved
// by the facade's origin, without overflowing anywhere on the way.
TEST(Plotting, AHugeValueLandsOffThePage)
{
    const struct
    {
        const char *name;
        int target;
        int scale;
    } cases[] = {
        {"page", zandrel::draw::TargetMetafile, 1},
        {"dxf_scale_100", zandrel::draw::TargetDxf, 100},
        {"dxf_scale_4000", zandrel::draw::TargetDxf, 4000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RecordedChart recorded(c.target, c.scale);
        recorded.draw->SetOrigin(-3000, 2500);
        int originX = 0;
        int originY = 0;
        recorded.draw->GetDeviceOrigin(originX, originY);
        // Throws away what was recorded so far, so that the indexes below count from MoveTo.
        recorded.calls();
        // The division comes first, so limit * m cannot exceed DrawingIntLimit; the origin is
        // added after that. With qint64 the expected sums have room beyond int.
        const qint64 limit = DrawingIntLimit / recorded.draw->GetMultiplier();
        const qint64 m = recorded.draw->GetMultiplier();

        EXPECT_TRUE(recorded.chart.MoveToValue(1e300, -1e300));
        EXPECT_TRUE(recorded.chart.LineToValue(-1e300, 1e300));
        EXPECT_TRUE(recorded.chart.PlotSymbol(1e300, 5, 1e300));
        const QStringList calls = recorded.calls();
        EXPECT_EQ(calls.value(0), QStringLiteral("MoveTo(%1, %2)").arg(limit * m + originX).arg(limit * m + originY));
        EXPECT_EQ(calls.value(1), QStringLiteral("LineTo(%1, %2)").arg(-limit * m + originX).arg(-limit * m + originY));
        // QList::value() gives an empty string past the end, so a short recording fails the
        // comparison instead of asserting. The value 5 keeps its ordinary y of 3700, while the
        // radius is held at the limit too.
        EXPECT_EQ(calls.value(3), QStringLiteral("Circle(%1, %2, %3, true)")
                                      .arg(limit * m + originX)
                                      .arg(3700 * m + originY)
                                      .arg(limit * m));
    }
}

TEST(BeginPlot, BackgroundAxesBorderTitleAndThePlotStyle)
{
    RecordedChart recorded;
    TBasicGraph &chart = recorded.chart;
    chart.show_background.value = true;
    chart.background_color.color = 0x00FFFF;
    chart.title.show.value = true;
    chart.title.text.value = QStringLiteral("土質柱状図");
    chart.org.SetValue(QPoint(100, 200));
    // org is set directly, so the mapping has to be rebuilt by hand; SetOrigin needs no such call.
    chart.UpdateTransform();
    EXPECT_TRUE(chart.BeginPlot());
    const QStringList calls = withLines(recorded.calls());
    EXPECT_EQ(calls.mid(0, 2), QStringList({"SetFillColor(0x00FFFF)", "FillRect(0, 0, 10000, 7500)"}));
    const qsizetype border = calls.indexOf(QStringLiteral("SetPenWidth(3)"));
    // indexOf gives -1 when no border was drawn, and the assertion then ends the test. The slice
    // below runs to the end of the list, so it also fixes the last calls: the plot style comes
    // after the title, ready for the data.
    ASSERT_GT(border, 2) << "after the axes";
    EXPECT_EQ(calls.mid(border),
              QStringList({"SetPenWidth(3)", "SetPenColor(0x000000)", "SetPenStyle(1, 100)",
                           "Rectangle(100, 200, 10000, 7500, false)",
                           R"(SetFont(0, "ＭＳ ゴシック", 10.5, 370, 0x000000, 100, 0, false, false, false))",
                           R"(TextOutFit(5100, 7230, 10000, 10, "土質柱状図"))", "SetFontAngle(0)",
                           "SetPenColor(0xD7B395)", "SetFillColor(0xF1E5DB)", "SetPenWidth(1)"}));
    EXPECT_TRUE(calls.contains("Line(900, 7100, 900, 700)")) << "the left axis at the frame's origin";

    chart.title.pos.value = GraphItemLeftTop;
    chart.show_border.value = false;
    chart.show_background.value = false;
    chart.vert_axis_scale.left_top_axis.primary_step.value = 0;
    // The failing axis makes the result false but does not stop the drawing: the title is still
    // there, now at the top.
    EXPECT_FALSE(chart.BeginPlot()) << "an axis without ticks";
    const QStringList again = recorded.calls();
    EXPECT_FALSE(again.contains("FillRect(0, 0, 10000, 7500)"));
    EXPECT_FALSE(again.contains("Rectangle(100, 200, 10000, 7500, false)"));
    EXPECT_TRUE(again.contains(R"(TextOutFit(5100, 300, 10000, 10, "土質柱状図"))"));
}

TEST(DrawTitle, NothingForAHiddenOrEmptyTitle)
{
    RecordedChart recorded;
    TBasicGraph &chart = recorded.chart;
    chart.title.text.value = QStringLiteral("x");
    // Having nothing to draw counts as success. The title of a new chart is hidden; the second
    // call has it shown but empty.
    EXPECT_TRUE(chart.DrawTitle());
    chart.title.show.value = true;
    chart.title.text.value.clear();
    EXPECT_TRUE(chart.DrawTitle());
    EXPECT_TRUE(recorded.calls().isEmpty());
}

TEST(LightenColor, HalfwayToWhite)
{
    // Each channel ends as half of itself plus half of white, both cut down: 0x00 gives 0 + 127 =
    // 0x7F, and 0xFF gives 127 + 127 = 0xFE, so white itself ends one step darker.
    EXPECT_EQ(LightenColor(0x000000), 0x7F7F7F);
    EXPECT_EQ(LightenColor(0xFFFFFF), 0xFEFEFE);
    EXPECT_EQ(LightenColor(0x0000FF), 0x7F7FFE);
    EXPECT_EQ(LightenColor(0x1FFFFFFF), 0xFEFEFE) << "only the colour bits count";
}
