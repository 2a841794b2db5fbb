/*
 * Drives the editing behaviour of a data grid, either by calling its handlers with a key, button
 * or point, or through the window's press, click and type helpers, and checks the current cell,
 * the selection and the stored texts. Key handlers take the key by reference: a handled key comes
 * back as 0, one left to others keeps its value. Row 0 and column 0 are headers, so the default
 * window has normal cells from (1, 1) to (3, 3). Each test or table case builds its own window, so
 * cursor, start column and editor never carry over.
 */
#include "foundation/widgets/advstringgridhelper.h"
#include "foundation/widgets/zandreladvstringgrid.h"
#include "gridtestwindow.h"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <gtest/gtest.h>

using grundora::test::GridTestWindow;
using platform::DataGrid;
using platform::GridCell;
using platform::GridEditor;
using platform::NavigationOption;

namespace {
QString keyName(int key, Qt::KeyboardModifiers modifiers)
{
    return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key))).toString();
}

// One key press from a start cell and the cell the cursor should land on.
struct KeyMoveCase
{
    const char *name;
    GridCell start;
    int key;
    Qt::KeyboardModifiers modifiers;
    GridCell expected;
};
} // namespace

// Tab runs through the normal cells row by row and cycles at both ends, while the arrows stop at
// the edge: Tab in (3, 3) goes to (1, 1), but Right in (2, 3) stays.
TEST(GridEditing, keysWalkTheNormalCells)
{
    const KeyMoveCase cases[] = {
        {"tab_moves_right", {1, 1}, Qt::Key_Tab, Qt::NoModifier, {1, 2}},
        {"tab_wraps_to_next_row", {1, 3}, Qt::Key_Tab, Qt::NoModifier, {2, 1}},
        {"tab_in_last_cell_cycles_to_first", {3, 3}, Qt::Key_Tab, Qt::NoModifier, {1, 1}},
        {"shift_tab_in_first_cell_cycles_to_last", {1, 1}, Qt::Key_Backtab, Qt::ShiftModifier, {3, 3}},
        {"shift_tab_wraps_to_previous_row", {2, 1}, Qt::Key_Backtab, Qt::ShiftModifier, {1, 3}},
        {"right_stops_at_last_column", {2, 3}, Qt::Key_Right, Qt::NoModifier, {2, 3}},
        {"left_stops_at_first_normal_column", {2, 1}, Qt::Key_Left, Qt::NoModifier, {2, 1}},
        {"up_stops_at_first_normal_row", {1, 2}, Qt::Key_Up, Qt::NoModifier, {1, 2}},
        {"down_without_append_stops", {3, 2}, Qt::Key_Down, Qt::NoModifier, {3, 2}},
        {"shift_enter_moves_up", {3, 2}, Qt::Key_Return, Qt::ShiftModifier, {2, 2}},
    };
    for (const KeyMoveCase &c : cases) {
        SCOPED_TRACE(c.name);
        GridTestWindow w;
        w.grid->setCurrentCell(c.start.row, c.start.column);
        // A copy, because the handler overwrites the key with 0 while the table entry is const and
        // still needed for the failure text.
        int key = c.key;
        EXPECT_TRUE(w.behaviour.GridKeyDown(w.grid, key, c.modifiers));
        EXPECT_EQ(key, 0) << "a handled key is consumed, also when nothing moves";
        EXPECT_EQ(w.current(), c.expected) << keyName(c.key, c.modifiers).toStdString();
        // Without AppendOnArrowDown no key may add a row, not even Down in the last one.
        EXPECT_EQ(w.grid->rowCount(), 4);
    }
}

