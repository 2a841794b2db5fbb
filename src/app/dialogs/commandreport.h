#pragma once

#include "foundation/errors/errorlist.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;
class TMainFormDialogs;

// What an import, export, open or save command could not read or carry, per file, for the one report the command
// shows when it is done.

struct TReportRow
{
    QString element; // the element a record was skipped from; "" for a message about the file as a whole
    QString depth;   // the record's depth as the file writes it; "" when none
    QString reason;
    // What the row says happened, given where it was made: it picks the headline the row is shown under.
    zandrel::TEntryKind kind = zandrel::TEntryKind::NotCarried;
};

struct TFileReport
{
    QString path;
    std::vector<TReportRow> rows;
};

// A list the report shows after the files: a title and its lines, such as the files an import did not read.
struct TReportList
{
    QString title;
    QStringList lines;
};

struct TCommandReport
{
    enum Kind { Import, Export, Open, Save };

    Kind kind = Import;
    std::vector<TFileReport> files; // only files with something to say, in the order the command ran them
    std::vector<TReportList> lists;

    bool empty() const { return files.empty() && lists.empty(); }
};

// The rows of one kind, per file, under the headline that says what they are.
struct TReportSection
{
    zandrel::TEntryKind kind;
    QString headline;
    std::vector<TFileReport> files; // the files with rows of the kind, in the report's order, with those rows only
};

// The one rule for a report's headlines: what the rows of kind are in the report of a command that reads (import,
// open) or writes (export, save).
QString ReportHeadline(TCommandReport::Kind command, zandrel::TEntryKind rows);

// The report's rows under their headlines: what was not read or not written first, then what was changed, then
// what was taken in or filled; a headline only over rows of its kind.
std::vector<TReportSection> ReportSections(const TCommandReport &report);

// The rows of one call's lists: errors first, then warnings, each in the order they were added.
std::vector<TReportRow> ReportRows(const zandrel::TErrorLists &lists);

// Runs work for path with lists of its own and adds what they received to report (nothing when they stay empty).
void RunReported(TCommandReport &report, const QString &path, const std::function<void()> &work);

// Shows report through dialogs when it has something to say.
void ShowReportIfAny(TMainFormDialogs &dialogs, QWidget *owner, const TCommandReport &report);
