#pragma once

#include "foundation/values/depth.h"

#include <QString>

// The depth a depth cell holds: its decimal text, or a number written otherwise ("1e1"), which the sheets' checks
// let through as well; empty for an empty cell, a text that is no number and a number no depth can hold.
zandrel::TDepth DepthOfCell(const QString &text);
// The text a depth cell holds and shows for a depth: every decimal the depth holds, at least two ("3.999", "4.00",
// "-0.50"); empty for the empty depth.
QString DepthCellText(const zandrel::TDepth &depth);
// The display format of a depth cell: two decimals always, the third to fifth where the cell holds them.
QString DepthCellFormat();
