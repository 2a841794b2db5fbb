#include "chart/grundoragraph.h"

#include "boringdata/insitutests.h"
#include "boringdata/soilpropertydata.h"

#include <cmath>

namespace graph_ {

using namespace grundora_graph;

namespace {

// The estimate from the grain size at 20 % passing holds only down to this d20 (mm).
constexpr double SmallestEstimatedD20 = 0.001;

double estimatedPermeability(double d20)
{
    return 0.00361 * std::pow(d20, 2.32);
}

} // namespace

// The ends are whole powers of ten, stored as they are: the graph's decimals do not apply to them.
void TGrundoraGraph::DrawPermeabilityColumn(const TColumn &column, const std::vector<TSoilPropertyData> &samples,
                                            std::vector<zandrel::TPermeability> tests)
{
    if (!mDrawIF)
        return;
    const TColumnParam &graph = column.GraphOf(ColumnPermeability);
    const double min = graph.min.value;
    const double max = graph.max.value;
    setLinearScale(column.width.value, min, max);

    if (permeability_estimate.show.value) {
        preparePlotStyle(permeability_estimate);
        for (const TSoilPropertyData &sample : samples) {
            if (sample.d20 >= SmallestEstimatedD20) // the empty value and no number fail this too
                PlotPermeability(estimatedPermeability(sample.d20), sample.MiddleDepth(), permeability_estimate, min,
                                 max);
        }
    }
    if (permeability_mesurement.show.value) {
        preparePlotStyle(permeability_mesurement);
        for (const TSoilPropertyData &sample : samples)
            PlotPermeability(sample.permeability, sample.MiddleDepth(), permeability_mesurement, min, max);
        for (const zandrel::TPermeability &test : tests)
            PlotPermeability(test.coefficient.AsDouble(), zandrel::TDepth(test.topDepth, test.depth),
                             permeability_mesurement, min, max);
    }
}

// A depth left empty (a sample or test without one) has no place on the column.
void TGrundoraGraph::PlotPermeability(double k, const zandrel::TDepth &depth, const TSymbolParam &symbol, double min,
                                      double max)
{
    if (!(k > 0) || zandrel::IsNoValueDouble(k) || depth.IsEmpty())
        return;
    plotWithin(std::log10(k), depth, symbol, min, max);
}

} // namespace graph_
