/*
 * Replays a recorded drawing at each paint, stretched from the record's frame to the widget's
 * size.
 */
#include "app/preview/previewview.h"

#include <QPaintEvent>
#include <QPainter>

TPreviewView::TPreviewView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(1, 1);
}

void TPreviewView::showPicture(std::optional<zandrel::draw::TDisplayList> picture, const QSize &size)
{
    mPicture = std::move(picture);
    resize(size);
    update();
}

void TPreviewView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    // The opaque attribute keeps Qt from erasing the background, so this fill must precede the
    // early returns.
    painter.fillRect(event->rect(), Qt::white);
    if (!mPicture || width() <= 0 || height() <= 0)
        return;
    const QRect frame = mPicture->frame();
    if (frame.width() <= 0 || frame.height() <= 0)
        return;
    // Scaling comes first, so the translation is in the drawing's own units.
    painter.scale(double(width()) / frame.width(), double(height()) / frame.height());
    painter.translate(-frame.topLeft());
    mPicture->playExposed(painter, event->rect(), &mShapeImages);
}
