#pragma once

#include "foundation/params/basicparam.h"
#include "foundation/values/depth.h"

namespace zandrel::param {

// A depth's text with every decimal it holds, two at least ("4.00", "3.999", "-0.50"); empty for the empty depth.
QString DepthHeldText(const TDepth &depth);

// A named depth, written with every decimal it holds (DepthHeldText), so that a reopen gives it back, and read by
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
