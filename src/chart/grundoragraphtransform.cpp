#include "chart/grundoragraph.h"

#include "draw/drawif.h"
#include "draw/saturatedint.h"

namespace graph_ {

using zandrel::draw::saturatedInt;

// org lives in the facade's origin, so the chart's own positions start at graph_org. Selecting the axes runs this
// once more, which then finds them selected.
void TGrundoraGraph::UpdateTransform()
{
    setDeviceOrigin(graph_org.x, graph_org.y);
    if (mDrawIF)
        mDrawIF->SetOrigin(org.x, org.y);
    if (!horzAxis() || !vertAxis())
        SelectScales();
    mHorzLog = false;
    mVertLog = false;
    mHorzMin = 0;
    mVertMin = 0;
    mHorzFactor = 1;
    mVertFactor = 1;
}

void TGrundoraGraph::setDeviceOrigin(double x, double y)
{
    mOriginX = x;
    mOriginY = y;
}

void TGrundoraGraph::useIdentityScale()
{
    mHorzLog = false;
    mHorzMin = 0;
    mHorzFactor = 1;
}

bool TGrundoraGraph::BeginPlot()
{
    return true;
}

void TGrundoraGraph::CalcPlotArea(TRect &area)
{
    mPaperIndex = paper_size_a3.value ? 1 : 0;
    const grundora_graph::TPaperMetrics &metrics = paper();
    area.left = metrics.chartLeft;
    area.top = metrics.topMargin;
    area.right = metrics.chartLeft + metrics.columnsWidth;
    area.bottom = saturatedInt(std::int64_t(size.y) - metrics.bottomMargin);
}

void TGrundoraGraph::ApplyPlotArea()
{
    TRect area;
    CalcPlotArea(area);
    graph_org.x = area.left;
    graph_org.y = area.top;
    graph_size.x = saturatedInt(std::int64_t(area.right) - area.left);
    graph_size.y = saturatedInt(std::int64_t(area.bottom) - area.top);
}

} // namespace graph_
