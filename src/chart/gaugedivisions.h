#pragma once

#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace graph_::grundora_graph {

class TColumnParam;

// The divisions of a graph across a column of that width: its whole steps from min to step_max, or one for a step
// of 0. At least one and never more than the column has units or an axis may hold ticks, since the values come
// from files: a step_max equal to min would divide by nothing, a huge count would never end.
std::int64_t GaugeDivisions(const TColumnParam &graph, qint32 width);

// A stored value of a graph (value x 10^decimals) as its gauge label: plainly with its decimals, or in thousands
// with one decimal, more where the value has them (60 is "0.06", not "0.1").
QString GaugeLabel(std::int64_t value, int decimals, bool thousands);

// Where a gauge label's text lies along its row, from its left to its right end.
struct TGaugeLabelSpan
{
    std::int64_t left;
    std::int64_t right;
};

// Which labels of a row to draw, by index in order, so that no two come nearer each other than gap: every one
// when they keep clear; else the first and every second, third, ... after it, with the last label kept and an
// inner one that would meet it left out; else the first and the last; when even those meet, the first alone.
// Nothing for no spans.
std::vector<std::size_t> ShownGaugeLabels(const std::vector<TGaugeLabelSpan> &spans, std::int64_t gap);

} // namespace graph_::grundora_graph
