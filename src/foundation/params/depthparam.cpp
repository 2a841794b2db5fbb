/*
 * Stores a depth as the text of an XML element and rebuilds it from that text. Both XML reads end
 * in SetValue, so what they store depends on the decimals the value already has. The JSON
 * operations touch nothing.
 */
#include "foundation/params/depthparam.h"

#include "foundation/xml/xmlnode.h"

namespace zandrel::param {

TDepthParam::TDepthParam(const QString &key)
    : TBasicParam(key)
{
}

void TDepthParam::SetValue(const TDepth &depth)
{
    value = depth;
}

bool TDepthParam::ReadJson(const TJsonObject &, bool)
{
    // True even when required, so a group that joins its members' results with && does not fail
    // because of a depth.
    return true;
}

bool TDepthParam::ReadJsonItem(const TBasicJsonObject &)
{
    return true;
}

bool TDepthParam::WriteJson(TJsonObject &) const
{
    return true;
}

bool TDepthParam::WriteJsonItem(TJsonArray &) const
{
    return true;
}

bool TDepthParam::ReadXml(TXmlNode &parent, bool required)
{
    QString text;
    if (!ReadXmlValue(parent, text))
        return missingResult(required);
    SetValue(TDepth(text));
    return true;
}

bool TDepthParam::ReadXmlItem(TXmlNode &element)
{
    if (element.name != key)
        return false;
    SetValue(TDepth(element.text));
    return true;
}

bool TDepthParam::WriteXml(TXmlNode &parent) const
{
    return parent.AddChild(key, value.HeldText()) != nullptr;
}

} // namespace zandrel::param
