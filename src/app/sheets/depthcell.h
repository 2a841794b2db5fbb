#pragma once

#include "foundation/values/depth.h"

#include <QString>

// The depth a depth cell holds: its decimal text, or a number written otherwise ("1e1"), which the sheets' checks
// let through as well; empty for an empty cell, a text that is no number and a number no depth can hold.
zandrel::TDepth DepthOfCell(const QString &text);
