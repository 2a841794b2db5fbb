#pragma once

#include "foundation/undo/basicundoredoobject.h"

#include <QColor>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <vector>

namespace zandrel::advstringgrid::undo {

// One cell of a grid snapshot.
struct GridCellState
{
    QString text;
    QString comment;                         // empty without a comment
    QColor color;                            // the cell's own background; invalid for the grid's default
    QColor commentColor{128, 128, 128};      // the colour the comment was added with
    std::int32_t mergeRole = 0;              // 0 not merged, 1 base cell of a merged block, 2 covered by one
    std::int32_t checkState = 0;             // 0 no check box, 1 not set, 2 set
    std::int32_t spanCols = 0;               // for a base cell, its block's columns and rows; otherwise 0
    std::int32_t spanRows = 0;

    friend bool operator==(const GridCellState &, const GridCellState &) = default;
};

// The whole-grid snapshot: every cell, fixed rows and columns included, row by row from row 0, and the values the
// grid's owner keeps per column and per row (DataGrid::columnData, DataGrid::rowData), which the engine copies
// without looking into them.
class TAdvStringGridUndoObject : public zandrel::undo::TBasicUndoRedoObject
{
public:
    using TBasicUndoRedoObject::TBasicUndoRedoObject;

    std::vector<std::vector<GridCellState>> cells;
    std::vector<QVariant> columnData; // one per column
    std::vector<QVariant> rowData;    // one per row
};

} // namespace zandrel::advstringgrid::undo
