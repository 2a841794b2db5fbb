/*
 * Drives the file, hatch, setup and manual commands of the main window by calling its slots
 * directly, with scripted answers in place of real dialogs. A test queues its answers first,
 * because the command consumes them while it runs; a dialog that finds no answer counts as
 * cancelled. Afterwards the test reads what the dialogs were set up with, which messages and
 * questions appeared, and what the window and its document now hold. These records pile up across
 * commands, so tests clear them before a step whose count matters.
 */
#include "commandtest.h"
#include "containerfiles.h"
#include "fileopenrecorder.h"

#include "document/grundorasetting.h"
#include "foundation/json/jsonparse.h"
#include "foundation/settings/settingsfileprogramcache.h"
#include "testenvironment.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using grundora::test::CommandTest;
using grundora::test::recentItemTexts;
using grundora::test::tabTexts;
using grundora::test::kShigaBoring;
using grundora::test::kShigaFile;
using grundora::test::kShigaSurvey;
using platform::Answer;
using namespace std::chrono_literals;

// The hatch set as the document stores it.
QByteArray hatchText(const THachSet &set)
{
    // Hatch sets are compared through their serialized JSON, so two sets count as equal exactly
    // when they would be stored with the same bytes.
    zandrel::TJsonParse json;
    set.SaveToJson(json.root);
    QByteArray text;
    json.SaveToStream(text);
    return text;
}

// What the window shows of its document.
struct Shown
{
    QString caption;
    QStringList tabs;
    int tab;
    QString survey;
    QString boring;
    QStringList recent;

    // The defaulted comparison covers each field, so one check also catches a changed tab
    // selection or a path that slipped into the recent list.
    bool operator==(const Shown &) const = default;
};

// Adds a snapshot of the visible state and a helper that leaves a saved survey open. Tests of
// failing commands take the snapshot before and after, and tests needing a real file on disk start
// from the helper.
class FileCommands : public CommandTest
{
protected:
    Shown shown() const
    {
        // The values fill the struct by position, so their order must follow the field
        // declarations. Several neighbours share a type, and swapping those would compile without
        // complaint.
        return {form->windowTitle(),         tabTexts(*form),           form->BoringTabs->currentIndex(),
                form->SurveyEdit->text(),    form->BoringEdit->text(), recentItemTexts(*form)};
    }

    // New from the Shiga boring log, saved as name in the test folder; its path.
    QString savedShigaDocument(const QString &name)
    {
        // The first answer picks a new survey from boring logs, the second supplies the log. Both
        // must be queued before the command runs. On return the form still has the saved survey
        // open, and its path heads the recent list.
        dialogs->initAnswers << 1;
        dialogs->openAnswers << QStringList{exchangeFile(kShigaFile)};
        form->mfNewClick();
        const QString path = folder.filePath(name);
        dialogs->saveAnswers << path;
        form->mfSaveAsClick();
        return path;
    }
};

