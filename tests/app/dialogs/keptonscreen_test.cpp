/*
 * Checks the position KeptOnScreen gives a window frame for a screen area, one table row at a
 * time.
 */
#include "app/dialogs/keptonscreen.h"

#include <gtest/gtest.h>

namespace {

const QRect Screen(0, 0, 1280, 1024);

struct PlacementCase
{
    const char *name;
    QRect frame;
    QRect area;
    QPoint expected;
};

// A frame past the right edge moves until it ends there: 1280 - 695 = 585; past the bottom, 1024 -
// 781 = 243. A frame 2000 high cannot fit, so its top is what stays visible. An empty area gives
// the frame's own position back.
const PlacementCase PlacementCases[] = {
    {"inside_stays", QRect(100, 50, 695, 781), Screen, QPoint(100, 50)},
    {"above_the_top_comes_down", QRect(156, -29, 695, 781), Screen, QPoint(156, 0)},
    {"past_the_right_comes_left", QRect(900, 10, 695, 781), Screen, QPoint(585, 10)},
    {"below_the_bottom_comes_up", QRect(0, 600, 695, 781), Screen, QPoint(0, 243)},
    {"left_of_a_second_screen_comes_right", QRect(1200, 0, 300, 200), QRect(1280, 0, 1920, 1080),
     QPoint(1280, 0)},
    {"taller_than_the_screen_keeps_its_top_on_it", QRect(10, -200, 695, 2000), Screen, QPoint(10, 0)},
    {"no_screen_area_leaves_it", QRect(10, -29, 695, 781), QRect(), QPoint(10, -29)},
};

} // namespace

TEST(KeptOnScreen, WindowsStandOnTheScreenArea)
{
    for (const PlacementCase &row : PlacementCases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(KeptOnScreen(row.frame, row.area), row.expected);
    }
}
