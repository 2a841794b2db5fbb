/*
 * Checks the layout of a chart: how much room axes, tick labels, title and legend take from the
 * chart's size, and how wide the widest tick label is. CalcPlotArea gives the remaining rectangle
 * and ApplyPlotArea stores it as origin and size, while MaxTickLabelWidth supplies the width of
 * the labels beside a vertical axis. Most tests set up FixedTextMeasures first, which makes a
 * character 10 pixels wide at a reference height of 100 and records the measured texts. Pixel
 * widths are scaled to drawing units by font height over reference height.
 */
#include "graph/basicgraph.h"

#include "graph/drawingint.h"
#include "graph/textmeasure.h"
#include "graphtestsupport.h"

#include <gtest/gtest.h>

#include <limits>

using namespace zandrel::graph;
using grundora::test::FixedTextMeasures;

namespace {

// Labels 0 to 10 on the left axis measure 20 pixels at most, which at a reference height of 100 and the 282
// units of the 8 pt axis font is 56 units.
constexpr int WidestDefaultLabel = 56;

// MaxTickLabelWidth of an axis in a prepared measure, at a font height of 300.
int labelWidth(const TAxis &axis)
{
    // The chart only lends its axis font and the method; the axis under test is the one passed in.
    // Prepare has to come before the measuring, since without it there is no reference height and
    // the result is 0.
    const TBasicGraph chart(QStringLiteral("graph"));
    std::unique_ptr<TTextMeasure> measure = CreateTextMeasure(chart.axis_font);
    measure->Prepare();
    return chart.MaxTickLabelWidth(*measure, axis, 300);
}

TRect plotArea(TBasicGraph &chart)
{
    TRect area;
    chart.CalcPlotArea(area);
    return area;
}

} // namespace

