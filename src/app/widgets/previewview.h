#pragma once

#include <QPicture>
#include <QWidget>

#include <optional>

// The preview's page: as large as the chart at the zoom, yet it keeps no image of that size. Each paint plays
// the picture back into the exposed part only, stretched from the picture's frame onto the whole widget.
class TPreviewView : public QWidget
{
    Q_OBJECT

public:
    explicit TPreviewView(QWidget *parent = nullptr);

    // The picture shown (none shows white) and the view's size; repaints. The view keeps its own copy (shared
    // until the drawing changes), so a facade that drops its picture while a dialog's event loop paints leaves
    // the page as it was.
    void showPicture(std::optional<QPicture> picture, const QSize &size);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<QPicture> mPicture;
};
