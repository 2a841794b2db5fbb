/*
 * Each reader looks up the named child once, then returns its text, converted where the result is
 * a number or a truth value; a null lookup gives the caller's default.
 */
#include "foundation/params/paramxmlread.h"

#include "foundation/values/numbertext.h"
#include "foundation/xml/xmlnode.h"

namespace zandrel::param {

QString XmlReadText(TXmlNode &element, const QString &name, const QString &defaultValue)
{
    const TXmlNode *child = element.FindChild(name);
    return child ? child->text : defaultValue;
}

qint32 XmlReadInt(TXmlNode &element, const QString &name, qint32 defaultValue)
{
    const TXmlNode *child = element.FindChild(name);
    return child ? TextToIntDef(child->text, defaultValue, 0) : defaultValue;
}

double XmlReadFloat(TXmlNode &element, const QString &name, double defaultValue)
{
    const TXmlNode *child = element.FindChild(name);
    return child ? TextToFloatDef(child->text, defaultValue) : defaultValue;
}

bool XmlReadBool(TXmlNode &element, const QString &name, bool defaultValue)
{
    const TXmlNode *child = element.FindChild(name);
    // The default covers only a missing child: one that is present but empty gives true, even with
    // defaultValue false.
    return child ? TextToBool(child->text) : defaultValue;
}

} // namespace zandrel::param
