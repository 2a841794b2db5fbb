#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Tab-separated text as the grid's own cut, copy and paste exchange it with spreadsheets: one line per row,
// ended by CR LF, a TAB between fields; a field holding a line break, a TAB or a leading double quote is enclosed
// in double quotes with its inner double quotes doubled.
namespace platform {

// The rows of text; CR LF, LF and CR all end a row, and a line break after the last row adds no empty row.
// Empty text gives no rows.
QList<QStringList> parseTabText(const QString &text);

// The text of rows, every row (the last one too) ended by CR LF.
QString formatTabText(const QList<QStringList> &rows);

} // namespace platform
