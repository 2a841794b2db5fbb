#pragma once

#include "foundation/params/basicobjectparam.h"

#include <QPoint>

namespace zandrel::graph {

// An integer pair (a position or a size in 0.01 mm) stored as the members "x" and "y". A read sets a missing,
// empty or malformed coordinate to the empty integer (NoValueInt), which XML writes as the empty text. A JSON
// member that is an object or an array throws the designed false out of the read.
class TPointParam : public param::TBasicObjectParam
{
public:
    TPointParam(const QString &key, qint32 x, qint32 y);

    void SetValue(const QPoint &point);

    bool ReadJsonBody(const TJsonObject &object) override;
    bool WriteJsonBody(TJsonObject &object) const override;
    bool ReadXmlBody(TXmlNode &element) override;
    bool WriteXmlBody(TXmlNode &element) const override;

    qint32 x;
    qint32 y;
};

} // namespace zandrel::graph
