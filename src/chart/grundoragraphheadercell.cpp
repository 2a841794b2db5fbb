#include "chart/grundoragraph.h"

#include "chart/gaugedivisions.h"
#include "chart/graphheaderparts.h"
#include "chart/textanchor.h"
#include "draw/drawif.h"
#include "draw/saturatedint.h"
#include "foundation/values/floattext.h"
#include "graph/markuptext.h"

#include <cmath>

namespace graph_ {

using namespace grundora_graph;

namespace {

constexpr int GaugeWidthRatio = 80;
// Below this width ratio a text is narrowed so far that it is tried once more a unit lower.
constexpr int NarrowestFitRatio = 49;
constexpr int HeaderCellThousandsDecimals = 3;

} // namespace

const TColumnParam &TGrundoraGraph::GetHeaderCell(const TColumn &column, ecColumnType type, int fontSize,
                                                  int rowHeight, int &top, int &width, int &height)
{
    if (mDrawIF) {
        mDrawIF->SetStandardFont(1);
        mDrawIF->SetFontPoint(fontSize);
    }
    width = column.width.value;
    if (column.param1.type.value == type) {
        top = 0;
        height = column.param2.type.value != ColumnUnknown ? column.sep_height.value : rowHeight;
        return column.param1;
    }
    top = column.sep_height.value;
    height = zandrel::draw::saturatedInt(std::int64_t(rowHeight) - column.sep_height.value);
    return column.param2;
}

void TGrundoraGraph::DrawMarkupTextAt(int x, int y, const QString &text)
{
    double drawX = 0;
    double drawY = 0;
    if (!mDrawIF)
        return;
    ValueToX(x, drawX);
    ValueToY(y, drawY);
    zandrel::graph::DrawMarkupText(*mDrawIF, toInt(drawX), toInt(drawY), text);
}

// The ratio is worked out on the text as written, markup characters and all. A text that would be narrowed
// below half its width is tried once more a unit lower, and that ratio is taken whatever it is.
void TGrundoraGraph::DrawMarkupTextFit(int x, int y, int width, const QString &text)
{
    if (!mDrawIF)
        return;
    const int height = mDrawIF->GetFontHeight();
    const int ratio = mDrawIF->GetFontWidthRatio();
    const int fitWidth = toInt(width * mHorzFactor);
    int fitRatio = mDrawIF->FitWidthRatio(fitWidth, text);
    const bool lowered = fitRatio <= NarrowestFitRatio;
    if (lowered) {
        mDrawIF->SetFontHeight(height - 1);
        fitRatio = mDrawIF->FitWidthRatio(fitWidth, text);
    }
    const bool narrowed = fitRatio != ratio;
    if (narrowed)
        mDrawIF->SetFontWidthRatio(fitRatio);
    DrawMarkupTextAt(x, y, text);
    if (narrowed)
        mDrawIF->SetFontWidthRatio(ratio);
    if (lowered)
        mDrawIF->SetFontHeight(height);
}

void TGrundoraGraph::DrawHeaderLegend(int top, int height, int textX, int textWidth, int symbolX, int reserve,
                                      const std::vector<THeaderLegendLine> &lines)
{
    if (!mDrawIF || lines.empty())
        return;
    DrawLegendLines(*this, TLegendForm::Standard, {textX, textWidth, symbolX}, top, height, reserve, lines,
                    TLegendMarks::Symbols);
    mDrawIF->SetPen(HeaderRowPen(), 100);
}

// Whole steps up to a maximum they reach label every tick by its step; otherwise the ticks divide the range
// evenly and show the values there, rounded to the graph's decimals.
void TGrundoraGraph::DrawGaugeLabels(const TColumnParam &graph, int fontSize, int top, int width, int height,
                                     int divisor)
{
    if (!mDrawIF)
        return;
    mDrawIF->SetFontPoint(fontSize);
    mDrawIF->SetFontWidthRatio(GaugeWidthRatio);
    const int decimals = graph.Decimals();
    const bool thousands = divisor != 1;
    const std::int64_t divisions = GaugeDivisions(graph, width);
    const std::int64_t min = graph.min.value;
    const std::int64_t max = graph.max.value;
    const std::int64_t step = graph.step.value;
    const bool wholeSteps = max == graph.step_max.value;
    const int shownDecimals = thousands ? decimals + HeaderCellThousandsDecimals : decimals;
    const double unit = std::pow(10.0, shownDecimals);
    DrawGaugeLabelRow(*this, top, width, height, divisions, [&](std::int64_t i) {
        if (i == 0)
            return GaugeLabel(min, decimals, thousands);
        if (wholeSteps)
            return GaugeLabel(min + i * step, decimals, thousands);
        if (i == divisions)
            return GaugeLabel(max, decimals, thousands);
        const double value = double(min) + double(i) * double(max - min) / double(divisions);
        return zandrel::FloatToTextAuto(value / unit, shownDecimals, false);
    });
    mDrawIF->SetFontWidthRatio(100);
}

} // namespace graph_
