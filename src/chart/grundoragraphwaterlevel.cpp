#include "chart/grundoragraph.h"

#include "boringdata/porewaterlevel.h"
#include "chart/bandtext.h"
#include "chart/chartliterals.h"
#include "chart/textanchor.h"
#include "chart/watermarklanes.h"
#include "draw/drawif.h"

#include <algorithm>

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

// A mark's count lines: the smallest height the body prints texts in, a line apart.
constexpr qint32 WaterCountHeight = MinimumBandTextHeight;
constexpr qint32 WaterCountPitch = MinimumBandTextHeight + 20;

} // namespace

// The mark at every shown level with a depth in the body, around the column's centre, or side by side where
// levels lie close; a mark that stands for several readings (one level on several days, or levels too close for
// marks of their own) says how many of each kind under it. Then the legend below the body, also for a boring
// without water levels. A level above the ground or below the body has no place on the depth scale.
void TGrundoraGraph::DrawWaterLevelColumn(const TColumn &column, const std::vector<TPoreWaterLevel> &levels)
{
    if (!mDrawIF)
        return;
    useIdentityScale();
    mOriginX = double(graph_org.x) + column.left.value + column.width.value / 2;
    const qint32 drawingScale = DrawingScale();
    std::vector<TWaterReading> readings;
    for (const TPoreWaterLevel &level : levels) {
        if (!level.draw || level.waterLevel.IsEmpty())
            continue;
        const qint32 y = level.waterLevel.value / drawingScale;
        if (y < 0 || y > mChartHeight)
            continue;
        readings.push_back({y, waterColor(level.levelKindCode)});
    }
    const TBodyPaperMetrics &sizes = BodyPaperMetrics[std::size_t(mPaperIndex)];
    const TWaterMarkExtent extent{2 * sizes.waterMarkHalfWidth, sizes.waterMarkHeight,
                                  std::max<qint32>(0, sizes.shortWaterLineDy)};
    // A count is legible down to the narrowing the body's texts allow, "×99" the widest one that is common; measured
    // in the current font, scaled to the count's height, where there can be a count.
    const qint64 countWidth =
        readings.size() < 2 ? 0
                            : qint64(mDrawIF->TextWidth(WaterCountPrefix + QStringLiteral("99"))) * WaterCountHeight
                                  * MinimumBandWidthRatio / (100 * qint64(std::max(1, mDrawIF->GetFontHeight())));
    const std::vector<TWaterMarkPlace> places =
        PlaceWaterMarks(readings, extent, {column.width.value, mChartHeight, WaterCountPitch, qint32(countWidth)});
    // One line a kind of water ("×3") in its colour, under the mark's lines or, near the body's bottom, above its
    // triangle.
    const auto drawCounts = [&](const TWaterMarkPlace &place) {
        const std::vector<std::pair<TColor, int>> counts = WaterMarkCounts(place, readings);
        if (counts.empty())
            return;
        const double lines = double(counts.size()) * WaterCountPitch;
        const double top = place.textAbove ? place.y - extent.above * place.scale - WaterCountGap - lines
                                           : place.y + extent.below * place.scale + WaterCountGap;
        // No wider than a full mark (the chart's right edge has depth ticks), nor than its lane.
        const double fitWidth = std::min<double>(place.laneWidth - 2 * WaterMarkGap, extent.width);
        const int fontHeight = mDrawIF->GetFontHeight();
        const TColor fontColor = mDrawIF->GetFontColor();
        mDrawIF->SetFontHeight(WaterCountHeight);
        for (std::size_t i = 0; i < counts.size(); ++i) {
            mDrawIF->SetFontColor(counts[i].first);
            DrawFitText(place.x, top + double(i) * WaterCountPitch, fitWidth, AnchorCentreTop,
                        WaterCountPrefix + QString::number(counts[i].second));
        }
        mDrawIF->SetFontColor(fontColor);
        mDrawIF->SetFontHeight(fontHeight);
    };
    for (const TWaterMarkPlace &place : places) {
        mDrawIF->SetPenColor(readings[place.readings.front()].color);
        drawWaterMark(place.x, place.y, place.scale);
        drawCounts(place);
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

// The triangle standing on its apex at (x, y), the line through the apex and the shorter one below it, all at
// scale times their size.
void TGrundoraGraph::drawWaterMark(double x, double y, double scale)
{
    const TBodyPaperMetrics &sizes = BodyPaperMetrics[std::size_t(mPaperIndex)];
    const double a = sizes.waterMarkHalfWidth * scale;
    const double h = sizes.waterMarkHeight * scale;
    MoveToValue(x, y);
    LineToValue(x - a, y - h);
    LineToValue(x + a, y - h);
    LineToValue(x, y);
    mDrawIF->FlushPath(false, false, true);
    HLineValue(x + sizes.waterLineX * scale, y, sizes.waterLineLength * scale);
    HLineValue(x + sizes.shortWaterLineX * scale, y + sizes.shortWaterLineDy * scale,
               sizes.shortWaterLineLength * scale);
}

} // namespace graph_
