#pragma once

#include "foundation/values/fixfloat.h"
#include "graph/settingnumber.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace zandrel::graph {

using TFixFloatGetter = std::function<TFixFloat()>;
using TFixFloatSetter = std::function<bool(TFixFloat)>;

// A fixed-point setting with a number of decimals (0 to 8) of its own; see intfncio.h.
class TBasicFixFloatIo
{
public:
    // Throws the designed false for 9 or more decimals, as the value type does.
    TBasicFixFloatIo(std::uint16_t decimals, std::int32_t defaultScaled);
    virtual ~TBasicFixFloatIo() = default;

    virtual TFixFloat GetValue() const = 0;
    virtual bool SetValue(TFixFloat value) = 0;
    // The value's text with its own decimals; the empty text when empty.
    virtual QString GetText() const;
    // Reads the text by the number rule against the stated field, then the stored range (the empty text is the
    // empty value) and stores it as typed; false, the text unchanged, when the rule refuses it (a digit beyond
    // the adapter's decimals included: nothing is rounded) or the setter does.
    virtual bool SetText(QString &text);
    // The adapter's decimals and the range the setting states (none by default), caption empty.
    platform::NumberField StatedField() const;
    // The same held to GetMin and GetMax.
    platform::NumberField StoredField() const;
    void SetNumberRange(const TSettingRange &range) { mRange = range; }
    virtual TFixFloat GetDefault() const { return TFixFloat(mDecimals, mDefaultScaled); }
    // The default takes the value's decimals, and so does the adapter.
    virtual void SetDefault(const TFixFloat &value);
    // -2147483639 and 2147483640 scaled by the adapter's decimals.
    virtual TFixFloat GetMin() const;
    virtual TFixFloat GetMax() const;

    std::uint16_t decimals() const { return mDecimals; }

private:
    std::uint16_t mDecimals;
    std::int32_t mDefaultScaled; // kept apart from a TFixFloat, whose assignment would rescale it
    TSettingRange mRange;
};

// A fixed-point setting behind a getter and a setter, either of which may be unset.
class TFixFloatFncIo : public TBasicFixFloatIo
{
public:
    TFixFloatFncIo(TFixFloatGetter getter, TFixFloatSetter setter, std::uint16_t decimals, std::int32_t defaultScaled);

    // The getter's result; the empty value with the adapter's decimals without a getter.
    TFixFloat GetValue() const override;
    // The setter's result; false without a setter.
    bool SetValue(TFixFloat value) override;

private:
    TFixFloatGetter mGetter;
    TFixFloatSetter mSetter;
};

std::shared_ptr<TFixFloatFncIo> MakeFixFloatFncIo(TFixFloatGetter getter, TFixFloatSetter setter,
                                                  std::uint16_t decimals, std::int32_t defaultScaled);

} // namespace zandrel::graph
