#pragma once

#include "platform/numberfield.h"

#include <QString>
#include <QStringList>

#include <optional>

class TSoilPropertyData;

// The sample rows of the soil test result export editor without their grid: what each row shows of a sample,
// how a cell text goes back into it, which entries a row refuses, and the name of the file saved for a boring.
// Row 0 is the corner, rows 1-3 show the sample's name and depths, rows 4-16 the values the editor edits.

inline constexpr int StbSheetRowCount = 17;
inline constexpr int StbSheetFixedRows = 4;

enum class StbRowEditor {
    None,
    PositiveInteger,
    List, // one of the row's items
    Text,
    PositiveDecimal,
};

QString StbSheetRowHeader(int row);
StbRowEditor StbSheetRowEditor(int row);
// The items of a list row, index 0 first; empty for other rows.
const QStringList &StbSheetRowItems(int row);
// The decimals a number row holds (0 for the serial); -1 for rows that are no numbers.
int StbSheetRowDecimals(int row);
// What a number row holds: the serial a whole number above 0, the shear rows numbers above 0 of the row's
// decimals; none for rows that are no numbers.
std::optional<platform::NumberField> StbSheetRowField(int row);
// The number format a row is shown with: "0" for the serial, the row's decimals and up to eight where a value
// holds more ("0.0#######"), so that a value a file gave with more decimals shows as it is held; empty for rows
// that are no numbers.
QString StbSheetRowFloatFormat(int row);

// The text a row shows of the sample; empty outside rows 1-16. A number shows every decimal it holds, at least
// the row's.
QString StbSampleText(const TSoilPropertyData &sample, int row);
// Writes a cell text of rows 4-16 into the sample; other rows write nothing. A text that is the one StbSampleText
// gives for the sample's current value keeps that value, so that the editor opened and closed changes nothing:
// codes the lists cannot show and numbers of more decimals than a row shows survive (the consolidation code text
// of the empty integer excepted, which is no code).
void StoreStbSampleText(TSoilPropertyData &sample, int row, const QString &text);

// What a cell takes of a text typed or pasted into it: the text it keeps, or why it refuses it.
struct TStbCellCheck
{
    bool taken = false;
    QString text;    // when taken: the trimmed text, a number in the row's form ("12" is "12.0", "1.25e1" "12.5")
    QString message; // when refused: what the user is told, in the words of the laboratory sheet
};
// Checks text for a cell of row that shows current. The cell's own text is taken as it is (a value of more
// decimals than the row holds stays whole); an empty text is taken. A number row reads the text against its field
// (platform::readNumberField: an exponent worked in, full-width digits read) and refuses it with the field's
// message; every other row takes every text, trimmed.
TStbCellCheck CheckStbSampleText(int row, const QString &text, const QString &current);

// "STB" with the serial of at least four digits and ".XML": 12 gives "STB0012.XML".
QString StbFileName(int serial);
// The file name in folder, joined with one "/".
QString StbFilePath(const QString &folder, int serial);
