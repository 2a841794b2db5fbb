/*
 * Turns a mouse press and the pointer's cell into a rectangle of whole rows or columns. press()
 * stores the anchor that linesTo() measures from, so it has to come first.
 */
#include "platform/mouselineselection.h"

#include <QtGlobal>

namespace platform {

void MouseLineSelection::setRows(bool on)
{
    mRows = on;
    if (!isOn())
        mDragging = false;
}

void MouseLineSelection::setColumns(bool on)
{
    mColumns = on;
    if (!isOn())
        mDragging = false;
}

GridCell MouseLineSelection::press(const GridCell &cell, const GridShape &shape)
{
    mAnchor = cell;
    mDragging = true;
    // The row is raised past the fixed rows and the column is the first normal one, or the reverse
    // for columns.
    const GridCell first = mRows ? GridCell{qMax(cell.row, shape.fixedRows), shape.fixedCols}
                                 : GridCell{shape.fixedRows, qMax(cell.column, shape.fixedCols)};
    if (!first.isValid() || first.row >= shape.rows || first.column >= shape.columns)
        return {};
    return first;
}

// A press or drag over the fixed area counts as one on the first normal line.
QRect MouseLineSelection::linesTo(const GridCell &cell, const GridShape &shape) const
{
    QRect lines;
    if (mRows) {
        // Dragging up works like dragging down: with one fixed row, anchor row 4 and pointer row 0
        // give a = 4, b = 1, so rows 1..4.
        const int a = qMax(mAnchor.row, shape.fixedRows);
        const int b = qMax(cell.row, shape.fixedRows);
        lines = QRect(shape.fixedCols, qMin(a, b), shape.columns - shape.fixedCols, qAbs(a - b) + 1);
    } else {
        const int a = qMax(mAnchor.column, shape.fixedCols);
        const int b = qMax(cell.column, shape.fixedCols);
        lines = QRect(qMin(a, b), shape.fixedRows, qAbs(a - b) + 1, shape.rows - shape.fixedRows);
    }
    return lines & QRect(0, 0, shape.columns, shape.rows);
}

} // namespace platform
