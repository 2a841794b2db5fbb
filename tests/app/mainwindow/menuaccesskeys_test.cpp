// Every menu of the main window gives each of its items an access key of its own: a key two items share only
// moves between them, and the user's next key then goes where it was not meant to.

#include "mainformfixture.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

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

} // namespace
} // namespace grundora::test
