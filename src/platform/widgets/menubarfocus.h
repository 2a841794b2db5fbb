#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace platform {

// A window's menu bar opened by its keys (Alt, an access key, the arrows) takes the focus, where the mouse leaves
// it where it is. For the widget that had it, that is no leaving: it hears nothing of it (no commit, no exit
// handler, no lost selection), as while a menu opened by the mouse is up, until the focus goes from the menu bar
// to another widget; it then hears that it lost the focus, for the reason of that change. A command the menu runs
// acts on that widget: commandFocus() names it, and giveFocusBack() gives it the focus before the command.
class MenuBarFocus : public QObject
{
public:
    // Watches window, which outlives this.
    explicit MenuBarFocus(QWidget &window);
    ~MenuBarFocus() override;
    MenuBarFocus(const MenuBarFocus &) = delete;
    MenuBarFocus &operator=(const MenuBarFocus &) = delete;

    // The focus widget; while the window's menu bar holds the focus, the widget it took the focus from (null when
    // that is gone).
    QWidget *commandFocus() const;
    // While the window's menu bar holds the focus, gives it back to the widget it took it from; else nothing.
    void giveFocusBack() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isOwnMenuBar(const QWidget *widget) const;
    void followFocus(QWidget *old, QWidget *now);

    QWidget &mWindow;
    QPointer<QWidget> mTakenFrom; // the widget the menu bar took the focus from, while it holds it
    QMetaObject::Connection mFocusChanges;
};

} // namespace platform
