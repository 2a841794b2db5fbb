#include "app/dialogs/commandrun.h"

#include <QFileInfo>

grundora::TBoringStep ProgressSteps(TProgress &progress)
{
    return [&progress](int done, int total) {
        progress.setMaximum(total);
        progress.setValue(done);
    };
}

void ExportWithReport(TMainFormDialogs &dialogs, QWidget *owner, const QString &path,
                      const std::function<void()> &exportOne)
{
    TCommandReport report{TCommandReport::Export, {}, {}};
    RunReported(report, path, exportOne);
    ShowReportIfAny(dialogs, owner, report);
}

TCommandReport ImportEachFile(TMainFormDialogs &dialogs, QWidget *owner, const QStringList &files,
                              const std::function<bool(const QString &path)> &importOne)
{
    const int count = static_cast<int>(files.size());
    const auto progress = dialogs.startProgress(owner, {QString(), count, true});
    TCommandReport report;
    QStringList notRead;
    int done = 0;
    while (done < count && !progress->wasCanceled()) {
        const QString &path = files[done];
        progress->setLabelText(QStringLiteral("%1を読み込んでいます (%2 / %3)")
                                   .arg(QFileInfo(path).fileName())
                                   .arg(done + 1)
                                   .arg(count));
        bool read = false;
        RunReported(report, path, [&] { read = importOne(path); });
        if (!read)
            notRead << QFileInfo(path).fileName();
        progress->setValue(++done);
    }
    for (const QString &path : files.mid(done))
        notRead << QFileInfo(path).fileName();
    if (!notRead.isEmpty())
        report.lists.push_back({QStringLiteral("読み込まなかったファイル"), notRead});
    return report;
}
