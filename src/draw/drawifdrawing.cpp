/*
 * Turns drawing calls, already in back-end units, into calls on the current back-end. MoveTo and
 * LineTo build a path that stays open until it is stroked, and mPathPending records that one is
 * open. Each separate shape, text or picture strokes that path first, so output keeps the order of
 * the calls. Text measurements go the other way, divided by mMultiplier.
 */
#include "draw/drawif.h"

#include "draw/saturatedint.h"

// The drawing operations in back-end units, and the ones that take no coordinates: the path protocol lives here.
namespace zandrel {

void TDrawIF::strokePendingPath()
{
    FlushPath(false, false, true);
}

void TDrawIF::FlushPath(bool close, bool fill, bool draw)
{
    if (!mPathPending)
        return;
    // Cleared before the back-end call, so the path counts as finished even if StrokePath throws.
    mPathPending = false;
    backend().StrokePath(close, fill, draw);
}

void TDrawIF::moveToDevice(int x, int y)
{
    strokePendingPath();
    backend().MoveTo(x, y);
    mPathPending = true;
}

void TDrawIF::lineToDevice(int x, int y)
{
    // With no path open there is no start point, so the call only sets one: LineTo (0, 0) then
    // (10, 0) gives one segment.
    if (!mPathPending) {
        backend().MoveTo(x, y);
        mPathPending = true;
        return;
    }
    backend().LineTo(x, y);
}

// Draws a complete path of its own and leaves mPathPending false, so a following LineTo starts
// afresh instead of continuing from (x2, y2).
void TDrawIF::lineDevice(int x1, int y1, int x2, int y2)
{
    strokePendingPath();
    backend().MoveTo(x1, y1);
    backend().LineTo(x2, y2);
    backend().StrokePath(false, false, true);
}

void TDrawIF::hLineDevice(int x, int y, int length)
{
    // Added in 64 bits: 2147483000 + 1000 would overflow an int before saturatedInt could act.
    lineDevice(x, y, draw::saturatedInt(std::int64_t(x) + length), y);
}

void TDrawIF::vLineDevice(int x, int y, int length)
{
    lineDevice(x, y, x, draw::saturatedInt(std::int64_t(y) + length));
}

void TDrawIF::bezierToDevice(int x1, int y1, int x2, int y2, int x3, int y3)
{
    // A curve without an open path is dropped, not turned into a start point.
    if (mPathPending)
        backend().BezierTo({QPoint(x1, y1), QPoint(x2, y2), QPoint(x3, y3)});
}

void TDrawIF::fillRectDevice(const TRect &rect)
{
    strokePendingPath();
    backend().FillRect(rect);
}

void TDrawIF::arcDevice(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    strokePendingPath();
    backend().Arc(x1, y1, x2, y2, x3, y3, x4, y4);
}

void TDrawIF::circleDevice(int x, int y, int r, bool fill)
{
    strokePendingPath();
    backend().Circle(x, y, r, fill);
}

void TDrawIF::ellipseDevice(int cx, int cy, int rx, int ry, bool fill)
{
    strokePendingPath();
    backend().Ellipse(cx, cy, rx, ry, fill);
}

void TDrawIF::triangleDevice(int x, int y, int w, int h, bool fill)
{
    strokePendingPath();
    backend().Triangle(x, y, w, h, fill);
}

void TDrawIF::rectangleDevice(int x, int y, int w, int h, bool fill)
{
    strokePendingPath();
    backend().Rectangle(x, y, w, h, fill);
}

void TDrawIF::rectangleByCornersDevice(int x1, int y1, int x2, int y2, bool fill)
{
    // Corners (10, 20) and (110, 70) give width 100 and height 50; reversed corners give negative
    // sizes.
    rectangleDevice(x1, y1, draw::saturatedInt(std::int64_t(x2) - x1), draw::saturatedInt(std::int64_t(y2) - y1), fill);
}

void TDrawIF::textOutDevice(int x, int y, int align, const QString &text)
{
    // Empty text still ends the pending path.
    strokePendingPath();
    if (!text.isEmpty())
        backend().TextOut(x, y, align, text);
}

void TDrawIF::textOutFitDevice(int x, int y, int width, int align, const QString &text)
{
    strokePendingPath();
    if (!text.isEmpty())
        backend().TextOutFit(x, y, width, align, text);
}

void TDrawIF::textBoxDevice(int x, int y, int width, int align, const QString &text)
{
    strokePendingPath();
    if (!text.isEmpty())
        backend().TextBox(x, y, width, align, text);
}

void TDrawIF::drawPictureDevice(int x, int y, int w, int h, const QImage *graphic, int pixelWidth, int pixelHeight,
                                const QString &fileName)
{
    strokePendingPath();
    backend().DrawPicture(x, y, w, h, graphic, pixelWidth, pixelHeight, fileName);
}

int TDrawIF::TextWidth(const QString &text)
{
    if (text.isEmpty())
        return 0;
    // The fraction is lost: 1237 back-end units at multiplier 10 give 123.
    return backend().TextWidth(text) / mMultiplier;
}

void TDrawIF::TextExtent(const QString &text, int &width, int &height)
{
    if (text.isEmpty()) {
        width = 0;
        height = 0;
        return;
    }
    backend().TextExtent(text, width, height);
    width /= mMultiplier;
    height /= mMultiplier;
}

// A ratio in percent is no length: it comes back as the back-end gives it.
int TDrawIF::FitWidthRatio(int width, const QString &text)
{
    // Tested before conversion, so the back-end is not asked about a zero or negative width.
    if (width < 1)
        return 100;
    return backend().FitWidthRatio(deviceLength(width), text);
}

} // namespace zandrel
