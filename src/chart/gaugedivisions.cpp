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
    if (decimals + ThousandsDecimals <= MostDecimals)
        return zandrel::TFixFloat(std::uint16_t(decimals + ThousandsDecimals), stored).ToString(1);
    return platform::formatFixed(double(stored) / std::pow(10.0, decimals + ThousandsDecimals), 1);
}

} // namespace graph_::grundora_graph
