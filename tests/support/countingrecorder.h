#pragma once

#include "drawrecorder.h"

#include <cstdint>
#include <memory>

// For drawings too large to write down (abuse tests, fuzzing): a recording back-end that counts the strokes and
// shapes instead of recording them; every other call is recorded as by DrawRecorder.
namespace grundora::test {

struct StrokeCount
{
    std::int64_t points = 0; // MoveTo and LineTo
    std::int64_t shapes = 0; // circles, triangles, rectangles, filled rectangles
    std::int64_t total() const { return points + shapes; }
};

class CountingRecorder : public DrawRecorder
{
public:
    CountingRecorder(std::shared_ptr<DrawLog> log, std::shared_ptr<StrokeCount> count);

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void StrokePath(bool close, bool fill, bool draw) override;
    void Circle(int x, int y, int r, bool fill) override;
    void Triangle(int x, int y, int w, int h, bool fill) override;
    void Rectangle(int x, int y, int w, int h, bool fill) override;
    void FillRect(const TRect &rect) override;

private:
    std::shared_ptr<StrokeCount> mCount;
};

// While it lives, every facade target gets a CountingRecorder; the factory in place before comes back afterwards.
class CountingBackends
{
public:
    CountingBackends();
    ~CountingBackends();
    CountingBackends(const CountingBackends &) = delete;
    CountingBackends &operator=(const CountingBackends &) = delete;

    // The count so far, which then starts again from zero.
    StrokeCount take() { return std::exchange(*mCount, {}); }
    DrawLog &log() { return *mLog; }

private:
    std::shared_ptr<DrawLog> mLog = std::make_shared<DrawLog>();
    std::shared_ptr<StrokeCount> mCount = std::make_shared<StrokeCount>();
    zandrel::draw::TBackendFactory mPrevious;
};

} // namespace grundora::test
