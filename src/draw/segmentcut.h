#pragma once

#include <QLineF>
#include <QRectF>

#include <optional>

// The part of a long line that a painted area needs. Qt strokes (and dashes) a whole line before it clips, so a
// rule across the page costs as much in a 50-pixel strip as in the whole view; cut to the area first, it costs
// what the strip shows.
namespace zandrel::draw {

// The part of segment inside area (edges included), running the same way; nothing when none of it is inside. A
// segment of no length is kept whole when its point is inside.
std::optional<QLineF> segmentPartWithin(const QLineF &segment, const QRectF &area);

} // namespace zandrel::draw
