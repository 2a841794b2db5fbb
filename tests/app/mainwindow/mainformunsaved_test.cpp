// The document's unsaved-changes mark: what sets it, what clears it, the caption that shows it, and the question
// quitting, new and open ask before the changes would be lost.

#include "commandtest.h"
#include "sheetfixture.h"

#include "document/boring.h"
#include "platform/widgets/datagrid.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include <functional>

namespace grundora::test {
namespace {

using platform::Answer;

// Tests compare this with the whole list of questions asked, so a second question, or one worded
// otherwise, fails them too.
const QString SaveQuestion = QStringLiteral("変更を保存しますか?");

// Tests start from a saved document or a new one and then make a change. saveAs sets path and
// savedBytes together, and bytesOnDisk reads path again later, so comparing the two tells whether
// a command wrote to the file.
class UnsavedChanges : public CommandTest
{
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        // The edit commands act on the focused control, which only an active window has.
        form->activateWindow();
        // Activation arrives from the window system some time after the request, so the wait is
        // needed. A fatal failure in SetUp keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    // Saves the document as path, so that it has a file and no changes.
    void saveAs(const QString &name)
    {
        // Each call replaces path. A test that needs an earlier file again has to copy its path
        // first, as TheRecentListIsWrittenWhenItChanges does.
        path = folder.filePath(name);
        // The answer is queued before the command, which runs its dialog before it returns.
        dialogs->saveAnswers << path;
        form->mfSaveAsClick();
        ASSERT_FALSE(form->IsModified());
        // Read only once the save is done, as the state later bytes are compared with.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        savedBytes = file.readAll();
    }
    // Gives an empty array when the file cannot be opened, so a missing file also counts as
    // different from savedBytes.
    QByteArray bytesOnDisk() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Types a layer name into the soil sheet's first row, as the cell editor commits it.
    void typeLayerName(const QString &name)
    {
        editCell(form->SoilSheet, 1, 2, name);
    }

