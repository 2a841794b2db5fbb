/*
 * Checks a set of merged cell blocks, kept as rectangles that do not overlap, through merging,
 * lookup, splitting and the insertion or removal of rows and columns. A new merge takes the place
 * of the blocks it overlaps, and a block that shrinks to one cell is dropped. Most checks compare
 * the full list of blocks, so their order counts as well as their bounds. Cells are named row
 * first, rectangles column first, which is easy to mix up when adding a case.
 */
#include "platform/mergedblocks.h"

#include <gtest/gtest.h>

using platform::MergedBlocks;

// Rectangles are x = column, y = row throughout.

TEST(MergedBlocks, mergeReplacesOverlappingBlocksAndKeepsTheOthers)
{
    MergedBlocks merges;
    // A null rectangle and one without width are refused and leave the set empty.
    EXPECT_FALSE(merges.merge(QRect()));
    EXPECT_FALSE(merges.merge(QRect(1, 1, 0, 3)));
    EXPECT_TRUE(merges.isEmpty());

    EXPECT_TRUE(merges.merge(QRect(1, 1, 2, 2)));
    EXPECT_TRUE(merges.merge(QRect(3, 1, 2, 2))); // touches the first one, overlaps nothing
    EXPECT_TRUE(merges.merge(QRect(1, 5, 3, 1)));
    EXPECT_EQ(merges.blocks(), QList<QRect>({QRect(1, 1, 2, 2), QRect(3, 1, 2, 2), QRect(1, 5, 3, 1)}));

    // Covers columns 2-3 and rows 2-5, so it shares a cell or more with each block. The result is
    // the rectangle as given, not the union, which would be columns 1-4 and rows 1-5.
    EXPECT_TRUE(merges.merge(QRect(2, 2, 2, 4))); // overlaps all three
    EXPECT_EQ(merges.blocks(), QList<QRect>({QRect(2, 2, 2, 4)}));

    // The call still returns true, so its result does not tell whether a block was added.
    EXPECT_TRUE(merges.merge(QRect(7, 7, 1, 1))); // a single cell away from every block adds nothing
    EXPECT_TRUE(merges.merge(QRect(3, 4, 1, 1))); // a single cell inside a block only splits it
    EXPECT_TRUE(merges.isEmpty());
}

