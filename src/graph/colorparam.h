#pragma once

#include "foundation/params/basicparam.h"
#include "platform/color.h"

namespace zandrel::graph {

// One colour setting, stored as a decimal integer (a JSON number, an XML element's text). Reads keep the colour
// when the member or element is missing (false only when required) and when an XML text is no integer; a JSON
// member that is an object or an array gives false with the colour unchanged.
class TColorParam : public param::TBasicParam
{
public:
    TColorParam(const QString &key, TColor color);

    void Assign(const TColor &value) { color = value; }

    bool ReadJson(const TJsonObject &parent, bool required) override;
    bool ReadJsonItem(const TBasicJsonObject &element) override;
    bool WriteJson(TJsonObject &parent) const override;
    bool WriteJsonItem(TJsonArray &array) const override;
    bool ReadXml(TXmlNode &parent, bool required) override;
    // False when the element is named otherwise.
    bool ReadXmlItem(TXmlNode &element) override;
    bool WriteXml(TXmlNode &parent) const override;

    TColor color;
};

} // namespace zandrel::graph
