#include "draw/drawdisp.h"

#include <QPainter>

namespace zandrel::draw {

TDrawDisp::TDrawDisp() : mBitmap(std::make_shared<QImage>()) {}

TDrawDisp::~TDrawDisp()
{
    EndDraw();
}

// Shapes are drawn without smoothing, pixel for pixel as on a device bitmap; text keeps its smoothing. A page of
// no size makes an empty image and nothing is drawn.
void TDrawDisp::BeginDraw()
{
    EndDraw();
    *mBitmap = mPageWidth > 0 && mPageHeight > 0 ? QImage(mPageWidth, mPageHeight, QImage::Format_RGB888) : QImage();
    if (mBitmap->isNull())
        return;
    mBitmap->fill(Qt::white);
    if (openCanvas(mBitmap.get(), QPainter::TextAntialiasing))
        TDrawGdi::BeginDraw();
}

// The painter lets the image go, so that the drawing can be shown or copied.
void TDrawDisp::EndDraw()
{
    if (!canvas())
        return;
    TDrawGdi::EndDraw();
    closeCanvas();
}

} // namespace zandrel::draw
