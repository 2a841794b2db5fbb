// The focus a menu takes for a while, kept for the widget it came from.

#include "platform/widgets/menubarfocus.h"
#include "platform/widgets/popupfocus.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <utility>

namespace platform {

MenuBarFocus::MenuBarFocus(QWidget &window) : mWindow(window)
{
    qApp->installEventFilter(this);
    returnFocusAfterMenus();
    mFocusChanges = connect(qApp, &QApplication::focusChanged, this,
                            [this](QWidget *old, QWidget *now) { followFocus(old, now); });
}

MenuBarFocus::~MenuBarFocus()
{
    disconnect(mFocusChanges);
    qApp->removeEventFilter(this);
}

bool MenuBarFocus::isOwnMenuBar(const QWidget *widget) const
{
    return widget && qobject_cast<const QMenuBar *>(widget) && widget->window() == &mWindow;
}

bool MenuBarFocus::isMenu(const QWidget *widget) const
{
    return isOwnMenuBar(widget) || qobject_cast<const QMenu *>(widget);
}

bool MenuBarFocus::isOwnBarMenu(const QMenu &menu) const
{
    const QList<QObject *> holders = menu.menuAction()->associatedObjects();
    return std::any_of(holders.begin(), holders.end(),
                       [this](const QObject *holder) { return isOwnMenuBar(qobject_cast<const QWidget *>(holder)); });
}

QWidget *MenuBarFocus::commandFocus() const
{
    return mTakenFrom ? mTakenFrom.data() : QApplication::focusWidget();
}

void MenuBarFocus::giveFocusBack() const
{
    if (mTakenFrom && mTakenFrom->isVisible())
        mTakenFrom->setFocus(Qt::MenuBarFocusReason);
}

bool MenuBarFocus::takesFocus(const QWidget &widget) const
{
    return widget.window() == &mWindow && !isMenu(&widget) && widget.isVisible() && widget.isEnabled()
           && (widget.focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !widget.focusProxy();
}

// The widget the keys were taken from went out of sight (or was disabled) while the menu was up: the keys go where
// Tab would have taken them from it, never to no widget, where they would be lost without a sign. Without such a
// widget (gone, or none had the keys) they go to the window's first.
void MenuBarFocus::giveFocusOnward() const
{
    QWidget *from = mTakenFrom ? mTakenFrom.data() : &mWindow;
    for (QWidget *next = from->nextInFocusChain(); next && next != from; next = next->nextInFocusChain()) {
        if (takesFocus(*next)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// Escape in a menu of the window's menu bar closes it and gives the keys back to the widget the user was in. The
// toolkit would close the menu and keep the keys on the bar, in its keyboard mode, for a second Escape; the style
// shows nothing of that mode (no title highlighted, the widget's caret still shown), so the user's next keys would
// be lost or open another menu. A submenu's Escape is left alone: it goes back to its parent menu.
bool MenuBarFocus::closeBarMenu(QObject *watched, const QKeyEvent &key)
{
    auto *menu = qobject_cast<QMenu *>(watched);
    if (!menu || !key.matches(QKeySequence::Cancel) || !isOwnBarMenu(*menu))
        return false;
    menu->close();
    // Opened by the mouse or by F10, the menu left the focus where it was; opened by the keys, the bar holds it.
    QWidget *bar = QApplication::focusWidget();
    if (isOwnMenuBar(bar)) {
        // The bar leaves its keyboard mode as it loses the focus.
        giveFocusBack();
        if (QApplication::focusWidget() == bar)
            giveFocusOnward();
        if (QApplication::focusWidget() == bar)
            bar->clearFocus();
    }
    return true;
}

// Alt pressed and released alone puts the toolkit's bar in its keyboard mode, which the style does not show: the
// caret stays in the field, the next characters are lost and Return opens the first menu. The keys stay where the
// caret is, as in the desktop's other programs that show nothing for Alt alone; Alt with a menu's letter and the
// program's F10 still open the menus. The bar hears of Alt through the override query of its press, which goes from
// the focus widget up to the window, where the bar listens: taken here first, it never reaches the bar.
bool MenuBarFocus::isAltPressQuery(QObject *watched, const QKeyEvent &key) const
{
    if (key.key() != Qt::Key_Alt && key.key() != Qt::Key_Meta)
        return false;
    const auto *widget = qobject_cast<const QWidget *>(watched);
    return widget && widget->window() == &mWindow && !isMenu(widget);
}

// A menu's taking of the focus is held back from the widget that had it: the focus is already the menu's when the
// widget is told.
bool MenuBarFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress)
        return closeBarMenu(watched, static_cast<const QKeyEvent &>(*event));
    if (event->type() == QEvent::ShortcutOverride)
        return isAltPressQuery(watched, static_cast<const QKeyEvent &>(*event));
    if (event->type() != QEvent::FocusOut || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    return widget->window() == &mWindow && !isMenu(widget) && isMenu(QApplication::focusWidget());
}

void MenuBarFocus::followFocus(QWidget *old, QWidget *now)
{
    if (isMenu(now)) {
        if (!old || isMenu(old) || old->window() != &mWindow)
            return;
        // From a widget of the window: where the user is now, whatever an earlier menu left unsettled.
        if (mTakenFrom && mTakenFrom != old)
            settle(old);
        mTakenFrom = old;
        return;
    }
    // While a menu is up the focus may pass through other widgets (the toolkit gives it to the window's focus
    // widget as it moves between items): the menu still holds it.
    if (!mTakenFrom || QApplication::activePopupWidget())
        return;
    settle(now);
}

void MenuBarFocus::settle(QWidget *now)
{
    QPointer<QWidget> left = std::exchange(mTakenFrom, nullptr);
    if (!left || left == now)
        return;
    // Closed without a command, the menu may leave the focus to the widget's parent (an editor's grid): the user
    // is still where the menu was opened.
    if (now && now->isAncestorOf(left) && left->isVisible()) {
        left->setFocus(Qt::MenuBarFocusReason);
        return;
    }
    // The focus left the menu for another widget, another window or none: the widget it was taken from is left now.
    QFocusEvent leaving(QEvent::FocusOut, now && now->window() != &mWindow ? Qt::ActiveWindowFocusReason
                                                                          : Qt::OtherFocusReason);
    QCoreApplication::sendEvent(left, &leaving);
}

} // namespace platform
