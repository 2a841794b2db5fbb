#include "chart/grundoragraph.h"

#include "boringdata/porewaterlevel.h"
#include "chart/chartliterals.h"
#include "chart/textanchor.h"
#include "draw/drawif.h"

namespace graph_ {

using namespace grundora_graph;

namespace {

constexpr TColor ClearWaterColor = 0xFF0000;
constexpr TColor MuddyWaterColor = 0x808080;

// Kind codes 10-19 are clear water; every other code, an empty one included, muddy water.
TColor waterColor(const zandrel::TInt &kind)
{
    return !kind.IsEmpty() && kind.value >= 10 && kind.value <= 19 ? ClearWaterColor : MuddyWaterColor;
}

// Where the legend starts left of the chart's right edge, how far below the body, and its offsets.
constexpr double LegendFromRight = 1600;
constexpr double LegendBelowBody = 100;
constexpr double LegendMarkDrop = 50;
constexpr double LegendCaptionX = 200;
constexpr double LegendSecondX = 800;
constexpr double LegendFontPoints = 6.0;

} // namespace

// The mark at every shown level with a depth, around the column's centre; then the legend below the body, also
// for a boring without water levels.
void TGrundoraGraph::DrawWaterLevelColumn(const TColumn &column, const std::vector<TPoreWaterLevel> &levels)
{
    if (!mDrawIF)
        return;
    useIdentityScale();
    mOriginX = double(graph_org.x) + column.left.value + column.width.value / 2;
    const qint32 drawingScale = DrawingScale();
    for (const TPoreWaterLevel &level : levels) {
        if (!level.draw || level.waterLevel.IsEmpty())
            continue;
        mDrawIF->SetPenColor(waterColor(level.levelKindCode));
        drawWaterMark(0, level.waterLevel.value / drawingScale);
    }

    mOriginX = double(graph_org.x) + paper().columnsWidth - LegendFromRight;
    const double legendY = double(mChartHeight) + LegendBelowBody;
    mDrawIF->SetFontPoint(LegendFontPoints);
    // The captions are written as they are, not fitted.
    const auto caption = [&](double x, const QString &text) {
        double drawX = 0;
        double drawY = 0;
        if (ValueToX(x, drawX) && ValueToY(legendY, drawY))
            mDrawIF->TextOut(toInt(drawX), toInt(drawY), AnchorLeftMiddle, text);
    };
    mDrawIF->SetPenColor(ClearWaterColor);
    drawWaterMark(0, legendY + LegendMarkDrop);
    caption(LegendCaptionX, ClearWaterCaption);
    mDrawIF->SetPenColor(MuddyWaterColor);
    drawWaterMark(LegendSecondX, legendY + LegendMarkDrop);
    caption(LegendSecondX + LegendCaptionX, MuddyWaterCaption);
    mDrawIF->SetPenColor(0);
}

// The triangle standing on its apex at (x, y), the line through the apex and the shorter one below it.
void TGrundoraGraph::drawWaterMark(double x, double y)
{
    const TBodyPaperMetrics &sizes = BodyPaperMetrics[std::size_t(mPaperIndex)];
    const double a = sizes.waterMarkHalfWidth;
    const double h = sizes.waterMarkHeight;
    MoveToValue(x, y);
    LineToValue(x - a, y - h);
    LineToValue(x + a, y - h);
    LineToValue(x, y);
    mDrawIF->FlushPath(false, false, true);
    HLineValue(x + sizes.waterLineX, y, sizes.waterLineLength);
    HLineValue(x + sizes.shortWaterLineX, y + sizes.shortWaterLineDy, sizes.shortWaterLineLength);
}

} // namespace graph_
