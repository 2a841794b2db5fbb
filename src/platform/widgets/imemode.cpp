/*
 * Translates an ImeMode into Qt's input-method attribute and hints, on a widget and down its whole
 * focus-proxy chain, then notifies the input method if one of them has the focus.
 */
#include "platform/widgets/imemode.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QWidget>

namespace platform {

namespace {
void applyTo(QWidget *widget, ImeMode mode)
{
    widget->setAttribute(Qt::WA_InputMethodEnabled, mode != ImeMode::Disable);
    // Only the Latin hint is cleared, so going from Close to Open drops it while the widget's
    // other hints survive.
    Qt::InputMethodHints hints = widget->inputMethodHints() & ~Qt::ImhPreferLatin;
    if (mode == ImeMode::Close)
        hints |= Qt::ImhPreferLatin;
    widget->setInputMethodHints(hints);
}
} // namespace

void applyImeMode(QWidget *widget, ImeMode mode)
{
    if (!widget)
        return;
    applyTo(widget, mode);
    bool focused = widget->hasFocus();
    for (QWidget *proxy = widget->focusProxy(); proxy; proxy = proxy->focusProxy()) {
        applyTo(proxy, mode);
        focused = focused || proxy->hasFocus();
    }
    if (focused)
        QGuiApplication::inputMethod()->update(Qt::ImEnabled | Qt::ImHints);
}

} // namespace platform
