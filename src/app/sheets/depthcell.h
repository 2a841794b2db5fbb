#pragma once

#include "foundation/values/depth.h"

#include <QString>

// The depth a depth cell holds: its decimal text, or a number written otherwise ("1e1"), which the sheets' checks
// let through as well; empty for an empty cell, a text that is no number and a number no depth can hold.
zandrel::TDepth DepthOfCell(const QString &text);
// True for an empty text and for a text a depth cell holds as typed: not for a number no depth can hold, nor for
// one with a digit beyond a depth's decimals ("12.3456789"), which would be held as another depth than typed.
bool DepthCellTakes(const QString &text);
// The text a depth cell holds and shows for a depth: every decimal the depth holds, at least two ("3.999", "4.00",
// "-0.50"); empty for the empty depth.
QString DepthCellText(const zandrel::TDepth &depth);
// The display format of a depth cell: two decimals always, the third to fifth where the cell holds them.
QString DepthCellFormat();
