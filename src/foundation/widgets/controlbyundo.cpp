/*
 * Runs the edit commands on the focused widget. Delete, Cut, Copy and Paste try three cases in
 * turn: a plain edit box, a combo box, then whatever platform::runEditCommand can do for another
 * control. Where a change is to be undoable it is made first, and record() then hands the widget
 * to the bound set's TControlUndoRedo, which compares texts itself. Undo and Redo step through
 * that one shared history.
 */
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
    // The edit field of an editable combo box is a QLineEdit too; ruling it out here sends it to
    // the combo box branch, so its step is recorded against the combo box.
    return comboBoxOf(control) ? nullptr : qobject_cast<QLineEdit *>(control);
}

// Any other control takes the command in its own text field where it has one (text views do); one without has
// nothing for it. The control, null for none.
QWidget *runInOtherControl(QWidget *control, platform::EditCommand command)
{
    if (!control)
        return nullptr;
    platform::runEditCommand(control, command);
    return control;
}

} // namespace

QWidget *TControlByUndo::record(QWidget *control)
{
    // The callers edit the control before they call this, so null here means not recorded rather
    // than not edited.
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
        // Index -1 deselects the item, which is what empties a combo box that cannot be edited; an
        // editable one can also hold free text, cleared next.
        combo->setCurrentIndex(-1);
        if (combo->isEditable())
            combo->setEditText(QString());
        return record(combo);
    }
    return runInOtherControl(control, platform::EditCommand::Delete);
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
    return runInOtherControl(control, platform::EditCommand::Cut);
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
    return runInOtherControl(control, platform::EditCommand::Copy);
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
    return runInOtherControl(control, platform::EditCommand::Paste);
}

QWidget *TControlByUndo::Undo(QWidget *control)
{
    QLineEdit *edit = lineEditOf(control);
    // Restoring a shared step writes the box with QLineEdit::setText, which clears the box's own
    // undo history, so the next Undo falls through to the shared one.
    if (edit && edit->isUndoAvailable()) {
        edit->undo();
        return edit;
    }
    QWidget *worked = edit ? static_cast<QWidget *>(edit) : comboBoxOf(control);
    if (!worked || !mUndoSet)
        return nullptr;
    mUndoSet->GetUndoRedo()->Undo();
    // The focused control is returned even when the undone step changed another one.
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
