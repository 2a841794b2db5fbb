// The one close rule: every open editor of the window committed whatever its view, every refused field told in one
// message, once; the next close leaves.

#include "platform/widgets/closerule.h"

#include "platform/messages.h"
#include "platform/numberfield.h"
#include "platform/widgets/datagrid.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using platform::DataGrid;

// A shown window with a plain table, the program's grid, two number edits and a text edit.
struct CloseWindow
{
    QWidget window;
    // The parts are made without a parent; adding them to the layout in the constructor hands them
    // to the window, which deletes them.
    QTableWidget *table = new QTableWidget(2, 2);
    DataGrid *grid = new DataGrid;
    QLineEdit *count = new QLineEdit;
    QLineEdit *depth = new QLineEdit;
    QLineEdit *note = new QLineEdit;
    // Carries what was already told from one close to the next, so closes in one test depend on
    // those before them.
    platform::LeavingTold told;
    platform::MessageRecorder messages;

    CloseWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        for (QWidget *part : std::initializer_list<QWidget *>{table, grid, count, depth, note})
            layout->addWidget(part);
        // The only item made up front. Every other cell of the table has none until an edit is
        // stored in it.
        table->setItem(0, 1, new QTableWidgetItem(QStringLiteral("4000.000")));
        grid->setRowCount(3);
        grid->setColumnCount(3);
        grid->setCellText(1, 1, QStringLiteral("5"));
        // The grid's cells take whole numbers only.
        grid->setCellValidateHandler([this](int row, int column, QString &value, bool &valid) {
            // Both value and valid carry the answer back. For 1.5 typed over 5, valid becomes
            // false, value returns to 5 and the handler shows the message itself.
            valid = platform::readNumberField(platform::NumberField::whole(QStringLiteral("回数")), value).isNumber();
            if (!valid) {
                value = grid->cellText(row, column);
                platform::showMessage(QStringLiteral("回数に入力できる数値ではありません"));
            }
        });
        // The count takes whole numbers from 0 to 99, the depth up to two decimals: 1.25 passes
        // and 1.234 is refused.
        platform::setNumberField(count, platform::NumberField::whole(QStringLiteral("個数"), 0, 99));
        platform::setNumberField(depth, platform::NumberField::withDecimals(QStringLiteral("深度"), 2));
        window.resize(400, 500);
        window.show();
        // The application's focus widget is looked up in the active window, and the tests find
        // their open editors through it.
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window);
    }
    bool close() { return platform::closeRuleLets(window, told); }
    // Opens the table's editor on a cell and types over what it holds, as the user would.
    void typeInTable(int row, int column, const QString &text)
    {
        table->setFocus();
        table->setCurrentCell(row, column);
        table->edit(table->currentIndex());
        QWidget *editor = QApplication::focusWidget();
        // Catches focus that stayed outside the table. A failed ASSERT leaves only this helper;
        // the calling test runs on.
        ASSERT_TRUE(editor && table->isAncestorOf(editor));
        if (auto *line = qobject_cast<QLineEdit *>(editor))
            line->selectAll();
        QTest::keyClicks(editor, text);
    }
    void typeInto(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        // With everything selected, the first key replaces the old text instead of adding to it.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
};

TEST(CloseRule, APlainTablesOpenEditorIsCommittedAtTheClose)
{
    CloseWindow w;
    // No Return is sent, so the editor is still open and only the close can store the text.
    w.typeInTable(0, 1, QStringLiteral("12.34567"));
    EXPECT_TRUE(w.close());
    EXPECT_EQ(w.table->item(0, 1)->text(), "12.34567") << "the text typed is stored, not the one before";
    EXPECT_EQ(w.table->indexWidget(w.table->model()->index(0, 1)), nullptr) << "the editor is closed";
    EXPECT_EQ(w.messages.messages(), QStringList());

    // A key column typed the same way.
    w.typeInTable(1, 0, QStringLiteral("X"));
    EXPECT_TRUE(w.close());
    // This cell had no item before, so its presence already shows that the commit reached the
    // model.
    ASSERT_NE(w.table->item(1, 0), nullptr);
    EXPECT_EQ(w.table->item(1, 0)->text(), "X");
}

TEST(CloseRule, AWidgetSetIntoACellIsNoEditorToWriteBack)
{
    CloseWindow w;
    auto *button = new QPushButton(QStringLiteral("…"));
    // The table returns this button from indexWidget just as it returns an open editor. A close
    // that did not tell them apart could write the button's value over 4000.000.
    w.table->setIndexWidget(w.table->model()->index(0, 1), button);
    w.typeInto(w.note, QStringLiteral("text"));
    EXPECT_TRUE(w.close());
    EXPECT_EQ(w.table->item(0, 1)->text(), "4000.000");
}

TEST(CloseRule, AnEditorOfAnotherWindowIsThatWindowsOwn)
{
    CloseWindow w;
    // The dialog is a child object of the window but a window of its own, so a plain search
    // through the children would reach its table as well.
    QDialog other(&w.window);
    auto *table = new QTableWidget(1, 1, &other);
    table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("a")));
    other.show();
    other.activateWindow();
    (void)QTest::qWaitForWindowActive(&other);
    table->setFocus();
    table->setCurrentCell(0, 0);
    table->edit(table->currentIndex());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("b"));
    EXPECT_TRUE(w.close());
    // The typed b was not stored: closing the first window must not commit an edit in the second.
    EXPECT_EQ(table->item(0, 0)->text(), "a");
}

