#include "graph/colorparam.h"

#include "foundation/json/jsonnode.h"
#include "foundation/xml/xmlnode.h"

namespace zandrel::graph {

TColorParam::TColorParam(const QString &key, TColor color)
    : TBasicParam(key)
    , color(color)
{
}

// The value routines of the base turn the designed false of a container member into false, so every read here
// ends in a result and never in an exception.
bool TColorParam::ReadJson(const TJsonObject &parent, bool required)
{
    if (!ExistsInJson(parent))
        return missingResult(required);
    return ReadJsonValue(parent, color);
}

bool TColorParam::ReadJsonItem(const TBasicJsonObject &element)
{
    return ReadJsonItemValue(element, color);
}

bool TColorParam::WriteJson(TJsonObject &parent) const
{
    return parent.AddInteger(key, color);
}

bool TColorParam::WriteJsonItem(TJsonArray &array) const
{
    return array.AddInteger(QString(), color);
}

bool TColorParam::ReadXml(TXmlNode &parent, bool required)
{
    if (ReadXmlValue(parent, color))
        return true;
    return missingResult(required);
}

bool TColorParam::ReadXmlItem(TXmlNode &element)
{
    return ReadXmlItemValue(element, color);
}

bool TColorParam::WriteXml(TXmlNode &parent) const
{
    return parent.AddChild(key, QString::number(color)) != nullptr;
}

} // namespace zandrel::graph
