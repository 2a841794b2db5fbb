#include "chart/drawgrundorasptgraph.h"

#include "draw/drawif.h"

TDrawGrundoraSPTGraph::TDrawGrundoraSPTGraph()
    : TBasicDrawSPTGraph(50)
{
}

TDrawGrundoraSPTGraph::~TDrawGrundoraSPTGraph() = default;

// The origin is saved and restored in model units: in the DXF unit mode the device origin differs by the
// scale, and the chart's later columns expect the model-unit origin they set.
void TDrawGrundoraSPTGraph::Draw(std::vector<TSPTGraphPoint> &points, int originX, int originY, int width)
{
    if (!mDrawIF)
        return;
    int savedX = 0;
    int savedY = 0;
    mDrawIF->GetOriginX(savedX);
    mDrawIF->GetOriginY(savedY);
    mDrawIF->SetOrigin(originX, originY);

    mOriginX = 0;
    mSign = 1;
    mRightAlignment = 17;
    mLeftAlignment = 20;
    mGraphWidth = width;
    const int limit = SetScale(width, 1);
    TBasicDrawSPTGraph::Draw(points, limit);

    mDrawIF->SetFontWidthRatio(100);
    mDrawIF->SetFillColor(ColorWhite);
    mDrawIF->SetPenColor(0);
    mDrawIF->SetFontColor(0);
    mDrawIF->SetOrigin(savedX, savedY);
}
