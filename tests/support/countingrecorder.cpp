/*
 * Counts what is drawn and tracks the extent it covers, in a StrokeCount shared by every recorder
 * that one CountingBackends creates. While that object lives, its factory supplies the drawing
 * backends.
 */
#include "countingrecorder.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace grundora::test {

void StrokeCount::include(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
    left = std::min({left, x1, x2});
    top = std::min({top, y1, y2});
    right = std::max({right, x1, x2});
    bottom = std::max({bottom, y1, y2});
}

bool StrokeCount::within(const TRect &rect) const
{
    // While nothing has been included left exceeds right, so an empty drawing lies within any
    // rectangle. Touching an edge is still inside.
    return left > right || (left >= rect.left && right <= rect.right && top >= rect.top && bottom <= rect.bottom);
}

CountingRecorder::CountingRecorder(std::shared_ptr<DrawLog> log, std::shared_ptr<StrokeCount> count)
    : DrawRecorder(std::move(log))
    , mCount(std::move(count))
{
}

void CountingRecorder::MoveTo(int x, int y)
{
    ++mCount->points;
    mCount->include(x, y, x, y);
}

void CountingRecorder::LineTo(int x, int y)
{
    ++mCount->points;
    mCount->include(x, y, x, y);
}

// The points were already counted by MoveTo and LineTo, so stroking adds nothing.
void CountingRecorder::StrokePath(bool, bool, bool) {}

void CountingRecorder::Circle(int x, int y, int r, bool)
{
    ++mCount->shapes;
    // Widened before abs, so even the lowest int has a valid magnitude.
    const std::int64_t reach = std::abs(std::int64_t(r));
    mCount->include(x - reach, y - reach, x + reach, y + reach);
}

void CountingRecorder::Triangle(int x, int y, int w, int h, bool)
{
    ++mCount->shapes;
    // The height goes towards smaller y: y 100 and h 30 cover 70 to 100.
    mCount->include(x, y, std::int64_t(x) + w, std::int64_t(y) - h);
}

void CountingRecorder::Rectangle(int x, int y, int w, int h, bool)
{
    ++mCount->shapes;
    mCount->include(x, y, std::int64_t(x) + w, std::int64_t(y) + h);
}

void CountingRecorder::FillRect(const TRect &rect)
{
    ++mCount->shapes;
    mCount->include(rect.left, rect.top, rect.right, rect.bottom);
}

CountingBackends::CountingBackends()
{
    // The factory holds its own shared references to the log and count. The replaced factory is
    // kept for the destructor to restore, so nested instances must end in reverse order.
    mPrevious = zandrel::draw::SetBackendFactory([log = mLog, count = mCount](int, int) {
        return std::make_unique<CountingRecorder>(log, count);
    });
}

CountingBackends::~CountingBackends()
{
    zandrel::draw::SetBackendFactory(std::move(mPrevious));
}

} // namespace grundora::test
