#include "foundation/uilogic/gripzone.h"

namespace zandrel {

namespace {

// 0, 1 or 2 for the near border, the middle and the far border along one axis.
int gripBand(int position, int extent, int grip)
{
    if (position < grip)
        return 0;
    return position <= extent - grip ? 1 : 2;
}

} // namespace

int gripZoneAt(QPoint pos, QSize size, int grip)
{
    return 3 * gripBand(pos.y(), size.height(), grip) + gripBand(pos.x(), size.width(), grip);
}

Qt::CursorShape gripZoneCursor(int zone)
{
    switch (zone) {
    case 0:
    case 8:
        return Qt::SizeFDiagCursor;
    case 2:
    case 6:
        return Qt::SizeBDiagCursor;
    case 1:
    case 7:
        return Qt::SizeVerCursor;
    case 3:
    case 5:
        return Qt::SizeHorCursor;
    case MoveGripZone:
        return Qt::SizeAllCursor;
    default:
        return Qt::ArrowCursor;
    }
}

// Every value comes from the start bounds and the total offset, never from the bounds of the previous step, so
// moving the mouse back reverses the drag. The near edge cannot pass the far one (the extent stays at least 1);
// the far edge may meet the near one (extent 0).
QRect dragGripZone(int zone, const QRect &start, const QRect &current, QPoint offset)
{
    int left = current.x();
    int top = current.y();
    int width = current.width();
    int height = current.height();
    const int dx = offset.x();
    const int dy = offset.y();

    if (zone == MoveGripZone)
        return QRect(start.x() + dx, start.y() + dy, width, height);
    if (zone < 0 || zone > 8)
        return current;

    const int row = zone / 3;
    const int column = zone % 3;
    if (row == 0 && dy < start.height()) {
        top = start.y() + dy;
        height = start.height() - dy;
    } else if (row == 2 && start.height() + dy >= 0) {
        height = start.height() + dy;
    }
    if (column == 0 && dx < start.width()) {
        left = start.x() + dx;
        width = start.width() - dx;
    } else if (column == 2 && start.width() + dx >= 0) {
        width = start.width() + dx;
    }
    return QRect(left, top, width, height);
}

} // namespace zandrel
