#include "foundation/widgets/zandreladvstringgrid.h"

#include "foundation/widgets/advstringgridhelper.h"
#include "foundation/widgets/gridclipboard.h"
#include "platform/tabtext.h"
#include "platform/widgets/datagrid.h"
#include "platform/widgets/editcommand.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>

#include <algorithm>
#include <cstdlib>

namespace zandrel::advstringgrid {

using platform::DataGrid;
using platform::GridCell;

namespace {
DataGrid *gridOf(QObject *sender)
{
    return qobject_cast<DataGrid *>(sender);
}

// The widget inside the open editor that the user works in: the focused one, else the editor's focus target.
QWidget *editorTarget(DataGrid *grid)
{
    QWidget *editor = grid->inplaceEditor();
    QWidget *focus = QApplication::focusWidget();
    if (focus && (focus == editor || editor->isAncestorOf(focus)))
        return focus;
    while (editor->focusProxy())
        editor = editor->focusProxy();
    return editor;
}

// An edit command works in the open editor's text when the control's grid has an editor open (a list without a text
// field has nothing for it), else onGrid acts on the grid's cells; the grid, or null when the control belongs to
// none.
template <typename GridAction>
DataGrid *inEditorOrGrid(QWidget *control, platform::EditCommand command, GridAction onGrid)
{
    DataGrid *grid = FindAdvStringGrid(control);
    if (!grid)
        return nullptr;
    if (grid->isEditing())
        platform::runEditCommand(editorTarget(grid), command);
    else
        onGrid(*grid);
    return grid;
}

// The row data and check boxes a carried paste gave row, given to target as well.
void repeatCarriedRow(DataGrid &grid, int row, int target)
{
    grid.setRowData(target, grid.rowData(row));
    for (int column = grid.fixedCols(); column < grid.columnCount(); ++column) {
        if (grid.hasCheckBox(row, column))
            grid.addCheckBox(target, column, grid.isChecked(row, column));
    }
}
} // namespace

// ---- moves -----------------------------------------------------------------------------------------------------

// A cell that counts as fixed is stepped over by moving on from it, without cycling, so a move never runs round
// the grid twice; if that further move fails the cursor stays where it was.
bool TZandrelAdvStringGrid::MoveToNextCell(DataGrid *grid, GridCell &target, bool wrap, bool cycle)
{
    const GridCell start = target;
    int column = target.column + 1;
    int row = target.row;
    if (column >= grid->columnCount()) {
        if (!wrap)
            return false;
        column = grid->fixedCols();
        ++row;
        if (row >= grid->rowCount()) {
            if (!cycle)
                return false;
            row = grid->fixedRows();
        }
    }
    target = {row, column};
    if (grid->isFixedCell(row, column) && !MoveToNextCell(grid, target, wrap, false)) {
        target = start;
        return false;
    }
    return true;
}

bool TZandrelAdvStringGrid::MoveToPrevCell(DataGrid *grid, GridCell &target, bool wrap, bool cycle)
{
    const GridCell start = target;
    int column = target.column - 1;
    int row = target.row;
    if (target.column <= grid->fixedCols()) {
        if (!wrap) {
            target.column = grid->fixedCols();
            return false;
        }
        column = grid->columnCount() - 1;
        --row;
        if (target.row <= grid->fixedRows()) {
            if (!cycle)
                return false;
            row = grid->rowCount() - 1;
        }
    }
    target = {row, column};
    if (grid->isFixedCell(row, column) && !MoveToPrevCell(grid, target, wrap, false)) {
        target = start;
        return false;
    }
    return true;
}

bool TZandrelAdvStringGrid::MoveToCellAbove(DataGrid *grid, GridCell &target, bool cycle)
{
    const GridCell start = target;
    int row = target.row - 1;
    if (target.row <= grid->fixedRows()) {
        if (!cycle) {
            target.row = grid->fixedRows();
            return false;
        }
        row = grid->rowCount() - 1;
    }
    target.row = row;
    if (grid->isFixedCell(row, target.column) && !MoveToCellAbove(grid, target, false)) {
        target = start;
        return false;
    }
    return true;
}

bool TZandrelAdvStringGrid::MoveToCellBelow(DataGrid *grid, GridCell &target, bool cycle)
{
    const GridCell start = target;
    int row = target.row + 1;
    if (row >= grid->rowCount()) {
        if (grid->navigation().testFlag(platform::NavigationOption::AppendOnArrowDown)) {
            grid->appendRowByNavigation();
            target.row = row;
            return true;
        }
        if (!cycle)
            return false;
        row = grid->fixedRows();
    }
    target.row = row;
    if (grid->isFixedCell(row, target.column) && !MoveToCellBelow(grid, target, false)) {
        target = start;
        return false;
    }
    return true;
}

bool TZandrelAdvStringGrid::MoveByEnter(DataGrid *grid, GridCell &target)
{
    if (grid->isInplaceEditorActive() && grid->navigation().testFlag(platform::NavigationOption::AllowCtrlEnter)
        && shiftState.testFlag(Qt::ControlModifier))
        return false;
    if (enterMode < 1 || enterMode > 3)
        return true;
    // Committed first, as for the other moves (GridKeyDown); a refused text keeps the cursor on its cell.
    if (grid->isEditing()) {
        const bool taken = grid->hideInplaceEdit();
        target = {grid->currentRow(), grid->currentColumn()};
        if (!taken)
            return true;
    }
    const bool shift = shiftState.testFlag(Qt::ShiftModifier);
    switch (enterMode) {
    case 1:
        shift ? MoveToPrevCell(grid, target, true, true) : MoveToNextCell(grid, target, true, true);
        break;
    case 2: shift ? MoveToCellAbove(grid, target, false) : MoveToCellBelow(grid, target, false); break;
    case 3:
        if (shift) {
            MoveToCellAbove(grid, target, false);
            break;
        }
        if (startCol >= grid->fixedCols() && startCol < grid->columnCount())
            target.column = startCol;
        if (target.row + 1 < grid->rowCount()) {
            ++target.row;
        } else if (grid->navigation().testFlag(platform::NavigationOption::AppendOnArrowDown)) {
            grid->appendRowByNavigation();
            ++target.row;
        }
        break;
    default: return true;
    }
    grid->hideInplaceEdit();
    return true;
}

void TZandrelAdvStringGrid::MoveTo(DataGrid *grid, const GridCell &target)
{
    if (target.row != grid->currentRow() || target.column != grid->currentColumn())
        grid->setCurrentCell(target.row, target.column);
}

// ---- events ----------------------------------------------------------------------------------------------------

void TZandrelAdvStringGrid::GridEnter(QObject *sender)
{
    DataGrid *grid = gridOf(sender);
    if (grid && (grid->currentColumn() != curCol || grid->currentRow() != curRow))
        startCol = grid->currentColumn();
}

void TZandrelAdvStringGrid::GridExit(QObject *sender)
{
    if (!gridOf(sender))
        return;
    startCol = -1;
    prevRow = curRow;
    prevCol = curCol;
    curRow = -1;
    curCol = -1;
    selectedCellText.clear();
}

void TZandrelAdvStringGrid::GridGetAlignment(QObject *sender, int ARow, int, Qt::Alignment &HAlign,
                                             Qt::Alignment &VAlign)
{
    DataGrid *grid = gridOf(sender);
    if (grid && ARow < grid->fixedRows()) {
        HAlign = Qt::AlignHCenter;
        VAlign = Qt::AlignVCenter;
    }
}

void TZandrelAdvStringGrid::GridMouseDown(QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                          const QPoint &position)
{
    DataGrid *grid = gridOf(sender);
    if (!grid)
        return;
    const GridCell cell = grid->cellAt(position);
    if (cell.column >= grid->fixedCols() && cell.column < grid->columnCount() && cell.row >= grid->fixedRows()
        && cell.row < grid->rowCount() && cell.row == grid->currentRow() && cell.column == grid->currentColumn())
        startCol = cell.column;
    // A press on a header selects its line at once, so that a drag from it over the headers selects the lines
    // dragged over. Shift is left to the release, which extends from the current cell's line; Ctrl makes a plain
    // header click (a selection here is one block).
    if (button != Qt::LeftButton || shift.testFlag(Qt::ShiftModifier) || grid->mouseRowSelect()
        || grid->mouseColumnSelect())
        return;
    if (rowHeaderSelect && cell.column >= 0 && cell.column < grid->fixedCols() && cell.row >= grid->fixedRows()
        && cell.row < grid->rowCount())
        grid->setMouseRowSelect(true);
    else if (colHeaderSelect && cell.row >= 0 && cell.row < grid->fixedRows() && cell.column >= grid->fixedCols()
             && cell.column < grid->columnCount())
        grid->setMouseColumnSelect(true);
}

// The header zones are the fixed cells beside and above the normal cells only: the corner where the fixed rows
// and columns meet is neither, so a click there can never select a header row or column as data.
bool TZandrelAdvStringGrid::GridMouseMove(QObject *sender, Qt::KeyboardModifiers, const QPoint &position)
{
    DataGrid *grid = gridOf(sender);
    if (!grid)
        return false;
    const GridCell cell = grid->cellAt(position);
    overRowHeader = false;
    overColHeader = false;
    if (cell.column < grid->fixedCols() && cell.column != -1 && cell.row >= grid->fixedRows() && rowHeaderSelect) {
        grid->setHoverCursor(Qt::PointingHandCursor);
        overRowHeader = true;
        headerRow = cell.row;
    } else if (cell.row < grid->fixedRows() && cell.row != -1 && cell.column >= grid->fixedCols()
               && colHeaderSelect) {
        grid->setHoverCursor(Qt::PointingHandCursor);
        overColHeader = true;
        headerCol = cell.column;
    } else {
        headerCol = cell.column;
        headerRow = cell.row;
        grid->setHoverCursor(Qt::ArrowCursor);
    }
    return true;
}

void TZandrelAdvStringGrid::GridMouseUp(QObject *sender, Qt::MouseButton, Qt::KeyboardModifiers shift,
                                        const QPoint &position)
{
    DataGrid *grid = gridOf(sender);
    if (!grid)
        return;
    const GridCell cell = grid->cellAt(position);
    if (grid->hoverCursor() != Qt::PointingHandCursor) {
        grid->setMouseRowSelect(false);
        grid->setMouseColumnSelect(false);
        return;
    }
    if (grid->mouseRowSelect() || grid->mouseColumnSelect() || !cell.isValid())
        return;
    // Shift takes in the lines from the current cell's to the one clicked; the current cell stays.
    const GridCell current{grid->currentRow(), grid->currentColumn()};
    const bool extend = shift.testFlag(Qt::ShiftModifier) && current.row >= grid->fixedRows()
                        && current.column >= grid->fixedCols();
    if (overRowHeader && extend) {
        grid->setMouseRowSelect(true);
        const int top = std::min(current.row, cell.row);
        grid->placeCurrentCell(current, QRect(grid->fixedCols(), top, grid->columnCount() - grid->fixedCols(),
                                              std::abs(current.row - cell.row) + 1));
    } else if (overColHeader && extend) {
        grid->setMouseColumnSelect(true);
        const int left = std::min(current.column, cell.column);
        grid->placeCurrentCell(current, QRect(left, grid->fixedRows(), std::abs(current.column - cell.column) + 1,
                                              grid->rowCount() - grid->fixedRows()));
    } else if (overRowHeader) {
        grid->setCurrentCell(cell.row, grid->fixedCols());
        grid->setMouseRowSelect(true);
        grid->selectRows(cell.row, 1);
    } else if (overColHeader) {
        grid->setCurrentCell(grid->fixedRows(), cell.column);
        grid->setMouseColumnSelect(true);
        grid->selectColumns(cell.column, 1);
    }
}

void TZandrelAdvStringGrid::GridClick(QObject *) {}

bool TZandrelAdvStringGrid::GridKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift)
{
    DataGrid *grid = gridOf(sender);
    if (!grid)
        return false;
    shiftState = shift;
    if (grid->currentRow() < 0 || grid->currentColumn() < 0)
        return false;
    const bool editorActive = grid->isInplaceEditorActive();
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
    // A move commits the open editor before it is worked out: the commit may move the row (a record sheet keeps its
    // rows in the order of their records), and the move goes on from where the cell is then.
    // A refused text keeps the cursor on its cell, where the message about it points.
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab || (arrow && !editorActive)) && grid->isEditing()
        && !grid->hideInplaceEdit()) {
        key = 0;
        return true;
    }
    GridCell target{grid->currentRow(), grid->currentColumn()};
    bool handled = true;
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (key == Qt::Key_Backtab || shift.testFlag(Qt::ShiftModifier)) {
            MoveToPrevCell(grid, target, true, true);
            startCol = target.column;
        } else {
            MoveToNextCell(grid, target, true, true);
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter: handled = MoveByEnter(grid, target); break;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (editorActive) {
            handled = false;
            break;
        }
        if (key == Qt::Key_Left)
            MoveToPrevCell(grid, target, false, false);
        else if (key == Qt::Key_Up)
            MoveToCellAbove(grid, target, false);
        else if (key == Qt::Key_Right)
            MoveToNextCell(grid, target, false, false);
        else
            MoveToCellBelow(grid, target, false);
        startCol = target.column;
        break;
    default: handled = false;
    }
    if (!handled)
        return false;
    key = 0;
    MoveTo(grid, target);
    return true;
}

