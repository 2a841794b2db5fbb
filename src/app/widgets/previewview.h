#pragma once

#include <QWidget>

class QPicture;

// The preview's page: as large as the chart at the zoom, yet it keeps no image of that size. Each paint plays
// the picture back into the exposed part only, stretched from the picture's frame onto the whole widget.
class TPreviewView : public QWidget
{
    Q_OBJECT

public:
    explicit TPreviewView(QWidget *parent = nullptr);

    // The picture shown (not owned; null shows white) and the view's size; repaints.
    void showPicture(const QPicture *picture, const QSize &size);
    const QPicture *picture() const { return mPicture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QPicture *mPicture = nullptr;
};
