#pragma once

#include <QStringList>

// A layer name cut into its parts: the kind of its rock-class set (1 single, 2 alternating 互層, 3 mixed 混在層),
// the parts separated by "・" (outside the parentheses first, then inside) and the index of the first part from
// inside the first pair of parentheses (-1 when there is none). False for an empty name, outputs untouched.
bool SplitRockSoilName(const QString &name, int &kind, QStringList &parts, int &firstParenthesis);
