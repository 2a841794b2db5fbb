#pragma once

#include <Qt>

class QWidget;

namespace zandrel {

// The bare state of a mouse drag: whether one is in progress and where on the screen it began.
class TBasicMouse
{
public:
    virtual ~TBasicMouse() = default;
    TBasicMouse(const TBasicMouse &) = delete;
    TBasicMouse &operator=(const TBasicMouse &) = delete;

    // Starts a drag at the screen position (x, y); the button and modifiers do not matter.
    virtual void BeginDrag(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    // Both end the drag.
    virtual void MouseUp(QWidget *control, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    virtual void Cancel();

    int id() const { return mId; }          // kept for the owner
    bool isDragging() const { return mDragging; }
    int startX() const { return mStartX; }  // -1 before the first drag
    int startY() const { return mStartY; }

protected:
    explicit TBasicMouse(int id) : mId(id) {}

private:
    int mId;
    bool mDragging = false;
    int mStartX = -1;
    int mStartY = -1;
};

} // namespace zandrel
