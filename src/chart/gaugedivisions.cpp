#include "chart/gaugedivisions.h"

#include "chart/columnparam.h"
#include "draw/saturatedint.h"
#include "foundation/values/fixfloat.h"
#include "graph/basicgraph.h"
#include "platform/numberformat.h"

#include <algorithm>
#include <cmath>

namespace graph_::grundora_graph {

namespace {

constexpr int ThousandsDecimals = 3;
// A fixed-point value holds at most 8 decimals.
constexpr int MostDecimals = 8;

// True when no two of the chosen spans come nearer each other than gap; spans of no width at one point do not
// meet when there is no gap.
bool keepClear(const std::vector<TGaugeLabelSpan> &spans, std::vector<std::size_t> chosen, std::int64_t gap)
{
    std::sort(chosen.begin(), chosen.end(),
              [&](std::size_t a, std::size_t b) { return spans[a].left < spans[b].left; });
    for (std::size_t k = 1; k < chosen.size(); ++k) {
        const std::int64_t reach = spans[chosen[k - 1]].right + gap;
        if (spans[chosen[k]].left < reach)
            return false;
    }
    return true;
}

} // namespace

std::int64_t GaugeDivisions(const TColumnParam &graph, qint32 width)
{
    const std::int64_t n =
        graph.step.value == 0 ? 1 : (std::int64_t(graph.step_max.value) - graph.min.value) / graph.step.value;
    return std::min({std::max<std::int64_t>(n, 1), std::max<std::int64_t>(width, 1),
                     std::int64_t(zandrel::graph::MaximumTickCount)});
}

QString GaugeLabel(std::int64_t value, int decimals, bool thousands)
{
    const qint32 stored = zandrel::draw::saturatedInt(value);
    if (!thousands)
        return zandrel::TFixFloat(std::uint16_t(decimals), stored).ToString();
    if (decimals + ThousandsDecimals <= MostDecimals) {
        // One decimal, or as many as the value needs: rounding to one would label 60 and 120 both "0.1".
        int shown = decimals + ThousandsDecimals;
        for (qint32 rest = stored; shown > 1 && rest % 10 == 0; rest /= 10)
            --shown;
        return zandrel::TFixFloat(std::uint16_t(decimals + ThousandsDecimals), stored).ToString(shown);
    }
    return platform::formatFixed(double(stored) / std::pow(10.0, decimals + ThousandsDecimals), 1);
}

// Each stride is tried once; a row of n labels costs about n log n for each of the harmonic series of strides
// that fail before one fits.
std::vector<std::size_t> ShownGaugeLabels(const std::vector<TGaugeLabelSpan> &spans, std::int64_t gap)
{
    const std::size_t n = spans.size();
    std::vector<std::size_t> chosen;
    if (n <= 1) {
        if (n == 1)
            chosen.push_back(0);
        return chosen;
    }
    const std::size_t last = n - 1;
    for (std::size_t stride = 1; stride < last; ++stride) {
        chosen.clear();
        for (std::size_t i = 0; i < last; i += stride)
            chosen.push_back(i);
        // The last label keeps its place: the inner ones just before it give way.
        while (chosen.size() > 1 && !keepClear(spans, {chosen.back(), last}, gap))
            chosen.pop_back();
        chosen.push_back(last);
        if (keepClear(spans, chosen, gap))
            return chosen;
    }
    if (keepClear(spans, {0, last}, gap))
        return {0, last};
    return {0};
}

} // namespace graph_::grundora_graph
