// Water-level marks at close depths: readings of one level share a mark that counts them, other marks go side by
// side across their column, smaller where the lanes are narrow, and none meets another or leaves column or body.

#include "chart/watermarklanes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace graph_::grundora_graph;

namespace {

// The A4 mark: 240 wide, 100 above its apex, its lower line 45 below; count lines 200 apart, legible in 216.
constexpr TWaterMarkExtent A4Mark{240, 100, 45};
constexpr qint32 CountLine = 200;
constexpr qint32 CountWidth = 216;
constexpr TColor ClearColor = 0xFF0000;
constexpr TColor MuddyColor = 0x808080;

std::vector<TWaterReading> clearAt(std::initializer_list<qint32> ys)
{
    std::vector<TWaterReading> readings;
    for (const qint32 y : ys)
        readings.push_back({y, ClearColor});
    return readings;
}

// n readings from y on, step apart.
std::vector<TWaterReading> clearFrom(qint32 y, int n, qint32 step)
{
    std::vector<TWaterReading> readings;
    for (int i = 0; i < n; ++i)
        readings.push_back({y + i * step, ClearColor});
    return readings;
}

std::vector<TWaterReading> levelsBelow(std::vector<TWaterReading> readings, qint32 y)
{
    readings.push_back({y, ClearColor});
    return readings;
}

struct Box
{
    double left, top, right, bottom;
};

// What a mark covers: its triangle, its lines and its count text.
Box boxOf(const TWaterMarkPlace &place, int countLines)
{
    const double text = countLines > 0 ? WaterCountGap + double(countLines) * CountLine : 0;
    return {place.x - A4Mark.width / 2.0 * place.scale,
            place.y - A4Mark.above * place.scale - (place.textAbove ? text : 0),
            place.x + A4Mark.width / 2.0 * place.scale,
            place.y + A4Mark.below * place.scale + (place.textAbove ? 0 : text)};
}

// The expected place of a mark; a field left out is not checked.
struct ExpectedMark
{
    std::vector<std::size_t> readings;
    std::optional<double> x;
    std::optional<double> scale;
    std::optional<double> y;
};

struct LaneCase
{
    const char *name;
    std::vector<TWaterReading> readings;
    qint32 columnWidth;
    qint32 bodyHeight;
    std::size_t marks;               // how many marks are drawn
    std::vector<ExpectedMark> first; // the first marks, in depth order
};

const double Third = 500.0 / 3;
const double ThirdScale = (Third - 10) / 240;

const LaneCase LaneCases[] = {
    {"apart_stay_centred", clearAt({1000, 2000}), 500, 10000, 2, {{{0}, 0, 1, 1000}, {{1}, 0, 1, 2000}}},
    {"close_side_by_side", clearAt({1050, 1000}), 500, 10000, 2, {{{1}, -125, 1, 1000}, {{0}, 125, 1, 1050}}},
    {"third_back_in_the_first_lane", clearAt({1000, 1050, 1160}), 500, 10000, 3,
     {{{0}, -125, 1, {}}, {{1}, 125, 1, {}}, {{2}, -125, 1, {}}}},
    // Only marks that crowd go into lanes: one clear of them stays in the middle.
    {"apart_again_centred", clearAt({1000, 1050, 1300}), 500, 10000, 3,
     {{{0}, -125, 1, {}}, {{1}, 125, 1, {}}, {{2}, 0, 1, 1300}}},
    {"one_level_on_five_days_one_mark", clearAt({4800, 4800, 4800, 4800, 4800}), 500, 10000, 1,
     {{{0, 1, 2, 3, 4}, 0, 1, 4800}}},
    {"one_level_two_kinds_side_by_side", {{1000, MuddyColor}, {1000, ClearColor}}, 500, 10000, 2,
     {{{0}, -125, 1, 1000}, {{1}, 125, 1, 1000}}},
    {"levels_two_centimetres_apart", clearAt({2500, 2520, 2540}), 500, 10000, 3,
     {{{0}, -Third, ThirdScale, 2500}, {{1}, 0, ThirdScale, 2520}, {{2}, Third, ThirdScale, 2540}}},
    {"narrow_column", clearAt({1000}), 200, 10000, 1, {{{0}, 0, 190.0 / 240, 1000}}},
    // Near the top a mark shrinks to stay below it, to a third of its size at most; at the ground it stands as
    // near as that allows.
    {"near_the_top_smaller", clearAt({40}), 500, 10000, 1, {{{0}, 0, 0.4, 40}}},
    {"at_the_ground_smallest", clearAt({0}), 500, 10000, 1, {{{0}, 0, MinimumWaterMarkScale, 30}}},
    // Near the bottom its lower line stays above the body's bottom, its count goes above it.
    {"at_the_bottom_smallest", clearAt({5000}), 500, 5000, 1,
     {{{0}, 0, MinimumWaterMarkScale, 5000 - 45 * MinimumWaterMarkScale}}},
    {"near_the_bottom_counted", clearAt({4980, 4980, 4980}), 500, 5000, 1, {{{0, 1, 2}, 0, {}, {}}}},
    // More marks than lanes of a legible size hold: lanes wide enough for a count, each full lane's last mark
    // counting those that fit nowhere.
    {"many_readings_in_a_short_column", clearFrom(1000, 40, 2), 500, 2000, 2, {}},
    // A mark below a crowd whose counts reach further than its marks at full size would: at the foot of a count,
    // that count takes it in.
    {"below_a_counted_crowd", levelsBelow(clearFrom(1000, 40, 2), 1240), 500, 2000, 2, {}},
    {"clear_of_a_counted_crowd", levelsBelow(clearFrom(1000, 40, 2), 1400), 500, 2000, 3, {}},
    {"daily_levels_near_the_ground", clearFrom(0, 12, 15), 500, 3000, 12, {}},
    // Each joins a mark of its own kind.
    {"two_kinds_crowded",
     {{1000, ClearColor}, {1000, MuddyColor}, {1005, ClearColor}, {1010, MuddyColor}, {1015, ClearColor},
      {1020, MuddyColor}, {1025, ClearColor}, {1030, MuddyColor}, {1035, ClearColor}},
     500, 3000, 2, {{{0, 2, 4, 6, 8}, -125, 1, 1000}, {{1, 3, 5, 7}, 125, 1, 1000}}},
    {"none", {}, 500, 10000, 0, {}},
};

} // namespace

