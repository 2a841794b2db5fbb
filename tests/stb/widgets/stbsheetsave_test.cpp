// Saving from the export editor: the folder and version choice, the file names, "全て保存(&A)" with its progress and
// its stops, and the version dialog itself.

#include "stbsheettestsupport.h"

#include "boringdata/soilpropertydata.h"
#include "modalscript.h"
#include "platform/messages.h"
#include "stb/stbio.h"
#include "stb/widgets/selectstbdtdverdialog.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace grundora::test;

// Gives the names of plain files sorted by name, so a test can compare them with a literal list:
// STB0007.XML comes before STB12345.XML. Subfolders are left out, and a folder that doesn't exist
// gives an empty list, as an empty one does.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// The base is built first, so the editor already holds its survey when the folder and the recorder
// come to exist, and both are destroyed before the editor.
struct SaveTest : EditorTest
{
    explicit SaveTest(grundora::TData data)
        : EditorTest(std::move(data))
    {
    }
    QTemporaryDir folder;
    // Messages pile up over the saves of one test, so a test that saves more than once clears them
    // in between to compare the list exactly.
    platform::MessageRecorder messages;
    // The answers of one save: the folder and the version.
    void answer(const QString &chosen, std::optional<int> version = StbVersion400)
    {
        // The answers wait in queues until a dialog takes them. A save that stops before asking
        // leaves them there for the next save, so a test that goes on must clear them.
        dialogs.folders << chosen;
        dialogs.versions << version;
    }
};

TEST(StbSheetSave, TheShownBoringIsSavedUnderItsSerial)
{
    grundora::TData survey = surveyOf({"B-1", "B-2"});
    // Five digits show that the serial is padded to at least four but not cut: 7 gives STB0007.XML
    // and 12345 gives STB12345.XML.
    survey.borings[1]->index.value = 12345;
    SaveTest t(std::move(survey));
    // The tab is chosen before typing, because the edits belong to the boring shown at that
    // moment.
    t.dialog->BoringTabs->setCurrentIndex(1);
    typeInto(t.dialog->FolderNameEdit, QStringLiteral("BRG0002"));
    t.answer(t.folder.path() + u'/', StbVersion300);
    t.dialog->mfSaveClick();
    EXPECT_EQ(filesIn(t.folder.path()), QStringList{"STB12345.XML"});
    EXPECT_EQ(t.dialogs.prompts, QStringList{"保存フォルダーを指定してください"});
    // The test reads the typed folder name through its own survey, which works because the borings
    // are held by shared pointers and the editor changes the same objects.
    EXPECT_EQ(t.boring(1).folder.value, "BRG0002") << "stored before saving";
    grundora::TBoring read;
    ASSERT_TRUE(ReadStbFile(t.folder.filePath("STB12345.XML"), read));
    EXPECT_EQ(read.folder.value, "BRG0002");
    // Where the file went is told.
    EXPECT_EQ(t.messages.messages(),
              QStringList{QDir::toNativeSeparators(t.folder.path() + u'/') + "に次のファイルを保存しました\nSTB12345.XML（B-2）"});

    // A serial typed but not yet stored is the one checked and saved under.
    t.messages.clear();
    typeInto(t.dialog->IndexEdit, QStringLiteral("7"));
    t.answer(t.folder.path());
    t.dialog->mfSaveClick();
    // The file of the first save is still there: a new serial makes a second file and doesn't
    // rename or replace the one written under 12345.
    EXPECT_EQ(filesIn(t.folder.path()), QStringList({"STB0007.XML", "STB12345.XML"}));
    EXPECT_EQ(t.messages.messages().size(), 1);
}

