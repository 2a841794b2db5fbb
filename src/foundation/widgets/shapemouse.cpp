#include "foundation/widgets/shapemouse.h"

#include "foundation/uilogic/gripzone.h"

#include <QCursor>
#include <QGuiApplication>

namespace zandrel {

TShapeMouse::TShapeMouse(int id)
    : TBasicMouse(id)
{
}

TShapeMouse::~TShapeMouse()
{
    restoreCursor();
}

// The event's position is not used: the drag follows the screen position of the cursor, which stays meaningful
// while the control itself moves under the mouse.
void TShapeMouse::MouseDown(QWidget *control, Qt::MouseButton button, Qt::KeyboardModifiers shift, int, int)
{
    const QPoint cursor = QCursor::pos();
    BeginDrag(button, shift, cursor.x(), cursor.y());
    mControl = control;
    mStartBounds = control ? control->geometry() : QRect(0, 0, 0, 0);
}

void TShapeMouse::MouseMove(QWidget *control, Qt::KeyboardModifiers, int x, int y)
{
    if (isDragging()) {
        if (!mControl)
            return;
        const QPoint offset = QCursor::pos() - QPoint(startX(), startY());
        mControl->setGeometry(dragGripZone(mZone, mStartBounds, mControl->geometry(), offset));
        return;
    }
    if (!control)
        return;
    mZone = gripZoneAt(QPoint(x, y), control->size(), mGrip);
    showCursor(gripZoneCursor(mZone));
}

void TShapeMouse::MouseUp(QWidget *control, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    TBasicMouse::MouseUp(control, button, shift, x, y);
    restoreCursor();
}

void TShapeMouse::Cancel()
{
    TBasicMouse::Cancel();
    restoreCursor();
}

// The zone cursor is application-wide, like a drag that may leave the control; one override is pushed at most,
// so restoring pops exactly what this object set.
void TShapeMouse::showCursor(Qt::CursorShape shape)
{
    if (mOverridingCursor) {
        QGuiApplication::changeOverrideCursor(QCursor(shape));
    } else {
        QGuiApplication::setOverrideCursor(QCursor(shape));
        mOverridingCursor = true;
    }
}

void TShapeMouse::restoreCursor()
{
    if (!mOverridingCursor)
        return;
    QGuiApplication::restoreOverrideCursor();
    mOverridingCursor = false;
}

} // namespace zandrel
