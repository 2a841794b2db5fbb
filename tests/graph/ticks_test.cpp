/*
 * Checks which values get primary ticks on linear and logarithmic axes, where these and the
 * auxiliary ticks fall, and when the computation gives up. linearAxis() prepares an axis, ticks()
 * runs a default chart's computation on it, and values() reduces the outcome to the tick values.
 * The expected positions come from a plot area that reaches from x 800 to 9500 and from y 6900 up
 * to 500.
 */
#include "graph/basicgraph.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zandrel::graph;

namespace {

struct Ticks
{
    // What ComputeTicks returned; false goes with two empty lists.
    bool computed = false;
    std::vector<TPrimaryTick> primary;
    std::vector<double> auxiliary;
};

// The ticks of an axis along the bottom of the default plot area (x from 800, 8700 wide) or up its left side
// (y from 6900, 6400 high).
Ticks ticks(TAxis &axis, bool horizontal = true)
{
    const TBasicGraph chart(QStringLiteral("graph"));
    Ticks result;
    result.primary.push_back({-1, -1}); // emptied by the computation
    result.computed = chart.ComputeTicks(800, 6900, axis, result.primary, result.auxiliary, horizontal);
    return result;
}

TAxis linearAxis(double minimum, double maximum, double step, double auxiliaryStep)
{
    TAxis axis(QStringLiteral("axis"), true, GraphItemRightBottom);
    axis.min_value.value = minimum;
    axis.max_value.value = maximum;
    axis.primary_step.value = step;
    axis.auxiliary_step.value = auxiliaryStep;
    // Has to follow the assignments above, so that the range is worked out from the new limits.
    axis.UpdateRange();
    return axis;
}

std::vector<double> values(const Ticks &t)
{
    std::vector<double> result;
    for (const TPrimaryTick &tick : t.primary)
        result.push_back(tick.value);
    return result;
}

} // namespace

