#pragma once

#include "foundation/widgets/zandreladvstringgrid.h"

namespace zandrel::advstringgrid::undo {

// The grid editing behaviour whose edit commands record an undo step in the grid's undo set (the set attached to
// the grid, found through its tag) after they changed the grid, with Undo and Redo for the focused grid. A grid
// without a set is edited as usual and records nothing.
class TAdvStringGridByUndo : public TZandrelAdvStringGrid
{
public:
    // Cell commands record nothing while the grid's in-place editor is open: they then work in the editor.
    platform::DataGrid *DeleteCells(QWidget *control) override;
    platform::DataGrid *Cut(QWidget *control) override;
    platform::DataGrid *Paste(QWidget *control) override;
    // Row commands record whenever they worked on a grid.
    platform::DataGrid *InsertRows(QWidget *control, QRect &rect) override;
    platform::DataGrid *InsertCopiedRows(QWidget *control, QRect &rect) override;
    platform::DataGrid *DeleteRows(QWidget *control, QRect &rect) override;
    // The grid of control, undone or redone by one step when it has a set; null when control is in no grid.
    virtual platform::DataGrid *Undo(QWidget *control);
    virtual platform::DataGrid *Redo(QWidget *control);

private:
    static void recordCellCommand(platform::DataGrid *grid);
};

} // namespace zandrel::advstringgrid::undo
