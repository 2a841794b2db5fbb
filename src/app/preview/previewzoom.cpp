/*
 * Works out the zoom steps, the page's pixel size and which wheel notches to act on. The
 * throttle's caller asks admit before it handles a notch and calls handled after, which starts the
 * interval.
 */
#include "app/preview/previewzoom.h"

#include <QElapsedTimer>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace {

// Must stay in ascending order, because both step functions search it by bisection.
constexpr std::array<int, 11> ZoomSteps = {20, 40, 60, 80, 100, 120, 150, 180, 200, 300, 400};

} // namespace

int ZoomStepUp(int zoomPercent)
{
    const auto next = std::upper_bound(ZoomSteps.begin(), ZoomSteps.end(), zoomPercent);
    return next == ZoomSteps.end() ? zoomPercent : *next;
}

int ZoomStepDown(int zoomPercent)
{
    // For 110 this finds 120 and the step before it is 100; for 100 it finds 100 itself and gives
    // 80.
    const auto next = std::lower_bound(ZoomSteps.begin(), ZoomSteps.end(), zoomPercent);
    return next == ZoomSteps.begin() ? zoomPercent : *std::prev(next);
}

QSize PreviewViewSize(int chartWidth, int chartHeight, int zoomPercent, double dpi)
{
    // 254000 is 100 percent times 2540 hundredths of a millimetre an inch: 21000 at 100 percent
    // and 96 dpi gives 793 pixels.
    const double factor = zoomPercent * dpi / 254000.0;
    // A widget cannot be larger than this; a stray setting must not wrap the size into a negative one.
    const auto pixels = [factor](int length) {
        const double value = std::trunc(factor * length);
        return std::isfinite(value) ? int(std::clamp(value, 0.0, double(QWIDGETSIZE_MAX))) : 0;
    };
    return {pixels(chartWidth), pixels(chartHeight)};
}

TMillisecondClock SteadyMillisecondClock()
{
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer] { return std::uint64_t(timer->elapsed()); };
}

TWheelThrottle::TWheelThrottle(TMillisecondClock clock) : mClock(std::move(clock)) {}

bool TWheelThrottle::admit(bool ctrl)
{
    const std::uint64_t now = mClock();
    if (!mLastTick)
        return true;
    if (now < *mLastTick) {
        mLastTick = now;
        return false;
    }
    // now is not behind mLastTick here, so the unsigned difference cannot wrap.
    return !ctrl || now - *mLastTick >= MinimumZoomInterval;
}

void TWheelThrottle::handled()
{
    mLastTick = mClock();
}
