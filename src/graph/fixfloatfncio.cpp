#include "graph/fixfloatfncio.h"

#include "graph/intfncio.h"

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

bool TBasicFixFloatIo::SetText(QString &text)
{
    // A value without decimals holds whole numbers: a fraction typed into it is refused rather than cut off
    // without a word (60.7 is no 60); zeros after the point are no fraction.
    if (mDecimals == 0 && WithoutZeroFraction(text).contains(u'.'))
        return false;
    TFixFloat value(mDecimals);
    if (!value.FromString(text))
        return false;
    return SetValue(value);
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
