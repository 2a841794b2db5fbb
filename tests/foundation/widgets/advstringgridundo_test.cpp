/*
 * Tests the undo engine of the grid directly, without the commands: snapshots are taken, steps
 * recorded, and the grid compared before and after Undo and Redo. The fixture builds a sheet with
 * colours, comments, check boxes and a merged block, then attaches the set, which stores the base
 * snapshot. Cell edits are recorded before the new text is stored, whereas row changes and
 * whole-grid records are made after the grid has changed. describeGrid turns the restorable cells
 * into strings, so that one comparison covers text, colours, comments, check boxes and merging.
 */
#include "foundation/widgets/advstringgridundoobject.h"
#include "foundation/widgets/advstringgridundoset.h"
#include "platform/widgets/datagrid.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::DataGrid;
using namespace zandrel::advstringgrid::undo;

// Everything the snapshot holds of one cell, for comparing grids.
QString describeCell(const DataGrid &grid, int row, int column)
{
    // An invalid colour is written as a dash because its name would read as black. The strings go
    // in with one arg call, so a place marker inside one of them is not filled by the next string;
    // the numbers then take %5 to %8 in order.
    const GridCellState s = CaptureGridCell(grid, row, column);
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7x%8")
        .arg(s.text, s.color.isValid() ? s.color.name() : QStringLiteral("-"), s.comment, s.commentColor.name())
        .arg(s.checkState)
        .arg(s.mergeRole)
        .arg(s.spanCols)
        .arg(s.spanRows);
}

std::string describeCellAt(const DataGrid &grid, int row, int column)
{
    return QStringLiteral("%1,%2:%3").arg(row).arg(column).arg(describeCell(grid, row, column)).toStdString();
}

// The normal cells that a restore writes: fixed cells and cells covered by a merged block are left out.
std::vector<std::string> describeGrid(const DataGrid &grid)
{
    // Headers are left out because a restore does not write them, which lets a test rename a
    // header and still compare equal. Of a merged block only the base cell counts.
    std::vector<std::string> cells;
    for (int row = grid.fixedRows(); row < grid.rowCount(); ++row) {
        for (int column = grid.fixedCols(); column < grid.columnCount(); ++column) {
            if (!grid.isMergedCell(row, column) || grid.isBaseCell(row, column))
                cells.push_back(describeCellAt(grid, row, column));
        }
    }
    return cells;
}

// A sheet with one header row and column, five data rows of four columns, coloured cells, a comment, check boxes
// and a merged block of 2 x 2 data cells (its text in the base cell).
class GridUndoTest : public ::testing::Test
{
protected:
    GridUndoTest()
    {
        grid.setRowCount(6);
        grid.setColumnCount(5);
        for (int column = 1; column < 5; ++column)
            grid.setCellText(0, column, QStringLiteral("head %1").arg(column));
        for (int row = 1; row < 6; ++row) {
            grid.setCellText(row, 0, QString::number(row));
            for (int column = 1; column < 5; ++column)
                grid.setCellText(row, column, QStringLiteral("r%1c%2").arg(row).arg(column));
        }
        // Empties the cells that the merged block is about to cover, so that its text stands in
        // base cell (4, 1) alone.
        for (auto [row, column] : {std::pair{4, 2}, {5, 1}, {5, 2}})
            grid.setCellText(row, column, QString());
        grid.setCellColor(1, 1, QColor(255, 255, 0));
        grid.addColorComment(2, 2, QStringLiteral("estimated"), QColor(0, 0, 255));
        grid.addCheckBox(3, 4, true);
        grid.addCheckBox(4, 4, false);
        grid.mergeCells(4, 1, 2, 2);
        // Attached after the sheet is complete: the base snapshot then holds the colours,
        // comments, check boxes and the merged block that the tests expect back.
        set.Attach(&grid);
    }

    TAdvStringGridUndoRedo &engine() { return *set.GetUndoRedo(); }

