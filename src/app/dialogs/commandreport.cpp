/*
 * Turns the errors and warnings raised by a command's work into report rows and groups them for
 * display. RunReported gathers the rows file by file, ReportSections later splits them by kind
 * under headlines, and ShowReportIfAny hands the report to the dialogs if it holds anything.
 */
#include "app/dialogs/commandreport.h"

#include "app/dialogs/mainformdialogs.h"

#include <algorithm>
#include <iterator>

namespace {

TReportRow rowOf(const zandrel::TErrorObject &entry)
{
    // A skipped record names its element and why; other entries are whole messages.
    QString reason = entry.message;
    // Message "A" with third argument "B" becomes "A（B）".
    if (!entry.thirdArgument.isEmpty())
        reason += QStringLiteral("（") + entry.thirdArgument + QStringLiteral("）");
    return {entry.secondArgument, entry.depth, reason, entry.kind};
}

bool reads(TCommandReport::Kind command)
{
    return command == TCommandReport::Import || command == TCommandReport::Open;
}

} // namespace

QString ReportHeadline(TCommandReport::Kind command, zandrel::TEntryKind rows)
{
    const bool reading = reads(command);
    switch (rows) {
    case zandrel::TEntryKind::NotCarried:
        return reading ? QStringLiteral("次のファイルで読み込めなかった内容があります")
                       : QStringLiteral("次の内容はファイルに書き出せませんでした");
    case zandrel::TEntryKind::TakenIn:
        return reading ? QStringLiteral("次の内容をファイルから取り込みました")
                       : QStringLiteral("次の内容はデータにないため補って書き出しました");
    case zandrel::TEntryKind::Changed:
        return reading ? QStringLiteral("次の内容をファイルのものに置き換えました")
                       : QStringLiteral("次の内容はファイルに合わせて書き出しました");
    }
    // Reached only by a value outside the three kinds; without a default label, compilers can warn
    // when a new enumerator is not handled above.
    return {};
}

std::vector<TReportSection> ReportSections(const TCommandReport &report)
{
    std::vector<TReportSection> sections;
    for (const zandrel::TEntryKind kind :
         {zandrel::TEntryKind::NotCarried, zandrel::TEntryKind::Changed, zandrel::TEntryKind::TakenIn}) {
        TReportSection section{kind, ReportHeadline(report.kind, kind), {}};
        for (const TFileReport &file : report.files) {
            TFileReport ofKind{file.path, {}};
            // A file with rows of two kinds lands in both sections, each time with only the
            // matching rows, in their original order.
            std::ranges::copy_if(file.rows, std::back_inserter(ofKind.rows),
                                 [kind](const TReportRow &row) { return row.kind == kind; });
            if (!ofKind.rows.empty())
                section.files.push_back(std::move(ofKind));
        }
        if (!section.files.empty())
            sections.push_back(std::move(section));
    }
    return sections;
}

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
        // The entries must be taken before the block ends, because scope is destroyed there. If
        // work throws, this line and the push below are skipped, so no rows are added for path.
        lists = scope.take();
    }
    if (!lists.empty())
        report.files.push_back({path, ReportRows(lists)});
}

void ShowReportIfAny(TMainFormDialogs &dialogs, QWidget *owner, const TCommandReport &report)
{
    // Extra lists alone are enough to show the report, even though ReportSections makes no section
    // from them.
    if (!report.empty())
        dialogs.showReport(owner, report);
}
