#pragma once

#include <QPointF>
#include <QRectF>
#include <QList>
#include <QString>
#include <QTransform>

class QFont;
class QPainter;
class QPaintDevice;

// Text on a QPainter the way a device context draws it: a reference point with left/centre/right and top/bottom
// flags, an escapement in tenths of a degree counter-clockwise, and vertical-writing ("@") faces, which have no
// font of their own here: their text runs down the column one character at a time, full-width characters
// upright and the others turned a quarter clockwise, as such a face shows them.
namespace zandrel::draw {

// True for the characters a vertical face keeps upright: the full-width (double-byte) ones.
bool isUprightInColumn(char32_t character);

// The text's advance and cell height (ascent plus descent) in the painter's font, device units, rounded.
QSize textCellExtent(const QFont &font, const QPaintDevice *device, const QString &text);

// One piece of text as it is drawn: from its baseline start in its own frame (relative to the painter's), with
// its advance. A line is one run; a vertical face's line is a run per character.
struct TextRun
{
    QTransform frame;
    QPointF start;
    QString text;
    qreal advance = 0;
    // The font's ascent and descent, for the box the run covers.
    qreal ascent = 0;
    qreal descent = 0;
};

// The runs drawAlignedText draws in the font, measured on the device.
QList<TextRun> alignedTextRuns(const QFont &font, const QPaintDevice *device, QPointF reference, int textAlign,
                               int angleTenths, bool verticalFace, const QString &text);

// The runs drawWrappedText draws in the font, measured on the device.
QList<TextRun> wrappedTextRuns(const QFont &font, const QPaintDevice *device, const QRectF &box, int boxFlags,
                               int angleTenths, bool verticalFace, const QString &text);

// Draws one line with the painter's font and pen; textAlign holds the reference flags of textplacement.h.
void drawAlignedText(QPainter &painter, QPointF reference, int textAlign, int angleTenths, bool verticalFace,
                     const QString &text);

// Height of the text wrapped at word boundaries into lines no wider than width (lines times the cell height).
int wrappedTextHeight(const QFont &font, const QPaintDevice *device, const QString &text, int width);

// Draws the text wrapped into box (a box whose width is the line length), each line placed by the box flags
// (left, centre or right); turned by the escapement about the box: at 2700 the lines run down from its top-right
// corner as columns, at 900 up from its bottom-left corner.
void drawWrappedText(QPainter &painter, const QRectF &box, int boxFlags, int angleTenths, bool verticalFace,
                     const QString &text);

} // namespace zandrel::draw
