// The drawers of the pass that come next: each draws nothing yet, so that the pass already runs whole.

#include "chart/grundoragraph.h"

#include "boringdata/insitutests.h"

namespace graph_ {

using grundora_graph::TColumn;

void TGrundoraGraph::DrawNValueColumn(const TColumn &, std::vector<TSPTGraphPoint> &) {}
void TGrundoraGraph::DrawLiquidPlasticColumn(const TColumn &, const std::vector<TSoilPropertyData> &) {}
void TGrundoraGraph::DrawPressureColumn(const TColumn &, const std::vector<TSoilPropertyData> &,
                                        const std::vector<TStressPoint> &, const std::vector<TStressPoint> &)
{
}
void TGrundoraGraph::DrawPermeabilityColumn(const TColumn &, const std::vector<TSoilPropertyData> &,
                                            std::vector<zandrel::TPermeability>)
{
}

} // namespace graph_
