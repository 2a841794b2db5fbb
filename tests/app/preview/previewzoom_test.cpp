/*
 * Checks the preview's zoom arithmetic and wheel throttling from tables of cases, without opening
 * a window. The zoom steps and the view size are plain function calls compared with fixed results.
 * The throttle is given a scripted clock instead of real time, so each notch arrives at an exact
 * millisecond and the results do not depend on the machine's speed.
 */
#include "app/preview/previewzoom.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(PreviewZoom, StepsUpAndDownStopAtTheEnds)
{
    struct Case
    {
        int zoom;
        int up;
        int down;
    };
    // Outside the steps, a zoom moves only towards them: 10 goes up to 20 but stays 10 on the way
    // down, and 500 comes down to 400 but stays 500 on the way up.
    const Case cases[] = {
        {80, 100, 60},   // the start
        {20, 40, 20},    // the smallest: no step down
        {400, 400, 300}, // the largest: no step up
        {100, 120, 80},  {150, 180, 120}, {200, 300, 180},
        {90, 100, 80},   // between steps
        {10, 20, 10},    // below the smallest
        {500, 500, 400}, // above the largest
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.zoom);
        EXPECT_EQ(ZoomStepUp(c.zoom), c.up);
        EXPECT_EQ(ZoomStepDown(c.zoom), c.down);
    }

    // Walks the whole ladder, so a missing or extra step shows up too. The loop ends only because
    // the largest zoom returns itself.
    std::vector<int> upward{20};
    while (ZoomStepUp(upward.back()) != upward.back())
        upward.push_back(ZoomStepUp(upward.back()));
    EXPECT_EQ(upward, (std::vector<int>{20, 40, 60, 80, 100, 120, 150, 180, 200, 300, 400}));
}

TEST(PreviewZoom, ViewSizeIsTheChartAtTheZoomTruncated)
{
    struct Case
    {
        int width;
        int height;
        int zoom;
        double dpi;
        QSize size;
    };
    // Sizes are in hundredths of a millimetre, 2540 to the inch: 21000 / 2540 x 96 = 793.7, cut to
    // 793.
    const Case cases[] = {
        {21000, 29700, 100, 96, {793, 1122}}, // A4 at 100 %: 793.7 x 1122.5
        {21000, 29700, 80, 96, {634, 898}},   // 634.96 is cut, not rounded
        {29700, 42000, 400, 96, {4490, 6349}},
        {21000, 29700, 20, 144, {238, 336}},
        {0, 0, 100, 96, {0, 0}},
        {-100, 29700, 100, 96, {0, 1122}},               // a stray size never becomes negative
        {2147483647, 2147483647, 400, 96, {16777215, 16777215}}, // nor wraps: held at the widget maximum
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " at " << c.zoom);
        EXPECT_EQ(PreviewViewSize(c.width, c.height, c.zoom, c.dpi), c.size);
    }
}

// A clock that reads the times of a script, one per reading; the last repeats.
struct ScriptedClock
{
    // Needs at least one entry before the first reading, as size() - 1 would wrap round on an
    // empty list.
    std::vector<std::uint64_t> times;
    std::size_t next = 0;
    TMillisecondClock clock()
    {
        // The lambda holds this object's address, so the script must outlive the throttle and stay
        // where it is.
        return [this] { return times[std::min(next++, times.size() - 1)]; };
    }
};

TEST(PreviewZoom, CtrlWheelPassesOncePer200MillisecondsPlainWheelAlways)
{
    struct Notch
    {
        std::uint64_t time;
        bool ctrl;
    };
    struct Case
    {
        const char *name;
        std::vector<Notch> notches;
        std::vector<bool> handled;
    };
    // In the dropped-notch case, 1250 passes because it is measured from 1000, the last handled
    // notch; measured from 1150 it would be only 100 ms and fail.
    const Case cases[] = {
        {"150_ms_apart", {{1000, true}, {1150, true}}, {true, false}},
        {"250_ms_apart", {{1000, true}, {1250, true}}, {true, true}},
        {"exactly_200", {{1000, true}, {1200, true}}, {true, true}},
        {"dropped_notch_keeps_the_last_time", {{1000, true}, {1150, true}, {1250, true}}, {true, false, true}},
        {"first_notch_at_time_0", {{0, true}}, {true}},
        {"first_notch_right_after_start", {{5, true}, {100, true}}, {true, false}},
        {"plain_notches_every_time", {{1000, false}, {1010, false}, {1020, false}}, {true, true, true}},
        {"plain_notch_counts_as_the_last", {{1000, false}, {1100, true}, {1300, true}}, {true, false, true}},
        {"clock_behind_drops_and_catches_up", {{1000, true}, {500, false}, {600, false}}, {true, false, true}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedClock script;
        // Each notch reads the clock on admission and, when handled, once more afterwards.
        for (std::size_t i = 0; i < c.notches.size(); ++i) {
            script.times.push_back(c.notches[i].time);
            // The script follows the expected results, so one wrong admission also shifts the
            // times that later notches read.
            if (c.handled[i])
                script.times.push_back(c.notches[i].time);
        }
        TWheelThrottle throttle(script.clock());
        std::vector<bool> handled;
        for (const Notch &notch : c.notches) {
            handled.push_back(throttle.admit(notch.ctrl));
            if (handled.back())
                throttle.handled();
        }
        EXPECT_EQ(handled, c.handled);
    }
}

} // namespace
