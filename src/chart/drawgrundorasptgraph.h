#pragma once

#include "chart/basicdrawsptgraph.h"

// The N-value graph fitted into one column of the soil property chart: N 0 at the column's left edge, N at the
// graph's maximum at its right edge, arrow barbs of 50.
class TDrawGrundoraSPTGraph : public zandrel::draw::TBasicDrawSPTGraph
{
public:
    TDrawGrundoraSPTGraph();
    ~TDrawGrundoraSPTGraph() override;

    // Draws the points with the column's top-left corner at the facade's model-unit origin (originX, originY)
    // and the column width; the facade's origin comes back afterwards, and its font width ratio, fill, pen and
    // font colours are the defaults again. Nothing without a facade.
    void Draw(std::vector<TSPTGraphPoint> &points, int originX, int originY, int width);
};
