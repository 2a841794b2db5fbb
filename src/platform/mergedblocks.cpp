/*
 * Holds a grid's merged cells as a plain list of rectangles, searched from the front for each
 * question about a cell. Merging first removes whatever the new block touches, so at most one
 * block holds a cell and the first hit is the answer. Inserted and removed lines both go through
 * shift(), which rebuilds the list.
 */
#include "platform/mergedblocks.h"

namespace platform {

bool MergedBlocks::merge(const QRect &block)
{
    if (block.isEmpty())
        return false;
    mBlocks.removeIf([&](const QRect &other) { return other.intersects(block); });
    if (block.width() * block.height() > 1)
        mBlocks.append(block);
    return true;
}

bool MergedBlocks::split(int row, int column)
{
    // QRect takes x first, hence column before row.
    return mBlocks.removeIf([&](const QRect &block) { return block.contains(column, row); }) > 0;
}

bool MergedBlocks::clear()
{
    if (mBlocks.isEmpty())
        return false;
    mBlocks.clear();
    return true;
}

QRect MergedBlocks::blockAt(int row, int column) const
{
    for (const QRect &block : mBlocks) {
        if (block.contains(column, row))
            return block;
    }
    return {};
}

bool MergedBlocks::isMerged(int row, int column) const
{
    // A stored block has at least two cells and is never null, so null can only mean no block.
    return !blockAt(row, column).isNull();
}

bool MergedBlocks::isBase(int row, int column) const
{
    const QRect block = blockAt(row, column);
    return !block.isNull() && block.top() == row && block.left() == column;
}

void MergedBlocks::insertLines(Qt::Orientation orientation, int first, int count)
{
    shift(orientation, first, count, true);
}

void MergedBlocks::removeLines(Qt::Orientation orientation, int first, int count)
{
    shift(orientation, first, count, false);
}

// Lines inserted inside a block widen it, lines inserted at or before its first line move it; removed lines are
// taken out of it, and a block left with a single cell is no longer a merge.
void MergedBlocks::shift(Qt::Orientation orientation, int first, int count, bool inserted)
{
    const bool vertical = orientation == Qt::Vertical;
    QList<QRect> kept;
    for (QRect block : std::as_const(mBlocks)) {
        int start = vertical ? block.top() : block.left();
        int size = vertical ? block.height() : block.width();
        const int end = start + size - 1;
        if (inserted) {
            // For a block on rows 2..4, two rows inserted at 2 move it to 4..6, at 3 widen it to
            // 2..6, and at 5 leave it alone.
            if (first <= start)
                start += count;
            else if (first <= end)
                size += count;
        } else {
            const int last = first + count - 1;
            // overlap counts the removed lines inside the block, before those ahead of it.
            // Removing rows 1..3 from a block on rows 2..5 gives overlap 2 and before 1: it now
            // starts at row 1 with 2 rows, the former rows 4 and 5.
            const int overlap = qMax(0, qMin(end, last) - qMax(start, first) + 1);
            const int before = qMax(0, qMin(last, start - 1) - first + 1);
            start -= before;
            size -= overlap;
        }
        if (size <= 0)
            continue;
        if (vertical) {
            block.moveTop(start);
            block.setHeight(size);
        } else {
            block.moveLeft(start);
            block.setWidth(size);
        }
        if (block.width() * block.height() > 1)
            kept.append(block);
    }
    mBlocks = kept;
}

} // namespace platform
