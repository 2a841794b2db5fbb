#include "draw/pathstock.h"

void TPathStock::AddPoint(int x, int y)
{
    mPoints.emplace_back(x, y);
}

void TPathStock::AddBezier(const std::array<QPoint, 3> &segment)
{
    mBezierStarts.push_back(pointCount());
    mPoints.insert(mPoints.end(), segment.begin(), segment.end());
}

void TPathStock::Close()
{
    if (mPoints.size() >= 2 && mPoints.front() != mPoints.back())
        mPoints.push_back(mPoints.front());
}

void TPathStock::Clear()
{
    mPoints.clear();
    mBezierStarts.clear();
}

// A Bezier start counts only where the cursor lands on it exactly, so a start of 0 (a segment added to an empty
// store) is never reached. It is looked up at each step rather than kept, so that a point added once iteration
// has begun is read as the straight segment it is: a point index kept as "no segment left" would be taken for a
// segment start when the path grows to reach it.
bool TPathStock::cursorOnBezierStart() const
{
    return mBezierPosition < mBezierStarts.size() && mCursor == mBezierStarts[mBezierPosition];
}

std::optional<QPoint> TPathStock::BeginIterate()
{
    if (mPoints.size() < 2) {
        mCursor = pointCount();
        mBezierPosition = std::uint32_t(mBezierStarts.size());
        return std::nullopt;
    }
    mCursor = 1;
    mBezierPosition = 0;
    return mPoints.front();
}

std::span<const QPoint> TPathStock::Next(bool &isBezier)
{
    if (AtEnd())
        return {};
    const std::uint32_t first = mCursor;
    isBezier = cursorOnBezierStart();
    // A segment's three points were appended together, so all three are there.
    const std::uint32_t count = isBezier ? 3 : 1;
    mCursor += count;
    if (isBezier)
        ++mBezierPosition;
    return std::span<const QPoint>(mPoints).subspan(first, count);
}

bool TPathStock::AtEnd() const
{
    return mCursor >= pointCount();
}
