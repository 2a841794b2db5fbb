#pragma once

#include "draw/penset.h"
#include "graph/graphsymbol.h"
#include "platform/color.h"

#include <QString>

namespace zandrel::graph {

// One line of a chart's legend: a marker, an optional line sample through it, and a caption. Not stored; the
// chart that draws the data fills the list before drawing.
struct TLegendEntry
{
    qint32 symbol = GraphSymbolCircle; // an ecGraphSymbol value
    qint32 symbolSize = 0;             // marker size, 0.01 mm
    TColor penColor = ColorBlack;
    bool filled = false;
    TColor fillColor = ColorBlack;
    bool showLine = false; // a line sample is drawn through the marker
    TPenSet linePen;
    QString text;
};

} // namespace zandrel::graph
