// The focus a window's menu bar takes when opened by its keys: no leaving for the widget the user is in, until the
// focus goes from the menus to another widget; and the keys given back to that widget by the Escape that closes a
// menu of the bar.

#include "platform/widgets/menubarfocus.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// Counts the focus-outs a widget hears of, and those of them that are a leaving (not for a popup, which the widget
// keeps its state through).
class FocusOutCounter : public QObject
{
public:
    explicit FocusOutCounter(QWidget &widget) { widget.installEventFilter(this); }
    int count = 0;
    int leavings = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut) {
            ++count;
            if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
                ++leavings;
        }
        return false;
    }
};

TEST(MenuBarFocus, TheMenuBarTakesTheFocusFromNoWidgetUntilItGoesElsewhere)
{
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"));
    auto *central = new QWidget(&window);
    auto *layout = new QVBoxLayout(central);
    auto *field = new QLineEdit(QStringLiteral("AB12"), central);
    auto *other = new QLineEdit(central);
    layout->addWidget(field);
    layout->addWidget(other);
    window.setCentralWidget(central);
    platform::MenuBarFocus menuFocus(window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    field->selectAll();
    FocusOutCounter outs(*field);

    window.menuBar()->setFocus(Qt::MenuBarFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), window.menuBar());
    EXPECT_EQ(outs.count, 0);
    EXPECT_EQ(field->selectedText(), QStringLiteral("AB12")) << "the selection stays";
    EXPECT_EQ(menuFocus.commandFocus(), field);
    menuFocus.giveFocusBack();
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(outs.count, 0);
    EXPECT_EQ(menuFocus.commandFocus(), field);

    window.menuBar()->setFocus(Qt::MenuBarFocusReason);
    other->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(outs.count, 1) << "left when the focus goes elsewhere";
    EXPECT_EQ(menuFocus.commandFocus(), other);
    menuFocus.giveFocusBack();
    EXPECT_EQ(QApplication::focusWidget(), other) << "nothing to give back";
}

// How a menu of the bar opens: its access key, a click on its title, a key of the program that makes the bar show it.
enum class Opening { AccessKey, Click, ProgramKey };

// A window with a File menu (its Recent submenu holding one item) and an Edit menu over two fields, the user in the
// first with part of its text selected.
class MenuEscape : public ::testing::Test
{
protected:
    void SetUp() override
    {
        file = window.menuBar()->addMenu(QStringLiteral("&File"));
        recent = file->addMenu(QStringLiteral("&Recent"));
        recent->addAction(QStringLiteral("&One"));
        file->addAction(QStringLiteral("&New"));
        edit = window.menuBar()->addMenu(QStringLiteral("&Edit"));
        edit->addAction(QStringLiteral("&Copy"));
        // A key of the program's own that shows the Edit menu, as F10 shows the first.
        auto *menuKey = new QAction(&window);
        menuKey->setShortcut(QKeySequence(Qt::Key_F10));
        window.addAction(menuKey);
        QObject::connect(menuKey, &QAction::triggered, &window,
                         [this] { window.menuBar()->setActiveAction(edit->menuAction()); });
        auto *central = new QWidget(&window);
        auto *layout = new QVBoxLayout(central);
        field = new QLineEdit(QStringLiteral("sand"), central);
        other = new QLineEdit(central);
        layout->addWidget(field);
        layout->addWidget(other);
        window.setCentralWidget(central);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        field->setSelection(1, 2);
    }

    QWindow *handle() const { return window.windowHandle(); }
    void key(Qt::Key code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(handle(), code, modifiers);
    }

    // Opens the Edit menu.
    void open(Opening opening) const
    {
        QMenuBar *bar = window.menuBar();
        switch (opening) {
        case Opening::AccessKey: key(Qt::Key_E, Qt::AltModifier); break;
        case Opening::Click: {
            const QPoint at = bar->mapTo(&window, bar->actionGeometry(edit->menuAction()).center());
            QTest::mouseMove(handle(), at);
            QTest::mouseClick(handle(), Qt::LeftButton, Qt::NoModifier, at);
            break;
        }
        case Opening::ProgramKey: key(Qt::Key_F10); break;
        }
    }

