/*
 * Drives the main window's commands and checks what the preview, reached through PreviewForm(),
 * shows as a result: its boring index, title, tabs and drawing calls. The fixture opens the
 * preview on the first of three borings; tests that need another start close it and open it again.
 * Answers to dialogs are queued before the command that asks, and the event loop is turned before
 * recorded drawing calls are read.
 */
#include "commandtest.h"

#include "app/preview/previewform.h"
#include "drawrecorder.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTabBar>

namespace grundora::test {
namespace {

// Looked up anew on each call because tests close and reopen the preview, so a kept pointer could
// outlive its tab bar. The preview must be open: the result of PreviewForm() is dereferenced
// unchecked.
QTabBar *previewTabs()
{
    return PreviewForm()->findChild<QTabBar *>(QStringLiteral("BoringTabs"));
}

// The main window with the preview open beside it, on a survey of three borings.
class MainFormPreviewTest : public CommandTest
{
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        loadBorings({"A-1", "B-2", "C-3"});
        form->mpGrundoraClick();
        // A fatal failure here skips the test body, which is why the tests can use PreviewForm()
        // without checking it first.
        ASSERT_NE(PreviewForm(), nullptr);
    }

    void TearDown() override
    {
        ClosePreviewForm();
        // Delivers pending deleteLater requests now, before the base fixture is torn down; a plain
        // processEvents() call would not handle them here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CommandTest::TearDown();
    }
};

TEST_F(MainFormPreviewTest, PreviewOpensOnTheMainWindowsBoring)
{
    EXPECT_EQ(PreviewForm()->parentWidget(), form.get());
    EXPECT_EQ(PreviewForm()->boringIndex(), 0);
    EXPECT_EQ(PreviewForm()->windowTitle(), "土性図 - A-1");
}

TEST_F(MainFormPreviewTest, PreviewTabChoiceShowsThatBoringInTheMainWindow)
{
    // Emits the same change signal as a click on the tab, so the choice travels from the preview
    // to the main window.
    previewTabs()->setCurrentIndex(2);
    EXPECT_EQ(PreviewForm()->boringIndex(), 2);
    EXPECT_EQ(form->BoringTabs->currentIndex(), 2);
    EXPECT_EQ(form->currentBoringIndex, 2);
    EXPECT_EQ(form->BoringEdit->text(), "C-3");
    EXPECT_EQ(previewTabs()->currentIndex(), 2);
}

TEST_F(MainFormPreviewTest, RenamingInTheMainWindowRefillsThePreviewTabs)
{
    form->BoringEdit->setText(QStringLiteral("A-9"));
    EXPECT_EQ(previewTabs()->tabText(0), "A-9");
    EXPECT_EQ(PreviewForm()->windowTitle(), "土性図 - A-9");
    // An empty name gives the tab a placeholder, while the title drops the name and its separator
    // altogether.
    form->BoringEdit->clear();
    EXPECT_EQ(previewTabs()->tabText(0), "(名称未設定)");
    EXPECT_EQ(PreviewForm()->windowTitle(), "土性図");
}

TEST_F(MainFormPreviewTest, DeletingTheShownBoringRefreshesThePreview)
{
    ClosePreviewForm();
    // In place before the preview is reopened, so that the new preview's drawing is recorded.
    RecordingBackends recording;
    form->SelectBoringTab(2);
    form->mpGrundoraClick();
    ASSERT_EQ(PreviewForm()->boringIndex(), 2);
    QCoreApplication::processEvents();
    // Discards the drawing made on opening, when C-3 was shown; otherwise its calls could fail the
    // check for C-3 below.
    recording.takeCalls();

    answerQuestions({platform::Answer::Yes});
    form->meDeleteBoringClick();
    QCoreApplication::processEvents();
    EXPECT_EQ(questionsAsked(), QStringList{"C-3孔を削除します"});
    // Deleting index 2, the last of three, goes back to the first boring and not to the neighbour
    // at index 1.
    EXPECT_EQ(PreviewForm()->boringIndex(), 0);
    EXPECT_EQ(PreviewForm()->windowTitle(), "土性図 - A-1");
    EXPECT_EQ(previewTabs()->count(), 2);
    const QStringList calls = recording.takeCalls();
    // The quotes are part of the filter, so only a complete drawn text matches, not a longer one
    // containing the name.
    EXPECT_FALSE(calls.filter(QStringLiteral("\"A-1\"")).isEmpty());
    EXPECT_TRUE(calls.filter(QStringLiteral("\"C-3\"")).isEmpty()) << calls.join(u'\n').toStdString();
}

// Hundreds of tabs are made once, under progress; an edit of the shown boring renames its tab alone, whatever the
// other borings are named (unnamed ones too), and only a boring added or deleted makes them again.
TEST_F(MainFormPreviewTest, ManyTabsAreMadeOnceAndAnEditRenamesOneTab)
{
    ClosePreviewForm();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList names;
    // Every third name is empty: 0 is unnamed, 1 is B-1, and 599 leaves remainder 2 and so is
    // B-599.
    for (int i = 0; i < 600; ++i)
        names << (i % 3 == 0 ? QString() : QStringLiteral("B-%1").arg(i));
    loadBorings(names);
    form->SelectBoringTab(1);
    form->mpGrundoraClick();
    // The list keeps every progress shown, so a count still at 1 after the edits below means the
    // tabs were not rebuilt.
    ASSERT_EQ(dialogs->progresses.size(), 1);
    EXPECT_EQ(dialogs->progresses[0]->values.last(), dialogs->progresses[0]->maximum);
    ASSERT_EQ(previewTabs()->count(), 600);
    EXPECT_EQ(previewTabs()->tabText(0), "(名称未設定)");
    EXPECT_EQ(previewTabs()->tabText(599), "B-599");
    EXPECT_EQ(previewTabs()->currentIndex(), 1);

    form->BoringEdit->setText(QStringLiteral("B-1x"));
    QString name = QStringLiteral("砂");
    // A second kind of edit, to a soil sheet cell, which must not rebuild the tabs either.
    form->RunCellEdit(form->SoilSheet, 1, 2, name, &TGrundoraMainForm::StoreSoilSheet);
    QCoreApplication::processEvents();
    EXPECT_EQ(previewTabs()->tabText(1), "B-1x");
    EXPECT_EQ(PreviewForm()->windowTitle(), "土性図 - B-1x");
    EXPECT_EQ(dialogs->progresses.size(), 1) << "the tabs were made again for an edit";

    answerQuestions({platform::Answer::Yes});
    form->meAddBoringClick();
    QCoreApplication::processEvents();
    EXPECT_EQ(previewTabs()->count(), 601);
    EXPECT_EQ(previewTabs()->tabText(600), "(名称未設定)");
    // The new boring goes last, at index 600 after 0 to 599, and the preview moves to it.
    EXPECT_EQ(PreviewForm()->boringIndex(), 600);
    EXPECT_EQ(dialogs->progresses.size(), 2);
}

TEST_F(MainFormPreviewTest, PreviewGoesWithTheMainWindow)
{
    // The preview is a child of the main window and is destroyed with it; PreviewForm() must then
    // give null. TearDown still calls ClosePreviewForm() with no preview open.
    form.reset();
    EXPECT_EQ(PreviewForm(), nullptr);
}

TEST_F(MainFormPreviewTest, NewDocumentClosesThePreview)
{
    form->ResetDocument();
    EXPECT_EQ(PreviewForm(), nullptr);
}

// An import merged into the boring the preview shows is drawn as soon as the command is done, once, without
// choosing another tab.
TEST_F(MainFormPreviewTest, ImportIntoTheShownBoringShowsInThePreviewAtOnce)
{
    const struct
    {
        const char *name;
        void (TGrundoraMainForm::*command)();
        QString file;
        QString drawn; // a text of the file that the chart shows
    } imports[] = {
        {"exchange", &TGrundoraMainForm::mfImportClick, exchangeFile(kShigaFile), QStringLiteral("\"礫混じり砂質粘土\"")},
        {"soil_test_results", &TGrundoraMainForm::mfStbImpotClick,
         QStringLiteral(GRUNDORA_STB_FIXTURE_DIR "/full_400.xml"), QStringLiteral("\"T-1\"")},
    };
    for (const auto &import : imports) {
        SCOPED_TRACE(import.name);
        // Both imports share one fixture, so each round starts with a new preview and survey;
        // otherwise the first import's data would still be there in the second.
        ClosePreviewForm();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        loadBorings({"A-1", "B-2"});
        RecordingBackends recording;
        form->SelectBoringTab(1);
        form->mpGrundoraClick();
        QCoreApplication::processEvents();
        // Proves the text is not drawn before the import, and empties the recording so that the
        // count of drawings below covers the command alone.
        ASSERT_TRUE(recording.takeCalls().filter(import.drawn).isEmpty());

        answerQuestions({platform::Answer::Ok});
        dialogs->openAnswers << QStringList{import.file};
        // Answer 0 merges the file into the shown boring, so the index stays at 1.
        dialogs->importAnswers << 0;
        (form.get()->*import.command)();
        QCoreApplication::processEvents();
        EXPECT_EQ(PreviewForm()->boringIndex(), 1);
        const QStringList calls = recording.takeCalls();
        EXPECT_FALSE(calls.filter(import.drawn).isEmpty()) << calls.size();
        EXPECT_EQ(calls.filter(QStringLiteral("BeginDraw")).size(), 1) << "one drawing for the command";
    }
}

} // namespace
} // namespace grundora::test
