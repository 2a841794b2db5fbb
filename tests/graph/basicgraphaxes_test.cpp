/*
 * Compares the drawing calls made for axes, their labels and grid lines with lists written out in
 * full. RecordedChart gives the calls as text, and reading them also takes them out, so a later
 * check in the same test sees only what was drawn since the last reading. The plot area runs from
 * x 800 to 9500 and from y 6900 at the bottom up to 500, and expected coordinates follow from
 * that: on a vertical axis from 0 to 2, a value v lies at 6900 - 3200 v. The tests first check
 * DrawAxis for single axes, then the label text, the grid and DrawAxes, which draws them together.
 */
#include "graph/basicgraph.h"

#include "graphtestsupport.h"

#include <gtest/gtest.h>

using namespace zandrel::graph;
using grundora::test::only;
using grundora::test::RecordedChart;
using grundora::test::withLines;

namespace {

// Set before the tick labels; the font below is set before the axis label, and its height of 317
// returns in the label positions and SetFontHeight calls.
const QString kAxisFont = QStringLiteral(R"(SetFont(0, "ＭＳ ゴシック", 8.0, 282, 0x000000, 100, 0, false, false, false))");
const QString kLabelFont = QStringLiteral(R"(SetFont(0, "ＭＳ ゴシック", 9.0, 317, 0x000000, 100, 0, false, false, false))");

// The left axis running 0 to 2 with sub-ticks every 0.5.
TAxis &smallLeftAxis(TBasicGraph &chart)
{
    // The reference is to the chart's own axis, so what a test sets on it afterwards also reaches
    // the chart.
    TAxis &axis = chart.vert_axis_scale.left_top_axis;
    axis.max_value.value = 2;
    axis.show_auxiliary.value = true;
    // Of the steps 0, 0.5, 1, 1.5 and 2 only 0.5 and 1.5 get a sub-tick, as the others fall on
    // main ticks.
    axis.auxiliary_step.value = 0.5;
    axis.UpdateRange();
    return axis;
}

} // namespace

// The order matters, as the lists are compared whole: sub-ticks 90 long with the thin pen, main
// ticks 120 long with the thick one, the axis line, and then the labels. Value 0.5 gives y = 6900
// - 1600 = 5300.
TEST(DrawAxis, TheLeftAxisWithOuterTicksAndLabels)
{
    RecordedChart recorded;
    TAxis &axis = smallLeftAxis(recorded.chart);
    // Position 1 stands for the left or top axis and 2 for the bottom one here; the last argument
    // is true for a horizontal axis.
    ASSERT_TRUE(recorded.chart.DrawAxis(axis, 1, 800, 6900, false));
    EXPECT_EQ(withLines(recorded.calls()),
              QStringList({"SetPen(1, 0xBFBFBF, 1, 100)", "Line(710, 5300, 800, 5300)", "Line(710, 2100, 800, 2100)",
                           "SetPen(3, 0xA5A5A5, 1, 100)", "Line(680, 6900, 800, 6900)", "Line(680, 3700, 800, 3700)",
                           "Line(680, 500, 800, 500)", "Line(800, 6900, 800, 500)", kAxisFont,
                           R"(TextOut(580, 6900, 20, "0"))", R"(TextWidth("0"))", R"(TextOut(580, 3700, 20, "1"))",
                           R"(TextWidth("1"))", R"(TextOut(580, 500, 20, "2"))", R"(TextWidth("2"))"}));
}

// The label is centred on y 3700 and runs upwards, so it starts half of its 693 lower, at 4047.
// Each piece then begins above the one before: 4047 - 200 - 31 = 3816 and 3816 - 300 - 31 = 3485.
// The "~" marks divide the pieces and are not drawn.
TEST(DrawAxis, TheLabelOfAVerticalAxisRunsUpwardsBesideTheWidestTickLabel)
{
    RecordedChart recorded;
    TAxis &axis = smallLeftAxis(recorded.chart);
    axis.show_label.value = true;
    axis.label.value = QStringLiteral("深さ");
    axis.unit.value = QStringLiteral("m");
    axis.show_unit.value = true;
    ASSERT_TRUE(recorded.chart.DrawAxis(axis, 1, 800, 6900, false));
    const QStringList calls = recorded.calls();
    const qsizetype label = calls.indexOf(kLabelFont);
    // A missing label font would give -1, and the calls taken from there would not be those of the
    // label.
    ASSERT_GE(label, 0);
    // Tick labels are one character (100 wide); the text "深さ~ (m~)" measures 200, 300 and 100 plus a gap of 31
    // after each piece: 693.
    EXPECT_EQ(only(calls.mid(label), {"SetFont", "SetFontAngle", "TextOut", "SetFontHeight"}),
              QStringList({kLabelFont, "SetFontAngle(90)", R"(TextOut(380, 4047, 33, "深さ"))",
                           R"(TextOut(380, 3816, 33, " (m"))", R"x(TextOut(380, 3485, 33, ")"))x", "SetFontHeight(206)",
                           "SetFontHeight(317)", "SetFontAngle(0)"}));
}

