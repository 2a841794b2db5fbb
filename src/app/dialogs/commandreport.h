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

// The rows of one call's lists: errors first, then warnings, each in the order they were added.
std::vector<TReportRow> ReportRows(const zandrel::TErrorLists &lists);

// Runs work for path with lists of its own and adds what they received to report (nothing when they stay empty).
void RunReported(TCommandReport &report, const QString &path, const std::function<void()> &work);

// Shows report through dialogs when it has something to say.
void ShowReportIfAny(TMainFormDialogs &dialogs, QWidget *owner, const TCommandReport &report);
