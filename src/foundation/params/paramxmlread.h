#pragma once

#include <QString>

// Reading a named child element's text with a default, for the settings bodies of the charts. Each looks up the
// first child element of `element` named `name` (moving its find cursor) and gives the default when there is none.
namespace zandrel {
class TXmlNode;
}

namespace zandrel::param {

// The child's text, the empty text included.
QString XmlReadText(TXmlNode &element, const QString &name, const QString &defaultValue);
// TextToIntDef of the child's text (negative numbers allowed): the default for an empty or malformed text.
qint32 XmlReadInt(TXmlNode &element, const QString &name, qint32 defaultValue);
// TextToFloatDef of the child's text.
double XmlReadFloat(TXmlNode &element, const QString &name, double defaultValue);
// TextToBool of the child's text: false only for "0" and "false" in any letter case, true for every other text,
// the empty text included.
bool XmlReadBool(TXmlNode &element, const QString &name, bool defaultValue);

} // namespace zandrel::param
