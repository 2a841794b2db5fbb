#include "platform/widgets/datagrid.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QMouseEvent>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <vector>

using platform::DataGrid;
using platform::GridCell;
using platform::GridEditor;

namespace {
// A 10 x 6 grid with one fixed row and one fixed column.
void shape(DataGrid &grid, int rows = 10, int columns = 6)
{
    grid.setRowCount(rows);
    grid.setColumnCount(columns);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
}
} // namespace

TEST(DataGrid, mergedBlocksFollowInsertedAndRemovedRows)
{
    struct Case
    {
        const char *name;
        bool insert;
        int row;
        int count;
        QRect expected; // x = column, y = row; null: the block is gone
    };
    const Case cases[] = {
        {"insert_above_moves", true, 1, 2, QRect(1, 4, 2, 2)},
        {"insert_inside_grows", true, 3, 1, QRect(1, 2, 2, 3)},
        {"insert_below_keeps", true, 4, 1, QRect(1, 2, 2, 2)},
        {"remove_above_moves", false, 1, 1, QRect(1, 1, 2, 2)},
        {"remove_one_row_keeps_a_wide_block", false, 2, 1, QRect(1, 2, 2, 1)},
        {"remove_all_rows_drops", false, 2, 2, QRect()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DataGrid grid;
        shape(grid);
        grid.mergeCells(2, 1, 2, 2);
        if (c.insert)
            grid.insertRows(c.row, c.count);
        else
            grid.removeRows(c.row, c.count);
        if (c.expected.isNull()) {
            EXPECT_TRUE(grid.mergedBlocks().isEmpty());
            continue;
        }
        ASSERT_EQ(grid.mergedBlocks().size(), 1);
        EXPECT_EQ(grid.mergedBlocks().front(), c.expected);
        EXPECT_EQ(grid.rowSpan(c.expected.top(), c.expected.left()), c.expected.height());
        EXPECT_EQ(grid.columnSpan(c.expected.top(), c.expected.left()), c.expected.width());
    }
}

TEST(DataGrid, mergeReplacesOverlappingBlocksAndReportsRoles)
{
    DataGrid grid;
    shape(grid);
    grid.mergeCells(1, 1, 2, 2);
    grid.mergeCells(5, 1, 1, 3);
    grid.mergeCells(2, 2, 2, 2); // overlaps the first block only
    ASSERT_EQ(grid.mergedBlocks().size(), 2);
    EXPECT_FALSE(grid.isMergedCell(1, 1));
    EXPECT_TRUE(grid.isBaseCell(2, 2));
    EXPECT_TRUE(grid.isMergedCell(3, 3));
    EXPECT_FALSE(grid.isBaseCell(3, 3));
    EXPECT_EQ(grid.mergedBlock(5, 3), QRect(1, 5, 3, 1));
    grid.mergeCells(5, 1, 1, 1); // a single cell only splits
    EXPECT_FALSE(grid.isMergedCell(5, 2));
}

TEST(DataGrid, cellPropertiesTravelWithTheirRows)
{
    DataGrid grid;
    shape(grid);
    grid.setCellText(3, 2, "x");
    grid.setCellColor(3, 2, QColor(1, 2, 3));
    grid.addColorComment(3, 2, "note", QColor(4, 5, 6));
    grid.addCheckBox(3, 3, true);
    grid.insertRows(2, 2);
    EXPECT_EQ(grid.cellText(5, 2), "x");
    EXPECT_EQ(grid.cellColor(5, 2), QColor(1, 2, 3));
    EXPECT_EQ(grid.cellComment(5, 2), "note");
    EXPECT_EQ(grid.commentColor(5, 2), QColor(4, 5, 6));
    EXPECT_TRUE(grid.hasCheckBox(5, 3));
    EXPECT_TRUE(grid.isChecked(5, 3));
    EXPECT_FALSE(grid.hasCheckBox(3, 3));
    EXPECT_FALSE(grid.cellColor(3, 2).isValid());
    EXPECT_FALSE(grid.commentColor(3, 2).isValid());

    grid.clearNormalCells();
    EXPECT_EQ(grid.cellText(5, 2), "");
    EXPECT_EQ(grid.cellComment(5, 2), "note"); // texts only
    EXPECT_TRUE(grid.hasCheckBox(5, 3));
}

TEST(DataGrid, pasteFillsFromTheSelectionAndSkipsCellsThatTakeNoText)
{
    DataGrid grid;
    shape(grid, 5, 5);
    grid.mergeCells(2, 2, 1, 2);
    grid.setEditorTypeHandler([](int row, int column, GridEditor &editor) {
        if (row == 3 && column == 2)
            editor = GridEditor::None;
    });
    grid.setCellText(2, 3, "covered");
    grid.setSelectedCells(QRect(1, 1, 1, 1));
    QSignalSpy done(&grid, &DataGrid::clipboardPasteDone);
    ASSERT_TRUE(grid.pasteText("a\tb\tc\td\te\r\nf\tg\th\r\ni\tj\tk\r\nl\r\nm\r\n"));
    ASSERT_EQ(done.count(), 1);
    EXPECT_EQ(done.front().front().toRect(), QRect(1, 1, 4, 4)); // clipped to the grid
    EXPECT_EQ(grid.cellText(1, 4), "d");
    EXPECT_EQ(grid.cellText(2, 2), "g");
    EXPECT_EQ(grid.cellText(2, 3), "covered");
    EXPECT_EQ(grid.cellText(3, 2), "");
    EXPECT_EQ(grid.cellText(3, 3), "k");
    EXPECT_EQ(grid.cellText(4, 1), "l");
    EXPECT_EQ(grid.cellText(4, 2), ""); // a short line empties the rest of the block
    EXPECT_FALSE(grid.pasteText(""));
}

// Lines below the last row and fields beyond the last column are left out and named in one sentence.
TEST(DataGrid, whatAPasteLeavesOutBeyondTheGridIsToldInOneSentence)
{
    const struct
    {
        const char *name;
        const char *pasted;
        QPoint at; // column, row
        int lines;
        int columns;
        const char *told;
    } cases[] = {
        {"inside", "a\tb\nc\td", QPoint(1, 1), 0, 0, ""},
        {"lines below", "a\nb\nc", QPoint(3, 3), 1, 0, "最終行を超えた1行は貼り付けられませんでした"},
        // The widest line counts; a short line leaves nothing out.
        {"fields beyond", "a\tb\tc\td\ne", QPoint(3, 1), 0, 2, "最終列を超えた2列は貼り付けられませんでした"},
        {"both", "a\tb\nc\td\ne\tf", QPoint(4, 3), 1, 1,
         "最終行を超えた1行と最終列を超えた1列は貼り付けられませんでした"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DataGrid grid;
        shape(grid, 5, 5);
        grid.setSelectedCells(QRect(c.at, QSize(1, 1)));
        ASSERT_TRUE(grid.pasteText(QString::fromUtf8(c.pasted)));
        EXPECT_EQ(grid.lastPasteLeftOutLines(), c.lines);
        EXPECT_EQ(grid.lastPasteLeftOutColumns(), c.columns);
        EXPECT_EQ(grid.lastPasteLeftOutMessage(), QString::fromUtf8(c.told));
    }

    // Whole columns carried and laid out by their owner: those beyond the last column are left out too.
    DataGrid grid;
    shape(grid, 3, 4);
    grid.setColumnCarryHandler([](int column) { return QVariant(column); });
    std::vector<QVariant> laidOut;
    grid.setColumnLayoutHandler([&](int, const std::vector<QVariant> &carried) { laidOut = carried; });
    grid.setSelectedCells(QRect(1, 1, 2, 2));
    grid.copySelectionToClipboard();
    grid.setSelectedCells(QRect(3, 1, 1, 1));
    ASSERT_TRUE(grid.pasteSelectionFromClipboard());
    EXPECT_EQ(laidOut, std::vector<QVariant>{QVariant(1)});
    EXPECT_EQ(grid.lastPasteLeftOutMessage(), QStringLiteral("最終列を超えた1列は貼り付けられませんでした"));
}

TEST(DataGrid, pastedFieldsMeetTheirEditorsChecks)
{
    const struct {
        const char *name;
        GridEditor editor;
        const char *pasted;
        const char *cell; // the cell's text after the paste, over "old"
        int refused;
    } cases[] = {
        {"number", GridEditor::Numeric, "-12", "-12", 0},
        // Padding from a text or a spreadsheet column is not part of the number.
        {"padded number", GridEditor::PositiveFloat, " 3.5 ", "3.5", 0},
        {"letter in a number", GridEditor::Numeric, "4a2", "old", 1},
        // Whether a number fits the cell is the owner's to say, with its words: the grid lets it through.
        {"point in a whole number", GridEditor::PositiveNumeric, "4.5", "4.5", 0},
        {"exponent in a positive number", GridEditor::PositiveFloat, "1e3", "1e3", 0},
        {"sign in a positive number", GridEditor::PositiveFloat, "-1", "old", 1},
        {"padded text kept as copied", GridEditor::Normal, " 砂 ", " 砂 ", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DataGrid grid;
        shape(grid, 3, 3);
        grid.setEditorTypeHandler([&c](int, int, GridEditor &editor) { editor = c.editor; });
        grid.setCellText(1, 1, "old");
        grid.setSelectedCells(QRect(1, 1, 1, 1));
        ASSERT_TRUE(grid.pasteText(QString::fromUtf8(c.pasted)));
        EXPECT_EQ(grid.cellText(1, 1), QString::fromUtf8(c.cell));
        EXPECT_EQ(grid.lastPasteRefusedCells(), c.refused);
    }
}

// A cell that states its number is given the pasted text as it came, full-width digits and signs too, for its owner
// to read by the number rule; what the owner refuses is told with the field's message, each message once.
TEST(DataGrid, aCellThatStatesItsNumberReadsThePasteByTheRule)
{
    DataGrid grid;
    shape(grid, 4, 3);
    const platform::NumberField depth = platform::NumberField::withDecimals(QStringLiteral("深さ"), 5, 0.0);
    grid.setEditorTypeHandler([](int, int, GridEditor &editor) { editor = GridEditor::PositiveFloat; });
    grid.setNumberFieldHandler([&](int, int column) -> std::optional<platform::NumberField> {
        if (column == 1)
            return depth;
        return std::nullopt;
    });
    QStringList offered;
    grid.setCellValidateHandler([&](int row, int column, QString &value, bool &valid) {
        offered << value;
        const std::optional<platform::NumberField> field = grid.numberField(row, column);
        if (!field)
            return;
        const platform::NumberReading reading = platform::readNumberField(*field, value);
        valid = !reading.isRefused();
        if (valid)
            value = reading.plain;
        else
            grid.tellPasteRefusal(reading.refusal);
    });
    grid.setSelectedCells(QRect(1, 1, 1, 1));
    ASSERT_TRUE(grid.pasteText(QStringLiteral("０１２\n-1.5\n1.2e-3")));
    EXPECT_EQ(offered, (QStringList{"０１２", "-1.5", "1.2e-3"}));
    EXPECT_EQ(grid.cellText(1, 1), "12");
    EXPECT_EQ(grid.cellText(2, 1), "");
    EXPECT_EQ(grid.cellText(3, 1), "0.0012");
    EXPECT_EQ(grid.lastPasteRefusedCells(), 1);
    EXPECT_EQ(grid.lastPasteRefusals(), QStringList{QStringLiteral("深さには0以上の数値を入力してください")});

    // Two cells refused for one reason are told once; a cell that states no number keeps the characters' check.
    offered.clear();
    grid.setSelectedCells(QRect(1, 1, 1, 1));
    ASSERT_TRUE(grid.pasteText(QStringLiteral("abc\t-1\nxyz")));
    // The second line's missing field empties its cell, as any paste does.
    EXPECT_EQ(offered, (QStringList{"abc", "xyz", ""}));
    EXPECT_EQ(grid.cellText(1, 1), "12");
    EXPECT_EQ(grid.cellText(1, 2), "");
    EXPECT_EQ(grid.lastPasteRefusedCells(), 3);
    EXPECT_EQ(grid.lastPasteRefusals(), QStringList{QStringLiteral("深さに入力できる数値ではありません")});
    // Outside a paste nothing is kept.
    grid.tellPasteRefusal(QStringLiteral("x"));
    EXPECT_EQ(grid.lastPasteRefusals().size(), 1);
}

TEST(DataGrid, copyAndCutUseTheSelectionAsTabText)
{
    DataGrid grid;
    shape(grid, 4, 4);
    grid.setCellText(1, 1, "a");
    grid.setCellText(1, 2, "x\ny");
    grid.setCellText(2, 2, "c");
    grid.setSelectedCells(QRect(1, 1, 2, 2));
    grid.cutSelectionToClipboard();
    EXPECT_EQ(QApplication::clipboard()->text(), "a\t\"x\ny\"\r\n\tc\r\n");
    EXPECT_EQ(grid.cellText(1, 1), "");
    EXPECT_EQ(grid.cellText(2, 2), "");
}

// The fixed cells are captions: a select-all takes the normal cells, a copy of a selection over the fixed cells takes
// only its normal cells, and a paste writes no caption into a cell, whichever column it came from.
TEST(DataGrid, captionsAreNeitherCopiedNorPasted)
{
    DataGrid grid;
    shape(grid, 3, 3);
    grid.setCellText(0, 1, "depth");
    grid.setCellText(0, 2, "name");
    grid.setCellText(1, 0, "1");
    grid.setCellText(1, 1, "1.5");
    grid.setCellText(1, 2, "sand");
    grid.setCurrentCell(1, 2);
    grid.selectAll();
    EXPECT_EQ(grid.selectedCells(), QRect(1, 1, 2, 2));
    EXPECT_EQ(grid.currentColumn(), 2) << "the current cell stays";
    grid.setSelectedCells(QRect(0, 0, 3, 3));
    grid.copySelectionToClipboard();
    EXPECT_EQ(QApplication::clipboard()->text(), "1.5\tsand\r\n\t\r\n");

    grid.setSelectedCells(QRect(1, 2, 1, 1));
    ASSERT_TRUE(grid.pasteText("\tdepth\tname\r\n"));
    EXPECT_EQ(grid.cellText(2, 1), "");
    EXPECT_EQ(grid.cellText(2, 2), "") << "a caption of another column";
    EXPECT_EQ(grid.lastPasteRefusedCells(), 1);
    ASSERT_TRUE(grid.pasteText(" name \tclay"));
    EXPECT_EQ(grid.cellText(2, 1), "");
    EXPECT_EQ(grid.cellText(2, 2), "clay");
    EXPECT_EQ(grid.lastPasteRefusedCells(), 1);
}

// Delete and Cut take away only what the user can type back: a cell without an editor and a cell its merged block
// covers keep their text, which the copy of a cut still takes.
TEST(DataGrid, deleteAndCutLeaveTheCellsTheUserCannotEdit)
{
    for (const bool cut : {false, true}) {
        SCOPED_TRACE(cut ? "cut" : "delete");
        DataGrid grid;
        shape(grid, 4, 4);
        grid.setEditorTypeHandler([](int, int column, GridEditor &editor) {
            if (column == 2)
                editor = GridEditor::None;
        });
        grid.setCellText(1, 1, "a");
        grid.setCellText(1, 2, "no editor");
        grid.setCellText(2, 1, "b");
        grid.mergeCells(2, 2, 1, 2);
        grid.setCellText(2, 3, "covered");
        grid.setSelectedCells(QRect(1, 1, 3, 2));
        if (cut) {
            grid.cutSelectionToClipboard();
            EXPECT_EQ(QApplication::clipboard()->text(), "a\tno editor\t\r\nb\t\tcovered\r\n");
        } else {
            grid.clearEditableCells(grid.selectedCells());
        }
        EXPECT_EQ(grid.cellText(1, 1), "");
        EXPECT_EQ(grid.cellText(1, 2), "no editor");
        EXPECT_EQ(grid.cellText(2, 1), "");
        EXPECT_EQ(grid.cellText(2, 3), "covered");
    }
}

// Whole columns whose owner writes them from what they carry at the paste travel whole: a cut empties them entirely,
// the cells without an editor too, and the paste gives the carried data back. Delete, or a cut of columns pasted line
// for line, keeps what the user cannot type back.
TEST(DataGrid, aCutOfWholeColumnsLaidOutAtThePasteEmptiesThemEntirely)
{
    const struct
    {
        const char *name;
        bool cut;
        bool laidOut; // a ColumnLayoutHandler set
        bool kept;    // the cell without an editor keeps its text
    } cases[] = {
        {"cut_laid_out", true, true, false},
        {"cut_line_for_line", true, false, true},
        {"deleted", false, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DataGrid grid;
        shape(grid, 4, 4);
        grid.setEditorTypeHandler([](int row, int, GridEditor &editor) {
            if (row == 2)
                editor = GridEditor::None;
        });
        grid.setColumnCarryHandler([](int column) { return QVariant(column * 10); });
        std::vector<QVariant> laidOut;
        if (c.laidOut)
            grid.setColumnLayoutHandler([&](int, const std::vector<QVariant> &carried) { laidOut = carried; });
        grid.setCellText(1, 1, "a");
        grid.setCellText(2, 1, "no editor");
        grid.setCellText(3, 1, "c");
        grid.setSelectedCells(QRect(1, 1, 1, 3));
        if (c.cut)
            grid.cutSelectionToClipboard();
        else
            grid.clearEditableCells(grid.selectedCells());
        EXPECT_EQ(grid.cellText(1, 1), "");
        EXPECT_EQ(grid.cellText(2, 1), c.kept ? "no editor" : "");
        EXPECT_EQ(grid.cellText(3, 1), "");
        if (c.cut && c.laidOut) {
            grid.setSelectedCells(QRect(2, 1, 1, 3));
            ASSERT_TRUE(grid.pasteSelectionFromClipboard());
            EXPECT_EQ(laidOut, std::vector<QVariant>{QVariant(10)}) << "the carried data comes back";
        }
    }
}

TEST(DataGrid, fixedCellHandlerReceivesTheFixedAreaAnswer)
{
    DataGrid grid;
    shape(grid, 4, 4);
    QList<bool> received;
    grid.setIsFixedCellHandler([&](int row, int column, bool &fixed) {
        received.append(fixed);
        if (row == 2 && column == 2)
            fixed = true;
    });
    EXPECT_TRUE(grid.isFixedCell(0, 2));
    EXPECT_TRUE(grid.isFixedCell(2, 2));
    EXPECT_FALSE(grid.isFixedCell(2, 3));
    EXPECT_FALSE(grid.isFixedCell(9, 9)); // outside: no question asked
    EXPECT_EQ(received, (QList<bool>{true, false, false}));
}

TEST(DataGrid, bulkUpdateBlocksSignalsUntilTheOutermostEnd)
{
    DataGrid grid;
    shape(grid, 4, 4);
    QSignalSpy added(&grid, &DataGrid::autoAddRow);
    grid.beginUpdate();
    grid.beginUpdate();
    grid.appendRowByNavigation();
    grid.endUpdate();
    EXPECT_FALSE(grid.updatesEnabled());
    grid.appendRowByNavigation();
    grid.endUpdate();
    EXPECT_TRUE(grid.updatesEnabled());
    EXPECT_EQ(added.count(), 0);
    grid.appendRowByNavigation();
    ASSERT_EQ(added.count(), 1);
    EXPECT_EQ(added.front().front().toInt(), 6);
    EXPECT_EQ(grid.rowCount(), 7);
}

TEST(DataGrid, selectionNeverCoversFixedCells)
{
    DataGrid grid;
    shape(grid, 5, 5);
    EXPECT_EQ(grid.selectedCells(), QRect(1, 1, 1, 1)); // nothing current yet
    grid.selectRows(2, 2);
    EXPECT_EQ(grid.selectedCells(), QRect(1, 2, 4, 2));
    EXPECT_EQ(grid.currentRow(), 2);
    EXPECT_EQ(grid.currentColumn(), 1);
    grid.selectColumns(3, 1);
    EXPECT_EQ(grid.selectedCells(), QRect(3, 1, 1, 4));
}

TEST(DataGrid, fixedRowsStayInPlaceWhileTheCellsScroll)
{
    DataGrid grid;
    shape(grid, 60, 4);
    grid.resize(300, 200);
    grid.show();
    QApplication::processEvents();
    grid.setCurrentCell(50, 2);
    QApplication::processEvents();
    ASSERT_GT(grid.verticalScrollBar()->value(), 0);
    // Whole rows scroll: the first row under the header starts right below it.
    const int firstShown = grid.rowAt(grid.rowHeight(0));
    EXPECT_EQ(grid.rowViewportPosition(firstShown), grid.rowHeight(0));
    EXPECT_LE(grid.visualRect(grid.model()->index(50, 2)).bottom(), grid.viewport()->height() - 1);
    const QPoint origin = grid.viewport()->geometry().topLeft();
    const GridCell header = grid.cellAt(origin + QPoint(grid.columnWidth(0) + 5, 5));
    EXPECT_EQ(header, (GridCell{0, 1}));
    const GridCell rowHeader = grid.cellAt(origin + QPoint(5, grid.visualRect(grid.model()->index(50, 2)).center().y()));
    EXPECT_EQ(rowHeader, (GridCell{50, 0}));

    // Moving up to a row hidden under the header row scrolls it clear of the header.
    const int target = grid.rowAt(grid.rowHeight(0) / 2);
    ASSERT_GT(target, 0);
    grid.setCurrentCell(target, 2);
    QApplication::processEvents();
    EXPECT_GE(grid.visualRect(grid.model()->index(target, 2)).top(), grid.rowHeight(0));
}

TEST(DataGrid, fixedAreaFollowsSizesSetAfterIt)
{
    DataGrid grid;
    shape(grid, 6, 6);
    grid.setFixedCols(2);
    grid.setColumnWidth(0, 40);
    grid.setColumnWidth(1, 80);
    grid.setRowHeight(0, 15);
    grid.resize(400, 200);
    grid.show();
    QApplication::processEvents();
    const QPoint origin = grid.viewport()->geometry().topLeft();
    const int normalRowY = 15 + grid.rowHeight(1) / 2;
    EXPECT_EQ(grid.cellAt(origin + QPoint(45, normalRowY)), (GridCell{1, 1}));
    EXPECT_EQ(grid.cellAt(origin + QPoint(125, normalRowY)), (GridCell{1, 2}));
    EXPECT_EQ(grid.cellAt(origin + QPoint(45, 5)), (GridCell{0, 1}));
    EXPECT_EQ(grid.cellAt(origin + QPoint(45, 15 + grid.rowHeight(1) + 2)), (GridCell{2, 1}));
}

namespace {
void sendMouse(QWidget *target, QEvent::Type type, const QPoint &at, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}
} // namespace

TEST(DataGrid, columnBordersInTheHeaderRowSizeColumnsWhenAllowed)
{
    for (const bool allowed : {true, false}) {
        SCOPED_TRACE(allowed ? "allowed" : "not allowed");
        DataGrid grid;
        shape(grid, 5, 5);
        grid.setColumnSizing(allowed);
        grid.resize(400, 200);
        grid.show();
        QApplication::processEvents();
        // The border between columns 2 and 3, in the header row.
        const QPoint border = grid.viewport()->geometry().topLeft()
                              + QPoint(grid.columnViewportPosition(3) - 1, grid.rowHeight(0) / 2);
        QWidget *header = grid.childAt(border);
        ASSERT_NE(header, nullptr);
        ASSERT_NE(header, grid.viewport()) << "the frozen header row lies over the cells";
        const QPoint at = header->mapFrom(&grid, border);
        sendMouse(header, QEvent::MouseButtonPress, at, Qt::LeftButton);
        sendMouse(header, QEvent::MouseMove, at + QPoint(30, 0), Qt::LeftButton);
        sendMouse(header, QEvent::MouseButtonRelease, at + QPoint(30, 0), Qt::NoButton);
        EXPECT_EQ(grid.columnWidth(2), allowed ? 64 + 30 : 64);
        EXPECT_EQ(grid.columnWidth(3), 64);
    }
}

TEST(DataGrid, draggingWithLineSelectionOnSelectsWholeLines)
{
    DataGrid grid;
    shape(grid);
    grid.resize(500, 300);
    grid.show();
    QApplication::processEvents();
    const auto centre = [&](int row, int column) {
        return grid.visualRect(grid.model()->index(row, column)).center();
    };
    QWidget *port = grid.viewport();
    // A press on a header: sent to the frozen view that shows it.
    const auto pressHeader = [&](int row, int column) {
        const QPoint inGrid = port->geometry().topLeft() + centre(row, column);
        QWidget *header = grid.childAt(inGrid);
        ASSERT_NE(header, nullptr);
        ASSERT_NE(header, port) << "the frozen headers lie over the cells";
        sendMouse(header, QEvent::MouseButtonPress, header->mapFrom(&grid, inGrid), Qt::LeftButton);
    };

    grid.setMouseRowSelect(true);
    pressHeader(4, 0);
    EXPECT_EQ(grid.currentRow(), 4);
    EXPECT_EQ(grid.currentColumn(), 1);
    sendMouse(port, QEvent::MouseMove, centre(2, 5), Qt::LeftButton);
    sendMouse(port, QEvent::MouseButtonRelease, centre(2, 5), Qt::NoButton);
    EXPECT_EQ(grid.selectedCells(), QRect(1, 2, 5, 3));

    grid.setMouseRowSelect(false);
    grid.setMouseColumnSelect(true);
    pressHeader(0, 2);
    sendMouse(port, QEvent::MouseMove, centre(5, 4), Qt::LeftButton);
    sendMouse(port, QEvent::MouseButtonRelease, centre(5, 4), Qt::NoButton);
    EXPECT_EQ(grid.selectedCells(), QRect(2, 1, 3, 9));
    EXPECT_EQ(grid.currentRow(), 1);
    EXPECT_EQ(grid.currentColumn(), 2);

    // A press on a normal cell chooses that cell and ends the selection of whole lines.
    sendMouse(port, QEvent::MouseButtonPress, centre(3, 3), Qt::LeftButton);
    sendMouse(port, QEvent::MouseButtonRelease, centre(3, 3), Qt::NoButton);
    EXPECT_EQ(grid.selectedCells(), QRect(3, 3, 1, 1));
    EXPECT_EQ(grid.currentRow(), 3);
    EXPECT_EQ(grid.currentColumn(), 3);
    EXPECT_FALSE(grid.mouseColumnSelect());
}
