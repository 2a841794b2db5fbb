#pragma once

// What the chart's drawing passes share; not for callers.

#include "chart/column.h"
#include "chart/grundoragraph.h"

#include <vector>

namespace graph_ {

// While it lives, each N-value graph is drawn from 0 to the chart's greatest N in whole steps, whatever its column
// stores; what the column stores comes back when it goes, so a drawing changes nothing the survey saves. Nested
// guards each put back what they found.
class DrawnNValueRanges
{
public:
    DrawnNValueRanges(const std::vector<TGrundoraGraph::TColumnPtr> &columns, ecSPTMaxN maxN)
    {
        using namespace grundora_graph;
        for (const TGrundoraGraph::TColumnPtr &column : columns) {
            TColumnParam *graph = column->param1.type.value == ColumnNValue   ? &column->param1
                                  : column->param2.type.value == ColumnNValue ? &column->param2
                                                                               : nullptr;
            if (!graph)
                continue;
            mStored.push_back({graph, graph->subdecimals.value, graph->min.value, graph->max.value,
                               graph->step_max.value, graph->step.value});
            graph->subdecimals.value = 0;
            graph->min.value = 0;
            graph->max.value = maxN == SPTMaxN60 ? 60 : 50;
            graph->UpdateSteps(column->line_count.value);
        }
    }

    ~DrawnNValueRanges()
    {
        for (const Stored &stored : mStored) {
            stored.graph->subdecimals.value = stored.subdecimals;
            stored.graph->min.value = stored.min;
            stored.graph->max.value = stored.max;
            stored.graph->step_max.value = stored.stepMax;
            stored.graph->step.value = stored.step;
        }
    }

    DrawnNValueRanges(const DrawnNValueRanges &) = delete;
    DrawnNValueRanges &operator=(const DrawnNValueRanges &) = delete;

private:
    struct Stored
    {
        grundora_graph::TColumnParam *graph;
        qint32 subdecimals;
        qint32 min;
        qint32 max;
        qint32 stepMax;
        qint32 step;
    };
    std::vector<Stored> mStored;
};

} // namespace graph_