TEST_F(FileCommands, NewFromABoringLogFillsTheFirstBoring)
{
    dialogs->initAnswers << 1;
    dialogs->openAnswers << QStringList{exchangeFile(kShigaFile)};
    form->mfNewClick();
    ASSERT_EQ(form->settingData.data.borings.size(), 1u);
    EXPECT_EQ(tabTexts(*form), QStringList({kShigaBoring, "(孔の追加+)"}));
    EXPECT_EQ(form->SurveyEdit->text(), kShigaSurvey);
    EXPECT_EQ(form->BoringEdit->text(), kShigaBoring);
    // The window edits the boring owned by the document, not a copy, so the pointers themselves
    // are compared.
    EXPECT_EQ(form->currentBoring, form->settingData.data.borings[0].get());
    EXPECT_FALSE(form->currentBoring->log.data.rockSoils.empty());
    EXPECT_EQ(dialogs->fileDialogs.value(0).filter, OpenBedDialog().filter);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(FileCommands, NewCancelledKeepsTheDocumentAndANewWithoutFilesIsEmpty)
{
    // Two named borings make an unwanted reset visible: an empty survey would show a single
    // unnamed tab instead. The last tab is the one for adding a boring and has no boring behind
    // it, so three tabs go with two borings.
    loadBorings({"A", "B"});
    form->mfNewClick(); // the choice dialog cancelled
    EXPECT_EQ(tabTexts(*form), QStringList({"A", "B", "(孔の追加+)"}));

    dialogs->initAnswers << 1; // from boring logs, but the file dialog cancelled: the survey stays
    form->mfNewClick();
    EXPECT_EQ(tabTexts(*form), QStringList({"A", "B", "(孔の追加+)"}));
    EXPECT_EQ(form->settingData.data.borings.size(), 2u);

    dialogs->initAnswers << 0; // an empty survey
    form->mfNewClick();
    EXPECT_EQ(tabTexts(*form), QStringList({"(名称未設定)", "(孔の追加+)"}));
    EXPECT_EQ(form->settingData.data.borings.size(), 1u);
}

TEST_F(FileCommands, SavedDocumentOpensAgainAsItWasShown)
{
    const QString path = savedShigaDocument(QStringLiteral("b.gdx"));
    EXPECT_EQ(dialogs->fileDialogs.last().kind, TFileDialogSetup::Save);
    // A survey without a file is proposed under its name.
    EXPECT_EQ(dialogs->fileDialogs.last().fileName, kShigaSurvey + QStringLiteral(".gdx"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Grundora - b.gdx"));
    EXPECT_EQ(recentItemTexts(*form), QStringList({"(&1)" + path}));
    // Taken after the save, so it already holds the file name in the caption and the path in the
    // recent list. Reopening must reproduce both along with the texts.
    const Shown saved = shown();

    // The empty survey in between wipes the caption, the tabs and the survey name. Without it, an
    // open that did nothing would still match the snapshot.
    dialogs->initAnswers << 0;
    form->mfNewClick();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Grundora"));
    EXPECT_EQ(tabTexts(*form), QStringList({"(名称未設定)", "(孔の追加+)"}));
    EXPECT_TRUE(form->SurveyEdit->text().isEmpty());

    dialogs->openAnswers << QStringList{path};
    form->mfOpenClick();
    EXPECT_EQ(shown(), saved);
    EXPECT_EQ(form->settingData.fileName, path);
    EXPECT_TRUE(messages.messages().isEmpty());

    // Save As proposes the document's own folder and name.
    form->mfSaveAsClick();
    EXPECT_EQ(dialogs->fileDialogs.last().folder, folder.path());
    EXPECT_EQ(dialogs->fileDialogs.last().fileName, QStringLiteral("b.gdx"));
}

TEST_F(FileCommands, SaveWritesToTheDocumentsPathOrAsksForOne)
{
    // Setting the text from code does not make the edit report that editing finished, so the name
    // has to be fetched from the edit when the survey is saved.
    form->BoringEdit->setText(QStringLiteral("B-1"));
    form->mfSaveClick(); // no path yet: Save As, cancelled
    ASSERT_EQ(dialogs->fileDialogs.size(), 1);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Grundora"));

    const QString path = folder.filePath(QStringLiteral("c.gdx"));
    dialogs->saveAnswers << path;
    form->mfSaveClick();
    // Typed into the elevation edit without leaving it: the save stores the boring first.
    form->ElevationEdit->setText(QStringLiteral("12.5"));
    form->mfSaveClick();
    // The cancelled save and the one that got a path each asked once. The third save knows its
    // path and must not ask, so the count stays at two.
    EXPECT_EQ(dialogs->fileDialogs.size(), 2);
    // Reading the file into a separate document proves what reached the disk, not merely what the
    // window holds. The elevation typed as 12.5 comes back as 12.50 when written with two
    // decimals.
    TGrundoraSettingData opened;
    ASSERT_TRUE(opened.LoadFromFile(path));
    ASSERT_EQ(opened.data.borings.size(), 1u);
    EXPECT_EQ(opened.data.borings[0]->log.info.boringName, QStringLiteral("B-1"));
    EXPECT_EQ(opened.data.borings[0]->log.info.height.ToString(2), QStringLiteral("12.50"));
}

// 名前を付けて保存 proposes the survey's file, or for a survey without one its name as a file name.
TEST_F(FileCommands, SaveAsProposesTheFileOrTheSurveyName)
{
    // Outer blanks are trimmed and characters unfit for file names each become an underscore: the
    // slash in R1/2 gives R1_2, and the quotes, colon, asterisk and question mark give _A_B___.
    // Inner spaces stay. A blank name proposes nothing at all, not a bare suffix.
    const struct {
        const char *survey;
        const char *proposed;
    } names[] = {
        {"", ""},
        {"  ", ""},
        {"姉川 調査", "姉川 調査.gdx"},
        {" R1/2 \"A:B\"*? ", "R1_2 _A_B___.gdx"},
    };
    for (const auto &c : names) {
        SCOPED_TRACE(c.survey);
        form->SurveyEdit->setText(QString::fromUtf8(c.survey));
        dialogs->fileDialogs.clear();
        // No answer is queued, so the dialog is cancelled and the survey stays without a file.
        // Otherwise the next round would be offered that file instead of the survey name.
        form->mfSaveAsClick();
        ASSERT_EQ(dialogs->fileDialogs.size(), 1);
        EXPECT_EQ(dialogs->fileDialogs[0].fileName, QString::fromUtf8(c.proposed));
    }
    const QString path = folder.filePath(QStringLiteral("saved.gdx"));
    dialogs->saveAnswers << path;
    form->mfSaveAsClick();
    dialogs->fileDialogs.clear();
    // The survey name still holds the last entry of the table, so this proposal shows that an
    // existing file takes precedence over the name.
    form->mfSaveAsClick();
    ASSERT_EQ(dialogs->fileDialogs.size(), 1);
    EXPECT_EQ(dialogs->fileDialogs[0].fileName, QStringLiteral("saved.gdx"));
    EXPECT_EQ(QDir(dialogs->fileDialogs[0].folder), QDir(folder.path()));
}

TEST_F(FileCommands, FailedSaveKeepsPathAndCaption)
{
    // A "folder" that is a file cannot hold the document.
    ASSERT_TRUE(grundora::test::writeFile(folder.filePath(QStringLiteral("plain")), "x"));
    const QString path = folder.filePath(QStringLiteral("plain/d.gdx"));
    dialogs->saveAnswers << path;
    form->mfSaveAsClick();
    EXPECT_EQ(messages.messages(), QStringList({path + "の保存に失敗しました\nフォルダを作成できません"}));
    // The new path may be adopted only once the write has succeeded. If it were taken earlier, the
    // caption and the next plain save would refer to a file that does not exist.
    EXPECT_TRUE(form->settingData.fileName.isEmpty());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Grundora"));
    EXPECT_TRUE(recentItemTexts(*form).isEmpty());
}

TEST_F(FileCommands, OpenAndSaveShowTheirStepsPerBoring)
{
    QStringList names;
    for (int i = 1; i <= 100; ++i)
        names << QStringLiteral("No.%1").arg(i);
    loadBorings(names);
    // Without a delay the progress can become visible even though a save in a test is quick, which
    // the visibility check below relies on.
    dialogs->realProgressDelay = 0ms;
    const QString path = folder.filePath(QStringLiteral("many.gdx"));
    dialogs->saveAnswers << path;
    form->mfSaveAsClick();
    dialogs->openAnswers << QStringList{path};
    form->mfOpenClick();

    // The steps must run from 1 to 100, one for each boring in order. A skipped, repeated or
    // leading zero step makes the lists differ.
    QList<int> steps;
    for (int i = 1; i <= 100; ++i)
        steps << i;
    ASSERT_EQ(dialogs->progresses.size(), 2);
    const struct
    {
        const char *label;
    } expected[] = {{"many.gdxを保存しています"}, {"many.gdxを開いています"}};
    for (int i = 0; i < 2; ++i) {
        const auto &progress = *dialogs->progresses[i];
        SCOPED_TRACE(expected[i].label);
        EXPECT_EQ(progress.setup.label, QString::fromUtf8(expected[i].label));
        EXPECT_FALSE(progress.setup.cancellable);
        EXPECT_EQ(progress.maximum, 100);
        EXPECT_EQ(progress.values, steps);
        EXPECT_TRUE(progress.visibleAtLastStep);
    }
    // The slice leaves out the trailing tab for adding a boring, which is not one of the names.
    EXPECT_EQ(tabTexts(*form).mid(0, 100), names);
    EXPECT_EQ(form->settingData.data.borings.size(), 100u);
}

// Each refusal says why under the headline naming the path, in one message (the parser's own box is held back),
// and the survey that was open stays.
TEST_F(FileCommands, BadDocumentsLeaveTheWindowAsItWasAndSayWhy)
{
    // A properly saved survey serves twice: it is the open document each refusal must leave alone,
    // and its bytes are the raw material for the damaged files.
    const QString good = savedShigaDocument(QStringLiteral("good.gdx"));
    const QByteArray goodBytes = grundora::test::readFile(good);
    const QList<QByteArray> entries = grundora::test::containerEntries(good);
    ASSERT_EQ(entries.size(), 2);
    const auto utf16 = [](const QString &text) {
        // The size is given in bytes, two for each UTF-16 unit. The units keep the byte order of
        // the machine, and no byte order mark is added.
        return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    };
    // The XML entry cut in its middle, as a file cut by a full disk or a broken copy would hold it.
    const QString xmlText = QString::fromUtf16(reinterpret_cast<const char16_t *>(entries[0].constData()),
                                               entries[0].size() / 2);
    // The cut falls just behind the last '>' at or before the middle, so the text ends between
    // tags and not inside one. For "<a><b></b></a>", 14 characters long, the search starts at 7,
    // finds 5 and keeps "<a><b>".
    const QByteArray cutXml = utf16(xmlText.first(xmlText.lastIndexOf(u'>', xmlText.size() / 2) + 1));
    // The 300 nested elements are never closed, so the nesting limit has to be reported before the
    // parser gets to the missing end.
    const QByteArray deepXml = utf16(QStringLiteral("<root>") + QStringLiteral("<e>").repeated(300));
    enum Kind { NoFile, PlainFile, Container, Folder, Fifo };
    const struct
    {
        const char *name;
        Kind kind;
        QByteArray bytes;   // the file's bytes, or the container's XML entry
        // Only the start is compared, so a reason may end in an open parenthesis and leave the
        // detail after it unchecked.
        const char *reason; // the start of the reason under the headline
    } cases[] = {
        {"missing.gdx", NoFile, {}, "ファイルが見つかりません"},
        {"text.gdx", PlainFile, "not a container", "ファイルの形式が正しくないか、ファイルが壊れています"},
        {"cut_file.gdx", PlainFile, goodBytes.first(goodBytes.size() - 100), "ファイルが途中で終わっています"},
        {"broken_xml.gdx", Container, utf16(QStringLiteral("<root></other>")), "終了タグが一致しません(other)"},
        {"cut_xml.gdx", Container, cutXml, "ファイルが途中で終わっています("},
        {"too_deep.gdx", Container, deepXml, "XMLの入れ子が深すぎます(e)"},
        {"odd_entry.gdx", Container, "<", "UTF-16のファイルなのに1バイトしかありません"},
        {"boring_without_log.gdx", Container, utf16(QStringLiteral("<root><data><borings><boring/></borings></data></root>")),
         "要素boringに要素boring_log_dataがありません\n1番目の孔（要素boring）を読み込めません"},
        {"chart_with_level_text_only.gdx", Container,
         utf16(QStringLiteral("<root><grundora_graph><level_text>GL</level_text></grundora_graph></root>")),
         "要素grundora_graphに要素columnsがありません"},
        {"folder.gdx", Folder, {}, "通常のファイルではありません"},
        {"fifo.gdx", Fifo, {}, "通常のファイルではありません"},
    };
    const Shown before = shown();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QString::fromUtf8(c.name));
        switch (c.kind) {
        case NoFile:
            break;
        case PlainFile:
            ASSERT_TRUE(grundora::test::writeFile(path, c.bytes));
            break;
        case Container:
            // The second entry comes unchanged from the good file, so a refusal can only be due to
            // the XML entry.
            ASSERT_TRUE(grundora::test::writeContainer(path, {c.bytes, entries[1]}));
            break;
        case Folder:
            ASSERT_TRUE(QDir().mkpath(path));
            break;
        case Fifo:
            // Opening a pipe for reading normally waits until someone writes to it. The file type
            // therefore has to be checked first, or the open would hang here instead of failing.
            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            break;
        }
        messages.clear();
        dialogs->openAnswers << QStringList{path};
        form->mfOpenClick();
        ASSERT_EQ(messages.messages().size(), 1) << qPrintable(messages.messages().join(u'|'));
        EXPECT_TRUE(messages.messages().last().startsWith(path + "の読み込みに失敗しました\n" + QString::fromUtf8(c.reason)))
            << qPrintable(messages.messages().last());
        // The snapshot includes the recent list, so a path that failed to open must not be added
        // to it either.
        EXPECT_EQ(shown(), before);
        EXPECT_EQ(form->settingData.fileName, good);
    }
}

// The last-state file and the window placement that cannot be written are told once a run, with the reason: the
// recent list is stored after every open and save, and closing stores both.
TEST_F(FileCommands, FailedSavesOfWhatTheProgramRemembersAreToldOnce)
{
    const QString lastState = TGrundoraSettingData::LastSettingFileName();
    QFile::remove(lastState);
    // A folder standing at the path of the file makes each attempt to write it fail, without
    // depending on permissions.
    ASSERT_TRUE(QDir().mkpath(lastState));
    const QString path = savedShigaDocument(QStringLiteral("a.gdx"));
    dialogs->saveAnswers << folder.filePath(QStringLiteral("b.gdx"));
    form->mfSaveAsClick();
    dialogs->openAnswers << QStringList{path};
    form->mfOpenClick();
    // Two saves and one open each tried to store the recent list by now, yet a single message is
    // allowed.
    ASSERT_EQ(messages.messages().size(), 1) << qPrintable(messages.messages().join(u'|'));
    EXPECT_EQ(messages.messages().front(), lastState + "の保存に失敗しました\n通常のファイルではありません");

    // Closing tells only what was not told yet: the placement, whose settings file is now a folder.
    const QString settings = zandrel::DefaultSettingsRoot() + QStringLiteral("/ZandrelSoftware/Grundora.conf");
    QFile::remove(settings);
    ASSERT_TRUE(QDir().mkpath(settings));
    messages.clear();
    form->close();
    ASSERT_EQ(messages.messages().size(), 1) << qPrintable(messages.messages().join(u'|'));
    EXPECT_TRUE(messages.messages().front().startsWith(QStringLiteral("ウィンドウの位置と大きさを保存できませんでした\n")))
        << qPrintable(messages.messages().front());
    EXPECT_FALSE(messages.messages().front().contains(lastState));
    // Both folders stand where the program keeps its own files. Left behind, they would block
    // later writes to the same paths.
    ASSERT_TRUE(QDir(lastState).removeRecursively());
    ASSERT_TRUE(QDir(settings).removeRecursively());
}

TEST_F(FileCommands, RecentItemOpensItsDocument)
{
    const QString first = savedShigaDocument(QStringLiteral("first.gdx"));
    const QString second = folder.filePath(QStringLiteral("second.gdx"));
    dialogs->saveAnswers << second;
    form->mfSaveAsClick();
    ASSERT_EQ(recentItemTexts(*form), QStringList({"(&1)" + second, "(&2)" + first}));

    // The index counts from zero, so this picks the entry labelled 2, the older file. Opening it
    // moves it to the front, which is why the same index below means the other file.
    form->mfHists->actions().at(1)->trigger();
    EXPECT_EQ(form->settingData.fileName, first);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Grundora - first.gdx"));
    EXPECT_EQ(recentItemTexts(*form), QStringList({"(&1)" + first, "(&2)" + second}));

    // An entry whose file is gone fails like any other open.
    QFile::remove(second);
    form->mfHists->actions().at(1)->trigger();
    EXPECT_EQ(messages.messages(), QStringList({second + "の読み込みに失敗しました\nファイルが見つかりません"}));
    // The entry of the missing file stays listed, and the order does not change, since only a
    // successful open moves an entry.
    EXPECT_EQ(recentItemTexts(*form), QStringList({"(&1)" + first, "(&2)" + second}));
}

TEST_F(FileCommands, HatchFileThatIsNoHatchSetIsRefused)
{
    const QString notJson = folder.filePath(QStringLiteral("x.tvhach"));
    ASSERT_TRUE(grundora::test::writeFile(notJson, "not json"));
    // The set a fresh form starts with. The end of the test expects the standard set to match it
    // byte for byte.
    const QByteArray before = hatchText(form->settingData.hatchSet);
    dialogs->openAnswers << QStringList{notJson};
    form->mfLoadHachClick();
    EXPECT_EQ(messages.messages(), QStringList({"ハッチの読み込みに失敗しました"}));
    EXPECT_EQ(hatchText(form->settingData.hatchSet), before);

    messages.clear();
    dialogs->openAnswers << QStringList{QStringLiteral(GRUNDORA_SHIPPED_DATA_DIR "/default_e.tvhach")};
    form->mfLoadHachClick();
    EXPECT_TRUE(messages.messages().isEmpty());
    // The loaded set has to differ from the first one, or the later return to the standard set
    // would prove nothing.
    EXPECT_NE(hatchText(form->settingData.hatchSet), before);

    // Back to the standard set only when confirmed.
    answerQuestions({Answer::No, Answer::Yes});
    // The answers are used in order: the first call is declined and must keep this set, the second
    // is confirmed and replaces it.
    const QByteArray other = hatchText(form->settingData.hatchSet);
    form->msDefaultHachClick();
    EXPECT_EQ(hatchText(form->settingData.hatchSet), other);
    form->msDefaultHachClick();
    EXPECT_EQ(hatchText(form->settingData.hatchSet), before);
    EXPECT_EQ(questionsAsked(), QStringList({"標準ハッチを読み込みします", "標準ハッチを読み込みします"}));
}

TEST_F(FileCommands, AStandardHatchSetThatDoesNotLoadIsToldAndChangesNothing)
{
    // A file of this name in the user's product folder is what the command loads as the standard
    // set, so spoiling it here makes the load fail.
    const QString userCopy = QDir(TGrundoraSetting::Instance().GetUserProductFolder()).filePath("default.tvhach");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(userCopy).path()));
    ASSERT_TRUE(grundora::test::writeFile(userCopy, "not json"));
    const QByteArray before = hatchText(form->settingData.hatchSet);
    answerQuestions({Answer::Yes});
    form->msDefaultHachClick();
    // Removed as soon as the command has run, so that later loads of the standard set do not meet
    // the broken copy.
    QFile::remove(userCopy);
    EXPECT_EQ(messages.messages(), QStringList({"ハッチの読み込みに失敗しました"}));
    EXPECT_EQ(hatchText(form->settingData.hatchSet), before);
    EXPECT_FALSE(form->IsModified());
}

