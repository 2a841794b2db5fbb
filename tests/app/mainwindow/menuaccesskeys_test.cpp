// Every menu of the main window gives each of its items an access key of its own: a key two items share only
// moves between them, and the user's next key then goes where it was not meant to. F10 opens the menus.

#include "mainformfixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

#include <map>

namespace grundora::test {
namespace {

// The items of menu (its hidden ones too, which the program shows by turns) holding each access key.
std::map<QString, QStringList> itemsByKey(const QList<QAction *> &items)
{
    std::map<QString, QStringList> byKey;
    for (const QAction *item : items) {
        if (item->isSeparator())
            continue;
        const QKeySequence key = QKeySequence::mnemonic(item->text());
        if (!key.isEmpty())
            byKey[key.toString()] << item->text();
    }
    return byKey;
}

using MenuAccessKeys = MainFormTest;

TEST_F(MenuAccessKeys, NoTwoItemsOfAMenuShareOne)
{
    showForm();
    // Recent items too.
    form->settingData.recentFiles = QStringList{QStringLiteral("/a/one.gdx"), QStringLiteral("/a/two.gdx")};
    form->UpdateHistoryMenu();
    QList<const QObject *> menus{form->menuBar()};
    for (const QMenu *menu : form->findChildren<QMenu *>())
        menus << menu;
    ASSERT_GE(menus.size(), 7);
    for (const QObject *menu : menus) {
        const QList<QAction *> items = qobject_cast<const QWidget *>(menu)->actions();
        for (const auto &[key, texts] : itemsByKey(items))
            EXPECT_EQ(texts.size(), 1) << menu->objectName().toStdString() << " " << key.toStdString() << ": "
                                       << texts.join(QStringLiteral(", ")).toStdString();
    }
}

// F10 opens the first menu and the arrows lead to 編集, whose item then acts in the field the user is in, which
// keeps its focus and selection; before, F10 did nothing.
TEST_F(MenuAccessKeys, F10AndTheArrowsReachTheEditMenuAndItActsInTheField)
{
    showForm();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QLineEdit *field = form->BoringEdit;
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("AB12"));
    field->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("old"));
    QMenuBar *bar = form->menuBar();
    // Keys as the window system gives them: to the window, whose focus widget or open menu takes them.
    QWindow *window = form->windowHandle();
    QTest::keyClick(window, Qt::Key_F10);
    ASSERT_EQ(bar->activeAction(), bar->actions().first());
    QTest::keyClick(window, Qt::Key_Right);
    ASSERT_EQ(bar->activeAction(), form->mEdit->menuAction());
    ASSERT_TRUE(form->mEdit->isVisible());
    QTest::keyClick(window, Qt::Key_C);
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->mEdit->isVisible());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("AB12"));
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(field->selectedText(), QStringLiteral("AB12"));
}

} // namespace
} // namespace grundora::test
