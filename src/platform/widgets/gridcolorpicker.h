#pragma once

#include "platform/widgets/gridtypes.h"

#include <QColor>
#include <QFrame>
#include <QList>

#include <functional>

namespace platform {

// The colour drop-down of a grid: the palette it offers, in rows of columnCount swatches, and whether it offers
// the full colour dialog as well.
struct GridColorPicker
{
    ColorSelectionStyle selectionStyle = ColorSelectionStyle::ColorCube;
    int columnCount = 8;
    QList<QColor> palette;

    GridColorPicker();
};

// The pop-up that shows a palette as a grid of swatches; a click on a swatch (or Enter on the highlighted one)
// chooses it. Closing it any other way chooses nothing.
class ColorPalettePopup : public QFrame
{
    Q_OBJECT

public:
    ColorPalettePopup(const GridColorPicker &picker, const QColor &current, QWidget *parent = nullptr);

    // The swatch index under a point of this widget, -1 for none.
    int swatchAt(const QPoint &position) const;
    QRect swatchRect(int index) const;
    int highlighted() const { return mHighlighted; }

signals:
    void colorChosen(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void choose(const QColor &color);
    QList<QColor> mPalette;
    int mColumns;
    bool mWithDialog;
    int mHighlighted = -1;
    QColor mCurrent;
};

} // namespace platform
