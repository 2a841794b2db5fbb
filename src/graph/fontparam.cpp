/*
 * Moves a font setting to and from a JSON object or an XML element. All four bodies share one set
 * of member names, so both formats and both directions agree. Reads offer the font's present
 * values as fallbacks, except for the colour, and writes stop at the first member that cannot be
 * added.
 */
#include "graph/fontparam.h"

#include "foundation/json/jsonnode.h"
#include "foundation/params/paramxmlread.h"
#include "foundation/values/floattext.h"
#include "foundation/values/numbertext.h"
#include "foundation/xml/xmlnode.h"

namespace zandrel::graph {

namespace {
// These names are the stored format: after a rename, older data reads as missing, so bold would
// keep its current value and the colour would turn black.
const QString FaceKey = QStringLiteral("face_name");
const QString PointKey = QStringLiteral("point");
const QString ColorKey = QStringLiteral("color");
const QString BoldKey = QStringLiteral("bold");
const QString ItalicKey = QStringLiteral("italic");
const QString UnderlineKey = QStringLiteral("under_line");
} // namespace

TFontParam::TFontParam(const QString &key)
    : TBasicObjectParam(key)
{
}

// The getters of a JSON object throw the designed false for a member that is an object or an array; it is left
// to the caller of the read (the document's loaders, the application's event dispatch).
bool TFontParam::ReadJsonBody(const TJsonObject &object)
{
    face = object.GetString(FaceKey, face);
    // Runs even when "point" is missing: the current size is then set again, which renews the
    // height derived from it.
    SetPoint(object.GetFloat(PointKey, point.AsDouble()));
    color = object.GetInt(ColorKey, ColorBlack);
    bold = object.GetBool(BoldKey, bold);
    italic = object.GetBool(ItalicKey, italic);
    underline = object.GetBool(UnderlineKey, underline);
    return true;
}

bool TFontParam::WriteJsonBody(TJsonObject &object) const
{
    return object.AddString(FaceKey, face) && object.AddFloat(PointKey, point.AsDouble())
           && object.AddInteger(ColorKey, color) && object.AddBoolean(BoldKey, bold)
           && object.AddBoolean(ItalicKey, italic) && object.AddBoolean(UnderlineKey, underline);
}

bool TFontParam::ReadXmlBody(TXmlNode &element)
{
    face = param::XmlReadText(element, FaceKey, face);
    SetPoint(param::XmlReadFloat(element, PointKey, point.AsDouble()));
    color = param::XmlReadInt(element, ColorKey, ColorBlack);
    bold = param::XmlReadBool(element, BoldKey, bold);
    italic = param::XmlReadBool(element, ItalicKey, italic);
    underline = param::XmlReadBool(element, UnderlineKey, underline);
    return true;
}

bool TFontParam::WriteXmlBody(TXmlNode &element) const
{
    // Each child pointer is tested in turn; after a failure, the children already added stay in
    // the element and the result is false.
    return element.AddChild(FaceKey, face) && element.AddChild(PointKey, FloatToTextDot(point.AsDouble(), -1, false))
           && element.AddChild(ColorKey, QString::number(color)) && element.AddChild(BoldKey, BoolToText(bold))
           && element.AddChild(ItalicKey, BoolToText(italic)) && element.AddChild(UnderlineKey, BoolToText(underline));
}

} // namespace zandrel::graph
