/*
 * Runs the main window's import and export commands against scripted dialogs and checks the tabs,
 * the stored borings, the messages and the reports they leave. A test first queues its answers:
 * openAnswers and saveAnswers for the file dialogs, importAnswers and initAnswers for the choices,
 * answerQuestions for the confirmations. It then calls the menu handler directly, so an answer has
 * to be queued before the click that consumes it. An empty queue acts as a cancelled dialog, which
 * some tests use on purpose. The checks look at both the widgets and settingData, because the two
 * must agree after a command.
 */
#include "commandtest.h"

#include "testenvironment.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QTabBar>

#include <gtest/gtest.h>

namespace {

using grundora::test::CommandTest;
using grundora::test::tabTexts;
using grundora::test::kFukuiFile;
using grundora::test::kKikNetFiles;
using grundora::test::kShigaBoring;
using grundora::test::kShigaFile;
using grundora::test::kShigaSurvey;
using platform::Answer;

// Told once when more than one file is picked: they all come in as new borings. The tests with
// several files therefore queue no import choice.
const QString kSeveralFiles = QStringLiteral("複数選択されたため、全て新規の孔としてインポートします");

// Gives the question expected when a file's survey name differs from the survey's. The file goes
// in by its bare name, while the dialogs are given the longer form from exchangeFile.
QString surveyQuestion(const QString &file)
{
    return file + QStringLiteral("は調査名が異なりますがインポートを続行しますか?");
}

using ImportCommands = CommandTest;

// Choice 1 means "as new". With a first boring that is still empty, the file fills that boring and
// no second one appears; once it is filled, the next file gets a boring of its own.
TEST_F(ImportCommands, OneFileAsNewFillsAnEmptyFirstBoringThenAddsOne)
{
    // Two imports of one file each are queued together. The answers are taken in order, so the
    // first click gets the Shiga file and the second the KiK-net one.
    dialogs->openAnswers << QStringList{exchangeFile(kShigaFile)} << QStringList{exchangeFile(kKikNetFiles[0])};
    dialogs->importAnswers << 1 << 1;
    form->mfImportClick();
    // The last tab is the one that adds a boring, so a survey of n borings shows n + 1 tabs: two
    // here, three after the second import.
    EXPECT_EQ(tabTexts(*form), QStringList({kShigaBoring, "(孔の追加+)"}));
    EXPECT_EQ(form->SurveyEdit->text(), kShigaSurvey);

    // The second file keeps the survey's name, once the question is confirmed.
    answerQuestions({Answer::Ok});
    form->mfImportClick();
    EXPECT_EQ(questionsAsked(), QStringList({surveyQuestion(kKikNetFiles[0])}));
    EXPECT_EQ(tabTexts(*form), QStringList({kShigaBoring, "GIFH25", "(孔の追加+)"}));
    EXPECT_EQ(form->BoringTabs->currentIndex(), 1);
    // The tab bar and currentBoringIndex are separate values and must move together, or the edits
    // would write to a boring other than the shown one.
    EXPECT_EQ(form->currentBoringIndex, 1);
    // The survey's name replaces the one read from the file in the stored boring as well, not just
    // in the edit.
    EXPECT_EQ(form->settingData.data.borings[1]->log.info.surveyName, kShigaSurvey);
    EXPECT_EQ(form->SurveyEdit->text(), kShigaSurvey);
    EXPECT_TRUE(messages.messages().isEmpty());
}

// What the soil test result editor edits is data of the boring, as the main window's fields are: a new survey whose
// only boring holds the editor's values keeps them through an import as new of either kind, which adds the file's
// boring after it. The file took the shown boring's place, without a word.
TEST_F(ImportCommands, ABoringHoldingOnlyTheEditorsValuesIsKeptByAnImportAsNew)
{
    // Both import commands must keep the same rule, so they run through one body; the member
    // pointer picks the handler and the name tells in a failure which of them broke it.
    const struct
    {
        const char *name;
        QString file;
        void (TGrundoraMainForm::*command)();
    } commands[] = {
        {"boring_exchange", exchangeFile(kShigaFile), &TGrundoraMainForm::mfImportClick},
        {"soil_test_results", QStringLiteral(GRUNDORA_STB_FIXTURE_DIR "/full_400.xml"), &TGrundoraMainForm::mfStbImpotClick},
    };
    for (const auto &c : commands) {
        SCOPED_TRACE(c.name);
        // An empty list still leaves one boring, as the next assertion makes sure. That is the
        // state in which an import would normally fill the first boring instead of adding one.
        loadBorings({});
        ASSERT_EQ(form->settingData.data.borings.size(), 1u);
        grundora::TBoring &typed = *form->settingData.data.borings.front();
        // These values are set in the data and not through the main window's fields. The boring
        // has no name and no layers, so a test for emptiness that looks at those alone would take
        // it for unused.
        typed.index.value = 7;
        typed.folder.value = QStringLiteral("BRG0007");
        typed.personName.value = QStringLiteral("担当");
        // The degrees are given as text, and SetFromText has to follow before the coordinate is
        // handed to the boring.
        zandrel::TCoodinate longitude;
        longitude.degreeText = QStringLiteral("139");
        longitude.SetFromText();
        typed.log.info.coordinates.SetLongitude(longitude);
        typed.log.info.localCoordinates = {{QStringLiteral("X"), QStringLiteral("1.5")}};
        dialogs->openAnswers << QStringList{c.file};
        dialogs->importAnswers << 1;
        (form.get()->*c.command)();
        // Two borings mean the file's was appended. A size of 1 would mean it had taken the place
        // of the typed one, and the reads below would then look at the wrong boring.
        ASSERT_EQ(form->settingData.data.borings.size(), 2u);
        const grundora::TBoring &kept = *form->settingData.data.borings.front();
        EXPECT_EQ(kept.index.value, 7);
        EXPECT_EQ(kept.folder.value, QStringLiteral("BRG0007"));
        EXPECT_EQ(kept.personName.value, QStringLiteral("担当"));
        EXPECT_EQ(kept.log.info.coordinates.GetLongitude().degreeText, QStringLiteral("139"));
        EXPECT_EQ(kept.log.info.localCoordinates.size(), 1u);
        EXPECT_EQ(form->BoringTabs->currentIndex(), 1) << "the file's boring is shown";
    }
}

// Appending keeps the order of the file list, and the tab to show is the first new one, not the
// last one read.
TEST_F(ImportCommands, SeveralFilesAreAppendedAndTheFirstOfThemIsShown)
{
    loadBorings({"A", "B", "C"});
    form->SurveyEdit->setText(QStringLiteral("調査"));
    // One confirmation per file: the survey is called 調査 here and the three files carry other
    // names. An Ok for one file does not cover the next.
    answerQuestions({Answer::Ok, Answer::Ok, Answer::Ok});
    dialogs->openAnswers << QStringList{exchangeFile(kShigaFile), exchangeFile(kKikNetFiles[0]),
                                        exchangeFile(kKikNetFiles[1])};
    form->mfImportClick();
    EXPECT_EQ(messages.messages(), QStringList({kSeveralFiles}));
    EXPECT_EQ(questionsAsked(),
              QStringList({surveyQuestion(kShigaFile), surveyQuestion(kKikNetFiles[0]), surveyQuestion(kKikNetFiles[1])}));
    EXPECT_EQ(tabTexts(*form), QStringList({"A", "B", "C", kShigaBoring, "GIFH25", "GIFH27", "(孔の追加+)"}));
    // A, B and C hold the indexes 0 to 2, so the first imported boring is at 3, although two more
    // were added after it.
    EXPECT_EQ(form->BoringTabs->currentIndex(), 3);
    EXPECT_EQ(form->currentBoringIndex, 3);
    EXPECT_EQ(form->BoringEdit->text(), kShigaBoring);
    // The loop includes A, B and C, so the name typed into the edit must have reached the borings
    // that were there before as well as the three new ones.
    for (const auto &boring : form->settingData.data.borings)
        EXPECT_EQ(boring->log.info.surveyName, QStringLiteral("調査"));
    // A single progress serves the whole run; its label changes per file and counts from 1, giving
    // (1 / 3) to (3 / 3).
    ASSERT_EQ(dialogs->progresses.size(), 1);
    EXPECT_EQ(dialogs->progresses[0]->labels,
              QStringList({kShigaFile + "を読み込んでいます (1 / 3)", kKikNetFiles[0] + "を読み込んでいます (2 / 3)",
                           kKikNetFiles[1] + "を読み込んでいます (3 / 3)"}));
    EXPECT_TRUE(dialogs->progresses[0]->setup.cancellable);
}

// Covers a cut file, a declined one and an accepted one in the same run: the first two must leave
// no trace in the tabs and must not keep the third from coming in.
TEST_F(ImportCommands, AFileThatFailsOrIsDeclinedIsSkipped)
{
    loadBorings({"A"});
    form->SurveyEdit->setText(QStringLiteral("調査"));
    const QString broken = folder.filePath(QStringLiteral("broken.xml"));
    // The root element is opened and never closed, which makes the reader reach the end of the
    // file too early.
    ASSERT_TRUE(grundora::test::writeFile(broken, "<?xml version=\"1.0\"?><ボーリング情報>"));
    // Two answers suffice for three files, because the broken one fails before its survey name
    // could be asked about. Cancel thus goes to the first KiK-net file and Ok to the second.
    answerQuestions({Answer::Cancel, Answer::Ok});
    dialogs->openAnswers << QStringList{broken, exchangeFile(kKikNetFiles[0]), exchangeFile(kKikNetFiles[1])};
    form->mfImportClick();
    // No box stops the import of several files.
    EXPECT_EQ(messages.messages(), QStringList{kSeveralFiles});
    EXPECT_EQ(tabTexts(*form), QStringList({"A", "GIFH27", "(孔の追加+)"}));
    EXPECT_EQ(form->BoringEdit->text(), QStringLiteral("GIFH27")) << "the boring the import brought is shown";
    // The report names both files that did not come in with the reason: a file whose root never closes is cut,
    // nothing of it comes in; the other was declined.
    ASSERT_EQ(dialogs->reports.size(), 1);
    ASSERT_EQ(dialogs->reports[0].lists.size(), 1u);
    EXPECT_EQ(dialogs->reports[0].lists[0].title, QStringLiteral("読み込まなかったファイル"));
    EXPECT_EQ(dialogs->reports[0].lists[0].lines,
              QStringList({"broken.xml: ファイルが途中で終わっています(ボーリング情報)",
                           kKikNetFiles[0] + ": インポートを取りやめました"}));

    // Nothing came in: the boring shown before stays shown.
    dialogs->reports.clear();
    answerQuestions({Answer::Cancel, Answer::Cancel});
    dialogs->openAnswers << QStringList{exchangeFile(kKikNetFiles[0]), exchangeFile(kKikNetFiles[1])};
    // The import above left GIFH27 shown. Going back to A first lets the checks tell a kept
    // selection from a jump to the last boring.
    form->SelectBoringTab(0);
    form->mfImportClick();
    EXPECT_EQ(tabTexts(*form), QStringList({"A", "GIFH27", "(孔の追加+)"}));
    EXPECT_EQ(form->BoringTabs->currentIndex(), 0);
    EXPECT_EQ(form->BoringEdit->text(), QStringLiteral("A"));
    ASSERT_EQ(dialogs->reports.size(), 1);
    // The reason is repeated for both files, so declining the first one does not end the run or
    // silence the question for the second.
    EXPECT_EQ(dialogs->reports[0].lists.at(0).lines,
              QStringList({kKikNetFiles[0] + ": インポートを取りやめました", kKikNetFiles[1] + ": インポートを取りやめました"}));
}

// Hundreds of files can be left to import: no file stops the loop with a box, the report names each that did not
// come in with its reason. A single file is told in its own box alone.
TEST_F(ImportCommands, UnreadableFilesGoToTheReportUnlessOneFileIsImported)
{
    loadBorings({"A"});
    const QString broken = folder.filePath(QStringLiteral("broken.xml"));
    ASSERT_TRUE(grundora::test::writeFile(broken, "<?xml version=\"1.0\"?><ボーリング情報>"));
    // This path is never written, so opening it fails outright; the report gives it a different
    // reason from the file that opens but ends too early.
    const QString missing = folder.filePath(QStringLiteral("missing.xml"));
    answerQuestions({Answer::Ok, Answer::Ok});
    dialogs->openAnswers << QStringList{broken, exchangeFile(kKikNetFiles[0]), missing, exchangeFile(kKikNetFiles[1])};
    form->mfImportClick();
    EXPECT_EQ(messages.messages(), QStringList{kSeveralFiles});
    // The readable files stand second and fourth in the list, so a failure before either of them
    // does not end the loop.
    EXPECT_EQ(tabTexts(*form), QStringList({"A", "GIFH25", "GIFH27", "(孔の追加+)"}));
    ASSERT_EQ(dialogs->reports.size(), 1);
    ASSERT_EQ(dialogs->reports[0].lists.size(), 1u);
    EXPECT_EQ(dialogs->reports[0].lists[0].title, QStringLiteral("読み込まなかったファイル"));
    EXPECT_EQ(dialogs->reports[0].lists[0].lines,
              QStringList({"broken.xml: ファイルが途中で終わっています(ボーリング情報)",
                           "missing.xml: 読み込めませんでした"}));

    // Both records are emptied so that the checks below see just what the import of the single
    // file adds.
    dialogs->reports.clear();
    messages.clear();
    dialogs->openAnswers << QStringList{broken};
    dialogs->importAnswers << 1;
    form->mfImportClick();
    // The box for a single file gives the full path and puts the reason on a second line, where
    // the report for several files has the bare name and the reason on one line.
    EXPECT_EQ(messages.messages(),
              QStringList{broken + "の読み込みに失敗しました\nファイルが途中で終わっています(ボーリング情報)"});
    EXPECT_TRUE(dialogs->reports.isEmpty());
}

// A new survey has one name, the first file's; the report names the borings whose files gave another, and asks
// nothing.
TEST_F(ImportCommands, ANewSurveyFromFilesOfOtherSurveysKeepsTheFirstName)
{
    // Choice 1 of the new-survey dialog builds the survey from boring logs, so the file dialog
    // follows and no import choice is needed.
    dialogs->initAnswers << 1;
    // The order matters: the Shiga file comes first and so gives the survey its name, and the two
    // KiK-net files are the ones that differ.
    dialogs->openAnswers << QStringList{exchangeFile(kShigaFile), exchangeFile(kKikNetFiles[0]),
                                        exchangeFile(kKikNetFiles[1])};
    form->mfNewClick();
    EXPECT_TRUE(questionsAsked().isEmpty());
    EXPECT_EQ(tabTexts(*form), QStringList({kShigaBoring, "GIFH25", "GIFH27", "(孔の追加+)"}));
    for (const auto &boring : form->settingData.data.borings)
        EXPECT_EQ(boring->log.info.surveyName, kShigaSurvey);
    ASSERT_EQ(dialogs->reports.size(), 1);
    const TCommandReport &report = dialogs->reports[0];
    // This report consists of one list and no files. The Shiga boring is missing from that list
    // because its file gave the name that was kept.
    EXPECT_TRUE(report.files.empty());
    ASSERT_EQ(report.lists.size(), 1u);
    EXPECT_EQ(report.lists[0].title,
              QStringLiteral("調査名は「%1」にしました。次の孔のファイルは別の調査名でした").arg(kShigaSurvey));
    const QString kikNetSurvey = QStringLiteral("防災科学技術研究所 高感度地震観測井掘削工事");
    // A line reads boring, file in full-width brackets, then the survey name the file had, so the
    // name that was replaced can still be found.
    EXPECT_EQ(report.lists[0].lines,
              QStringList({QStringLiteral("GIFH25（%1）: %2").arg(kKikNetFiles[0], kikNetSurvey),
                           QStringLiteral("GIFH27（%1）: %2").arg(kKikNetFiles[1], kikNetSurvey)}));

    // Files of one survey: nothing to say.
    dialogs->reports.clear();
    // The survey built above was never saved, so starting another one asks about it first; Discard
    // lets the command go on.
    answerQuestions({Answer::Discard});
    dialogs->initAnswers << 1;
    dialogs->openAnswers << QStringList{exchangeFile(kKikNetFiles[0]), exchangeFile(kKikNetFiles[1])};
    form->mfNewClick();
    EXPECT_EQ(tabTexts(*form), QStringList({"GIFH25", "GIFH27", "(孔の追加+)"}));
    EXPECT_TRUE(dialogs->reports.isEmpty());
}

// Choice 0 merges the file into the shown boring. The number of borings stays the same, and the
// boring that is not shown must not change.
TEST_F(ImportCommands, MergingIntoTheShownBoringKeepsTheTabs)
{
    loadBorings({"A", "B"});
    form->SelectBoringTab(1);
    answerQuestions({Answer::Ok});
    dialogs->openAnswers << QStringList{exchangeFile(kShigaFile)};
    dialogs->importAnswers << 0;
    form->mfImportClick();
    EXPECT_EQ(questionsAsked(), QStringList({kShigaFile + "は孔番が異なりますがインポートを続行しますか?"}));
    EXPECT_EQ(tabTexts(*form), QStringList({"A", "B", "(孔の追加+)"}));
    EXPECT_EQ(form->BoringTabs->currentIndex(), 1);
    const grundora::TBoring &merged = *form->settingData.data.borings[1];
    // The merge takes the layers from the file but keeps the boring's own name, B, even though the
    // question about the differing names was answered with Ok.
    EXPECT_EQ(merged.log.info.boringName, QStringLiteral("B"));
    EXPECT_FALSE(merged.log.data.rockSoils.empty());
    EXPECT_EQ(form->SurveyEdit->text(), kShigaSurvey);
    EXPECT_TRUE(form->settingData.data.borings[0]->log.data.rockSoils.empty());
}

// A cancel in either dialog has to end the command before the document is touched.
TEST_F(ImportCommands, CancelledChoicesChangeNothing)
{
    loadBorings({"A"});
    // One file is queued but no import choice, so the first click gets as far as the second
    // dialog. That uses up the file, and the second click finds both queues empty.
    dialogs->openAnswers << QStringList{exchangeFile(kShigaFile)}; // the import choice cancelled
    form->mfImportClick();
    form->mfImportClick(); // the file dialog cancelled
    EXPECT_EQ(tabTexts(*form), QStringList({"A", "(孔の追加+)"}));
    EXPECT_TRUE(form->settingData.data.borings[0]->log.data.rockSoils.empty());
    // No progress was created at all, so reading starts only after both choices have been made.
    EXPECT_TRUE(dialogs->progresses.isEmpty());
}

TEST_F(ImportCommands, CancelAfterTheFirstFileKeepsItAndReadsNoOther)
{
    // Both start from a survey whose only boring is still empty, which the first file fills.
    const struct
    {
        const char *name;
        // A function and not a member pointer, because the second command has to queue its own
        // answer to the new-survey dialog before it is called.
        std::function<void(TGrundoraMainForm &, grundora::test::ScriptedDialogs &)> run;
    } cases[] = {
        {"import", [](TGrundoraMainForm &window, grundora::test::ScriptedDialogs &) { window.mfImportClick(); }},
        {"new_from_boring_logs",
         [](TGrundoraMainForm &window, grundora::test::ScriptedDialogs &script) {
             script.initAnswers << 1;
             window.mfNewClick();
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        loadBorings({});
        dialogs->progresses.clear();
        // The progress reports a cancel once its value reaches 1, that is, after the first of the
        // three files is done. That file stays, and the label of the second is never set.
        dialogs->cancelAtValue = 1;
        dialogs->openAnswers << QStringList{exchangeFile(kShigaFile), exchangeFile(kFukuiFile),
                                            exchangeFile(kKikNetFiles[0])};
        messages.clear();
        c.run(*form, *dialogs);
        EXPECT_EQ(tabTexts(*form), QStringList({kShigaBoring, "(孔の追加+)"}));
        EXPECT_EQ(form->BoringTabs->currentIndex(), 0);
        EXPECT_EQ(form->BoringEdit->text(), kShigaBoring);
        EXPECT_EQ(form->SurveyEdit->text(), kShigaSurvey);
        ASSERT_EQ(dialogs->progresses.size(), 1);
        EXPECT_EQ(dialogs->progresses[0]->labels, QStringList({kShigaFile + "を読み込んでいます (1 / 3)"}));
        // The files left out are named, never dropped in silence.
        ASSERT_FALSE(dialogs->reports.isEmpty());
        // The reports are not cleared between the two cases, so last() is needed to look at the
        // one the current case produced.
        ASSERT_EQ(dialogs->reports.last().lists.size(), 1u);
        EXPECT_EQ(dialogs->reports.last().lists[0].title, QStringLiteral("読み込まなかったファイル"));
        EXPECT_EQ(dialogs->reports.last().lists[0].lines,
                  QStringList({kFukuiFile + ": 中止したため読み込んでいません",
                               kKikNetFiles[0] + ": 中止したため読み込んでいません"}));
    }
}

TEST_F(ImportCommands, ExportProposesTheDocumentsNameAsBdf)
{
    form->mfExportClick(); // no path: nothing proposed, and cancelled
    ASSERT_EQ(dialogs->fileDialogs.size(), 1);
    EXPECT_TRUE(dialogs->fileDialogs[0].folder.isEmpty());
    EXPECT_TRUE(dialogs->fileDialogs[0].fileName.isEmpty());
    EXPECT_EQ(dialogs->fileDialogs[0].defaultSuffix, QStringLiteral("bdf"));

    // The name has two dots on purpose. Only the last suffix may be replaced, giving
    // survey.v2.bdf; cutting at the first dot would give survey.bdf.
    const QString document = folder.filePath(QStringLiteral("survey.v2.gdx"));
    dialogs->saveAnswers << document;
    // Saving gives the document its path, from which the export dialog then takes the folder and
    // the proposed name.
    form->mfSaveAsClick();
    const QString exported = folder.filePath(QStringLiteral("out.xml"));
    dialogs->saveAnswers << exported;
    // The name typed here is looked for in the exported file, which shows that the export writes
    // the current content of the edit.
    form->BoringEdit->setText(QStringLiteral("E-1"));
    form->mfExportClick();
    // Earlier dialogs are recorded too, beginning with the cancelled export, so the newest entry
    // is the one to check.
    EXPECT_EQ(dialogs->fileDialogs.last().folder, folder.path());
    EXPECT_EQ(dialogs->fileDialogs.last().fileName, QStringLiteral("survey.v2.bdf"));
    // The file is written under the chosen name, out.xml; the bdf suffix is a proposal and does
    // not override the answer.
    EXPECT_TRUE(QFileInfo(exported).isFile());
    EXPECT_TRUE(grundora::test::readFile(exported).contains("E-1"));
    EXPECT_TRUE(messages.messages().isEmpty());
}

} // namespace
