#include "foundation/values/depth.h"

namespace zandrel {

TDepth::TDepth(double metres)
    : TDepth()
{
    SetDouble(metres);
}

TDepth::TDepth(const QString &text)
    : TDepth()
{
    FromString(text);
}

TDepth::TDepth(const TDepth &a, const TDepth &b)
    : TDepth()
{
    if (a.IsEmpty() || b.IsEmpty())
        return;
    // The sum of two depths can leave 32 bits; the midpoint itself always fits.
    value = std::int32_t((std::int64_t(a.value) + b.value) / 2);
}

QString TDepth::ToString() const
{
    if (IsEmpty())
        return {};
    // Two decimals of five, cut: a depth is printed as it is measured, never rounded deeper or shallower.
    QString text = TFixFloat::ToString(MeterDecimals);
    text.chop(MeterDecimals - 2);
    return text;
}

QString TDepth::HeldText() const
{
    QString text = TFixFloat::ToString(MeterDecimals);
    qsizetype decimals = MeterDecimals;
    while (decimals > 2 && text.endsWith(u'0')) {
        text.chop(1);
        --decimals;
    }
    return text;
}

TDepth &TDepth::SetDouble(double metres)
{
    TFixFloat::SetDouble(metres);
    return *this;
}

} // namespace zandrel