    QString path;
    QByteArray savedBytes;
};

TEST_F(UnsavedChanges, EveryKindOfChangeMarksTheDocumentAndTheCaption)
{
    struct Case
    {
        const char *name;
        std::function<void()> change;
    };
    // The cases run in this order on one form that is not reset between them, so each starts from
    // the survey the one before left. Only the save in the loop clears the mark again.
    const Case cases[] = {
        {"typed cell", [this] { typeLayerName(QStringLiteral("砂")); }},
        {"typed survey name",
         [this] {
             // Key events go through the field as a user's typing does; QLineEdit does not emit
             // textEdited for setText.
             form->SurveyEdit->setFocus();
             QTest::keyClicks(form->SurveyEdit, QStringLiteral("x"));
         }},
        {"deleted row",
         [this] {
             typeLayerName(QStringLiteral("砂"));
             // Typing the name has already set the mark. Saving again here clears it, so that the
             // mark checked afterwards can come from the deletion alone.
             saveAs(QStringLiteral("survey.gdx"));
             focusCells(form->SoilSheet, QRect(1, 1, 2, 1));
             form->aDeleteRow->trigger();
         }},
        {"added boring",
         [this] {
             answerQuestions({Answer::Yes});
             form->meAddBoringClick();
         }},
        {"import",
         [this] {
             dialogs->openAnswers << QStringList{exchangeFile(kShigaFile)};
             dialogs->importAnswers << 0;
             answerQuestions({Answer::Ok, Answer::Ok});
             form->mfImportClick();
         }},
        {"settings",
         [this] {
             // One radio index for each group of the setup dialog: particle-size classes, density,
             // pressure and permeability. Accepting the dialog is enough to set the mark.
             dialogs->setupAnswers << QList<int>{0, 0, 0, 0};
             form->msSetupClick();
         }},
        {"default hatch",
         [this] {
             answerQuestions({Answer::Yes});
             form->msDefaultHachClick();
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->fileDialogs.clear();
        saveAs(QStringLiteral("survey.gdx"));
        // Checked before the change too, so that the star seen after it is known to come from this
        // case.
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Grundora - survey.gdx"));
        c.change();
        EXPECT_TRUE(form->IsModified());
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Grundora - survey.gdx *"));
    }
}

TEST_F(UnsavedChanges, WhatChangesNothingLeavesTheMarkOff)
{
    struct Case
    {
        const char *name;
        std::function<void()> step;
    };
    // These also share one form, and later cases rest on earlier ones leaving the survey empty:
    // typing an empty text is no change only in an empty cell, and the calculation case needs a
    // boring without samples. A case that leaves data behind belongs in a test of its own.
    const Case cases[] = {
        {"refused import choice",
         [this] {
             dialogs->openAnswers << QStringList{exchangeFile(kShigaFile)};
             form->mfImportClick(); // the merge-or-new choice cancelled
         }},
        {"import of a file that cannot be read",
         [this] {
             const QString bad = folder.filePath(QStringLiteral("bad.xml"));
             QFile file(bad);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("<not a boring");
             file.close();
             dialogs->openAnswers << QStringList{bad};
             // The merge-or-new choice is answered here, unlike in the case above, so that the
             // import gets as far as reading the file.
             dialogs->importAnswers << 0;
             form->mfImportClick();
         }},
        {"cancelled settings",
         [this] {
             // An empty optional stands for the dialog being cancelled, where a list of indexes
             // stands for its being accepted.
             dialogs->setupAnswers << std::nullopt;
             form->msSetupClick();
         }},
        {"boring not added", [this] { form->meAddBoringClick(); }},
        {"the same text typed again", [this] { typeLayerName(QString()); }},
        {"copy", [this] {
             form->SoilSheet->setFocus();
             form->aCopy1->trigger();
         }},
        {"delete of empty cells", [this] {
             focusCells(form->SoilSheet, QRect(1, 3, 2, 2));
             form->aDelete1->trigger();
         }},
        // An empty row carries no record, and the file saved afterwards is the same.
        {"inserted row", [this] {
             form->SoilSheet->setFocus();
             form->aInsertRow->trigger();
         }},
        {"inserted row undone", [this] {
             focusCells(form->SoilSheet, QRect(1, 2, 1, 1));
             form->aInsertRow->trigger();
             form->aUndo1->trigger();
         }},
        {"calculation without samples", [this] {
             // Leaves only the lambda when it fails; the checks in the loop still run.
             ASSERT_TRUE(form->currentBoring->samples.empty());
             form->aCalc->trigger();
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        saveAs(QStringLiteral("kept.gdx"));
        c.step();
        EXPECT_FALSE(form->IsModified());
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Grundora - kept.gdx"));
    }
}

TEST_F(UnsavedChanges, SavingAndOpeningClearTheMark)
{
    typeLayerName(QStringLiteral("粘土"));
    ASSERT_TRUE(form->IsModified());
    // With no file yet the caption has no name part, only the program's name and the mark.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Grundora *"));
    saveAs(QStringLiteral("a.gdx"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Grundora - a.gdx"));

    typeLayerName(QStringLiteral("砂"));
    answerQuestions({Answer::Discard});
    dialogs->openAnswers << QStringList{path};
    form->mfOpenClick();
    EXPECT_EQ(questionsAsked(), QStringList{SaveQuestion});
    EXPECT_FALSE(form->IsModified());
    // The sheet held 砂 when the file was opened, so finding 粘土 shows that the discarded edit was
    // replaced by what a.gdx holds.
    EXPECT_EQ(form->SoilSheet->cellText(1, 2), QStringLiteral("粘土"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Grundora - a.gdx"));
}

// Quitting by the menu, the close box or Alt+F4 all come to the window's close event.
TEST_F(UnsavedChanges, QuitWithUnsavedChangesAsksAndFollowsTheAnswer)
{
    saveAs(QStringLiteral("quit.gdx"));
    typeLayerName(QStringLiteral("礫"));

    answerQuestions({Answer::Cancel});
    form->mfClose->trigger();
    EXPECT_EQ(questionsAsked(), QStringList{SaveQuestion});
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->IsModified());
    // Cancel must neither close the window nor write the file.
    EXPECT_EQ(bytesOnDisk(), savedBytes);

    answerQuestions({Answer::Discard});
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(bytesOnDisk(), savedBytes);

    // Closing only hid the form; the object still holds the discarded edit and its mark. Shown
    // again, it can be closed a third time with the same unsaved 礫.
    form->show();
    answerQuestions({Answer::Save});
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(form->isVisible());
    EXPECT_NE(bytesOnDisk(), savedBytes);
    TGrundoraSettingData saved;
    // Differing bytes alone do not prove a good save, so the file is loaded and the layer name
    // looked up in it. Each list is asserted to hold something first, because front() of an empty
    // one is undefined.
    ASSERT_TRUE(saved.LoadFromFile(path));
    ASSERT_FALSE(saved.data.borings.empty());
    ASSERT_FALSE(saved.data.borings.front()->log.data.rockSoils.empty());
    EXPECT_EQ(saved.data.borings.front()->log.data.rockSoils.front().name, QStringLiteral("礫"));
}

TEST_F(UnsavedChanges, SaveAnswerWithoutAFileAsksForOneAndStaysWhenThatIsCancelled)
{
    // There is no saveAs before this, so the document has no file and the Save answer has to ask
    // for a name.
    typeLayerName(QStringLiteral("礫"));
    answerQuestions({Answer::Save});
    EXPECT_FALSE(form->close()); // the Save As dialog answers nothing
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(dialogs->fileDialogs.size(), 1);
    EXPECT_TRUE(form->IsModified());
}

// A cell still being typed into is part of what the question is about.
TEST_F(UnsavedChanges, QuitCommitsTheOpenCellEditorFirst)
{
    saveAs(QStringLiteral("open-editor.gdx"));
    form->SoilSheet->setFocus();
    form->SoilSheet->setCurrentCell(1, 2);
    form->SoilSheet->edit(form->SoilSheet->model()->index(1, 2));
    auto *editor = qobject_cast<QLineEdit *>(form->SoilSheet->inplaceEditor());
    ASSERT_NE(editor, nullptr);
    // This changes only the editor's text. The document was just saved, so the question below can
    // be asked only if closing first commits the text to the cell and so sets the mark.
    editor->setText(QStringLiteral("砂礫"));
    // Cancel keeps the window and the survey, so the committed text can still be read from the
    // sheet.
    answerQuestions({Answer::Cancel});
    EXPECT_FALSE(form->close());
    EXPECT_EQ(questionsAsked(), QStringList{SaveQuestion});
    EXPECT_EQ(form->SoilSheet->cellText(1, 2), QStringLiteral("砂礫"));
}

TEST_F(UnsavedChanges, NewAndOpenAskFirstAndCancelKeepsTheSurvey)
{
    const std::pair<const char *, std::function<void(TGrundoraMainForm &)>> commands[] = {
        {"new", [](TGrundoraMainForm &window) { window.mfNewClick(); }},
        {"open", [](TGrundoraMainForm &window) { window.mfOpenClick(); }},
    };
    for (const auto &[name, command] : commands) {
        SCOPED_TRACE(name);
        // In the second round the cell already holds this text, and the mark is still set because
        // the first round was cancelled.
        typeLayerName(QStringLiteral("粘土"));
        // Counted rather than assumed to be zero, so that only dialogs run by this command would
        // show.
        const int fileDialogs = int(dialogs->fileDialogs.size());
        answerQuestions({Answer::Cancel});
        command(*form);
        EXPECT_EQ(questionsAsked(), QStringList{SaveQuestion});
        // No dialog of the command was run, and the survey is as it was.
        EXPECT_EQ(int(dialogs->fileDialogs.size()), fileDialogs);
        EXPECT_EQ(form->SoilSheet->cellText(1, 2), QStringLiteral("粘土"));
        EXPECT_TRUE(form->IsModified());
    }
}

// Starting a new survey from exchange files keeps the one open until the files are chosen.
TEST_F(UnsavedChanges, NewFromImportCancelledAtTheFileDialogKeepsTheSurvey)
{
    loadBorings({QStringLiteral("B1"), QStringLiteral("B2")});
    answerQuestions({});
    dialogs->initAnswers << 1; // from exchange files; the file dialog answers nothing
    form->mfNewClick();
    // The last tab is the one for adding a boring, so two borings give three tabs.
    EXPECT_EQ(tabTexts(*form), (QStringList{QStringLiteral("B1"), QStringLiteral("B2"), QStringLiteral("(孔の追加+)")}));
    EXPECT_EQ(form->settingData.data.borings.size(), 2u);

    dialogs->initAnswers << 1;
    dialogs->openAnswers << QStringList{exchangeFile(kShigaFile)};
    answerQuestions({Answer::Ok, Answer::Ok});
    form->mfNewClick();
    // One boring, not three: the import replaced B1 and B2 instead of joining them.
    ASSERT_EQ(form->settingData.data.borings.size(), 1u);
    EXPECT_EQ(form->settingData.data.borings.front()->log.info.boringName, kShigaBoring);
    // The imported survey is new and not saved yet.
    EXPECT_TRUE(form->IsModified());
}

// The recent list reaches the last-state file when it changes, not only when the program ends normally.
TEST_F(UnsavedChanges, TheRecentListIsWrittenWhenItChanges)
{
    saveAs(QStringLiteral("recent.gdx"));
    TGrundoraSettingData last;
    // Read while the form is still open, so the list can only have been written by the save
    // itself. value(0) gives an empty string for an empty list, which fails the comparison without
    // a crash.
    ASSERT_TRUE(last.LoadLastSetting(TGrundoraSettingData::LastSettingFileName(), true));
    EXPECT_EQ(last.recentFiles.value(0), path);

    // Kept because the next saveAs sets path to second.gdx.
    const QString first = path;
    saveAs(QStringLiteral("second.gdx"));
    dialogs->openAnswers << QStringList{first};
    form->mfOpenClick();
    ASSERT_TRUE(last.LoadLastSetting(TGrundoraSettingData::LastSettingFileName(), true));
    // After the two saves second.gdx was the latest; opening recent.gdx again moves it to the
    // front, giving recent, second. Only the first two entries are compared, so older ones behind
    // them do not matter.
    EXPECT_EQ(last.recentFiles.mid(0, 2), (QStringList{first, path}));
}

} // namespace
} // namespace grundora::test