// 開く starts in the open survey's folder; without one, in the folder of the survey last opened or saved while it is
// still there; else in the home folder (not the folder the program was started in).
TEST_F(FileCommands, OpenStartsWhereTheSurveysAre)
{
    // Clearing first makes entry zero the dialog just opened. The cancelled open changes neither
    // the survey nor the recent list, so the helper can be called between steps freely.
    const auto openFolder = [this] {
        dialogs->fileDialogs.clear();
        form->mfOpenClick(); // cancelled
        return QDir(dialogs->fileDialogs.value(0).folder);
    };
    // A fatal assertion inside a lambda leaves only the lambda, so callers wrap the call to stop
    // the test as well.
    const auto saveAs = [this](const QString &path) {
        dialogs->saveAnswers << path;
        form->mfSaveAsClick();
        ASSERT_EQ(form->settingData.fileName, path);
    };
    ASSERT_TRUE(form->settingData.recentFiles.isEmpty());
    EXPECT_EQ(openFolder(), QDir::home());

    const QDir surveys(folder.path());
    ASSERT_TRUE(surveys.mkpath(QStringLiteral("a")) && surveys.mkpath(QStringLiteral("b")));
    ASSERT_NO_FATAL_FAILURE(saveAs(surveys.filePath(QStringLiteral("a/one.gdx"))));
    EXPECT_EQ(openFolder(), QDir(surveys.filePath(QStringLiteral("a"))));
    ASSERT_NO_FATAL_FAILURE(saveAs(surveys.filePath(QStringLiteral("b/two.gdx"))));
    EXPECT_EQ(openFolder(), QDir(surveys.filePath(QStringLiteral("b"))));

    // A new survey has no file of its own, so from here on the folder comes from the recent list,
    // where two.gdx stands before one.gdx. Deleting their folders one by one walks down that list
    // until only the home folder is left.
    dialogs->initAnswers << 0;
    form->mfNewClick();
    ASSERT_TRUE(form->settingData.fileName.isEmpty());
    EXPECT_EQ(openFolder(), QDir(surveys.filePath(QStringLiteral("b")))) << "the last one used";
    ASSERT_TRUE(QDir(surveys.filePath(QStringLiteral("b"))).removeRecursively());
    EXPECT_EQ(openFolder(), QDir(surveys.filePath(QStringLiteral("a")))) << "the last one still there";
    ASSERT_TRUE(QDir(surveys.filePath(QStringLiteral("a"))).removeRecursively());
    EXPECT_EQ(openFolder(), QDir::home());
}

