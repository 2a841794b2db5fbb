#include "chart/gaugedivisions.h"

#include "chart/columnparam.h"
#include "graph/basicgraph.h"

#include <algorithm>

namespace graph_::grundora_graph {

std::int64_t GaugeDivisions(const TColumnParam &graph, qint32 width)
{
    const std::int64_t n =
        graph.step.value == 0 ? 1 : (std::int64_t(graph.step_max.value) - graph.min.value) / graph.step.value;
    return std::min({std::max<std::int64_t>(n, 1), std::max<std::int64_t>(width, 1),
                     std::int64_t(zandrel::graph::MaximumTickCount)});
}

} // namespace graph_::grundora_graph
