#include "commandtest.h"

#include "app/preview/previewform.h"
#include "testenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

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
    if (recording) {
        ClosePreviewForm();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        recording.reset();
    }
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

void CommandTest::openRecordedPreview()
{
    recording = std::make_unique<RecordingBackends>();
    form->mpGrundoraClick();
    ASSERT_NE(PreviewForm(), nullptr);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

QString CommandTest::exchangeFile(const QString &name)
{
    return QDir(publicDataDir(QStringLiteral("boring-xml"))).filePath(name);
}

} // namespace grundora::test
