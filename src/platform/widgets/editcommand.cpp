#include "platform/widgets/editcommand.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

namespace platform {

namespace {

// The one-line text field the widget is or edits through; null for a list without one.
QLineEdit *lineFieldOf(QWidget *widget)
{
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return edit;
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return combo->lineEdit();
    // A spin box keeps its field to itself; it is its one direct line-edit child.
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget))
        return spin->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
    return nullptr;
}

void deleteForward(QLineEdit &edit)
{
    edit.del();
}

// A text view has no slot of its own for Delete: its cursor takes the selection or the character after it.
template <typename TextView>
void deleteForward(TextView &view)
{
    QTextCursor cursor = view.textCursor();
    cursor.deleteChar();
    view.setTextCursor(cursor);
}

// The slots of a field change the text even where it is read-only, as its keys do not: a read-only field is only
// copied from and selected.
template <typename Field>
void runInField(Field &field, EditCommand command)
{
    const bool editable = !field.isReadOnly();
    switch (command) {
    case EditCommand::Cut:
        if (editable)
            field.cut();
        break;
    case EditCommand::Copy: field.copy(); break;
    case EditCommand::Paste:
        if (editable)
            field.paste();
        break;
    case EditCommand::Delete:
        if (editable)
            deleteForward(field);
        break;
    case EditCommand::SelectAll: field.selectAll(); break;
    case EditCommand::Undo:
        if (editable)
            field.undo();
        break;
    }
}

} // namespace

bool runEditCommand(QWidget *widget, EditCommand command)
{
    if (QLineEdit *edit = lineFieldOf(widget)) {
        runInField(*edit, command);
        return true;
    }
    if (auto *plain = qobject_cast<QPlainTextEdit *>(widget)) {
        runInField(*plain, command);
        return true;
    }
    if (auto *rich = qobject_cast<QTextEdit *>(widget)) {
        runInField(*rich, command);
        return true;
    }
    return false;
}

} // namespace platform
