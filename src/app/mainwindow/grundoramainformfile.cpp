#include "app/mainwindow/grundoramainform.h"

#include "app/preview/boringheadertext.h"
#include "app/dialogs/commandrun.h"
#include "app/dialogs/commandreport.h"
#include "app/dialogs/filedialogsetup.h"
#include "app/preview/previewform.h"
#include "app/dialogs/shellexecute.h"
#include "app/mainwindow/loopturns.h"
#include "document/boringcaption.h"
#include "foundation/errors/offthread.h"
#include "platform/failurereasons.h"
#include "platform/loadtoldonce.h"
#include "platform/messages.h"
#include "platform/question.h"
#include "platform/text.h"

#include "platform/widgets/waitcursor.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabBar>

#include <functional>
#include <utility>

// The document commands, the hatch and unit settings, the manual, and adding and deleting borings.

using platform::WaitCursor;

namespace {

// Runs work on the document under a progress dialog "<file name><doing>", a step per boring. Taking a file over
// and committing one are all or nothing, so the dialog has no cancel button. What the work's readers or writers
// said goes into report, for the command to show when it is done. The file's own work runs on a thread of its own
// while the window goes on being drawn; user input waits until the command is done.
bool withBoringSteps(TGrundoraMainForm &form, const QString &path, const QString &doing, TCommandReport &report,
                     const std::function<bool(const grundora::TBoringStep &, const TFileJobRunner &)> &work)
{
    const auto progress = form.CommandDialogs().startProgress(&form, {QFileInfo(path).fileName() + doing, 0, false});
    const grundora::TBoringStep shown = ProgressSteps(*progress);
    LoopTurns turns(form.turnEvery);
    const grundora::TBoringStep step = [&](int done, int total) {
        shown(done, total);
        turns.step();
    };
    const TFileJobRunner aside = [](const std::function<void()> &job) { zandrel::runOffThread(job); };
    bool done = false;
    RunReported(report, path, [&] { done = work(step, aside); });
    return done;
}

} // namespace

// A survey without a file is proposed under its name, with the characters a file name cannot hold on the common
// desktops made "_"; a survey without a name proposes none.
QString ProposedSurveyFileName(const QString &surveyName)
{
    return ProposedFileName(surveyName, QStringLiteral("gdx"));
}

// The recent list is written as soon as it changes, so that a program ended by force still knows the files.
void TGrundoraMainForm::storeRecentFiles()
{
    const QString path = TGrundoraSettingData::LastSettingFileName();
    const platform::TFailureReasons reasons;
    if (!settingData.SaveLastSetting(path, true))
        tellSettingsNotSaved(QStringList{path + QStringLiteral("の保存に失敗しました")} + reasons.texts(), {});
}

void TGrundoraMainForm::tellSettingsNotSaved(const QStringList &lastStateLines, const QStringList &placementLines)
{
    QStringList lines;
    if (!lastStateLines.isEmpty() && !std::exchange(mLastStateFailureTold, true))
        lines << lastStateLines;
    if (!placementLines.isEmpty() && !std::exchange(mPlacementFailureTold, true))
        lines << placementLines;
    lines.removeDuplicates();
    if (!lines.isEmpty())
        platform::showMessage(lines.join(QLatin1Char('\n')));
}

void TGrundoraMainForm::mfNewClick()
{
    if (!QuerySaveChanges())
        return;
    TMainFormDialogs &dialogs = CommandDialogs();
    const int method = dialogs.initSelect(this);
    if (method < 0)
        return;
    // The survey open stays until the files to start from are chosen: a cancelled choice changes nothing.
    QStringList files;
    if (method == 1) {
        files = dialogs.openFileNames(this, OpenBedDialog());
        if (files.isEmpty())
            return;
    }
    ResetDocument();
    TCommandReport report;
    if (method == 1) {
        // The reset survey holds one empty boring, which the first file fills; every other one is appended, so
        // the borings stand in the order of the files read.
        QStringList read;
        report = ImportEachFile(dialogs, this, files, [&](const QString &path) {
            if (!ImportBoringFile(path, QString(), QString(), true))
                return false;
            read << path;
            return true;
        });
        keepFirstSurveyName(read, report);
    }
    {
        const QSignalBlocker blocker(BoringTabs);
        BoringTabs->setCurrentIndex(0);
    }
    RefreshDocumentView();
    ShowReportIfAny(dialogs, this, report);
}

