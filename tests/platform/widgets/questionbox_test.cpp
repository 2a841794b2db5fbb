/*
 * Drives modal message boxes through the installed question and message handlers. Asking blocks
 * the caller until the box closes, so a test first queues a zero-delay timer and only then asks;
 * the timer fires in the box's own event loop, reads the box and closes it. The handlers are
 * global to the program, so each test keeps the previous one and puts it back at its end.
 */
#include "platform/messages.h"
#include "platform/question.h"
#include "platform/widgets/messagebox.h"

#include <QApplication>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace platform {
namespace {

// Answers the box that is about to be shown, with a button or with Escape (no button given).
void answerNextBox(std::optional<QMessageBox::StandardButton> button, QString *seenText)
{
    QTimer::singleShot(0, [button, seenText] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // A failed ASSERT in a lambda leaves only the lambda: the test itself goes on, with the
        // string still empty.
        ASSERT_NE(box, nullptr);
        *seenText = box->windowTitle() + QLatin1Char('|') + box->text();
        // reject() closes the box with no button clicked; the cases expect No from it for YesNo
        // and Cancel for the other sets.
        if (button)
            box->button(*button)->click();
        else
            box->reject();
    });
}

TEST(QuestionBox, AsksWithTheTwoButtonsAndRefusesOnEscape)
{
    const QuestionHandler previous = setQuestionHandler({});
    installQuestionBoxHandler();
    struct Case
    {
        QuestionButtons buttons;
        std::optional<QMessageBox::StandardButton> pressed;
        Answer expected;
    };
    const Case cases[] = {
        {QuestionButtons::YesNo, QMessageBox::Yes, Answer::Yes},
        {QuestionButtons::YesNo, QMessageBox::No, Answer::No},
        {QuestionButtons::YesNo, std::nullopt, Answer::No},
        {QuestionButtons::OkCancel, QMessageBox::Ok, Answer::Ok},
        {QuestionButtons::OkCancel, std::nullopt, Answer::Cancel},
        {QuestionButtons::SaveDiscardCancel, QMessageBox::Save, Answer::Save},
        {QuestionButtons::SaveDiscardCancel, QMessageBox::Discard, Answer::Discard},
        {QuestionButtons::SaveDiscardCancel, QMessageBox::Cancel, Answer::Cancel},
        {QuestionButtons::SaveDiscardCancel, std::nullopt, Answer::Cancel},
    };
    for (const Case &c : cases) {
        QString seen;
        answerNextBox(c.pressed, &seen);
        EXPECT_EQ(askQuestion(QStringLiteral("孔を追加します"), c.buttons), c.expected);
        // Title and text are joined by a bar, so one comparison checks both.
        EXPECT_EQ(seen, QStringLiteral("Grundora|孔を追加します"));
    }
    setQuestionHandler(previous);
}

TEST(QuestionBox, TheSaveQuestionSpeaksJapanese)
{
    const QuestionHandler previous = setQuestionHandler({});
    installQuestionBoxHandler();
    QStringList captions;
    QTimer::singleShot(0, [&captions] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // Read while the box is still up, in this fixed order, which is the order of the expected
        // captions whatever the layout on screen.
        for (const auto button : {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel})
            captions << box->button(button)->text();
        box->button(QMessageBox::Cancel)->click();
    });
    EXPECT_EQ(askQuestion(QStringLiteral("変更を保存しますか?"), QuestionButtons::SaveDiscardCancel), Answer::Cancel);
    EXPECT_EQ(captions, (QStringList{QStringLiteral("保存"), QStringLiteral("保存しない"), QStringLiteral("キャンセル")}));
    setQuestionHandler(previous);
}

// A message shown while a window-modal progress dialog runs belongs to that dialog: it comes up in front of it
// and of the window under it, and is the modal widget the user answers.
TEST(MessageBox, StandsInFrontOfTheProgressDialogShown)
{
    const MessageHandler previous = setMessageHandler({});
    installMessageBoxHandler();
    QWidget window;
    window.show();
    QProgressDialog progress(&window);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.show();
    // Filled in by the timer while the box exists and checked after showMessage returns; if no box
    // came up, these starting values fail the checks.
    QWidget *owner = nullptr;
    bool activeModal = false;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        activeModal = box->isModal();
        owner = box->parentWidget();
        box->button(QMessageBox::Ok)->click();
    });
    showMessage(QStringLiteral("a.xmlの読み込みに失敗しました"));
    EXPECT_TRUE(activeModal);
    // The parent is the progress dialog, not the window below it, which is what keeps the box in
    // front of both.
    EXPECT_EQ(owner, &progress);
    setMessageHandler(previous);
}

} // namespace
} // namespace platform
