/*
 * Runs the grid's edit commands and records them as undo steps. Each edit command first lets the
 * base class change the grid and return it, then has that grid's undo set record, because a step
 * holds the grid as it stands after the change. Cell commands share recordCellCommand; row
 * commands record directly. Undo and Redo find the grid themselves and pass the call to its set.
 */
#include "foundation/widgets/advstringgridbyundo.h"

#include "foundation/widgets/advstringgridhelper.h"
#include "foundation/widgets/advstringgridundoset.h"
#include "platform/widgets/datagrid.h"

namespace zandrel::advstringgrid::undo {

void TAdvStringGridByUndo::recordCellCommand(platform::DataGrid *grid)
{
    // With the editor open the command worked on the editor's text. Recording compares nothing, so
    // it would add a step without any change to the cells.
    if (!grid || IsUndoBlocked(grid))
        return;
    if (TAdvStringGridUndoSet *set = undoSetOf(grid))
        set->GetUndoRedo()->Record(grid);
}

platform::DataGrid *TAdvStringGridByUndo::DeleteCells(QWidget *control)
{
    platform::DataGrid *grid = TZandrelAdvStringGrid::DeleteCells(control);
    recordCellCommand(grid);
    return grid;
}

platform::DataGrid *TAdvStringGridByUndo::Cut(QWidget *control)
{
    platform::DataGrid *grid = TZandrelAdvStringGrid::Cut(control);
    recordCellCommand(grid);
    return grid;
}

// The pasted block's repetition down a taller selection happens within the grid's paste, so the one step
// recorded here holds it too.
platform::DataGrid *TAdvStringGridByUndo::Paste(QWidget *control)
{
    platform::DataGrid *grid = TZandrelAdvStringGrid::Paste(control);
    recordCellCommand(grid);
    return grid;
}

platform::DataGrid *TAdvStringGridByUndo::InsertRows(QWidget *control, QRect &rect)
{
    platform::DataGrid *grid = TZandrelAdvStringGrid::InsertRows(control, rect);
    // rect is passed by reference, so the recorder gets it as the base call left it. The step is a
    // snapshot of the whole grid, not of these rows alone.
    if (TAdvStringGridUndoSet *set = undoSetOf(grid))
        set->GetUndoRedo()->RecordRowsInserted(grid, rect, false);
    return grid;
}

platform::DataGrid *TAdvStringGridByUndo::InsertCopiedRows(QWidget *control, QRect &rect)
{
    platform::DataGrid *grid = TZandrelAdvStringGrid::InsertCopiedRows(control, rect);
    if (TAdvStringGridUndoSet *set = undoSetOf(grid))
        set->GetUndoRedo()->RecordRowsInserted(grid, rect, false);
    return grid;
}

platform::DataGrid *TAdvStringGridByUndo::DeleteRows(QWidget *control, QRect &rect)
{
    platform::DataGrid *grid = TZandrelAdvStringGrid::DeleteRows(control, rect);
    // The rows are already gone, so this snapshot can't bring them back; undoing needs the state
    // from before the deletion.
    if (TAdvStringGridUndoSet *set = undoSetOf(grid))
        set->GetUndoRedo()->RecordRowsDeleted(grid, rect, false);
    return grid;
}

platform::DataGrid *TAdvStringGridByUndo::Undo(QWidget *control)
{
    platform::DataGrid *grid = FindAdvStringGrid(control);
    // The returned grid doesn't tell whether a step was undone: it comes back without a set too.
    if (TAdvStringGridUndoSet *set = undoSetOf(grid))
        set->GetUndoRedo()->Undo();
    return grid;
}

platform::DataGrid *TAdvStringGridByUndo::Redo(QWidget *control)
{
    platform::DataGrid *grid = FindAdvStringGrid(control);
    if (TAdvStringGridUndoSet *set = undoSetOf(grid))
        set->GetUndoRedo()->Redo();
    return grid;
}

} // namespace zandrel::advstringgrid::undo
