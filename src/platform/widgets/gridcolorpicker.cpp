/*
 * Shows a palette as a popup grid of swatches and reports the colour picked by mouse or keyboard.
 * The popup takes its palette, column count and selection style from the picker when it is built,
 * and its size is fixed then. Painting and hit testing share one swatch geometry, and mouse and
 * keys move the same highlight. A pick emits the colour and closes the popup.
 */
#include "platform/widgets/gridcolorpicker.h"

#include "platform/widgets/colorchoicedialog.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace platform {

namespace {
constexpr int kSwatch = 14;
constexpr int kGap = 2;
constexpr int kMargin = 4;
constexpr int kDialogRowHeight = 22;

QString moreColoursCaption()
{
    return QStringLiteral("その他の色...");
}
} // namespace

// Sixteen basic colours until the owner fills the palette.
GridColorPicker::GridColorPicker()
{
    // fromRgb ignores the alpha bits, so 0x000000 becomes opaque black.
    for (const auto rgb : {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xc0c0c0,
                           0x808080, 0xff0000, 0x00ff00, 0xffff00, 0x0000ff, 0xff00ff, 0x00ffff, 0xffffff})
        palette.append(QColor::fromRgb(static_cast<QRgb>(rgb)));
}

// The column count is raised to at least 1 because the layout divides by it.
ColorPalettePopup::ColorPalettePopup(const GridColorPicker &picker, const QColor &current, QWidget *parent)
    : QFrame(parent, Qt::Popup),
      mPalette(picker.palette),
      mColumns(qMax(1, picker.columnCount)),
      mWithDialog(picker.selectionStyle != ColorSelectionStyle::Discrete),
      mCurrent(current)
{
    setFrameShape(QFrame::Box);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Rounds up so a part-filled last row counts: 16 colours in 5 columns give (16 + 4) / 5 = 4
    // rows.
    const int rows = (static_cast<int>(mPalette.size()) + mColumns - 1) / mColumns;
    const int width = 2 * kMargin + mColumns * (kSwatch + kGap) - kGap;
    // An empty palette has 0 rows, and the bound stops the dropped last gap from making that -2.
    const int height = 2 * kMargin + qMax(0, rows * (kSwatch + kGap) - kGap) + (mWithDialog ? kDialogRowHeight : 0);
    setFixedSize(width, height);
    // Gives -1, no highlight, when the current colour is not in the palette.
    mHighlighted = static_cast<int>(mPalette.indexOf(current));
}

QRect ColorPalettePopup::swatchRect(int index) const
{
    const int column = index % mColumns;
    const int row = index / mColumns;
    return {kMargin + column * (kSwatch + kGap), kMargin + row * (kSwatch + kGap), kSwatch, kSwatch};
}

int ColorPalettePopup::swatchAt(const QPoint &position) const
{
    for (int i = 0; i < mPalette.size(); ++i) {
        // Growing each swatch by a pixel splits the 2-pixel gap between neighbours: the first
        // covers x 3 to 18, the second starts at 19.
        if (swatchRect(i).adjusted(-1, -1, 1, 1).contains(position))
            return i;
    }
    return -1;
}

void ColorPalettePopup::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    for (int i = 0; i < mPalette.size(); ++i) {
        const QRect r = swatchRect(i);
        painter.fillRect(r, mPalette[i]);
        painter.setPen(QColor(128, 128, 128));
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        if (i == mHighlighted) {
            painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
            painter.drawRect(r.adjusted(-1, -1, 0, 0));
        }
    }
    if (mWithDialog) {
        const QRect r(kMargin, height() - kMargin - kDialogRowHeight + 4, width() - 2 * kMargin, kDialogRowHeight - 4);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(r, Qt::AlignCenter, moreColoursCaption());
    }
}

void ColorPalettePopup::mouseMoveEvent(QMouseEvent *event)
{
    const int index = swatchAt(event->position().toPoint());
    // Over a margin the last highlight stays.
    if (index != mHighlighted && index >= 0) {
        mHighlighted = index;
        update();
    }
}

void ColorPalettePopup::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint position = event->position().toPoint();
    // A popup grabs the mouse, so releases outside it arrive here too and close it without a
    // choice.
    if (!rect().contains(position)) {
        close();
        return;
    }
    const int index = swatchAt(position);
    if (index >= 0) {
        choose(mPalette[index]);
        return;
    }
    if (mWithDialog && position.y() >= height() - kMargin - kDialogRowHeight) {
        // Hidden first so that the popup's grab does not compete with the modal dialog.
        hide();
        ColorChoiceDialog dialog(mCurrent, parentWidget());
        if (dialog.exec() == QDialog::Accepted)
            choose(dialog.currentColor());
        else
            close();
    }
}

void ColorPalettePopup::keyPressEvent(QKeyEvent *event)
{
    const int count = static_cast<int>(mPalette.size());
    int next = mHighlighted < 0 ? 0 : mHighlighted;
    switch (event->key()) {
    case Qt::Key_Left: next -= 1; break;
    case Qt::Key_Right: next += 1; break;
    case Qt::Key_Up: next -= mColumns; break;
    case Qt::Key_Down: next += mColumns; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (mHighlighted >= 0 && mHighlighted < count)
            choose(mPalette[mHighlighted]);
        return;
    case Qt::Key_Escape: close(); return;
    default: QFrame::keyPressEvent(event); return;
    }
    // A step off either end is ignored; Left and Right run on across row ends, as from 7 to 8 with
    // 8 columns.
    if (next >= 0 && next < count) {
        mHighlighted = next;
        update();
    }
}

void ColorPalettePopup::choose(const QColor &color)
{
    emit colorChosen(color);
    close();
}

} // namespace platform
