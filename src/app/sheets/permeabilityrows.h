#pragma once

#include "boringdata/insitutests.h"
#include "platform/numberfield.h"

#include <QString>
#include <QStringList>

// The site permeability sheet's rows and the permeability tests behind them, without the grid. The coefficient is
// stored in m/s; with centimetre set the sheet shows and takes it in cm/s (the exponent 2 higher).

// The cells of one row as they stand (not trimmed).
struct TPermeabilityRow
{
    QString topDepth;
    QString bottomDepth;
    QString method;
    QString coefficient;
};

// The method list: "回復法" (code 1), "注水法" (2), "定常法" (3), "その他" (any other code; 99 when chosen). A test
// without a code (-1, as a file without one reads) shows an empty cell, and an empty cell gives none.
QStringList PermeabilityMethodItems();
// The list item of a test code; empty for none.
QString PermeabilityMethodText(std::int32_t code);
// 1, 2 or 3 for the first three items, none (-1) for the empty text, 99 for every other text.
std::int32_t PermeabilityMethodCode(const QString &text);
inline constexpr std::int32_t OtherPermeabilityMethod = 99;
inline constexpr std::int32_t NoPermeabilityMethod = -1;

// The coefficient as the sheet shows it; empty for an empty coefficient and for one whose exponent has no
// counterpart in centimetres.
QString CoefficientCellText(const zandrel::TExponential &coefficient, bool centimetre);
// A coefficient cell's text as the stored value in m/s; empty when empty, unreadable or out of range.
zandrel::TExponential CoefficientOfCell(const QString &text, bool centimetre);

// The number a coefficient cell holds (the permeability sheet's and the laboratory sheet's 透水係数, in the unit the
// sheet shows): three significant digits, the two decimals of its mantissa, 0 or more, as its depths hold no sign.
// Kept in m/s, shown in cm/s where centimetre is set.
platform::NumberField CoefficientCellField(bool centimetre);
// The row a test loads into.
TPermeabilityRow PermeabilityLoadRow(const zandrel::TPermeability &test, bool centimetre);
// True when the test loads as a row without text (no depths, no method, no coefficient in the sheet's unit).
bool PermeabilityShowsNothing(const zandrel::TPermeability &test, bool centimetre);
// The test a row that stands for no kept test makes.
zandrel::TPermeability PermeabilityRowRecord(const TPermeabilityRow &row, bool centimetre);
// Takes the row's depths, coefficient and method into the test the row stands for, each unless its cell is as the
// test loads; the method when it names another item than the test's code (その他: 99, a file's code of another
// method staying; an empty cell: none); the file's method text always stays.
void PermeabilityRowUpdate(zandrel::TPermeability &test, const TPermeabilityRow &row, bool centimetre);
