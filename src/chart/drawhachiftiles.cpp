#include "chart/drawhachif.h"

#include "chart/drawhachif_p.h"

#include "classification/hachpattern.h"

#include <cmath>

// How the tiles of a hatch entry cover the drawing rectangle: lines across or down it, slanted lines, and the
// lattice of stamped commands. Pitches of 0 or below count as 0 (one line, one stamp, one row).

namespace zandrel::draw {

using namespace hatch;

namespace {

std::int64_t pitch(int scaledValue)
{
    return scaledValue > 0 ? scaledValue : 0;
}

// x + slant% of height, truncated, without overflowing for any int32 slant and 64-bit height.
std::int64_t slantRun(std::int64_t height, qint32 slant)
{
    return height / 100 * slant + height % 100 * slant / 100;
}

} // namespace

void TDrawHachIF::DrawTile(const THachPattern &tile)
{
    if (!spend() || tile.commands.empty())
        return;
    if (tile.commands.size() == 1) {
        const THachCommand &command = tile.commands.front();
        switch (command.type) {
        case THachCommand::Sline:
            DrawSlantLines(tile);
            return;
        case THachCommand::Vline:
        case THachCommand::Hline:
            drawStraightLines(tile, command, command.type == THachCommand::Vline);
            return;
        default:
            break;
        }
    }
    drawLattice(tile);
}

// Lines down the rectangle (vline: inset by d at top and bottom, every moveX from offsetX) or across it (hline:
// inset by d left and right, every moveY from offsetY).
void TDrawHachIF::drawStraightLines(const THachPattern &tile, const THachCommand &command, bool down)
{
    const std::int64_t d = scaled(parameter(command, 1));
    const std::int64_t from = (down ? mClip.top : mClip.left) + d;
    const std::int64_t to = (down ? mClip.bottom : mClip.right) - d;
    if (to <= from)
        return;
    const std::int64_t step = pitch(scaled(down ? tile.moveX : tile.moveY));
    const double start = mScale * (down ? tile.offsetX : tile.offsetY) + double(down ? mClip.left : mClip.top);
    const std::int64_t end = down ? mClip.right : mClip.bottom;
    for (std::int64_t at = truncate(start); at < end; at += step) {
        if (!spend())
            return;
        if (down)
            line(at, from, at, to);
        else
            line(from, at, to, at);
        if (step == 0)
            return;
    }
}

// Rows moveY apart from offsetY, stamps moveX apart from each row's start; each row starts slide further right,
// taken back by one pitch whenever the start passes the pitch itself. That comparison ignores the rectangle's
// left edge, so in a rectangle right of one pitch the row starts drift left row by row and the stamps that fall
// outside are dropped or cut.
void TDrawHachIF::drawLattice(const THachPattern &tile)
{
    std::int64_t y = truncate(mScale * tile.offsetY + double(mClip.top));
    const std::int64_t px = pitch(scaled(tile.moveX));
    const std::int64_t py = pitch(scaled(tile.moveY));
    const std::int64_t slide = scaled(tile.slide);
    if (y >= mClip.bottom)
        return;
    std::int64_t rowStart = truncate(mScale * tile.offsetX + double(mClip.left));
    const StampReach reach = stampReach(tile);
    for (;;) {
        if (!spend())
            return;
        for (std::int64_t x = rowStart; x < mClip.right;) {
            if (!spend())
                return;
            mPenAtCurrent = false;
            StampCommands(x, y, tile);
            if (px == 0)
                break;
            x = skipHiddenStamps(reach, x + px, px, y);
        }
        if (py == 0)
            return;
        y += py;
        rowStart += slide;
        if (rowStart > px)
            rowStart -= px;
        if (y >= mClip.bottom)
            return;
    }
}

// How far right of its x a stamp of tile can reach, with a margin for truncation. Not usable when a point held
// at the facade's lower limit could still reach the rectangle, or when the reach is beyond measure.
TDrawHachIF::StampReach TDrawHachIF::stampReach(const THachPattern &tile) const
{
    StampReach result;
    double reach = -1e15;
    double radius = 0;
    for (const THachCommand &command : tile.commands) {
        double extent = 0;
        switch (command.type) {
        case THachCommand::Move:
        case THachCommand::Line:
            result.lastPoint = &command;
            break;
        case THachCommand::Circle:
            extent = std::fabs(mScale * parameter(command, 3));
            break;
        case THachCommand::Triangle:
        case THachCommand::Rectangle:
            break;
        default:
            continue;
        }
        reach = std::fmax(reach, mScale * parameter(command, 1) + extent);
        radius = std::fmax(radius, extent);
    }
    const double lowest = truncate(-HUGE_VAL);
    result.usable = reach < 1e15 && double(mClip.left) - lowest > radius + 4;
    if (result.usable)
        result.bound = std::int64_t(std::ceil(reach)) + 2;
    return result;
}

// From the stamp at x on, the stamps of the row that lie wholly left of the clip rectangle draw nothing (nor
// does a line from the stamp before, which lies further left): they are passed over in one step, leaving the
// current point where the last of them would have left it. Returns the x of the next stamp to draw.
std::int64_t TDrawHachIF::skipHiddenStamps(const StampReach &reach, std::int64_t x, std::int64_t px,
                                           std::int64_t y)
{
    if (!reach.usable)
        return x;
    const std::int64_t room = mClip.left - reach.bound - x; // a stamp at x + k * px is hidden while k * px < room
    if (room <= 0)
        return x;
    const std::int64_t count = (room + px - 1) / px;
    const std::int64_t last = x + (count - 1) * px;
    if (reach.lastPoint) {
        mCurrentX = truncate(double(last) + mScale * parameter(*reach.lastPoint, 1));
        mCurrentY = truncate(double(y) + mScale * parameter(*reach.lastPoint, 2));
    }
    mPenAtCurrent = false;
    return x + count * px;
}

// Slanted lines inside the rectangle inset by dx and dy, from the top edge to the bottom edge; slant is the
// percentage of the inset height that a line runs to the right. Lines are moveX apart from offsetX, which counts
// from the drawing origin rather than the rectangle. A negative inset places the lines beyond the rectangle, but
// they are still cut at its edges: a hatch never spills into its neighbours.
void TDrawHachIF::DrawSlantLines(const THachPattern &tile)
{
    const THachCommand &command = tile.commands.front();
    const std::int64_t dx = scaled(parameter(command, 1));
    const std::int64_t dy = scaled(parameter(command, 2));
    const qint32 slant = parameter(command, 3);
    const Edges whole = mClip;
    const Edges inset{whole.left + dx, whole.top + dy, whole.right - dx, whole.bottom - dy};
    const auto [left, top, right, bottom] = inset;
    mClip = {std::max(left, whole.left), std::max(top, whole.top), std::min(right, whole.right),
             std::min(bottom, whole.bottom)};
    if (right > left) {
        const std::int64_t run = slantRun(bottom - top, slant);
        const std::int64_t x0 = scaled(tile.offsetX);
        const std::int64_t px = pitch(scaled(tile.moveX));
        std::int64_t x = x0;
        if (x0 < right) {
            for (; x < right; x += px) {
                if (!spend())
                    break;
                line(x, top, x + run, bottom);
                if (px == 0)
                    break;
            }
        }
        if (slant > 0) {
            for (x = x0 - px; x + run > left; x -= px) {
                if (!spend())
                    break;
                line(x + run, bottom, x, top);
                if (px == 0)
                    break;
            }
        } else {
            for (; x + run < right; x += px) {
                if (!spend())
                    break;
                line(x + run, bottom, x, top);
                if (px == 0)
                    break;
            }
        }
    }
    mClip = whole;
}

} // namespace zandrel::draw
