#pragma once

#include "draw/penset.h"
#include "foundation/values/depth.h"

#include <QtGlobal>

#include <vector>

// A laboratory value outside its graph's range, kept with the look of its symbol until the column's out-of-range
// marks are drawn.
struct TChartSeriesPoint
{
    double value = 0; // as plotted (a permeability as its power of ten)
    qint32 symbol = 0;
    qint32 size = 0;
    zandrel::TPenSet pen;
    bool fill = false;
};

// The out-of-range values of one depth, below the graph's minimum and above its maximum.
struct TChartSeries
{
    std::vector<TChartSeriesPoint> below;
    std::vector<TChartSeriesPoint> above;
    zandrel::TDepth depth;
};
