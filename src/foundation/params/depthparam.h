#pragma once

#include "foundation/params/basicparam.h"
#include "foundation/values/depth.h"

namespace zandrel::param {

// A named depth, written with every decimal it holds (TDepth::HeldText), so that a reopen gives it back, and read by
// building a depth from the text. It has no JSON form: the JSON operations do nothing and give true.
class TDepthParam : public TBasicParam
{
public:
    // The value starts as the empty depth.
    explicit TDepthParam(const QString &key);

    // Assigns depth, rescaled to the value's decimals.
    void SetValue(const TDepth &depth);

    bool ReadJson(const TJsonObject &parent, bool required) override;
    bool ReadJsonItem(const TBasicJsonObject &element) override;
    bool WriteJson(TJsonObject &parent) const override;
    bool WriteJsonItem(TJsonArray &array) const override;
    bool ReadXml(TXmlNode &parent, bool required) override;
    bool ReadXmlItem(TXmlNode &element) override;
    bool WriteXml(TXmlNode &parent) const override;

    TDepth value;
};

} // namespace zandrel::param