    // A validated cell edit as the sheets make it: recorded first, then stored.
    void editCell(int row, int column, const QString &text)
    {
        // A failed ASSERT here leaves this helper only; the calling test goes on, with the cell
        // not stored.
        ASSERT_TRUE(engine().RecordCell(&grid, row, column, text));
        grid.setCellText(row, column, text);
    }

    // Declared before the set, so that the set is destroyed first and can clear the tag while the
    // grid exists.
    DataGrid grid;
    TAdvStringGridUndoSet set;
};

TEST_F(GridUndoTest, AttachingRegistersTheGridAndStoresTheSetInItsTag)
{
    // The tag of the grid holds the way back to its set, which is how code that has only the grid
    // finds the history.
    EXPECT_EQ(UndoSetFromTag(grid.tag()), &set);
    EXPECT_EQ(undoSetOf(&grid), &set);
    ASSERT_EQ(engine().baseStates().size(), 1u);
    // The base snapshot covers the whole grid, headers included: 6 rows of 5 cells, indexed by row
    // and then column.
    const auto &base = static_cast<const TAdvStringGridUndoObject &>(*engine().baseStates().front());
    ASSERT_EQ(base.cells.size(), 6u);
    EXPECT_EQ(base.cells[0].size(), 5u);
    EXPECT_EQ(base.cells[0][1].text, QStringLiteral("head 1"));
    EXPECT_EQ(base.cells[2][2].commentColor, QColor(0, 0, 255));
    // A cell without a comment still carries a comment colour, a mid grey.
    EXPECT_EQ(base.cells[1][1].commentColor, QColor(128, 128, 128));
    // In a snapshot 2 stands for a ticked box and 1 for an unticked one.
    EXPECT_EQ(base.cells[3][4].checkState, 2);
    EXPECT_EQ(base.cells[4][4].checkState, 1);
    // The base cell of a block has role 1 and carries the span; a covered cell such as (5, 2) has
    // role 2.
    EXPECT_EQ(base.cells[4][1].mergeRole, 1);
    EXPECT_EQ(base.cells[4][1].spanCols, 2);
    EXPECT_EQ(base.cells[4][1].spanRows, 2);
    EXPECT_EQ(base.cells[5][2].mergeRole, 2);
    // A zero tag and a null grid both mean that there is no set, and give null instead of failing.
    EXPECT_EQ(UndoSetFromTag(0), nullptr);
    EXPECT_EQ(undoSetOf(nullptr), nullptr);
}

TEST_F(GridUndoTest, UndoOfACellEditRestoresEveryNormalCellAndLeavesTheHeadersAlone)
{
    const std::vector<std::string> before = describeGrid(grid);
    editCell(2, 3, QStringLiteral("7.5"));
    // Changes nobody recorded go back as well: the step holds the whole grid.
    grid.setCellColor(1, 1, QColor());
    grid.setCellColor(3, 3, QColor(1, 2, 3));
    grid.removeComment(2, 2);
    grid.addComment(1, 2, QStringLiteral("new"));
    grid.setChecked(3, 4, false);
    grid.removeCheckBox(4, 4);
    grid.addCheckBox(2, 1, true);
    // These two are header cells. Undo must leave them renamed, unlike the normal cells changed
    // above.
    grid.setCellText(0, 2, QStringLiteral("renamed"));
    grid.setCellText(3, 0, QStringLiteral("x"));

    ASSERT_TRUE(engine().Undo());
    EXPECT_EQ(describeGrid(grid), before);
    EXPECT_EQ(grid.cellText(0, 2), QStringLiteral("renamed"));
    EXPECT_EQ(grid.cellText(3, 0), QStringLiteral("x"));

    // The step was recorded before the unrecorded changes were made, so redoing it brings back 7.5
    // with cell (1, 1) still yellow, not the cleared colour.
    ASSERT_TRUE(engine().Redo());
    EXPECT_EQ(grid.cellText(2, 3), QStringLiteral("7.5"));
    EXPECT_EQ(grid.cellColor(1, 1), QColor(255, 255, 0)) << "the cell edit's step holds only that cell's change";
}

