#pragma once

#include "foundation/values/depth.h"
#include "platform/numberfield.h"

#include <QString>

// The depth a depth cell holds: its decimal text, or a number written otherwise ("1e1"); empty for an empty cell, a
// text that is no number and a number no depth can hold.
zandrel::TDepth DepthOfCell(const QString &text);
// The number a depth cell holds (platform::NumberField): the five decimals a depth keeps, from 0 to the deepest
// depth a stored depth holds. A water level may stand above the ground (LevelCellField): signed, as far either way,
// but never the one level stored as the empty depth (-21474.8364).
platform::NumberField DepthCellField(const QString &caption);
platform::NumberField LevelCellField(const QString &caption);
// The text a depth cell holds and shows for a depth: every decimal the depth holds, at least two ("3.999", "4.00",
// "-0.50"); empty for the empty depth.
QString DepthCellText(const zandrel::TDepth &depth);
// The text a depth cell holds for a text its field read as a number or empty (DepthCellText of the depth the text
// stands for: "1.2e1" gives "12.00", "０１２" gives "12.00").
QString DepthCellTextOf(const platform::NumberReading &reading);
// The display format of a depth cell: two decimals always, the third to fifth where the cell holds them.
QString DepthCellFormat();
