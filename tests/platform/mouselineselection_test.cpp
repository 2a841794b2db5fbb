/*
 * Checks how a mouse press and drag turn into whole selected rows or columns of a grid. A press
 * takes the grid's shape and gives back the cell to make current; linesTo then spans from the
 * pressed line to the pointer's, leaving out the fixed rows and columns. The tests switch the
 * modes on before the press, and the drag lasts until the release or until both modes are off.
 */
#include "platform/mouselineselection.h"

#include <gtest/gtest.h>

using platform::GridCell;
using platform::GridShape;
using platform::MouseLineSelection;

namespace {
const GridShape kShape{10, 6, 1, 1}; // 10 x 6 cells, one fixed row and one fixed column
} // namespace

TEST(MouseLineSelection, selectsWholeLinesFromThePressToThePointer)
{
    struct Case
    {
        const char *name;
        bool rows;
        bool columns;
        GridShape shape;
        GridCell pressed;
        GridCell current; // the cell that becomes current; invalid: none
        GridCell pointer;
        QRect lines; // x = column, y = row
    };
    // A line pressed or reached inside the fixed area is pulled to the first normal one: with one
    // fixed row, a drag from row 4 to row 0 gives rows 1 to 4, so y is 1 and the height 4.
    const Case cases[] = {
        {"row_alone", true, false, kShape, {4, 3}, {4, 1}, {4, 3}, QRect(1, 4, 5, 1)},
        {"rows_dragged_up", true, false, kShape, {4, 3}, {4, 1}, {2, 5}, QRect(1, 2, 5, 3)},
        {"rows_dragged_over_the_fixed_row", true, false, kShape, {4, 3}, {4, 1}, {0, 2}, QRect(1, 1, 5, 4)},
        {"row_pressed_in_the_fixed_row", true, false, kShape, {0, 3}, {1, 1}, {2, 0}, QRect(1, 1, 5, 2)},
        {"column_alone", false, true, kShape, {4, 3}, {1, 3}, {4, 3}, QRect(3, 1, 1, 9)},
        {"columns_dragged_over_the_fixed_column", false, true, kShape, {4, 3}, {1, 3}, {5, 0}, QRect(1, 1, 3, 9)},
        {"rows_win_over_columns", true, true, kShape, {4, 3}, {4, 1}, {6, 2}, QRect(1, 4, 5, 3)},
        {"no_normal_row", true, false, GridShape{1, 6, 1, 1}, {0, 2}, {}, {0, 3}, QRect()},
        {"no_normal_column", true, false, GridShape{10, 1, 1, 1}, {3, 0}, {}, {5, 0}, QRect()},
        {"columns_without_fixed_area", false, true, GridShape{3, 4, 0, 0}, {2, 3}, {0, 3}, {0, 1},
         QRect(1, 0, 3, 3)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MouseLineSelection selection;
        selection.setRows(c.rows);
        selection.setColumns(c.columns);
        EXPECT_EQ(selection.press(c.pressed, c.shape), c.current);
        EXPECT_TRUE(selection.isDragging());
        const QRect lines = selection.linesTo(c.pointer, c.shape);
        // A grid with no normal row or column has nothing to select. Only emptiness is required
        // there, so the rectangle's position is left open.
        if (c.lines.isNull())
            EXPECT_TRUE(lines.isEmpty());
        else
            EXPECT_EQ(lines, c.lines);
    }
}

TEST(MouseLineSelection, aDragEndsOnReleaseOrWhenTheLastModeGoesOff)
{
    MouseLineSelection selection;
    EXPECT_FALSE(selection.isOn());
    selection.setRows(true);
    selection.setColumns(true);
    selection.press({3, 3}, kShape);
    selection.setRows(false); // column selection goes on dragging
    EXPECT_TRUE(selection.isDragging());
    // The pressed cell still anchors the span: columns 3 to 4 across the nine normal rows.
    EXPECT_EQ(selection.linesTo({3, 4}, kShape), QRect(3, 1, 2, 9));
    selection.setColumns(false);
    EXPECT_FALSE(selection.isDragging());

    selection.setRows(true);
    selection.press({3, 3}, kShape);
    selection.release();
    EXPECT_FALSE(selection.isDragging());
    EXPECT_TRUE(selection.rows());
}
