#pragma once

#include "draw/drawgdi.h"
#include "draw/gdishapes.h"
#include "draw/qtcolor.h"

#include <QImage>
#include <QPainter>
#include <QPicture>

// The drawing as the preview had it before it kept its own records, for measuring against: the canvas back-end
// recording a QPicture, and the canvas back-end painting straight into the region of the page a view shows.
namespace grundora::bench {

class PictureRecording : public zandrel::draw::TDrawGdi
{
public:
    ~PictureRecording() override { EndDraw(); }

    void BeginDraw() override
    {
        EndDraw();
        mPicture = QPicture();
        mDrawing = true;
        if (openCanvas(&mPicture, QPainter::Antialiasing | QPainter::TextAntialiasing))
            TDrawGdi::BeginDraw();
    }

    void EndDraw() override
    {
        if (!mDrawing)
            return;
        mDrawing = false;
        TDrawGdi::EndDraw();
        closeCanvas();
        mPicture.setBoundingRect(QRect(0, 0, mPageWidth, mPageHeight));
    }

    // The edge in the fill colour with the thinnest pen, as the picture had it.
    void FillRect(const TRect &rect) override
    {
        QPainter *painter = canvas();
        if (!painter)
            return;
        const QColor fill = zandrel::draw::toQColor(mFillColor);
        painter->setPen(QPen(fill, 0, Qt::SolidLine, Qt::SquareCap));
        painter->setBrush(fill);
        painter->drawRect(zandrel::draw::boxOf(rect.left, rect.top, rect.right, rect.bottom));
        painter->setPen(mActivePen);
        ClearBrush();
    }

    const QPicture &picture() const { return mPicture; }

private:
    QPicture mPicture;
    bool mDrawing = false;
};

// Paints the drawing straight into image, the page scaled by scale and moved up by top pixels, smoothed as the
// preview paints.
class DirectPainting : public zandrel::draw::TDrawGdi
{
public:
    DirectPainting(QImage &image, double scale, int top) : mImage(image), mScale(scale), mTop(top) {}
    ~DirectPainting() override { EndDraw(); }

    void BeginDraw() override
    {
        EndDraw();
        mDrawing = true;
        if (!openCanvas(&mImage, QPainter::Antialiasing | QPainter::TextAntialiasing))
            return;
        canvas()->setClipRect(mImage.rect());
        canvas()->translate(0, -mTop);
        canvas()->scale(mScale, mScale);
        TDrawGdi::BeginDraw();
    }

    void EndDraw() override
    {
        if (!mDrawing)
            return;
        mDrawing = false;
        TDrawGdi::EndDraw();
        closeCanvas();
    }

private:
    QImage &mImage;
    double mScale;
    int mTop;
    bool mDrawing = false;
};

} // namespace grundora::bench
