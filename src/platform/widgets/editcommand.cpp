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

// The slots of a line edit change the text even where the field is read-only, as its keys do not.
void runInLine(QLineEdit &edit, EditCommand command)
{
    const bool editable = !edit.isReadOnly();
    switch (command) {
    case EditCommand::Cut:
        if (editable)
            edit.cut();
        break;
    case EditCommand::Copy: edit.copy(); break;
    case EditCommand::Paste:
        if (editable)
            edit.paste();
        break;
    case EditCommand::Delete:
        if (editable)
            edit.del();
        break;
    case EditCommand::SelectAll: edit.selectAll(); break;
    case EditCommand::Undo:
        if (editable)
            edit.undo();
        break;
    }
}

template <typename TextView>
void runInText(TextView &view, EditCommand command)
{
    const bool editable = !view.isReadOnly();
    switch (command) {
    case EditCommand::Cut:
        if (editable)
            view.cut();
        break;
    case EditCommand::Copy: view.copy(); break;
    case EditCommand::Paste:
        if (editable)
            view.paste();
        break;
    case EditCommand::Delete:
        if (editable) {
            QTextCursor cursor = view.textCursor();
            cursor.deleteChar();
            view.setTextCursor(cursor);
        }
        break;
    case EditCommand::SelectAll: view.selectAll(); break;
    case EditCommand::Undo:
        if (editable)
            view.undo();
        break;
    }
}

} // namespace

bool runEditCommand(QWidget *widget, EditCommand command)
{
    if (QLineEdit *edit = lineFieldOf(widget)) {
        runInLine(*edit, command);
        return true;
    }
    if (auto *plain = qobject_cast<QPlainTextEdit *>(widget)) {
        runInText(*plain, command);
        return true;
    }
    if (auto *rich = qobject_cast<QTextEdit *>(widget)) {
        runInText(*rich, command);
        return true;
    }
    return false;
}

} // namespace platform
