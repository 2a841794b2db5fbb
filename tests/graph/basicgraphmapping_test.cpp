/*
 * Checks how TBasicGraph turns values into page coordinates: which axis is selected, which range
 * applies and where the results land. The tests read them through ValueToX and ValueToY without a
 * facade, so SetDrawIF(nullptr) is there to select the axes and build the mapping. A new chart
 * maps 0 to 10 onto 800 to 9500 across and onto 6900 to 500 upwards, and the expected numbers
 * start from that.
 */
#include "graph/basicgraph.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zandrel::graph;

namespace {

struct Mapped
{
    double x = -1;
    double y = -1;
};

Mapped map(const TBasicGraph &chart, double x, double y)
{
    Mapped point;
    // A refused value fails the test but does not stop it; the coordinate then stays at -1.
    EXPECT_TRUE(chart.ValueToX(x, point.x));
    EXPECT_TRUE(chart.ValueToY(y, point.y));
    return point;
}

} // namespace

TEST(BasicGraphMapping, ANewChartMapsTheRangeOntoThePlotArea)
{
    TBasicGraph chart(QStringLiteral("graph"));
    chart.SetDrawIF(nullptr);
    EXPECT_EQ(map(chart, 0, 0).y, 6900);
    EXPECT_EQ(map(chart, 0, 0).x, 800);
    EXPECT_EQ(map(chart, 10, 10).x, 800 + 8700);
    EXPECT_EQ(map(chart, 10, 10).y, 6900 - 6400);
    EXPECT_EQ(map(chart, 15, -5).x, 800 + 8700 * 1.5) << "nothing is clamped";
    EXPECT_EQ(map(chart, 15, -5).y, 6900 + 3200);

    chart.SetOrigin(100, 200);
    EXPECT_EQ(map(chart, 0, 0).x, 900);
    EXPECT_EQ(map(chart, 0, 0).y, 7100);
}

// The first mapping of a new chart selects its axes on the way; an inverted axis moves the origin once.
TEST(BasicGraphMapping, InvertedAxesRunTheOtherWay)
{
    TBasicGraph chart(QStringLiteral("graph"));
    chart.vert_axis_scale.left_top_axis.invert_axis.value = true;
    chart.horz_axis_scale.right_bottom_axis.invert_axis.value = true;
    chart.SetOrigin(0, 0);
    // Inverting moves the origin to the far end and turns the direction: 0 lands on 500, and 10 on
    // 500 + 6400 = 6900.
    EXPECT_EQ(map(chart, 0, 0).y, 6900 - 6400);
    EXPECT_EQ(map(chart, 10, 10).y, 6900);
    EXPECT_EQ(map(chart, 0, 0).x, 800 + 8700);
    EXPECT_EQ(map(chart, 10, 10).x, 800);
}

TEST(BasicGraphMapping, LogarithmicAxesMapDecadesAndRefuseValuesOfZeroOrLess)
{
    TBasicGraph chart(QStringLiteral("graph"));
    TAxis &bottom = chart.horz_axis_scale.right_bottom_axis;
    bottom.log_scale.value = true;
    bottom.min_value.value = 1;
    bottom.max_value.value = 1000;
    bottom.UpdateRange();
    chart.SetDrawIF(nullptr);
    // 1 to 1000 is three decades over 8700 units, 2900 each, and 10 lies one decade in.
    EXPECT_NEAR(map(chart, 10, 0).x, 800 + 2900, 1e-9);
    // NaN compares false with every number, so a plain test for zero or less would let it through.
    for (const double refused : {0.0, -5.0, std::nan("")}) {
        double x = -1;
        EXPECT_FALSE(chart.ValueToX(refused, x));
        EXPECT_EQ(x, -1) << "the output is left alone";
    }
}

TEST(BasicGraphMapping, TheAxisSelection)
{
    const struct
    {
        const char *name;
        int horizontalSide;
        int verticalSide;
        double x; // where 10 lands
        double y;
    } cases[] = {
        {"bottom_and_left", 2, 1, 800 + 8700, 6900 - 6400},
        {"horizontal_undefined_is_bottom", 0, 1, 800 + 8700, 6900 - 6400},
        {"horizontal_out_of_range_is_bottom", 3, 1, 800 + 8700, 6900 - 6400},
        {"top", 1, 1, 800 + 870, 6900 - 6400},
        {"right", 2, 2, 800 + 8700, 6900 - 640},
        {"vertical_undefined_is_left", 2, 0, 800 + 8700, 6900 - 6400},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TBasicGraph chart(QStringLiteral("graph"));
        // The top and the right axis run to 100, the others to 10.
        for (TAxis *axis : {&chart.horz_axis_scale.left_top_axis, &chart.vert_axis_scale.right_bottom_axis}) {
            // On an axis to 100 the value 10 lies a tenth of the way along, 870 across or 640 up,
            // so the landing point shows which axis was used.
            axis->max_value.value = 100;
            axis->UpdateRange();
        }
        chart.horz_axis_scale.scale_side.value = ecGraphItemPos(c.horizontalSide);
        chart.vert_axis_scale.scale_side.value = ecGraphItemPos(c.verticalSide);
        chart.SetDrawIF(nullptr);
        EXPECT_EQ(map(chart, 10, 10).x, c.x);
        EXPECT_EQ(map(chart, 10, 10).y, c.y);
    }
}

TEST(BasicGraphMapping, TheSelectionAndTheRangesAreTakenOnlyWhenAsked)
{
    TBasicGraph chart(QStringLiteral("graph"));
    chart.SetDrawIF(nullptr);
    TAxis &left = chart.vert_axis_scale.left_top_axis;
    left.max_value.value = 20;
    chart.vert_axis_scale.scale_side.value = GraphItemRightBottom;
    // Rebuilds the mapping from the range and the axis taken earlier, so neither change above
    // shows yet.
    chart.UpdateTransform();
    EXPECT_EQ(map(chart, 0, 10).y, 500) << "the stored range and the old selection still map";

    left.UpdateRange();
    // The new maximum of 20 is now in the range, so 10 lies half way up. The left axis is still in
    // use although the side was changed.
    chart.UpdateTransform();
    EXPECT_EQ(map(chart, 0, 10).y, 6900 - 3200);

    chart.SelectScales();
    EXPECT_EQ(map(chart, 0, 10).y, 500) << "now the right axis, 0 to 10";
}

TEST(BasicGraphMapping, AnEmptySpanMapsEverythingOntoTheOrigin)
{
    TBasicGraph chart(QStringLiteral("graph"));
    TAxis &bottom = chart.horz_axis_scale.right_bottom_axis;
    bottom.min_value.value = 5;
    bottom.max_value.value = 5;
    bottom.UpdateRange();
    chart.SetDrawIF(nullptr);
    // The span 5 - 5 is zero and cannot serve as a divisor, so values far above and below it both
    // land on the origin.
    EXPECT_EQ(map(chart, 1e6, 0).x, 800);
    EXPECT_EQ(map(chart, -3, 0).x, 800);
}
