#include "chart/grundoragraph.h"

#include "boringdata/soilpropertydata.h"
#include "chart/chartliterals.h"
#include "draw/drawif.h"
#include "foundation/values/novalue.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>

namespace graph_ {

using namespace grundora_graph;

void TGrundoraGraph::SetValueScale(int width, const TColumnParam &graph)
{
    setLinearScale(width, graph.GetMin().AsDouble(), graph.GetMax().AsDouble());
}

void TGrundoraGraph::setLinearScale(int width, double min, double max)
{
    mValueMin = min;
    mValueMax = max;
    mHorzLog = false;
    mHorzMin = min;
    mHorzFactor = max == min ? 0.0 : width / (max - min);
}

// The symbol's pen colour also fills; the pen's style stays what the drawer set before.
void TGrundoraGraph::preparePlotStyle(const TSymbolParam &symbol)
{
    SetPlotStyle(symbol.symbol.value, symbol.pen.color, symbol.pen.color, symbol.fill.value);
}

// A value on either bound is plotted. A value that is no number counts as none: it has no place on the scale.
void TGrundoraGraph::plotValue(double value, const zandrel::TDepth &depth, const TSymbolParam &symbol)
{
    if (zandrel::IsNoValueDouble(value) || std::isnan(value))
        return;
    plotWithin(value, depth, symbol, mValueMin, mValueMax);
}

void TGrundoraGraph::plotWithin(double value, const zandrel::TDepth &depth, const TSymbolParam &symbol, double min,
                                double max)
{
    if (value < min)
        AddSeriesPoint(value, depth, symbol, false);
    else if (value > max)
        AddSeriesPoint(value, depth, symbol, true);
    else
        PlotSymbol(value, double(depth.value / DrawingScale()), symbol.size.value);
}

void TGrundoraGraph::plotQuantity(const std::vector<TSoilPropertyData> &samples, const TSymbolParam &symbol,
                                  double TSoilPropertyData::*field)
{
    preparePlotStyle(symbol);
    for (const TSoilPropertyData &sample : samples) {
        if (const zandrel::TDepth middle = sample.MiddleDepth(); !middle.IsEmpty())
            plotValue(sample.*field, middle, symbol);
    }
}

void TGrundoraGraph::plotQuantity(const std::vector<TSoilPropertyData> &samples, const TSymbolParam &symbol,
                                  std::vector<double> TSoilPropertyData::*field)
{
    preparePlotStyle(symbol);
    for (const TSoilPropertyData &sample : samples) {
        const zandrel::TDepth middle = sample.MiddleDepth();
        if (middle.IsEmpty())
            continue;
        for (const double value : sample.*field)
            plotValue(value, middle, symbol);
    }
}

void TGrundoraGraph::AddSeriesPoint(double value, const zandrel::TDepth &depth, const TSymbolParam &symbol,
                                    bool above)
{
    TChartSeriesPoint point;
    point.value = value;
    point.symbol = symbol.symbol.value;
    point.size = symbol.size.value;
    point.pen = symbol.pen;
    point.fill = symbol.fill.value;
    auto series = std::find_if(mSeries.begin(), mSeries.end(),
                               [&](const TChartSeries &kept) { return kept.depth.value == depth.value; });
    if (series == mSeries.end()) {
        mSeries.emplace_back();
        series = std::prev(mSeries.end());
        series->depth = depth;
    }
    (above ? series->above : series->below).push_back(point);
}

namespace {

// The arrows of n values beyond one edge of a column at y, pointing out of the column: edge is that edge's x and
// inward +1 at the left edge, -1 at the right one. One arrow on the depth, two S apart around it, three S apart
// with the middle one on the depth; more draw nothing.
void drawArrows(zandrel::TDrawIF &draw, const TBodyPaperMetrics &sizes, std::size_t n, int edge, int inward, int y)
{
    const int length = sizes.arrowLength;
    const int barb = sizes.arrowBarb;
    const int spacing = sizes.arrowSpacing;
    const auto x = [&](int d) { return edge + inward * d; };
    const auto polyline = [&](std::initializer_list<std::pair<int, int>> points) {
        bool first = true;
        for (const auto &[px, py] : points) {
            if (first)
                draw.MoveTo(px, py);
            else
                draw.LineTo(px, py);
            first = false;
        }
        draw.FlushPath(false, false, true);
    };
    switch (n) {
    case 1: polyline({{x(length), y}, {edge, y}, {x(barb), y - barb}}); break;
    case 2: {
        const int half = spacing / 2;
        polyline({{x(barb), y - half - barb}, {edge, y - half}, {x(length / 2), y - half}});
        polyline({{x(length / 2), y + half}, {edge, y + half}, {x(barb), y + half + barb}});
        break;
    }
    case 3:
        draw.HLine(inward > 0 ? edge : edge - length, y, length);
        polyline({{x(barb), y - barb}, {edge, y}, {x(length / 2), y + barb}});
        polyline({{x(barb), y - spacing - barb}, {edge, y - spacing}, {x(length / 2), y - spacing}});
        polyline({{x(length / 2), y + spacing}, {edge, y + spacing}, {x(barb), y + spacing + barb}});
        break;
    default: break; // too many to tell apart
    }
}

} // namespace

// The marks take the pen colour and style the column's last plot style or pen left; the arrows are thick.
void TGrundoraGraph::DrawOutOfRangeMarks(int width)
{
    if (mDrawIF) {
        const TBodyPaperMetrics &sizes = BodyPaperMetrics[std::size_t(mPaperIndex)];
        const qint32 drawingScale = DrawingScale();
        const int left = toInt(mOriginX);
        const int right = toInt(mOriginX + width);
        for (const TChartSeries &series : mSeries) {
            double y = 0;
            ValueToY(double(series.depth.value / drawingScale), y);
            for (const auto &[points, edge, inward] :
                 {std::tuple{&series.below, left, 1}, std::tuple{&series.above, right, -1}}) {
                if (points->empty())
                    continue;
                mDrawIF->SetPenWidth(3);
                drawArrows(*mDrawIF, sizes, points->size(), edge, inward, toInt(y));
                mDrawIF->SetPenWidth(1);
            }
        }
    }
    mSeries.clear();
}

} // namespace graph_