bool TZandrelAdvStringGrid::GridKeyPress(QObject *sender, int &key, Qt::KeyboardModifiers modifiers)
{
    auto *combo = qobject_cast<QComboBox *>(sender);
    DataGrid *grid = combo ? DataGrid::owningGrid(combo) : nullptr;
    if (!grid || grid->inplaceEditor() != combo || combo->view()->isVisible())
        return false;
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    shiftState = (shiftState & ~Qt::KeyboardModifiers(Qt::ShiftModifier)) | (modifiers & Qt::ShiftModifier);
    GridCell target{grid->currentRow(), grid->currentColumn()};
    if (!MoveByEnter(grid, target))
        return false;
    key = 0;
    MoveTo(grid, target);
    return true;
}

void TZandrelAdvStringGrid::GridClipboardPasteDone(QObject *sender, const QRect &pasted)
{
    DataGrid *grid = gridOf(sender);
    if (!grid || pasted.isEmpty())
        return;
    const QRect selection = grid->selectedCells();
    const int h = pasted.height();
    const int s = selection.height();
    if (s == h || s % h != 0 || s / h < 2)
        return;
    DataGrid::UpdateGuard guard(*grid);
    for (int k = 1; k < s / h; ++k) {
        for (int row = pasted.top(); row <= pasted.bottom(); ++row) {
            for (int column = pasted.left(); column <= pasted.right(); ++column)
                grid->setCellText(row + k * h, column, grid->cellText(row, column));
            // Whole rows pasted with what they carried repeat it too: each repeat stands for a copy as well.
            if (grid->lastPasteCarried() == DataGrid::CarriedLines::Rows)
                repeatCarriedRow(*grid, row, row + k * h);
        }
    }
}

