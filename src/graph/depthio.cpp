#include "graph/depthio.h"

#include "foundation/params/depthparam.h"
#include "foundation/values/novalue.h"

#include <optional>

namespace zandrel::graph {

QString TBasicDepthIo::GetText() const
{
    return GetValue().HeldText();
}

namespace {

// A depth setting is typed with two decimals, as its row shows it.
constexpr int TypedDecimals = 2;

} // namespace

// The plain text of a depth taken holds no more than two decimals, so its stored integer is exact.
bool TBasicDepthIo::SetText(QString &text)
{
    const platform::NumberReading reading = ReadSettingNumber(StatedField(), StoredField(), text);
    if (reading.isEmpty())
        return SetValue(TDepth());
    if (!reading.isNumber())
        return false;
    const std::optional<std::int32_t> scaled = ParseScaledNumber(reading.plain, MeterDecimals);
    return scaled && SetValue(TDepth(*scaled));
}

platform::NumberField TBasicDepthIo::StatedField() const
{
    return StatedNumberField(TypedDecimals, mRange);
}

platform::NumberField TBasicDepthIo::StoredField() const
{
    // A depth row with a range of its own (TBaseDepthIo) tells that range whole.
    const bool storageEnds = GetMin().value == TBasicDepthIo::GetMin().value
                             && GetMax().value == TBasicDepthIo::GetMax().value;
    return StoredNumberField(TypedDecimals, mRange, GetMin().AsDouble(), GetMax().AsDouble(), storageEnds);
}

TDepth TBasicDepthIo::GetMin() const
{
    return TDepth(NoValueInt + 1);
}

TDepth TBasicDepthIo::GetMax() const
{
    return TDepth(-(NoValueInt));
}

void TBasicDepthIo::SetRange(const TDepth &, const TDepth &) {}

void TBasicDepthIo::SetRange(std::int32_t, std::int32_t) {}

void TBaseDepthIo::SetRange(const TDepth &minimum, const TDepth &maximum)
{
    mMinimum = minimum;
    mMaximum = maximum;
}

void TBaseDepthIo::SetRange(std::int32_t minimum, std::int32_t maximum)
{
    SetRange(TDepth(minimum), TDepth(maximum));
}

TDepthIo::TDepthIo(TDepth *depth)
    : mDepth(depth)
{
}

TDepth TDepthIo::GetValue() const
{
    return mDepth ? *mDepth : TDepth();
}

bool TDepthIo::SetValue(const TDepth &value)
{
    if (!mDepth || value.IsEmpty() || value < GetMin() || value > GetMax())
        return false;
    *mDepth = value;
    return true;
}

std::shared_ptr<TDepthIo> MakeDepthIo(TDepth *depth, std::int32_t minimum, std::int32_t maximum,
                                      std::int32_t defaultValue)
{
    auto io = std::make_shared<TDepthIo>(depth);
    io->SetRange(minimum, maximum);
    io->SetDefault(TDepth(defaultValue));
    return io;
}

} // namespace zandrel::graph
