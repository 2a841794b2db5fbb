#include "platform/widgets/editcommand.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

namespace platform {

namespace {
QKeyCombination keyFor(EditCommand command)
{
    QKeySequence::StandardKey standard = QKeySequence::Copy;
    switch (command) {
    case EditCommand::Cut: standard = QKeySequence::Cut; break;
    case EditCommand::Copy: standard = QKeySequence::Copy; break;
    case EditCommand::Paste: standard = QKeySequence::Paste; break;
    case EditCommand::Delete: return QKeyCombination(Qt::Key_Delete);
    }
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(standard);
    return bindings.isEmpty() ? QKeyCombination() : bindings.front()[0];
}
} // namespace

bool sendEditCommand(QWidget *widget, EditCommand command)
{
    if (!widget)
        return false;
    const QKeyCombination key = keyFor(command);
    QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers());
    QKeyEvent release(QEvent::KeyRelease, key.key(), key.keyboardModifiers());
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
    return true;
}

} // namespace platform
