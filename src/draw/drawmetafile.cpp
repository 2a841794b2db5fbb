#include "draw/drawmetafile.h"

#include "draw/gditext.h"
#include "draw/gdishapes.h"
#include "draw/qtcolor.h"

#include <QPainter>

namespace zandrel::draw {

TDrawMetafile::TDrawMetafile() : mOutput(std::make_shared<TDisplayList>()) {}

TDrawMetafile::~TDrawMetafile()
{
    EndDraw();
}

// The drawing is recorded in page units, so the page in 0.01 mm is its frame as it stands, whatever its size.
// The painter that keeps the state stands on a picture, so that text measures as it always did.
void TDrawMetafile::BeginDraw()
{
    EndDraw();
    *mOutput = TDisplayList();
    mRecorder.clear();
    mDrawing = true;
    if (openCanvas(&mMeasuringDevice, QPainter::Antialiasing | QPainter::TextAntialiasing))
        TDrawGdi::BeginDraw();
}

void TDrawMetafile::EndDraw()
{
    if (!mDrawing)
        return;
    mDrawing = false;
    TDrawGdi::EndDraw();
    closeCanvas();
    mMeasuringDevice = QPicture();
    *mOutput = mRecorder.finish(QRect(0, 0, mPageWidth, mPageHeight));
}

std::optional<QColor> TDrawMetafile::fillWhen(bool fill) const
{
    return fill ? std::optional<QColor>(toQColor(mFillColor)) : std::nullopt;
}

// The rectangle's edge is painted in the fill colour too, with the thinnest pen, so that adjoining fills meet
// without a gap when the drawing is played back small.
void TDrawMetafile::FillRect(const TRect &rect)
{
    if (canvas())
        mRecorder.addFill(boxOf(rect.left, rect.top, rect.right, rect.bottom), toQColor(mFillColor), true);
}

void TDrawMetafile::DrawPicture(int x, int y, int w, int h, const QImage *graphic, int, int, const QString &)
{
    if (canvas() && graphic)
        mRecorder.addImage(boxOf(x, y, x + w, y + h), *graphic);
}

void TDrawMetafile::drawEllipseBox(const QRectF &box, bool fill)
{
    if (canvas())
        mRecorder.addEllipse(box, mActivePen, fillWhen(fill));
}

void TDrawMetafile::drawPolygonPoints(const QPolygon &points, bool fill)
{
    if (canvas())
        mRecorder.addPolygon(points, mActivePen, fillWhen(fill));
}

void TDrawMetafile::drawRectangleBox(const QRectF &box, bool fill)
{
    if (canvas())
        mRecorder.addRectangle(box, mActivePen, fillWhen(fill));
}

void TDrawMetafile::paintPath(const QPainterPath &outline, bool fill, bool draw)
{
    if (canvas())
        mRecorder.addPath(outline, fillWhen(fill), draw ? &mActivePen : nullptr);
}

// Text is laid out now, in the font the painter holds (narrowed where it was), and kept as the runs it is drawn as.
void TDrawMetafile::drawText(QPoint point, int textAlign, const QString &text)
{
    QPainter *painter = canvas();
    if (!painter)
        return;
    mRecorder.addText(
        alignedTextRuns(painter->font(), painter->device(), point, textAlign, mFont.angle, mVerticalText, text),
        painter->font(), toQColor(mTextColor));
}

void TDrawMetafile::drawTextBox(const QRectF &box, int boxFlags, int angleTenths, const QString &text)
{
    QPainter *painter = canvas();
    if (!painter)
        return;
    mRecorder.addText(
        wrappedTextRuns(painter->font(), painter->device(), box, boxFlags, angleTenths, mVerticalText, text),
        painter->font(), toQColor(mTextColor));
}

} // namespace zandrel::draw
