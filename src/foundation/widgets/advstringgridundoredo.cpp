#include "foundation/widgets/advstringgridundoredo.h"

#include "foundation/widgets/advstringgridundoobject.h"
#include "platform/designedexception.h"
#include "platform/widgets/datagrid.h"

#include <QRect>

#include <memory>

namespace zandrel::advstringgrid::undo {

namespace {

const QColor kNoCommentColor(128, 128, 128);

std::int32_t checkStateOf(const platform::DataGrid &grid, int row, int column)
{
    if (!grid.hasCheckBox(row, column))
        return 0;
    return grid.isChecked(row, column) ? 2 : 1;
}

QColor commentColorOf(const platform::DataGrid &grid, int row, int column)
{
    return grid.hasComment(row, column) ? grid.commentColor(row, column) : kNoCommentColor;
}

} // namespace

GridCellState CaptureGridCell(const platform::DataGrid &grid, int row, int column)
{
    GridCellState cell;
    cell.text = grid.cellText(row, column);
    cell.color = grid.cellColor(row, column);
    cell.comment = grid.cellComment(row, column);
    cell.checkState = checkStateOf(grid, row, column);
    cell.commentColor = commentColorOf(grid, row, column);
    const QRect block = grid.mergedBlock(row, column);
    if (!block.isNull()) {
        if (block.top() == row && block.left() == column) {
            cell.mergeRole = 1;
            cell.spanCols = block.width();
            cell.spanRows = block.height();
        } else {
            cell.mergeRole = 2;
        }
    }
    return cell;
}

void CaptureGridCells(TAdvStringGridUndoObject &snapshot, const platform::DataGrid &grid)
{
    const int rows = grid.rowCount();
    const int columns = grid.columnCount();
    snapshot.cells.clear();
    snapshot.cells.reserve(rows);
    for (int row = 0; row < rows; ++row) {
        std::vector<GridCellState> &cells = snapshot.cells.emplace_back();
        cells.reserve(columns);
        for (int column = 0; column < columns; ++column)
            cells.push_back(CaptureGridCell(grid, row, column));
    }
    snapshot.columnData.clear();
    snapshot.columnData.reserve(columns);
    for (int column = 0; column < columns; ++column)
        snapshot.columnData.push_back(grid.columnData(column));
    snapshot.rowData.clear();
    snapshot.rowData.reserve(rows);
    for (int row = 0; row < rows; ++row)
        snapshot.rowData.push_back(grid.rowData(row));
}

// The fixed rows and columns (the headers) are held by the snapshot but never written back; covered cells of
// merged blocks keep the empty text that clearing gave them. Every column's and every row's data comes back, fixed
// ones too.
void RestoreGridCells(const TAdvStringGridUndoObject &snapshot, platform::DataGrid &grid)
{
    // No signals while restoring: the grid's events would record new steps in the middle of an Undo.
    platform::DataGrid::UpdateGuard guard(grid);
    const auto &rows = snapshot.cells;
    grid.setRowCount(int(rows.size()));
    grid.setColumnCount(rows.empty() ? 0 : int(rows.front().size()));
    grid.clearNormalCells();
    for (int column = 0; column < grid.columnCount(); ++column) {
        const bool held = column < int(snapshot.columnData.size());
        grid.setColumnData(column, held ? snapshot.columnData[column] : QVariant());
    }
    for (int row = 0; row < grid.rowCount(); ++row) {
        const bool held = row < int(snapshot.rowData.size());
        grid.setRowData(row, held ? snapshot.rowData[std::size_t(row)] : QVariant());
    }

    // The snapshot's blocks are the only ones in the normal area: a block that arose after the snapshot (or moved
    // there with deleted rows) would otherwise stay merged over cells the snapshot holds as separate.
    QList<QRect> stale;
    for (const QRect &block : grid.mergedBlocks()) {
        if (block.top() >= grid.fixedRows() && block.left() >= grid.fixedCols())
            stale.append(block);
    }
    for (const QRect &block : std::as_const(stale))
        grid.splitCells(block.top(), block.left());

    for (int row = grid.fixedRows(); row < int(rows.size()); ++row) {
        const std::vector<GridCellState> &cells = rows[row];
        for (int column = grid.fixedCols(); column < int(cells.size()); ++column) {
            const GridCellState &cell = cells[column];
            if (cell.mergeRole == 2)
                continue;
            grid.setCellText(row, column, cell.text);
            grid.setCellColor(row, column, cell.color);
            if (cell.mergeRole == 1)
                grid.mergeCells(row, column, cell.spanRows, cell.spanCols);
            if (!cell.comment.isEmpty())
                grid.addColorComment(row, column, cell.comment, cell.commentColor);
            else
                grid.removeComment(row, column);
            if (cell.checkState != 0)
                grid.addCheckBox(row, column, cell.checkState == 2);
            else
                grid.removeCheckBox(row, column);
        }
    }
}

UndoSnapshot TAdvStringGridUndoRedo::MakeSnapshot(const UndoSnapshot &previous)
{
    auto *grid = dynamic_cast<const TAdvStringGridUndoObject *>(previous.get());
    if (!grid) {
        // Only grid snapshots are ever registered here. Caught by the application's event dispatch
        // (GrundoraApplication::notify).
        platform::throwDesignedFalse();
    }
    auto copy = std::make_shared<TAdvStringGridUndoObject>(grid->target.data());
    copy->cells = grid->cells;
    copy->columnData = grid->columnData;
    copy->rowData = grid->rowData;
    return copy;
}

// Every Record of a grid records a step: comparing whole grids would cost as much as the capture itself.
bool TAdvStringGridUndoRedo::Compare(QObject *target, const UndoSnapshot &newSnapshot, UndoStatePair &)
{
    auto *grid = qobject_cast<platform::DataGrid *>(target);
    auto *snapshot = dynamic_cast<TAdvStringGridUndoObject *>(newSnapshot.get());
    if (!grid || !snapshot)
        return false;
    CaptureGridCells(*snapshot, *grid);
    return true;
}

void TAdvStringGridUndoRedo::Restore(QObject *target, const UndoSnapshot &snapshot)
{
    auto *grid = qobject_cast<platform::DataGrid *>(target);
    auto *cells = dynamic_cast<const TAdvStringGridUndoObject *>(snapshot.get());
    if (grid && cells)
        RestoreGridCells(*cells, *grid);
}

void TAdvStringGridUndoRedo::Reset(platform::DataGrid *grid)
{
    if (!grid)
        return;
    auto snapshot = std::make_shared<TAdvStringGridUndoObject>(grid);
    CaptureGridCells(*snapshot, *grid);
    SetCurrent(std::move(snapshot));
}

// The step holds the grid as it stands, not the latest snapshot with one cell patched: a change the owner made
// without a step of its own (a reload, a command that packs the columns) would otherwise be missing from the
// step, and an undo after a later step would take it back or put values into the columns of an older layout.
bool TAdvStringGridUndoRedo::RecordCell(platform::DataGrid *grid, int row, int column, const QString &text)
{
    if (!grid || row < 0 || column < 0 || row >= grid->rowCount() || column >= grid->columnCount())
        return false;
    const UndoSnapshot current = FindSnapshot(grid);
    if (!current)
        return false;
    auto after = std::make_shared<TAdvStringGridUndoObject>(grid);
    CaptureGridCells(*after, *grid);
    // The owner may record before the grid holds the accepted text.
    after->cells[std::size_t(row)][std::size_t(column)].text = text;
    return Push(UndoStatePair{current, std::move(after)});
}

// True when every cell is as the grid's latest snapshot holds it; the columns' and rows' data is the owner's and is
// left out.
bool TAdvStringGridUndoRedo::ShowsLatest(platform::DataGrid *grid) const
{
    auto *latest = dynamic_cast<const TAdvStringGridUndoObject *>(FindSnapshot(grid).get());
    if (!latest || int(latest->cells.size()) != grid->rowCount())
        return false;
    for (int row = 0; row < grid->rowCount(); ++row) {
        const std::vector<GridCellState> &cells = latest->cells[std::size_t(row)];
        if (int(cells.size()) != grid->columnCount())
            return false;
        for (int column = 0; column < grid->columnCount(); ++column) {
            if (!(cells[std::size_t(column)] == CaptureGridCell(*grid, row, column)))
                return false;
        }
    }
    return true;
}

bool TAdvStringGridUndoRedo::RecordRowsInserted(platform::DataGrid *grid, const QRect &, bool)
{
    return Record(grid);
}

bool TAdvStringGridUndoRedo::RecordRowsDeleted(platform::DataGrid *grid, const QRect &, bool)
{
    return Record(grid);
}

} // namespace zandrel::advstringgrid::undo
