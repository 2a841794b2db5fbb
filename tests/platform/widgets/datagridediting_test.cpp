/*
 * Drives a DataGrid through key and mouse events and checks what its cells hold or show
 * afterwards. The editing tests build a shown grid, give it handlers that choose an editor or
 * judge a text or colour, make a cell current, act on it and read the cell back. Handlers capture
 * locals of their test by reference, so a test can change an answer between two steps. An edit is
 * committed from the event loop, so events have to run between the closing key and the check. The
 * tests of formats need no window and use a plain grid.
 */
#include "platform/widgets/datagrid.h"
#include "platform/widgets/gridcolorpicker.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using platform::DataGrid;
using platform::GridEditor;

namespace {
// A shown, focused 5 x 5 grid with one fixed row and column.
struct ShownGrid
{
    DataGrid grid;

    ShownGrid()
    {
        grid.setRowCount(5);
        grid.setColumnCount(5);
        grid.resize(400, 200);
        grid.show();
        grid.activateWindow();
        // The grid has to hold the focus before keys are typed, because the first key is what
        // opens an editor. The result of the wait is dropped: type() falls back on the grid if no
        // widget has the focus.
        grid.setFocus();
        (void)QTest::qWaitForWindowActive(&grid);
    }
    // Keys go where the user's keys would: to the focused widget, the editor once one is open.
    void type(const QString &text)
    {
        // The focused widget is looked up again for each character, since the first one may open
        // an editor that takes the rest. Of " np ", the grid gets the first space and the editor
        // "np ".
        for (const QChar c : text)
            QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : &grid, QString(c));
    }
    // visualRect() counts from the viewport's corner, so a click at this point must be sent to
    // grid.viewport(), not to the grid.
    QPoint centre(int row, int column) const { return grid.visualRect(grid.model()->index(row, column)).center(); }
};
} // namespace

TEST(DataGridEditing, theValidatorDecidesTheTextTheCellKeeps)
{
    ShownGrid s;
    QList<QString> seen;
    bool accept = true;
    s.grid.setCellValidateHandler([&](int row, int column, QString &value, bool &valid) {
        // The text is noted before it is rewritten, so the list shows exactly what the editor
        // offered, spaces included.
        seen.append(QStringLiteral("%1,%2:%3").arg(row).arg(column).arg(value));
        value = value.trimmed().toUpper();
        valid = accept;
    });
    s.grid.setCurrentCell(2, 3);
    // The leading space is the key that opens the editor, and it must arrive as the first
    // character of the text.
    s.type(" np ");
    ASSERT_TRUE(s.grid.isEditing());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents(); // the editor commits on the next turn of the event loop
    EXPECT_EQ(seen, QList<QString>{"2,3: np "});
    EXPECT_EQ(s.grid.cellText(2, 3), "NP") << "an accepted cell takes the validator's text";

    // A refused text never stands in the cell: it keeps what it had.
    accept = false;
    // Naming the cell again keeps the test independent of where Return leaves the current cell.
    s.grid.setCurrentCell(2, 3);
    // The handler still turns this into "ZZ" before it refuses, so finding "NP" afterwards also
    // shows that a refused rewrite is dropped.
    s.type("zz");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(seen.size(), 2);
    EXPECT_EQ(s.grid.cellText(2, 3), "NP") << "a refused cell keeps its text";

    // Escape leaves without validating.
    s.grid.setCurrentCell(1, 1);
    s.type("x");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Still two calls, one for each Return; Escape added none.
    EXPECT_EQ(seen.size(), 2);
    EXPECT_EQ(s.grid.cellText(1, 1), "");
}

TEST(DataGridEditing, cellsWithoutATextEditorOpenNone)
{
    ShownGrid s;
    // Column 1 gets no editor and column 2 a check box; the other columns would open a normal text
    // editor.
    s.grid.setEditorTypeHandler([](int, int column, GridEditor &editor) {
        editor = column == 1 ? GridEditor::None : column == 2 ? GridEditor::CheckBox : GridEditor::Normal;
    });
    for (const int column : {1, 2}) {
        s.grid.setCurrentCell(1, column);
        s.type("a");
        EXPECT_FALSE(s.grid.isEditing());
    }
    // Column 3 has a normal editor by the handler above, so it is the fixed row 0 alone that keeps
    // this cell closed.
    s.grid.edit(s.grid.model()->index(0, 3)); // fixed
    EXPECT_FALSE(s.grid.isEditing());
}

