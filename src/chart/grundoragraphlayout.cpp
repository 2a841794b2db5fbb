#include "chart/grundoragraph.h"

#include "chart/column.h"
#include "draw/drawif.h"
#include "draw/saturatedint.h"
#include "foundation/values/depth.h"

namespace graph_ {

using namespace grundora_graph;
using zandrel::draw::saturatedInt;

namespace {

constexpr std::int64_t Metre = 100000; // a depth's scaled units

// The scales tried in turn when the scale is automatic; the last resort beyond them.
constexpr std::array<qint32, 11> AutomaticScales = {100, 150, 200, 250, 300, 400, 500, 800, 1000, 1500, 2000};
constexpr qint32 LastResortScale = 4000;

// The depth's whole metres plus 1 m, or plus 1.5 m from half a metre on.
std::int64_t bottomDepth(const zandrel::TDepth &depth)
{
    const std::int64_t whole = depth.value / Metre * Metre;
    return whole + (depth.value - whole > Metre / 2 - 1 ? Metre * 3 / 2 : Metre);
}

} // namespace

qint32 TGrundoraGraph::headHeight() const
{
    const TPaperMetrics &metrics = paper();
    return metrics.titleGap + metrics.titleBlockHeight + (show_subject.value ? 2 : 1) * metrics.titleRowHeight;
}

void TGrundoraGraph::PrepareHatchCorrection(const THachSet &set)
{
    mHachCorrection.Init(set, priorities);
}

void TGrundoraGraph::Layout(const zandrel::TDepth &depth, int availableHeight)
{
    mPaperIndex = paper_size_a3.value ? 1 : 0;
    const TPaperMetrics &metrics = paper();
    size.x = metrics.paperWidth;
    vert_axis_scale.left_top_axis.invert_axis.value = true;

    const std::int64_t bottom = bottomDepth(depth);
    if (auto_scale.value) {
        size.y = availableHeight;
        const std::int64_t room =
            std::int64_t(availableHeight) - headHeight() - metrics.headerRowHeight - metrics.bottomMargin;
        // The scale chosen is the layout's, not the survey's: a drawing must not change what the survey saves.
        mAutomaticScale = LastResortScale;
        for (const qint32 candidate : AutomaticScales) {
            if (room >= bottom / candidate) {
                mAutomaticScale = candidate;
                break;
            }
        }
        mChartHeight = saturatedInt(bottom / mAutomaticScale);
    } else {
        mChartHeight = saturatedInt(bottom / DrawingScale());
        size.y = saturatedInt(std::int64_t(mChartHeight) + metrics.topMargin + headHeight() + metrics.headerRowHeight
                              + metrics.bottomMargin);
    }

    if (mDrawIF) {
        mDrawIF->SetScale(DrawingScale());
        mDrawIF->SetPageSize(size.x, size.y);
    }
    ApplyPlotArea();
    SetOrigin(0, 0);
}

int TGrundoraGraph::GetTotalHeight() const
{
    const TPaperMetrics &metrics = paper();
    return saturatedInt(std::int64_t(headHeight()) + metrics.headerRowHeight + mChartHeight + metrics.belowBody);
}

int TGrundoraGraph::GetHeaderRowHeight() const
{
    return paper().headerRowHeight;
}

// The depth rounded up to whole metres.
int TGrundoraGraph::GetChartHeight(const zandrel::TDepth &depth) const
{
    std::int64_t rounded = depth.value;
    if (rounded % Metre > 0)
        rounded += Metre - rounded % Metre;
    return saturatedInt(rounded / DrawingScale() + paper().fixedChartHeight);
}

} // namespace graph_
