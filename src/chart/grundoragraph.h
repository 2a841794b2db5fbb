#pragma once

#include "foundation/params/basicobjectparam.h"
#include "foundation/params/param.h"

namespace zandrel {
enum ecPressureUnit : qint32 { PressureKiloNewton = 0, PressureMegaNewton = 1 };
}

namespace graph_ {

// Stand-in for the soil property chart until the chart itself is built: only the element "grundora_graph" with
// the pressure unit that the document's sheets show pressures in.
class TGrundoraGraph : public zandrel::param::TBasicObjectParam
{
public:
    TGrundoraGraph();
    void SetDefaults();

    bool ReadJsonBody(const zandrel::TJsonObject &object) override;
    bool WriteJsonBody(zandrel::TJsonObject &object) const override;
    bool ReadXmlBody(zandrel::TXmlNode &element) override;
    bool WriteXmlBody(zandrel::TXmlNode &element) const override;

    zandrel::param::TParam<qint32> pressure_unit{QStringLiteral("pressure_unit"), zandrel::PressureMegaNewton};
};

} // namespace graph_
