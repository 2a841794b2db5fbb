/*
 * Tests the grid commands without undo: deleting, cutting, copying, pasting and the row commands,
 * run on a grid in a window with the clipboard as the other end. A command takes the widget that
 * has the focus, finds the grid from it and returns that grid, or null when it did nothing. Row
 * commands also report the rows they worked on through a rectangle of column, row, width and
 * height. With an in-place editor open, the edit commands go to the editor and the cells stay as
 * they are until it closes.
 */
#include "foundation/widgets/advstringgridhelper.h"
#include "foundation/widgets/zandreladvstringgrid.h"
#include "gridtestwindow.h"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <gtest/gtest.h>

using grundora::test::GridTestWindow;
using platform::DataGrid;
using platform::GridCell;
using platform::GridEditor;
using zandrel::advstringgrid::IsUndoBlocked;

namespace {
// Rows 1 to rows - 1 hold "r<row>c<column>" in every normal column.
void fill(DataGrid *grid)
{
    // Row 0 and column 0 are headers and stay empty.
    for (int row = 1; row < grid->rowCount(); ++row) {
        for (int column = 1; column < grid->columnCount(); ++column)
            grid->setCellText(row, column, QStringLiteral("r%1c%2").arg(row).arg(column));
    }
}

QStringList column(const DataGrid *grid, int c)
{
    QStringList texts;
    for (int row = 1; row < grid->rowCount(); ++row)
        texts.append(grid->cellText(row, c));
    return texts;
}
} // namespace

TEST(GridCommands, deletingEveryNormalRowLeavesOneEmptyRow)
{
    // Six rows include the header, so rows 1 to 5 are the normal ones. The rectangle reports all
    // five as deleted, yet two rows remain: the header and one emptied row, because the grid keeps
    // at least one normal row.
    GridTestWindow w(6, 4);
    fill(w.grid);
    w.grid->selectRows(1, 5);
    QRect rect;
    EXPECT_EQ(w.behaviour.DeleteRows(w.grid, rect), w.grid);
    EXPECT_EQ(rect, QRect(1, 1, 3, 5));
    EXPECT_EQ(w.grid->rowCount(), 2);
    EXPECT_EQ(column(w.grid, 1), QStringList{""});
    EXPECT_EQ(w.current(), (GridCell{1, 1}));
}

