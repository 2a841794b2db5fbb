#include "chart/grundoragraph.h"

namespace graph_ {

TGrundoraGraph::TGrundoraGraph() : TBasicObjectParam(QStringLiteral("grundora_graph")) {}

void TGrundoraGraph::SetDefaults()
{
    *this = TGrundoraGraph();
}

bool TGrundoraGraph::ReadJsonBody(const zandrel::TJsonObject &object)
{
    return pressure_unit.ReadJson(object, false);
}

bool TGrundoraGraph::WriteJsonBody(zandrel::TJsonObject &object) const
{
    return pressure_unit.WriteJson(object);
}

bool TGrundoraGraph::ReadXmlBody(zandrel::TXmlNode &element)
{
    return pressure_unit.ReadXml(element, false);
}

bool TGrundoraGraph::WriteXmlBody(zandrel::TXmlNode &element) const
{
    return pressure_unit.WriteXml(element);
}

} // namespace graph_
