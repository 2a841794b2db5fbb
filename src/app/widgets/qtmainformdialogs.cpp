/*
 * Answers the main window's dialog requests with real Qt dialogs. Both file requests go through
 * runFileDialog, which turns a TFileDialogSetup into a QFileDialog and reports a cancel as an
 * empty list. The other selections, the setup and the report are passed to their own functions.
 * startProgress returns a TQtProgress that owns its dialog, so destroying that object takes the
 * dialog down.
 */
#include "app/widgets/qtmainformdialogs.h"

#include "app/widgets/commandreportdialog.h"
#include "app/widgets/importselectdialog.h"
#include "app/widgets/initselectdialog.h"
#include "app/widgets/setupdialog.h"
#include "stb/widgets/selectstbdtdverdialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QProgressDialog>

namespace {

class TQtProgress : public TProgress
{
public:
    TQtProgress(QWidget *owner, const TProgressSetup &setup, std::chrono::milliseconds showDelay)
        : mDialog(std::make_unique<QProgressDialog>(owner))
    {
        mDialog->setWindowModality(Qt::WindowModal);
        // Reaching the maximum would otherwise reset and hide the dialog, although the caller may
        // still raise the maximum for more work.
        mDialog->setAutoReset(false);
        mDialog->setAutoClose(false);
        mDialog->setLabelText(setup.label);
        if (setup.cancellable)
            mDialog->setCancelButtonText(QStringLiteral("キャンセル"));
        else
            mDialog->setCancelButton(nullptr);
        // A maximum of 0, the default in TProgressSetup, shows a busy indicator until setMaximum
        // raises it.
        mDialog->setRange(0, setup.maximum);
        mDialog->setMinimumDuration(int(showDelay.count()));
        mDialog->setValue(0);
        // Without a delay it is up at once: the first value only starts its timer, and a message of the first
        // file would come up before it and end behind it.
        if (showDelay.count() <= 0)
            mDialog->show();
    }

    void setLabelText(const QString &text) override { mDialog->setLabelText(text); }
    void setMaximum(int maximum) override { mDialog->setMaximum(maximum); }

    void setValue(int value) override
    {
        // Once visible, the window-modal dialog processes events inside this call. That is how a
        // press on the cancel button gets noticed, and it also means other handlers can run before
        // the call returns.
        mDialog->setValue(value);
        // Until the dialog shows, it turns no event loop itself: keep the windows painted, but hold back the
        // user's input until the work is done.
        if (!mDialog->isVisible())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    bool wasCanceled() const override { return mDialog->wasCanceled(); }

private:
    // The dialog is also a Qt child of the owner, so this object must be destroyed before a
    // non-null owner is.
    std::unique_ptr<QProgressDialog> mDialog;
};

QStringList runFileDialog(QWidget *owner, const TFileDialogSetup &setup)
{
    QFileDialog dialog(owner);
    // Set before the other properties, as Qt asks, since it decides which kind of dialog they act
    // on.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(NameFiltersOf(setup.filter));
    // With the suffix "pdf", a typed "log" comes back as "log.pdf".
    dialog.setDefaultSuffix(setup.defaultSuffix);
    switch (setup.kind) {
    case TFileDialogSetup::OpenOne:
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // Without mustExist, a typed name that does not exist yet is accepted too.
        dialog.setFileMode(setup.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        break;
    case TFileDialogSetup::OpenMany:
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFiles);
        break;
    case TFileDialogSetup::Save:
        // Qt itself asks before an existing file is chosen, since DontConfirmOverwrite is left
        // unset.
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        break;
    }
    // The folder comes before the file name so that a bare name is selected within it; an absolute
    // name moves the dialog to its own folder.
    if (!setup.folder.isEmpty())
        dialog.setDirectory(setup.folder);
    if (!setup.fileName.isEmpty())
        dialog.selectFile(setup.fileName);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

} // namespace

TQtMainFormDialogs::TQtMainFormDialogs(std::chrono::milliseconds showDelay)
    : mShowDelay(showDelay)
{
}

QStringList TQtMainFormDialogs::openFileNames(QWidget *owner, const TFileDialogSetup &setup)
{
    return runFileDialog(owner, setup);
}

QString TQtMainFormDialogs::saveFileName(QWidget *owner, const TFileDialogSetup &setup)
{
    const QStringList chosen = runFileDialog(owner, setup);
    return chosen.isEmpty() ? QString() : chosen.first();
}

int TQtMainFormDialogs::initSelect(QWidget *owner)
{
    return ShowInitSelectDialog(owner);
}

int TQtMainFormDialogs::importSelect(QWidget *owner)
{
    return ShowImportSelectDialog(owner);
}

bool TQtMainFormDialogs::setup(QWidget *owner, TGrundoraSettingData &holder)
{
    return ShowSetupDialog(owner, holder);
}

void TQtMainFormDialogs::showReport(QWidget *owner, const TCommandReport &report)
{
    ShowCommandReportDialog(owner, report);
}

std::unique_ptr<TProgress> TQtMainFormDialogs::startProgress(QWidget *owner, const TProgressSetup &setup)
{
    return std::make_unique<TQtProgress>(owner, setup, mShowDelay);
}

QString TQtMainFormDialogs::selectFolder(QWidget *owner, const QString &prompt)
{
    return RunSaveFolderDialog(owner, prompt);
}

std::optional<int> TQtMainFormDialogs::selectStbVersion(QWidget *owner)
{
    return ShowSelectStbDtdVerDialog(owner);
}
