#include "foundation/widgets/controlbyundo.h"

#include "foundation/widgets/controlundoset.h"
#include "foundation/widgets/editcontrol.h"
#include "platform/widgets/editcommand.h"

#include <QComboBox>
#include <QLineEdit>

namespace zandrel::undo {

namespace {

// The edit box that control is, unless it is the edit field of a combo box.
QLineEdit *lineEditOf(QWidget *control)
{
    return comboBoxOf(control) ? nullptr : qobject_cast<QLineEdit *>(control);
}

// Any other control handles the clipboard commands through its own slot of that name, when it has one (text
// views do); one without simply ignores the command.
void invokeSlot(QWidget *control, const char *slot)
{
    const QByteArray signature = QByteArray(slot) + "()";
    if (control->metaObject()->indexOfMethod(signature.constData()) >= 0)
        QMetaObject::invokeMethod(control, slot);
}

} // namespace

QWidget *TControlByUndo::record(QWidget *control)
{
    if (!mUndoSet)
        return nullptr;
    mUndoSet->GetUndoRedo()->Record(control);
    return control;
}

QWidget *TControlByUndo::Delete(QWidget *control)
{
    if (QLineEdit *edit = lineEditOf(control)) {
        // Only the selection goes; without one nothing is deleted.
        if (edit->hasSelectedText())
            edit->del();
        return record(edit);
    }
    if (QComboBox *combo = comboBoxOf(control)) {
        combo->setCurrentIndex(-1);
        if (combo->isEditable())
            combo->setEditText(QString());
        return record(combo);
    }
    return platform::sendEditCommand(control, platform::EditCommand::Delete) ? control : nullptr;
}

QWidget *TControlByUndo::Cut(QWidget *control)
{
    if (QLineEdit *edit = lineEditOf(control)) {
        edit->cut();
        return record(edit);
    }
    if (QComboBox *combo = comboBoxOf(control)) {
        if (combo->lineEdit())
            combo->lineEdit()->cut();
        return nullptr;
    }
    if (!control)
        return nullptr;
    invokeSlot(control, "cut");
    return control;
}

QWidget *TControlByUndo::Copy(QWidget *control)
{
    if (QLineEdit *edit = lineEditOf(control)) {
        edit->copy();
        return edit;
    }
    if (QComboBox *combo = comboBoxOf(control)) {
        if (combo->lineEdit())
            combo->lineEdit()->copy();
        return combo;
    }
    if (!control)
        return nullptr;
    invokeSlot(control, "copy");
    return control;
}

QWidget *TControlByUndo::Paste(QWidget *control)
{
    if (QLineEdit *edit = lineEditOf(control)) {
        edit->paste();
        return record(edit);
    }
    if (QComboBox *combo = comboBoxOf(control)) {
        if (combo->lineEdit())
            combo->lineEdit()->paste();
        return record(combo);
    }
    if (!control)
        return nullptr;
    invokeSlot(control, "paste");
    return control;
}

QWidget *TControlByUndo::Undo(QWidget *control)
{
    QLineEdit *edit = lineEditOf(control);
    if (edit && edit->isUndoAvailable()) {
        edit->undo();
        return edit;
    }
    QWidget *worked = edit ? static_cast<QWidget *>(edit) : comboBoxOf(control);
    if (!worked || !mUndoSet)
        return nullptr;
    mUndoSet->GetUndoRedo()->Undo();
    return worked;
}

QWidget *TControlByUndo::Redo(QWidget *control)
{
    QWidget *worked = lineEditOf(control);
    if (!worked)
        worked = comboBoxOf(control);
    if (!worked || !mUndoSet)
        return nullptr;
    mUndoSet->GetUndoRedo()->Redo();
    return worked;
}

} // namespace zandrel::undo
