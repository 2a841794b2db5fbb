#include "foundation/widgets/advstringgridundoset.h"

#include "platform/widgets/datagrid.h"

namespace zandrel::advstringgrid::undo {

TAdvStringGridUndoSet::~TAdvStringGridUndoSet()
{
    if (mGrid && mGrid->tag() == quintptr(this))
        mGrid->setTag(0);
}

// Attaching follows every reload of the grid (a new document, another boring). Keeping the earlier steps would
// let the next cell edit start from the earlier content and an Undo put the earlier boring's cells into this one.
void TAdvStringGridUndoSet::Attach(platform::DataGrid *grid)
{
    if (!grid)
        return;
    if (mGrid && mGrid != grid && mGrid->tag() == quintptr(this))
        mGrid->setTag(0);
    mUndoRedo.clear();
    mUndoRedo.Reset(grid);
    grid->setTag(quintptr(this));
    mGrid = grid;
}

TAdvStringGridUndoSet *UndoSetFromTag(quintptr tag)
{
    return reinterpret_cast<TAdvStringGridUndoSet *>(tag);
}

TAdvStringGridUndoSet *undoSetOf(const platform::DataGrid *grid)
{
    return grid ? UndoSetFromTag(grid->tag()) : nullptr;
}

} // namespace zandrel::advstringgrid::undo
