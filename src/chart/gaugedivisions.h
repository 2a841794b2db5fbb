#pragma once

#include <QString>
#include <QtGlobal>

#include <cstdint>

namespace graph_::grundora_graph {

class TColumnParam;

// The divisions of a graph across a column of that width: its whole steps from min to step_max, or one for a step
// of 0. At least one and never more than the column has units or an axis may hold ticks, since the values come
// from files: a step_max equal to min would divide by nothing, a huge count would never end.
std::int64_t GaugeDivisions(const TColumnParam &graph, qint32 width);

// A stored value of a graph (value x 10^decimals) as its gauge label: plainly with its decimals, or in thousands
// with one decimal.
QString GaugeLabel(std::int64_t value, int decimals, bool thousands);

} // namespace graph_::grundora_graph
