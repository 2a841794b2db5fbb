/*
 * Builds a grid index over record boxes once, then answers area queries from it. The constructor
 * and the query turn a rectangle into a range of cells by the same clamped mapping, so a box and
 * an area that meet share at least one cell, even outside the frame. The boxes are viewed, not
 * copied: the caller's array must outlive the index.
 */
#include "draw/recordindex.h"

#include <algorithm>
#include <cmath>

namespace zandrel::draw {

namespace {

// With origin 0 and four cells of 25, position 60 gives cell 2, and 100, the far edge, gives 4,
// held at 3. Clamping comes before the conversion, so a far-off position cannot overflow int.
int cellOf(qreal position, qreal origin, qreal cellSize, int count)
{
    if (!(cellSize > 0))
        return 0;
    const qreal cell = std::floor((position - origin) / cellSize);
    return int(std::clamp<qreal>(cell, 0, count - 1));
}

// Unlike QRectF::intersects, this accepts boxes of no width or height, such as those of straight
// rules.
bool meets(const QRectF &box, const QRectF &area)
{
    return box.left() <= area.right() && area.left() <= box.right() && box.top() <= area.bottom() &&
           area.top() <= box.bottom();
}

} // namespace

TRecordIndex::TRecordIndex(std::span<const QRectF> boxes, const QRectF &frame, int rows, int columns)
    : mBoxes(boxes), mFrame(frame), mRows(std::max(1, rows)), mColumns(std::max(1, columns))
{
    // Two passes: count each cell's records, then place them, so the lists sit in one array in record order.
    const std::size_t cells = std::size_t(mRows) * std::size_t(mColumns);
    // Counts go one slot up, so the running sum turns them into starts: counts 2, 0, 1 become 0,
    // 2, 2, 3.
    mStarts.assign(cells + 1, 0);
    for (const QRectF &box : boxes) {
        const CellRange range = cellsOf(box);
        for (int row = range.firstRow; row <= range.lastRow; ++row)
            for (int column = range.firstColumn; column <= range.lastColumn; ++column)
                ++mStarts[std::size_t(row) * std::size_t(mColumns) + std::size_t(column) + 1];
    }
    for (std::size_t c = 1; c <= cells; ++c)
        mStarts[c] += mStarts[c - 1];
    mEntries.resize(mStarts[cells]);
    // Write positions advance in a copy, leaving mStarts intact for the queries.
    std::vector<std::uint32_t> next(mStarts.begin(), mStarts.end() - 1);
    for (std::uint32_t i = 0; i < boxes.size(); ++i) {
        const CellRange range = cellsOf(boxes[i]);
        for (int row = range.firstRow; row <= range.lastRow; ++row)
            for (int column = range.firstColumn; column <= range.lastColumn; ++column)
                mEntries[next[std::size_t(row) * std::size_t(mColumns) + std::size_t(column)]++] = i;
    }
}

TRecordIndex::CellRange TRecordIndex::cellsOf(const QRectF &box) const
{
    const qreal cellWidth = mFrame.width() / mColumns;
    const qreal cellHeight = mFrame.height() / mRows;
    return {cellOf(box.top(), mFrame.top(), cellHeight, mRows), cellOf(box.bottom(), mFrame.top(), cellHeight, mRows),
            cellOf(box.left(), mFrame.left(), cellWidth, mColumns),
            cellOf(box.right(), mFrame.left(), cellWidth, mColumns)};
}

// A record listed in several of the cells met is found once: the cells' lists are merged in record order.
void TRecordIndex::find(const QRectF &area, std::vector<std::uint32_t> &found) const
{
    if (mStarts.empty())
        return;
    const std::size_t first = found.size();
    const CellRange range = cellsOf(area);
    int listsMet = 0;
    for (int row = range.firstRow; row <= range.lastRow; ++row) {
        for (int column = range.firstColumn; column <= range.lastColumn; ++column) {
            const std::size_t cell = std::size_t(row) * std::size_t(mColumns) + std::size_t(column);
            for (std::uint32_t e = mStarts[cell]; e < mStarts[cell + 1]; ++e) {
                const std::uint32_t record = mEntries[e];
                // Sharing a cell is only a coarse match, so the box itself is tested.
                if (meets(mBoxes[record], area))
                    found.push_back(record);
            }
            ++listsMet;
        }
    }
    // A single cell's list is already ascending and without repeats. Sorting starts at first to
    // leave the caller's earlier entries alone.
    if (listsMet > 1) {
        std::sort(found.begin() + std::ptrdiff_t(first), found.end());
        found.erase(std::unique(found.begin() + std::ptrdiff_t(first), found.end()), found.end());
    }
}

} // namespace zandrel::draw
