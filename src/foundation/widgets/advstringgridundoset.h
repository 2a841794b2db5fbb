#pragma once

#include "foundation/undo/basicundoset.h"
#include "foundation/widgets/advstringgridundoredo.h"

#include <QPointer>
#include <QtGlobal>

namespace zandrel::advstringgrid::undo {

// The undo set of one data grid. Attaching stores the set's address in the grid's tag, where the grid commands
// find it (UndoSetFromTag); a grid whose tag is 0 has no undo.
class TAdvStringGridUndoSet : public zandrel::undo::TBasicUndoSet
{
public:
    TAdvStringGridUndoSet() = default;
    // Takes the set out of the tag of the grid it is attached to, so no grid keeps a dangling address.
    ~TAdvStringGridUndoSet() override;

    TAdvStringGridUndoRedo *GetUndoRedo() override { return &mUndoRedo; }
    // Makes the grid's present content the start of a new history (steps recorded before are dropped: they
    // belong to what the grid showed before) and stores the set in the grid's tag. A null grid is ignored.
    virtual void Attach(platform::DataGrid *grid);

private:
    TAdvStringGridUndoRedo mUndoRedo;
    QPointer<platform::DataGrid> mGrid;
};

// The set whose address a grid's tag holds; null for 0.
TAdvStringGridUndoSet *UndoSetFromTag(quintptr tag);
// The undo set of a grid; null for no grid or a grid without one.
TAdvStringGridUndoSet *undoSetOf(const platform::DataGrid *grid);

} // namespace zandrel::advstringgrid::undo
