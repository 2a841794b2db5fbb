/*
 * Paints lines, curves, shapes, pictures and filled areas through a QPainter. A derived back-end
 * opens the painter with openCanvas, encloses its drawing between beginCanvasDrawing and
 * endCanvasDrawing, and lets go of the device with closeCanvas. Segments gather in mPath until
 * StrokePath paints them, while shapes go to the painter at once. Two sets of pen values exist,
 * one for the canvas's own solid pen and one for the geometric pen; mGeometricPenCurrent tells
 * which of them mActivePen was built from.
 */
#include "draw/drawgdi.h"

#include "draw/gdishapes.h"
#include "draw/penset.h"
#include "draw/qtcolor.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace zandrel::draw {

namespace {

Qt::PenStyle dashOf(int style)
{
    // Style 1 and any number outside 2 to 4 give a solid line.
    switch (style) {
    case 2: return Qt::DashLine;
    case 3: return Qt::DotLine;
    case 4: return Qt::DashDotLine;
    default: return Qt::SolidLine;
    }
}

} // namespace

TDrawGdi::TDrawGdi() = default;

TDrawGdi::~TDrawGdi()
{
    // The members of a derived class are already destroyed here, so a class that owns the device
    // must call closeCanvas in its own destructor.
    closeCanvas();
}

bool TDrawGdi::openCanvas(QPaintDevice *device, QPainter::RenderHints hints)
{
    // A device takes one painter at a time, so the earlier one is ended before the new one begins,
    // even on the same device.
    closeCanvas();
    mPainter = std::make_unique<QPainter>();
    if (!mPainter->begin(device)) {
        // mCanvas stays null after a failed begin, which turns the later drawing calls into
        // no-ops.
        mPainter.reset();
        return false;
    }
    mPainter->setRenderHints(hints);
    mCanvas = mPainter.get();
    return true;
}

void TDrawGdi::closeCanvas()
{
    if (mPainter)
        mPainter->end();
    mPainter.reset();
    // mCanvas only points at the object mPainter owns, so both are cleared together.
    mCanvas = nullptr;
}

void TDrawGdi::SetPageSize(int width, int height)
{
    mPageWidth = width;
    mPageHeight = height;
}

void TDrawGdi::SetLimits(int, int, int, int) {}

void TDrawGdi::BeginDraw()
{
    beginCanvasDrawing(true);
}

void TDrawGdi::EndDraw()
{
    endCanvasDrawing(true);
}

// The font the painter brings becomes the current record, is made and put back; the painter's own font is kept
// to be restored at the end.
void TDrawGdi::beginCanvasDrawing(bool resetPens)
{
    if (!mCanvas)
        return;
    ClearBrush();
    // Copied before SelectFont replaces the painter's font, since endCanvasDrawing needs the
    // original.
    const QFont own = mCanvas->font();
    mSavedFont = own;
    TGdiFontRecord loaded;
    loaded.AssignFont(own, mTextColor);
    SelectFont(loaded);
    if (resetPens)
        mGeometricPenCurrent = false;
    // A new painter starts with its own default pen, so one of the two pens is put in either way;
    // without resetPens a dashed pen carries on from the drawing before.
    if (!mGeometricPenCurrent)
        selectCanvasPen();
    else
        mCanvas->setPen(mActivePen);
}

void TDrawGdi::endCanvasDrawing(bool resetPens)
{
    // The font can only be put back while the painter is open, so this has to run before
    // closeCanvas.
    if (mCanvas && mSavedFont)
        mCanvas->setFont(*mSavedFont);
    mSavedFont.reset();
    if (resetPens && mGeometricPenCurrent) {
        // The solid pen returns with the width and colour it last had. Values set while a dashed
        // pen was current are not copied to it here, unlike in SetPenStyle.
        mGeometricPenCurrent = false;
        selectCanvasPen();
    }
}

void TDrawGdi::SolidBrush()
{
    if (mCanvas)
        mCanvas->setBrush(toQColor(mFillColor));
}

void TDrawGdi::ClearBrush()
{
    if (mCanvas)
        mCanvas->setBrush(Qt::NoBrush);
}

