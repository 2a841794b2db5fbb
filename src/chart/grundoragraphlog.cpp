#include "chart/grundoragraph.h"

#include "boringdata/rocksoil.h"
#include "chart/borhachif.h"
#include "chart/gaugedivisions.h"
#include "draw/drawif.h"
#include "draw/saturatedint.h"

#include <algorithm>
#include <cmath>

namespace graph_ {

using namespace grundora_graph;

namespace {

// The hatch patterns' size in the log column, whatever hach_size says.
constexpr double LogHatchScale = 1.4;

// The depth between two ruled depth lines (0.00001 m) at the scale.
std::int64_t depthLineSpacing(qint32 scale)
{
    if (scale < 200)
        return 50000;
    if (scale < 400)
        return 100000;
    if (scale < 800)
        return 200000;
    if (scale < 2000)
        return 500000;
    if (scale < 4000)
        return 1000000;
    return 2000000;
}

// The value whose logarithm places sub-line k of a division spanning up to three decades: 2-10, then 20-100,
// then 100-1000.
int decadeValue(int k)
{
    if (k <= 10)
        return k;
    if (k <= 19)
        return 10 * k - 90;
    return 100 * k - 1900;
}

} // namespace

void TGrundoraGraph::DrawLogColumn(const TColumn &column, const std::vector<zandrel::TRockSoil> &layers)
{
    if (!mDrawIF)
        return;
    mOriginX = double(graph_org.x) + column.left.value;
    // The hatcher draws from the column's top-left corner: the facade's model-unit origin (the chart's org) moves
    // there by the device origin, and comes back exactly.
    int savedX = 0;
    int savedY = 0;
    mDrawIF->GetOriginX(savedX);
    mDrawIF->GetOriginY(savedY);
    mDrawIF->SetOrigin(zandrel::draw::truncatedInt(savedX + std::trunc(mOriginX)),
                       zandrel::draw::truncatedInt(savedY + std::trunc(mOriginY)));

    const qint32 drawingScale = DrawingScale();
    zandrel::draw::TBorHachIF &hatcher = *mHachDrawer;
    hatcher.Attach(mDrawIF, &mHachCorrection);
    hatcher.SetScale(LogHatchScale);
    hatcher.SetColumnWidth(column.width.value);
    hatcher.SetComponentPriority(priorities);
    hatcher.SetDepthDivisor(drawingScale);
    hatcher.SetFillBackground(hach_coloring.value);
    // Layers join without gaps from depth 0 down; a layer without a depth has no place in the column.
    zandrel::TDepth top(0);
    for (const zandrel::TRockSoil &layer : layers) {
        if (layer.depth.IsEmpty())
            continue;
        hatcher.DrawLayer(layer, top, layer.depth, 0);
        top = layer.depth;
    }
    mDrawIF->SetOrigin(savedX, savedY);

    for (const zandrel::TRockSoil &layer : layers) {
        if (!layer.depth.IsEmpty())
            HLineValue(0, layer.depth.value / drawingScale, column.width.value);
    }
}

void TGrundoraGraph::DrawColumnGauges()
{
    if (!mDrawIF)
        return;
    const double lineSpacing = double(depthLineSpacing(DrawingScale())) / DrawingScale();
    const qint32 bodyHeight = mChartHeight;
    for (const TColumnPtr &column : columns) {
        if (!column->show.value || !column->show_gauge.value)
            continue;
        mOriginX = double(graph_org.x) + column->left.value;
        const qint32 width = column->width.value;
        const TColumnParam &graph = column->param1;
        const std::int64_t divisions = GaugeDivisions(graph, width);
        const double divisionWidth = double(width) / divisions;

        const qint32 decades = graph.step.value;
        if (graph.type.value == ColumnPermeability) {
            zandrel::TPenSet light = column->scale_pen;
            light.color = zandrel::graph::LightenColor(light.color);
            mDrawIF->SetPen(light, 100);
            if (decades > 0 && decades < 4) {
                const double decadeWidth = std::trunc(divisionWidth / decades);
                for (std::int64_t i = 0; i < divisions; ++i) {
                    const double base = std::trunc(divisionWidth * double(i));
                    for (int k = 2; k < 10 * decades; ++k)
                        VLineValue(std::trunc(base + decadeWidth * std::log10(decadeValue(k))), 0, bodyHeight);
                }
            }
        }

        mDrawIF->SetPen(column->scale_pen, 100);
        for (std::int64_t j = 1; j < divisions; ++j)
            VLineValue(std::trunc(divisionWidth * double(j)), 0, bodyHeight);
        const auto depthLines =
            std::int64_t(std::clamp(std::trunc(bodyHeight / lineSpacing), 0.0, double(MaximumDepthLines)));
        for (std::int64_t j = 1; j <= depthLines; ++j)
            HLineValue(0, lineSpacing * double(j), width);
    }
    mDrawIF->SetPen(zandrel::TPenSet(), 100);
}

} // namespace graph_