TEST(CloseRule, AGridsRefusalStopsOneCloseWithItsMessage)
{
    CloseWindow w;
    w.grid->setFocus();
    w.grid->setCurrentCell(1, 1);
    w.grid->edit(w.grid->currentIndex());
    ASSERT_TRUE(w.grid->isEditing());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1.5"));
    EXPECT_FALSE(w.close());
    // The text comes from the validate handler set in the constructor, which runs when the close
    // commits the grid's editor.
    EXPECT_EQ(w.messages.messages(), QStringList{"回数に入力できる数値ではありません"});
    EXPECT_EQ(w.grid->cellText(1, 1), "5");
    w.messages.clear();
    EXPECT_TRUE(w.close()) << "the refused text is not kept: the next close leaves";
    EXPECT_EQ(w.messages.messages(), QStringList());
}

// Every refused field is told in one message at the first close, and the next close leaves without them, however
// many there are: never one field after another.
TEST(CloseRule, EveryRefusedFieldIsToldTogetherOnce)
{
    const struct
    {
        const char *name;
        const char *count; // typed, or null
        const char *depth;
        // The whole expected message list: one entry, with two refusals joined by a line break, or
        // empty when nothing is refused.
        QStringList told;
    } cases[] = {
        {"both", "1.5", "abc",
         {QStringLiteral("%1\n%2").arg(platform::readNumberField(platform::NumberField::whole(QStringLiteral("個数"), 0, 99),
                                                                 QStringLiteral("1.5")).refusal,
                                       platform::notANumberMessage(QStringLiteral("深度")))}},
        {"one", nullptr, "1.234",
         {platform::readNumberField(platform::NumberField::withDecimals(QStringLiteral("深度"), 2), QStringLiteral("1.234"))
              .refusal}},
        {"none", "12", "1.25", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each case, because the told refusals and the recorded messages would
        // otherwise carry over.
        CloseWindow w;
        if (c.count)
            w.typeInto(w.count, QString::fromLatin1(c.count));
        if (c.depth)
            w.typeInto(w.depth, QString::fromLatin1(c.depth));
        // An empty list also stands for the expected result: with nothing to tell, the first close
        // must leave.
        EXPECT_EQ(w.close(), c.told.isEmpty());
        EXPECT_EQ(w.messages.messages(), c.told);
        w.messages.clear();
        // The refused text still stands in its field during these closes; they pass because it has
        // been told, not because it was mended.
        for (int close = 0; close < 3; ++close) {
            EXPECT_TRUE(w.close()) << "told once, every later close leaves";
            EXPECT_EQ(w.messages.messages(), QStringList());
        }
    }
}

TEST(CloseRule, AFieldRefusedAgainAfterItsMendIsToldWithTheOthers)
{
    CloseWindow w;
    w.typeInto(w.count, QStringLiteral("1.5"));
    w.typeInto(w.depth, QStringLiteral("abc"));
    EXPECT_FALSE(w.close());
    // Still no number, but a different text from abc. Remembering only which field was told would
    // let the next close through.
    w.typeInto(w.depth, QStringLiteral("abd"));
    w.messages.clear();
    EXPECT_FALSE(w.close()) << "a text not told yet";
    ASSERT_EQ(w.messages.messages().size(), 1);
    // One line break means two refusals: the new one of the depth and that of the count, whose 1.5
    // has not changed.
    EXPECT_EQ(w.messages.messages().front().count(u'\n'), 1) << "told with the one told before";
    EXPECT_TRUE(w.close());
}

// The window's own checks come beside the number edits; one naming a number edit takes its place.
TEST(CloseRule, TheWindowsOwnChecksAreToldWithTheNumberEdits)
{
    CloseWindow w;
    w.typeInto(w.count, QStringLiteral("1.5"));
    w.typeInto(w.note, QStringLiteral("?"));
    // Each entry gives the field, its present text and the reason. The texts are read at the call,
    // so each close judges what the fields hold then.
    const auto own = [&w] {
        return std::vector<platform::LeavingRefusal>{{w.note, w.note->text(), QStringLiteral("備考は空にできません")},
                                                     {w.count, w.count->text(), QStringLiteral("個数は別の理由")}};
    };
    EXPECT_FALSE(platform::closeRuleLets(w.window, w.told, own));
    // The order is not that of the list above: the count's own reason takes the place its number
    // refusal would have had, and the note follows.
    EXPECT_EQ(w.messages.messages(), QStringList{QStringLiteral("個数は別の理由\n備考は空にできません")});
    // Lets queued events run first, so a focus change put off until later would show in the next
    // check.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w.note) << "the user stays in the refused field they are in";
    // Neither text has changed since it was told, so the window's own refusals also stop only one
    // close.
    EXPECT_TRUE(platform::closeRuleLets(w.window, w.told, own));
}

} // namespace
