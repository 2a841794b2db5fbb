// The drawers of the pass that come next: each draws nothing yet, so that the pass already runs whole.

#include "chart/grundoragraph.h"

#include "boringdata/insitutests.h"

namespace graph_ {

using grundora_graph::TColumn;

void TGrundoraGraph::DrawParticleSizeHeader(const TColumn &, int, int) {}
void TGrundoraGraph::DrawFrame() {}
void TGrundoraGraph::DrawParticleSizeColumn(const TColumn &, const std::vector<TSoilPropertyData> &) {}
void TGrundoraGraph::DrawScaleColumn(const TColumn &) {}
void TGrundoraGraph::DrawLayerNameColumn(const TColumn &, const std::vector<zandrel::TRockSoil> &) {}
void TGrundoraGraph::DrawEngineerColumn(const TColumn &, const std::vector<TSoilPropertyData> &) {}
void TGrundoraGraph::DrawWaterLevelColumn(const TColumn &, const std::vector<TPoreWaterLevel> &) {}
void TGrundoraGraph::DrawNValueColumn(const TColumn &, std::vector<TSPTGraphPoint> &) {}
void TGrundoraGraph::DrawLiquidPlasticColumn(const TColumn &, const std::vector<TSoilPropertyData> &) {}
void TGrundoraGraph::DrawDensityColumn(const TColumn &, const std::vector<TSoilPropertyData> &) {}
void TGrundoraGraph::DrawVoidRatioColumn(const TColumn &, const std::vector<TSoilPropertyData> &) {}
void TGrundoraGraph::DrawPressureColumn(const TColumn &, const std::vector<TSoilPropertyData> &,
                                        const std::vector<TStressPoint> &, const std::vector<TStressPoint> &)
{
}
void TGrundoraGraph::DrawUniaxialColumn(const TColumn &, const std::vector<TSoilPropertyData> &) {}
void TGrundoraGraph::DrawE50Column(const TColumn &, const std::vector<TSoilPropertyData> &) {}
void TGrundoraGraph::DrawCompressionColumn(const TColumn &, const std::vector<TSoilPropertyData> &) {}
void TGrundoraGraph::DrawCompressionIndexColumn(const TColumn &, const std::vector<TSoilPropertyData> &) {}
void TGrundoraGraph::DrawShearResistanceAngleColumn(const TColumn &, const std::vector<TSoilPropertyData> &) {}
void TGrundoraGraph::DrawViscosityColumn(const TColumn &, const std::vector<TSoilPropertyData> &) {}
void TGrundoraGraph::DrawPermeabilityColumn(const TColumn &, const std::vector<TSoilPropertyData> &,
                                            std::vector<zandrel::TPermeability>)
{
}
void TGrundoraGraph::DrawOutOfRangeMarks(int) {}

} // namespace graph_
