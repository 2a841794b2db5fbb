/*
 * Drives the undo-recording grid commands on a real grid in a window and checks two things
 * together: what the cells show and how many steps the history holds. UndoSheet fills the grid,
 * wires its events to the commands and then attaches an undo set, so the filled grid is the state
 * that the first undo returns to. A command finds its history through the grid it is given, which
 * is why the commands and the set are never introduced to each other here. The later tests cover
 * the exceptions: open drop-down editors, copying, a grid with no set, and widgets outside a grid.
 */
#include "foundation/widgets/advstringgridbyundo.h"
#include "foundation/widgets/advstringgridundoset.h"
#include "gridtestwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>

namespace {

using grundora::test::GridTestWindow;
using platform::DataGrid;
using platform::GridEditor;
using zandrel::advstringgrid::undo::TAdvStringGridByUndo;
using zandrel::advstringgrid::undo::TAdvStringGridUndoSet;

// A shown sheet of six data rows and two data columns ("r<row>c<column>"), its events wired to the undo-recording
// behaviour and its undo set attached.
struct UndoSheet
{
    // The counts include the header row and column, so 7 x 3 gives six data rows and two data
    // columns. Attach comes last because it takes the snapshot that undo falls back to; texts
    // written after it would be lost by the first undo.
    UndoSheet()
        : window(7, 3)
    {
        for (int row = 1; row < 7; ++row) {
            for (int column = 1; column < 3; ++column)
                grid()->setCellText(row, column, QStringLiteral("r%1c%2").arg(row).arg(column));
        }
        window.wire(commands);
        set.Attach(grid());
    }

    DataGrid *grid() const { return window.grid; }
    std::size_t steps() { return set.GetUndoRedo()->history().size(); }
    QStringList texts() const
    {
        QStringList all;
        for (int row = 1; row < grid()->rowCount(); ++row)
            all << grid()->cellText(row, 1) + QLatin1Char('|') + grid()->cellText(row, 2);
        return all;
    }
    // Leaves a drop-down list open over the cell. The editor type handler and the list items have
    // to be in place before edit() creates the editor.
    void openDropDown(int row, int column)
    {
        grid()->setEditorTypeHandler([](int, int, GridEditor &editor) { editor = GridEditor::ComboList; });
        grid()->setComboItems({QStringLiteral("r2c2"), QStringLiteral("other")});
        grid()->setCurrentCell(row, column);
        grid()->edit(grid()->currentIndex());
    }