TEST_F(GridUndoTest, UndoOfDeletedRowsBringsTheRowsBack)
{
    const std::vector<std::string> before = describeGrid(grid);
    // Rows are removed first and recorded afterwards, the reverse of a cell edit. Rows 2 and 3 go,
    // which leaves 6 - 2 = 4 including the header; the rectangle names columns 1 to 4 of those
    // rows.
    grid.removeRows(2, 2);
    ASSERT_TRUE(engine().RecordRowsDeleted(&grid, QRect(1, 2, 4, 2), false));
    ASSERT_EQ(grid.rowCount(), 4);

    ASSERT_TRUE(engine().Undo());
    EXPECT_EQ(grid.rowCount(), 6);
    EXPECT_EQ(describeGrid(grid), before);
}

TEST_F(GridUndoTest, UndoOfInsertedRowsTakesThemOut)
{
    const std::vector<std::string> before = describeGrid(grid);
    // Three rows are added above row 1, which also moves the merged block down; undo has to return
    // the block to row 4 along with the texts.
    grid.insertRows(1, 3);
    ASSERT_TRUE(engine().RecordRowsInserted(&grid, QRect(1, 1, 4, 3), false));
    ASSERT_TRUE(engine().Undo());
    EXPECT_EQ(describeGrid(grid), before);
}

TEST_F(GridUndoTest, MergedBlocksComeBackAsTheSnapshotHadThem)
{
    const std::vector<std::string> before = describeGrid(grid);
    // One block is split and another is made elsewhere, so the restore has to do both: merge what
    // the snapshot holds and split what it does not. The text typed at (1, 3) must give way to the
    // old one too.
    grid.splitCells(4, 1);
    grid.mergeCells(1, 2, 1, 3);
    grid.setCellText(1, 3, QStringLiteral("typed"));
    ASSERT_TRUE(engine().Record(&grid));

    ASSERT_TRUE(engine().Undo());
    EXPECT_EQ(grid.mergedBlock(4, 1), QRect(1, 4, 2, 2));
    EXPECT_FALSE(grid.isMergedCell(1, 3)) << "a block the snapshot does not hold is split";
    EXPECT_EQ(describeGrid(grid), before);
}

TEST_F(GridUndoTest, ACellEditIsRecordedEvenWhenTheTextStaysTheSame)
{
    // Unlike the edit boxes of a window, a grid cell is recorded without comparing its text: an
    // edit that ends with the same text is a step of its own.
    editCell(1, 1, grid.cellText(1, 1));
    EXPECT_EQ(engine().history().size(), 1u);
    EXPECT_TRUE(engine().Undo());
}

TEST_F(GridUndoTest, AGridNeverAttachedOrACellOutsideTheGridRecordsNothing)
{
    DataGrid other;
    other.setRowCount(3);
    other.setColumnCount(3);
    // The engine knows only the grid that the set was attached to; another grid is refused, and so
    // is null.
    EXPECT_FALSE(engine().RecordCell(&other, 1, 1, QStringLiteral("x")));
    EXPECT_FALSE(engine().Record(&other));
    EXPECT_FALSE(engine().RecordCell(nullptr, 1, 1, QStringLiteral("x")));
    // The grid has rows 0 to 5, so row 6 is the first one outside it. Column -1 checks the lower
    // bound.
    EXPECT_FALSE(engine().RecordCell(&grid, 6, 1, QStringLiteral("x")));
    EXPECT_FALSE(engine().RecordCell(&grid, 1, -1, QStringLiteral("x")));
    EXPECT_TRUE(engine().history().empty());
}