TEST(WaterMarkLanes, EveryReadingHasAMarkAndNoMarkMeetsAnotherOrLeavesColumnOrBody)
{
    for (const LaneCase &row : LaneCases) {
        SCOPED_TRACE(row.name);
        const std::vector<TWaterMarkPlace> places =
            PlaceWaterMarks(row.readings, A4Mark, {row.columnWidth, row.bodyHeight, CountLine, CountWidth});
        EXPECT_EQ(places.size(), row.marks);
        for (std::size_t i = 0; i < row.first.size(); ++i) {
            const ExpectedMark &expected = row.first[i];
            EXPECT_EQ(places[i].readings, expected.readings) << i;
            if (expected.x) {
                EXPECT_NEAR(places[i].x, *expected.x, 1e-9) << i;
            }
            if (expected.scale) {
                EXPECT_NEAR(places[i].scale, *expected.scale, 1e-9) << i;
            }
            if (expected.y) {
                EXPECT_NEAR(places[i].y, *expected.y, 1e-9) << i;
            }
        }
        std::vector<std::size_t> marked;
        std::vector<Box> boxes;
        for (std::size_t i = 0; i < places.size(); ++i) {
            const TWaterMarkPlace &place = places[i];
            marked.insert(marked.end(), place.readings.begin(), place.readings.end());
            // The mark takes its first reading's colour; its count says how many of each colour it stands for.
            const std::vector<std::pair<TColor, int>> counts = WaterMarkCounts(place, row.readings);
            int counted = 0;
            for (const auto &[color, count] : counts)
                counted += count;
            EXPECT_EQ(std::size_t(counted), place.readings.size() < 2 ? 0 : place.readings.size()) << i;
            if (!counts.empty()) {
                EXPECT_EQ(counts.front().first, row.readings[place.readings.front()].color) << i;
            }
            // The apex marks the shallowest reading's level, as near as the body's edges allow.
            EXPECT_NEAR(place.y, row.readings[place.readings.front()].y, 100 * MinimumWaterMarkScale) << i;
            EXPECT_LE(place.scale, 1.0) << i;
            EXPECT_GE(place.scale, std::min(MinimumWaterMarkScale, (row.columnWidth - 10.0) / 240)) << i;
            const Box box = boxOf(place, int(counts.size()));
            // Its other readings lie under it, down to the foot of its count.
            for (const std::size_t reading : place.readings) {
                EXPECT_GE(row.readings[reading].y, row.readings[place.readings.front()].y) << i;
                EXPECT_LE(row.readings[reading].y, box.bottom + WaterMarkGap + A4Mark.above * place.scale) << i;
            }
            EXPECT_GE(box.left, -row.columnWidth / 2.0) << i;
            EXPECT_LE(box.right, row.columnWidth / 2.0) << i;
            EXPECT_LE(box.right - box.left, place.laneWidth - WaterMarkGap + 1e-9) << i;
            EXPECT_GE(box.top, 0) << i;
            EXPECT_LE(box.bottom, row.bodyHeight) << i;
            for (std::size_t j = 0; j < boxes.size(); ++j) {
                const Box &other = boxes[j];
                EXPECT_TRUE(box.right <= other.left || other.right <= box.left || box.bottom <= other.top
                            || other.bottom <= box.top)
                    << i << " meets " << j;
            }
            boxes.push_back(box);
        }
        std::sort(marked.begin(), marked.end());
        std::vector<std::size_t> all(row.readings.size());
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = i;
        EXPECT_EQ(marked, all);
    }
}

