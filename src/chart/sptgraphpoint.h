#pragma once

#include "foundation/values/depth.h"
#include "foundation/values/novalue.h"

#include <QString>

// One standard penetration test as the N-value graph draws it. The caller builds a fresh list of these before
// every drawing: the graph's line passes rewrite N in place.
struct TSPTGraphPoint
{
    qint32 blows = 0;       // total blow count; 0 with penetration 0 marks a test without data
    qint32 penetration = 0; // total penetration, mm
    double convertedN = 0;  // blows x 300 / penetration, 1500 for no penetration; not read by the graph
    qint32 N = 0;           // the value plotted: convertedN truncated; negated by the just-50 passes
    zandrel::TDepth depth;  // where the symbol stands: the middle of the test
    QString label;          // written beside the symbol when labels are on
    bool flag = false;      // not read by the graph
};

// Totals read from an empty text arrive as the empty integer. Blows counted over no written penetration are a
// refusal: the graph draws it as a test without penetration (N 1500), beyond the limit.
inline bool isRefusal(const TSPTGraphPoint &point)
{
    return zandrel::IsNoValue(point.penetration) && point.blows > 0;
}

// No blow count, or no blows and no written penetration: a test without data, which breaks the line and has no
// symbol.
inline bool hasNoData(const TSPTGraphPoint &point)
{
    return zandrel::IsNoValue(point.blows) || (zandrel::IsNoValue(point.penetration) && point.blows <= 0);
}
