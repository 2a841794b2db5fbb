/*
 * Prepares the main window for the censuses and brings its survey into a chosen state. SetUp shows
 * the form and loads two borings; buildState then starts from these, runs the window's own
 * commands and checks the survey after them. Events are processed after the commands, so that
 * posted work is done before the checks. Windows pass through shownForKeys before keys are sent to
 * them.
 */
#include "censusfixture.h"
#include "sheetfixture.h"

#include "app/dialogs/mainformdialogs.h"
#include "app/preview/previewform.h"
#include "app/sheets/testsheetrows.h"
#include "document/data.h"
#include "platform/question.h"
#include "platform/widgets/datagrid.h"

#include <QCoreApplication>
#include <QEvent>
#include <QToolButton>
#include <QTest>
#include <QWidget>

#include <algorithm>

namespace grundora::test {

QWidget *shownForKeys(QWidget *window)
{
    // Null passes through, so callers can hand over a window that may not have opened and test the
    // result.
    if (!window)
        return nullptr;
    window->show();
    window->raise();
    window->activateWindow();
    (void)QTest::qWaitForWindowActive(window);
    return window;
}

void CensusFixture::SetUp()
{
    MainFormTest::SetUp();
    showForm();
    ASSERT_NE(shownForKeys(form.get()), nullptr);
    loadBorings({QStringLiteral("B1"), QStringLiteral("B2")});
    form->AddSampleButton->click();
    QCoreApplication::processEvents();
    form->CommandDialogs();
}

void CensusFixture::TearDown()
{
    ClosePreviewForm();
    // Carries out pending deleteLater calls now, before the base fixture takes down the rest.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MainFormTest::TearDown();
}

std::string stateParamName(const testing::TestParamInfo<SurveyState> &info)
{
    // Indexed by the enum's value, so the order must follow SurveyState.
    const char *names[] = {"sample_held", "no_samples", "no_records", "new_survey", "boring_added", "after_undo"};
    return names[int(info.param)];
}

namespace {

// Types a name into the first sample column of the laboratory sheet: a sample of the boring shown.
void typeSampleName(TGrundoraMainForm &form, const QString &name)
{
    // The row is looked up by its code; its index counts from the first row below the fixed ones,
    // hence fixedRows() is added.
    const auto code = std::find(form.testSheetRows.begin(), form.testSheetRows.end(), int(testsheet::SampleName));
    // A failure here leaves only this helper; buildState carries on.
    ASSERT_NE(code, form.testSheetRows.end());
    form.BoringPages->setCurrentWidget(form.TestTab);
    editCell(form.TestSheet, int(code - form.testSheetRows.begin()) + form.TestSheet->fixedRows(),
             form.TestSheet->fixedCols(), name);
    QCoreApplication::processEvents();
}

} // namespace

int CensusFixture::buildState(SurveyState state)
{
    // A reference, so the checks see the survey as the commands leave it.
    const auto &borings = form->settingData.data.borings;
    switch (state) {
    case SurveyState::SampleHeld:
        typeSampleName(*form, QStringLiteral("S1"));
        EXPECT_EQ(borings.front()->samples.size(), 1u);
        return 0;
    case SurveyState::NoSamples:
        form->BoringPages->setCurrentWidget(form->GeneralTab);
        editCell(form->SoilSheet, 1, 1, QStringLiteral("5.00"));
        QCoreApplication::processEvents();
        EXPECT_FALSE(borings.front()->log.data.rockSoils.empty());
        EXPECT_TRUE(borings.front()->samples.empty());
        return 0;
    case SurveyState::NoRecords:
        EXPECT_TRUE(borings.front()->samples.empty());
        return 0;
    case SurveyState::NewSurvey:
        form->ResetDocument();
        QCoreApplication::processEvents();
        EXPECT_EQ(borings.size(), 1u);
        return 0;
    case SurveyState::BoringAdded: {
        // Lives to the end of this case, holding a Yes ready while the boring is added.
        const platform::QuestionRecorder yes({platform::Answer::Yes});
        form->meAddBoringClick();
        QCoreApplication::processEvents();
        EXPECT_EQ(borings.size(), 3u);
        // The new boring comes third, after indexes 0 and 1.
        return 2;
    }
    case SurveyState::AfterUndo:
        typeSampleName(*form, QStringLiteral("S1"));
        form->TestSheet->setFocus();
        form->aUndo1->trigger();
        QCoreApplication::processEvents();
        EXPECT_TRUE(borings.front()->samples.empty());
        return 0;
    }
    return 0;
}

TPreviewForm *CensusFixture::openPreview()
{
    form->settingData.chart.auto_scale.value = false;
    // A preview already there is used again.
    if (!PreviewForm())
        form->mpGrundoraClick();
    // shownForKeys returns the pointer it was given, so the cast restores the type and null stays
    // null.
    return static_cast<TPreviewForm *>(shownForKeys(PreviewForm()));
}

} // namespace grundora::test
