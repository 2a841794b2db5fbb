#include "graph/fixfloatfncio.h"


namespace zandrel::graph {

TBasicFixFloatIo::TBasicFixFloatIo(std::uint16_t decimals, std::int32_t defaultScaled)
    : mDecimals(decimals)
    , mDefaultScaled(TFixFloat(decimals, defaultScaled).value)
{
}

QString TBasicFixFloatIo::GetText() const
{
    return GetValue().ToString();
}

// A digit beyond the decimals is refused by the rule, never rounded (100.55 is no 100.6, 60.7 no 61); zeros after
// them are no digit. The plain text of a number taken holds no more decimals than the adapter, so its scaled
// integer is exact.
bool TBasicFixFloatIo::SetText(QString &text)
{
    const platform::NumberReading reading = ReadSettingNumber(StatedField(), StoredField(), text);
    if (reading.isEmpty())
        return SetValue(TFixFloat(mDecimals));
    if (!reading.isNumber())
        return false;
    const std::optional<std::int32_t> scaled = ParseScaledNumber(reading.plain, mDecimals);
    return scaled && SetValue(TFixFloat(mDecimals, *scaled));
}

platform::NumberField TBasicFixFloatIo::StatedField() const
{
    return StatedNumberField(mDecimals, mRange);
}

platform::NumberField TBasicFixFloatIo::StoredField() const
{
    return StoredNumberField(mDecimals, mRange, GetMin().AsDouble(), GetMax().AsDouble());
}

void TBasicFixFloatIo::SetDefault(const TFixFloat &value)
{
    mDecimals = value.decimals;
    mDefaultScaled = value.value;
}

TFixFloat TBasicFixFloatIo::GetMin() const
{
    return TFixFloat(mDecimals, NoValueInt + 1);
}

TFixFloat TBasicFixFloatIo::GetMax() const
{
    return TFixFloat(mDecimals, -(NoValueInt));
}

TFixFloatFncIo::TFixFloatFncIo(TFixFloatGetter getter, TFixFloatSetter setter, std::uint16_t decimals,
                               std::int32_t defaultScaled)
    : TBasicFixFloatIo(decimals, defaultScaled)
    , mGetter(std::move(getter))
    , mSetter(std::move(setter))
{
}

TFixFloat TFixFloatFncIo::GetValue() const
{
    return mGetter ? mGetter() : TFixFloat(decimals());
}

bool TFixFloatFncIo::SetValue(TFixFloat value)
{
    return mSetter ? mSetter(value) : false;
}

std::shared_ptr<TFixFloatFncIo> MakeFixFloatFncIo(TFixFloatGetter getter, TFixFloatSetter setter,
                                                  std::uint16_t decimals, std::int32_t defaultScaled)
{
    return std::make_shared<TFixFloatFncIo>(std::move(getter), std::move(setter), decimals, defaultScaled);
}

} // namespace zandrel::graph
