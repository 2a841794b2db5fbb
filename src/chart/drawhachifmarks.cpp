#include "chart/drawhachif.h"

#include "chart/admixturemarks.h"
#include "chart/drawhachif_p.h"
#include "chart/markpattern.h"

#include "draw/drawif.h"

// Admixture and quality marks: each set flag gets a band of its mark near the right edge, the bands one below the
// other from the top; inside a band the mark is stamped along falling diagonals from the right edge to the left,
// and the band repeats down the rectangle. Advances between bands are never scaled.

namespace zandrel::draw {

using namespace hatch;

namespace {

constexpr int QualityFlags[] = {1, 2, 3, 4, 5, 6, 10};

} // namespace

void TDrawHachIF::DrawAdmixtureMarks(const TAdmixtureMarks &quality, const TAdmixtureMarks &admixture,
                                     const TRect &rect)
{
    if (!begin(rect))
        return;
    std::int64_t share = 100;
    for (int flag = 0; flag <= 9; ++flag) {
        if (admixture[flag])
            share += AdmixtureMark(flag)->pitchShare;
    }
    for (const int flag : QualityFlags) {
        if (quality[flag])
            share += QualityMark(flag)->pitchShare;
    }
    const std::int64_t pitch = truncate(mScale * double(share));
    const double margin = mScale * 5;
    const std::int64_t x0 = truncate(double(mClip.right) - margin);
    std::int64_t y = truncate(double(mClip.top) + margin);
    for (int flag = 0; flag <= 9; ++flag) {
        if (admixture[flag])
            y = stampMark(*AdmixtureMark(flag), x0, y, pitch, false);
    }
    for (const int flag : QualityFlags) {
        if (quality[flag])
            y = stampMark(*QualityMark(flag), x0, y, pitch, true);
    }
}

// One band of an admixture mark, or of a quality mark (stamped in groups, or three lines in place of one);
// returns where the next band starts.
std::int64_t TDrawHachIF::stampMark(const TMarkPattern &mark, std::int64_t x0, std::int64_t y, std::int64_t pitch,
                                    bool quality)
{
    const std::int64_t y0 = y + mark.advance;
    if (mark.tile.commands.empty())
        return y0;
    if (mark.tile.commands.front().type == THachCommand::Sline)
        drawMarkLines(x0, y0, pitch, quality ? mark.groupDy * mScale : 0, quality);
    else
        walkMarkDiagonals(mark, x0, y0, pitch, quality);
    return y0 + mark.advance;
}

// One falling line from (x0, y) to the left edge, span lower, or three of them gap apart, repeated every
// pitch + span down the rectangle.
void TDrawHachIF::drawMarkLines(std::int64_t x0, std::int64_t y0, std::int64_t pitch, double gap, bool three)
{
    const std::int64_t left = mClip.left;
    const std::int64_t span = truncate(double(mClip.right - left) * 0.8);
    const std::int64_t repeat = pitch + span;
    for (std::int64_t y = y0; y < mClip.bottom; y += repeat) {
        if (!spend())
            return;
        if (three)
            line(x0, truncate(double(y) - gap), left, truncate(double(y + span) - gap));
        line(x0, y, left, y + span);
        if (three)
            line(x0, truncate(double(y) + gap), left, truncate(double(y + span) + gap));
        if (repeat <= 0)
            return;
    }
}

// Stops step apart leftwards from x0, each 0.8 step lower, until the left edge; then the next diagonal begins
// pitch + span below the previous one. A step that does not go left ends the walk after its first stop, a
// repeat that does not go down after its first diagonal.
void TDrawHachIF::walkMarkDiagonals(const TMarkPattern &mark, std::int64_t x0, std::int64_t y0, std::int64_t pitch,
                                    bool grouped)
{
    const std::int64_t span = truncate(double(mClip.right - mClip.left) * 0.8);
    const std::int64_t repeat = span + pitch;
    const std::int64_t dx = truncate(double(mark.step) * mScale);
    const double k = -double(dx) * 0.8;
    std::int64_t row = y0;
    std::int64_t x = x0;
    std::int64_t n = 0;
    std::int64_t y = y0;
    while (y < mClip.bottom) {
        if (!spend())
            return;
        stampGroup(mark, x, y, grouped);
        if (dx >= 0)
            return;
        x += dx;
        if (x <= mClip.left) {
            if (repeat <= 0)
                return;
            row += repeat;
            x = x0;
            n = 0;
            y = row;
        } else {
            ++n;
            y = truncate(k * double(n) + double(row));
        }
    }
}

// An admixture mark once; a quality mark groupSize times, each copy group dx and dy from the one before.
void TDrawHachIF::stampGroup(const TMarkPattern &mark, std::int64_t x, std::int64_t y, bool grouped)
{
    if (!grouped) {
        StampCommands(x, y, mark.tile);
        return;
    }
    for (qint32 copy = 0; copy < mark.groupSize; ++copy) {
        if (copy > 0) {
            if (!spend())
                return;
            x = truncate(mScale * mark.groupDx + double(x));
            y = truncate(mScale * mark.groupDy + double(y));
        }
        StampCommands(x, y, mark.tile);
    }
    mDrawIF->SetPenColor(ColorBlack);
}

} // namespace zandrel::draw
