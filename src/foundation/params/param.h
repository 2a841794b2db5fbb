#pragma once

#include "foundation/params/basicparam.h"

namespace zandrel::param {

// A named value of type T: bool, qint32 or QString (the only instantiations). XML texts: "true"/"false" (read:
// "true" in any letter case gives true, every other text false); the decimal integer, the empty text for the
// empty integer (read: an empty or malformed text keeps the value); the text itself. JSON: a boolean, integer or
// string member, read with the readings of the JSON tree.
template <typename T>
class TParam : public TBasicParam
{
public:
    TParam(const QString &key, const T &value);

    bool ReadJson(const TJsonObject &parent, bool required) override;
    bool ReadJsonItem(const TBasicJsonObject &element) override;
    bool WriteJson(TJsonObject &parent) const override;
    bool WriteJsonItem(TJsonArray &array) const override;
    bool ReadXml(TXmlNode &parent, bool required) override;
    bool ReadXmlItem(TXmlNode &element) override;
    bool WriteXml(TXmlNode &parent) const override;
    // ReadXmlItem; when that gives false (the element is named otherwise) the value becomes defaultValue.
    virtual bool ReadXmlItemOrDefault(TXmlNode &element, const T &defaultValue);

    T value;
};

extern template class TParam<bool>;
extern template class TParam<qint32>;
extern template class TParam<QString>;

} // namespace zandrel::param