TEST(GridCommands, rowCommandsOnACellSelectionWorkOnItsFirstRow)
{
    struct Case
    {
        const char *name;
        bool insert;
        QStringList expected;
    };
    const Case cases[] = {
        {"insert_one_row_above", true, {"r1c1", "", "r2c1", "r3c1", "r4c1", "r5c1"}},
        {"delete_the_first_row", false, {"r1c1", "r3c1", "r4c1", "r5c1"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        GridTestWindow w(6, 4);
        fill(w.grid);
        // Only columns 1 and 2 of the three normal columns are selected, so this does not count as
        // a selection of rows. The command uses row 2 alone, and the reported height shrinks from
        // 3 to 1 while the columns stay as selected.
        w.grid->setSelectedCells(QRect(1, 2, 2, 3)); // rows 2 to 4, not whole rows
        QRect rect;
        if (c.insert)
            w.behaviour.InsertRows(w.grid, rect);
        else
            w.behaviour.DeleteRows(w.grid, rect);
        EXPECT_EQ(rect, QRect(1, 2, 2, 1));
        EXPECT_EQ(column(w.grid, 1), c.expected);
    }
}

TEST(GridCommands, insertRowsAddsAsManyRowsAsWholeRowsSelectedAndKeepsTheColumn)
{
    GridTestWindow w(6, 5);
    fill(w.grid);
    w.grid->setCurrentCell(3, 3);
    w.grid->selectRows(2, 2); // as a row-header click does, after the cursor was in column 3
    QRect rect;
    w.behaviour.InsertRows(w.grid, rect);
    // Two selected rows insert two above row 2, and the rectangle names the new rows. The cursor
    // moves to the first of them but stays in column 3.
    EXPECT_EQ(rect, QRect(1, 2, 4, 2));
    EXPECT_EQ(column(w.grid, 2), (QStringList{"r1c2", "", "", "r2c2", "r3c2", "r4c2", "r5c2"}));
    EXPECT_EQ(w.current(), (GridCell{2, 3}));
}

TEST(GridCommands, aPastedBlockIsRepeatedOnlyDownAWholeMultipleOfItsHeight)
{
    struct Case
    {
        const char *name;
        int selectedRows;
        QStringList expected;
    };
    // The clipboard block is two rows high. Six selected rows hold it 6 / 2 = 3 times; five are no
    // multiple of two, so it is pasted once and the other selected rows stay as they were.
    const Case cases[] = {
        {"six_rows_three_copies", 6, {"a", "c", "a", "c", "a", "c", ""}},
        {"five_rows_pasted_once", 5, {"a", "c", "", "", "", "", ""}},
        {"two_rows_pasted_once", 2, {"a", "c", "", "", "", "", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        GridTestWindow w(8, 4);
        QApplication::clipboard()->setText("a\tb\r\nc\td\r\n");
        w.grid->setSelectedCells(QRect(1, 1, 2, c.selectedRows));
        EXPECT_EQ(w.behaviour.Paste(w.grid), w.grid);
        EXPECT_EQ(column(w.grid, 1), c.expected);
        // Looks at the last row the paste should reach: row 6 after three copies, row 2 after one.
        EXPECT_EQ(w.grid->cellText(c.selectedRows == 6 ? 6 : 2, 2), "d");
        EXPECT_EQ(w.grid->cellText(1, 3), "") << "the block's columns only";
    }
}

TEST(GridCommands, insertCopiedRowsInsertsAndFillsOneRowPerLine)
{
    GridTestWindow w(4, 4);
    fill(w.grid);
    // The line break inside the quotes belongs to the cell, so the text holds two rows and not
    // three. The quotes are removed and the break is kept in the cell.
    QApplication::clipboard()->setText("x\t\"two\r\nlines\"\r\ny\tz\r\n");
    w.grid->setCurrentCell(2, 2);
    QRect rect;
    EXPECT_EQ(w.behaviour.InsertCopiedRows(w.grid, rect), w.grid);
    EXPECT_EQ(rect, QRect(1, 2, 3, 2));
    EXPECT_EQ(column(w.grid, 1), (QStringList{"r1c1", "x", "y", "r2c1", "r3c1"}));
    EXPECT_EQ(w.grid->cellText(2, 2), "two\r\nlines");

    // With no text to insert, the command returns null and adds no row: the count stays at 4 + 2 =
    // 6.
    QApplication::clipboard()->clear();
    EXPECT_EQ(w.behaviour.InsertCopiedRows(w.grid, rect), nullptr);
    EXPECT_EQ(w.grid->rowCount(), 6);
}

TEST(GridCommands, copyRowsSelectsTheRowsAndCopiesThem)
{
    GridTestWindow w(4, 3);
    fill(w.grid);
    w.grid->setSelectedCells(QRect(2, 2, 1, 2)); // not whole rows: the first row only
    QRect rect;
    w.behaviour.CopyRows(w.grid, rect);
    // The selection is widened to the full width of row 2, columns 1 and 2, before it is copied,
    // so the text holds r2c1 although the selection began in column 2.
    EXPECT_EQ(w.grid->selectedCells(), QRect(1, 2, 2, 1));
    EXPECT_EQ(QApplication::clipboard()->text(), "r2c1\tr2c2\r\n");
}

TEST(GridCommands, copyPutsTheThreeFormatsOnTheClipboard)
{
    GridTestWindow w;
    w.grid->setCellText(1, 1, "abc");
    w.grid->setCurrentCell(1, 1);
    EXPECT_EQ(w.behaviour.Copy(w.grid), w.grid);
    const QMimeData *data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    // A line end follows even a single cell, and the CSV form puts the text in quotes.
    EXPECT_EQ(data->text(), "abc\r\n");
    EXPECT_EQ(data->data("text/csv"), "\"abc\"\r\n");
    const QByteArray html = data->data("text/html");
    EXPECT_TRUE(html.startsWith("<!DOCTYPE HTML PUBLIC")) << html.left(40).toStdString();
    EXPECT_TRUE(html.contains("<tr><td>abc</td></tr>\r\n"));
    EXPECT_EQ(html.size(), 397 - 97);
}

TEST(GridCommands, copyOfAMergedBlockGivesSpans)
{
    GridTestWindow w(4, 5);
    w.grid->setCellText(1, 1, "m");
    w.grid->setCellText(1, 3, "c");
    w.grid->mergeCells(1, 1, 2, 2);
    w.grid->setSelectedCells(QRect(1, 1, 3, 2));
    w.behaviour.Copy(w.grid);
    const QMimeData *data = QApplication::clipboard()->mimeData();
    // The plain text keeps a field for the covered cells, empty, so the columns still line up. The
    // HTML leaves them out: its second row has one cell, for column 3, because the spans fill the
    // rest.
    EXPECT_EQ(data->text(), "m\t\tc\r\n\t\t\r\n");
    EXPECT_TRUE(data->data("text/html").contains("<tr><td colspan=\"2\" rowspan=\"2\">m</td><td>c</td></tr>\r\n"
                                                 "<tr><td></td></tr>\r\n"));
}

TEST(GridCommands, editCommandsActInAnOpenEditor)
{
    GridTestWindow w;
    w.grid->setEditorTypeHandler([](int, int, GridEditor &editor) { editor = GridEditor::ComboEdit; });
    w.grid->setCellText(1, 1, "abc");
    w.grid->setCellText(1, 2, "keep");
    w.grid->setSelectedCells(QRect(1, 1, 2, 1));
    w.grid->setCurrentCell(1, 1);
    w.grid->edit(w.grid->currentIndex());
    auto *combo = qobject_cast<QComboBox *>(w.grid->inplaceEditor());
    ASSERT_NE(combo, nullptr);
    // While the editor is open, undo of the grid is blocked; closing the editor lifts that again.
    EXPECT_TRUE(IsUndoBlocked(w.grid));
    // With the cursor at the start and nothing selected, DeleteCells removes the "a" in the
    // editor, not the text of the two selected cells.
    combo->lineEdit()->setCursorPosition(0);

    EXPECT_EQ(w.behaviour.DeleteCells(combo->lineEdit()), w.grid);
    EXPECT_EQ(combo->currentText(), "bc");
    combo->lineEdit()->selectAll();
    QApplication::clipboard()->setText("zz");
    w.behaviour.Paste(combo->lineEdit());
    EXPECT_EQ(combo->currentText(), "zz");
    EXPECT_EQ(w.grid->cellText(1, 1), "abc") << "the cells wait for the editor";
    EXPECT_EQ(w.grid->cellText(1, 2), "keep");

    // Closing the editor stores its text, so only now does the cell change from "abc" to "zz".
    w.grid->hideInplaceEdit();
    EXPECT_FALSE(IsUndoBlocked(w.grid));
    EXPECT_EQ(w.grid->cellText(1, 1), "zz");
}

TEST(GridCommands, deleteWithADropDownListOpenLeavesTheCells)
{
    GridTestWindow w;
    w.grid->setEditorTypeHandler([](int, int, GridEditor &editor) { editor = GridEditor::ComboList; });
    w.grid->setComboItems({"回復法", "注水法"});
    w.grid->setCellText(2, 2, "注水法");
    w.grid->setCurrentCell(2, 2);
    w.grid->edit(w.grid->currentIndex());
    ASSERT_TRUE(w.grid->isInplaceEditorActive());
    // A drop-down list has no text to edit, so both commands do nothing: the list stays open and
    // the cell behind it keeps its value.
    w.behaviour.DeleteCells(w.grid->inplaceEditor());
    w.behaviour.Cut(w.grid->inplaceEditor());
    EXPECT_TRUE(w.grid->isInplaceEditorActive());
    EXPECT_EQ(w.grid->cellText(2, 2), "注水法");

    // Once the list is closed the same command works on the cell, which shows that the open editor
    // was what held it back.
    w.grid->hideInplaceEdit();
    w.behaviour.DeleteCells(w.grid);
    EXPECT_EQ(w.grid->cellText(2, 2), "");
}

TEST(GridCommands, cutEmptiesTheSelectionAfterCopyingIt)
{
    GridTestWindow w;
    fill(w.grid);
    // Columns 2 and 3 of row 1. Column 1 lies outside the selection and must survive the cut.
    w.grid->setSelectedCells(QRect(2, 1, 2, 1));
    w.behaviour.Cut(w.grid);
    EXPECT_EQ(QApplication::clipboard()->text(), "r1c2\tr1c3\r\n");
    EXPECT_EQ(w.grid->cellText(1, 2), "");
    EXPECT_EQ(w.grid->cellText(1, 1), "r1c1");
}

TEST(GridCommands, commandsOutsideAGridDoNothing)
{
    GridTestWindow w;
    fill(w.grid);
    // The edit box shares the window with the grid but is not inside it, so the commands must not
    // take the grid next to it. Being declared after the window, it is destroyed first and leaves
    // its parent in time.
    QLineEdit outside(&w.window);
    QRect rect(7, 7, 1, 1);
    EXPECT_EQ(w.behaviour.DeleteCells(&outside), nullptr);
    EXPECT_EQ(w.behaviour.Copy(&outside), nullptr);
    EXPECT_EQ(w.behaviour.DeleteRows(&outside, rect), nullptr);
    EXPECT_EQ(w.behaviour.InsertRows(nullptr, rect), nullptr);
    // A row command that finds no grid must leave the caller's rectangle as it was.
    EXPECT_EQ(rect, QRect(7, 7, 1, 1));
    EXPECT_EQ(w.grid->rowCount(), 4);
}
