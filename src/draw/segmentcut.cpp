#include "draw/segmentcut.h"

#include <algorithm>

namespace zandrel::draw {

namespace {

// Narrows [enter, leave] of the line's parameter to where offset + t * step <= limit; false when nothing is left.
bool narrow(qreal step, qreal limit, qreal offset, qreal &enter, qreal &leave)
{
    if (step == 0)
        return offset <= limit;
    const qreal t = (limit - offset) / step;
    if (step > 0)
        leave = std::min(leave, t);
    else
        enter = std::max(enter, t);
    return enter <= leave;
}

} // namespace

// Each of the area's four sides narrows the line's parameter range (Liang and Barsky's way).
std::optional<QLineF> segmentPartWithin(const QLineF &segment, const QRectF &area)
{
    const QRectF box = area.normalized();
    const qreal dx = segment.dx();
    const qreal dy = segment.dy();
    const QPointF start = segment.p1();
    qreal enter = 0;
    qreal leave = 1;
    if (!narrow(-dx, -box.left(), -start.x(), enter, leave) || !narrow(dx, box.right(), start.x(), enter, leave) ||
        !narrow(-dy, -box.top(), -start.y(), enter, leave) || !narrow(dy, box.bottom(), start.y(), enter, leave))
        return std::nullopt;
    const QPointF first = enter > 0 ? start + enter * QPointF(dx, dy) : start;
    const QPointF last = leave < 1 ? start + leave * QPointF(dx, dy) : segment.p2();
    return QLineF(first, last);
}

} // namespace zandrel::draw
