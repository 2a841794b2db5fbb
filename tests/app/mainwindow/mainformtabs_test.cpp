/*
 * Checks that the main window's tabs follow the survey: one per boring, in order, then a last tab
 * that adds a boring. Leaving a boring stores what was typed into the document before the next is
 * shown, and showing one empties the sheet history. Setting the tab bar's index acts like a click
 * and can ask to add a boring, while SelectBoringTab asks nothing and ignores indexes that are no
 * boring.
 */
#include "mainformfixture.h"

#include "platform/widgets/datagrid.h"

#include <QLineEdit>
#include <QTabBar>

namespace grundora::test {
namespace {

// This tab's index equals the number of borings, so it is 2 in a survey of two and moves up when
// one is added.
const QString AddTab = QStringLiteral("(孔の追加+)");
const QString Unnamed = QStringLiteral("(名称未設定)");

// One step recorded in the soil sheet's history, so a reload (which empties it) shows.
void recordSheetStep(TGrundoraMainForm &form)
{
    form.SoilSheet->setRowCount(2);
    form.SoilSheet->setColumnCount(2);
    form.SoilSheet->setCellText(1, 1, QStringLiteral("x"));
    form.sheetUndoSets[0].GetUndoRedo()->Record(form.SoilSheet);
}

TEST_F(MainFormTest, TabsFollowTheSurvey)
{
    showForm();
    loadBorings({QStringLiteral("B1"), QString(), QStringLiteral("B3")});
    EXPECT_EQ(tabTexts(*form), (QStringList{QStringLiteral("B1"), Unnamed, QStringLiteral("B3"), AddTab}));
    EXPECT_EQ(form->BoringTabs->currentIndex(), 0);
    EXPECT_EQ(form->BoringEdit->text(), QStringLiteral("B1"));
}

TEST_F(MainFormTest, ChangingTabsStoresTheBoringLeft)
{
    showForm();
    loadBorings({QStringLiteral("B1"), QStringLiteral("B2")});
    // Typed, not yet left.
    form->ElevationEdit->setText(QStringLiteral("5"));
    // The change itself has to store the typed elevation, as the edit has not lost focus; "5" then
    // reads back as 5.00 with two decimals.
    form->BoringTabs->setCurrentIndex(1);
    const auto &borings = form->settingData.data.borings;
    EXPECT_EQ(borings[0]->log.info.height.ToString(2), QStringLiteral("5.00"));
    EXPECT_TRUE(borings[1]->log.info.height.IsEmpty());
    EXPECT_EQ(form->currentBoring, borings[1].get());
    EXPECT_EQ(form->ElevationEdit->text(), QString());
    EXPECT_TRUE(questions.questions().isEmpty());
}

TEST_F(MainFormTest, AddTabAnsweredNoReturnsWithoutReloading)
{
    showForm();
    loadBorings({QStringLiteral("B1"), QStringLiteral("B2")});
    form->SelectBoringTab(1);
    recordSheetStep(*form);
    // With two borings, index 2 is the add tab. Refusing the question puts the tab bar back on
    // index 1.
    form->BoringTabs->setCurrentIndex(2);
    EXPECT_EQ(questions.questions(), QStringList{QStringLiteral("孔を追加します")});
    EXPECT_EQ(form->BoringTabs->currentIndex(), 1);
    EXPECT_EQ(form->currentBoringIndex, 1);
    EXPECT_EQ(form->settingData.data.borings.size(), 2u);
    EXPECT_EQ(tabTexts(*form), (QStringList{QStringLiteral("B1"), QStringLiteral("B2"), AddTab}));
    // The step recorded above is still there; had the boring been shown again on the way back, the
    // history would be empty.
    EXPECT_EQ(form->sheetUndoSets[0].GetUndoRedo()->history().size(), 1u);
}

TEST_F(MainFormTest, AddTabAnsweredYesAddsABoringTakingTheSurveyValues)
{
    // Receives the questions in this test in place of the fixture's recorder, and answers the one
    // asked with Yes.
    platform::QuestionRecorder yes({platform::Answer::Yes});
    showForm();
    loadBorings({QStringLiteral("B1")});
    form->SurveyEdit->setText(QStringLiteral("River"));
    // Set directly in the document, while the survey name above is only typed. The new boring has
    // both, so the edit must be stored before the values are copied.
    form->settingData.data.borings[0]->log.info.tpCorrection.SetText(QStringLiteral("0.3"));
    // Index 1 is the add tab at first; once the boring is added, the same index is the new boring
    // and the add tab moves to 2.
    form->BoringTabs->setCurrentIndex(1);
    EXPECT_EQ(yes.questions(), QStringList{QStringLiteral("孔を追加します")});
    const auto &borings = form->settingData.data.borings;
    ASSERT_EQ(borings.size(), 2u);
    EXPECT_EQ(tabTexts(*form), (QStringList{QStringLiteral("B1"), Unnamed, AddTab}));
    EXPECT_EQ(form->BoringTabs->currentIndex(), 1);
    EXPECT_EQ(form->currentBoring, borings[1].get());
    EXPECT_EQ(borings[1]->log.info.surveyName, QStringLiteral("River"));
    EXPECT_EQ(borings[1]->log.info.tpCorrection.ToString(2), QStringLiteral("0.30"));
    EXPECT_EQ(form->BoringEdit->text(), QString());
}

TEST_F(MainFormTest, SelectingATabByProgramAsksNothingAndKeepsWhatWasTyped)
{
    showForm();
    loadBorings({QStringLiteral("B1"), QStringLiteral("B2")});
    form->StDateEdit->setText(QStringLiteral("2020/4/1"));
    form->SelectBoringTab(1);
    EXPECT_TRUE(questions.questions().isEmpty());
    EXPECT_EQ(form->BoringTabs->currentIndex(), 1);
    EXPECT_EQ(form->currentBoringIndex, 1);
    // The typed 2020/4/1 is stored in the form 2020-04-01, which also shows that the boring left
    // was stored.
    EXPECT_EQ(form->settingData.data.borings[0]->log.info.surveyStart, QStringLiteral("2020-04-01"));
    // The add tab and indexes beyond it are no boring.
    for (int index : {2, 5, -1}) {
        form->SelectBoringTab(index);
        EXPECT_EQ(form->BoringTabs->currentIndex(), 1);
        EXPECT_EQ(form->currentBoringIndex, 1);
    }
    EXPECT_TRUE(questions.questions().isEmpty());
}

TEST_F(MainFormTest, EmptySurveyGetsOneBoringWhenTheTabsAreRebuilt)
{
    showForm();
    form->settingData.data.borings.clear();
    // The rebuild adds an unnamed boring to the empty survey, so the window has one to show at
    // index 0.
    form->UpdateBoringTabs();
    EXPECT_EQ(form->settingData.data.borings.size(), 1u);
    EXPECT_EQ(tabTexts(*form), (QStringList{Unnamed, AddTab}));
    EXPECT_EQ(form->currentBoringIndex, 0);
}

TEST_F(MainFormTest, ShowingABoringGivesEverySheetAFreshHistory)
{
    showForm();
    loadBorings({QStringLiteral("B1"), QStringLiteral("B2")});
    recordSheetStep(*form);
    // The step belongs to B1's cells; kept, it could be undone into the sheet now showing B2.
    form->BoringTabs->setCurrentIndex(1);
    EXPECT_TRUE(form->sheetUndoSets[0].GetUndoRedo()->history().empty());
}

} // namespace
} // namespace grundora::test
