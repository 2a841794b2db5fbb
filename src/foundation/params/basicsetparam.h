#pragma once

#include "foundation/params/basicparam.h"
#include "foundation/json/jsonnode.h"
#include "foundation/xml/xmlnode.h"

#include <utility>

namespace zandrel::param {

// The two conversions of one enumeration E stored by name. Each enumeration specialises this template (or passes
// another type with the same two members) and decides itself what a value or a name outside its table does:
//   bool ValueToName(E value, Text &name) const;  // false when the value has no name
//   bool NameToValue(const Text &name, E &value) const;  // compares exactly; stores the value on a match
template <typename E, typename Text>
struct TSetParamFuncObject;

// A named enumeration value, written as its name (an XML element's text, a JSON string) and read back through
// the conversion. A value without a name writes nothing and gives false; a read gives the conversion's result.
template <typename E, typename Text = QString, typename Func = TSetParamFuncObject<E, Text>>
class TBasicSetParam : public TBasicParam
{
public:
    TBasicSetParam(const QString &key, E value, Func convert = Func())
        : TBasicParam(key)
        , value(value)
        , mConvert(std::move(convert))
    {
    }

    bool ReadJson(const TJsonObject &parent, bool required) override
    {
        if (!ExistsInJson(parent))
            return missingResult(required);
        Text name;
        return ReadJsonValue(parent, name) && mConvert.NameToValue(name, value);
    }

    bool ReadJsonItem(const TBasicJsonObject &element) override
    {
        Text name;
        return ReadJsonItemValue(element, name) && mConvert.NameToValue(name, value);
    }

    bool WriteJson(TJsonObject &parent) const override
    {
        Text name;
        return mConvert.ValueToName(value, name) && WriteJsonValue(parent, name);
    }

    bool WriteJsonItem(TJsonArray &array) const override
    {
        Text name;
        return mConvert.ValueToName(value, name) && WriteJsonItemValue(array, name);
    }

    bool ReadXml(TXmlNode &parent, bool required) override
    {
        const TXmlNode *child = parent.FindChild(key);
        if (!child)
            return missingResult(required);
        return mConvert.NameToValue(child->text, value);
    }

    bool ReadXmlItem(TXmlNode &element) override
    {
        return element.name == key && mConvert.NameToValue(element.text, value);
    }

    bool WriteXml(TXmlNode &parent) const override
    {
        Text name;
        return mConvert.ValueToName(value, name) && WriteXmlValue(parent, name);
    }

    E value;

private:
    Func mConvert;
};

} // namespace zandrel::param
