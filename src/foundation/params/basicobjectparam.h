#pragma once

#include "foundation/params/basicparam.h"

namespace zandrel::param {

// A named group of parameters: one child element or one JSON object member named by the key, whose content the
// derived group reads and writes in its four body operations. A JSON member with the key that is no object counts
// as missing.
class TBasicObjectParam : public TBasicParam
{
public:
    explicit TBasicObjectParam(const QString &key);

    bool ReadJson(const TJsonObject &parent, bool required) override;
    // Not supported for a group: throws the designed false (use ReadJsonObject on each array element).
    bool ReadJsonItem(const TBasicJsonObject &element) override;
    // Append a new object (a member with the key, or an unnamed element) and write the body into it; false when
    // that failed or threw the designed false.
    bool WriteJson(TJsonObject &parent) const override;
    bool WriteJsonItem(TJsonArray &array) const override;
    bool ReadXml(TXmlNode &parent, bool required) override;
    // The body read from element when it is named by the key; false otherwise.
    bool ReadXmlItem(TXmlNode &element) override;
    // Appends a child element named by the key and writes the body into it; false when that failed or threw the
    // designed false.
    bool WriteXml(TXmlNode &parent) const override;

    virtual bool ReadJsonBody(const TJsonObject &object) = 0;
    virtual bool WriteJsonBody(TJsonObject &object) const = 0;
    virtual bool ReadXmlBody(TXmlNode &element) = 0;
    virtual bool WriteXmlBody(TXmlNode &element) const = 0;
    // The body read from a JSON object that is an array element; false also when the body threw the designed false.
    virtual bool ReadJsonObject(const TJsonObject &object);
};

} // namespace zandrel::param
