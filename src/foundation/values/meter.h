#pragma once

#include "foundation/values/fixfloat.h"

namespace zandrel {

// A length in metres: a fixed-point value with 5 decimals (the stored integer counts 0.00001 m).
inline constexpr std::uint16_t MeterDecimals = 5;

class TMeter : public TFixFloat
{
public:
    TMeter()
        : TFixFloat(MeterDecimals, NoValueInt, KindMeter)
    {
    }
    // Callers pass KindMeter.
    explicit TMeter(std::int32_t value, std::int32_t kind = KindMeter)
        : TFixFloat(MeterDecimals, value, kind)
    {
    }
    TMeter(const TMeter &) = default;
    TMeter &operator=(const TMeter &) = default;
    // Rescales any fixed-point value into metres.
    using TFixFloat::operator=;
};

} // namespace zandrel
