/*
 * Passes questions to one process-wide handler slot, which a recorder takes over from its
 * construction to its destruction. With the slot empty, the question is logged and the refusing
 * answer returned.
 */
#include "platform/question.h"

#include "platform/messages.h"

#include <QDebug>

#include <utility>

namespace platform {

namespace {
QuestionHandler &currentQuestionHandler()
{
    static QuestionHandler handler;
    return handler;
}

Answer refusal(QuestionButtons buttons)
{
    return buttons == QuestionButtons::YesNo ? Answer::No : Answer::Cancel;
}
} // namespace

Answer askQuestion(const QString &question, QuestionButtons buttons)
{
    const QString text = shownMessageText(question);
    if (const auto &handler = currentQuestionHandler())
        return handler(text, buttons);
    qInfo().noquote() << "question declined:" << text;
    return refusal(buttons);
}

QuestionHandler setQuestionHandler(QuestionHandler handler)
{
    return std::exchange(currentQuestionHandler(), std::move(handler));
}

// The handler captures this and uses mQuestions and mAnswers, so mPrevious, whose initializer
// installs it, must stay declared after them.
QuestionRecorder::QuestionRecorder(QList<Answer> answers)
    : mAnswers(std::move(answers)),
      mPrevious(setQuestionHandler([this](const QString &text, QuestionButtons buttons) {
          mQuestions.append(text);
          return mAnswers.isEmpty() ? refusal(buttons) : mAnswers.takeFirst();
      }))
{
}

QuestionRecorder::~QuestionRecorder()
{
    // Nested recorders must end in reverse order of creation, or a handler of a destroyed recorder
    // is put back.
    setQuestionHandler(std::move(mPrevious));
}

} // namespace platform
