/*
 * Gathers the bounding box in mExtents, in 64 bits and with y downwards, and writes it into header
 * lines that already exist. Arcs and texts are reduced to points and boxes that end in
 * extendExtents. SetLimits and finishExtents replace lines counted from the positions noted for
 * this drawing, and a position of -1 means there is nothing to replace. Turning y upwards for the
 * file swaps top and bottom, so the box's bottom becomes the lowest y.
 */
#include "draw/drawdxf.h"

#include "draw/saturatedint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

// The box of the drawing: the extents every entity widens, the page, and the limits and view that show it. A CAD
// program opens the view the header names; without it the drawing stands somewhere off screen.
namespace zandrel::draw {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

std::int64_t rounded(double value)
{
    return std::int64_t(std::llround(value));
}

} // namespace

void TDrawDxf::SetPageSize(int width, int height)
{
    // Only stored; finishExtents uses it, and BeginDraw does not reset it.
    mPageWidth = width;
    mPageHeight = height;
}

void TDrawDxf::SetLimits(int x1, int y1, int x2, int y2)
{
    // (x1, y1) is the lower left corner and (x2, y2) the upper right, so y1 is the larger y.
    // Without a header in place nothing is replaced and mLimitsSet stays false.
    if (mLimitsPosition != -1) {
        mLines.replace(mLimitsPosition, CoordText(x1));
        mLines.replace(mLimitsPosition + 2, CoordText(-std::int64_t(y1)));
        mLines.replace(mLimitsPosition + 6, CoordText(x2));
        mLines.replace(mLimitsPosition + 8, CoordText(-std::int64_t(y2)));
        mLimitsSet = true;
    }
    if (mViewportPosition != -1) {
        // The offsets count lines of the viewport record, two a group, and must follow any change
        // to the groups written there.
        mLines.replace(mViewportPosition + 20, CoordText((std::int64_t(x1) + x2) / 2));
        mLines.replace(mViewportPosition + 22, CoordText(-((std::int64_t(y1) + y2) / 2)));
        const std::int64_t w = std::int64_t(x2) - x1;
        const std::int64_t h = std::int64_t(y1) - y2;
        // The larger side plus a tenth as margin, so the whole area shows: 1000 wide and 600 high
        // gives a view height of 1100.
        const std::int64_t height = std::int64_t(std::trunc(double(w > h ? w : h) * 1.1));
        mLines.replace(mViewportPosition + 48, CoordText(height));
    }
}

std::optional<TRect> TDrawDxf::extents() const
{
    if (!mExtents)
        return std::nullopt;
    return TRect{saturatedInt(mExtents->left), saturatedInt(mExtents->top), saturatedInt(mExtents->right),
                 saturatedInt(mExtents->bottom)};
}

void TDrawDxf::extendExtents(std::int64_t x, std::int64_t y)
{
    extendExtents(Box64{x, y, x, y});
}

void TDrawDxf::extendExtents(const Box64 &box)
{
    // Sides may come in either order, as with a negative width or radius.
    const Box64 ordered{std::min(box.left, box.right), std::min(box.top, box.bottom), std::max(box.left, box.right),
                        std::max(box.top, box.bottom)};
    // The first box is taken as it is; starting from a zero box would pull the origin into every
    // drawing.
    if (!mExtents) {
        mExtents = ordered;
        return;
    }
    mExtents->left = std::min(mExtents->left, ordered.left);
    mExtents->top = std::min(mExtents->top, ordered.top);
    mExtents->right = std::max(mExtents->right, ordered.right);
    mExtents->bottom = std::max(mExtents->bottom, ordered.bottom);
}

