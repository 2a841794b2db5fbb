#include "graph/intfncio.h"

#include "foundation/values/novalue.h"
#include "foundation/values/numbertext.h"
#include "platform/text.h"

namespace zandrel::graph {

QString TBasicIntIo::GetText() const
{
    return IntToTextOrEmpty(GetValue());
}

// A number that cannot be stored is refused like any other text that is no integer: a default put in its place
// would reach widths, scales and line counts that the user never typed. 45.0 is the whole number 45, as a user
// who types it means; 45.5 is none.
bool TBasicIntIo::SetText(QString &text)
{
    text = platform::trimmed(text);
    const platform::NumberReading reading = ReadSettingNumber(StatedField(), StoredField(), text);
    if (reading.isNumber() && fitsStoredInt(std::int64_t(reading.value)))
        return SetValue(int(reading.value));
    text = GetText();
    return false;
}

platform::NumberField TBasicIntIo::StatedField() const
{
    return StatedNumberField(0, mRange);
}

platform::NumberField TBasicIntIo::StoredField() const
{
    return StoredNumberField(0, mRange, INT32_MIN, INT32_MAX).keptAsScaledInteger();
}

int TBasicIntIo::GetMin() const
{
    return NoValueInt + 1;
}

int TBasicIntIo::GetMax() const
{
    return -(NoValueInt);
}

TIntFncIo::TIntFncIo(TIntGetter getter, TIntSetter setter, int defaultValue)
    : mDefault(defaultValue)
    , mGetter(std::move(getter))
    , mSetter(std::move(setter))
{
}

int TIntFncIo::GetValue() const
{
    return mGetter ? mGetter() : NoValueInt;
}

bool TIntFncIo::SetValue(int value)
{
    return mSetter ? mSetter(value) : false;
}

std::shared_ptr<TIntFncIo> MakeIntFncIo(TIntGetter getter, TIntSetter setter, int defaultValue)
{
    return std::make_shared<TIntFncIo>(std::move(getter), std::move(setter), defaultValue);
}

} // namespace zandrel::graph
