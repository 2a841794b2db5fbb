#pragma once

#include <QRectF>

#include <cstdint>
#include <span>
#include <vector>

// Which drawing records lie in a part of the page: the page is cut into a grid of equal cells and each record is
// listed in every cell its box touches. One column makes horizontal bands; more make a spatial grid.
namespace zandrel::draw {

class TRecordIndex
{
public:
    TRecordIndex() = default;
    // Lists the boxes (record i has boxes[i]) over frame in rows x columns cells (each at least 1). Boxes outside
    // the frame are listed in the nearest cells.
    TRecordIndex(std::span<const QRectF> boxes, const QRectF &frame, int rows, int columns);

    // Appends to found, in ascending order, every record whose box meets area (edges count); nothing for an
    // empty index.
    void find(const QRectF &area, std::vector<std::uint32_t> &found) const;

    int rows() const { return mRows; }
    int columns() const { return mColumns; }

private:
    struct CellRange
    {
        int firstRow = 0;
        int lastRow = -1;
        int firstColumn = 0;
        int lastColumn = -1;
    };
    CellRange cellsOf(const QRectF &box) const;

    std::span<const QRectF> mBoxes;
    QRectF mFrame;
    int mRows = 0;
    int mColumns = 0;
    // The records of cell (row, column) are mEntries[mStarts[c] .. mStarts[c + 1]) with c = row * columns + column.
    std::vector<std::uint32_t> mStarts;
    std::vector<std::uint32_t> mEntries;
};

} // namespace zandrel::draw
