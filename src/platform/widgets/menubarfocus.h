#pragma once

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QMenu;
class QWidget;

namespace platform {

// A window's menu bar opened by its keys (Alt, an access key, the arrows) takes the focus, where the mouse leaves
// it where it is; a menu that had the focus once takes it each time it opens. For the widget of the window that
// had it, that is no leaving: it hears nothing of it (no commit, no exit handler, no lost selection), as while a
// menu of the mouse is up, until the focus goes from the menus to another widget; it then hears that it lost the
// focus. A command a menu runs acts on that widget: commandFocus() names it, and giveFocusBack() gives it the
// focus before the command. One Escape in a menu of the bar closes it and gives the keys back to that widget (the
// toolkit would leave them with the bar, in a keyboard mode nothing shows, until a second Escape); when that widget
// went out of sight meanwhile, to the next one in the window's Tab order. Alt pressed and released alone leaves the
// keys where they are (the toolkit's bar would take them, unseen).
class MenuBarFocus : public QObject
{
public:
    // Watches window, which outlives this.
    explicit MenuBarFocus(QWidget &window);
    ~MenuBarFocus() override;
    MenuBarFocus(const MenuBarFocus &) = delete;
    MenuBarFocus &operator=(const MenuBarFocus &) = delete;

    // The focus widget; while the window's menu bar or a menu holds the focus, the widget they took it from (null
    // when that is gone).
    QWidget *commandFocus() const;
    // While the window's menu bar or a menu holds the focus, gives it back to the widget they took it from; else
    // nothing.
    void giveFocusBack() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isOwnMenuBar(const QWidget *widget) const;
    // The window's menu bar, or any menu (a window of its own).
    bool isMenu(const QWidget *widget) const;
    // A menu whose title is on the window's menu bar (not a submenu, not a popup of a widget).
    bool isOwnBarMenu(const QMenu &menu) const;
    // Escape in a menu of the window's menu bar: closes it and gives the keys back (true); false for any other key
    // or menu.
    bool closeBarMenu(QObject *watched, const QKeyEvent &key);
    // The override query of Alt's press (or Meta's) at a widget of the window, which the bar would take as the start
    // of a lone Alt.
    bool isAltPressQuery(QObject *watched, const QKeyEvent &key) const;
    // A widget of the window (not a menu) that Tab would give the focus to.
    bool takesFocus(const QWidget &widget) const;
    // Gives the focus to the widget after the one the menus took it from in the window's Tab order (without one, to
    // the window's first).
    void giveFocusOnward() const;
    void followFocus(QWidget *old, QWidget *now);
    // The menu no longer holds the focus, which is now at now: the widget it was taken from is left, unless now is
    // that widget or its parent.
    void settle(QWidget *now);

    QWidget &mWindow;
    QPointer<QWidget> mTakenFrom; // the widget the menus took the focus from, while they hold it
    QMetaObject::Connection mFocusChanges;
};

} // namespace platform
