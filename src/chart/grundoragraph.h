#pragma once

#include "foundation/params/basicobjectparam.h"
#include "foundation/params/param.h"

namespace graph_ {

// The soil property chart's settings as the survey document and the last-state file store them (the element
// "grundora_graph"). For now it holds the pressure unit that the document's sheets show pressures in; the other
// settings and the drawing join it here.
class TGrundoraGraph : public zandrel::param::TBasicObjectParam
{
public:
    static constexpr qint32 PressureKiloNewton = 0; // kN/m2
    static constexpr qint32 PressureMegaNewton = 1; // MN/m2

    TGrundoraGraph();

    // Every setting back to its default.
    void SetDefaults();

    bool ReadJsonBody(const zandrel::TJsonObject &object) override;
    bool WriteJsonBody(zandrel::TJsonObject &object) const override;
    bool ReadXmlBody(zandrel::TXmlNode &element) override;
    bool WriteXmlBody(zandrel::TXmlNode &element) const override;

    zandrel::param::TParam<qint32> pressure_unit{QStringLiteral("pressure_unit"), PressureMegaNewton};
};

} // namespace graph_
