#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The one way library code asks the user a question with two buttons (or three: save, discard, cancel). The program installs the widget handler;
// tests install a QuestionRecorder that answers from a script. Without a handler every question is declined.
namespace platform {

enum class QuestionButtons { OkCancel, YesNo, SaveDiscardCancel };
enum class Answer { Ok, Cancel, Yes, No, Save, Discard };

using QuestionHandler = std::function<Answer(const QString &text, QuestionButtons buttons)>;

// Asks text through the installed handler and returns the button pressed; the refusing one (Cancel, or No)
// without a handler.
Answer askQuestion(const QString &text, QuestionButtons buttons);
// Installs handler and returns the previous one (possibly empty).
QuestionHandler setQuestionHandler(QuestionHandler handler);

// Records every question asked while it lives and answers each with the next scripted answer (the refusing
// button once the script is used up); restores the previous handler.
class QuestionRecorder
{
public:
    explicit QuestionRecorder(QList<Answer> answers = {});
    ~QuestionRecorder();
    QuestionRecorder(const QuestionRecorder &) = delete;
    QuestionRecorder &operator=(const QuestionRecorder &) = delete;

    const QStringList &questions() const { return mQuestions; }

private:
    QStringList mQuestions;
    QList<Answer> mAnswers;
    QuestionHandler mPrevious;
};

} // namespace platform