// The two ends and every quarter point the arc passes (0, 90, 180 and 270 degrees), y upwards as the angles run.
void TDrawDxf::extendExtentsByArc(QPoint centre, std::int64_t r, double start, double end)
{
    auto at = [&](double degrees) {
        extendExtents(centre.x() + rounded(double(r) * std::cos(degrees * kDegree)),
                      centre.y() - rounded(double(r) * std::sin(degrees * kDegree)));
    };
    // Brings both angles into 0 to 360, -90 becoming 270. An end at or before the start then goes
    // one turn further, so equal angles count as a full circle.
    start = std::fmod(std::fmod(start, 360.0) + 360.0, 360.0);
    end = std::fmod(std::fmod(end, 360.0) + 360.0, 360.0);
    if (end <= start)
        end += 360.0;
    at(start);
    at(end);
    // The end can lie beyond 360, hence two turns of quarters. From 270 to 90 the end becomes 450,
    // and the quarter at 360 adds the rightmost point.
    for (double quarter = 0; quarter < 720.0; quarter += 90.0) {
        if (quarter > start && quarter < end)
            at(quarter);
    }
}

void TDrawDxf::extendExtentsByTurnedBox(std::int64_t x, std::int64_t y, const Box64 &box, int angle)
{
    const double radians = angle / 10.0 * kDegree;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    const std::array<std::pair<std::int64_t, std::int64_t>, 4> corners = {
        {{box.left, box.bottom}, {box.right, box.bottom}, {box.right, box.top}, {box.left, box.top}}};
    // Turns each corner about (x, y) and takes the upward part off y: at 900, the corner u = 100,
    // v = 0 lands 100 above the point.
    for (const auto &[u, v] : corners)
        extendExtents(x + rounded(double(u) * c - double(v) * s), y - rounded(double(u) * s + double(v) * c));
}

void TDrawDxf::extendExtentsByText(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h,
                                   bool placedByTop)
{
    const std::int64_t low = placedByTop ? -h : 0;
    extendExtentsByTurnedBox(x, y, Box64{0, low + h, w, low}, mFont.angle);
}

// Lines after the first stand 5/3 of the text height apart, as CAD programs space them by default.
void TDrawDxf::extendExtentsByTextBox(std::int64_t x, std::int64_t y, std::int64_t width, int attachment,
                                      const QString &text)
{
    std::int64_t lines = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A CR LF pair counts once, by its LF, and a CR alone counts too. Only breaks in the text
        // are counted, not wrapping at the width.
        if (text[i] == u'\n' || (text[i] == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n')))
            ++lines;
    }
    const std::int64_t h = textHeight();
    // Three lines of height 300 give 300 + 2 * 300 * 5 / 3 = 1300.
    const std::int64_t height = h + (lines - 1) * h * 5 / 3;
    const int column = (attachment - 1) % 3;
    const int row = (attachment - 1) / 3;
    // The column moves the box left by none, half or all of its width, the row up by none, half or
    // all of its height. Attachment 5 has column 1 and row 1, which centres the box on the point.
    const std::int64_t left = -column * width / 2;
    const std::int64_t top = row * height / 2;
    extendExtentsByTurnedBox(x, y, Box64{left, top, left + width, top - height}, isVerticalStyle() ? 2700 : 0);
}

void TDrawDxf::finishExtents()
{
    if (mExtentsPosition != -1 && mExtents) {
        mLines.replace(mExtentsPosition, CoordText(mExtents->left));
        mLines.replace(mExtentsPosition + 2, CoordText(-mExtents->bottom));
        mLines.replace(mExtentsPosition + 8, CoordText(mExtents->right));
        mLines.replace(mExtentsPosition + 10, CoordText(-mExtents->top));
    }
    if (mLimitsSet)
        return;
    // The page wins over the extents. Both calls pass the bottom edge first, as SetLimits expects
    // the lower left corner before the upper right.
    if (mPageWidth > 0 && mPageHeight > 0)
        SetLimits(0, mPageHeight, mPageWidth, 0);
    else if (mExtents)
        SetLimits(saturatedInt(mExtents->left), saturatedInt(mExtents->bottom), saturatedInt(mExtents->right),
                  saturatedInt(mExtents->top));
}

} // namespace zandrel::draw
