#include "chart/grundoragraph.h"

#include "chart/chartliterals.h"
#include "chart/gaugedivisions.h"
#include "chart/graphheaderparts.h"
#include "chart/textanchor.h"
#include "draw/drawif.h"
#include "draw/saturatedint.h"

#include <cmath>

namespace graph_ {

using namespace grundora_graph;
using zandrel::draw::saturatedInt;

namespace {

constexpr int ParticleGaugeWidthRatio = 80;
constexpr std::int64_t GaugeLabelLift = 100;
constexpr std::int64_t GaugeTickLength = 100;
constexpr double GaugeLeftLabelX = 50;
// As far in from the right edge as the left label from the left one: the next column's label starts beyond it.
constexpr double GaugeRightLabelInset = 50;
// The gauge's percent that has a label at the right edge, and beyond which ticks end (in stored units).
constexpr std::int64_t FullPercent = 100;

} // namespace

// The key shows each fraction in the bar's colour and pattern, its name standing on the band. Clay and silt fill
// only the band's upper half: below them one fine-soil box spans both, as a bar shows the two together when it
// has neither.
void TGrundoraGraph::DrawParticleSizeHeader(const TColumn &column, int fontSize, int rowHeight)
{
    if (!mDrawIF)
        return;
    int top = 0;
    int width = 0;
    int height = 0;
    const TColumnParam &graph = GetHeaderCell(column, ColumnParticleSize, fontSize, rowHeight, top, width, height);
    const TParticleHeaderLayout &layout = ParticleHeaderLayouts[std::size_t(mPaperIndex)];
    const bool full = height == rowHeight;
    DrawFitText(width / 2, double(std::int64_t(top) + (full ? layout.titleY : layout.splitTitleY)), width,
                AnchorCentreMiddle, ParticleSizeTitle);

    const int keyTop = saturatedInt(std::int64_t(top) + (full ? layout.keyTop : layout.splitKeyTop));
    const int keyBottom = saturatedInt(std::int64_t(keyTop) + layout.keyHeight);
    const int keyMiddle = saturatedInt(std::int64_t(keyTop) + layout.keyHeight / 2);
    const std::vector<TParticleKeyBand> bands = ParticleKeyBands(particle_size_type.value);
    const double bandWidth = bands.empty() ? 0.0 : double(width) / double(bands.size());
    int left = 0;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const int right = toInt(bandWidth * double(i + 1));
        DrawFitText((double(left) + right) * 0.5, keyTop, bandWidth, AnchorCentreBottom, bands[i].name);
        const bool upperHalf = bands[i].kind == FractionClay || bands[i].kind == FractionSilt;
        DrawParticleSizeBar(bands[i].kind, left, keyTop, right, upperHalf ? keyMiddle : keyBottom);
        left = right;
    }
    for (std::size_t i = 1; i < bands.size(); ++i) {
        const double x = bandWidth * double(i);
        if (bands[i].kind != FractionSilt) {
            VLineValue(x, keyTop, layout.keyHeight);
            continue;
        }
        const int fineSoilRight = toInt(2 * bandWidth);
        DrawParticleSizeBar(FractionFineSoil, 0, keyMiddle, fineSoilRight, keyBottom);
        VLineValue(x, keyTop, layout.keyHeight / 2);
        HLineValue(0, keyMiddle, fineSoilRight);
    }
    HLineValue(0, keyTop, width);
    HLineValue(0, keyBottom, width);

    // Labels up to 100 %: a gauge reaching beyond it ends there, one that falls short has no right label.
    mDrawIF->SetFontPoint(fontSize - 2);
    mDrawIF->SetFontWidthRatio(ParticleGaugeWidthRatio);
    const int decimals = graph.Decimals();
    const std::int64_t divisions = GaugeDivisions(graph, width);
    const double pitch = std::trunc(double(width) / double(divisions));
    const double labelBottom = double(std::int64_t(top) + height - GaugeLabelLift);
    const std::int64_t min = graph.min.value;
    const std::int64_t step = graph.step.value;
    std::vector<TGaugeLabel> labels{{GaugeLeftLabelX, AnchorLeftBottom, GaugeLabel(min, decimals, false)}};
    for (std::int64_t i = 1; i < divisions; ++i) {
        const std::int64_t value = min + i * step;
        if (value > FullPercent)
            break;
        labels.push_back({double(i) * pitch, AnchorCentreBottom, GaugeLabel(value, decimals, false)});
    }
    // Every inner label has its tick; the one at the right edge has none.
    const std::size_t ticked = labels.size();
    if (const std::int64_t last = min + divisions * step; last == FullPercent)
        labels.push_back({width - GaugeRightLabelInset, AnchorRightBottom, GaugeLabel(last, decimals, false)});
    const std::vector<bool> shown = ShownGaugeLabelsOf(*this, labels);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (i > 0 && i < ticked)
            VLineValue(labels[i].x, labelBottom, GaugeTickLength);
        if (shown[i])
            DrawText(labels[i].x, labelBottom, labels[i].anchor, labels[i].text);
    }
    mDrawIF->SetFontWidthRatio(100);
}

} // namespace graph_
