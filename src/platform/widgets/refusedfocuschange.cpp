#include "platform/widgets/refusedfocuschange.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>

namespace platform {

RefusedFocusChange::RefusedFocusChange(QWidget &field) : QObject(&field), mField(&field)
{
    qApp->installEventFilter(this);
    // A press gives the focus before it is handed to the widget it went to: it comes next. Once the events on
    // their way are handled, the focus goes back; a button still down then is a press the widget took first (it
    // gave itself the focus), whose gesture is held back from there on; no press at all leaves nothing to hold.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!mPressed && QGuiApplication::mouseButtons() != Qt::NoButton)
                mPressed = true;
            giveFocusBack();
            if (!mPressed)
                finish();
        },
        Qt::QueuedConnection);
}

RefusedFocusChange::~RefusedFocusChange()
{
    qApp->removeEventFilter(this);
}

void RefusedFocusChange::finish()
{
    if (mOver)
        return;
    mOver = true;
    qApp->removeEventFilter(this);
    deleteLater();
}

bool RefusedFocusChange::isElsewhere(QObject *object) const
{
    if (!mField || !object->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(object);
    return widget->window() == mField->window() && widget != mField && !mField->isAncestorOf(widget);
}

// While the program shows the message about the field, the window is not active: the field then becomes the
// window's focus, which it gets back when the message closes.
void RefusedFocusChange::giveFocusBack()
{
    if (!mField || !mField->isVisible())
        return;
    QWidget *focus = QApplication::focusWidget();
    if (focus && (focus == mField || mField->isAncestorOf(focus)))
        return;
    mField->setFocus(Qt::OtherFocusReason);
}

bool RefusedFocusChange::eventFilter(QObject *watched, QEvent *event)
{
    if (mOver)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const std::uint64_t time = mouse->timestamp();
        const bool secondOfDoubleClick = mPressTime && time >= *mPressTime
                                         && time - *mPressTime <= std::uint64_t(QApplication::doubleClickInterval());
        if (mPressed && !secondOfDoubleClick) {
            finish();
            return false;
        }
        if (!isElsewhere(watched))
            return false;
        mPressed = true;
        if (!mPressTime)
            mPressTime = time;
        giveFocusBack();
        return true;
    }
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        return mPressed && isElsewhere(watched);
    case QEvent::MouseMove:
        return mPressed && static_cast<QMouseEvent *>(event)->buttons() != Qt::NoButton && isElsewhere(watched);
    case QEvent::ContextMenu:
        return mPressed && static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Mouse
               && isElsewhere(watched);
    default: return false;
    }
}

} // namespace platform