    // Members are destroyed in reverse order, so the set goes first and can still clear the tag of
    // a living grid.
    GridTestWindow window;
    TAdvStringGridByUndo commands;
    TAdvStringGridUndoSet set;
};

TEST(GridByUndo, EachCommandThatChangesTheGridIsOneStepThatUndoTakesBack)
{
    using Command = std::function<DataGrid *(UndoSheet &)>;
    struct Case
    {
        const char *name;
        Command run;
        int rowsAfter;
    };
    // Rectangles are given as column, row, width, height, and the row counts leave out the header
    // row.
    const Case cases[] = {
        {"delete_cells",
         [](UndoSheet &s) {
             s.grid()->setSelectedCells(QRect(1, 2, 2, 2));
             return s.commands.DeleteCells(s.grid());
         },
         6},
        {"cut",
         [](UndoSheet &s) {
             s.grid()->setSelectedCells(QRect(2, 1, 1, 3));
             return s.commands.Cut(s.grid());
         },
         6},
        {"paste_repeated_down_the_selection",
         [](UndoSheet &s) {
             // A block of two lines over six selected rows is pasted three times.
             QApplication::clipboard()->setText(QStringLiteral("a\tb\r\nc\td\r\n"));
             s.grid()->setSelectedCells(QRect(1, 1, 2, 6));
             return s.commands.Paste(s.grid());
         },
         6},
        {"insert_rows",
         [](UndoSheet &s) {
             // The second argument is a number of rows: rows 2 and 3 are selected, two rows are
             // inserted, and 6 + 2 = 8.
             s.grid()->selectRows(2, 2);
             QRect rect;
             return s.commands.InsertRows(s.grid(), rect);
         },
         8},
        {"insert_copied_rows",
         [](UndoSheet &s) {
             // Three clipboard lines insert three rows, whatever the height of the selection: 6 +
             // 3 = 9.
             QApplication::clipboard()->setText(QStringLiteral("x\ty\r\nz\tw\r\nv\tu\r\n"));
             s.grid()->setSelectedCells(QRect(1, 3, 1, 1));
             QRect rect;
             return s.commands.InsertCopiedRows(s.grid(), rect);
         },
         9},
        {"delete_rows",
         [](UndoSheet &s) {
             // Rows 2 to 4 go, which leaves 6 - 3 = 3.
             s.grid()->selectRows(2, 3);
             QRect rect;
             return s.commands.DeleteRows(s.grid(), rect);
         },
         3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new sheet for each case keeps the step count at zero before the command runs.
        UndoSheet sheet;
        const QStringList before = sheet.texts();
        ASSERT_EQ(c.run(sheet), sheet.grid());
        EXPECT_EQ(sheet.grid()->rowCount() - 1, c.rowsAfter);
        // Without this check a command that did nothing would pass the undo comparison below.
        EXPECT_NE(sheet.texts(), before);
        const QStringList after = sheet.texts();
        EXPECT_EQ(sheet.steps(), 1u);

        EXPECT_EQ(sheet.commands.Undo(sheet.grid()), sheet.grid());
        EXPECT_EQ(sheet.texts(), before);
        EXPECT_EQ(sheet.commands.Redo(sheet.grid()), sheet.grid());
        EXPECT_EQ(sheet.texts(), after);
    }
}

TEST(GridByUndo, ARepeatedPasteIsUndoneInOneStep)
{
    UndoSheet sheet;
    QApplication::clipboard()->setText(QStringLiteral("a\tb\r\nc\td\r\n"));
    sheet.grid()->setSelectedCells(QRect(1, 1, 2, 6));
    sheet.commands.Paste(sheet.grid());
    // Row 6 is the last line of the third copy, so its text shows that the paste reached the end
    // of the selection.
    ASSERT_EQ(sheet.grid()->cellText(6, 2), QStringLiteral("d")) << "the paste is repeated down the selection";
    sheet.commands.Undo(sheet.grid());
    EXPECT_EQ(sheet.grid()->cellText(6, 2), QStringLiteral("r6c2"));
    EXPECT_EQ(sheet.grid()->cellText(1, 1), QStringLiteral("r1c1"));
}

TEST(GridByUndo, CellCommandsInAnOpenDropDownRecordNothingButRowCommandsDo)
{
    UndoSheet sheet;
    sheet.openDropDown(2, 2);
    ASSERT_TRUE(sheet.grid()->isInplaceEditorActive());
    // The commands get the editor widget, as they would with the focus in it, and still have to
    // find and return the grid.
    QWidget *editor = sheet.grid()->inplaceEditor();
    EXPECT_EQ(sheet.commands.DeleteCells(editor), sheet.grid());
    EXPECT_EQ(sheet.commands.Cut(editor), sheet.grid());
    EXPECT_EQ(sheet.commands.Paste(editor), sheet.grid());
    EXPECT_EQ(sheet.steps(), 0u);

    // Inserting rows changes the grid itself even while the list is open, so it does leave a step.
    QRect rect;
    EXPECT_EQ(sheet.commands.InsertRows(editor, rect), sheet.grid());
    EXPECT_EQ(sheet.steps(), 1u);
}

TEST(GridByUndo, CopyRecordsNothing)
{
    UndoSheet sheet;
    sheet.grid()->setSelectedCells(QRect(1, 1, 2, 2));
    EXPECT_EQ(sheet.commands.Copy(sheet.grid()), sheet.grid());
    QRect rect;
    EXPECT_EQ(sheet.commands.CopyRows(sheet.grid(), rect), sheet.grid());
    EXPECT_EQ(sheet.steps(), 0u);
}

TEST(GridByUndo, AGridWithoutAnUndoSetIsEditedAndNothingIsUndone)
{
    // No set is attached here, so the commands must do their work with nowhere to record it.
    GridTestWindow window(4, 3);
    TAdvStringGridByUndo commands;
    window.wire(commands);
    window.grid->setCellText(1, 1, QStringLiteral("keep"));
    window.grid->setSelectedCells(QRect(1, 1, 1, 1));
    EXPECT_EQ(commands.DeleteCells(window.grid), window.grid);
    EXPECT_EQ(window.grid->cellText(1, 1), QString());
    QRect rect;
    EXPECT_EQ(commands.DeleteRows(window.grid, rect), window.grid);
    // Undo still returns the grid, because the widget was one; the cell staying empty shows that
    // nothing came back.
    EXPECT_EQ(commands.Undo(window.grid), window.grid);
    EXPECT_EQ(commands.Redo(window.grid), window.grid);
    EXPECT_EQ(window.grid->cellText(1, 1), QString());
}

TEST(GridByUndo, UndoOutsideAGridReturnsNothing)
{
    TAdvStringGridByUndo commands;
    QLineEdit edit;
    EXPECT_EQ(commands.Undo(&edit), nullptr);
    EXPECT_EQ(commands.Redo(nullptr), nullptr);
}

} // namespace
