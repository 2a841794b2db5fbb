#pragma once

#include "drawrecorder.h"

#include <cstdint>
#include <memory>
#include <utility>

// For drawings too large to write down (abuse tests, fuzzing): a recording back-end that counts the strokes and
// shapes, and the box that holds them all, instead of recording them; every other call is recorded as by
// DrawRecorder.
namespace grundora::test {

struct StrokeCount
{
    std::int64_t points = 0; // MoveTo and LineTo
    std::int64_t shapes = 0; // circles, triangles, rectangles, filled rectangles
    // The box around every point and shape (a circle by the magnitude of its radius); empty while none came.
    std::int64_t left = INT64_MAX;
    std::int64_t top = INT64_MAX;
    std::int64_t right = INT64_MIN;
    std::int64_t bottom = INT64_MIN;

    std::int64_t total() const { return points + shapes; }
    void include(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
    // True when nothing was drawn outside rect (edges included).
    bool within(const TRect &rect) const;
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
