/*
 * Stores a pen as width, color and style in JSON or XML. The numbers pass through directly, while
 * the style goes through one name table that both formats share. The values themselves live in the
 * TPenSet base, so the bodies work straight on its fields.
 */
#include "graph/penparam.h"

#include "foundation/json/jsonnode.h"
#include "foundation/params/paramxmlread.h"
#include "foundation/values/numbertext.h"
#include "foundation/xml/xmlnode.h"
#include "graph/enumnames_p.h"


namespace zandrel::graph {

namespace {
const QString WidthKey = QStringLiteral("width");
const QString PenColorKey = QStringLiteral("color");
const QString StyleKey = QStringLiteral("style");

// A name's index is its style number, so "dash" must stay at 2.
constexpr TEnumNameTable<5> StyleNames = {u"unknown", u"solid", u"dash", u"dot", u"dash_dot"};
} // namespace

bool TextToPenStyle(const QString &text, int &style)
{
    // The match result is dropped because the fallback is already stored: "Dash" gives 1, whereas
    // "unknown" is a real match and gives 0.
    nameToValue(StyleNames, text, PenSolid, style);
    return true;
}

bool PenStyleToText(int style, QString &text)
{
    text = valueToName(StyleNames, style);
    return true;
}

TPenParam::TPenParam(const QString &key)
    : TBasicObjectParam(key)
{
}

TPenParam::TPenParam(const QString &key, int widthIndex, TColor color, int style)
    : TBasicObjectParam(key)
{
    // These fields belong to a base class, so they cannot stand in the initializer list; "this->"
    // tells them from the parameters of the same name.
    this->widthIndex = widthIndex;
    this->color = color;
    this->style = style;
}

// As the font's body: a container member throws the designed false to the caller of the read.
bool TPenParam::ReadJsonBody(const TJsonObject &object)
{
    // Only the width falls back to its current value. Reading just "style": "dot" into a pen of
    // width 3 and color 0x7F7F7F gives width 3, black, style 3.
    widthIndex = object.GetInt(WidthKey, widthIndex);
    color = object.GetInt(PenColorKey, ColorBlack);
    TextToPenStyle(object.GetString(StyleKey, QString()), style);
    return true;
}

bool TPenParam::WriteJsonBody(TJsonObject &object) const
{
    QString name;
    PenStyleToText(style, name);
    return object.AddInteger(WidthKey, widthIndex) && object.AddInteger(PenColorKey, color)
           && object.AddString(StyleKey, name);
}

bool TPenParam::ReadXmlBody(TXmlNode &element)
{
    widthIndex = param::XmlReadInt(element, WidthKey, widthIndex);
    color = param::XmlReadInt(element, PenColorKey, ColorBlack);
    TextToPenStyle(param::XmlReadText(element, StyleKey, QString()), style);
    return true;
}

bool TPenParam::WriteXmlBody(TXmlNode &element) const
{
    QString name;
    PenStyleToText(style, name);
    // An empty integer as width becomes an empty text, while the color is written in decimal:
    // 0x7F7F7F as "8355711".
    return element.AddChild(WidthKey, IntToTextOrEmpty(widthIndex))
           && element.AddChild(PenColorKey, QString::number(color)) && element.AddChild(StyleKey, name);
}

} // namespace zandrel::graph
