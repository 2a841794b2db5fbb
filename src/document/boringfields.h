#pragma once

#include "document/boring.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class TBoringLogData;

namespace grundora {

// One value of a boring as the user knows it: the caption the main window or the soil test result editor shows it
// under (else the exchange file's element name), and the value as it is shown there (a code as the window's words,
// else as the file writes it); "" where the boring holds no value.
struct TBoringField
{
    QString caption;
    std::function<QString(const TBoring &)> shown;
    // True where the value is the one an earlier field shows, so that a row of that field names it (none: never).
    std::function<bool(const TBoring &)> shownByAnother = {};
};

// Every header, position and editor value of a boring, in the order the reports name them.
const std::vector<TBoringField> &BoringFields();
// The field's value on a boring the program makes new ("" for most; 1 for the public flag, 整数部まで for the
// reading precision).
QString NewBoringText(const TBoringField &field);

// The boring without its records, the file elements it keeps uninterpreted and its samples: what a report compares.
TBoring FieldsOnly(const TBoring &boring);

// The words the soil test result editor shows for a position code; the number for a code it has no words for; ""
// for -1 and the empty integer, which stand for no code.
QString AcquisitionMethodText(std::int32_t code);
QString PrecisionText(std::int32_t code);
QString DatumText(std::int32_t code);

// A definition or value of a local coordinate as a report quotes it: "（空）" for an empty one.
QString LocalCoordinatePart(const QString &text);

// One record list of a boring: its element in the survey file and each record as the file writes it, so that two
// lists compare by every value their records hold.
struct TBoringRecordList
{
    QString element;
    QStringList records;
};

// The lists that hold records, in the order the survey file writes them; none for a boring without records.
std::vector<TBoringRecordList> BoringRecordLists(const TBoringLogData &data);
// The main window's caption of the sheet that shows a list; else the element's name.
QString RecordListCaption(const QString &element);
// The records of the list of that element; none where the boring holds none.
QStringList RecordsOf(const std::vector<TBoringRecordList> &lists, const QString &element);

// True when the boring differs from a new boring in any field, record list or sample: an import as new then
// leaves it and adds a boring.
bool HoldsData(const TBoring &boring);

} // namespace grundora