// A cell reported fixed is skipped in the direction of travel, and the cursor stays where it is if
// no normal cell lies beyond. Tab from (1, 3) wraps to row 2, passes (2, 1) and lands in (2, 2);
// Left from (2, 2) finds only the fixed (2, 1) and the header column, so it does not move.
TEST(GridEditing, cellsReportedFixedAreSteppedOver)
{
    // (1, 2) and (2, 1) answer as fixed.
    const KeyMoveCase cases[] = {
        {"tab", {1, 1}, Qt::Key_Tab, Qt::NoModifier, {1, 3}},
        {"shift_tab", {1, 3}, Qt::Key_Backtab, Qt::ShiftModifier, {1, 1}},
        {"right", {1, 1}, Qt::Key_Right, Qt::NoModifier, {1, 3}},
        {"left", {1, 3}, Qt::Key_Left, Qt::NoModifier, {1, 1}},
        {"down", {1, 1}, Qt::Key_Down, Qt::NoModifier, {3, 1}},
        {"up", {3, 1}, Qt::Key_Up, Qt::NoModifier, {1, 1}},
        {"tab_wrapping_onto_a_fixed_cell", {1, 3}, Qt::Key_Tab, Qt::NoModifier, {2, 2}},
        {"shift_tab_wrapping_back_over_a_fixed_cell", {2, 2}, Qt::Key_Backtab, Qt::ShiftModifier, {1, 3}},
        {"left_onto_a_fixed_first_column_stays", {2, 2}, Qt::Key_Left, Qt::NoModifier, {2, 2}},
        {"up_onto_a_fixed_first_row_stays", {2, 2}, Qt::Key_Up, Qt::NoModifier, {2, 2}},
    };
    for (const KeyMoveCase &c : cases) {
        SCOPED_TRACE(c.name);
        GridTestWindow w;
        // The handler writes only true and leaves the reference alone for other cells, so the
        // answer the grid passed in stands for them.
        w.grid->setIsFixedCellHandler([](int row, int column, bool &fixed) {
            if ((row == 1 && column == 2) || (row == 2 && column == 1))
                fixed = true;
        });
        w.grid->setCurrentCell(c.start.row, c.start.column);
        int key = c.key;
        w.behaviour.GridKeyDown(w.grid, key, c.modifiers);
        EXPECT_EQ(w.current(), c.expected);
    }
}

TEST(GridEditing, downInTheLastRowAppendsWhenTheGridAllowsIt)
{
    GridTestWindow w;
    w.grid->setNavigation(NavigationOption::AppendOnArrowDown);
    // Created before the key press, since a spy records only signals emitted after it is
    // connected.
    QSignalSpy added(w.grid, &DataGrid::autoAddRow);
    w.grid->setCurrentCell(3, 2);
    w.press(Qt::Key_Down);
    EXPECT_EQ(w.grid->rowCount(), 5);
    EXPECT_EQ(w.current(), (GridCell{4, 2}));
    // ASSERT ends the test on a wrong count, so front() never runs on an empty list. The argument
    // is the index of the new row: 4, equal to the row count before the append.
    ASSERT_EQ(added.count(), 1);
    EXPECT_EQ(added.front().front().toInt(), 4);
}

// Typing and Tab leave the start column alone: the row is begun in column 1, the Tabs lead to
// column 3, and Enter goes from (1, 3) to (2, 1).
TEST(GridEditing, enterReturnsToTheColumnWhereTheRowWasBegun)
{
    GridTestWindow w;
    w.click(1, 1);
    ASSERT_EQ(w.current(), (GridCell{1, 1}));
    w.type("a");
    ASSERT_TRUE(w.grid->isEditing());
    w.press(Qt::Key_Tab);
    w.type("b");
    w.press(Qt::Key_Tab);
    w.type("c");
    w.press(Qt::Key_Return);
    EXPECT_EQ(w.current(), (GridCell{2, 1}));
    EXPECT_FALSE(w.grid->isEditing());
    EXPECT_EQ(w.grid->cellText(1, 1), "a");
    EXPECT_EQ(w.grid->cellText(1, 2), "b");
    EXPECT_EQ(w.grid->cellText(1, 3), "c");

    // After an arrow move Enter comes back to the column the arrow left the cursor in.
    w.press(Qt::Key_Right);
    // Right moved the cursor from (2, 1) to (2, 2) and made 2 the start column. Tab then goes on
    // to (2, 3), and Enter lands in (3, 2).
    w.type("d");
    w.press(Qt::Key_Tab);
    w.press(Qt::Key_Return);
    EXPECT_EQ(w.current(), (GridCell{3, 2}));
}

