#pragma once

#include "draw/displaylist.h"
#include "draw/shapeimages.h"

#include <QWidget>

#include <optional>

// The preview's page: as large as the chart at the zoom, yet it keeps no image of that size. Each paint plays
// the records of the drawing that meet the exposed part only, stretched from the drawing's frame onto the whole
// widget; the small shapes that recur are copied from images kept from paint to paint, and from drawing to drawing,
// until the zoom changes.
class TPreviewView : public QWidget
{
    Q_OBJECT

public:
    explicit TPreviewView(QWidget *parent = nullptr);

    // The drawing shown (none shows white) and the view's size; repaints. The view keeps its own copy (sharing
    // the records), so a facade that drops its drawing while a dialog's event loop paints leaves the page as it
    // was.
    void showPicture(std::optional<zandrel::draw::TDisplayList> picture, const QSize &size);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<zandrel::draw::TDisplayList> mPicture;
    zandrel::draw::TShapeImages mShapeImages;
};