// Value 5 lies halfway, at 800 + 8700 / 2 = 5150, and inner ticks go up from the axis line into
// the plot. The label is centred on the same x: 5150 less half of 231 gives 5034.
TEST(DrawAxis, TheBottomAxisWithInnerTicksAndItsLabelCentred)
{
    RecordedChart recorded;
    TAxis &axis = recorded.chart.horz_axis_scale.right_bottom_axis;
    axis.max_value.value = 10;
    axis.primary_step.value = 5;
    axis.type.value = AxisTypeInner;
    axis.show_label.value = true;
    axis.label.value = QStringLiteral("N値");
    ASSERT_TRUE(recorded.chart.DrawAxis(axis, 2, 800, 6900, true));
    EXPECT_EQ(only(withLines(recorded.calls()), {"Line", "TextOut"}),
              QStringList({"Line(800, 6780, 800, 6900)", "Line(5150, 6780, 5150, 6900)", "Line(9500, 6780, 9500, 6900)",
                           "Line(800, 6900, 9500, 6900)", R"(TextOut(800, 6950, 10, "0"))",
                           R"(TextOut(5150, 6950, 10, "5"))", R"(TextOut(9500, 6950, 10, "10"))",
                           // 6950 + 317 + 50 + 317; the text is 200 wide with a gap of 31
                           R"(TextOut(5034, 7634, 33, "N値"))"}));
}

