/*
 * Adds and deletes borings through the menu handlers, with the answers to their questions scripted
 * beforehand. The tabs, the list of borings, the current boring and the name field must agree
 * after either command.
 */
#include "commandtest.h"

#include <QLineEdit>
#include <QTabBar>

#include <gtest/gtest.h>

namespace {

using grundora::test::CommandTest;
using grundora::test::tabTexts;
using platform::Answer;

using BoringCommands = CommandTest;

TEST_F(BoringCommands, AddingAsksThenShowsTheNewBoringAfterStoringTheShownOne)
{
    loadBorings({"A"});
    form->ElevationEdit->setText(QStringLiteral("12.5")); // typed, not yet left
    // Taken in order, one for each call below: the first adding is declined, the second accepted.
    answerQuestions({Answer::No, Answer::Yes});
    form->meAddBoringClick();
    EXPECT_EQ(tabTexts(*form), QStringList({"A", "(孔の追加+)"}));
    // Declined, the command stores nothing: the typed height is still only in the field.
    EXPECT_TRUE(form->settingData.data.borings[0]->log.info.height.IsEmpty());

    form->meAddBoringClick();
    EXPECT_EQ(questionsAsked(), QStringList({"孔を追加します", "孔を追加します"}));
    EXPECT_EQ(tabTexts(*form), QStringList({"A", "(名称未設定)", "(孔の追加+)"}));
    EXPECT_EQ(form->BoringTabs->currentIndex(), 1);
    EXPECT_EQ(form->currentBoringIndex, 1);
    EXPECT_TRUE(form->BoringEdit->text().isEmpty());
    EXPECT_EQ(form->settingData.data.borings[0]->log.info.height.ToString(2), QStringLiteral("12.50"));
}

TEST_F(BoringCommands, DeletingAsksByTheTabsCaption)
{
    const struct
    {
        const char *name;
        QStringList borings;
        int tab;
        QList<Answer> answers;
        QString question;
        // Counts the trailing adding tab; deleting the only boring leaves an unnamed one in its
        // place.
        QStringList tabsAfter;
    } cases[] = {
        {"named", {"A", "B", "C"}, 1, {Answer::Yes}, "B孔を削除します", {"A", "C", "(孔の追加+)"}},
        {"unnamed", {"A", ""}, 1, {Answer::Yes}, "現在選択中の孔を削除します", {"A", "(孔の追加+)"}},
        {"declined", {"A", "B"}, 0, {Answer::No}, "A孔を削除します", {"A", "B", "(孔の追加+)"}},
        {"only_boring", {"A"}, 0, {Answer::Yes}, "A孔を削除します", {"(名称未設定)", "(孔の追加+)"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        loadBorings(c.borings);
        form->SelectBoringTab(c.tab);
        answerQuestions(c.answers);
        form->meDeleteBoringClick();
        EXPECT_EQ(questionsAsked(), QStringList({c.question}));
        EXPECT_EQ(tabTexts(*form), c.tabsAfter);
        // The adding tab holds no boring: three tabs after the first case mean two borings.
        EXPECT_EQ(form->settingData.data.borings.size(), std::size_t(c.tabsAfter.size() - 1));
        // Stops on null, as the last check dereferences it; the pointer must be the list's own
        // entry, not the deleted boring.
        ASSERT_NE(form->currentBoring, nullptr);
        EXPECT_EQ(form->currentBoring, form->settingData.data.borings[form->currentBoringIndex].get());
        EXPECT_EQ(form->BoringEdit->text(), form->currentBoring->log.info.boringName);
    }
}

} // namespace
