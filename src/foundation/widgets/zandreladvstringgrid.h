#pragma once

#include "platform/widgets/gridtypes.h"

#include <QPoint>
#include <QRect>
#include <QString>

class QObject;
class QWidget;

namespace platform {
class DataGrid;
}

namespace zandrel::advstringgrid {

// The program's spreadsheet-like editing behaviour for any number of data grids: Tab, Enter and the arrow keys
// walk through the normal cells in a fixed pattern and can append rows, a click on a row (or column) header
// selects the row (or column), a pasted block is repeated down a taller selection, and the edit commands work on
// the grid's selection or, while the grid shows an in-place editor, in that editor.
//
// It is not a widget. The owner connects each grid's signals and handlers to the event operations below, passing
// the grid as sender, and its menu commands call the command operations with the focused widget; every operation
// finds its grid from that argument and does nothing (false, null) for anything that is not a grid. The current
// cell fields follow whichever grid reported last, which is sound because one grid has the focus at a time and
// GridExit clears them.
class TZandrelAdvStringGrid
{
public:
    TZandrelAdvStringGrid() = default;
    virtual ~TZandrelAdvStringGrid() = default;
    TZandrelAdvStringGrid(const TZandrelAdvStringGrid &) = delete;
    TZandrelAdvStringGrid &operator=(const TZandrelAdvStringGrid &) = delete;

    // Event operations; positions are in grid widget coordinates.
    void GridEnter(QObject *sender);
    void GridExit(QObject *sender);
    void GridGetAlignment(QObject *sender, int ARow, int ACol, Qt::Alignment &HAlign, Qt::Alignment &VAlign);
    void GridMouseDown(QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint &position);
    bool GridMouseMove(QObject *sender, Qt::KeyboardModifiers shift, const QPoint &position);
    void GridMouseUp(QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint &position);
    void GridClick(QObject *sender);
    // A handled key is set to 0 (Qt::Key values; Shift+Tab may come as Qt::Key_Backtab).
    bool GridKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    // Enter in a grid's combo editor whose list is not dropped down; modifiers are those held at the key press.
    bool GridKeyPress(QObject *sender, int &key, Qt::KeyboardModifiers modifiers);
    // pasted: the cells the grid pasted into (x = column, y = row).
    void GridClipboardPasteDone(QObject *sender, const QRect &pasted);
    // True when (ACol, ARow) differs from the cell reported before.
    bool GridSelectCell(QObject *sender, int ACol, int ARow);

    // Commands: each takes the focused widget and returns the grid it worked on, or null when the widget belongs
    // to no grid (the owner then passes the command to its edit controls). The row commands fill rect with the
    // rows they worked on (x = column, y = row) and work on the grid even while an editor is open.
    virtual platform::DataGrid *DeleteCells(QWidget *control);
    virtual platform::DataGrid *Cut(QWidget *control);
    virtual platform::DataGrid *Copy(QWidget *control);
    virtual platform::DataGrid *Paste(QWidget *control);
    virtual platform::DataGrid *CopyRows(QWidget *control, QRect &rect);
    virtual platform::DataGrid *InsertRows(QWidget *control, QRect &rect);
    // Null as well when the clipboard holds no text.
    virtual platform::DataGrid *InsertCopiedRows(QWidget *control, QRect &rect);
    virtual platform::DataGrid *DeleteRows(QWidget *control, QRect &rect);

    int headerRow = -1;           // row under the pointer when it was last over a row header
    int headerCol = -1;           // column under the pointer when it was last over a column header
    int enterMode = 3;            // 1 along the row, 2 down, 3 down and back to startCol
    int startCol = -1;            // where the user began entering the current row
    bool overRowHeader = false;   // the pointer is over a row header and row selection is allowed
    bool overColHeader = false;   // the pointer is over a column header and column selection is allowed
    bool rowHeaderSelect = true;  // a click on a row header selects the row
    bool colHeaderSelect = false; // a click on a column header selects the column
    Qt::KeyboardModifiers shiftState; // of the last key that went through GridKeyDown
    int curRow = -1;
    int curCol = -1;
    int prevRow = -1;
    int prevCol = -1;
    QString selectedCellText; // the current cell's text when it became current

protected:
    // The four moves compute a target from the cell in target; false when the move fails (target then holds the
    // start cell, or the first normal row or column where a move towards it stops).
    bool MoveToNextCell(platform::DataGrid *grid, platform::GridCell &target, bool wrap, bool cycle);
    bool MoveToPrevCell(platform::DataGrid *grid, platform::GridCell &target, bool wrap, bool cycle);
    bool MoveToCellAbove(platform::DataGrid *grid, platform::GridCell &target, bool cycle);
    bool MoveToCellBelow(platform::DataGrid *grid, platform::GridCell &target, bool cycle);
    // True when the key counts as handled.
    bool MoveByEnter(platform::DataGrid *grid, platform::GridCell &target);

private:
    // The selection's rows when whole rows are selected, else its first row.
    static QRect RowRange(const platform::DataGrid *grid);
    // Scrolls back to leftCol and puts the cursor at prevCol (or the first normal column) in row.
    void RestoreColumn(platform::DataGrid *grid, int leftCol, int row);
    static void MoveTo(platform::DataGrid *grid, const platform::GridCell &target);
};

} // namespace zandrel::advstringgrid
