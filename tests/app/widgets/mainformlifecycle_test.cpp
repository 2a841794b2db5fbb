/*
 * Checks the state of a freshly shown main window, comparing what the widgets show with the boring
 * held in settingData.
 */
#include "mainformfixture.h"

#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>

namespace grundora::test {
namespace {

QStringList tabTexts(const QTabBar *tabs)
{
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

TEST_F(MainFormTest, FirstStartShowsOneEmptyBoring)
{
    showForm();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Grundora"));
    // Two tabs stand for one boring: the last one is the entry for adding another.
    EXPECT_EQ(tabTexts(form->BoringTabs), (QStringList{QStringLiteral("(名称未設定)"), QStringLiteral("(孔の追加+)")}));
    EXPECT_FALSE(form->mfHists->menuAction()->isEnabled());
    EXPECT_EQ(form->BoringPages->currentWidget(), form->GeneralTab);
    EXPECT_EQ(form->ElevationTextEdit->text(), QString());
    ASSERT_EQ(form->settingData.data.borings.size(), 1u);
    // currentBoring points at the list's own object, not at a copy.
    EXPECT_EQ(form->currentBoring, form->settingData.data.borings.front().get());
    EXPECT_EQ(form->currentBoringIndex, 0);
}

} // namespace
} // namespace grundora::test
