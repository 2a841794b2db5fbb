/*
 * Checks segmentPartWithin, which cuts a line segment to a rectangle and gives nothing when the
 * two do not meet. Each table row holds a segment and the part expected of it. One parameterised
 * test compares the end points in order, so a part that came back reversed would fail.
 */
#include "draw/segmentcut.h"

#include <gtest/gtest.h>

#include <optional>

namespace zandrel::draw {
namespace {

// The area: a strip of the page from x 100 to 500, y 200 to 300.
const QRectF strip(100, 200, 400, 100);

struct CutCase
{
    const char *name;
    QLineF segment;
    std::optional<QLineF> expected;
};

// The row that slants in through a corner follows y = x + 100: at x = 100 it meets the corner
// (100, 200), and its own end (200, 300) lies on the bottom edge.
const CutCase cutCases[] = {
    {"inside_kept_whole", QLineF(150, 250, 450, 260), QLineF(150, 250, 450, 260)},
    {"rule_across_cut_at_both_sides", QLineF(0, 250, 21000, 250), QLineF(100, 250, 500, 250)},
    {"rule_right_to_left_keeps_its_way", QLineF(21000, 250, 0, 250), QLineF(500, 250, 100, 250)},
    {"column_down_cut_at_top_and_bottom", QLineF(300, 0, 300, 29700), QLineF(300, 200, 300, 300)},
    {"slanting_in_through_a_corner", QLineF(0, 100, 200, 300), QLineF(100, 200, 200, 300)},
    {"ending_inside", QLineF(300, 0, 300, 250), QLineF(300, 200, 300, 250)},
    {"on_the_edge_counts", QLineF(0, 200, 1000, 200), QLineF(100, 200, 500, 200)},
    {"above", QLineF(0, 100, 1000, 100), std::nullopt},
    {"beside_running_down", QLineF(50, 0, 50, 1000), std::nullopt},
    {"slanting_past_the_corner", QLineF(0, 150, 150, 0), std::nullopt},
    {"point_inside", QLineF(200, 250, 200, 250), QLineF(200, 250, 200, 250)},
    {"point_outside", QLineF(50, 250, 50, 250), std::nullopt},
};

class SegmentCut : public testing::TestWithParam<CutCase>
{
};

TEST_P(SegmentCut, KeepsThePartInsideTheArea)
{
    const CutCase &c = GetParam();
    const std::optional<QLineF> part = segmentPartWithin(c.segment, strip);
    // Has to stop the test on a mismatch, or the reads through c.expected below could dereference
    // an empty optional.
    ASSERT_EQ(part.has_value(), c.expected.has_value());
    if (!part)
        return;
    EXPECT_NEAR(part->x1(), c.expected->x1(), 1e-9);
    EXPECT_NEAR(part->y1(), c.expected->y1(), 1e-9);
    EXPECT_NEAR(part->x2(), c.expected->x2(), 1e-9);
    EXPECT_NEAR(part->y2(), c.expected->y2(), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, SegmentCut, testing::ValuesIn(cutCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace zandrel::draw
