#include "chart/grundoragraph.h"

#include "chart/drawgrundorasptgraph.h"
#include "draw/drawif.h"
#include "draw/saturatedint.h"

#include <cmath>

namespace graph_ {

using namespace grundora_graph;

namespace {

// The chart never writes the results beside the points; its labels would be this high.
constexpr int NValueTextHeight = 8;

} // namespace

// The drawer draws from the column's top-left corner as a model-unit origin of the facade: the chart's org moved
// by the device origin, as for the log column. It restores the facade's origin itself and leaves a white fill.
void TGrundoraGraph::DrawNValueColumn(const TColumn &column, std::vector<TSPTGraphPoint> &points)
{
    if (!mDrawIF)
        return;
    TDrawGrundoraSPTGraph graph;
    graph.Setup(mDrawIF, DrawingScale(), false, NValueTextHeight, false, spt_max_n.value == SPTMaxN60 ? 60 : 50,
                graph_setting);
    // The circles are filled with the facade's fill colour, which the column before may have left in its own
    // symbols' colour: they take the graph's colour, as its lines do.
    mDrawIF->SetFillColor(graph_setting.color.color);
    int originX = 0;
    int originY = 0;
    mDrawIF->GetOriginX(originX);
    mDrawIF->GetOriginY(originY);
    graph.Draw(points, zandrel::draw::truncatedInt(originX + std::trunc(mOriginX)),
               zandrel::draw::truncatedInt(originY + std::trunc(mOriginY)), column.width.value);
}

} // namespace graph_