TEST(MergedBlocks, findsTheBlockCoveringACell)
{
    MergedBlocks merges;
    merges.merge(QRect(2, 1, 3, 2)); // rows 1-2, columns 2-4
    struct Case
    {
        const char *name;
        int row;
        int column;
        bool merged;
        bool base;
    };
    // The corners check that both edges are inclusive: width 3 from column 2 ends at column 4, so
    // column 5 is outside.
    const Case cases[] = {
        {"top_left_is_the_base", 1, 2, true, true},
        {"top_right", 1, 4, true, false},
        {"bottom_left", 2, 2, true, false},
        {"bottom_right", 2, 4, true, false},
        {"left_of_the_block", 1, 1, false, false},
        {"right_of_the_block", 1, 5, false, false},
        {"below_the_block", 3, 2, false, false},
        {"negative", -1, -1, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(merges.isMerged(c.row, c.column), c.merged);
        EXPECT_EQ(merges.isBase(c.row, c.column), c.base);
        // A covered cell gives the whole block, whichever cell was asked for; a cell outside gives
        // a null rectangle.
        EXPECT_EQ(merges.blockAt(c.row, c.column), c.merged ? QRect(2, 1, 3, 2) : QRect());
    }
}

TEST(MergedBlocks, splitRemovesOnlyTheBlockHoldingTheCell)
{
    MergedBlocks merges;
    // clear() tells whether there was something to remove: false on the empty set, true further
    // down with one block left.
    EXPECT_FALSE(merges.clear());
    merges.merge(QRect(1, 1, 2, 2));
    merges.merge(QRect(1, 4, 2, 2));
    // Row 3 lies in the gap between the blocks, which hold rows 1-2 and 4-5, so nothing is split.
    EXPECT_FALSE(merges.split(3, 1));
    EXPECT_TRUE(merges.split(2, 2)); // a covered cell, not the base
    EXPECT_EQ(merges.blocks(), QList<QRect>({QRect(1, 4, 2, 2)}));
    EXPECT_TRUE(merges.clear());
    EXPECT_TRUE(merges.isEmpty());
}

TEST(MergedBlocks, blocksFollowInsertedAndRemovedLines)
{
    const QRect block(1, 2, 2, 3); // rows 2-4, columns 1-2
    struct Case
    {
        const char *name;
        QRect block;
        // Qt::Vertical means rows are inserted or removed, Qt::Horizontal columns.
        Qt::Orientation orientation;
        bool insert;
        // An insertion goes in before this line; a removal takes this line and those after it, so
        // first 4 with count 3 removes rows 4-6.
        int first;
        int count;
        QRect expected; // null: the block is gone
    };
    // Inserting at the block's first line moves it, while inserting at its last line still widens
    // it. A removal across the top does both: taking rows 1-2 from a block on rows 2-4 moves its
    // top up by one and cuts one row, leaving rows 1-2. A block one cell wide or high stays as
    // long as it has two cells or more.
    const Case cases[] = {
        {"rows_inserted_above_move_it", block, Qt::Vertical, true, 1, 2, QRect(1, 4, 2, 3)},
        {"rows_inserted_at_its_top_move_it", block, Qt::Vertical, true, 2, 1, QRect(1, 3, 2, 3)},
        {"rows_inserted_inside_widen_it", block, Qt::Vertical, true, 3, 2, QRect(1, 2, 2, 5)},
        {"row_inserted_at_its_last_row_widens_it", block, Qt::Vertical, true, 4, 1, QRect(1, 2, 2, 4)},
        {"rows_inserted_below_keep_it", block, Qt::Vertical, true, 5, 3, block},
        {"rows_removed_above_move_it", block, Qt::Vertical, false, 0, 2, QRect(1, 0, 2, 3)},
        {"rows_removed_across_its_top", block, Qt::Vertical, false, 1, 2, QRect(1, 1, 2, 2)},
        {"row_removed_inside", block, Qt::Vertical, false, 3, 1, QRect(1, 2, 2, 2)},
        {"rows_removed_across_its_bottom", block, Qt::Vertical, false, 4, 3, QRect(1, 2, 2, 2)},
        {"rows_removed_below_keep_it", block, Qt::Vertical, false, 5, 3, block},
        {"all_its_rows_removed_drop_it", block, Qt::Vertical, false, 2, 3, QRect()},
        {"rows_removed_around_it_drop_it", block, Qt::Vertical, false, 0, 10, QRect()},
        {"columns_inserted_left_move_it", block, Qt::Horizontal, true, 0, 2, QRect(3, 2, 2, 3)},
        {"column_inserted_inside_widens_it", block, Qt::Horizontal, true, 2, 1, QRect(1, 2, 3, 3)},
        {"columns_inserted_right_keep_it", block, Qt::Horizontal, true, 3, 1, block},
        {"column_removed_left_moves_it", block, Qt::Horizontal, false, 0, 1, QRect(0, 2, 2, 3)},
        {"one_of_two_columns_removed_keeps_a_tall_block", block, Qt::Horizontal, false, 2, 1, QRect(1, 2, 1, 3)},
        {"one_of_two_columns_removed_drops_a_flat_block", QRect(1, 2, 2, 1), Qt::Horizontal, false, 1, 1,
         QRect()},
        {"one_of_two_rows_removed_drops_a_narrow_block", QRect(4, 2, 1, 2), Qt::Vertical, false, 3, 1, QRect()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MergedBlocks merges;
        merges.merge(c.block);
        if (c.insert)
            merges.insertLines(c.orientation, c.first, c.count);
        else
            merges.removeLines(c.orientation, c.first, c.count);
        // A null expectation stands for an empty list, so a dropped block must not remain as an
        // empty rectangle.
        EXPECT_EQ(merges.blocks(), c.expected.isNull() ? QList<QRect>() : QList<QRect>({c.expected}));
    }
}

TEST(MergedBlocks, linesBetweenBlocksMoveOnlyTheLaterOnes)
{
    MergedBlocks merges;
    merges.merge(QRect(1, 1, 2, 2));
    merges.merge(QRect(1, 5, 2, 2));
    merges.merge(QRect(4, 1, 1, 6)); // spans the inserted rows
    // Row 4 is below the first block, above the second and inside the third, so one call keeps,
    // moves and widens: the second's top goes from 5 to 7, and the third grows from 6 rows to 8.
    merges.insertLines(Qt::Vertical, 4, 2);
    EXPECT_EQ(merges.blocks(), QList<QRect>({QRect(1, 1, 2, 2), QRect(1, 7, 2, 2), QRect(4, 1, 1, 8)}));
    merges.removeLines(Qt::Vertical, 2, 5); // rows 2-6: the first block's bottom row, five rows of the third
    // The second block, on rows 7-8, moves up by five to rows 2-3. It now touches the first, cut
    // to row 1, yet the two stay separate blocks.
    EXPECT_EQ(merges.blocks(), QList<QRect>({QRect(1, 1, 2, 1), QRect(1, 2, 2, 2), QRect(4, 1, 1, 3)}));
}