// Without a serial there is nothing to save: neither the folder nor the version is asked, nothing is written.
TEST(StbSheetSave, ASerialIsCheckedBeforeTheFolderIsAsked)
{
    // surveyOf gave serials 1, 2 and 3; the last two are taken away again. B-1 keeps its own, so
    // the save_all case shows that one boring without a serial holds back the others too.
    grundora::TData survey = surveyOf({"B-1", "B-2", "B-3"});
    survey.borings[1]->index.value = zandrel::NoValueInt;
    survey.borings[2]->index.value = zandrel::NoValueInt;
    SaveTest t(std::move(survey));
    const struct
    {
        const char *name;
        int tab;
        void (TStbSheetDialog::*command)();
        const char *message;
    } cases[] = {
        {"save_all", 0, &TStbSheetDialog::mfSaveAllClick,
         "B-2は連番が設定されていないので保存できません\nB-3は連番が設定されていないので保存できません"},
        {"save_shown", 1, &TStbSheetDialog::mfSaveClick, "B-2は連番が設定されていないので保存できません"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        t.messages.clear();
        t.dialog->BoringTabs->setCurrentIndex(c.tab);
        // Answers are queued although none should be taken. If a command did ask, the save would
        // go through and leave a prompt and a file, which the checks below would catch.
        t.answer(t.folder.path());
        (t.dialog.get()->*c.command)();
        EXPECT_EQ(t.messages.messages(), QStringList{QString::fromUtf8(c.message)});
        // The prompts are not cleared between the cases, so this covers the commands run so far,
        // as do the file list and the progress count.
        EXPECT_TRUE(t.dialogs.prompts.isEmpty());
        EXPECT_TRUE(filesIn(t.folder.path()).isEmpty());
        EXPECT_EQ(t.dialogs.progressCount, 0);
        // The unused answers are dropped here, or the save after the loop would start with
        // leftovers of these cases.
        t.dialogs.folders.clear();
        t.dialogs.versions.clear();
    }
    // Typed into the shown boring's edit, the serial counts before it is stored.
    t.messages.clear();
    t.dialog->BoringTabs->setCurrentIndex(1);
    typeInto(t.dialog->IndexEdit, QStringLiteral("2"));
    t.answer(t.folder.path());
    t.dialog->mfSaveClick();
    EXPECT_EQ(filesIn(t.folder.path()), QStringList{"STB0002.XML"});
}

// A boring without samples saved with its column typed into: the sample made holds what was typed, and the file
// holds that sample. Left empty, the column makes none.
TEST(StbSheetSave, TheColumnOfABoringWithoutSamplesIsSavedAsItsSample)
{
    for (const bool typed : {true, false}) {
        SCOPED_TRACE(typed ? "typed into" : "left empty");
        grundora::TData survey = surveyOf({"B-1"});
        // The samples go before SaveTest is built, because its constructor hands the survey to the
        // editor.
        survey.borings[0]->samples.clear();
        SaveTest t(std::move(survey));
        if (typed)
            t.enter(11, 1, QStringLiteral("12.3"));
        t.answer(t.folder.path());
        t.dialog->mfSaveClick();
        EXPECT_EQ(t.messages.messages(), QStringList{QDir::toNativeSeparators(t.folder.path())
                                                     + "に次のファイルを保存しました\nSTB0001.XML（B-1）"});
        grundora::TBoring read;
        ASSERT_TRUE(ReadStbFile(t.folder.filePath("STB0001.XML"), read));
        // An ASSERT, so that a file without samples ends the test before front() is called on an
        // empty list.
        ASSERT_EQ(read.samples.size(), typed ? 1u : 0u);
        if (typed) {
            EXPECT_EQ(read.samples.front().shear_total_strength, 12.3);
        }
    }
}

// A boring without a name is named as the main window names it, in its tab and in every message of a save.
TEST(StbSheetSave, ABoringWithoutANameIsNamedAsTheMainWindowNamesIt)
{
    // The third boring has neither name nor serial. It doesn't disturb the first save, which
    // checks the shown boring alone, but it stops the save of all borings further down.
    grundora::TData survey = surveyOf({"", "B-2", ""});
    survey.borings[2]->index.value = zandrel::NoValueInt;
    SaveTest t(std::move(survey));
    EXPECT_EQ(t.dialog->BoringTabs->tabText(0), QStringLiteral("(名称未設定)"));
    EXPECT_EQ(t.dialog->BoringTabs->tabText(1), QStringLiteral("B-2"));
    t.answer(t.folder.path());
    t.dialog->mfSaveClick();
    EXPECT_EQ(t.messages.messages(), QStringList{QDir::toNativeSeparators(t.folder.path())
                                                 + "に次のファイルを保存しました\nSTB0001.XML（(名称未設定)）"});
    EXPECT_EQ(t.boring(0).log.info.boringName, "") << "the name stays empty";

    t.messages.clear();
    t.answer(t.folder.path());
    t.dialog->mfSaveAllClick();
    EXPECT_EQ(t.messages.messages(), QStringList{"(名称未設定)は連番が設定されていないので保存できません"});
}

TEST(StbSheetSave, CancelledChoicesStoreAndWriteNothing)
{
    SaveTest t(surveyOf({"B-1"}));
    typeInto(t.dialog->FolderNameEdit, QStringLiteral("changed"));
    // The first command gets an empty path, which is a cancelled dialog, and the second a path
    // that doesn't exist. Both must end there; no version is queued for them.
    t.dialogs.folders << QString() << t.folder.filePath("missing");
    t.dialog->mfSaveClick();
    t.dialog->mfSaveAllClick();
    t.answer(t.folder.path(), std::nullopt);
    t.dialog->mfSaveAllClick();
    // The queued nullopt is gone, so the third command did get as far as the version dialog and
    // was cancelled there, not earlier.
    EXPECT_TRUE(t.dialogs.versions.isEmpty());
    // The typed text is still in the edit, but a cancelled save must not move it into the boring.
    EXPECT_EQ(t.boring(0).folder.value, "");
    EXPECT_TRUE(filesIn(t.folder.path()).isEmpty());
    EXPECT_EQ(t.dialogs.progressCount, 0);
    EXPECT_TRUE(t.messages.messages().isEmpty());
}

TEST(StbSheetSave, CancelStopsBeforeTheNextBoringAndTheFilesLeftAreNamed)
{
    SaveTest t(surveyOf({"B-1", "B-2", "B-3"}));
    // The scripted progress reports a cancel from value 1 on. B-1 is saved while the value is 0;
    // once it reaches 1 the loop stops, leaving B-2 and B-3 to be named as not saved.
    t.dialogs.cancelAtValue = 1;
    t.answer(t.folder.path());
    t.dialog->mfSaveAllClick();
    EXPECT_EQ(filesIn(t.folder.path()), QStringList{"STB0001.XML"});
    EXPECT_EQ(t.messages.messages(),
              QStringList{QDir::toNativeSeparators(t.folder.path()) + "に次のファイルを保存しました\nSTB0001.XML（B-1）\n"
                          "次のファイルは保存しませんでした\nSTB0002.XML（B-2）\nSTB0003.XML（B-3）"});
    // One label alone shows that the cancel is looked at before the next boring is announced.
    EXPECT_EQ(t.dialogs.progressLabels, QStringList{"B-1を保存しています (1 / 3)"});

    t.messages.clear();
    // Without the reset the second run would be cancelled at value 1 as well. It writes
    // STB0001.XML over the file left by the first run.
    t.dialogs.cancelAtValue.reset();
    t.answer(t.folder.path());
    t.dialog->mfSaveAllClick();
    EXPECT_EQ(filesIn(t.folder.path()), QStringList({"STB0001.XML", "STB0002.XML", "STB0003.XML"}));
    EXPECT_EQ(t.messages.messages(),
              QStringList{QDir::toNativeSeparators(t.folder.path())
                          + "に次のファイルを保存しました\nSTB0001.XML（B-1）\nSTB0002.XML（B-2）\nSTB0003.XML（B-3）"});
}

TEST(StbSheetSave, AFailedWriteIsToldAndEndsSaveAll)
{
    SaveTest t(surveyOf({"B-1", "B-2"}));
    t.boring(0).index.value = 7;
    // The serial was changed in the survey behind the editor, so the editor is given the data
    // again before it saves.
    t.dialog->SetData(t.survey);
    const QString gone = t.folder.filePath("gone");
    ASSERT_TRUE(QDir().mkdir(gone));
    // The same call succeeds while the folder exists, so the failure after its removal comes from
    // the missing folder and not from the boring or the version. The success itself adds no
    // message, which is why one message is expected below.
    EXPECT_TRUE(t.dialog->SaveBoringStb(gone, 0, StbVersion400));
    ASSERT_TRUE(QDir(gone).removeRecursively());
    EXPECT_FALSE(t.dialog->SaveBoringStb(gone, 0, StbVersion400));
    // The headline, then the reason the system gave, each on a line of its own.
    ASSERT_EQ(t.messages.messages().size(), 1);
    const QStringList lines = t.messages.messages().front().split(u'\n');
    ASSERT_GE(lines.size(), 2) << qPrintable(lines.join(u'|'));
    EXPECT_EQ(lines.front(), "B-1をSTB0007.XMLで保存できませんでした");
    EXPECT_FALSE(lines[1].trimmed().isEmpty()) << "a reason follows";
    // The survey has two borings, so index 5 is out of range and must give false rather than reach
    // past the list.
    EXPECT_FALSE(t.dialog->SaveBoringStb(gone, 5, StbVersion400)) << "no such boring";
}

// A value held with more decimals than the file writes stays whole in the boring; the file holds it at the file's
// digits and the save says so, value by value.
TEST(StbSheetSave, ValuesShortenedByTheFileAreTold)
{
    grundora::TData survey = surveyOf({"B-1"});
    TSoilPropertyData &held = survey.borings[0]->samples.front();
    // The first value is written with one decimal and the second with two, so 12.345 becomes 12.3
    // and 33.333 becomes 33.33. The third, 8.2, already fits and must not appear in the message.
    held.shear_total_strength = 12.345;
    held.shear_total_angle = 33.333;
    held.shear_effective_strength = 8.2;
    SaveTest t(std::move(survey));
    t.answer(t.folder.path());
    t.dialog->mfSaveClick();
    EXPECT_EQ(t.messages.messages(),
              QStringList{QDir::toNativeSeparators(t.folder.path()) + "に次のファイルを保存しました\nSTB0001.XML（B-1）\n"
                          "次の値はファイルに書ける桁数に丸めて書きました\nSTB0001.XML（B-1）\n"
                          "試料「B-1-S1」（深度なし）のせん断強さ_全応力「12.345」は「12.3」\n"
                          "試料「B-1-S1」（深度なし）のせん断抵抗角_全応力「33.333」は「33.33」"});
    const TSoilPropertyData &sample = t.boring(0).samples.front();
    EXPECT_EQ(sample.shear_total_strength, 12.345) << "the editor opened and saved keeps the value held";
    EXPECT_EQ(sample.shear_total_angle, 33.333);
    grundora::TBoring read;
    ASSERT_TRUE(ReadStbFile(t.folder.filePath("STB0001.XML"), read));
    ASSERT_EQ(read.samples.size(), 1u);
    EXPECT_EQ(read.samples.front().shear_total_strength, 12.3);
    EXPECT_EQ(read.samples.front().shear_total_angle, 33.33);
    EXPECT_EQ(read.samples.front().shear_effective_strength, 8.2);
}

// A value the file has no element for is named with every digit held, before the values shortened; the boring
// keeps it.
TEST(StbSheetSave, ValuesTheFileCannotHoldAreTold)
{
    grundora::TData survey = surveyOf({"B-1"});
    TSoilPropertyData &held = survey.borings[0]->samples.front();
    held.coarse_sand = 12.5;
    // Nine decimals, because a default conversion to six significant digits would show 0.123457
    // and hide what was lost.
    held.viscosity = 0.123456789;
    // Written with three decimals, 1.8766 becomes 1.877; cutting instead of rounding would give
    // 1.876.
    held.wet_density = 1.8766;
    SaveTest t(std::move(survey));
    t.answer(t.folder.path());
    t.dialog->mfSaveClick();
    EXPECT_EQ(t.messages.messages(),
              QStringList{QDir::toNativeSeparators(t.folder.path()) + "に次のファイルを保存しました\nSTB0001.XML（B-1）\n"
                          "次の値はファイルに書く要素がないため書きませんでした\nSTB0001.XML（B-1）\n"
                          "試料「B-1-S1」（深度なし）の粗砂分「12.5」\n"
                          "試料「B-1-S1」（深度なし）の粘性「0.123456789」\n"
                          "次の値はファイルに書ける桁数に丸めて書きました\nSTB0001.XML（B-1）\n"
                          "試料「B-1-S1」（深度なし）の湿潤密度「1.8766」は「1.877」"});
    EXPECT_EQ(t.boring(0).samples.front().viscosity, 0.123456789);
}

TEST(StbSheetSave, VersionDialogGivesTheCheckedVersion)
{
    struct Case
    {
        const char *name;
        std::function<void(TSelectStbDtdVerDialog &)> act;
        std::optional<int> version;
    };
    const Case cases[] = {
        {"four_checked_at_first",
         [](TSelectStbDtdVerDialog &d) {
             EXPECT_TRUE(d.DtdVer4Radio->isChecked());
             EXPECT_EQ(d.windowTitle(), "保存形式の選択");
             d.OkButton->click();
         },
         StbVersion400},
        {"three",
         [](TSelectStbDtdVerDialog &d) {
             d.DtdVer3Radio->setChecked(true);
             d.OkButton->click();
         },
         StbVersion300},
        {"cancelled",
         [](TSelectStbDtdVerDialog &d) {
             // Version 3 is checked before cancelling, so an empty result shows that the choice is
             // dropped and not returned.
             d.DtdVer3Radio->setChecked(true);
             d.CancelButton->click();
         },
         std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The action is set up before the dialog opens, because the call below returns only after
        // the dialog has closed.
        onNextModal<TSelectStbDtdVerDialog>(c.act);
        EXPECT_EQ(ShowSelectStbDtdVerDialog(nullptr), c.version);
    }
}

} // namespace