// A survey has one name: the first boring's. Borings read from files of another survey take it, and the report
// names them with the name their file gave.
void TGrundoraMainForm::keepFirstSurveyName(const QStringList &readFiles, TCommandReport &report)
{
    const auto &borings = settingData.data.borings;
    if (borings.empty())
        return;
    const QString kept = borings.front()->log.info.surveyName;
    QStringList others;
    for (std::size_t i = 1; i < borings.size(); ++i) {
        TBoringLogInfo &info = borings[i]->log.info;
        if (info.surveyName == kept)
            continue;
        const QString file = i < std::size_t(readFiles.size()) ? QFileInfo(readFiles[qsizetype(i)]).fileName() : QString();
        others << QStringLiteral("%1（%2）: %3").arg(BoringTabCaption(info.boringName), file, info.surveyName);
        info.surveyName = kept;
    }
    if (!others.isEmpty()) {
        report.lists.push_back(
            {QStringLiteral("調査名は「%1」にしました。次の孔のファイルは別の調査名でした").arg(kept), others});
    }
}

void TGrundoraMainForm::mfOpenClick()
{
    if (!QuerySaveChanges())
        return;
    TFileDialogSetup setup = OpenDataDialog();
    setup.folder = OpenStartFolder(settingData.fileName, settingData.recentFiles);
    const QStringList chosen = CommandDialogs().openFileNames(this, setup);
    if (chosen.isEmpty())
        return;
    const WaitCursor wait;
    OpenDocument(chosen.first());
}

void TGrundoraMainForm::mfSaveClick()
{
    saveDocumentToItsFile();
}

void TGrundoraMainForm::mfSaveAsClick()
{
    saveDocumentAs();
}

bool TGrundoraMainForm::saveDocumentToItsFile()
{
    if (settingData.fileName.isEmpty())
        return saveDocumentAs();
    const WaitCursor wait;
    // The path is copied: saving records it again.
    return SaveDocument(QString(settingData.fileName));
}

bool TGrundoraMainForm::saveDocumentAs()
{
    // Told before a name is asked for.
    if (!headerTextsRead())
        return false;
    TFileDialogSetup setup = SaveDataDialog();
    if (!settingData.fileName.isEmpty()) {
        const QFileInfo file(settingData.fileName);
        setup.folder = file.absolutePath();
        setup.fileName = file.fileName();
    } else {
        setup.fileName = ProposedSurveyFileName(SurveyEdit->text());
    }
    const QString path = CommandDialogs().saveFileName(this, setup);
    if (path.isEmpty())
        return false;
    const WaitCursor wait;
    return SaveDocument(path);
}

// The sender is a recent-file item; its data holds its index in the recent list.
void TGrundoraMainForm::mfHistsClick()
{
    const auto *item = qobject_cast<const QAction *>(sender());
    if (!item)
        return;
    bool isIndex = false;
    const int index = item->data().toInt(&isIndex);
    if (!isIndex || index < 0 || index >= settingData.recentFiles.size())
        return;
    // A copy: opening reorders the list the entry lives in, and the question may save into it.
    const QString path = settingData.recentFiles[index];
    if (QuerySaveChanges())
        OpenDocument(path);
}

bool TGrundoraMainForm::OpenDocument(const QString &path)
{
    TCommandReport report{TCommandReport::Open, {}, {}};
    // A file that does not open is told in one message naming it, not first in the parser's own box.
    const bool loaded = platform::loadToldOnce(path + QStringLiteral("の読み込みに失敗しました"), [&] {
        return withBoringSteps(*this, path, QStringLiteral("を開いています"), report,
                               [&](const grundora::TBoringStep &step, const TFileJobRunner &aside) {
                                   return settingData.LoadFromFile(path, step, aside);
                               });
    });
    if (!loaded)
        return false;
    forgetLeavingTold();
    mModified = false;
    RefreshDocumentView();
    UpdateHistoryMenu();
    storeRecentFiles();
    ShowReportIfAny(CommandDialogs(), this, report);
    return true;
}