TEST(ComputeTicks, LinearPrimaryTicks)
{
    const struct
    {
        const char *name;
        double minimum, maximum, step;
        std::vector<double> values;
    } cases[] = {
        {"zero_to_ten_by_one", 0, 10, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        // 0.3 / 0.1 is 2.9999999999999996: three ticks, and the rule for a tick lost to rounding adds the fourth.
        {"lost_to_rounding", 0, 0.3, 0.1, {0, 0.1, 0.2, 0.1 * 3}},
        {"zero_to_one_by_a_tenth", 0, 1, 0.1, {0, 0.1, 0.2, 0.30000000000000004, 0.4, 0.5, 0.6000000000000001,
                                                0.7000000000000001, 0.8, 0.9, 1}},
        {"step_beyond_the_end", 2, 7, 2, {2, 4, 6}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TAxis axis = linearAxis(c.minimum, c.maximum, c.step, 0);
        const Ticks t = ticks(axis);
        ASSERT_TRUE(t.computed);
        // The doubles are compared exactly, so the list spells out what index times step gives: 3
        // * 0.1 is 0.30000000000000004. Adding up the step instead would give 0.7999999999999999
        // for the eighth step, where 0.8 is expected.
        EXPECT_EQ(values(t), c.values);
        EXPECT_TRUE(t.auxiliary.empty());
        EXPECT_EQ(t.primary.front().position, 800);
    }
}

TEST(ComputeTicks, AuxiliaryPositionsSkipThePrimaryOnes)
{
    TAxis axis = linearAxis(0, 10, 1, 0.2);
    const Ticks t = ticks(axis);
    ASSERT_TRUE(t.computed);
    ASSERT_EQ(t.primary.size(), 11u);
    // Ten steps share 8700 units, which makes 870 for each.
    EXPECT_EQ(t.primary[1].position, 800 + 870);
    EXPECT_EQ(t.primary[10].position, 800 + 8700);
    ASSERT_EQ(t.auxiliary.size(), 40u) << "51 positions, 11 of them on primary ticks";
    // An auxiliary step of 0.2 is 174 units. Indexes 0 to 3 are the values 0.2 to 0.8; 1.0 belongs
    // to a primary tick, so index 4 is already 1.2, at 870 + 174.
    EXPECT_DOUBLE_EQ(t.auxiliary[0], 800 + 174);
    EXPECT_DOUBLE_EQ(t.auxiliary[3], 800 + 696);
    EXPECT_DOUBLE_EQ(t.auxiliary[4], 800 + 870 + 174);
}

TEST(ComputeTicks, VerticalAndInvertedAxes)
{
    TAxis axis = linearAxis(0, 10, 5, 0);
    const Ticks up = ticks(axis, false);
    ASSERT_EQ(up.primary.size(), 3u);
    // y grows downwards, so the minimum sits at the bottom, 6900, and the maximum at 6900 - 6400 =
    // 500.
    EXPECT_EQ(up.primary[0].position, 6900);
    EXPECT_EQ(up.primary[2].position, 500);

    // Inverting swaps the two ends while the ticks keep their order: index 0 is still the value 0,
    // now at the top.
    axis.invert_axis.value = true;
    const Ticks down = ticks(axis, false);
    EXPECT_EQ(down.primary[0].position, 500);
    EXPECT_EQ(down.primary[2].position, 6900);
    const Ticks leftward = ticks(axis, true);
    // Along the bottom the inverted minimum lies at the right end, 800 + 8700.
    EXPECT_EQ(leftward.primary[0].position, 9500);
    EXPECT_EQ(leftward.primary[2].position, 800);
}

TEST(ComputeTicks, LogarithmicDecades)
{
    TAxis axis(QStringLiteral("axis"), true, GraphItemRightBottom);
    axis.log_scale.value = true;
    axis.min_value.value = 3;
    axis.max_value.value = 450; // the range is recomputed here: 1 to 1000
    const Ticks t = ticks(axis);
    ASSERT_TRUE(t.computed);
    EXPECT_EQ(values(t), (std::vector<double>{1, 10, 100, 1000}));
    // Three decades from 1 to 1000 share 8700 units, 2900 each, so 10 lies one decade in.
    EXPECT_EQ(t.primary[1].position, 800 + 2900);
    EXPECT_EQ(t.primary[3].position, 800 + 8700);
    ASSERT_EQ(t.auxiliary.size(), 24u) << "eight in each decade, none after 1000";
    // The first auxiliary tick is the value 2 and the last is 900: two whole decades, 5800 units,
    // plus log10(9) of the third.
    EXPECT_DOUBLE_EQ(t.auxiliary[0], 800 + 2900 * std::log10(2.0));
    EXPECT_DOUBLE_EQ(t.auxiliary[23], 800 + 5800 + 2900 * std::log10(9.0));
}

TEST(ComputeTicks, AxesWithoutUsableTicksFail)
{
    const struct
    {
        const char *name;
        double minimum, maximum, step, auxiliaryStep;
        bool logarithmic;
    } cases[] = {
        {"one_decade", 10, 10, 1, 0.2, true},
        {"no_step", 0, 10, 0, 0.2, false},
        {"step_of_dbl_epsilon", 0, 10, 2.220446049250313e-16, 0.2, false},
        {"empty_span", 5, 5, 1, 0.2, false},
        {"range_backwards", 10, 0, 1, 0.2, false},
        {"primary_ticks_over_the_limit", 0, 1, 1e-9, 0, false},
        {"auxiliary_ticks_over_the_limit", 0, 1, 1, 1e-9, false},
        {"not_a_number", 0, std::nan(""), 1, 0.2, false},
        {"infinite", 0, INFINITY, 1, 0.2, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TAxis axis = linearAxis(c.minimum, c.maximum, c.step, c.auxiliaryStep);
        // Set only after linearAxis() has updated the range; for a logarithmic axis ComputeTicks
        // works the range out again.
        axis.log_scale.value = c.logarithmic;
        const Ticks t = ticks(axis);
        EXPECT_FALSE(t.computed);
        // ticks() puts one tick into this list beforehand, so an empty list shows that a failing
        // computation clears it as well.
        EXPECT_TRUE(t.primary.empty());
        EXPECT_TRUE(t.auxiliary.empty());
    }
}

TEST(ComputeTicks, AnAxisAtTheLimitIsStillDrawn)
{
    TAxis axis = linearAxis(0, 9998, 1, 0); // 9999 ticks and room for one lost to rounding
    EXPECT_TRUE(ticks(axis).computed);
    // One step more makes 10000 ticks, and the extra one held in reserve then goes over the limit.
    axis = linearAxis(0, 9999, 1, 0);
    EXPECT_FALSE(ticks(axis).computed);
}
