#include "chart/grundoragraph.h"

#include "chart/chartliterals.h"
#include "chart/textanchor.h"
#include "draw/drawif.h"

#include <algorithm>

namespace graph_ {

using namespace grundora_graph;

namespace {

// The depth scale's steps at a scale, in 0.00001 m: a tick at each, a number at each multiple of the second.
struct TScaleSteps
{
    std::int64_t tick;
    std::int64_t number;
};

TScaleSteps scaleSteps(qint32 scale)
{
    if (scale < 200)
        return {50000, 100000};
    if (scale < 400)
        return {100000, 200000};
    if (scale < 800)
        return {100000, 500000};
    if (scale < 2000)
        return {500000, 1000000};
    if (scale < 4000)
        return {1000000, 2000000};
    return {1000000, 5000000};
}

} // namespace

void TGrundoraGraph::DrawFrame()
{
    if (!mDrawIF)
        return;
    mOriginX = graph_org.x;
    useIdentityScale();
    mDrawIF->SetPen(zandrel::TPenSet(), 100);
    const double headerHeight = paper().headerRowHeight;
    const double bodyHeight = mChartHeight;
    const double width = paper().columnsWidth;
    VLineValue(0, -headerHeight, headerHeight + bodyHeight);
    VLineValue(width, -headerHeight, headerHeight + bodyHeight);
    for (const TColumnPtr &column : columns) {
        if (column->show.value && column->left.value != 0)
            VLineValue(column->left.value, -headerHeight, headerHeight + bodyHeight);
    }
    for (const double y : {-headerHeight, 0.0, bodyHeight})
        HLineValue(0, y, width);
    mDrawIF->SetPenWidth(1);
}

// A tick pair at every step down to the body's foot (the second one on the chart's right edge when this is the
// first column); a whole-metre number left of the column's right edge at each number step, unless half of it
// would reach below the body.
void TGrundoraGraph::DrawScaleColumn(const TColumn &column)
{
    if (!mDrawIF)
        return;
    useIdentityScale();
    const qint32 drawingScale = DrawingScale();
    const TScaleSteps steps = scaleSteps(drawingScale);
    const TBodyPaperMetrics &sizes = BodyPaperMetrics[std::size_t(mPaperIndex)];
    const double chartWidth = paper().columnsWidth;
    const std::int64_t count =
        std::min(std::int64_t(drawingScale) * mChartHeight / steps.tick, MaximumDepthLines);
    const qint32 width = column.width.value;
    for (std::int64_t i = 1; i <= count; ++i) {
        const std::int64_t depth = i * steps.tick;
        const double y = double(depth / drawingScale);
        const bool numbered = depth % steps.number == 0;
        const double tick = numbered ? sizes.longTick : sizes.shortTick;
        HLineValue(0, y, tick);
        HLineValue(chartWidth, y, -tick);
        if (numbered && y + sizes.labelHeight / 2 <= mChartHeight)
            DrawFitText(double(width) - 100, y, double(width) - 100 - sizes.longTick, AnchorRightMiddle,
                        QString::number(depth / 100000));
    }
}

} // namespace graph_
