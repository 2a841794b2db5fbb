/*
 * Checks the helper that lets the mouse move and resize a control. A hover picks the grip zone and
 * shows its cursor for the whole application, a press records the screen cursor and the control's
 * bounds, and each later move applies the distance the screen cursor has travelled since. The
 * tests therefore steer drags with QCursor::setPos(), not with the coordinates they pass. Release,
 * cancel or destruction must take the cursor away again.
 */
#include "foundation/uilogic/gripzone.h"
#include "foundation/widgets/shapemouse.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

using zandrel::TShapeMouse;

// A control at (10, 10) sized 100 x 50 inside a parent; the screen cursor starts at (500, 500).
class ShapeMouseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The parent owns the control, so the fixture never deletes it.
        control = new QWidget(&parent);
        control->setGeometry(10, 10, 100, 50);
        QCursor::setPos(500, 500);
    }
    void TearDown() override
    {
        // Override cursors form a stack shared by the whole application; it is emptied here so
        // that a failed test can't spoil the next one.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }

    // Hovers at (x, y) in the control, presses, moves the screen cursor by offset and makes one drag step.
    void drag(TShapeMouse &mouse, QPoint hover, QPoint offset)
    {
        // The hover must come before the press, since the drag uses the zone found by the last
        // hover.
        mouse.MouseMove(control, {}, hover.x(), hover.y());
        mouse.MouseDown(control, Qt::LeftButton, {}, hover.x(), hover.y());
        QCursor::setPos(QPoint(500, 500) + offset);
        // During a drag the passed point has no effect on the result; the position comes from the
        // screen cursor set above.
        mouse.MouseMove(control, {}, 0, 0);
    }

    static Qt::CursorShape appCursor()
    {
        const QCursor *cursor = QGuiApplication::overrideCursor();
        return cursor ? cursor->shape() : Qt::ArrowCursor;
    }

    QWidget parent;
    QWidget *control = nullptr;
};

TEST_F(ShapeMouseTest, QCursorPositionIsAvailable)
{
    // Some platforms ignore QCursor::setPos(), and every drag result below would then be wrong for
    // a reason outside the helper.
    ASSERT_EQ(QCursor::pos(), QPoint(500, 500)) << "the drag tests need a platform that keeps the cursor position";
}

TEST_F(ShapeMouseTest, HoverShowsTheZoneCursorApplicationWide)
{
    TShapeMouse mouse(0);
    EXPECT_EQ(mouse.zone(), zandrel::NoGripZone);
    mouse.MouseMove(control, {}, 5, 20);
    EXPECT_EQ(mouse.zone(), 3);
    EXPECT_EQ(appCursor(), Qt::SizeHorCursor);
    // The control is 100 x 50, so (95, 45) is 5 from the right and bottom edges and still in the
    // corner zone, while (92, 42) below is 8 from them and already inside.
    mouse.MouseMove(control, {}, 95, 45);
    EXPECT_EQ(mouse.zone(), 8);
    EXPECT_EQ(appCursor(), Qt::SizeFDiagCursor);
    mouse.MouseMove(control, {}, 92, 42);
    EXPECT_EQ(appCursor(), Qt::SizeAllCursor);
}

TEST_F(ShapeMouseTest, MouseUpAndCancelAlwaysGiveTheDefaultCursorBack)
{
    struct Case
    {
        const char *name;
        bool hover;
        bool press;
        bool cancel;
    };
    const Case cases[] = {
        {"up_after_hover", true, false, false},
        {"cancel_after_hover", true, false, true},
        {"up_after_drag", true, true, false},
        {"cancel_after_drag", true, true, true},
        {"up_without_anything", false, false, false},
        {"cancel_without_anything", false, false, true},
    };
    for (const Case &c : cases) {
        TShapeMouse mouse(0);
        if (c.hover) {
            mouse.MouseMove(control, {}, 5, 20);
            // The second hover changes the zone from the left edge to the inside. If each change
            // stacked another override cursor, a single restore would leave one behind.
            mouse.MouseMove(control, {}, 50, 20);
        }
        if (c.press)
            mouse.MouseDown(control, Qt::RightButton, {}, 50, 20);
        if (c.cancel)
            mouse.Cancel();
        else
            mouse.MouseUp(control, Qt::LeftButton, {}, 50, 20);
        EXPECT_FALSE(mouse.isDragging()) << c.name;
        // Null means the whole stack is empty, also when no cursor was ever set.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << c.name;
    }
}