bool TZandrelAdvStringGrid::GridSelectCell(QObject *sender, int ACol, int ARow)
{
    DataGrid *grid = gridOf(sender);
    if (!grid || (ACol == curCol && ARow == curRow))
        return false;
    prevRow = curRow;
    prevCol = curCol;
    curRow = ARow;
    curCol = ACol;
    selectedCellText = grid->cellText(ARow, ACol);
    return true;
}

// ---- commands --------------------------------------------------------------------------------------------------

DataGrid *TZandrelAdvStringGrid::DeleteCells(QWidget *control)
{
    return inEditorOrGrid(control, platform::EditCommand::Delete,
                          [](DataGrid &grid) { grid.clearEditableCells(grid.selectedCells()); });
}

DataGrid *TZandrelAdvStringGrid::Cut(QWidget *control)
{
    return inEditorOrGrid(control, platform::EditCommand::Cut, [](DataGrid &grid) { grid.cutSelectionToClipboard(); });
}

DataGrid *TZandrelAdvStringGrid::Copy(QWidget *control)
{
    return inEditorOrGrid(control, platform::EditCommand::Copy,
                          [](DataGrid &grid) { CopyGridCellsToClipboard(&grid, grid.copiedCells()); });
}

DataGrid *TZandrelAdvStringGrid::Paste(QWidget *control)
{
    return inEditorOrGrid(control, platform::EditCommand::Paste,
                          [](DataGrid &grid) { grid.pasteSelectionFromClipboard(); });
}

