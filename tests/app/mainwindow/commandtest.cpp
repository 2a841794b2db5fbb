/*
 * Prepares a shown main window whose dialogs and questions are answered by script, and takes it
 * down again. A recorder of the preview's drawings is added on request, and a helper makes a
 * survey file with one unreadable tone by editing the XML text of a saved survey.
 */
#include "commandtest.h"

#include "app/preview/previewform.h"
#include "document/grundorasettingdata.h"
#include "document/settingcontainer.h"
#include "testenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

namespace grundora::test {

void CommandTest::SetUp()
{
    MainFormTest::SetUp();
    // Installed before the window is shown, so a question asked while showing is already answered.
    answerQuestions({});
    showForm();
    form->SetDialogs(dialogs);
    messages.clear();
}

void CommandTest::TearDown()
{
    if (recording) {
        ClosePreviewForm();
        // Delivers pending deletions now, so that a preview waiting for its deletion is gone
        // before its recorder.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        recording.reset();
    }
    MainFormTest::TearDown();
    mQuestions.reset();
}

void CommandTest::answerQuestions(QList<platform::Answer> answers)
{
    // The old recorder goes first; assignment alone would create the new one while the old still
    // exists.
    mQuestions.reset();
    mQuestions = std::make_unique<platform::QuestionRecorder>(std::move(answers));
}

const QStringList &CommandTest::questionsAsked() const
{
    return mQuestions->questions();
}

void CommandTest::openRecordedPreview()
{
    // Must exist before the preview is opened.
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

// The survey's XML entry is UTF-16; its empty core record is given a tone without its name.
bool WriteSurveyWithSkippedTone(const QString &path)
{
    TGrundoraSettingData survey;
    survey.AddBoring()->log.info.boringName = QStringLiteral("B-1");
    QByteArray xmlEntry;
    QByteArray jsonEntry;
    if (!survey.SaveToEntries(xmlEntry, jsonEntry))
        return false;
    QString xml = QString::fromUtf16(reinterpret_cast<const char16_t *>(xmlEntry.constData()), xmlEntry.size() / 2);
    const QString emptyCore = QStringLiteral("<コア情報 />");
    // Without this text the replacement would change nothing and the file would hold no record to
    // skip.
    if (!xml.contains(emptyCore))
        return false;
    xml.replace(emptyCore, QStringLiteral("<コア情報><色調><色調_下端深度>2.50</色調_下端深度></色調></コア情報>"));
    const QByteArray skipping(reinterpret_cast<const char *>(xml.utf16()), xml.size() * 2);
    return WriteSettingEntries(path, skipping, jsonEntry);
}

} // namespace grundora::test
