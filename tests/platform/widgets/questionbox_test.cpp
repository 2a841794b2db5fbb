#include "platform/question.h"
#include "platform/widgets/messagebox.h"

#include <QApplication>
#include <QMessageBox>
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
        ASSERT_NE(box, nullptr);
        *seenText = box->windowTitle() + QLatin1Char('|') + box->text();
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
    };
    for (const Case &c : cases) {
        QString seen;
        answerNextBox(c.pressed, &seen);
        EXPECT_EQ(askQuestion(QStringLiteral("孔を追加します"), c.buttons), c.expected);
        EXPECT_EQ(seen, QStringLiteral("Grundora|孔を追加します"));
    }
    setQuestionHandler(previous);
}

} // namespace
} // namespace platform
