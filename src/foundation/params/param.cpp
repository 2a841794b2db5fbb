/*
 * Implements a parameter for a single plain value by passing the work to the typed value routines
 * of TBasicParam, where overload resolution on value picks the right one. What is added here is
 * the handling of missing entries and of defaults.
 */
#include "foundation/params/param.h"

#include "foundation/xml/xmlnode.h"

namespace zandrel::param {

template <typename T>
TParam<T>::TParam(const QString &key, const T &value)
    : TBasicParam(key)
    , value(value)
{
}

template <typename T>
bool TParam<T>::ReadJson(const TJsonObject &parent, bool required)
{
    // ReadJsonValue gives true for a missing member too, so without this test required would have
    // no effect.
    if (!ExistsInJson(parent))
        return missingResult(required);
    return ReadJsonValue(parent, value);
}

template <typename T>
bool TParam<T>::ReadJsonItem(const TBasicJsonObject &element)
{
    return ReadJsonItemValue(element, value);
}

template <typename T>
bool TParam<T>::WriteJson(TJsonObject &parent) const
{
    return WriteJsonValue(parent, value);
}

template <typename T>
bool TParam<T>::WriteJsonItem(TJsonArray &array) const
{
    return WriteJsonItemValue(array, value);
}

// A child that is present but whose reading failed counts as a failure even when not required.
template <typename T>
bool TParam<T>::ReadXml(TXmlNode &parent, bool required)
{
    if (ReadXmlValue(parent, value))
        return true;
    return !parent.FindChild(key) && missingResult(required);
}

template <typename T>
bool TParam<T>::ReadXmlItem(TXmlNode &element)
{
    return ReadXmlItemValue(element, value);
}

template <typename T>
bool TParam<T>::WriteXml(TXmlNode &parent) const
{
    return WriteXmlValue(parent, value);
}

template <typename T>
bool TParam<T>::ReadXmlItemOrDefault(TXmlNode &element, const T &defaultValue)
{
    const bool read = ReadXmlItem(element);
    if (!read)
        value = defaultValue;
    return read;
}

// The bodies above are visible only in this file, so a further type needs its instantiation here
// and its extern line in the header.
template class TParam<bool>;
template class TParam<qint32>;
template class TParam<QString>;

} // namespace zandrel::param
