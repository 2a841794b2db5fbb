// An edit command carried out in a widget's own text field: what it does there, and that it makes no key event
// that could reach the window's shortcuts (whose action would give the command again, without end).

#include "platform/widgets/editcommand.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace {

using platform::EditCommand;
using platform::runEditCommand;

// Counts the key events any object gets while it lives.
class KeyEventCounter : public QObject
{
public:
    // A filter on the application object sees events before their receivers do, whichever widget
    // they are meant for.
    KeyEventCounter() { qApp->installEventFilter(this); }
    ~KeyEventCounter() override { qApp->removeEventFilter(this); }
    KeyEventCounter(const KeyEventCounter &) = delete;
    KeyEventCounter &operator=(const KeyEventCounter &) = delete;
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        // Qt sends ShortcutOverride to the focused widget before it tries the shortcuts, so
        // counting it also catches a key that a shortcut would then take.
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride)
            ++count;
        // False lets the event go on, so counting changes nothing in what is observed.
        return false;
    }
};

// One kind of text field: how to build it and how to read it. The parent given to make owns the
// new widget.
struct Field
{
    const char *name;
    std::function<QWidget *(QWidget *parent)> make;
    // The text the field shows.
    std::function<QString(QWidget *)> text;
};

// Reads the text of any of the fields below. The last cast is not checked, so a widget that is
// none of the kinds above it must be a QLineEdit.
QString lineText(QWidget *widget)
{
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return combo->currentText();
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget))
        return spin->text();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(widget))
        return plain->toPlainText();
    if (auto *rich = qobject_cast<QTextEdit *>(widget))
        return rich->toPlainText();
    return qobject_cast<QLineEdit *>(widget)->text();
}

// Every field starts with "12345", so one table of commands and results serves them all.
const Field TextFields[] = {
    {"line edit",
     [](QWidget *parent) {
         auto *edit = new QLineEdit(QStringLiteral("12345"), parent);
         return edit;
     },
     lineText},
    {"editable combo box",
     [](QWidget *parent) {
         auto *combo = new QComboBox(parent);
         // A combo box has a line edit only once it is editable, so this comes before the text is
         // set.
         combo->setEditable(true);
         combo->setEditText(QStringLiteral("12345"));
         return combo;
     },
     lineText},
    {"spin box",
     [](QWidget *parent) {
         auto *spin = new QSpinBox(parent);
         // The range comes first: a spin box stops at 99 by default and would cut 12345 down to
         // that.
         spin->setRange(0, 99999);
         spin->setValue(12345);
         return spin;
     },
     lineText},
    {"plain text edit", [](QWidget *parent) { return new QPlainTextEdit(QStringLiteral("12345"), parent); }, lineText},
    {"rich text edit", [](QWidget *parent) { return new QTextEdit(QStringLiteral("12345"), parent); }, lineText},
};

// Selects the characters [from, to) of the field's text.
void select(QWidget *widget, int from, int to)
{
    // Combo boxes and spin boxes keep their text in an inner line edit, so the selection is made
    // there. The spin box does not give its line edit out publicly, hence the search among its
    // children.
    QLineEdit *edit = qobject_cast<QLineEdit *>(widget);
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        edit = combo->lineEdit();
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget))
        edit = spin->findChild<QLineEdit *>();
    if (edit) {
        // setSelection() takes a start and a length: 1 to 3 selects two characters, "23". An empty
        // range such as 2 to 2 just places the cursor.
        edit->setSelection(from, to - from);
        return;
    }
    auto selectIn = [from, to](auto *view) {
        // textCursor() returns a copy, so the selection shows in the view only after
        // setTextCursor(). The first setPosition() sets both ends, the second moves one and leaves
        // the anchor.
        QTextCursor cursor = view->textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        view->setTextCursor(cursor);
    };
    if (auto *plain = qobject_cast<QPlainTextEdit *>(widget))
        selectIn(plain);
    else if (auto *rich = qobject_cast<QTextEdit *>(widget))
        selectIn(rich);
}

