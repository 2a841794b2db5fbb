/*
 * Keeps a double as text in both XML and JSON, with NoValueDouble standing for the absence of a
 * number. The writes go through text() and the XML reads through floatFromText, so an unreadable
 * text counts as a successful read of no value. The JSON reads take the node's own float reading
 * instead.
 */
#include "foundation/params/floatparam.h"

#include "foundation/values/floattext.h"
#include "foundation/json/jsonnode.h"
#include "foundation/values/novalue.h"
#include "foundation/values/numbertext.h"
#include "foundation/xml/xmlnode.h"
#include "platform/designedexception.h"

namespace zandrel::param {

namespace {
double floatFromText(const QString &text)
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

// The JSON reads turn the designed false of a container's reading into false; nothing else is caught. The XML
// reads and the writes raise nothing of their own.
bool TFloatParam::ReadJson(const TJsonObject &parent, bool required)
{
    try {
        const TBasicJsonObject *member = parent.Find(key);
        if (!member)
            return missingResult(required);
        // A container throws here before the assignment, so value keeps its old number.
        value = member->AsFloat();
        return true;
    } catch (platform::DesignedException) {
        return false;
    }
}

bool TFloatParam::ReadJsonItem(const TBasicJsonObject &element)
{
    try {
        value = element.AsFloat();
        return true;
    } catch (platform::DesignedException) {
        return false;
    }
}

bool TFloatParam::WriteJson(TJsonObject &parent) const
{
    return parent.AddString(key, text());
}

bool TFloatParam::WriteJsonItem(TJsonArray &array) const
{
    return array.AddString(QString(), text());
}

bool TFloatParam::ReadXml(TXmlNode &parent, bool required)
{
    if (const TXmlNode *child = parent.FindChild(key)) {
        value = floatFromText(child->text);
        return true;
    }
    // Starting from 2.5, a missing optional child leaves 2.5 and gives true; a missing required
    // one leaves NoValueDouble and gives false.
    if (required)
        value = NoValueDouble;
    return missingResult(required);
}

bool TFloatParam::ReadXmlItem(TXmlNode &element)
{
    // Cleared first, so an element with another name ends as no value with true; the result cannot
    // tell whether the name matched.
    value = NoValueDouble;
    if (element.name == key && !element.text.isEmpty())
        value = floatFromText(element.text);
    return true;
}

bool TFloatParam::WriteXml(TXmlNode &parent) const
{
    return parent.AddChild(key, text()) != nullptr;
}

} // namespace zandrel::param
