#pragma once

#include "foundation/undo/basicundoredo.h"

class QRect;

namespace platform {
class DataGrid;
}

namespace zandrel::advstringgrid::undo {

class TAdvStringGridUndoObject;
struct GridCellState;

using zandrel::undo::UndoSnapshot;
using zandrel::undo::UndoStatePair;

// The undo engine of one data grid. Every step holds two whole-grid snapshots, the one after it a full capture of
// the grid as it stands when the step is recorded.
class TAdvStringGridUndoRedo : public zandrel::undo::TBasicUndoRedo
{
public:
    // Registers a full capture of the grid as its base state; a null grid is ignored.
    virtual void Reset(platform::DataGrid *grid);
    // Records the edit of one cell as a step: the grid as it stands, with that cell's text set to text (the grid
    // may not hold it yet). Every call records a step, even for an unchanged text. False when the grid was never
    // registered or the cell lies outside the grid.
    virtual bool RecordCell(platform::DataGrid *grid, int row, int column, const QString &text);
    // True when the grid's cells are as its latest snapshot holds them (the columns' data is not compared); false
    // for a grid never registered.
    bool ShowsLatest(platform::DataGrid *grid) const;
    // Record(grid); the rows are not needed, since the step holds the whole grid.
    virtual bool RecordRowsInserted(platform::DataGrid *grid, const QRect &rows, bool flag);
    virtual bool RecordRowsDeleted(platform::DataGrid *grid, const QRect &rows, bool flag);

protected:
    UndoSnapshot MakeSnapshot(const UndoSnapshot &previous) override;
    bool Compare(QObject *target, const UndoSnapshot &newSnapshot, UndoStatePair &step) override;
    void Restore(QObject *target, const UndoSnapshot &snapshot) override;
};

// The grid's state at one cell, and the grid's content as a whole.
GridCellState CaptureGridCell(const platform::DataGrid &grid, int row, int column);
void CaptureGridCells(TAdvStringGridUndoObject &snapshot, const platform::DataGrid &grid);
void RestoreGridCells(const TAdvStringGridUndoObject &snapshot, platform::DataGrid &grid);

} // namespace zandrel::advstringgrid::undo
