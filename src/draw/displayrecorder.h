#pragma once

#include "draw/displaylist.h"
#include "draw/gditext.h"

#include <QColor>
#include <QList>

#include <memory>
#include <optional>

class QFont;
class QImage;
class QPainterPath;
class QPen;
class QPolygon;

namespace zandrel::draw {

// Collects the drawing calls of one drawing, in page units, and makes the display list of them. Pens and fonts
// are kept once for the records that use them in a row.
class TDisplayRecorder
{
public:
    TDisplayRecorder();
    ~TDisplayRecorder();

    // Drops what was recorded.
    void clear();

    // A box filled with the colour; edged also draws its edge in the colour with the thinnest pen.
    void addFill(const QRectF &box, const QColor &color, bool edged);
    // A path filled with fill (odd-even) when given, then stroked with pen when given.
    void addPath(const QPainterPath &path, const std::optional<QColor> &fill, const QPen *pen);
    // An ellipse in the box, or the box itself, outlined with the pen and filled with fill when given.
    void addEllipse(const QRectF &box, const QPen &pen, const std::optional<QColor> &fill);
    void addRectangle(const QRectF &box, const QPen &pen, const std::optional<QColor> &fill);
    void addPolygon(const QPolygon &polygon, const QPen &pen, const std::optional<QColor> &fill);
    // The image stretched into the box; nothing for a null image.
    void addImage(const QRectF &box, const QImage &image);
    // Text runs in the font and colour.
    void addText(const QList<TextRun> &runs, const QFont &font, const QColor &color);

    // The list of what was recorded over the frame; the recorder is empty afterwards.
    TDisplayList finish(const QRect &frame);

private:
    std::int32_t penIndex(const QPen &pen);
    std::int32_t fontIndex(const QFont &font);

    std::unique_ptr<TDisplayData> mData;
};

} // namespace zandrel::draw
