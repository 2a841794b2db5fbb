#pragma once

#include "platform/gridcell.h"

#include <QRect>

namespace platform {

// A grid's extent in cells: all its rows and columns, and the fixed ones among them.
struct GridShape
{
    int rows = 0;
    int columns = 0;
    int fixedRows = 0;
    int fixedCols = 0;
};

// Selecting whole lines with the mouse: while row (or column) selection is on, a press on any cell, the fixed
// area included, starts a drag that selects the normal cells of every row (column) from the pressed line to the
// line under the pointer. Rows win when both are on.
class MouseLineSelection
{
public:
    bool rows() const { return mRows; }
    bool columns() const { return mColumns; }
    // Turning the last one off ends a drag in progress.
    void setRows(bool on);
    void setColumns(bool on);
    bool isOn() const { return mRows || mColumns; }
    bool isDragging() const { return mDragging; }

    // Starts a drag at a valid cell. Returns the first normal cell of the pressed line, which becomes the current
    // cell, or an invalid cell when that lies outside the grid.
    GridCell press(const GridCell &cell, const GridShape &shape);
    // The lines from where the drag began to the cell's line, clipped to the grid (x = column, y = row); empty
    // when nothing is left.
    QRect linesTo(const GridCell &cell, const GridShape &shape) const;
    void release() { mDragging = false; }

private:
    bool mRows = false;
    bool mColumns = false;
    GridCell mAnchor; // where the drag began
    bool mDragging = false;
};

} // namespace platform
