/*
 * Stores a point as two integers, "x" and "y", in JSON or XML. Both formats use the same keys and
 * the same rule for a missing coordinate.
 */
#include "graph/pointparam.h"

#include "foundation/json/jsonnode.h"
#include "foundation/params/paramxmlread.h"
#include "foundation/values/novalue.h"
#include "foundation/values/numbertext.h"
#include "foundation/xml/xmlnode.h"

namespace zandrel::graph {

namespace {
const QString XKey = QStringLiteral("x");
const QString YKey = QStringLiteral("y");
} // namespace

TPointParam::TPointParam(const QString &key, qint32 x, qint32 y)
    : TBasicObjectParam(key)
    , x(x)
    , y(y)
{
}

void TPointParam::SetValue(const QPoint &point)
{
    x = point.x();
    y = point.y();
}

// As the font's body: a container member throws the designed false to the caller of the read.
bool TPointParam::ReadJsonBody(const TJsonObject &object)
{
    // A missing coordinate becomes the empty integer and does not keep its old value: reading only
    // "x": 120 into (10, 20) leaves x at 120 and y empty. If reading y throws, x has already been
    // replaced.
    x = object.GetInt(XKey, NoValueInt);
    y = object.GetInt(YKey, NoValueInt);
    return true;
}

bool TPointParam::WriteJsonBody(TJsonObject &object) const
{
    return object.AddInteger(XKey, x) && object.AddInteger(YKey, y);
}

bool TPointParam::ReadXmlBody(TXmlNode &element)
{
    x = param::XmlReadInt(element, XKey, NoValueInt);
    y = param::XmlReadInt(element, YKey, NoValueInt);
    return true;
}

bool TPointParam::WriteXmlBody(TXmlNode &element) const
{
    // An empty coordinate still gets its element, with an empty text.
    return element.AddChild(XKey, IntToTextOrEmpty(x)) && element.AddChild(YKey, IntToTextOrEmpty(y));
}

} // namespace zandrel::graph
