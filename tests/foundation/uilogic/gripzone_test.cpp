/*
 * Pins the geometry of resizing or moving a control by the border under the mouse. A zone is row
 * times three plus column, so 0 is the top left corner, 4 the inside and 8 the bottom right
 * corner. A drag picks a zone from the mouse position, shows that zone's cursor and then turns
 * offsets from the start of the drag into new bounds, which also depend on the bounds of the
 * previous step.
 */
#include "foundation/uilogic/gripzone.h"

#include <gtest/gtest.h>

namespace {

using zandrel::dragGripZone;
using zandrel::gripZoneAt;
using zandrel::gripZoneCursor;

TEST(GripZone, ZoneUnderTheMouse)
{
    struct Case
    {
        const char *name;
        QSize size;
        QPoint pos;
        int zone;
    };
    // With a grip of 8 on a width of 100, x 0 to 7 is the left column, 8 to 92 the middle and 93
    // onwards the right. Left and top are tested first, which settles overlaps on small controls.
    const Case cases[] = {
        {"left_edge", {100, 50}, {5, 20}, 3},
        {"bottom_right_corner", {100, 50}, {95, 45}, 8},
        {"inside_at_the_far_limits", {100, 50}, {92, 42}, 4},
        {"right_edge_just_past_the_limit", {100, 50}, {93, 20}, 5},
        {"top_left_corner", {100, 50}, {0, 0}, 0},
        {"top_edge_at_the_grip_limit", {100, 50}, {50, 7}, 1},
        {"inside_at_the_near_limits", {100, 50}, {8, 8}, 4},
        {"top_right_corner", {100, 50}, {99, 3}, 2},
        {"bottom_left_corner", {100, 50}, {1, 49}, 6},
        {"bottom_edge", {100, 50}, {50, 43}, 7},
        {"outside_the_control_is_not_checked", {100, 50}, {150, -5}, 2},
        {"narrow_control_left_wins", {10, 50}, {5, 20}, 3},
        {"narrow_control_right_column", {10, 50}, {9, 20}, 5},
        {"low_control_top_wins", {100, 10}, {50, 7}, 1},
        {"low_control_bottom_row", {100, 10}, {50, 9}, 7},
    };
    for (const Case &c : cases)
        EXPECT_EQ(gripZoneAt(c.pos, c.size, 8), c.zone) << c.name;
}

TEST(GripZone, NoMiddleColumnOnAControlNarrowerThanTwoGrips)
{
    // At width 10 the left grip takes x below 8 and the right one x above 2, so no x is left for
    // column 1.
    for (int x = -2; x < 14; ++x)
        EXPECT_NE(gripZoneAt({x, 20}, {10, 50}, 8) % 3, 1) << "x " << x;
}

TEST(GripZone, CursorPerZone)
{
    const Qt::CursorShape expected[] = {
        Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor,
        Qt::SizeHorCursor,   Qt::SizeAllCursor, Qt::SizeHorCursor,
        Qt::SizeBDiagCursor, Qt::SizeVerCursor, Qt::SizeFDiagCursor,
    };
    for (int zone = 0; zone < 9; ++zone)
        EXPECT_EQ(gripZoneCursor(zone), expected[zone]) << "zone " << zone;
    EXPECT_EQ(gripZoneCursor(zandrel::NoGripZone), Qt::ArrowCursor);
}

TEST(GripZone, DragStep)
{
    const QRect start(10, 10, 100, 50);
    struct Case
    {
        const char *name;
        int zone;
        QRect current;
        QPoint offset;
        QRect expected;
    };
    // Edges are computed from the start bounds, and an axis whose result is refused keeps its
    // current value. For offset (30, 60) in zone 0, the left edge becomes 40 and the width 70, but
    // the height would be -10, so the vertical part stays. Right and bottom edges may reach extent
    // 0, while left and top edges must leave at least 1.
    const Case cases[] = {
        {"top_left_too_far_down_moves_the_left_edge_only", 0, start, {30, 60}, {40, 10, 70, 50}},
        {"top_left_keeps_the_previous_step_vertically", 0, {15, 12, 95, 48}, {30, 60}, {40, 12, 70, 48}},
        {"bottom_right_to_zero_extent", 8, start, {-100, -50}, {10, 10, 0, 0}},
        {"bottom_right_past_zero_changes_nothing", 8, {10, 10, 3, 4}, {-150, -60}, {10, 10, 3, 4}},
        {"move_keeps_the_current_size", 4, {10, 10, 70, 30}, {-20, 5}, {-10, 15, 70, 30}},
        {"top_edge", 1, start, {5, 5}, {10, 15, 100, 45}},
        {"top_edge_stops_before_zero_height", 1, start, {0, 49}, {10, 59, 100, 1}},
        {"top_right_grows_up_and_right", 2, start, {10, -10}, {10, 0, 110, 60}},
        {"left_edge_stops_before_zero_width", 3, start, {99, 0}, {109, 10, 1, 50}},
        {"left_edge_at_zero_width_changes_nothing", 3, {12, 10, 98, 50}, {100, 0}, {12, 10, 98, 50}},
        {"right_edge_from_the_start_bounds", 5, {10, 10, 90, 40}, {5, 7}, {10, 10, 105, 40}},
        {"bottom_left_grows_down_and_left", 6, start, {-10, 10}, {0, 10, 110, 60}},
        {"bottom_edge_past_zero_changes_nothing", 7, {10, 10, 100, 2}, {0, -60}, {10, 10, 100, 2}},
        {"back_to_the_start_offset_restores_the_start", 8, {10, 10, 140, 90}, {0, 0}, start},
        {"no_zone_changes_nothing", zandrel::NoGripZone, {1, 2, 3, 4}, {30, 30}, {1, 2, 3, 4}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(dragGripZone(c.zone, start, c.current, c.offset), c.expected) << c.name;
}

} // namespace
