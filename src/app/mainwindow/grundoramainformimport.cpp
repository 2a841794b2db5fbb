#include "app/mainwindow/grundoramainform.h"

#include "app/dialogs/commandreport.h"
#include "app/dialogs/commandrun.h"
#include "app/preview/previewform.h"
#include "document/bedimport.h"
#include "document/boringfields.h"
#include "platform/failurereasons.h"
#include "platform/loadtoldonce.h"
#include "platform/memoryshortage.h"
#include "platform/messages.h"
#include "stb/stbio.h"
#include "stb/testdatatext.h"
#include "stb/widgets/stbsheetdialog.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabBar>

// The exchange commands: boring exchange files in and out, soil test result tables in and out through their
// editor, the laboratory result table out.


void TGrundoraMainForm::mfImportClick()
{
    // A header text refused stops the command at its edit, as it stops a save.
    if (!headerTextsRead())
        return;
    TMainFormDialogs &dialogs = CommandDialogs();
    const QStringList files = dialogs.openFileNames(this, OpenBedDialog());
    if (files.isEmpty())
        return;
    const QString surveyName = SurveyEdit->text();
    const QString datumText = ElevationTextEdit->text();
    ImportFiles(dialogs, files, QStringLiteral("複数選択されたため、全て新規の孔としてインポートします"),
                [&](const QString &path, bool asNew) { return ImportBoringFile(path, surveyName, datumText, asNew); });
}

void TGrundoraMainForm::ImportFiles(TMainFormDialogs &dialogs, const QStringList &files,
                                    const QString &severalFilesMessage,
                                    const std::function<bool(const QString &path, bool asNew)> &importOne)
{
    StoreBoring();
    bool asNew = true;
    if (files.size() == 1) {
        const int choice = dialogs.importSelect(this);
        if (choice < 0)
            return;
        asNew = choice == 1;
    } else {
        platform::showMessage(severalFilesMessage);
    }
    // The first file as new fills the shown boring when it is empty, else it comes after the last one.
    const int shownTab = BoringTabs->currentIndex();
    const int firstNew = currentBoring && !grundora::HoldsData(*currentBoring) ? currentBoringIndex
                                                                     : int(settingData.data.borings.size());
    int imported = 0;
    const TCommandReport report = ImportEachFile(dialogs, this, files, [&](const QString &path) {
        const bool read = importOne(path, asNew);
        imported += read ? 1 : 0;
        return read;
    });
    if (asNew) {
        // The tabs are rebuilt for the new borings; the first boring the import brought is shown.
        UpdateBoringTabs();
        const QSignalBlocker blocker(BoringTabs);
        BoringTabs->setCurrentIndex(imported > 0 ? firstNew : shownTab);
    }
    if (currentBoring) {
        SurveyEdit->setText(currentBoring->log.info.surveyName);
        ElevationTextEdit->setText(currentBoring->log.info.heightDatum);
    }
    ShowBoring(BoringTabs->currentIndex());
    // Once for the whole command, after every file: an open preview shows what was read, under the names read.
    UpdatePreview(PreviewTabs::All);
    ShowReportIfAny(dialogs, this, report);
}

void TGrundoraMainForm::mfExportClick()
{
    // A header text refused stops the command at its edit, as it stops a save.
    if (!headerTextsRead())
        return;
    TFileDialogSetup setup = SaveBedDialog();
    if (!settingData.fileName.isEmpty()) {
        const QFileInfo document(settingData.fileName);
        setup.folder = document.absolutePath();
        setup.fileName = document.completeBaseName() + QStringLiteral(".bdf");
    }
    const QString path = CommandDialogs().saveFileName(this, setup);
    if (path.isEmpty())
        return;
    StoreBoring();
    if (currentBoring)
        ExportWithReport(CommandDialogs(), this, path, [&] { ExportBoringToBed(path, currentBoring->log); });
}

