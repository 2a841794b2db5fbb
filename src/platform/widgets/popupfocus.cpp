// Gives the focus back to a menu's window when the menu closes and leaves it to no window.

#include "platform/widgets/popupfocus.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QWindow>

#include <algorithm>

namespace platform {

namespace {
// The window a menu came from: a submenu's menu is a window of its own, so the chain of menus is followed up to
// the widget that opened the first.
QWidget *menuOwner(const QMenu &menu)
{
    QWidget *from = menu.parentWidget();
    while (from) {
        auto *parentMenu = qobject_cast<QMenu *>(from->window());
        if (!parentMenu)
            return from->window();
        from = parentMenu->parentWidget();
    }
    return nullptr;
}

bool isMenuWindow(const QWindow *window)
{
    const QList<QWidget *> tops = QApplication::topLevelWidgets();
    return std::any_of(tops.begin(), tops.end(), [window](const QWidget *top) {
        return top->windowHandle() == window && qobject_cast<const QMenu *>(top);
    });
}

class MenuFocusReturn : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide) {
            if (auto *menu = qobject_cast<QMenu *>(watched); menu && menu->isWindow())
                giveBack(*menu);
        }
        return false;
    }

private:
    static void giveBack(const QMenu &menu)
    {
        // A submenu closing under its still open menu leaves the focus with that menu.
        if (QApplication::activePopupWidget())
            return;
        QWidget *owner = menuOwner(menu);
        // A menu still holds the focus when told it is hidden (or its submenu, closed with it by a command); it
        // lets it go to no window afterwards. Another window the focus went to keeps it.
        QWindow *focus = QGuiApplication::focusWindow();
        if (!owner || !owner->isVisible() || (focus && !isMenuWindow(focus))
            || QApplication::activeWindow() != owner)
            return;
        if (QWindow *handle = owner->windowHandle())
            handle->requestActivate();
    }
};
} // namespace

void returnFocusAfterMenus()
{
    static QPointer<QObject> installed;
    if (installed || !qApp)
        return;
    installed = new MenuFocusReturn(qApp);
    qApp->installEventFilter(installed);
}

} // namespace platform
