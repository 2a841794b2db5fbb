#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// One entry of a container file's index, and the text of its index line.
namespace zandrel {

struct TBdfEntry
{
    qint32 Id = 0;     // 1, 2, 3, ... in index order after Save; stored again in front of the entry's data
    qint64 Offset = 0; // read from the file: position of the entry's record; added: position of its data in the
                       // container's pending body
    qint64 Size = 0;   // byte count of the compressed data
    double Timestamp = 0; // local time of AddEntry (days since 1899-12-30, 0 unset)
    qint32 Kind = 0;      // 1 added to an empty container, 2 to one with entries; read: 1, 2, 3 or -1
    std::array<double, 4> Dates{}; // unset (0) in every entry the program adds
    QString Name;                  // empty in every entry the program adds
};

// The index line of an entry's name: the name followed by blanks, exactly 100 characters.
QString PadEntryName(const QString &name);

// The entry of one index line (without its line end): ten fields separated by ","; fields after the tenth are
// ignored. None when the line has fewer fields or its timestamp does not read; other fields that do not read
// give -1 (numbers) or unset (dates).
std::optional<TBdfEntry> ReadIndexLine(QStringView line);

} // namespace zandrel