bool TGrundoraMainForm::SaveDocument(const QString &path)
{
    // A height or survey date that does not read is not saved as some other value: the save stops at its edit.
    if (!headerTextsRead())
        return false;
    if (!StoreBoring()) {
        platform::showMessage(QStringLiteral("データの保存準備に失敗しました。内部データが破損している可能性があります"));
        return false;
    }
    const platform::TFailureReasons reasons;
    TCommandReport report{TCommandReport::Save, {}, {}};
    const bool saved = withBoringSteps(*this, path, QStringLiteral("を保存しています"), report,
                                       [&](const grundora::TBoringStep &step, const TFileJobRunner &aside) {
                                           return settingData.SaveToFile(path, step, aside);
                                       });
    if (!saved) {
        platform::showMessage(reasons.message(path + QStringLiteral("の保存に失敗しました")));
        return false;
    }
    forgetLeavingTold();
    mModified = false;
    UpdateHistoryMenu();
    UpdateCaption();
    storeRecentFiles();
    ShowReportIfAny(CommandDialogs(), this, report);
    return true;
}

void TGrundoraMainForm::mfLoadHachClick()
{
    const QStringList chosen = CommandDialogs().openFileNames(this, OpenHachDialog());
    if (chosen.isEmpty())
        return;
    // The survey's hatch set goes: the report says so, with both counts.
    TCommandReport report;
    bool loaded = false;
    RunReported(report, chosen.first(), [&] { loaded = settingData.ReplaceHatchFromFile(chosen.first()); });
    if (!loaded) {
        platform::showMessage(QStringLiteral("ハッチの読み込みに失敗しました"));
        return;
    }
    SetModified();
    UpdatePreview();
    ShowReportIfAny(CommandDialogs(), this, report);
}

void TGrundoraMainForm::msSetupClick()
{
    // A cell text or header text refused stops the command at its place before the dialog comes, as it stops a
    // save; else its message would come over the dialog.
    if (!openCellTaken() || !headerTextsRead())
        return;
    StoreBoring();
    if (!CommandDialogs().setup(this, settingData))
        return;
    SetModified();
    // The sheets show their values in the new units.
    ShowBoring(BoringTabs->currentIndex());
    UpdatePreview();
}

void TGrundoraMainForm::msDefaultHachClick()
{
    if (platform::askQuestion(QStringLiteral("標準ハッチを読み込みします"), platform::QuestionButtons::YesNo)
        != platform::Answer::Yes)
        return;
    if (!settingData.LoadDefaultHatch()) {
        platform::showMessage(QStringLiteral("ハッチの読み込みに失敗しました"));
        return;
    }
    SetModified();
    UpdatePreview();
}

void TGrundoraMainForm::mhManualClick()
{
    zandrel::OpenManual(zandrel::ProgramManualName);
}

void TGrundoraMainForm::meAddBoringClick()
{
    // A header text refused stops the command at its edit, as it stops a save.
    if (!headerTextsRead())
        return;
    if (platform::askQuestion(QStringLiteral("孔を追加します"), platform::QuestionButtons::YesNo)
        != platform::Answer::Yes)
        return;
    // What was typed into the header but not yet left belongs to the boring shown so far.
    StoreBoring();
    const int index = AppendBoringTab();
    SetModified();
    {
        const QSignalBlocker blocker(BoringTabs);
        BoringTabs->setCurrentIndex(index);
    }
    ShowBoring(index);
    UpdatePreview();
}

void TGrundoraMainForm::meDeleteBoringClick()
{
    const int tab = BoringTabs->currentIndex();
    const auto &borings = settingData.data.borings;
    if (tab < 0 || tab >= static_cast<int>(borings.size()))
        return;
    const QString caption = BoringTabs->tabText(tab);
    const QString subject =
        caption == grundora::UnnamedBoringCaption() ? QStringLiteral("現在選択中の") : caption;
    if (platform::askQuestion(subject + QStringLiteral("孔を削除します"), platform::QuestionButtons::YesNo)
        != platform::Answer::Yes)
        return;
    // The boring lives on until the window and an open preview have moved to another one.
    const std::shared_ptr<grundora::TBoring> deleted = borings[tab];
    settingData.data.DeleteBoring(tab);
    SetModified();
    currentBoring = nullptr;
    currentBoringIndex = -1;
    UpdateBoringTabs();
    UpdatePreview(PreviewTabs::All);
}