// A key swallowed as it is typed changes the number without a word (150.5 became 1505, -1.5 in a cell of positive
// numbers 1.5, 1.2e-3 became 1.2e3): every editor keeps every key, a sign in a positive cell too, and the owner's
// validation refuses at the commit what the cell cannot hold.
TEST(DataGridEditing, numberEditorsKeepEveryKeyForTheCommit)
{
    struct Case
    {
        GridEditor editor;
        QString typed;
    };
    // Each text holds something a filter on keys might drop: a stray letter, a sign in a positive
    // cell, an exponent, a second sign or a space.
    const Case cases[] = {
        {GridEditor::PositiveFloat, "1.5a"}, {GridEditor::Float, "-2.5e-3x"}, {GridEditor::PositiveNumeric, "12.5E"},
        {GridEditor::Numeric, "-12.e1 z"}, {GridEditor::Normal, "ab -1"},
        {GridEditor::PositiveFloat, "-1.5"}, {GridEditor::PositiveFloat, "1.2e-3"}, {GridEditor::PositiveNumeric, "+2E-04"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // A new grid for each case, so no text, editor or handler is left from the case before.
        ShownGrid s;
        s.grid.setEditorTypeHandler([&](int, int, GridEditor &editor) { editor = c.editor; });
        QStringList offered;
        s.grid.setCellValidateHandler([&](int, int, QString &value, bool &valid) {
            offered << value;
            // Even a good number such as "-2.5e-3" would be refused here: what counts is the text
            // offered, and that the cell stays empty.
            valid = false;
        });
        s.grid.setCurrentCell(1, 1);
        s.type(c.typed);
        auto *line = qobject_cast<QLineEdit *>(s.grid.inplaceEditor());
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->text(), c.typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        // Comparing the whole list also proves that one commit asks the validator once.
        EXPECT_EQ(offered, QStringList{c.typed});
        EXPECT_EQ(s.grid.cellText(1, 1), "") << "refused, the cell keeps its text";
    }
}

TEST(DataGridEditing, checkBoxesToggleBySpaceAndClick)
{
    ShownGrid s;
    s.grid.addCheckBox(2, 2, true);
    // The spy starts after the box is added, so it counts the two toggles and nothing from the
    // setup. The box begins checked: Space clears it and the click sets it again.
    QSignalSpy changed(&s.grid, &DataGrid::checkBoxChange);
    s.grid.setCurrentCell(2, 2);
    QTest::keyClick(&s.grid, Qt::Key_Space);
    EXPECT_FALSE(s.grid.isChecked(2, 2));
    QTest::mouseClick(s.grid.viewport(), Qt::LeftButton, Qt::NoModifier, s.centre(2, 2));
    EXPECT_TRUE(s.grid.isChecked(2, 2));
    ASSERT_EQ(changed.count(), 2);
    // The signal carries the row, the column and the state after the toggle.
    EXPECT_EQ(changed.at(0), (QVariantList{2, 2, false}));
    EXPECT_EQ(changed.at(1), (QVariantList{2, 2, true}));
    EXPECT_EQ(s.grid.cellText(2, 2), "") << "the box state is no text";
}

TEST(DataGridEditing, theColourDropDownPaintsTheCell)
{
    ShownGrid s;
    s.grid.setEditorTypeHandler([](int, int, GridEditor &editor) { editor = GridEditor::ColorPicker; });
    s.grid.colorPicker().palette = {QColor(255, 0, 0), QColor(0, 0, 255)};
    s.grid.colorPicker().selectionStyle = platform::ColorSelectionStyle::Discrete;
    // The handler gets the chosen colour by reference before it is stored. A factor of 200 halves
    // the brightness, so the cell ends up with a darker blue than the swatch.
    s.grid.setColorSelectedHandler([](int row, int column, QColor &colour) {
        if (row == 1 && column == 1)
            colour = colour.darker(200); // the owner may change what is stored
    });
    s.grid.setCurrentCell(1, 1);
    s.grid.edit(s.grid.currentIndex());
    ASSERT_TRUE(s.grid.isInplaceEditorActive());
    platform::ColorPalettePopup *popup = nullptr;
    // The palette may open some turns of the event loop after the editor, so it is looked for up
    // to 20 times. The editor is checked for null on each turn before it is searched.
    for (int i = 0; i < 20 && !popup; ++i) {
        QApplication::processEvents();
        popup = s.grid.inplaceEditor() ? s.grid.inplaceEditor()->findChild<platform::ColorPalettePopup *>() : nullptr;
    }
    ASSERT_NE(popup, nullptr);
    // Swatches count from 0 in the order of the palette, so 1 is the blue one.
    QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, popup->swatchRect(1).center());
    QApplication::processEvents();
    EXPECT_EQ(s.grid.cellColor(1, 1), QColor(0, 0, 255).darker(200));
    EXPECT_FALSE(s.grid.isEditing());
}