TEST(EditCommand, EachTextFieldCarriesOutTheCommandItself)
{
    // All start from "12345" with "9" on the clipboard. The range 1 to 3 is "23": cutting it
    // leaves "145", pasting over it gives "1945". Delete must leave the clipboard at "9", which
    // tells it from Cut.
    const struct
    {
        EditCommand command;
        const char *name;
        int from, to; // the selection
        const char *text;
        const char *clipboard;
    } commands[] = {
        {EditCommand::Cut, "cut", 1, 3, "145", "23"},
        {EditCommand::Copy, "copy", 1, 3, "12345", "23"},
        {EditCommand::Paste, "paste", 1, 3, "1945", "9"},
        {EditCommand::Delete, "delete", 1, 3, "145", "9"},
        // Without a selection Delete takes the character after the cursor, as the key does.
        {EditCommand::Delete, "delete after the cursor", 2, 2, "1245", "9"},
    };
    for (const Field &field : TextFields) {
        for (const auto &c : commands) {
            SCOPED_TRACE(std::string(field.name) + ": " + c.name);
            // A new window and field for each command, so no edit or undo step carries over.
            QWidget window;
            QWidget *widget = field.make(&window);
            // The clipboard is shared by the whole application and an earlier Cut or Copy changed
            // it, so it is set again each time.
            QApplication::clipboard()->setText(QStringLiteral("9"));
            select(widget, c.from, c.to);
            // Created after the setup, so it counts what happens from the command on.
            const KeyEventCounter keys;
            EXPECT_TRUE(runEditCommand(widget, c.command));
            EXPECT_EQ(keys.count, 0);
            EXPECT_EQ(field.text(widget), QString::fromUtf8(c.text));
            EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8(c.clipboard));
        }
        SCOPED_TRACE(std::string(field.name) + ": select all, undo");
        QWidget window;
        QWidget *widget = field.make(&window);
        // Nothing is selected and the cursor is at the start, so Delete alone would take just the
        // "1". An empty field afterwards proves that SelectAll worked.
        select(widget, 0, 0);
        const KeyEventCounter keys;
        EXPECT_TRUE(runEditCommand(widget, EditCommand::SelectAll));
        EXPECT_TRUE(runEditCommand(widget, EditCommand::Delete));
        EXPECT_EQ(field.text(widget), QString());
        // A single Undo has to bring back all five characters.
        EXPECT_TRUE(runEditCommand(widget, EditCommand::Undo));
        EXPECT_EQ(field.text(widget), QStringLiteral("12345"));
        EXPECT_EQ(keys.count, 0);
    }
}

TEST(EditCommand, AReadOnlyFieldIsOnlyCopiedFrom)
{
    QWidget window;
    auto *edit = new QLineEdit(QStringLiteral("12345"), &window);
    auto *spin = new QSpinBox(&window);
    auto *plain = new QPlainTextEdit(QStringLiteral("12345"), &window);
    edit->setReadOnly(true);
    spin->setRange(0, 99999);
    spin->setValue(12345);
    spin->setReadOnly(true);
    plain->setReadOnly(true);
    for (QWidget *widget : {static_cast<QWidget *>(edit), static_cast<QWidget *>(spin), static_cast<QWidget *>(plain)}) {
        SCOPED_TRACE(widget->metaObject()->className());
        QApplication::clipboard()->setText(QStringLiteral("clip"));
        select(widget, 1, 3);
        // The result is true although nothing changes: it says that the widget has a text field to
        // answer for the command, not that the text was edited.
        for (EditCommand command : {EditCommand::Cut, EditCommand::Paste, EditCommand::Delete, EditCommand::Undo})
            EXPECT_TRUE(runEditCommand(widget, command));
        EXPECT_EQ(lineText(widget), QStringLiteral("12345"));
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("clip"));
        // The selection made before the refused commands must have survived them for Copy to give
        // "23".
        EXPECT_TRUE(runEditCommand(widget, EditCommand::Copy));
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("23"));
    }
}

