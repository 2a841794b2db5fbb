/*
 * Gives each scalar kind of the JSON tree its four readings, so a caller can ask for a string,
 * integer, double or truth value without checking the kind first. A conversion with no answer
 * yields NoValueInt or NoValueDouble instead of failing; AsBool has no such marker, so a null and
 * a string other than true read as false. Each constructor hands its kind constant to the base,
 * and the writer switches on that constant before a static cast, so kind and class must agree.
 */
#include "foundation/json/jsonvalue.h"

#include "foundation/values/floattext.h"
#include "foundation/values/novalue.h"
#include "foundation/values/numbertext.h"

#include <cmath>

namespace zandrel {

TBasicJsonData::TBasicJsonData(const QString &key, qint32 kind)
    : TBasicJsonObject(1, key, kind)
{
}

TJsonString::TJsonString(const QString &key, const QString &value)
    : TBasicJsonData(key, JsonStringKind)
    , value(value)
{
}

QString TJsonString::AsString() const
{
    return value;
}

qint32 TJsonString::AsInt() const
{
    return TextToIntDef(value, NoValueInt, 0);
}

double TJsonString::AsFloat() const
{
    return TextToFloatDef(value, NoValueDouble);
}

bool TJsonString::AsBool() const
{
    // The whole text must match: "1" and "true" with a blank before it both read as false.
    return value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

TJsonInteger::TJsonInteger(const QString &key, qint32 value)
    : TBasicJsonData(key, JsonIntegerKind)
    , value(value)
{
}

QString TJsonInteger::AsString() const
{
    return QString::number(value);
}

qint32 TJsonInteger::AsInt() const
{
    return value;
}

double TJsonInteger::AsFloat() const
{
    // Exact, as a double holds every 32-bit integer.
    return double(value);
}

bool TJsonInteger::AsBool() const
{
    return value != 0;
}

TJsonFloat::TJsonFloat(const QString &key, double value)
    : TBasicJsonData(key, JsonFloatKind)
    , value(value)
{
}

QString TJsonFloat::AsString() const
{
    return FloatToTextDot(value, -1, false);
}

qint32 TJsonFloat::AsInt() const
{
    // The empty double (a number beyond the double range reads as it) is the empty integer, not 0.
    if (IsNoValueDouble(value))
        return NoValueInt;
    // Truncation comes before the range test, so 2147483647.9 still gives 2147483647, and -2.7
    // gives -2.
    const double truncated = std::trunc(value);
    // Converting NaN or a value outside the 32-bit range would be undefined.
    if (!(truncated >= -2147483648.0 && truncated <= 2147483647.0))
        return NoValueInt;
    return qint32(truncated);
}

double TJsonFloat::AsFloat() const
{
    return value;
}

bool TJsonFloat::AsBool() const
{
    return value != 0.0;
}

TJsonBoolean::TJsonBoolean(const QString &key, bool value)
    : TBasicJsonData(key, JsonBooleanKind)
    , value(value)
{
}

QString TJsonBoolean::AsString() const
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

qint32 TJsonBoolean::AsInt() const
{
    return value ? 1 : 0;
}

double TJsonBoolean::AsFloat() const
{
    return value ? 1.0 : 0.0;
}

bool TJsonBoolean::AsBool() const
{
    return value;
}

TJsonNull::TJsonNull(const QString &key)
    : TBasicJsonData(key, JsonNullKind)
{
}

QString TJsonNull::AsString() const
{
    // Reads the same as an empty string value; the kind tells the two apart.
    return {};
}

qint32 TJsonNull::AsInt() const
{
    return NoValueInt;
}

double TJsonNull::AsFloat() const
{
    return NoValueDouble;
}

bool TJsonNull::AsBool() const
{
    return false;
}

} // namespace zandrel