TEST_F(ShapeMouseTest, TheControlFollowsTheCursorAndReturnsWithIt)
{
    TShapeMouse mouse(0);
    // The corner zone moves only the right and bottom edges: 100 - 20 = 80 wide and 50 - 10 = 40
    // high, with the top left still at (10, 10).
    drag(mouse, {95, 45}, {-20, -10});
    EXPECT_TRUE(mouse.isDragging());
    EXPECT_EQ(mouse.startX(), 500);
    EXPECT_EQ(mouse.startBounds(), QRect(10, 10, 100, 50));
    EXPECT_EQ(control->geometry(), QRect(10, 10, 80, 40));

    QCursor::setPos(500, 500);
    mouse.MouseMove(control, {}, 0, 0);
    EXPECT_EQ(control->geometry(), QRect(10, 10, 100, 50));

    // The cursor moves once more before the release, with no drag step between; neither the
    // release nor the hover after it may apply that distance.
    QCursor::setPos(470, 505);
    mouse.MouseUp(control, Qt::LeftButton, {}, 0, 0);
    mouse.MouseMove(control, {}, 50, 20);
    EXPECT_EQ(control->geometry(), QRect(10, 10, 100, 50)) << "a move after the release drags nothing";
}

TEST_F(ShapeMouseTest, TheDragUsesTheZoneOfTheLastHover)
{
    TShapeMouse mouse(0);
    drag(mouse, {50, 20}, {-20, 5});
    EXPECT_EQ(mouse.zone(), 4);
    // Zone 4 moves the control whole: 10 - 20 = -10 and 10 + 5 = 15, size unchanged. A position
    // outside the parent is not clamped.
    EXPECT_EQ(control->geometry(), QRect(-10, 15, 100, 50));
}

TEST_F(ShapeMouseTest, APressDuringADragStartsAgainFromTheCurrentBounds)
{
    TShapeMouse mouse(0);
    drag(mouse, {50, 3}, {0, 10}); // top edge down by 10
    ASSERT_EQ(control->geometry(), QRect(10, 20, 100, 40));
    // The new press takes the cursor's y of 510 and the bounds already reduced to a height of 40.
    // Moving to 515 then adds only 5: top 25, height 35, and the bottom edge stays at 60.
    mouse.MouseDown(control, Qt::LeftButton, {}, 0, 0);
    EXPECT_EQ(mouse.startY(), 510);
    EXPECT_EQ(mouse.startBounds(), QRect(10, 20, 100, 40));
    QCursor::setPos(500, 515);
    mouse.MouseMove(control, {}, 0, 0);
    EXPECT_EQ(control->geometry(), QRect(10, 25, 100, 35));
}

TEST_F(ShapeMouseTest, AControlDestroyedDuringTheDragIsLeftAlone)
{
    TShapeMouse mouse(0);
    drag(mouse, {95, 45}, {5, 5});
    // Deleting a child also removes it from its parent, so the parent won't delete it again.
    delete control;
    control = nullptr;
    QCursor::setPos(520, 520);
    // The drag was never released, so this move must notice that its control is gone instead of
    // setting bounds on it.
    mouse.MouseMove(nullptr, {}, 0, 0);
    EXPECT_EQ(mouse.control(), nullptr);
    mouse.MouseUp(nullptr, Qt::LeftButton, {}, 0, 0);
}

TEST_F(ShapeMouseTest, DestroyingTheHelperTakesItsCursorAway)
{
    {
        TShapeMouse mouse(7);
        EXPECT_EQ(mouse.id(), 7);
        mouse.MouseMove(control, {}, 5, 5);
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
