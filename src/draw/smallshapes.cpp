#include "draw/smallshapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygon>

#include <cmath>
#include <optional>

namespace zandrel::draw {

namespace {

// Outlines up to this many device pixels across are filled; larger ones are rare and left to the stroker.
constexpr qreal LargestFilledOutline = 48;
// A shape's outline is filled only where its pen is at most a device pixel wide: wider, the stroker rounds the
// corners of a few-pixel dot differently enough to show.
constexpr qreal WidestFilledShapePen = 1;
// The arcs of round joins and caps stay within this part of a device pixel of the true circle.
constexpr qreal ArcTolerance = 0.02;

qreal cross(QPointF a, QPointF b)
{
    return a.x() * b.y() - a.y() * b.x();
}

qreal length(QPointF v)
{
    return std::hypot(v.x(), v.y());
}

// The points without repeats (the closing point of a polygon given closed included).
QPolygonF distinctPoints(const QPolygonF &polygon)
{
    QPolygonF points;
    for (const QPointF &point : polygon)
        if (points.isEmpty() || points.back() != point)
            points << point;
    while (points.size() > 1 && points.front() == points.back())
        points.removeLast();
    return points;
}

// +1 or -1 for a convex polygon turning always the same way (straight runs allowed), 0 otherwise.
int convexTurn(const QPolygonF &points)
{
    if (points.size() < 3)
        return 0;
    int turn = 0;
    const qsizetype n = points.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF a = points[i];
        const QPointF b = points[(i + 1) % n];
        const QPointF c = points[(i + 2) % n];
        const qreal z = cross(b - a, c - b);
        if (z == 0)
            continue;
        const int sign = z > 0 ? 1 : -1;
        if (turn == 0)
            turn = sign;
        else if (sign != turn)
            return 0;
    }
    return turn;
}

// The outward unit normal of the edge from a to b of a polygon turning turn.
QPointF outwardNormal(QPointF a, QPointF b, int turn)
{
    const QPointF edge = b - a;
    const qreal size = length(edge);
    // With y downwards a polygon turning positively runs clockwise on screen; its outside is to the left.
    return turn > 0 ? QPointF(edge.y() / size, -edge.x() / size) : QPointF(-edge.y() / size, edge.x() / size);
}

// The arc around centre from the direction from, sweeping sweep radians, without its ends.
void appendSweep(QPolygonF &outline, QPointF centre, qreal reach, QPointF from, qreal sweep, qreal arcStep)
{
    const qreal start = std::atan2(from.y(), from.x());
    const int steps = int(std::ceil(std::abs(sweep) / arcStep));
    for (int i = 1; i < steps; ++i) {
        const qreal angle = start + sweep * i / steps;
        outline << centre + reach * QPointF(std::cos(angle), std::sin(angle));
    }
}

// The arc around centre from the direction from to the direction to, turning the short way, without its ends.
void appendArc(QPolygonF &outline, QPointF centre, qreal reach, QPointF from, QPointF to, qreal arcStep)
{
    appendSweep(outline, centre, reach, from, std::atan2(cross(from, to), from.x() * to.x() + from.y() * to.y()),
                arcStep);
}

// The half circle of a round end around centre, from the direction from through the direction outwards.
void appendEnd(QPolygonF &outline, QPointF centre, qreal reach, QPointF from, QPointF outwards, qreal arcStep)
{
    appendSweep(outline, centre, reach, from, cross(from, outwards) > 0 ? M_PI : -M_PI, arcStep);
}

struct Qualified
{
    qreal reach = 0;
    qreal arcStep = 0;
};

// The pen's half width and the arc step for the painter's scale, or nothing when the pen or the painter does
// not qualify.
std::optional<Qualified> qualify(const QPainter &painter, const QPen &pen, const QRectF &extent)
{
    if (pen.style() != Qt::SolidLine || pen.isCosmetic() || pen.widthF() <= 0 ||
        pen.brush().style() != Qt::SolidPattern || pen.color().alpha() != 255)
        return std::nullopt;
    const QTransform &world = painter.worldTransform();
    if (world.type() > QTransform::TxScale || world.m11() <= 0 || world.m22() <= 0)
        return std::nullopt;
    const qreal reach = pen.widthF() / 2;
    const qreal scale = std::max(world.m11(), world.m22());
    if ((std::max(extent.width(), extent.height()) + 2 * reach) * scale > LargestFilledOutline)
        return std::nullopt;
    const qreal deviceReach = reach * scale;
    const qreal arcStep = deviceReach <= ArcTolerance ? M_PI : 2 * std::acos(1 - ArcTolerance / deviceReach);
    return Qualified{reach, arcStep};
}

void fillPolygon(QPainter &painter, const QPolygonF &polygon, const QColor &color)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(polygon, Qt::WindingFill);
}

} // namespace

