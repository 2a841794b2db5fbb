#pragma once

#include <QPoint>

#include <cstdint>
#include <optional>

namespace platform {

// A mouse gesture that began with a press whose focus change committed an open editor. The commit comes before
// the press reaches the grid: when it moved rows, the row under the pointer is no longer the one the user pressed;
// when it was refused, the press is no choice of a new cell, as the user is told to correct the one left.
//
// The gesture's positions over the row pressed, as the view showed it when the user pressed (the band), go to where
// that row went: the press, the double-click the window system makes of a second press there, a drag that has not
// left the row, the release, the popup's position. Positions elsewhere are read against the view as it is now, as the
// user sees it while dragging. A refused commit's gesture is not taken at all. It lasts until the next press that
// does not belong to it (a second press of a double-click at the band, within the double-click time).
class CommitGesture
{
public:
    // A gesture whose press was at band [top, bottom] (y in the grid's coordinates), taken shift pixels down.
    static CommitGesture followed(int top, int bottom, int shift, std::uint64_t time)
    {
        return CommitGesture(top, bottom, shift, false, time);
    }
    static CommitGesture refused(int top, int bottom, std::uint64_t time)
    {
        return CommitGesture(top, bottom, 0, true, time);
    }

    bool isRefused() const { return mRefused; }
    bool covers(const QPoint &position) const { return position.y() >= mTop && position.y() <= mBottom; }
    // A press that continues the gesture: the second press of a double-click where the first was.
    bool continuedBy(const QPoint &position, std::uint64_t time, int doubleClickInterval) const
    {
        return covers(position) && time >= mTime && time - mTime <= std::uint64_t(doubleClickInterval);
    }
    // The position the gesture means: moved to the record's row over the band, as given elsewhere.
    QPoint meant(const QPoint &position) const
    {
        return covers(position) ? position + QPoint(0, mShift) : position;
    }

private:
    CommitGesture(int top, int bottom, int shift, bool refused, std::uint64_t time)
        : mTop(top), mBottom(bottom), mShift(shift), mRefused(refused), mTime(time)
    {
    }

    int mTop;
    int mBottom;
    int mShift;
    bool mRefused;
    std::uint64_t mTime;
};

} // namespace platform