    QMainWindow window;
    platform::MenuBarFocus menuFocus{window};
    QMenu *file = nullptr;
    QMenu *recent = nullptr;
    QMenu *edit = nullptr;
    QLineEdit *field = nullptr;
    QLineEdit *other = nullptr;
};

// However the menu opened (its access key, a click on its title, a key of the program that makes the bar show it),
// one Escape closes it and the field has the keys, its text and selection as they were, with no leaving heard (no
// commit); the bar shows no title and takes no key. The toolkit's bar kept the keys for a second Escape.
TEST_F(MenuEscape, OneEscapeGivesTheKeysBackToTheField)
{
    for (const Opening opening : {Opening::AccessKey, Opening::Click, Opening::ProgramKey}) {
        SCOPED_TRACE(int(opening));
        field->setText(QStringLiteral("sand"));
        field->setSelection(1, 2);
        FocusOutCounter outs(*field);
        QMenuBar *bar = window.menuBar();
        open(opening);
        ASSERT_TRUE(edit->isVisible());

        key(Qt::Key_Escape);
        EXPECT_FALSE(edit->isVisible());
        EXPECT_EQ(bar->activeAction(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), field);
        EXPECT_EQ(field->selectedText(), QStringLiteral("an"));
        key(Qt::Key_9);
        EXPECT_EQ(field->text(), QStringLiteral("s9d"));
        // A letter too: on the bar it would open a menu.
        key(Qt::Key_E);
        EXPECT_EQ(field->text(), QStringLiteral("s9ed"));
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(outs.leavings, 0);
    }
}

// Escape in a submenu goes back to its menu, which the next Escape closes, the keys back in the field.
TEST_F(MenuEscape, ASubmenuGoesBackToItsMenu)
{
    key(Qt::Key_F, Qt::AltModifier);
    key(Qt::Key_R);
    ASSERT_TRUE(recent->isVisible());
    key(Qt::Key_Escape);
    EXPECT_FALSE(recent->isVisible());
    EXPECT_TRUE(file->isVisible());
    key(Qt::Key_Escape);
    EXPECT_FALSE(file->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), field);
    key(Qt::Key_9);
    EXPECT_EQ(field->text(), QStringLiteral("s9d"));
}

// The field went out of sight while the menu was up: Escape gives the keys to the next widget in the window's Tab
// order. The bar opened by the keys gave them to no widget, where every key was lost without a sign.
TEST_F(MenuEscape, AFieldHiddenMeanwhileGivesTheKeysToTheNextWidget)
{
    for (const Opening opening : {Opening::AccessKey, Opening::Click, Opening::ProgramKey}) {
        SCOPED_TRACE(int(opening));
        field->show();
        field->setFocus();
        other->clear();
        open(opening);
        ASSERT_TRUE(edit->isVisible());
        field->hide();
        key(Qt::Key_Escape);
        EXPECT_FALSE(edit->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), other);
        key(Qt::Key_9);
        EXPECT_EQ(other->text(), QStringLiteral("9"));
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
}

// Alt pressed and released alone leaves the keys in the field: its next characters go in and Return opens no menu,
// while Alt with a menu's letter still opens that menu. The toolkit's bar took the keys, showing nothing of it: the
// characters were lost and Return opened the first menu.
TEST_F(MenuEscape, AltAloneLeavesTheKeysInTheField)
{
    QTest::keyPress(handle(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(handle(), Qt::Key_Alt, Qt::NoModifier);
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(window.menuBar()->activeAction(), nullptr);
    key(Qt::Key_9);
    EXPECT_EQ(field->text(), QStringLiteral("s9d"));
    key(Qt::Key_Return);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), field);

    key(Qt::Key_E, Qt::AltModifier);
    EXPECT_TRUE(edit->isVisible());
    key(Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), field);
}

} // namespace
