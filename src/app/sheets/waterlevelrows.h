#pragma once

#include "boringdata/porewaterlevel.h"

#include <QString>
#include <QStringList>

// The water-level sheet's rows and the groundwater level records behind them, without the grid: what a record's
// row shows, the record a new row makes, and what an edited row changes in its record.

// The cells of one row as they stand (not trimmed) and the state of its display box.
struct TWaterLevelRow
{
    QString date;
    QString level;
    QString kind;
    bool draw = true;
};

// The kind list: "清水位" (clear water, code 10) and "泥水位" (mud water, code 20).
QStringList WaterLevelKindItems();
// "清水位" for codes 10-19, "泥水位" for 20-29, the empty text for every other code and an empty one.
QString WaterLevelKindText(const zandrel::TInt &code);
// No kind (the empty code) for an empty cell, 20 for "泥水位", 10 for every other text.
zandrel::TInt WaterLevelKindCode(const QString &text);

// A date as the date cells show it: era text with gengo set, else "yyyy年m月d日"; empty for the empty date.
QString DateCellText(double date, bool gengo);
// Texts at least as wide as every text a date cell can show, in either form, for the loaded eras: for each digit,
// each form's longest text (the most year digits its years can have, two for the month and the day) written with
// that digit, and each era's first year (元年). The widest of them in a font is the width a date cell needs.
QStringList DateCellWidthTexts();
// A date cell's text as the stored "yyyy-mm-dd"; empty when it is no date.
QString StoredDateOfCell(const QString &text);

// The row a record loads into.
TWaterLevelRow WaterLevelLoadRow(const TPoreWaterLevel &record, bool gengo);
// True when the record loads as a row without text (no date, no level, a kind the list does not name).
bool WaterLevelShowsNothing(const TPoreWaterLevel &record);
// The record a row that stands for no kept record makes.
TPoreWaterLevel WaterLevelRowRecord(const TWaterLevelRow &row);
// Takes the cells that no longer show the record into the record the row stands for (date, level, kind) and the
// display flag; every other field stays.
void WaterLevelRowUpdate(TPoreWaterLevel &record, const TWaterLevelRow &row);
