#pragma once

#include <QSize>

#include <cstdint>
#include <functional>
#include <optional>

// The preview's zoom steps, its image size and the throttle of Ctrl+wheel zooming; no widgets.

// The step after zoomPercent: the smallest step above it (20 below 20); zoomPercent itself at 400 or more.
int ZoomStepUp(int zoomPercent);
// The step before zoomPercent: the largest step below it (400 above 400); zoomPercent itself at 20 or less.
int ZoomStepDown(int zoomPercent);

// The chart of chartWidth x chartHeight (0.01 mm) at zoomPercent on a screen of dpi pixels an inch:
// trunc(zoomPercent x dpi / 254000 x size) pixels each way, never below 0.
QSize PreviewViewSize(int chartWidth, int chartHeight, int zoomPercent, double dpi);

// Milliseconds of a clock that never goes back (the program's: a steady clock).
using TMillisecondClock = std::function<std::uint64_t()>;
TMillisecondClock SteadyMillisecondClock();

// Lets Ctrl+wheel notches through at most once per 200 ms; plain notches always pass, yet count as the last
// notch. The first notch always passes, whatever the clock reads then.
class TWheelThrottle
{
public:
    static constexpr std::uint64_t MinimumZoomInterval = 200;

    explicit TWheelThrottle(TMillisecondClock clock = SteadyMillisecondClock());

    // Whether the notch read now, with ctrl held or not, is to be handled. A clock behind the last notch only
    // catches up and drops the notch.
    bool admit(bool ctrl);
    // After a handled notch: the clock's time now becomes the last notch's.
    void handled();

private:
    TMillisecondClock mClock;
    std::optional<std::uint64_t> mLastTick;
};
