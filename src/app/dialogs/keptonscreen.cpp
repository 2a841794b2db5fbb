#include "app/dialogs/keptonscreen.h"

#include <algorithm>
#include <cstdint>

namespace {

// The start of a span of that length moved inside [first, first + room): the far edge first, then the near one,
// so that a span longer than the room starts at first.
int keptInside(int start, int length, int first, int room)
{
    const std::int64_t end = std::int64_t(first) + room - length;
    std::int64_t placed = std::min<std::int64_t>(start, end);
    placed = std::max<std::int64_t>(placed, first);
    return int(placed);
}

} // namespace

QPoint KeptOnScreen(const QRect &frame, const QRect &area)
{
    if (area.isEmpty())
        return frame.topLeft();
    return QPoint(keptInside(frame.x(), frame.width(), area.x(), area.width()),
                  keptInside(frame.y(), frame.height(), area.y(), area.height()));
}
