#include "commandtest.h"

#include "testenvironment.h"

#include <QDir>

namespace grundora::test {

void CommandTest::SetUp()
{
    MainFormTest::SetUp();
    answerQuestions({});
    showForm();
    form->SetDialogs(dialogs);
    messages.clear();
}

void CommandTest::TearDown()
{
    MainFormTest::TearDown();
    mQuestions.reset();
}

void CommandTest::answerQuestions(QList<platform::Answer> answers)
{
    mQuestions.reset();
    mQuestions = std::make_unique<platform::QuestionRecorder>(std::move(answers));
}

const QStringList &CommandTest::questionsAsked() const
{
    return mQuestions->questions();
}

QString CommandTest::exchangeFile(const QString &name)
{
    return QDir(publicDataDir(QStringLiteral("boring-xml"))).filePath(name);
}

} // namespace grundora::test