// A mark reaches 120 to one side, and type both draws 240 across the line. Outer means away from
// the plot, which is upwards for the top axis at y 500 and downwards for the bottom one at 6900. A
// type outside the named ones is drawn like inner.
TEST(DrawAxis, TickMarksOfEachTypeAndSide)
{
    const struct
    {
        const char *name;
        int type;
        int position;
        QString mark; // the mark at value 0 of a horizontal axis over 0..10 step 10
    } cases[] = {
        {"both_top", AxisTypeBoth, 1, "Line(800, 380, 800, 620)"},
        {"both_bottom", AxisTypeBoth, 2, "Line(800, 6780, 800, 7020)"},
        {"outer_top", AxisTypeOuter, 1, "Line(800, 380, 800, 500)"},
        {"outer_bottom", AxisTypeOuter, 2, "Line(800, 6900, 800, 7020)"},
        {"inner_top", AxisTypeInner, 1, "Line(800, 500, 800, 620)"},
        {"inner_bottom", AxisTypeInner, 2, "Line(800, 6780, 800, 6900)"},
        {"other_value", 5, 1, "Line(800, 500, 800, 620)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RecordedChart recorded;
        TAxis &axis = c.position == 1 ? recorded.chart.horz_axis_scale.left_top_axis
                                      : recorded.chart.horz_axis_scale.right_bottom_axis;
        // The top axis is hidden by default and would then draw its line without marks.
        axis.show.value = true;
        axis.primary_step.value = 10;
        axis.type.value = ecAxisType(c.type);
        ASSERT_TRUE(recorded.chart.DrawAxis(axis, c.position, 800, 6900, true));
        // value(0) gives an empty string if no line was drawn, so the comparison fails instead of
        // reading past the end.
        EXPECT_EQ(only(withLines(recorded.calls()), {"Line"}).value(0), c.mark);
    }
}

// Hidden and type none both still draw the axis line and count as success. Only an axis whose
// ticks cannot be worked out returns false.
TEST(DrawAxis, AHiddenAxisDrawsOnlyItsLineAndAnAxisWithoutTicksDrawsNothing)
{
    RecordedChart recorded;
    TAxis &top = recorded.chart.horz_axis_scale.left_top_axis;
    ASSERT_FALSE(top.show.value);
    EXPECT_TRUE(recorded.chart.DrawAxis(top, 1, 800, 6900, true));
    EXPECT_EQ(withLines(recorded.calls()), QStringList({"SetPen(3, 0xA5A5A5, 1, 100)", "Line(800, 500, 9500, 500)"}));

    TAxis &left = recorded.chart.vert_axis_scale.left_top_axis;
    left.type.value = AxisTypeNone;
    ASSERT_TRUE(recorded.chart.DrawAxis(left, 1, 800, 6900, false));
    EXPECT_TRUE(only(withLines(recorded.calls()), {"Line"}) == QStringList({"Line(800, 6900, 800, 500)"}))
        << "type none: no marks";

    // A logarithmic axis from 10 to 10 has no extent to place ticks on.
    left.log_scale.value = true;
    left.min_value.value = 10;
    left.max_value.value = 10;
    EXPECT_FALSE(recorded.chart.DrawAxis(left, 1, 800, 6900, false));
    left.log_scale.value = false;
    // The minimum is still 10, so a step of 1e-9 would fit between 10 and 1 about nine billion
    // times.
    left.primary_step.value = 1e-9;
    left.max_value.value = 1;
    left.UpdateRange();
    EXPECT_FALSE(recorded.chart.DrawAxis(left, 1, 800, 6900, false));
    // The calls were last read before the two refusals, so this covers both: not even the axis
    // line may be drawn.
    EXPECT_TRUE(recorded.calls().isEmpty());
}

// Without fixed decimals (-1) the size of the values picks the form: 50000 stays plain, 100000
// becomes 1.0E+5, and zero stays "0". Large values take the exponent even when exponential is
// false, as in the row with 0 decimals, which gives 1E+05. Twelve decimals are cut to eight.
TEST(DrawAxis, LabelTexts)
{
    const struct
    {
        const char *name;
        double minimum, maximum, step;
        int subDecimals;
        bool exponential;
        QStringList labels;
    } cases[] = {
        {"large_values", 0, 200000, 100000, -1, false, {"0", "1.0E+5", "2.0E+5"}},
        {"below_the_exponent_limit", 0, 50000, 25000, -1, false, {"0", "25000", "50000"}},
        {"tiny_values", 0.0000005, 0.000001, 0.0000005, -1, false, {"5.0E-7", "1.0E-6"}},
        {"exponent_without_decimals", 0, 200000, 100000, 0, false, {"0E+00", "1E+05", "2E+05"}},
        {"exponent_with_two_decimals", 0, 2, 1, 2, true, {"0.00E+00", "1.00E+00", "2.00E+00"}},
        {"exponent_with_twelve_decimals", 1, 1, 1, 12, true, {"1.00000000E+00"}},
        {"fixed_decimals", 0, 1, 0.5, 2, false, {"0", "0.50", "1.00"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RecordedChart recorded;
        TAxis &axis = recorded.chart.horz_axis_scale.right_bottom_axis;
        axis.min_value.value = c.minimum;
        axis.max_value.value = c.maximum;
        axis.primary_step.value = c.step;
        axis.auxiliary_step.value = c.step; // 0.2 would make too many sub-ticks for the large ranges
        axis.sub_decimals.value = c.subDecimals;
        axis.exponential.value = c.exponential;
        axis.UpdateRange();
        if (c.minimum == c.maximum) {
            // Minimum and maximum are both 1 here. Moving the end to 1.5 gives the axis an extent,
            // and with a step of 1 the next tick, at 2, stays outside.
            axis.range_max = c.maximum + 0.5; // one tick
        }
        ASSERT_TRUE(recorded.chart.DrawAxis(axis, 2, 800, 6900, true));
        QStringList labels;
        // The label is what stands between the first two quotation marks of a TextOut call.
        for (const QString &call : only(recorded.calls(), {"TextOut"}))
            labels << call.section(u'"', 1, 1);
        EXPECT_EQ(labels, c.labels);
    }
}

// The return value is the label's position, while text and width come back through the last two
// arguments.
TEST(MakeAxisLabel, TheUnitFollowsTheLabelInMarkup)
{
    RecordedChart recorded;
    TAxis axis(QStringLiteral("axis"), true, GraphItemLeftTop);
    QString text;
    int width = -1;
    // Position 1 moves back by the 300 passed in: 1000 - 300 = 700. Without label and unit the
    // width of -1 must be replaced by 0.
    EXPECT_EQ(recorded.chart.MakeAxisLabel(1000, 1, axis, 300, 317, text, width), 700);
    EXPECT_EQ(text, QString());
    EXPECT_EQ(width, 0);
    axis.label.value = QStringLiteral("深さ");
    axis.unit.value = QStringLiteral("m");
    // Position 2 moves forward and adds the text height as well: 1000 + 300 + 317 = 1617.
    EXPECT_EQ(recorded.chart.MakeAxisLabel(1000, 2, axis, 300, 317, text, width), 1617);
    EXPECT_EQ(text, QStringLiteral("深さ")) << "the unit only with show_unit";
    axis.show_unit.value = true;
    recorded.chart.MakeAxisLabel(1000, 2, axis, 300, 317, text, width);
    EXPECT_EQ(text, QStringLiteral("深さ~ (m~)"));
    // Without a label the blank and the "~" that set off the unit go too.
    axis.label.value.clear();
    recorded.chart.MakeAxisLabel(1000, 2, axis, 300, 317, text, width);
    EXPECT_EQ(text, QStringLiteral("(m~)"));
}

// The axis gives the spacing, and the grid's own show_auxiliary decides on the lines between.
// Steps of 0.2 are 640 apart, so the first lies at 6260; the one at value 1 is left out, because
// the main line at 3700 is there.
TEST(DrawScaleLines, GridLinesFollowTheChosenAxis)
{
    RecordedChart recorded;
    TBasicGraph &chart = recorded.chart;
    TAxis &right = chart.vert_axis_scale.right_bottom_axis;
    right.max_value.value = 2;
    right.UpdateRange();
    TScale &grid = chart.vert_axis_scale.scale;
    grid.show_auxiliary.value = true;
    ASSERT_TRUE(chart.DrawScaleLines(right, grid, 800, 6900, true));
    EXPECT_EQ(withLines(recorded.calls()),
              QStringList({"SetPen(1, 0xF2F2F2, 1, 100)", "Line(800, 6260, 9500, 6260)", "Line(800, 5620, 9500, 5620)",
                           "Line(800, 4980, 9500, 4980)", "Line(800, 4340, 9500, 4340)", "Line(800, 3060, 9500, 3060)",
                           "Line(800, 2420, 9500, 2420)", "Line(800, 1780, 9500, 1780)", "Line(800, 1140, 9500, 1140)",
                           "SetPen(3, 0xD8D8D8, 1, 100)", "Line(800, 6900, 9500, 6900)",
                           "Line(800, 3700, 9500, 3700)", "Line(800, 500, 9500, 500)"}));

    // The vertical grid follows the right axis for every scale_side but left_top, 0 included, while the mapping
    // takes the right axis only for right_bottom.
    chart.vert_axis_scale.scale_side.value = GraphItemUndefined;
    // With the horizontal scale's grid off, the first three lines recorded are those of the
    // vertical scale.
    chart.horz_axis_scale.scale.show.value = false;
    grid.show_auxiliary.value = false;
    chart.DrawAxes();
    const QStringList lines = only(withLines(recorded.calls()), {"Line"});
    EXPECT_EQ(lines.mid(0, 3), QStringList({"Line(800, 6900, 9500, 6900)", "Line(800, 3700, 9500, 3700)",
                                            "Line(800, 500, 9500, 500)"}));
}

// A step of 0 makes the top axis fail although it is hidden. DrawAxes reports that with false but
// must not stop at it, or the remaining axes would be missing.
TEST(DrawAxes, DrawsEveryAxisAndReportsOneWithoutTicks)
{
    RecordedChart recorded;
    TBasicGraph &chart = recorded.chart;
    EXPECT_TRUE(chart.DrawAxes());
    const QStringList lines = only(withLines(recorded.calls()), {"Line"});
    EXPECT_TRUE(lines.contains("Line(800, 6900, 800, 500)")) << "left";
    EXPECT_TRUE(lines.contains("Line(9500, 6900, 9500, 500)")) << "right, hidden";
    EXPECT_TRUE(lines.contains("Line(800, 500, 9500, 500)")) << "top, hidden";
    EXPECT_TRUE(lines.contains("Line(800, 6900, 9500, 6900)")) << "bottom";

    chart.horz_axis_scale.left_top_axis.primary_step.value = 0;
    EXPECT_FALSE(chart.DrawAxes());
    // The calls of the first DrawAxes were already taken out, so this bottom line comes from the
    // second.
    EXPECT_TRUE(only(withLines(recorded.calls()), {"Line"}).contains("Line(800, 6900, 9500, 6900)"))
        << "the others are still drawn";
}
