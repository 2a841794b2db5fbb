/*
 * Moves bool, integer and text values between a parameter and its XML text or JSON node. The typed
 * public methods mostly hand over to one template per operation, which finds the node where one
 * has to be found and leaves the conversion to the helper overload for the value's type. Those
 * overloads must stay above the templates: for built-in types a template finds only functions
 * declared before it. Reads store into the caller's variable, and the key is the only state used
 * here.
 */
#include "foundation/params/basicparam.h"

#include "foundation/json/jsonnode.h"
#include "foundation/values/numbertext.h"
#include "foundation/xml/xmlnode.h"
#include "platform/designedexception.h"
#include "platform/numberparse.h"
#include "platform/text.h"

#include <optional>

namespace zandrel::param {

namespace {
// The value texts of the XML form.
void fromText(const QString &text, bool &value)
{
    // Nothing is trimmed and nothing is refused: "TRUE" gives true, while "1", " true" and the
    // empty text give false.
    value = text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// Any whole number that fits, the empty integer's own number included (which TextToIntDef would refuse);
// an empty or malformed text keeps the value.
void fromText(const QString &text, qint32 &value)
{
    // A failed parse is not reported: with value at 7, the text "abc" leaves 7, and readXmlValue
    // still gives true.
    if (const std::optional<qint32> number = platform::parseInt32(platform::trimmedView(text)))
        value = *number;
}

void fromText(const QString &text, QString &value)
{
    value = text;
}

// Needed beside the integer overload: without it a bool would convert to qint32 and be written as
// an integer, with no compile error.
QString toText(bool value)
{
    return BoolToText(value);
}

QString toText(qint32 value)
{
    return IntToTextOrEmpty(value);
}

// Hands back the argument itself, so the result is valid only as long as the caller's text.
const QString &toText(const QString &value)
{
    return value;
}

// The JSON readings of a member or element; a container throws the designed false.
void fromJson(const TBasicJsonObject &node, bool &value)
{
    value = node.AsBool();
}

void fromJson(const TBasicJsonObject &node, qint32 &value)
{
    value = node.AsInt();
}

void fromJson(const TBasicJsonObject &node, QString &value)
{
    value = node.AsString();
}

// The JSON reads turn the designed false of a container's reading into false. Nothing else is caught: running out
// of memory or a fault of our own must not pass for a member that has no value.
template <typename T>
bool readJsonValue(const QString &key, const TJsonObject &object, T &value)
{
    try {
        if (const TBasicJsonObject *member = object.Find(key))
            fromJson(*member, value);
        // Also reached when the member is missing, with value unchanged; a caller that must tell
        // the two apart asks ExistsInJson first.
        return true;
    } catch (platform::DesignedException) {
        // The reading throws before fromJson assigns, so value still holds what it had.
        return false;
    }
}

template <typename T>
bool readJsonItemValue(const TBasicJsonObject &element, T &value)
{
    try {
        fromJson(element, value);
        return true;
    } catch (platform::DesignedException) {
        return false;
    }
}

bool addItem(TJsonArray &array, bool value)
{
    return array.AddBoolean(QString(), value);
}

bool addItem(TJsonArray &array, qint32 value)
{
    return array.AddInteger(QString(), value);
}

bool addItem(TJsonArray &array, const QString &value)
{
    return array.AddString(QString(), value);
}

// Appending to an array and converting an element's text raise nothing, so these have nothing to catch.
template <typename T>
bool writeJsonItemValue(TJsonArray &array, const T &value)
{
    return addItem(array, value);
}

template <typename T>
bool readXmlValue(const QString &key, TXmlNode &parent, T &value)
{
    const TXmlNode *child = parent.FindChild(key);
    // The only failure reported; what fromText makes of the text does not affect the result.
    if (!child)
        return false;
    fromText(child->text, value);
    return true;
}

template <typename T>
bool readXmlItemValue(const QString &key, const TXmlNode &element, T &value)
{
    // Exact, case-sensitive match, tested before value is touched.
    if (element.name != key)
        return false;
    fromText(element.text, value);
    return true;
}

template <typename T>
bool writeXmlValue(const QString &key, TXmlNode &parent, const T &value)
{
    return parent.AddChild(key, toText(value)) != nullptr;
}
} // namespace

TBasicParam::TBasicParam(const QString &key)
    : key(key)
{
}

TBasicParam::~TBasicParam() = default;

bool TBasicParam::ExistsInJson(const TJsonObject &object) const
{
    return object.Find(key) != nullptr;
}

bool TBasicParam::ReadJsonValue(const TJsonObject &object, bool &value) const
{
    return readJsonValue(key, object, value);
}

bool TBasicParam::ReadJsonValue(const TJsonObject &object, qint32 &value) const
{
    return readJsonValue(key, object, value);
}

bool TBasicParam::ReadJsonValue(const TJsonObject &object, QString &value) const
{
    return readJsonValue(key, object, value);
}

bool TBasicParam::WriteJsonValue(TJsonObject &object, bool value) const
{
    return object.AddBoolean(key, value);
}

bool TBasicParam::WriteJsonValue(TJsonObject &object, qint32 value) const
{
    return object.AddInteger(key, value);
}

// Pass a QString, not a bare string literal: a char pointer converts to bool ahead of QString, so
// the bool overload would be chosen and true written. The same holds for the item and XML writes.
bool TBasicParam::WriteJsonValue(TJsonObject &object, const QString &value) const
{
    return object.AddString(key, value);
}

bool TBasicParam::ReadJsonItemValue(const TBasicJsonObject &element, bool &value) const
{
    return readJsonItemValue(element, value);
}

bool TBasicParam::ReadJsonItemValue(const TBasicJsonObject &element, qint32 &value) const
{
    return readJsonItemValue(element, value);
}

bool TBasicParam::ReadJsonItemValue(const TBasicJsonObject &element, QString &value) const
{
    return readJsonItemValue(element, value);
}

bool TBasicParam::WriteJsonItemValue(TJsonArray &array, bool value) const
{
    return writeJsonItemValue(array, value);
}

bool TBasicParam::WriteJsonItemValue(TJsonArray &array, qint32 value) const
{
    return writeJsonItemValue(array, value);
}

bool TBasicParam::WriteJsonItemValue(TJsonArray &array, const QString &value) const
{
    return writeJsonItemValue(array, value);
}

bool TBasicParam::ReadXmlValue(TXmlNode &parent, bool &value) const
{
    return readXmlValue(key, parent, value);
}

bool TBasicParam::ReadXmlValue(TXmlNode &parent, qint32 &value) const
{
    return readXmlValue(key, parent, value);
}

bool TBasicParam::ReadXmlValue(TXmlNode &parent, QString &value) const
{
    return readXmlValue(key, parent, value);
}

// An element named otherwise gives false and leaves value alone; TParam's ReadXmlItemOrDefault
// relies on that false to apply its default.
bool TBasicParam::ReadXmlItemValue(const TXmlNode &element, bool &value) const
{
    return readXmlItemValue(key, element, value);
}

bool TBasicParam::ReadXmlItemValue(const TXmlNode &element, qint32 &value) const
{
    return readXmlItemValue(key, element, value);
}

bool TBasicParam::ReadXmlItemValue(const TXmlNode &element, QString &value) const
{
    return readXmlItemValue(key, element, value);
}

bool TBasicParam::WriteXmlValue(TXmlNode &parent, bool value) const
{
    return writeXmlValue(key, parent, value);
}

// The empty integer is added as an empty text, which ReadXmlValue later takes as leaving the value
// unchanged.
bool TBasicParam::WriteXmlValue(TXmlNode &parent, qint32 value) const
{
    return writeXmlValue(key, parent, value);
}

bool TBasicParam::WriteXmlValue(TXmlNode &parent, const QString &value) const
{
    return writeXmlValue(key, parent, value);
}

} // namespace zandrel::param
