#pragma once

#include <QPoint>
#include <QRect>

// Where a top-level window of that frame goes so that it stands on the screen area: moved in as little as it
// must; a window larger than the area keeps its top-left corner (title bar and menus) on it.
QPoint KeptOnScreen(const QRect &frame, const QRect &area);
