#include "draw/gdishapes.h"

#include <cmath>

namespace zandrel::draw {

QRectF boxOf(int left, int top, int right, int bottom)
{
    return QRectF(QPointF(left, top), QPointF(right, bottom)).normalized();
}

std::variant<QRectF, QPolygon> circleMarker(int x, int y, int r)
{
    if (r > 49)
        return boxOf(x - r + 1, y - r + 1, x + r, y + r);
    // A small circle drawn as a polygon stays round at the few pixels it covers on screen.
    const double c = 0.7071;
    const double cx = x;
    const double cy = y;
    const double radius = r;
    const auto at = [](double value) { return static_cast<int>(std::trunc(value)); };
    QPolygon octagon;
    octagon << QPoint(at(cx + radius), y) << QPoint(at(cx + c * radius), at(cy - c * radius))
            << QPoint(x, at(cy - radius)) << QPoint(at(cx - c * radius), at(cy - c * radius))
            << QPoint(at(cx - radius), y) << QPoint(at(cx - c * radius), at(cy + c * radius))
            << QPoint(x, at(cy + radius)) << QPoint(at(cx + c * radius), at(cy + c * radius));
    return octagon;
}

QPolygon trianglePoints(int x, int y, int w, int h)
{
    QPolygon triangle;
    triangle << QPoint(x, y) << QPoint(x + w / 2, y - h) << QPoint(x + w, y) << QPoint(x, y);
    return triangle;
}

namespace {

// The parametric angle (degrees, counter-clockwise with y up) at which the ray from the centre through the point
// meets the ellipse.
qreal rayAngle(const QRectF &box, int x, int y)
{
    const qreal dx = x - box.center().x();
    const qreal dy = box.center().y() - y;
    return std::atan2(dy * box.width() / 2, dx * box.height() / 2) * 180.0 / M_PI;
}

} // namespace

QPainterPath arcPath(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    const QRectF box = boxOf(x1, y1, x2, y2);
    const qreal start = rayAngle(box, x3, y3);
    qreal span = rayAngle(box, x4, y4) - start;
    while (span <= 0)
        span += 360;
    QPainterPath path;
    path.arcMoveTo(box, start);
    path.arcTo(box, start, span);
    return path;
}

} // namespace zandrel::draw