// Attaching again follows a reload with another boring: nothing recorded before may come back.
TEST_F(GridUndoTest, AfterAttachingAgainUndoCannotBringBackThePreviousContent)
{
    editCell(1, 2, QStringLiteral("boring A"));
    for (int row = 1; row < 6; ++row)
        grid.setCellText(row, 2, QStringLiteral("B%1").arg(row));
    // Attaching again drops the step for boring A and takes the B texts as the new base, so the
    // Undo that follows has nothing to do.
    set.Attach(&grid);
    EXPECT_FALSE(engine().Undo());

    editCell(3, 3, QStringLiteral("edited in B"));
    ASSERT_TRUE(engine().Undo());
    EXPECT_EQ(grid.cellText(1, 2), QStringLiteral("B1"));
    EXPECT_EQ(grid.cellText(3, 3), QStringLiteral("r3c3"));
    // The one step since the second Attach is already taken back; a further Undo fails and must
    // not reach the content of boring A.
    EXPECT_FALSE(engine().Undo());
    EXPECT_EQ(grid.cellText(1, 2), QStringLiteral("B1"));
}

TEST_F(GridUndoTest, ACellInARowAppendedSinceTheLastSnapshotIsRecordedFromAFullCapture)
{
    // The new row has index 6, which the base snapshot with its rows 0 to 5 does not contain. The
    // edit therefore cannot be entered in a copy of that snapshot, and the grid has to be captured
    // afresh.
    grid.appendRowByNavigation();
    grid.setCellText(6, 1, QStringLiteral("auto"));
    editCell(6, 2, QStringLiteral("typed"));

    const auto &after = static_cast<const TAdvStringGridUndoObject &>(*engine().history().back().after);
    ASSERT_EQ(after.cells.size(), 7u);
    // This text was set without a step of its own; finding it here shows that the capture took in
    // the whole row, not just the edited cell.
    EXPECT_EQ(after.cells[6][1].text, QStringLiteral("auto"));
    EXPECT_EQ(after.cells[6][2].text, QStringLiteral("typed"));

    // Undo goes back to the base snapshot of 6 rows, so the appended row disappears together with
    // the edit. Redo has to add it again before it can fill it.
    ASSERT_TRUE(engine().Undo());
    EXPECT_EQ(grid.rowCount(), 6);
    ASSERT_TRUE(engine().Redo());
    EXPECT_EQ(grid.rowCount(), 7);
    EXPECT_EQ(grid.cellText(6, 2), QStringLiteral("typed"));
}