void TDrawGdi::FillRect(const TRect &rect)
{
    if (mCanvas)
        mCanvas->fillRect(boxOf(rect.left, rect.top, rect.right, rect.bottom), toQColor(mFillColor));
}

void TDrawGdi::MoveTo(int x, int y)
{
    // Segments not yet stroked are dropped, so the caller strokes them before moving on.
    mPath.Clear();
    mPath.AddPoint(x, y);
}

void TDrawGdi::LineTo(int x, int y)
{
    mPath.AddPoint(x, y);
}

void TDrawGdi::BezierTo(const std::array<QPoint, 3> &points)
{
    mPath.AddBezier(points);
}

// The path as the segments were given: a closed path ends with its start point again, not with a joined corner.
QPainterPath TDrawGdi::pathOutline()
{
    QPainterPath outline;
    TPathStock &path = mPath;
    const std::optional<QPoint> start = path.BeginIterate();
    if (!start)
        return outline;
    outline.moveTo(*start);
    while (!path.AtEnd()) {
        bool isBezier = false;
        const std::span<const QPoint> points = path.Next(isBezier);
        // A curve needs two control points and an end point; any other segment becomes a line to
        // its first point, and an empty one is skipped.
        if (isBezier && points.size() == 3)
            outline.cubicTo(points[0], points[1], points[2]);
        else if (!points.empty())
            outline.lineTo(points[0]);
    }
    return outline;
}

// Fill and draw together paint the path twice: the interior without outline, then the outline with the pen.
void TDrawGdi::StrokePath(bool close, bool fill, bool draw)
{
    // A lone start point paints nothing, but the path is still cleared below.
    if (mPath.Points().size() >= 2) {
        if (close)
            mPath.Close();
        if (fill || draw)
            paintPath(pathOutline(), fill, draw);
    }
    mPath.Clear();
}

void TDrawGdi::paintPath(const QPainterPath &outline, bool fill, bool draw)
{
    if (!mCanvas)
        return;
    // The fill goes first because half of the pen's width lies inside the outline and would be
    // covered by a later fill. The fill rule belongs to the path, hence the copy; with odd-even, a
    // region enclosed twice stays empty.
    if (fill) {
        QPainterPath area = outline;
        area.setFillRule(Qt::OddEvenFill);
        mCanvas->fillPath(area, toQColor(mFillColor));
    }
    if (draw)
        mCanvas->strokePath(outline, mActivePen);
}

void TDrawGdi::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    // Goes straight to paintPath, so segments waiting in mPath are neither painted nor lost.
    paintPath(arcPath(x1, y1, x2, y2, x3, y3, x4, y4), false, true);
}

// The brush is on for a filled shape only.
void TDrawGdi::drawFilled(bool fill, const std::function<void(QPainter &)> &draw)
{
    if (!mCanvas)
        return;
    if (fill)
        SolidBrush();
    draw(*mCanvas);
    // Unfilled shapes rely on the brush being off already: beginCanvasDrawing clears it and each
    // filled shape clears it again.
    if (fill)
        ClearBrush();
}

void TDrawGdi::drawEllipseBox(const QRectF &box, bool fill)
{
    drawFilled(fill, [&box](QPainter &painter) { painter.drawEllipse(box); });
}

void TDrawGdi::drawPolygonPoints(const QPolygon &points, bool fill)
{
    drawFilled(fill, [&points](QPainter &painter) { painter.drawPolygon(points, Qt::OddEvenFill); });
}

void TDrawGdi::drawRectangleBox(const QRectF &box, bool fill)
{
    drawFilled(fill, [&box](QPainter &painter) { painter.drawRect(box); });
}

void TDrawGdi::Circle(int x, int y, int r, bool fill)
{
    const auto marker = circleMarker(x, y, r);
    // get_if gives null when the marker is a polygon, which leaves the polygon as the only other
    // case.
    if (const QRectF *box = std::get_if<QRectF>(&marker))
        drawEllipseBox(*box, fill);
    else
        drawPolygonPoints(std::get<QPolygon>(marker), fill);
}

