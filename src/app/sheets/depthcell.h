#pragma once

#include "app/sheets/sheetkeyindex.h"
#include "foundation/values/depth.h"

#include <QString>

// The depth a depth cell holds: its decimal text, or a number written otherwise ("1e1"), which the sheets' checks
// let through as well; empty for an empty cell, a text that is no number and a number no depth can hold.
zandrel::TDepth DepthOfCell(const QString &text);

// A depth key field as the rows' key match tells it: the stored value, or the text a load writes.
sheetcontract::KeyField DepthKeys(const zandrel::TDepth &depth);
// A depth cell's key field: the depth it holds, or its text as it stands.
sheetcontract::KeyField DepthCellKeys(const QString &text);
