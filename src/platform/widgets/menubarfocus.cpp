// The focus a menu bar opened by its keys takes for a while, kept for the widget it came from.

#include "platform/widgets/menubarfocus.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMenuBar>

#include <utility>

namespace platform {

MenuBarFocus::MenuBarFocus(QWidget &window) : mWindow(window)
{
    qApp->installEventFilter(this);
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

QWidget *MenuBarFocus::commandFocus() const
{
    QWidget *focus = QApplication::focusWidget();
    return isOwnMenuBar(focus) ? mTakenFrom.data() : focus;
}

void MenuBarFocus::giveFocusBack() const
{
    if (isOwnMenuBar(QApplication::focusWidget()) && mTakenFrom && mTakenFrom->isVisible())
        mTakenFrom->setFocus(Qt::MenuBarFocusReason);
}

// The menu bar's taking of the focus is held back from the widget that had it: the focus is already the menu
// bar's when the widget is told.
bool MenuBarFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::FocusOut || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    return static_cast<QFocusEvent *>(event)->reason() == Qt::MenuBarFocusReason && widget->window() == &mWindow
           && !isOwnMenuBar(widget) && isOwnMenuBar(QApplication::focusWidget());
}

void MenuBarFocus::followFocus(QWidget *old, QWidget *now)
{
    if (isOwnMenuBar(now)) {
        if (old && !isOwnMenuBar(old))
            mTakenFrom = old;
        return;
    }
    if (!isOwnMenuBar(old))
        return;
    // The focus left the menu bar: back where it was taken from, nothing happened there; anywhere else (another
    // widget, another window, none), the widget it was taken from is left now.
    QPointer<QWidget> left = std::exchange(mTakenFrom, nullptr);
    if (!left || left == now)
        return;
    QFocusEvent leaving(QEvent::FocusOut, now && now->window() != &mWindow ? Qt::ActiveWindowFocusReason
                                                                          : Qt::OtherFocusReason);
    QCoreApplication::sendEvent(left, &leaving);
}

} // namespace platform