QPolygonF grownConvexPolygon(const QPolygonF &polygon, qreal reach, qreal arcStep)
{
    const QPolygonF points = distinctPoints(polygon);
    const int turn = convexTurn(points);
    if (turn == 0)
        return {};
    QPolygonF outline;
    const qsizetype n = points.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF previous = points[(i + n - 1) % n];
        const QPointF corner = points[i];
        const QPointF next = points[(i + 1) % n];
        const QPointF in = outwardNormal(previous, corner, turn);
        const QPointF out = outwardNormal(corner, next, turn);
        outline << corner + reach * in;
        appendArc(outline, corner, reach, in, out, arcStep);
        outline << corner + reach * out;
    }
    return outline;
}

QPolygonF shrunkConvexPolygon(const QPolygonF &polygon, qreal reach)
{
    const QPolygonF points = distinctPoints(polygon);
    const int turn = convexTurn(points);
    if (turn == 0)
        return {};
    QPolygonF inner;
    const qsizetype n = points.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF in = outwardNormal(points[(i + n - 1) % n], points[i], turn);
        const QPointF out = outwardNormal(points[i], points[(i + 1) % n], turn);
        const qreal along = 1 + in.x() * out.x() + in.y() * out.y();
        inner << points[i] - reach * (in + out) / along;
    }
    // Nothing is left when an edge turned round.
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF before = points[(i + 1) % n] - points[i];
        const QPointF after = inner[(i + 1) % n] - inner[i];
        if (before.x() * after.x() + before.y() * after.y() <= 0)
            return {};
    }
    return inner;
}

QPolygonF segmentOutline(QPointF start, QPointF end, qreal reach, Qt::PenCapStyle cap, qreal arcStep)
{
    const QPointF along = end - start;
    const qreal size = length(along);
    if (size == 0)
        return {};
    const QPointF unit = along / size;
    const QPointF side(-unit.y() * reach, unit.x() * reach);
    const QPointF extension = cap == Qt::SquareCap ? unit * reach : QPointF();
    const QPointF a = start - extension;
    const QPointF b = end + extension;
    QPolygonF outline;
    outline << a + side << b + side;
    if (cap == Qt::RoundCap)
        appendEnd(outline, b, reach, side / reach, unit, arcStep);
    outline << b - side << a - side;
    if (cap == Qt::RoundCap)
        appendEnd(outline, a, reach, -side / reach, -unit, arcStep);
    return outline;
}

bool paintSmallOutlinedPolygon(QPainter &painter, const QPolygon &polygon, const QPen &pen, bool filled,
                               const QColor &fill)
{
    // An outline alone at a pixel's width is drawn by Qt's thin-line stroker, which a ring does not match.
    if (polygon.size() < 3 || !filled || fill.alpha() != 255 || pen.joinStyle() != Qt::RoundJoin)
        return false;
    const std::optional<Qualified> fit = qualify(painter, pen, QRectF(polygon.boundingRect()));
    if (!fit || 2 * fit->reach * painter.worldTransform().m11() > WidestFilledShapePen)
        return false;
    const QPolygonF points(polygon);
    const QPolygonF outline = grownConvexPolygon(points, fit->reach, fit->arcStep);
    if (outline.isEmpty())
        return false;
    if (filled && fill.rgba() == pen.color().rgba()) {
        fillPolygon(painter, outline, fill);
        return true;
    }
    const QPolygonF inner = shrunkConvexPolygon(points, fit->reach);
    if (filled) {
        fillPolygon(painter, outline, pen.color());
        if (!inner.isEmpty())
            fillPolygon(painter, inner, fill);
        return true;
    }
    QPainterPath ring;
    ring.addPolygon(outline);
    ring.addPolygon(inner);
    ring.setFillRule(Qt::OddEvenFill);
    painter.fillPath(ring, pen.color());
    return true;
}

bool paintThinSegment(QPainter &painter, const QPainterPath &path, const QPen &pen)
{
    if (path.elementCount() != 2 || !path.elementAt(0).isMoveTo() || !path.elementAt(1).isLineTo())
        return false;
    const QPointF start = path.elementAt(0);
    const QPointF end = path.elementAt(1);
    // A segment's outline is exact at any length: only the pen's width is checked.
    const std::optional<Qualified> fit = qualify(painter, pen, QRectF());
    if (!fit)
        return false;
    const QPolygonF outline = segmentOutline(start, end, fit->reach, pen.capStyle(), fit->arcStep);
    if (outline.isEmpty())
        return false;
    fillPolygon(painter, outline, pen.color());
    return true;
}

} // namespace zandrel::draw
