#pragma once

#include "foundation/values/meter.h"

namespace zandrel {

// A depth in metres (5 decimals) with its own two-decimal default text.
class TDepth : public TMeter
{
public:
    // Empty.
    TDepth()
        : TMeter(NoValueInt, KindDepth)
    {
    }
    // From the stored integer (units of 0.00001 m); NoValueInt gives the empty depth.
    explicit TDepth(std::int32_t scaled)
        : TMeter(scaled, KindDepth)
    {
    }
    // From metres, as SetDouble.
    explicit TDepth(double metres);
    // From text by the decimal parse; a text that does not parse gives the empty depth.
    explicit TDepth(const QString &text);
    // The midpoint (a + b) / 2 of the stored integers, truncated toward zero; empty when either is empty.
    TDepth(const TDepth &a, const TDepth &b);
    TDepth(const TDepth &) = default;
    TDepth &operator=(const TDepth &) = default;
    using TFixFloat::operator=;

    using TFixFloat::ToString;
    // Empty text when empty; else the whole metres, "." and the first two of the five decimals, cut without
    // rounding (12.34999 gives "12.34", -0.5 gives "-0.50", -0.005 gives "-0.00").
    QString ToString() const override;
    // Empty text when empty; else every decimal the depth holds, two at least ("4.00", "3.999", "-0.50"): the text
    // a cell shows and a setting saves, so that it stands for the depth held.
    QString HeldText() const;
    TDepth &SetDouble(double metres);
};

} // namespace zandrel
