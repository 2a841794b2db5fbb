#include "app/dialogs/commandreport.h"

#include "app/dialogs/mainformdialogs.h"

namespace {

TReportRow rowOf(const zandrel::TErrorObject &entry)
{
    // A skipped record names its element and why; other entries are whole messages.
    QString reason = entry.message;
    if (!entry.thirdArgument.isEmpty())
        reason += QStringLiteral("（") + entry.thirdArgument + QStringLiteral("）");
    return {entry.secondArgument, entry.depth, reason};
}

} // namespace

std::vector<TReportRow> ReportRows(const zandrel::TErrorLists &lists)
{
    std::vector<TReportRow> rows;
    rows.reserve(lists.errors.size() + lists.warnings.size());
    for (const auto *list : {&lists.errors, &lists.warnings}) {
        for (const zandrel::TErrorObject &entry : *list)
            rows.push_back(rowOf(entry));
    }
    return rows;
}

void RunReported(TCommandReport &report, const QString &path, const std::function<void()> &work)
{
    zandrel::TErrorLists lists;
    {
        zandrel::TErrorScope scope;
        work();
        lists = scope.take();
    }
    if (!lists.empty())
        report.files.push_back({path, ReportRows(lists)});
}

void ShowReportIfAny(TMainFormDialogs &dialogs, QWidget *owner, const TCommandReport &report)
{
    if (!report.empty())
        dialogs.showReport(owner, report);
}