TEST_F(FileCommands, SetupChangesUnitsOnlyWhenConfirmed)
{
    // Starts from a unit other than the one chosen below, so that both the cancelled and the
    // confirmed dialog have a visible effect to check.
    form->settingData.chart.pressure_unit.value = zandrel::PressureKiloNewton;
    form->msSetupClick(); // cancelled
    EXPECT_EQ(form->settingData.chart.pressure_unit.value, zandrel::PressureKiloNewton);
    dialogs->setupAnswers << QList<int>{1, 0, 1, 0};
    form->msSetupClick();
    EXPECT_EQ(form->settingData.chart.pressure_unit.value, zandrel::PressureMegaNewton);
    EXPECT_EQ(form->settingData.chart.permeability_unit.value, PermeabilityMeter);
}

TEST_F(FileCommands, ManualIsTheBuiltPdfBesideTheExecutable)
{
    // The recorder has to exist before the click, since it notes the paths the program asks the
    // desktop to open.
    grundora::test::FileOpenRecorder desktop;
    form->mhManualClick();
    const QString manual =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Grundora マニュアル.pdf"));
    EXPECT_EQ(desktop.paths, QStringList{manual});
    // The path alone would match even if nothing were there. This check needs the manual to be
    // built into the folder of the test executable.
    EXPECT_TRUE(QFileInfo(manual).isFile());
    EXPECT_TRUE(messages.messages().isEmpty());
}

} // namespace
