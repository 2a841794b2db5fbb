#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

// The geometry of moving and sizing a control by its border: which grip zone lies under the mouse, which cursor
// shows it, and where a drag from a zone puts the control. Zones are numbered row by row over a 3 x 3 division of
// the control: 0 1 2 along the top, 3 4 5 through the middle (4 moves the whole control), 6 7 8 along the bottom.
namespace zandrel {

constexpr int NoGripZone = -1;
constexpr int MoveGripZone = 4;

// The zone under pos (in the control's own pixels) for a control of the given size and a grip border of grip
// pixels. The left and top borders win where opposite borders overlap; pos is not checked against the size.
int gripZoneAt(QPoint pos, QSize size, int grip);

// The cursor that shows what a drag in the zone does; the arrow for NoGripZone or any other number.
Qt::CursorShape gripZoneCursor(int zone);

// The control's bounds after a drag from zone by the total cursor offset since the drag began, computed from the
// bounds at its start. An edge whose move would turn its side's extent negative or to zero stays where current
// has it; NoGripZone returns current unchanged.
QRect dragGripZone(int zone, const QRect &start, const QRect &current, QPoint offset);

} // namespace zandrel
