// Water-level marks at close depths set side by side across their column, smaller where the lanes are narrow.

#include "chart/watermarklanes.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace graph_::grundora_graph;

namespace {

// The A4 mark: 240 wide, 100 above its apex, its lower line 45 below.
constexpr TWaterMarkExtent A4Mark{240, 100, 45};

struct LaneCase
{
    const char *name;
    std::vector<qint32> apexes;
    qint32 columnWidth;
    std::vector<TWaterMarkPlace> expected;
};

const double Third = 500.0 / 3;

const LaneCase LaneCases[] = {
    {"apart_stay_centred", {1000, 2000}, 500, {{0, 1}, {0, 1}}},
    {"close_side_by_side", {1050, 1000}, 500, {{125, 1}, {-125, 1}}},
    {"third_back_in_the_first_lane", {1000, 1050, 1300}, 500, {{-125, 1}, {125, 1}, {-125, 1}}},
    {"three_at_one_depth_smaller", {1000, 1000, 1000}, 500,
     {{-Third, (Third - 10) / 240}, {0, (Third - 10) / 240}, {Third, (Third - 10) / 240}}},
    {"near_the_top_below_it", {40}, 500, {{0, 0.4}}},
    {"narrow_column", {1000}, 200, {{0, 190.0 / 240}}},
    {"none", {}, 500, {}},
};

struct Box
{
    double left, top, right, bottom;
};

Box boxOf(qint32 apex, const TWaterMarkPlace &place)
{
    return {place.x - A4Mark.width / 2.0 * place.scale, apex - A4Mark.above * place.scale,
            place.x + A4Mark.width / 2.0 * place.scale, apex + A4Mark.below * place.scale};
}

} // namespace

TEST(WaterMarkLanes, CloseMarksGoSideBySideAndNoneMeetsAnotherOrLeavesItsColumn)
{
    for (const LaneCase &row : LaneCases) {
        SCOPED_TRACE(row.name);
        const std::vector<TWaterMarkPlace> places = PlaceWaterMarks(row.apexes, A4Mark, row.columnWidth);
        ASSERT_EQ(places.size(), row.expected.size());
        for (std::size_t i = 0; i < places.size(); ++i) {
            EXPECT_NEAR(places[i].x, row.expected[i].x, 1e-9) << i;
            EXPECT_NEAR(places[i].scale, row.expected[i].scale, 1e-9) << i;
            const Box box = boxOf(row.apexes[i], places[i]);
            EXPECT_GE(box.left, -row.columnWidth / 2.0) << i;
            EXPECT_LE(box.right, row.columnWidth / 2.0) << i;
            EXPECT_GE(box.top, 0) << i;
            for (std::size_t j = 0; j < i; ++j) {
                const Box other = boxOf(row.apexes[j], places[j]);
                EXPECT_TRUE(box.right <= other.left || other.right <= box.left || box.bottom <= other.top
                            || other.bottom <= box.top)
                    << i << " meets " << j;
            }
        }
    }
}

// More marks at one depth than lanes of a legible size hold: the narrowest such lanes, filled in turn.
TEST(WaterMarkLanes, MarksBeyondTheNarrowestLanesShareThem)
{
    const std::vector<TWaterMarkPlace> places = PlaceWaterMarks(std::vector<qint32>(7, 1000), A4Mark, 500);
    ASSERT_EQ(places.size(), std::size_t(7));
    const double lane = 500.0 / 6; // seven lanes would make the marks smaller than MinimumWaterMarkScale
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_NEAR(places[i].scale, (lane - WaterMarkGap) / 240, 1e-9);
        EXPECT_NEAR(places[i].x, lane * (double(i % 6) + 0.5) - 250, 1e-9) << i;
    }
}
