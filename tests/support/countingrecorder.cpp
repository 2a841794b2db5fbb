#include "countingrecorder.h"

#include <utility>

namespace grundora::test {

CountingRecorder::CountingRecorder(std::shared_ptr<DrawLog> log, std::shared_ptr<StrokeCount> count)
    : DrawRecorder(std::move(log))
    , mCount(std::move(count))
{
}

void CountingRecorder::MoveTo(int, int)
{
    ++mCount->points;
}

void CountingRecorder::LineTo(int, int)
{
    ++mCount->points;
}

void CountingRecorder::StrokePath(bool, bool, bool) {}

void CountingRecorder::Circle(int, int, int, bool)
{
    ++mCount->shapes;
}

void CountingRecorder::Triangle(int, int, int, int, bool)
{
    ++mCount->shapes;
}

void CountingRecorder::Rectangle(int, int, int, int, bool)
{
    ++mCount->shapes;
}

void CountingRecorder::FillRect(const TRect &)
{
    ++mCount->shapes;
}

CountingBackends::CountingBackends()
{
    mPrevious = zandrel::draw::SetBackendFactory([log = mLog, count = mCount](int, int) {
        return std::make_unique<CountingRecorder>(log, count);
    });
}

CountingBackends::~CountingBackends()
{
    zandrel::draw::SetBackendFactory(std::move(mPrevious));
}

} // namespace grundora::test