TEST(GridEditing, enterInTheLastRowAppendsOrStays)
{
    for (const bool append : {true, false}) {
        SCOPED_TRACE(append ? "append" : "stay");
        GridTestWindow w;
        if (append)
            w.grid->setNavigation(NavigationOption::AppendOnArrowDown);
        w.grid->setCurrentCell(3, 2);
        // Differs from the current column 2, so the result shows that Enter used it. The return to
        // the start column happens even when there is no row to go down to: (3, 2) becomes (3, 1).
        w.behaviour.startCol = 1;
        w.press(Qt::Key_Return);
        EXPECT_EQ(w.current(), append ? (GridCell{4, 1}) : (GridCell{3, 1}));
        EXPECT_EQ(w.grid->rowCount(), append ? 5 : 4);
    }
}

TEST(GridEditing, enterModes)
{
    struct Case
    {
        int mode;
        GridCell expected;
        bool handled;
    };
    // From (2, 2), mode 1 goes one cell to the right and mode 2 one row down. Mode 7 moves
    // nothing, yet the key still counts as handled.
    const Case cases[] = {{1, {2, 3}, true}, {2, {3, 2}, true}, {7, {2, 2}, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        GridTestWindow w;
        w.behaviour.enterMode = c.mode;
        w.grid->setCurrentCell(2, 2);
        int key = Qt::Key_Enter;
        EXPECT_EQ(w.behaviour.GridKeyDown(w.grid, key, Qt::NoModifier), c.handled);
        EXPECT_EQ(w.current(), c.expected);
    }
}

TEST(GridEditing, arrowsAndCtrlEnterStayInAnOpenDropDown)
{
    GridTestWindow w;
    w.grid->setEditorTypeHandler([](int, int, GridEditor &editor) { editor = GridEditor::ComboList; });
    w.grid->setComboItems({"清水位", "泥水位"});
    w.grid->setCurrentCell(2, 2);
    w.grid->edit(w.grid->currentIndex());
    ASSERT_TRUE(w.grid->isInplaceEditorActive());
    // False with the key unchanged means that Down is left to the open list and does not move the
    // grid's cursor.
    int key = Qt::Key_Down;
    EXPECT_FALSE(w.behaviour.GridKeyDown(w.grid, key, Qt::NoModifier));
    EXPECT_EQ(key, Qt::Key_Down);

    w.grid->setNavigation(NavigationOption::AllowCtrlEnter);
    key = Qt::Key_Return;
    EXPECT_FALSE(w.behaviour.GridKeyDown(w.grid, key, Qt::ControlModifier));
    EXPECT_TRUE(w.grid->isInplaceEditorActive());
}

TEST(GridEditing, enterInADropDownMovesLikeEnterInTheGrid)
{
    GridTestWindow w;
    w.grid->setEditorTypeHandler([](int, int, GridEditor &editor) { editor = GridEditor::ComboList; });
    w.grid->setComboItems({"清水位", "泥水位"});
    w.grid->setCurrentCell(2, 2);
    // Same as the current column, so Enter goes straight down from (2, 2) to (3, 2).
    w.behaviour.startCol = 2;
    w.grid->edit(w.grid->currentIndex());
    auto *combo = qobject_cast<QComboBox *>(w.grid->inplaceEditor());
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(1);
    // Sent to the combo box and not to the grid, as when the user presses Enter with the focus in
    // the editor. The chosen item must reach cell (2, 2) before the cursor leaves it.
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(w.current(), (GridCell{3, 2}));
    EXPECT_EQ(w.grid->cellText(2, 2), "泥水位");
    EXPECT_FALSE(w.grid->isEditing());

    int key = Qt::Key_Return;
    EXPECT_FALSE(w.behaviour.GridKeyPress(w.grid, key, Qt::NoModifier)) << "only a grid's combo box";
}

// The cur fields follow the selected cell and the prev fields the one before it. GridExit moves
// the current cell into the prev fields and clears the cur fields and startCol to -1; GridEnter
// then takes the start column from the grid's cell again, here 3.
TEST(GridEditing, selectEnterAndExitTrackTheCurrentCell)
{
    GridTestWindow w;
    w.grid->setCellText(1, 2, "5.00");
    w.grid->setCurrentCell(1, 2);
    EXPECT_EQ(w.behaviour.curRow, 1);
    EXPECT_EQ(w.behaviour.curCol, 2);
    EXPECT_EQ(w.behaviour.selectedCellText, "5.00");
    // The column comes first here, unlike in setCurrentCell: 2, 1 is column 2 of row 1, the cell
    // selected above.
    EXPECT_FALSE(w.behaviour.GridSelectCell(w.grid, 2, 1)) << "the same cell again";
    w.grid->setCurrentCell(2, 3);
    EXPECT_EQ(w.behaviour.prevRow, 1);
    EXPECT_EQ(w.behaviour.prevCol, 2);

    w.behaviour.GridExit(w.grid);
    EXPECT_EQ(w.behaviour.curRow, -1);
    EXPECT_EQ(w.behaviour.prevCol, 3);
    EXPECT_EQ(w.behaviour.selectedCellText, "");
    EXPECT_EQ(w.behaviour.startCol, -1);
    w.behaviour.GridEnter(w.grid);
    EXPECT_EQ(w.behaviour.startCol, 3);

    // A sender that is no grid is refused, and its key must not be consumed.
    QObject other;
    EXPECT_FALSE(w.behaviour.GridSelectCell(&other, 1, 1));
    int key = Qt::Key_Tab;
    EXPECT_FALSE(w.behaviour.GridKeyDown(&other, key, Qt::NoModifier));
    EXPECT_EQ(key, Qt::Key_Tab);
}

TEST(GridEditing, headerRowsAreCentred)
{
    GridTestWindow w;
    Qt::Alignment h = Qt::AlignLeft;
    Qt::Alignment v = Qt::AlignTop;
    w.behaviour.GridGetAlignment(w.grid, 0, 2, h, v);
    EXPECT_EQ(h | v, Qt::AlignCenter);
    // Both were overwritten by the first call. For a normal cell the handler keeps what it is
    // given, so without this reset the check would see the centring of the header.
    h = Qt::AlignLeft;
    v = Qt::AlignTop;
    w.behaviour.GridGetAlignment(w.grid, 1, 2, h, v);
    EXPECT_EQ(h | v, Qt::AlignLeft | Qt::AlignTop);
}

TEST(GridEditing, clickOnARowHeaderSelectsTheRow)
{
    GridTestWindow w(6, 4);
    w.grid->setCurrentCell(2, 3);
    const QPoint header = w.cellPoint(4, 0);
    // GridMouseMove is what records the header under the pointer, so each release in this test
    // follows a move to the same point.
    EXPECT_TRUE(w.behaviour.GridMouseMove(w.grid, Qt::NoModifier, header));
    EXPECT_TRUE(w.behaviour.overRowHeader);
    EXPECT_EQ(w.behaviour.headerRow, 4);
    EXPECT_EQ(w.grid->hoverCursor(), Qt::PointingHandCursor);
    w.behaviour.GridMouseUp(w.grid, Qt::LeftButton, Qt::NoModifier, header);
    // In these rectangles x is the column and y the row: columns 1 to 3 of row 4, without the
    // header column.
    EXPECT_EQ(w.grid->selectedCells(), QRect(1, 4, 3, 1));
    EXPECT_TRUE(w.grid->mouseRowSelect());

    // Released over a normal cell, the grid leaves whole-row selection.
    const QPoint cell = w.cellPoint(2, 2);
    w.behaviour.GridMouseMove(w.grid, Qt::NoModifier, cell);
    EXPECT_FALSE(w.behaviour.overRowHeader);
    EXPECT_EQ(w.grid->hoverCursor(), Qt::ArrowCursor);
    w.behaviour.GridMouseUp(w.grid, Qt::LeftButton, Qt::NoModifier, cell);
    EXPECT_FALSE(w.grid->mouseRowSelect());

    // Column headers select columns only where the owner allows it.
    w.behaviour.GridMouseMove(w.grid, Qt::NoModifier, w.cellPoint(0, 2));
    EXPECT_FALSE(w.behaviour.overColHeader);
    w.behaviour.rowHeaderSelect = false;
    w.behaviour.colHeaderSelect = true;
    w.behaviour.GridMouseMove(w.grid, Qt::NoModifier, w.cellPoint(0, 2));
    EXPECT_TRUE(w.behaviour.overColHeader);
    w.behaviour.GridMouseUp(w.grid, Qt::LeftButton, Qt::NoModifier, w.cellPoint(0, 2));
    // Column 2, rows 1 to 5: the header row stays out of the selection.
    EXPECT_EQ(w.grid->selectedCells(), QRect(2, 1, 1, 5));
}

TEST(GridEditing, theHeaderCornerSelectsNothing)
{
    // The corner cell belongs to the fixed row and the fixed column at once; taking it for a row header would
    // select the header row as data, and a row deletion would then remove it.
    GridTestWindow w;
    w.grid->setCurrentCell(2, 2);
    const QPoint corner = w.cellPoint(0, 0);
    w.behaviour.GridMouseMove(w.grid, Qt::NoModifier, corner);
    EXPECT_FALSE(w.behaviour.overRowHeader);
    EXPECT_EQ(w.grid->hoverCursor(), Qt::ArrowCursor);
    w.behaviour.GridMouseUp(w.grid, Qt::LeftButton, Qt::NoModifier, corner);
    // Still the single cell set as current at the start.
    EXPECT_EQ(w.grid->selectedCells(), QRect(2, 2, 1, 1));
}

TEST(GridEditing, mouseDownOnTheCurrentCellSetsTheStartColumn)
{
    GridTestWindow w;
    w.click(2, 3);
    EXPECT_EQ(w.behaviour.startCol, 3);
    w.behaviour.startCol = -1;
    // Calling the handler directly leaves (2, 3) as the current cell, whereas w.click would move
    // the cursor to the clicked cell. The -1 set before would be replaced if any pressed cell
    // counted.
    w.behaviour.GridMouseDown(w.grid, Qt::LeftButton, Qt::NoModifier, w.cellPoint(1, 1)); // not current
    EXPECT_EQ(w.behaviour.startCol, -1);
}

// The typed text must be stored in its own cell before a row is appended or the cursor jumps, and
// must not turn up in the target cell. Shift+Enter in the first row has nowhere to go, but it
// still closes the editor and keeps the text.
TEST(GridEditing, aKeyThatLeavesAnOpenTextEditorStoresItsTextInTheCellItWasTypedIn)
{
    const KeyMoveCase cases[] = {
        {"down_appending_a_row", {3, 2}, Qt::Key_Down, Qt::NoModifier, {4, 2}},
        {"enter_appending_a_row", {3, 2}, Qt::Key_Return, Qt::NoModifier, {4, 2}},
        {"tab_cycling_to_the_first_cell", {3, 3}, Qt::Key_Tab, Qt::NoModifier, {1, 1}},
        {"shift_enter_in_the_first_row", {1, 2}, Qt::Key_Return, Qt::ShiftModifier, {1, 2}},
    };
    for (const KeyMoveCase &c : cases) {
        SCOPED_TRACE(c.name);
        GridTestWindow w;
        w.grid->setNavigation(NavigationOption::AppendOnArrowDown);
        w.grid->setCurrentCell(c.start.row, c.start.column);
        w.type("7");
        ASSERT_TRUE(w.grid->isEditing());
        w.press(c.key, c.modifiers);
        EXPECT_EQ(w.current(), c.expected);
        EXPECT_FALSE(w.grid->isEditing()) << "Enter closes the editor even without a move";
        EXPECT_EQ(w.grid->cellText(c.start.row, c.start.column), "7");
        // Without a move, start and target are the same cell, which has to hold the 7.
        if (c.expected != c.start) {
            EXPECT_EQ(w.grid->cellText(c.expected.row, c.expected.column), "");
        }
    }
}
