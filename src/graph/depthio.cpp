#include "graph/depthio.h"

#include "foundation/values/novalue.h"

namespace zandrel::graph {

QString TBasicDepthIo::GetText() const
{
    return GetValue().ToString();
}

bool TBasicDepthIo::SetText(QString &text)
{
    TDepth value;
    if (!value.FromString(text))
        return false;
    return SetValue(value);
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
