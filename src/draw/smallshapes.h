#pragma once

#include <QColor>
#include <QPolygonF>

class QPainter;
class QPainterPath;
class QPen;
class QPolygon;

// Outlines with wide pens painted as filled polygons. Qt's stroker makes a wide pen's outline anew for every
// small shape and every short line, which costs far more than the few pixels they cover; the same outline,
// worked out here and filled, paints the same pixels. Only solid, opaque, geometric pens on a painter that is not
// turned qualify; anything else is left to the stroker.
namespace zandrel::draw {

// The outline of a convex polygon stroked with a round-joined pen of half-width reach: the polygon grown by
// reach, its corners rounded by arcs of at most arcStep radians. Empty for a polygon of fewer than three distinct
// points or one that is not convex.
QPolygonF grownConvexPolygon(const QPolygonF &polygon, qreal reach, qreal arcStep);

// The convex polygon shrunk by reach (its edges moved inwards); empty when nothing is left of it.
QPolygonF shrunkConvexPolygon(const QPolygonF &polygon, qreal reach);

// The outline of the segment from start to end stroked with a pen of half-width reach and the cap (flat, square,
// or round with arcs of at most arcStep radians). Empty for a segment of no length.
QPolygonF segmentOutline(QPointF start, QPointF end, qreal reach, Qt::PenCapStyle cap, qreal arcStep);

// Paints the closed polygon filled with fill and outlined with the pen (round joins), as drawPolygon would; false,
// painting nothing, when it does not qualify (an outline alone never does).
bool paintSmallOutlinedPolygon(QPainter &painter, const QPolygon &polygon, const QPen &pen, bool filled,
                               const QColor &fill);

// Paints a path of one straight segment stroked with the pen, as strokePath would; false, painting nothing, for
// any other path or a pen that does not qualify.
bool paintThinSegment(QPainter &painter, const QPainterPath &path, const QPen &pen);

} // namespace zandrel::draw