void TGrundoraMainForm::mfStbImpotClick()
{
    // A header text refused stops the command at its edit, as it stops a save.
    if (!headerTextsRead())
        return;
    TMainFormDialogs &dialogs = CommandDialogs();
    const QStringList files = dialogs.openFileNames(this, OpenStbDialog());
    if (files.isEmpty())
        return;
    ImportFiles(dialogs, files, QStringLiteral("複数選択されたため、全て新規のデータとしてインポートします"),
                [this](const QString &path, bool asNew) { return ImportStbFile(path, asNew); });
}

// The editor works on the survey in place: the boring shown is stored first and shown again afterwards, so that
// the sheets neither miss what was typed before nor write back values the editor replaced.
void TGrundoraMainForm::mfStbExportClick()
{
    // A header text refused stops the command at its edit, as it stops a save.
    if (!headerTextsRead())
        return;
    StoreBoring();
    // The editor changes the survey in place; what it changed is told by the document as saved before and after.
    QByteArray before;
    QByteArray settings;
    settingData.SaveToEntries(before, settings);
    ShowStbSheetDialog(this, settingData.data, CommandDialogs());
    QByteArray after;
    if (!settingData.SaveToEntries(after, settings) || after != before)
        SetModified();
    ShowBoring(BoringTabs->currentIndex());
    // The editor may have renamed any boring.
    UpdatePreview(PreviewTabs::All);
}

// The boring shown is stored first, so cells pasted but not yet stored are in the table too.
void TGrundoraMainForm::mfCsvExportClick()
{
    // A header text refused stops the command at its edit, as it stops a save.
    if (!headerTextsRead())
        return;
    const QString path = CommandDialogs().saveFileName(this, SaveTextDialog());
    if (path.isEmpty() || !currentBoring)
        return;
    StoreBoring();
    const platform::TFailureReasons reasons;
    // Characters the code page lacks go out as "?": the export report names each.
    TCommandReport report{TCommandReport::Export, {}, {}};
    bool saved = false;
    RunReported(report, path, [&] {
        saved = platform::failingOnMemoryShortage([&] { return WriteTestDataText(path, *currentBoring, settingData); });
    });
    if (!saved) {
        platform::showMessage(reasons.message(path + QStringLiteral("の保存に失敗しました")));
        return;
    }
    ShowReportIfAny(CommandDialogs(), this, report);
}

bool TGrundoraMainForm::ImportBoringFile(const QString &path, const QString &surveyName, const QString &datumText,
                                         bool asNew)
{
    if (!asNew && !currentBoring)
        return false;
    // The file goes into a copy first, so that a refused file leaves the document as it was.
    grundora::TBoring imported;
    if (!asNew)
        CopyBoring(imported, *currentBoring);
    if (!ImportBedFileIntoBoring(path, imported, surveyName, datumText, asNew ? BedImportMode::AsNew : BedImportMode::Merge))
        return false;
    TakeImportedBoring(imported, asNew);
    return true;
}

bool TGrundoraMainForm::ImportStbFile(const QString &path, bool asNew)
{
    if (!asNew && !currentBoring)
        return false;
    grundora::TBoring imported;
    if (!asNew)
        CopyBoring(imported, *currentBoring);
    // A file that does not come in is told like every other import's: one message naming it, with the reasons.
    if (!platform::loadToldOnce(path + QStringLiteral("の読み込みに失敗しました"), [&] {
            return ReadStbFile(path, imported, asNew ? StbImport::AsNew : StbImport::Merge);
        }))
        return false;
    TakeImportedBoring(imported, asNew);
    return true;
}

void TGrundoraMainForm::TakeImportedBoring(const grundora::TBoring &imported, bool asNew)
{
    SetModified();
    if (!asNew || (currentBoring && !grundora::HoldsData(*currentBoring)))
        CopyBoring(*currentBoring, imported);
    else
        CopyBoring(*settingData.AddBoring(), imported);
}

void TGrundoraMainForm::CopyBoring(grundora::TBoring &destination, const grundora::TBoring &source)
{
    destination.log = source.log;
    destination.samples = source.samples;
    destination.organizeDate.value = source.organizeDate.value;
    destination.personName.value = source.personName.value;
    destination.folder.value = source.folder.value;
    destination.index.value = source.index.value;
}
