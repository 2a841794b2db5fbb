#pragma once

#include "foundation/params/basicparam.h"

namespace zandrel::param {

// A named double; NoValueDouble stands for no value. Its text is FloatToTextDot with automatic decimals (the
// empty text for no value), written as the XML element's text and, in JSON, as a string member, never a number.
// Reading: the empty text gives no value, any other text its number (no value when it is none); a JSON member
// gives its float reading.
class TFloatParam : public TBasicParam
{
public:
    TFloatParam(const QString &key, double value);

    bool ReadJson(const TJsonObject &parent, bool required) override;
    bool ReadJsonItem(const TBasicJsonObject &element) override;
    bool WriteJson(TJsonObject &parent) const override;
    bool WriteJsonItem(TJsonArray &array) const override;
    // A missing child with required set gives false and sets no value (not unchanged, unlike the other kinds).
    bool ReadXml(TXmlNode &parent, bool required) override;
    // Sets no value first, then reads the element when it is named by the key and holds text; always true.
    bool ReadXmlItem(TXmlNode &element) override;
    bool WriteXml(TXmlNode &parent) const override;

    double value;

private:
    QString text() const;
};

} // namespace zandrel::param
