#include "draw/drawmetafile.h"

#include "draw/gdishapes.h"
#include "draw/qtcolor.h"

#include <QPainter>

namespace zandrel::draw {

TDrawMetafile::TDrawMetafile() : mOutput(std::make_shared<QPicture>()) {}

TDrawMetafile::~TDrawMetafile()
{
    EndDraw();
}

// The picture records in its own units, so the page in 0.01 mm is its frame as it stands, whatever its size;
// smoothing is recorded for whoever plays it back at screen size.
void TDrawMetafile::BeginDraw()
{
    EndDraw();
    *mOutput = QPicture();
    mDrawing = true;
    if (openCanvas(mOutput.get(), QPainter::Antialiasing | QPainter::TextAntialiasing))
        TDrawGdi::BeginDraw();
}

void TDrawMetafile::EndDraw()
{
    if (!mDrawing)
        return;
    mDrawing = false;
    TDrawGdi::EndDraw();
    closeCanvas();
    mOutput->setBoundingRect(QRect(0, 0, mPageWidth, mPageHeight));
}

// The rectangle's edge is painted in the fill colour too, with the thinnest pen, so that adjoining fills meet
// without a gap when the picture is played back small.
void TDrawMetafile::FillRect(const TRect &rect)
{
    QPainter *painter = canvas();
    if (!painter)
        return;
    const QColor fill = toQColor(mFillColor);
    painter->setPen(QPen(fill, 0, Qt::SolidLine, Qt::SquareCap));
    painter->setBrush(fill);
    painter->drawRect(boxOf(rect.left, rect.top, rect.right, rect.bottom));
    painter->setPen(mActivePen);
    ClearBrush();
}

} // namespace zandrel::draw
