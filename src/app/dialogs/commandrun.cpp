#include "app/dialogs/commandrun.h"

#include "platform/messages.h"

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

namespace {

const QString kFailedHeadlineEnd = QStringLiteral("の読み込みに失敗しました");

// Shows each message as before and remembers that it did.
class MessagesPassedOn
{
public:
    MessagesPassedOn()
        : mPrevious(platform::setMessageHandler([this](const QString &text) {
            ++mCount;
            if (mPrevious)
                mPrevious(text);
        }))
    {
    }
    ~MessagesPassedOn() { platform::setMessageHandler(mPrevious); }
    MessagesPassedOn(const MessagesPassedOn &) = delete;
    MessagesPassedOn &operator=(const MessagesPassedOn &) = delete;

    int count() const { return mCount; }

private:
    int mCount = 0;
    platform::MessageHandler mPrevious;
};

// Why a file of several did not come in, from the messages it would have shown: their lines without the headline
// naming the file; where it showed none, what its lists received; a file that left neither was declined at a
// question.
QString notReadReason(const QStringList &held, const std::vector<TReportRow> &rows)
{
    QStringList reasons;
    for (const QString &message : held) {
        for (const QString &line : message.split(QLatin1Char('\n'))) {
            if (!line.isEmpty() && !line.endsWith(kFailedHeadlineEnd) && !reasons.contains(line))
                reasons << line;
        }
    }
    if (held.isEmpty()) {
        for (const TReportRow &row : rows) {
            if (!row.reason.isEmpty() && !reasons.contains(row.reason))
                reasons << row.reason;
        }
    }
    if (!reasons.isEmpty())
        return reasons.join(QStringLiteral(" "));
    return held.isEmpty() ? QStringLiteral("インポートを取りやめました") : QStringLiteral("読み込めませんでした");
}

// The messages a file of several that came in would have shown go to its part of the report.
void reportHeldMessages(TCommandReport &report, const QString &path, const QStringList &held)
{
    if (held.isEmpty())
        return;
    if (report.files.empty() || report.files.back().path != path)
        report.files.push_back({path, {}});
    for (const QString &message : held)
        report.files.back().rows.push_back({QString(), QString(), message});
}

} // namespace

// One file keeps its own message when it does not come in, and then is not reported once more. Of several files,
// none stops the loop with a box: what each would have shown goes to the report, so that an import of hundreds
// of files can run unattended.
TCommandReport ImportEachFile(TMainFormDialogs &dialogs, QWidget *owner, const QStringList &files,
                              const std::function<bool(const QString &path)> &importOne)
{
    const int count = static_cast<int>(files.size());
    const bool several = count > 1;
    const auto progress = dialogs.startProgress(owner, {QString(), count, true});
    TCommandReport report;
    QStringList notRead;
    int done = 0;
    while (done < count && !progress->wasCanceled()) {
        const QString &path = files[done];
        const QString name = QFileInfo(path).fileName();
        progress->setLabelText(QStringLiteral("%1を読み込んでいます (%2 / %3)").arg(name).arg(done + 1).arg(count));
        bool read = false;
        // A file that did not come in is named once, under the files not read, with its reason: what its lists
        // received is in that reason (or moot, nothing of the file having come in), not in a part of its own.
        const std::size_t reportedFiles = report.files.size();
        if (several) {
            QStringList held;
            {
                const platform::MessageRecorder recorder;
                RunReported(report, path, [&] { read = importOne(path); });
                held = recorder.messages();
            }
            if (read) {
                reportHeldMessages(report, path, held);
            } else {
                std::vector<TReportRow> rows;
                if (report.files.size() > reportedFiles) {
                    rows = std::move(report.files.back().rows);
                    report.files.resize(reportedFiles);
                }
                notRead << name + QStringLiteral(": ") + notReadReason(held, rows);
            }
        } else {
            int told = 0;
            {
                const MessagesPassedOn shown;
                RunReported(report, path, [&] { read = importOne(path); });
                told = shown.count();
            }
            if (!read && told > 0)
                report.files.resize(reportedFiles);
            else if (!read)
                notRead << name;
        }
        progress->setValue(++done);
    }
    for (const QString &path : files.mid(done))
        notRead << QFileInfo(path).fileName() + QStringLiteral(": 中止したため読み込んでいません");
    if (!notRead.isEmpty())
        report.lists.push_back({QStringLiteral("読み込まなかったファイル"), notRead});
    return report;
}
