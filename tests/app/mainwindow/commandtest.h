#pragma once

#include "drawrecorder.h"
#include "mainformfixture.h"
#include "scripteddialogs.h"

#include <QList>
#include <QTemporaryDir>

#include <memory>

namespace grundora::test {

// A first-shown main window whose commands run scripted dialogs, with a folder for the files a test makes.
class CommandTest : public MainFormTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Answers the questions asked from now on (the refusing button once the answers are used up).
    void answerQuestions(QList<platform::Answer> answers);
    const QStringList &questionsAsked() const;
    // A public boring exchange file of the repository.
    static QString exchangeFile(const QString &name);
    // The preview opened by its command on the boring shown, drawing into recording from now on, and the window
    // active again: the commands act on the focus of the active window, which the preview took.
    void openRecordedPreview();
    QTemporaryDir folder;
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    // The preview's drawings; while it is set, TearDown closes the preview before letting it go.
    std::unique_ptr<RecordingBackends> recording;

private:
    std::unique_ptr<platform::QuestionRecorder> mQuestions;
};

// Writes a survey document of one boring whose record of a colour tone at 2.50 m lacks its name, which an open
// skips and reports; false when it could not be made.
bool WriteSurveyWithSkippedTone(const QString &path);

// The exchange files the import tests use: one survey of Shiga, one of Fukui and two borings of another survey.
inline const QString kShigaFile = QStringLiteral("BOREHOLE_SHIGA_201735400410-BED0009.xml");
inline const QString kShigaSurvey = QStringLiteral("平成29年度 第K29N-8号 姉川補助広域河川改修調査業務委託");
inline const QString kShigaBoring = QStringLiteral("L11+20 No.1");
inline const QString kFukuiFile = QStringLiteral("BOREHOLE_FUKUI_BED10418000011993.xml");
inline const QString kKikNetFiles[] = {QStringLiteral("BOREHOLE_KIK-NET_BED10121000020025.xml"),
                                      QStringLiteral("BOREHOLE_KIK-NET_BED10121000020027.xml")};

} // namespace grundora::test