void TDrawGdi::Ellipse(int cx, int cy, int rx, int ry, bool fill)
{
    // With cx 100 and rx 30 the box runs from 70 to 130.
    drawEllipseBox(boxOf(cx - rx, cy - ry, cx + rx, cy + ry), fill);
}

void TDrawGdi::Triangle(int x, int y, int w, int h, bool fill)
{
    drawPolygonPoints(trianglePoints(x, y, w, h), fill);
}

void TDrawGdi::Rectangle(int x, int y, int w, int h, bool fill)
{
    drawRectangleBox(boxOf(x, y, x + w, y + h), fill);
}

void TDrawGdi::DrawPicture(int x, int y, int w, int h, const QImage *graphic, int, int, const QString &)
{
    // The image is stretched to the box whatever its proportions; the pixel size and file name are
    // ignored.
    if (mCanvas && graphic && !graphic->isNull())
        mCanvas->drawImage(boxOf(x, y, x + w, y + h), *graphic);
}

// The canvas's own pen is solid with round ends, as a device draws a wide cosmetic pen; the dashed pens are
// geometric pens with square ends.
void TDrawGdi::selectCanvasPen()
{
    // Built without a painter too, so activePen() is right between drawings and beginCanvasDrawing
    // has a pen to put in.
    mActivePen = QPen(toQColor(mCanvasPenColor), mCanvasPenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (mCanvas)
        mCanvas->setPen(mActivePen);
}

void TDrawGdi::SelectPen()
{
    mGeometricPenCurrent = true;
    mActivePen = QPen(toQColor(mPenColor), mPenWidth, dashOf(mPenStyle), Qt::SquareCap, Qt::RoundJoin);
    if (mCanvas)
        mCanvas->setPen(mActivePen);
}

void TDrawGdi::SetPenWidth(int widthIndex)
{
    mPenWidth = LineWeight(widthIndex);
    if (mGeometricPenCurrent) {
        SelectPen();
    } else {
        // The solid pen follows only while it is current. Under a dashed pen the new width waits
        // in mPenWidth until SetPenStyle or SetPen goes back to solid.
        mCanvasPenWidth = mPenWidth;
        selectCanvasPen();
    }
}

void TDrawGdi::SetPenColor(TColor color)
{
    mPenColor = color;
    if (mGeometricPenCurrent) {
        SelectPen();
    } else {
        mCanvasPenColor = color;
        selectCanvasPen();
    }
}

void TDrawGdi::SetPenStyle(int style, int)
{
    if (style >= 2 && style <= 4) {
        mPenStyle = style;
        SelectPen();
        return;
    }
    mPenStyle = 1;
    // Leaving a dash hands over what was set meanwhile: style 2, then a red colour, then style 1
    // gives a red solid pen. If the solid pen is already current, the width and colour setters
    // have kept it up to date.
    if (mGeometricPenCurrent) {
        mGeometricPenCurrent = false;
        mCanvasPenWidth = mPenWidth;
        mCanvasPenColor = mPenColor;
        selectCanvasPen();
    }
}

void TDrawGdi::SetPen(const TPenSet &pen, int n)
{
    // The width has to be stored first, because the next call builds the pen from mPenWidth.
    mPenWidth = LineWeight(pen.widthIndex);
    setPenColorAndStyle(pen, n);
}

// With a style other than a dash the canvas's own pen takes style, width and colour, whichever pen was current.
void TDrawGdi::setPenColorAndStyle(const TPenSet &pen, int n)
{
    mPenColor = pen.color;
    if (pen.style >= 2 && pen.style <= 4) {
        SetPenStyle(pen.style, n);
        return;
    }
    mPenStyle = 1;
    mGeometricPenCurrent = false;
    // Copied even when the solid pen was current, since SetPen changed mPenWidth and mPenColor
    // without touching it.
    mCanvasPenWidth = mPenWidth;
    mCanvasPenColor = mPenColor;
    selectCanvasPen();
}

void TDrawGdi::SetFillColor(TColor color)
{
    // Read at the moment of painting, so a path is filled with the colour in force when it is
    // stroked, not when it was begun.
    mFillColor = color;
}

} // namespace zandrel::draw
