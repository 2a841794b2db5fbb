#pragma once

#include "foundation/uilogic/basicmouse.h"

#include <QPointer>
#include <QWidget>

namespace zandrel {

// Moves and sizes a control with the mouse by the grip zones of its border (foundation/gripzone.h). The owner
// forwards the control's mouse events; while no button is held the application cursor shows the zone under the
// mouse, and while one is held the control follows the cursor.
class TShapeMouse : public TBasicMouse
{
public:
    explicit TShapeMouse(int id);
    ~TShapeMouse() override;

    // Starts a drag of control from the screen position of the cursor, with the zone the last move found.
    void MouseDown(QWidget *control, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    // (x, y) in control's pixels: one drag step while dragging, otherwise finds the zone and shows its cursor.
    void MouseMove(QWidget *control, Qt::KeyboardModifiers shift, int x, int y);
    // Both end the drag and give the application its default cursor back, drag or not.
    void MouseUp(QWidget *control, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;
    void Cancel() override;

    QWidget *control() const { return mControl; } // null before the first drag
    QRect startBounds() const { return mStartBounds; }
    int grip() const { return mGrip; }
    int zone() const { return mZone; }            // NoGripZone before the first move

private:
    void showCursor(Qt::CursorShape shape);
    void restoreCursor();

    QPointer<QWidget> mControl;
    QRect mStartBounds{0, 0, 0, 0};
    int mGrip = 8;
    int mZone = -1;
    bool mOverridingCursor = false;
};

} // namespace zandrel
