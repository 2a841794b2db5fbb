#pragma once

class QWidget;

namespace zandrel::undo {

class TControlUndoSet;

// The edit commands for a focused edit box, combo box or other control, recording a step in the bound set's
// history after a command changed an edit box or combo box. Each command takes the control that has the focus
// and returns the control it worked on, or null: for no control, for a command that records while no set is
// bound, and where noted.
class TControlByUndo
{
public:
    TControlByUndo() = default;
    virtual ~TControlByUndo() = default;
    TControlByUndo(const TControlByUndo &) = delete;
    TControlByUndo &operator=(const TControlByUndo &) = delete;

    // The set is not owned; null until the owner binds one.
    void setUndoSet(TControlUndoSet *undoSet) { mUndoSet = undoSet; }
    TControlUndoSet *undoSet() const { return mUndoSet; }

    // Deletes an edit box's selection, empties a combo box, or deletes in another control's text
    // field, as the Delete key does there; a control without one has nothing to delete.
    virtual QWidget *Delete(QWidget *control);
    // For a combo box: cuts from its edit field, records nothing and returns null.
    virtual QWidget *Cut(QWidget *control);
    virtual QWidget *Copy(QWidget *control);
    virtual QWidget *Paste(QWidget *control);
    // An edit box that can undo by itself does so; otherwise the shared history's latest step is undone, which
    // may belong to another control. Null for any other control.
    virtual QWidget *Undo(QWidget *control);
    virtual QWidget *Redo(QWidget *control);

private:
    // Records a step for control; the control when a set is bound, else null.
    QWidget *record(QWidget *control);

    TControlUndoSet *mUndoSet = nullptr;
};

} // namespace zandrel::undo
