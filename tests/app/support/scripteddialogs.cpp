/*
 * Answers the program's dialogs from queues filled beforehand and records what each was asked, so
 * a run needs no user. Each call takes the front answer of its queue, and an empty queue counts as
 * a cancel. Setup and progress go further: setup passes its answer through the real dialog's
 * controls, and progress can drive a real progress display while recording its steps.
 */
#include "scripteddialogs.h"

#include "app/dialogs/qtmainformdialogs.h"
#include "app/dialogs/radiogroup.h"
#include "app/dialogs/setupdialog.h"

#include <QProgressDialog>
#include <QWidget>

namespace grundora::test {

namespace {

// Takes the answer out of the queue, so answers must be queued in the order of the calls. Both
// arguments must agree on T, which is why callers spell out the cancelled value's type.
template <typename T> T next(QList<T> &answers, T cancelled)
{
    return answers.isEmpty() ? cancelled : answers.takeFirst();
}

// Writes each call into a record shared with ScriptedDialogs and passes it on to the real progress
// when there is one.
class ScriptedProgress : public TProgress
{
public:
    ScriptedProgress(std::shared_ptr<ScriptedDialogs::Progress> record, std::optional<int> cancelAt,
                     std::unique_ptr<TProgress> real, QWidget *owner)
        : mRecord(std::move(record))
        , mCancelAt(cancelAt)
        , mReal(std::move(real))
        , mOwner(owner)
    {
        // Reads the setup out of the record, so startProgress must fill it in before constructing
        // this.
        mRecord->maximum = mRecord->setup.maximum;
    }

    void setLabelText(const QString &text) override
    {
        mRecord->labels << text;
        if (mReal)
            mReal->setLabelText(text);
    }

    void setMaximum(int maximum) override
    {
        mRecord->maximum = maximum;
        if (mReal)
            mReal->setMaximum(maximum);
    }

    void setValue(int value) override
    {
        mRecord->values << value;
        if (!mReal)
            return;
        mReal->setValue(value);
        // Looked up after the real progress has taken the value, since that step may be what shows
        // the dialog. Each step overwrites the flag, leaving the state at the last one.
        const auto *dialog = mOwner ? mOwner->findChild<QProgressDialog *>() : nullptr;
        mRecord->visibleAtLastStep = dialog && dialog->isVisible();
    }

    bool wasCanceled() const override
    {
        if (mReal && mReal->wasCanceled())
            return true;
        // Judged by the latest value: with a limit of 50, a step to 40 goes on and a step to 50 or
        // 60 cancels. Before the first step the limit has no effect.
        return mCancelAt && !mRecord->values.isEmpty() && mRecord->values.last() >= *mCancelAt;
    }

private:
    std::shared_ptr<ScriptedDialogs::Progress> mRecord;
    std::optional<int> mCancelAt;
    std::unique_ptr<TProgress> mReal;
    QWidget *mOwner;
};

} // namespace

QStringList ScriptedDialogs::openFileNames(QWidget *, const TFileDialogSetup &setup)
{
    fileDialogs << setup;
    return next(openAnswers, QStringList());
}

QString ScriptedDialogs::saveFileName(QWidget *, const TFileDialogSetup &setup)
{
    fileDialogs << setup;
    return next(saveAnswers, QString());
}

int ScriptedDialogs::initSelect(QWidget *)
{
    return next(initAnswers, -1);
}

int ScriptedDialogs::importSelect(QWidget *)
{
    return next(importAnswers, -1);
}

bool ScriptedDialogs::setup(QWidget *owner, TGrundoraSettingData &holder)
{
    // A queued empty optional and an empty queue both end here as a cancel, with the holder left
    // as it was.
    const std::optional<QList<int>> answer = next(setupAnswers, std::optional<QList<int>>());
    if (!answer)
        return false;
    TSetupDialog dialog(owner);
    dialog.LoadSettings(holder);
    TRadioGroup *groups[] = {dialog.ParticleSizeTypeRadios, dialog.DensityUnitRadios, dialog.PressureUnitRadios,
                                   dialog.PermeabilityUnitRadios};
    // Answers go to the groups in the order of the array. A shorter list leaves the remaining
    // groups as loaded: {1, 0} sets particle size and density only. Entries past the fourth are
    // ignored.
    for (int i = 0; i < 4 && i < answer->size(); ++i)
        groups[i]->setItemIndex(answer->at(i));
    return dialog.StoreSettings(holder);
}

void ScriptedDialogs::showReport(QWidget *, const TCommandReport &report)
{
    reports << report;
}

QString ScriptedDialogs::selectFolder(QWidget *, const QString &prompt)
{
    folderPrompts << prompt;
    return next(folderAnswers, QString());
}

std::optional<int> ScriptedDialogs::selectStbVersion(QWidget *)
{
    return next(versionAnswers, std::optional<int>());
}

std::unique_ptr<TProgress> ScriptedDialogs::startProgress(QWidget *owner, const TProgressSetup &setup)
{
    // Shared between the list and the returned progress, so it can still be read after the caller
    // has destroyed the progress.
    auto record = std::make_shared<Progress>();
    record->setup = setup;
    progresses << record;
    std::unique_ptr<TProgress> real;
    if (realProgressDelay)
        real = TQtMainFormDialogs(*realProgressDelay).startProgress(owner, setup);
    return std::make_unique<ScriptedProgress>(record, cancelAtValue, std::move(real), owner);
}

} // namespace grundora::test
