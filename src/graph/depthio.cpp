#include "graph/depthio.h"

#include "foundation/values/fixfloat.h"
#include "foundation/values/novalue.h"
#include "platform/text.h"

#include <optional>

namespace zandrel::graph {

QString TBasicDepthIo::GetText() const
{
    return GetValue().ToString();
}

namespace {

// A depth's text carries two decimals, and so does the file that stores a depth setting.
constexpr int ShownDecimals = 2;
constexpr std::int32_t PerHundredth = 1000; // units of 0.00001 m in 0.01 m

} // namespace

// The setting keeps what its text shows and its file gives back: a depth typed with more decimals is held rounded
// to two (1.005 is 1.01), halves away from zero. The range is asked of the depth as typed, so that 10.001 stays
// outside a range that ends at 10.
bool TBasicDepthIo::SetText(QString &text)
{
    TDepth typed;
    if (!typed.FromString(text))
        return false;
    if (typed.IsEmpty())
        return SetValue(typed);
    if (typed < GetMin() || typed > GetMax())
        return false;
    const std::optional<std::int32_t> hundredths = ParseScaledNumber(platform::trimmedView(text), ShownDecimals);
    if (!hundredths)
        return false;
    const std::int64_t held = std::int64_t(*hundredths) * PerHundredth;
    if (!fitsStoredInt(held))
        return false;
    return SetValue(TDepth(std::int32_t(held)));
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
