#pragma once

#include "foundation/undo/basicundoredo.h"

class QComboBox;
class QLineEdit;

namespace zandrel::undo {

// One undo history for the texts of a window's edit boxes and combo boxes. A step is recorded when a control's
// text differs from its last known state, typically when the control loses the focus; with colorRequired the
// controls are repainted by the required-field rule whenever their text is recorded or restored.
class TControlUndoRedo : public TBasicUndoRedo
{
public:
    explicit TControlUndoRedo(bool colorRequired) : mColorRequired(colorRequired) {}

    // Registers the control with its present text as its base state; a null control is ignored.
    void AddControl(QLineEdit *control);
    void AddControl(QComboBox *control);

    bool colorRequired() const { return mColorRequired; }

protected:
    UndoSnapshot MakeSnapshot(const UndoSnapshot &previous) override;
    bool Compare(QObject *target, const UndoSnapshot &newSnapshot, UndoStatePair &step) override;
    void Restore(QObject *target, const UndoSnapshot &snapshot) override;

private:
    void addControl(QObject *control);
    void recolor(QObject *control) const;

    bool mColorRequired;
};

} // namespace zandrel::undo
