#include "foundation/params/floatparam.h"

#include "foundation/values/floattext.h"
#include "foundation/json/jsonnode.h"
#include "foundation/values/novalue.h"
#include "foundation/values/numbertext.h"
#include "foundation/xml/xmlnode.h"

namespace zandrel::param {

namespace {
double fromText(const QString &text)
{
    return text.isEmpty() ? NoValueDouble : TextToFloatDef(text, NoValueDouble);
}
} // namespace

TFloatParam::TFloatParam(const QString &key, double value)
    : TBasicParam(key)
    , value(value)
{
}

QString TFloatParam::text() const
{
    return FloatToTextDot(value, -1, false);
}

// The reads and the item write give false instead of letting an exception out (a container's reading throws).
bool TFloatParam::ReadJson(const TJsonObject &parent, bool required)
{
    try {
        const TBasicJsonObject *member = parent.Find(key);
        if (!member)
            return missingResult(required);
        value = member->AsFloat();
        return true;
    } catch (...) {
        return false;
    }
}

bool TFloatParam::ReadJsonItem(const TBasicJsonObject &element)
{
    try {
        value = element.AsFloat();
        return true;
    } catch (...) {
        return false;
    }
}

bool TFloatParam::WriteJson(TJsonObject &parent) const
{
    return parent.AddString(key, text());
}

bool TFloatParam::WriteJsonItem(TJsonArray &array) const
{
    try {
        return array.AddString(QString(), text());
    } catch (...) {
        return false;
    }
}

bool TFloatParam::ReadXml(TXmlNode &parent, bool required)
{
    try {
        if (const TXmlNode *child = parent.FindChild(key)) {
            value = fromText(child->text);
            return true;
        }
        if (required)
            value = NoValueDouble;
        return missingResult(required);
    } catch (...) {
        return false;
    }
}

bool TFloatParam::ReadXmlItem(TXmlNode &element)
{
    try {
        value = NoValueDouble;
        if (element.name == key && !element.text.isEmpty())
            value = fromText(element.text);
        return true;
    } catch (...) {
        return false;
    }
}

bool TFloatParam::WriteXml(TXmlNode &parent) const
{
    return parent.AddChild(key, text()) != nullptr;
}

} // namespace zandrel::param
