/*
 * Supplies the control-specific part of the undo engine in TBasicUndoRedo, with a control's text
 * as the state. AddControl registers the starting text, MakeSnapshot copies the last known one,
 * Compare brings that copy up to date or reports no change, and Restore writes a stored text back.
 */
#include "foundation/widgets/controlundoredo.h"

#include "foundation/widgets/controlundoobject.h"
#include "foundation/widgets/editcontrol.h"
#include "platform/designedexception.h"

#include <QComboBox>
#include <QLineEdit>

namespace zandrel::undo {

void TControlUndoRedo::AddControl(QLineEdit *control)
{
    addControl(control);
}

void TControlUndoRedo::AddControl(QComboBox *control)
{
    addControl(control);
}

void TControlUndoRedo::addControl(QObject *control)
{
    if (const std::optional<QString> text = editControlText(control))
        SetCurrent(std::make_shared<TControlUndoObject>(control, *text));
}

UndoSnapshot TControlUndoRedo::MakeSnapshot(const UndoSnapshot &previous)
{
    auto *control = dynamic_cast<const TControlUndoObject *>(previous.get());
    if (!control) {
        // Only control snapshots are ever registered here. Caught by the application's event dispatch
        // (GrundoraApplication::notify).
        platform::throwDesignedFalse();
    }
    // The copy carries the old text on purpose: Compare detects an edit by holding it against what
    // the control shows now.
    return std::make_shared<TControlUndoObject>(control->target.data(), control->text);
}

bool TControlUndoRedo::Compare(QObject *target, const UndoSnapshot &newSnapshot, UndoStatePair &)
{
    auto *snapshot = dynamic_cast<TControlUndoObject *>(newSnapshot.get());
    const std::optional<QString> text = editControlText(target);
    if (!snapshot || !text || snapshot->text == *text)
        return false;
    // With "A" stored and "AB" in the control, the new snapshot becomes "AB" while the previous
    // one, a separate object, keeps "A" for undoing.
    snapshot->text = *text;
    recolor(target);
    return true;
}

void TControlUndoRedo::Restore(QObject *target, const UndoSnapshot &snapshot)
{
    auto *control = dynamic_cast<const TControlUndoObject *>(snapshot.get());
    // The text must be set before recoloring, since the color of a required field depends on
    // whether it is empty.
    if (control && setEditControlText(target, control->text))
        recolor(target);
}

void TControlUndoRedo::recolor(QObject *control) const
{
    if (mColorRequired)
        colorRequiredControl(qobject_cast<QWidget *>(control));
}

} // namespace zandrel::undo
