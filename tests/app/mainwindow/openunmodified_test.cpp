// Opening a saved survey, by 開く or by 最近使用したファイル (by mouse or by keyboard), leaves it unmodified, also when a
// cell of the survey shown before was still being typed into.

#include "commandtest.h"
#include "sheetfixture.h"

#include "document/boring.h"
#include "platform/widgets/datagrid.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <functional>

namespace grundora::test {
namespace {

using platform::Answer;

class OpenUnmodified : public CommandTest
{
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        // Keys and the edit commands reach the focused control, which only an active window has.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        loadBorings({QStringLiteral("B1"), QStringLiteral("B2"), QStringLiteral("B3")});
        editCell(form->SoilSheet, 1, 1, QStringLiteral("2.5"));
        editCell(form->SoilSheet, 1, 2, QStringLiteral("砂"));
        path = folder.filePath(QStringLiteral("survey.gdx"));
        dialogs->saveAnswers << path;
        form->mfSaveAsClick();
        ASSERT_FALSE(form->IsModified());
        ASSERT_EQ(form->settingData.recentFiles.value(0), path);
    }

    // Leaves a cell editor of the soil sheet open with text typed into it, as a user about to use the menu does.
    void typeWithoutCommitting(const QString &text) const
    {
        form->SoilSheet->setFocus();
        form->SoilSheet->setCurrentCell(2, 2);
        form->SoilSheet->edit(form->SoilSheet->model()->index(2, 2));
        auto *editor = qobject_cast<QLineEdit *>(form->SoilSheet->inplaceEditor());
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
    }

    // After the open, the focus moving on (as the user goes on) must not bring anything back.
    void expectOpenedUnmodified() const
    {
        form->SptSheet->setFocus();
        QApplication::processEvents();
        EXPECT_FALSE(form->IsModified());
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Grundora - survey.gdx"));
        EXPECT_EQ(form->SoilSheet->cellText(1, 2), QStringLiteral("砂"));
        EXPECT_EQ(form->SoilSheet->cellText(2, 2), QString());
        ASSERT_EQ(form->currentBoring->log.data.rockSoils.size(), 1u);
    }

    QString path;
};

TEST_F(OpenUnmodified, BySeveralWaysEvenWithACellBeingTyped)
{
    // The keys are tried from a survey being looked at; a cell being typed into takes Alt+F itself here.
    const std::pair<const char *, std::function<void()>> ways[] = {
        {"開く", [this] {
             dialogs->openAnswers << QStringList{path};
             form->mfOpen->trigger();
         }},
        {"recent item", [this] { form->mfHists->actions().value(0)->trigger(); }},
        {"Alt+F, H, 1", [this] {
             QTest::keyClick(form.get(), Qt::Key_F, Qt::AltModifier);
             ASSERT_EQ(QApplication::activePopupWidget(), form->mFile);
             QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_H);
             ASSERT_EQ(QApplication::activePopupWidget(), form->mfHists);
             QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_1);
         }},
    };
    for (const auto &[name, open] : ways) {
        for (const bool typing : {false, true}) {
            if (typing && std::string(name) == "Alt+F, H, 1")
                continue;
            SCOPED_TRACE(std::string(name) + (typing ? " while typing" : ""));
            if (typing) {
                typeWithoutCommitting(QStringLiteral("礫"));
                answerQuestions({Answer::Discard});
            }
            open();
            EXPECT_EQ(questionsAsked().size(), typing ? 1 : 0);
            expectOpenedUnmodified();
            answerQuestions({});
        }
    }
}

} // namespace
} // namespace grundora::test

namespace grundora::test {
namespace {

// A survey opened by keyboard with the program's own progress dialog up, again and again: the dialog
// takes the window's activation while the borings are read, and the keyboard must come back to the window, or
// the next Alt+F reaches no menu and the keys after it an edit of the survey.
TEST_F(OpenUnmodified, AgainAndAgainByKeyboardWithTheProgressDialogUp)
{
    QStringList names;
    for (int i = 0; i < 20; ++i)
        names << QStringLiteral("B%1").arg(i + 1);
    loadBorings(names);
    editCell(form->SoilSheet, 1, 2, QStringLiteral("砂"));
    dialogs->saveAnswers << path;
    form->mfSaveAsClick();
    ASSERT_FALSE(form->IsModified());
    dialogs->realProgressDelay = std::chrono::milliseconds(0);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        form->StDateEdit->setFocus();
        QTest::keyClick(form.get(), Qt::Key_F, Qt::AltModifier);
        ASSERT_EQ(QApplication::activePopupWidget(), form->mFile);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_H);
        ASSERT_EQ(QApplication::activePopupWidget(), form->mfHists);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_1);
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        form->SptSheet->setFocus();
        QApplication::processEvents();
        EXPECT_FALSE(form->IsModified());
        EXPECT_EQ(form->settingData.data.borings.size(), 20u);
    }
}

} // namespace
} // namespace grundora::test
