#pragma once

#include <QString>
#include <QStringList>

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
// The number format a row is shown with ("0", "0.0"); empty for rows that are no numbers.
QString StbSheetRowFloatFormat(int row);

// The text a row shows of the sample; empty outside rows 1-16.
QString StbSampleText(const TSoilPropertyData &sample, int row);
// Writes a cell text of rows 4-16 into the sample; other rows write nothing. A list row whose text is the one
// StbSampleText gives for the sample's current value keeps that value, so that codes the list cannot show survive
// the editor (except the consolidation code text of the empty integer, which is no code).
void StoreStbSampleText(TSoilPropertyData &sample, int row, const QString &text);
// Trims text in place and says whether the row takes it: rows 4 and 11-14 refuse the number 0; every other text,
// an empty one and one that is no number included, is taken.
bool ValidStbSampleText(int row, QString &text);

// "STB" with the serial of at least four digits and ".XML": 12 gives "STB0012.XML".
QString StbFileName(int serial);
// The file name in folder, joined with one "/".
QString StbFilePath(const QString &folder, int serial);
