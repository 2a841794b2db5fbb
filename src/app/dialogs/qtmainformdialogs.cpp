#include "app/dialogs/qtmainformdialogs.h"

#include "app/dialogs/commandreportdialog.h"
#include "app/dialogs/importselectdialog.h"
#include "app/dialogs/initselectdialog.h"
#include "app/dialogs/setupdialog.h"
#include "stb/widgets/selectstbdtdverdialog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>

#include <limits>

namespace {

// The cancel button stops a command halfway: it takes a click, or Escape on the dialog, never a key meant for
// something else. It never holds the focus and is no default button, so an Enter or a space typed at a question
// that has just closed cannot press it.
QPushButton *deliberateCancelButton()
{
    auto *button = new QPushButton(QStringLiteral("キャンセル"));
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

class TQtProgress : public TProgress
{
public:
    TQtProgress(QWidget *owner, const TProgressSetup &setup, std::chrono::milliseconds showDelay)
        : mDialog(std::make_unique<QProgressDialog>(owner)), mShowDelay(showDelay)
    {
        mDialog->setWindowModality(Qt::WindowModal);
        mDialog->setAutoReset(false);
        mDialog->setAutoClose(false);
        mDialog->setLabelText(setup.label);
        mDialog->setCancelButton(setup.cancellable ? deliberateCancelButton() : nullptr);
        mDialog->setRange(0, setup.maximum);
        // The dialog never comes up by its own timer: that timer fires in any event loop, the loop of a question
        // that the work asks included, and the dialog would come up over the question and take its keyboard. It
        // comes up at a step instead, once the delay has passed.
        mDialog->setMinimumDuration(std::numeric_limits<int>::max());
        mDialog->setValue(0);
        mStarted.start();
        if (showDelay.count() <= 0)
            mDialog->show();
    }

    // A dialog that came up took the owner's activation, which the platform need not give back when it goes: the
    // keyboard returns to the owner, or the next keys (a menu's access key after an open) reach no window and
    // later ones an edit of it.
    ~TQtProgress() override
    {
        const bool shown = mDialog->isVisible();
        const QPointer<QWidget> owner = mDialog->parentWidget() ? mDialog->parentWidget()->window() : nullptr;
        mDialog.reset();
        if (shown && owner && owner->isVisible())
            owner->activateWindow();
    }
    TQtProgress(const TQtProgress &) = delete;
    TQtProgress &operator=(const TQtProgress &) = delete;

    void setLabelText(const QString &text) override { mDialog->setLabelText(text); }
    void setMaximum(int maximum) override { mDialog->setMaximum(maximum); }

    void setValue(int value) override
    {
        mDialog->setValue(value);
        if (!mDialog->isVisible() && mStarted.hasExpired(mShowDelay.count()))
            mDialog->show();
        // Each step keeps the windows painted. The dialog up takes its cancel button's click (it is modal, nothing
        // else takes input); until it is up, the user's input waits until the work is done.
        QCoreApplication::processEvents(mDialog->isVisible() ? QEventLoop::AllEvents
                                                             : QEventLoop::ExcludeUserInputEvents);
    }

    bool wasCanceled() const override { return mDialog->wasCanceled(); }

private:
    std::unique_ptr<QProgressDialog> mDialog;
    std::chrono::milliseconds mShowDelay;
    QElapsedTimer mStarted;
};

QStringList runFileDialog(QWidget *owner, const TFileDialogSetup &setup)
{
    QFileDialog dialog(owner);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(NameFiltersOf(setup.filter));
    dialog.setDefaultSuffix(setup.defaultSuffix);
    switch (setup.kind) {
    case TFileDialogSetup::OpenOne:
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(setup.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        break;
    case TFileDialogSetup::OpenMany:
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFiles);
        break;
    case TFileDialogSetup::Save:
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        break;
    }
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
