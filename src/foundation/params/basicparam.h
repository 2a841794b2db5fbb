#pragma once

#include <QString>

// Named parameters: settings that write themselves as a child element of an XML element and as a member of a JSON
// object, and read themselves back. The key is both the element name and the member key (lower case with
// underscores by convention). Writing always appends; reading takes the first element or member with the key.
//
// A read whose element or member is missing leaves the value alone and gives true unless `required`. In JSON a
// member that is an object or an array has no value: its read gives false and leaves the value alone. Nothing
// here shows a message or touches the error lists.
namespace zandrel {

class TBasicJsonObject;
class TJsonObject;
class TJsonArray;
class TXmlNode;

namespace param {

class TBasicParam
{
public:
    explicit TBasicParam(const QString &key);
    virtual ~TBasicParam();

    // True when read, or when missing and not required.
    virtual bool ReadJson(const TJsonObject &parent, bool required) = 0;
    // Reads the value from one element of a JSON array (the element itself holds it).
    virtual bool ReadJsonItem(const TBasicJsonObject &element) = 0;
    virtual bool WriteJson(TJsonObject &parent) const = 0;
    // Appends the value as an unnamed element.
    virtual bool WriteJsonItem(TJsonArray &array) const = 0;
    // As ReadJson, from the first child element named by the key (which moves the parent's find cursor).
    virtual bool ReadXml(TXmlNode &parent, bool required) = 0;
    // Reads from an element that should itself be the parameter's element.
    virtual bool ReadXmlItem(TXmlNode &element) = 0;
    // Appends a child element named by the key.
    virtual bool WriteXml(TXmlNode &parent) const = 0;

    // Value routines for the kinds bool, integer and text, used by the parameters and by the bodies of groups.

    // True when the object has a member of any kind with the key.
    bool ExistsInJson(const TJsonObject &object) const;
    // The member's reading with the current value as default (missing: unchanged); false when the member is an
    // object or an array.
    bool ReadJsonValue(const TJsonObject &object, bool &value) const;
    bool ReadJsonValue(const TJsonObject &object, qint32 &value) const;
    bool ReadJsonValue(const TJsonObject &object, QString &value) const;
    // Appends a JSON boolean, integer or string member with the key; true.
    bool WriteJsonValue(TJsonObject &object, bool value) const;
    bool WriteJsonValue(TJsonObject &object, qint32 value) const;
    bool WriteJsonValue(TJsonObject &object, const QString &value) const;
    // The element's reading; false when it is an object or an array.
    bool ReadJsonItemValue(const TBasicJsonObject &element, bool &value) const;
    bool ReadJsonItemValue(const TBasicJsonObject &element, qint32 &value) const;
    bool ReadJsonItemValue(const TBasicJsonObject &element, QString &value) const;
    // Appends an unnamed element holding the value; true.
    bool WriteJsonItemValue(TJsonArray &array, bool value) const;
    bool WriteJsonItemValue(TJsonArray &array, qint32 value) const;
    bool WriteJsonItemValue(TJsonArray &array, const QString &value) const;
    // False when the parent has no child named by the key; otherwise converts the child's text and gives true:
    // bool is true exactly for "true" in any letter case; an integer keeps its value for an empty or malformed
    // text; text is taken as it is.
    bool ReadXmlValue(TXmlNode &parent, bool &value) const;
    bool ReadXmlValue(TXmlNode &parent, qint32 &value) const;
    bool ReadXmlValue(TXmlNode &parent, QString &value) const;
    // As ReadXmlValue, from an element that must be named by the key (false otherwise).
    bool ReadXmlItemValue(const TXmlNode &element, bool &value) const;
    bool ReadXmlItemValue(const TXmlNode &element, qint32 &value) const;
    bool ReadXmlItemValue(const TXmlNode &element, QString &value) const;
    // Appends a child element named by the key holding "true"/"false", the decimal text (the empty text for the
    // empty integer) or the text; true when it was added.
    bool WriteXmlValue(TXmlNode &parent, bool value) const;
    bool WriteXmlValue(TXmlNode &parent, qint32 value) const;
    bool WriteXmlValue(TXmlNode &parent, const QString &value) const;

    // The result for an element or member that is missing: true unless required.
    static bool missingResult(bool required) { return !required; }

    QString key;
};

} // namespace param
} // namespace zandrel
