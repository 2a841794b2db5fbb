#pragma once

#include <QList>
#include <QRect>

namespace platform {

// The merged blocks of a grid: rectangles of cells (x = column, y = row) that never overlap and hold at least two
// cells each, kept in step when rows or columns are inserted or removed. It knows nothing of the grid's size;
// callers clip a block to the grid before merging it.
class MergedBlocks
{
public:
    const QList<QRect> &blocks() const { return mBlocks; }
    bool isEmpty() const { return mBlocks.isEmpty(); }

    // Adds a block, replacing every block it overlaps; a one-cell block only removes those. An empty rectangle
    // changes nothing and gives false.
    bool merge(const QRect &block);
    // Removes the block holding the cell; false when no block holds it.
    bool split(int row, int column);
    // Removes every block; false when there was none.
    bool clear();

    // The block holding the cell, or a null rectangle.
    QRect blockAt(int row, int column) const;
    bool isMerged(int row, int column) const; // part of a block, base cell included
    bool isBase(int row, int column) const;   // the top left cell of a block

    // count rows (Qt::Vertical) or columns (Qt::Horizontal) inserted at, or removed from, line first.
    void insertLines(Qt::Orientation orientation, int first, int count);
    void removeLines(Qt::Orientation orientation, int first, int count);

private:
    void shift(Qt::Orientation orientation, int first, int count, bool inserted);

    QList<QRect> mBlocks;
};

} // namespace platform