// Marks that fit the narrowest legible lanes keep a lane each, deeper ones reusing the lanes in turn.
TEST(WaterMarkLanes, MarksFillTheNarrowestLegibleLanesInTurn)
{
    const std::vector<TWaterMarkPlace> places =
        PlaceWaterMarks(clearFrom(1000, 6, 1), A4Mark, {500, 10000, CountLine, CountWidth});
    ASSERT_EQ(places.size(), std::size_t(6));
    const double lane = 500.0 / 6; // seven lanes would make the marks smaller than MinimumWaterMarkScale
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_NEAR(places[i].scale, (lane - WaterMarkGap) / 240, 1e-9);
        EXPECT_NEAR(places[i].x, lane * (double(i) + 0.5) - 250, 1e-9) << i;
    }
}

// More marks than the narrowest legible lanes hold: lanes wide enough for a count, whose marks count in turn
// those that fit nowhere.
TEST(WaterMarkLanes, MarksBeyondTheLanesAreCountedInLanesWideEnoughForTheCount)
{
    const std::vector<TWaterMarkPlace> places =
        PlaceWaterMarks(clearFrom(1000, 7, 1), A4Mark, {500, 10000, CountLine, CountWidth});
    ASSERT_EQ(places.size(), std::size_t(2));
    // The lane that ends highest takes the next (the first, of two that end level).
    EXPECT_EQ(places[0].readings, (std::vector<std::size_t>{0, 2, 4, 5, 6}));
    EXPECT_EQ(places[1].readings, (std::vector<std::size_t>{1, 3}));
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_NEAR(places[i].x, 250 * (double(i) + 0.5) - 250, 1e-9) << i;
        EXPECT_NEAR(places[i].scale, 1, 1e-9) << i;
    }
}