QRect TZandrelAdvStringGrid::RowRange(const DataGrid *grid)
{
    QRect rect = grid->selectedCells();
    if (rect.left() != grid->fixedCols() || rect.right() != grid->columnCount() - 1)
        rect.setBottom(rect.top());
    return rect;
}

// The grid keeps its cursor on the first row the command worked on, as row numbers do, not on the cell that
// moved away with its row.
void TZandrelAdvStringGrid::RestoreColumn(DataGrid *grid, int leftCol, int row)
{
    if (grid->columnCount() <= leftCol)
        return;
    grid->setLeftCol(leftCol);
    int column = prevCol;
    if (column < 0 || column >= grid->columnCount()) {
        column = grid->fixedCols();
        prevCol = grid->fixedCols();
    }
    row = qBound(grid->fixedRows(), row, grid->rowCount() - 1);
    if (row >= 0 && column >= 0)
        grid->setCurrentCell(row, column);
}

DataGrid *TZandrelAdvStringGrid::CopyRows(QWidget *control, QRect &rect)
{
    DataGrid *grid = FindAdvStringGrid(control);
    if (!grid)
        return nullptr;
    rect = RowRange(grid);
    grid->selectRows(rect.top(), rect.height());
    grid->copySelectionToClipboard();
    return grid;
}

