// The focus a window's menu bar takes when opened by its keys: no leaving for the widget the user is in, until the
// focus goes from the menus to another widget.

#include "platform/widgets/menubarfocus.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Counts the focus-outs a widget hears of.
class FocusOutCounter : public QObject
{
public:
    explicit FocusOutCounter(QWidget &widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut)
            ++count;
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

} // namespace