TEST(PlotArea, ADefaultChart)
{
    FixedTextMeasures measures(10, 100);
    TBasicGraph chart(QStringLiteral("graph"));
    ASSERT_EQ(chart.axis_font.height, 282);
    ASSERT_EQ(chart.axis_label_font.height, 317);
    // The rectangle is given as left, top, right, bottom, with y growing downwards: 676, 550,
    // 9450, 6698. The tick labels of the left axis count by their width, those of the bottom axis
    // by a fixed 332.
    EXPECT_EQ(plotArea(chart), (TRect{WidestDefaultLabel + 400 + 220, 550, 10000 - 300 - 250, 7500 - 300 - 332 - 170}));
    EXPECT_EQ(measures.measured, QStringList({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));

    // The bottom axis with inner ticks and no label.
    chart.horz_axis_scale.right_bottom_axis.type.value = AxisTypeInner;
    EXPECT_EQ(plotArea(chart).top, 550);
    EXPECT_EQ(plotArea(chart).bottom, 6868);
}

TEST(PlotArea, TitleAndLegendTakeTheirSpace)
{
    FixedTextMeasures measures(10, 100);
    TBasicGraph chart(QStringLiteral("graph"));
    // The later expectations are compared with this area, so they show just what the title or
    // legend takes.
    const TRect plain = plotArea(chart);
    chart.title.show.value = true;
    EXPECT_EQ(plotArea(chart).bottom, plain.bottom - 370);
    // Moving the title to the top gives the bottom its 370 back and moves the top from 550 to 920.
    chart.title.pos.value = GraphItemLeftTop;
    EXPECT_EQ(plotArea(chart).top, 370 + 300 + 250);
    EXPECT_EQ(plotArea(chart).bottom, plain.bottom);

    chart.legend.show.value = true;
    // A legend on the right or at the bottom limits the area by its origin, not by its size: x =
    // 8000 replaces the chart's width in the sum, and y = 6000 its height.
    chart.legend.org.SetValue(QPoint(8000, 6000));
    EXPECT_EQ(plotArea(chart).right, 8000 - 300 - 250) << "a legend on the right";
    chart.legend.pos.value = LegendBottom;
    EXPECT_EQ(plotArea(chart).right, plain.right);
    EXPECT_EQ(plotArea(chart).bottom, 6000 - 300 - 332 - 170);
    chart.legend.pos.value = LegendTop;
    EXPECT_EQ(plotArea(chart), (TRect{plain.left, 920, plain.right, plain.bottom}));
}

TEST(PlotArea, AxesWithTicksOutsideAndLabels)
{
    FixedTextMeasures measures(10, 100);
    TBasicGraph chart(QStringLiteral("graph"));
    TAxis &top = chart.horz_axis_scale.left_top_axis;
    top.show.value = true;
    top.show_label.value = true;
    TAxis &right = chart.vert_axis_scale.right_bottom_axis;
    right.show.value = true;
    right.show_label.value = true;
    right.type.value = AxisTypeInner;
    right.max_value.value = 1000;
    // Labels are made from the stored range, which assigning max_value does not change, so without
    // this call the widest label would still be "10".
    right.UpdateRange();
    TAxis &left = chart.vert_axis_scale.left_top_axis;
    // An axis type without ticks drops the 220 that outer ticks take on the left; the labels and
    // the 400 remain.
    left.type.value = AxisTypeNone;

    const TRect area = plotArea(chart);
    EXPECT_EQ(area.top, 300 + 332 + 170 + 367);
    EXPECT_EQ(area.left, WidestDefaultLabel + 400);
    EXPECT_EQ(area.right, 10000 - 300 - (112 + 100 + 417)) << "\"1000\" is 40 pixels, 112 units";

    // The origin is the lower left corner of the area, hence area.bottom for y, while the size
    // holds plain differences of the edges.
    chart.ApplyPlotArea();
    EXPECT_EQ(chart.graph_org.x, area.left);
    EXPECT_EQ(chart.graph_org.y, area.bottom);
    EXPECT_EQ(chart.graph_size.x, area.right - area.left);
    EXPECT_EQ(chart.graph_size.y, area.bottom - area.top);
}

TEST(PlotArea, WithoutAMeasureTickLabelsTakeNoRoom)
{
    // The factory is shared by the whole program, so the old one is kept and put back at the end.
    // The check in between does not abort the test; one that did would skip the restore and leave
    // later tests without a measure.
    TTextMeasureFactory previous = SetTextMeasureFactory(nullptr);
    TBasicGraph chart(QStringLiteral("graph"));
    EXPECT_EQ(plotArea(chart).left, 400 + 220);
    SetTextMeasureFactory(std::move(previous));
}

// The program measures with the screen's fonts: longer labels are wider, and the layout leaves room for them.
TEST(PlotArea, TheDefaultMeasureUsesTheFontService)
{
    // Real widths depend on the installed fonts, so only relations are checked. The height of 282
    // passed below is that of the default axis font, which lets the result be compared with the
    // layout's own left edge.
    TBasicGraph chart(QStringLiteral("graph"));
    std::unique_ptr<TTextMeasure> measure = CreateTextMeasure(chart.axis_font);
    ASSERT_NE(measure, nullptr);
    ASSERT_TRUE(measure->Prepare());
    EXPECT_GT(measure->ReferenceHeight(), 0);
    EXPECT_GT(measure->TextWidth(QStringLiteral("1000")), measure->TextWidth(QStringLiteral("1")));
    const int narrow = chart.MaxTickLabelWidth(*measure, chart.vert_axis_scale.left_top_axis, 282);
    measure->Release();
    EXPECT_GT(narrow, 0);
    EXPECT_EQ(plotArea(chart).left, narrow + 400 + 220);
}

// Sizes and font heights from a file may be anywhere in the int range: the area is held inside the drawing
// limit instead of overflowing.
TEST(PlotArea, ExtremeSettingsStayInsideTheDrawingLimit)
{
    FixedTextMeasures measures(10, 100);
    TBasicGraph chart(QStringLiteral("graph"));
    // The smallest int as width pushes the right edge to the negative limit, while the huge tick
    // width pushes the left edge to the positive one. The area is then inside out, and the width,
    // right minus left, would be twice the limit and is itself held at -DrawingIntLimit.
    chart.size.SetValue(QPoint(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    chart.title.show.value = true;
    chart.title.font.height = std::numeric_limits<int>::max();
    chart.axis_font.height = std::numeric_limits<int>::max();
    chart.vert_axis_scale.left_top_axis.primary_width.value = std::numeric_limits<int>::max();
    const TRect area = plotArea(chart);
    EXPECT_EQ(area.left, DrawingIntLimit);
    EXPECT_EQ(area.right, -DrawingIntLimit);
    chart.ApplyPlotArea();
    EXPECT_EQ(chart.graph_size.x, -DrawingIntLimit);
}

// The list of measured texts fixes both the values and their format. Zero is written as "0"
// whatever the decimals, -1 leaves the number of decimals to the program, and a range whose ends
// are equal still gives one label. A logarithmic axis has one label for each power of ten.
TEST(MaxTickLabelWidth, MeasuresTheLabelsOfTheStoredRange)
{
    const struct
    {
        const char *name;
        double minimum, maximum, step;
        bool logarithmic;
        int subDecimals;
        QStringList measured;
    } cases[] = {
        {"linear", 0, 1, 0.25, false, -1, {"0", "0.25", "0.5", "0.75", "1"}},
        {"fixed_decimals", 0, 2, 1, false, 2, {"0", "1.00", "2.00"}},
        {"exponent_without_decimals", 0, 200000, 100000, false, 0, {"0", "1E+5", "2E+5"}},
        {"exponent_automatic", 0, 200000, 100000, false, -1, {"0", "1.0E+5", "2.0E+5"}},
        {"exponent_two_decimals", 0.0000005, 0.000001, 0.0000005, false, 2, {"5.00E-07", "1.00E-06"}},
        {"empty_span", 5, 5, 1, false, -1, {"5"}},
        {"logarithmic", 1, 1000, 1, true, -1, {"1", "10", "100", "1000"}},
        {"one_decade", 10, 10, 1, true, -1, {"10"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each case starts with an empty list, so labels of earlier cases do not
        // mix in.
        FixedTextMeasures measures(10, 100);
        TAxis axis(QStringLiteral("axis"), true, GraphItemLeftTop);
        axis.min_value.value = c.minimum;
        axis.max_value.value = c.maximum;
        axis.primary_step.value = c.step;
        axis.sub_decimals.value = c.subDecimals;
        axis.UpdateRange();
        axis.log_scale.value = c.logarithmic; // the stored range stays: no UpdateRange here
        qsizetype widest = 0;
        for (const QString &text : c.measured)
            widest = std::max(widest, text.size());
        // For "linear" the widest text is "0.25" with 4 characters: 300 * 4 * 10 / 100 = 120.
        EXPECT_EQ(labelWidth(axis), int(300 * widest * 10 / 100));
        EXPECT_EQ(measures.measured, c.measured);
    }
}

// These ranges and steps would give no labels, or far too many: from 0 to 1 in steps of 1e-9 there
// are a billion. The empty list of measured texts shows that they are turned away before the first
// label is measured, not after a long loop.
TEST(MaxTickLabelWidth, AxesWithoutUsableValuesGiveZero)
{
    const struct
    {
        const char *name;
        double maximum, step;
    } cases[] = {
        {"no_step", 10, 0},
        {"tiny_step", 10, 1e-17},
        {"over_the_tick_limit", 1, 1e-9},
        {"range_backwards", -10, 1},
        {"not_a_number", std::nan(""), 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FixedTextMeasures measures(10, 100);
        TAxis axis(QStringLiteral("axis"), true, GraphItemLeftTop);
        axis.max_value.value = c.maximum;
        axis.primary_step.value = c.step;
        axis.UpdateRange();
        EXPECT_EQ(labelWidth(axis), 0);
        EXPECT_TRUE(measures.measured.isEmpty());
    }

    FixedTextMeasures measures(10, 100);
    TBasicGraph chart(QStringLiteral("graph"));
    // Prepare is left out on purpose. The width is scaled by dividing by the reference height, so
    // a measure without one has to give 0.
    std::unique_ptr<TTextMeasure> unprepared = CreateTextMeasure(chart.axis_font);
    EXPECT_EQ(chart.MaxTickLabelWidth(*unprepared, chart.vert_axis_scale.left_top_axis, 300), 0)
        << "no reference height";
}