DataGrid *TZandrelAdvStringGrid::InsertRows(QWidget *control, QRect &rect)
{
    DataGrid *grid = FindAdvStringGrid(control);
    if (!grid)
        return nullptr;
    const int leftCol = grid->leftCol();
    rect = RowRange(grid);
    grid->insertRows(rect.top(), rect.height());
    RestoreColumn(grid, leftCol, rect.top());
    return grid;
}

// The row count is that of the rows the paste will fill, so a quoted cell holding a line break does not add an
// empty row of its own.
DataGrid *TZandrelAdvStringGrid::InsertCopiedRows(QWidget *control, QRect &rect)
{
    DataGrid *grid = FindAdvStringGrid(control);
    if (!grid)
        return nullptr;
    const int leftCol = grid->leftCol();
    const int lines = static_cast<int>(platform::parseTabText(QGuiApplication::clipboard()->text()).size());
    if (lines <= 0)
        return nullptr;
    const int top = grid->selectedCells().top();
    rect = QRect(QPoint(grid->fixedCols(), top), QPoint(grid->columnCount() - 1, top + lines - 1));
    grid->insertRows(top, lines);
    grid->selectRows(top, lines);
    grid->pasteSelectionFromClipboard();
    RestoreColumn(grid, leftCol, top);
    return grid;
}

DataGrid *TZandrelAdvStringGrid::DeleteRows(QWidget *control, QRect &rect)
{
    DataGrid *grid = FindAdvStringGrid(control);
    if (!grid)
        return nullptr;
    const int leftCol = grid->leftCol();
    rect = RowRange(grid);
    if (rect.top() == grid->fixedRows() && rect.bottom() == grid->rowCount() - 1) {
        if (rect.height() > 1)
            grid->removeRows(rect.top() + 1, rect.height() - 1);
        // The row left is a new one: it no longer stands for what the deleted first row did.
        grid->clearNormalRows(grid->rowCount() - 1, 1);
        grid->setRowData(grid->rowCount() - 1, QVariant());
    } else {
        grid->removeRows(rect.top(), rect.height());
    }
    RestoreColumn(grid, leftCol, rect.top());
    return grid;
}

} // namespace zandrel::advstringgrid
