/*
 * Shared helpers that let the commands run work with dialogs, progress and an error report. The
 * window's dialogs are created on first use unless some were set before, and exports and imports
 * pass through RunReported, with the report offered for display once the work has ended.
 */
#include "app/widgets/commanddialogs.h"

#include "app/widgets/commandreport.h"
#include "app/widgets/grundoramainform.h"
#include "app/widgets/qtmainformdialogs.h"

#include <QFileInfo>

TMainFormDialogs &CommandDialogs(TGrundoraMainForm &form)
{
    if (!form.Dialogs())
        form.SetDialogs(std::make_shared<TQtMainFormDialogs>());
    return *form.Dialogs();
}

grundora::TBoringStep ProgressSteps(TProgress &progress)
{
    // Holds progress by reference, so the returned function must not be called after the progress
    // object is gone.
    return [&progress](int done, int total) {
        progress.setMaximum(total);
        progress.setValue(done);
    };
}

void ExportWithReport(TMainFormDialogs &dialogs, QWidget *owner, const QString &path,
                      const std::function<void()> &exportOne)
{
    TCommandReport report{TCommandReport::Export, {}};
    RunReported(report, path, exportOne);
    ShowReportIfAny(dialogs, owner, report);
}

int ImportEachFile(TMainFormDialogs &dialogs, QWidget *owner, const QStringList &files,
                   const std::function<void(const QString &path)> &importOne)
{
    const int count = static_cast<int>(files.size());
    const auto progress = dialogs.startProgress(owner, {QString(), count, true});
    TCommandReport report;
    int done = 0;
    // Cancelling is looked at between files only, so a file once begun is finished; an empty list
    // returns 0.
    while (done < count && !progress->wasCanceled()) {
        const QString &path = files[done];
        progress->setLabelText(QStringLiteral("%1を読み込んでいます (%2 / %3)")
                                   .arg(QFileInfo(path).fileName())
                                   .arg(done + 1)
                                   .arg(count));
        RunReported(report, path, [&] { importOne(path); });
        // Counts files tried, whether or not the report gained an entry.
        progress->setValue(++done);
    }
    ShowReportIfAny(dialogs, owner, report);
    return done;
}