// The editor may go first (the cell left, the edit cancelled) while its palette is still open: the palette goes
// with it and asks nothing of the editor it belonged to.
TEST(DataGridEditing, theColourEditorClosedUnderItsOpenPaletteTakesThePaletteAlong)
{
    ShownGrid s;
    s.grid.setEditorTypeHandler([](int, int, GridEditor &editor) { editor = GridEditor::ColorPicker; });
    s.grid.colorPicker().palette = {QColor(255, 0, 0), QColor(0, 0, 255)};
    // A colour set beforehand lets the last check tell a cancelled edit from one that stored
    // something.
    s.grid.setCellColor(1, 1, QColor(255, 0, 0));
    s.grid.setCurrentCell(1, 1);
    s.grid.edit(s.grid.currentIndex());
    ASSERT_TRUE(s.grid.isInplaceEditorActive());
    // A QPointer becomes null when its object is deleted, so the palette's end can be checked
    // without touching freed memory.
    QPointer<platform::ColorPalettePopup> popup;
    for (int i = 0; i < 20 && !popup; ++i) {
        QApplication::processEvents();
        popup = s.grid.inplaceEditor() ? s.grid.inplaceEditor()->findChild<platform::ColorPalettePopup *>() : nullptr;
    }
    ASSERT_FALSE(popup.isNull());
    s.grid.cancelInplaceEdit();
    // Objects given to deleteLater() are not sure to go in processEvents() when no event loop is
    // running, so their deletion is sent by hand. The second round covers a deletion asked for
    // during the first.
    for (int round = 0; round < 2; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_TRUE(popup.isNull());
    EXPECT_FALSE(s.grid.isEditing());
    EXPECT_EQ(s.grid.cellColor(1, 1), QColor(255, 0, 0));
}

TEST(DataGridEditing, numberFormatAndAlignmentAsShown)
{
    DataGrid grid;
    grid.setRowCount(3);
    grid.setColumnCount(3);
    grid.setAutoNumAlign(true);
    // Column 1 alone is a float column, so the same "1.5" shows as "1.500" there and unchanged in
    // column 2. The format touches what is shown, never the stored text.
    grid.setFloatFormatHandler([](int, int column, bool &isFloat, QString &format) {
        isFloat = column == 1;
        if (column == 1)
            format = QStringLiteral("0.000");
    });
    grid.setCellText(1, 1, "1.5");
    grid.setCellText(1, 2, "1.5");
    // A text that is no number passes through the float format as it is and stays on the left.
    grid.setCellText(2, 1, "NP");
    EXPECT_EQ(grid.displayText(1, 1), "1.500");
    EXPECT_EQ(grid.cellText(1, 1), "1.5");
    EXPECT_EQ(grid.displayText(1, 2), "1.5");
    EXPECT_EQ(grid.displayText(2, 1), "NP");
    EXPECT_EQ(grid.cellAlignment(1, 2), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(grid.cellAlignment(2, 1), Qt::AlignLeft | Qt::AlignVCenter);
}

// A "#" after the zeros of a format is a decimal shown only where it is no trailing zero.
TEST(DataGridEditing, optionalDecimalsOfAFormat)
{
    // "0.00###" gives two to five decimals: "2.50000" loses its last three zeros and shows "2.50",
    // while "0.00001" needs all five. Without "#" the number is rounded to the fixed count, so
    // "3.999" in "0.00" shows "4.00".
    const struct {
        const char *format;
        const char *text;
        const char *shown;
    } cases[] = {
        {"0.00###", "3.999", "3.999"},   {"0.00###", "4", "4.00"},     {"0.00###", "2.50000", "2.50"},
        {"0.00###", "0.00001", "0.00001"}, {"0.00###", "1e1", "10.00"}, {"0.00###", "-0.5", "-0.50"},
        {"0.##", "5", "5"},              {"0.##", "5.1", "5.1"},       {"0.00", "3.999", "4.00"},
    };
    DataGrid grid;
    grid.setRowCount(2);
    grid.setColumnCount(2);
    QString format;
    // The handler reads the format by reference whenever it is asked, so the loop changes the
    // variable and need not set a new handler.
    grid.setFloatFormatHandler([&format](int, int, bool &isFloat, QString &asked) {
        isFloat = true;
        asked = format;
    });
    for (const auto &c : cases) {
        format = QString::fromLatin1(c.format);
        grid.setCellText(1, 1, QString::fromLatin1(c.text));
        EXPECT_EQ(grid.displayText(1, 1), QString::fromLatin1(c.shown)) << c.format << " " << c.text;
    }
}

TEST(DataGridEditing, enterAndExitFollowTheFocusThroughEditors)
{
    ShownGrid s;
    QLineEdit other;
    other.show();
    QSignalSpy entered(&s.grid, &DataGrid::gridEnter);
    QSignalSpy left(&s.grid, &DataGrid::gridExit);
    // The grid had the focus from its setup, so another window takes it first; otherwise coming
    // back would be no entry.
    other.activateWindow();
    other.setFocus();
    QApplication::processEvents();
    // Leaving for the other window may already have been counted, so the exits are compared with
    // this number and not with zero.
    const int exitsBefore = left.count();
    s.grid.activateWindow();
    s.grid.setFocus();
    QApplication::processEvents();
    s.grid.setCurrentCell(1, 1);
    s.grid.edit(s.grid.currentIndex()); // focus moves into the editor: still inside
    QApplication::processEvents();
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(left.count(), exitsBefore);
}
