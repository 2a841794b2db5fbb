#pragma once

#include "foundation/values/depth.h"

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
