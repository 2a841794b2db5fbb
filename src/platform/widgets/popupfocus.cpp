// Gives the focus back to a popup menu's window when the menu closes and leaves it to no window.

#include "platform/widgets/popupfocus.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QWindow>

namespace platform {

namespace {
class PopupFocusReturn : public QObject
{
public:
    explicit PopupFocusReturn(QMenu &menu) : QObject(&menu), mMenu(menu) { menu.installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &mMenu && event->type() == QEvent::Hide)
            giveBack();
        return false;
    }

private:
    void giveBack() const
    {
        QWidget *owner = mMenu.parentWidget() ? mMenu.parentWidget()->window() : nullptr;
        // The menu still holds the focus when told it is hidden; it lets it go to no window afterwards.
        QWindow *focus = QGuiApplication::focusWindow();
        if (!owner || !owner->isVisible() || (focus && focus != mMenu.windowHandle())
            || QApplication::activeWindow() != owner)
            return;
        if (QWindow *handle = owner->windowHandle())
            handle->requestActivate();
    }

    QMenu &mMenu;
};
} // namespace

void returnFocusWhenClosed(QMenu &menu)
{
    new PopupFocusReturn(menu);
}

} // namespace platform
