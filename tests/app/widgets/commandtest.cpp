/*
 * Prepares the main-window fixture for command tests: dialogs and questions are answered from
 * scripts, and helpers read back tab captions and menu entries after a command ran.
 */
#include "commandtest.h"

#include "testenvironment.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTabBar>

namespace grundora::test {

void CommandTest::SetUp()
{
    MainFormTest::SetUp();
    answerQuestions({});
    showForm();
    form->SetDialogs(dialogs);
    // Drops what was shown during start-up, so a test sees the messages of its own steps.
    messages.clear();
}

void CommandTest::TearDown()
{
    // The base class destroys the window first, while the question recorder still exists.
    MainFormTest::TearDown();
    mQuestions.reset();
}

void CommandTest::answerQuestions(QList<platform::Answer> answers)
{
    // make_unique runs before an assignment frees the old object; without this reset two recorders
    // would exist at once for a moment.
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

void CommandTest::showSurvey(const QStringList &boringNames)
{
    form->settingData.data.Clear();
    for (const QString &name : boringNames)
        form->settingData.AddBoring()->log.info.boringName = name;
    form->RefreshDocumentView();
}

QStringList CommandTest::tabCaptions() const
{
    QStringList captions;
    for (int i = 0; i < form->BoringTabs->count(); ++i)
        captions << form->BoringTabs->tabText(i);
    return captions;
}

QStringList CommandTest::recentItems() const
{
    QStringList items;
    for (const QAction *item : form->mfHists->actions())
        items << item->text();
    return items;
}

} // namespace grundora::test