// A cell edit's step holds the grid as it stands: what changed since the latest step without one of its own
// comes back with the cell when the step is redone, in the layout the grid had.
TEST_F(GridUndoTest, ACellEditStepHoldsTheGridAsItStands)
{
    const struct {
        const char *name;
        std::function<void(DataGrid &)> change; // made without a step, before the cell edit
    } cases[] = {
        {"another cell's text", [](DataGrid &g) { g.setCellText(3, 2, QStringLiteral("reloaded")); }},
        {"a column removed", [](DataGrid &g) { g.removeColumns(2, 1); }},
        {"a check box ticked", [](DataGrid &g) { g.setChecked(4, 4, true); }},
        {"a block split", [](DataGrid &g) { g.splitCells(4, 1); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The changes of earlier cases stay in the grid. Attaching again makes the present grid
        // the base and empties the history, so each case undoes its own step only.
        set.Attach(&grid);
        c.change(grid);
        editCell(1, 3, QStringLiteral("typed"));
        // Taken after the edit, with the unrecorded change already in the grid. Undo returns to
        // the state before that change, so Redo matches this list only if the step carries both.
        const std::vector<std::string> recorded = describeGrid(grid);
        const int columns = grid.columnCount();
        ASSERT_TRUE(engine().Undo());
        ASSERT_TRUE(engine().Redo());
        EXPECT_EQ(grid.columnCount(), columns);
        EXPECT_EQ(describeGrid(grid), recorded);
    }
}

TEST_F(GridUndoTest, ShowsLatestComparesTheCellsWithTheLatestSnapshot)
{
    EXPECT_TRUE(engine().ShowsLatest(&grid));
    // Column data is no part of the comparison, so setting it must not make the grid look changed.
    grid.setColumnData(2, QVariant(7));
    EXPECT_TRUE(engine().ShowsLatest(&grid)) << "the columns' data is the owner's";
    const struct {
        const char *name;
        std::function<void(DataGrid &)> change;
    } changes[] = {
        {"text", [](DataGrid &g) { g.setCellText(2, 3, QStringLiteral("x")); }},
        {"colour", [](DataGrid &g) { g.setCellColor(2, 3, QColor(1, 2, 3)); }},
        {"check box", [](DataGrid &g) { g.setChecked(3, 4, false); }},
        {"merged block", [](DataGrid &g) { g.splitCells(4, 1); }},
        {"row appended", [](DataGrid &g) { g.appendRowByNavigation(); }},
    };
    for (const auto &c : changes) {
        SCOPED_TRACE(c.name);
        // The changes add up over the loop. Recording at the end of each round makes the changed
        // grid the latest state, so the next round starts from a match.
        c.change(grid);
        EXPECT_FALSE(engine().ShowsLatest(&grid));
        ASSERT_TRUE(engine().Record(&grid));
        EXPECT_TRUE(engine().ShowsLatest(&grid));
    }
    ASSERT_TRUE(engine().Undo());
    EXPECT_TRUE(engine().ShowsLatest(&grid)) << "after an undo the latest state is the one it put back";
    // Neither an unattached grid nor null can match a snapshot.
    DataGrid other;
    EXPECT_FALSE(engine().ShowsLatest(&other));
    EXPECT_FALSE(engine().ShowsLatest(nullptr));
}

TEST_F(GridUndoTest, RestoringRaisesNoGridEvents)
{
    // Two steps are prepared, one with a new text and one with a new row count, so that restoring
    // changes both cells and layout.
    editCell(1, 1, QStringLiteral("x"));
    grid.insertRows(1, 2);
    ASSERT_TRUE(engine().Record(&grid));
    int events = 0;
    // Connected only after the edits are recorded, so the counter sees what Undo and Redo raise
    // and not the preparation.
    QObject::connect(&grid, &DataGrid::autoAddRow, [&events] { ++events; });
    QObject::connect(&grid, &DataGrid::selectCell, [&events] { ++events; });
    QObject::connect(&grid, &DataGrid::clipboardPasteDone, [&events] { ++events; });
    ASSERT_TRUE(engine().Undo());
    ASSERT_TRUE(engine().Undo());
    ASSERT_TRUE(engine().Redo());
    EXPECT_EQ(events, 0);
}

TEST(GridUndoSet, TheSetLeavesNoAddressInTheTagsOfGrids)
{
    DataGrid first;
    DataGrid second;
    first.setRowCount(2);
    first.setColumnCount(2);
    {
        // The inner block ends the life of the set while both grids live on. Attaching the second
        // grid must clear the tag of the first, and the destructor that of the second; otherwise a
        // tag would point to a set that is gone.
        TAdvStringGridUndoSet set;
        set.Attach(&first);
        set.Attach(&second);
        EXPECT_EQ(first.tag(), 0u) << "a set serves one grid at a time";
        EXPECT_EQ(undoSetOf(&second), &set);
        // The first grid was given up when the second was attached, so the engine refuses to
        // record it.
        EXPECT_FALSE(set.GetUndoRedo()->Record(&first));
    }
    EXPECT_EQ(second.tag(), 0u);

    // Now the grid goes before the set. There is nothing to compare afterwards: the test passes if
    // neither Attach(nullptr) nor the destructor of the set touches the deleted grid.
    auto dying = std::make_unique<DataGrid>();
    TAdvStringGridUndoSet set;
    set.Attach(dying.get());
    dying.reset();
    set.Attach(nullptr);
}

} // namespace
