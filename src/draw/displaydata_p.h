#pragma once

// The inside of a display list, shared by the recorder that fills it and the list that plays it; nothing else
// includes this.

#include "draw/gditext.h"
#include "draw/recordindex.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QPolygon>
#include <QRect>
#include <QRectF>

#include <cstdint>
#include <variant>
#include <vector>

namespace zandrel::draw {

struct TDisplayRecord
{
    enum class Kind : std::uint8_t {
        Fill,       // box filled with colour, no outline
        EdgedFill,  // box filled with colour, its edge drawn in colour with the thinnest pen
        Path,       // path filled (odd-even) with colour when fill, stroked with the pen when stroke
        Ellipse,    // in box, outlined with the pen, filled with colour when fill
        Polygon,    // polygon (odd-even), outlined with the pen, filled with colour when fill
        Rectangle,  // box, outlined with the pen, filled with colour when fill
        Image,      // image stretched into box
        Text,       // text run in font and colour
    };

    Kind kind = Kind::Fill;
    bool fill = false;
    bool stroke = false;
    // Index of the pen (shapes, paths) or of the font (text) in the drawing's tables; -1 for none.
    std::int32_t style = -1;
    QRgb color = 0;
    QRectF box;
    std::variant<std::monostate, QPolygon, QPainterPath, QImage, TextRun> shape;
};

struct TDisplayData
{
    TDisplayData() = default;
    TDisplayData(const TDisplayData &) = delete;
    TDisplayData &operator=(const TDisplayData &) = delete;

    QRect frame;
    std::vector<TDisplayRecord> records;
    // The box each record paints in (pens included), in page units.
    std::vector<QRectF> boxes;
    std::vector<QPen> pens;
    std::vector<QFont> fonts;
    TRecordIndex index;
};

} // namespace zandrel::draw
