#include "chart/drawhachif.h"

#include "chart/drawhachif_p.h"

#include "classification/hachpattern.h"
#include "draw/drawif.h"

#include <cmath>

// One stamp of a tile's commands, and the clipping every stroke goes through: lines are cut at the clip
// rectangle, circles, triangles and rectangles that do not fit it are dropped.

namespace zandrel::draw {

using namespace hatch;

namespace {

std::int64_t magnitude(std::int64_t v)
{
    return v < 0 ? -v : v;
}

} // namespace

void TDrawHachIF::StampCommands(std::int64_t x, std::int64_t y, const THachPattern &tile)
{
    for (const THachCommand &command : tile.commands) {
        if (!spend())
            return;
        switch (command.type) {
        case THachCommand::Move:
            mCurrentX = truncate(double(x) + mScale * parameter(command, 1));
            mCurrentY = truncate(double(y) + mScale * parameter(command, 2));
            mPenAtCurrent = false;
            break;
        case THachCommand::Line:
            ClippedLineTo(truncate(double(x) + mScale * parameter(command, 1)),
                          truncate(double(y) + mScale * parameter(command, 2)));
            break;
        case THachCommand::Circle:
            drawCircleCommand(x, y, command);
            break;
        case THachCommand::Triangle:
            DrawTriangleCommand(x, y, command);
            break;
        case THachCommand::Rectangle:
            DrawRectangleCommand(x, y, command);
            break;
        default: // lines across, down and slanted belong to tiles of their own
            break;
        }
    }
}

void TDrawHachIF::line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
    mCurrentX = x1;
    mCurrentY = y1;
    mPenAtCurrent = false;
    ClippedLineTo(x2, y2);
}

// The segment from the current point to (x, y), cut at the clip rectangle's edges (left and right, then top and
// bottom; cut points interpolated on the whole segment and truncated). A start that was not cut where the pen
// already stands continues the facade's path. The current point becomes (x, y) whatever was drawn. A clip
// rectangle given right to left or bottom to top holds nothing.
void TDrawHachIF::ClippedLineTo(std::int64_t x, std::int64_t y)
{
    const std::int64_t fromX = mCurrentX;
    const std::int64_t fromY = mCurrentY;
    mCurrentX = x;
    mCurrentY = y;
    const std::int64_t left = mClip.left;
    const std::int64_t top = mClip.top;
    const std::int64_t right = mClip.right;
    const std::int64_t bottom = mClip.bottom;
    if ((fromX == x && fromY == y) || left >= right || top >= bottom || std::max(fromX, x) <= left ||
        std::min(fromX, x) >= right || std::max(fromY, y) <= top || std::min(fromY, y) >= bottom)
        return;

    // Cut points lie on the whole segment.
    const double dx = double(x - fromX);
    const double dy = double(y - fromY);
    auto yAtX = [&](std::int64_t edge) -> std::int64_t {
        return truncate(double(fromY) + dy * double(edge - fromX) / dx);
    };
    auto xAtY = [&](std::int64_t edge) -> std::int64_t {
        return std::clamp<std::int64_t>(truncate(double(fromX) + dx * double(edge - fromY) / dy), left, right);
    };
    struct End
    {
        std::int64_t x;
        std::int64_t y;
        bool cut = false;
    };
    End start{fromX, fromY};
    End end{x, y};
    for (End *e : {&start, &end}) {
        const std::int64_t edge = std::clamp(e->x, left, right);
        if (edge != e->x)
            *e = {edge, yAtX(edge), true};
    }
    // A segment that passes beside a corner lies wholly above or below once cut to the sides.
    if (std::max(start.y, end.y) <= top || std::min(start.y, end.y) >= bottom)
        return;
    for (End *e : {&start, &end}) {
        const std::int64_t edge = std::clamp(e->y, top, bottom);
        if (edge != e->y)
            *e = {xAtY(edge), edge, true};
    }

    if (!mPenAtCurrent || start.cut)
        mDrawIF->MoveTo(clampToInt(start.x), clampToInt(start.y));
    mDrawIF->LineTo(clampToInt(end.x), clampToInt(end.y));
    mPenAtCurrent = !end.cut;
}

// Drawn only when the whole circle lies in the clip rectangle; a negative size (from the file or the scale) is
// drawn as given but measured by its magnitude, so that it cannot reach outside.
void TDrawHachIF::drawCircleCommand(std::int64_t x, std::int64_t y, const THachCommand &command)
{
    const std::int64_t cx = truncate(double(x) + mScale * parameter(command, 1));
    const std::int64_t cy = truncate(double(y) + mScale * parameter(command, 2));
    const std::int64_t r = scaled(parameter(command, 3));
    const std::int64_t reach = magnitude(r);
    if (cx - reach < mClip.left || cx + reach > mClip.right || cy - reach < mClip.top || cy + reach > mClip.bottom)
        return;
    mPenAtCurrent = false;
    mDrawIF->Circle(int(cx), int(cy), int(r), parameter(command, 4) != 0);
}

// An upward triangle on its base line; a negative width extends left of x, a height of 0 or below points down.
void TDrawHachIF::DrawTriangleCommand(std::int64_t x, std::int64_t y, const THachCommand &command)
{
    const std::int64_t w = scaled(parameter(command, 3));
    const std::int64_t h = scaled(parameter(command, 4));
    const std::int64_t left = truncate(mScale * parameter(command, 1) + double(x)) + std::min<std::int64_t>(w, 0);
    const std::int64_t width = magnitude(w);
    const std::int64_t base = truncate(mScale * parameter(command, 2) + double(y));
    const std::int64_t high = h > 0 ? base - h : base;
    const std::int64_t low = h > 0 ? base : base - h;
    if (left < mClip.left || left + width > mClip.right || high < mClip.top || low > mClip.bottom)
        return;
    mPenAtCurrent = false;
    mDrawIF->Triangle(clampToInt(left), clampToInt(base), clampToInt(width), int(h), parameter(command, 5) != 0);
}

void TDrawHachIF::DrawRectangleCommand(std::int64_t x, std::int64_t y, const THachCommand &command)
{
    const std::int64_t w = scaled(parameter(command, 3));
    const std::int64_t h = scaled(parameter(command, 4));
    const std::int64_t left = truncate(mScale * parameter(command, 1) + double(x)) + std::min<std::int64_t>(w, 0);
    const std::int64_t top = truncate(mScale * parameter(command, 2) + double(y)) + std::min<std::int64_t>(h, 0);
    const std::int64_t width = magnitude(w);
    const std::int64_t height = magnitude(h);
    if (left < mClip.left || left + width > mClip.right || top < mClip.top || top + height > mClip.bottom)
        return;
    mPenAtCurrent = false;
    mDrawIF->Rectangle(clampToInt(left), clampToInt(top), clampToInt(width), clampToInt(height),
                       parameter(command, 5) != 0);
}

} // namespace zandrel::draw