TEST(EditCommand, AWidgetWithoutATextFieldHasNothingToDo)
{
    QWidget window;
    // A combo box that is not editable has no line edit, so it counts as a widget without text.
    auto *list = new QComboBox(&window);
    list->addItems({QStringLiteral("回復法"), QStringLiteral("注水法")});
    // Adding items makes the first one current; choosing the second makes a jump back to the start
    // visible.
    list->setCurrentIndex(1);
    auto *tabs = new QTabBar(&window);
    tabs->addTab(QStringLiteral("(名称未設定)"));
    QApplication::clipboard()->setText(QStringLiteral("clip"));
    const KeyEventCounter keys;
    // The plain window and a null pointer are asked too, since there may be no focused widget to
    // pass on.
    for (QWidget *widget : {static_cast<QWidget *>(list), static_cast<QWidget *>(tabs), &window,
                            static_cast<QWidget *>(nullptr)}) {
        for (EditCommand command : {EditCommand::Cut, EditCommand::Copy, EditCommand::Paste, EditCommand::Delete,
                                    EditCommand::SelectAll, EditCommand::Undo})
            EXPECT_FALSE(runEditCommand(widget, command));
    }
    EXPECT_EQ(keys.count, 0);
    EXPECT_EQ(list->currentIndex(), 1);
    EXPECT_EQ(tabs->count(), 1);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("clip"));
}

// A window's Delete action that gives its command to the focused widget, as the program's edit actions do: the
// key, or the action, triggers it once whatever has the focus, and the widget's own handling of the key wins.
TEST(EditCommand, TheWindowsActionFiresOnceWhateverHasTheFocus)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *edit = new QLineEdit(QStringLiteral("12345"));
    auto *list = new QComboBox;
    list->addItems({QStringLiteral("回復法"), QStringLiteral("注水法")});
    auto *tabs = new QTabBar;
    tabs->addTab(QStringLiteral("(名称未設定)"));
    auto *date = new QDateEdit(QDate(2024, 5, 6));
    for (QWidget *widget : {static_cast<QWidget *>(edit), static_cast<QWidget *>(list), static_cast<QWidget *>(tabs),
                            static_cast<QWidget *>(date)}) {
        widget->setFocusPolicy(Qt::StrongFocus);
        // The widgets were made without a parent; adding them to the window's layout makes the
        // window their owner.
        layout->addWidget(widget);
    }
    auto *action = new QAction(&window);
    action->setShortcut(QKeySequence(Qt::Key_Delete));
    // A shortcut works only for an action that belongs to a widget. On the window it answers for
    // whichever child has the focus.
    window.addAction(action);
    int fired = 0;
    int depth = 0;
    int deepest = 0;
    QObject::connect(action, &QAction::triggered, &window, [&] {
        // Counted before the depth is checked, so a nested trigger counts too, though it does not
        // run the command again.
        ++fired;
        // A command that came back stops here rather than running the stack out.
        if (++depth == 1)
            runEditCommand(QApplication::focusWidget(), EditCommand::Delete);
        // Had the command triggered the action again, the inner call would record 2 here before it
        // returned.
        deepest = std::max(deepest, depth);
        --depth;
    });
    window.show();
    window.activateWindow();
    // Without an active window there is no focused widget, and neither the key nor the command
    // would reach its target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const struct
    {
        // The line edit and the date edit claim Delete for their own text, so the shortcut stays
        // silent. The list and the tab bar have no use for the key, so it goes on to the action.
        QWidget *focus;
        int byKey; // the times the key fires the action
    } cases[] = {{edit, 0}, {list, 1}, {tabs, 1}, {date, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.focus->metaObject()->className());
        c.focus->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), c.focus);
        fired = 0;
        QTest::keyClick(c.focus, Qt::Key_Delete);
        EXPECT_EQ(fired, c.byKey);
        fired = 0;
        // Triggering directly goes round the keyboard, so the count is 1 even for the fields that
        // keep the key to themselves.
        action->trigger();
        EXPECT_EQ(fired, 1);
        // The depth is not reset between cases, so this covers the key and the direct trigger for
        // all widgets so far.
        EXPECT_EQ(deepest, 1);
    }
}

} // namespace
