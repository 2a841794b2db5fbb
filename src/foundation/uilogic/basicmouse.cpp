/*
 * Tracks a drag as a flag and start point; ending one clears the flag but keeps that point.
 */
#include "foundation/uilogic/basicmouse.h"

namespace zandrel {

void TBasicMouse::BeginDrag(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
    mDragging = true;
    mStartX = x;
    mStartY = y;
}

void TBasicMouse::MouseUp(QWidget *, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    mDragging = false;
}

void TBasicMouse::Cancel()
{
    mDragging = false;
}

} // namespace zandrel
