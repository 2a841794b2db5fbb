#pragma once

#include "platform/emptymarks.h"

#include <array>
#include <cstdint>
#include <optional>

// The markers of an empty value and the powers of ten that scale fixed-point numbers. Every number of the boring
// data can be "not given"; it is then held as one of these two markers, never as a separate flag.
namespace zandrel {

// A stored 32-bit integer equal to this is empty (decimal -2147483640); it is never a number.
inline constexpr std::int32_t NoValueInt = platform::EmptyStoredInteger;
// A double equal to this is empty (bits 0x003CC359E067A349).
inline constexpr double NoValueDouble = platform::EmptyStoredDouble;

// Fixed-point values carry 0 to MaxDecimals decimals.
inline constexpr int MaxDecimals = 8;
inline constexpr std::array<std::int32_t, MaxDecimals + 1> PowersOfTen = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
inline constexpr std::array<double, MaxDecimals + 1> DoublePowersOfTen = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};

constexpr bool IsNoValue(std::int32_t value)
{
    return value == NoValueInt;
}

// True when a result worked out in 64 bits can be stored as a 32-bit integer: within its range and not the
// empty marker, so that an overflowing sum or scale never turns into a wrapped or an empty value.
constexpr bool fitsStoredInt(std::int64_t number)
{
    return number >= INT32_MIN && number <= INT32_MAX && number != NoValueInt;
}

// Exactly equal: a computed double that merely comes close is a number.
constexpr bool IsNoValueDouble(double value)
{
    return value == NoValueDouble;
}

// The number a stored double holds; nullopt for the empty marker. Every conversion of a stored value (a unit, a
// format, a held-digits text) starts here, so the marker never reaches arithmetic: scaled by a unit it would no
// longer be the marker and would be written as the digits of a number nobody entered.
constexpr std::optional<double> HeldDouble(double stored)
{
    if (IsNoValueDouble(stored))
        return std::nullopt;
    return stored;
}

// The test for the empty date, whose value is 0.0.
constexpr bool IsZero(double value)
{
    return value == 0.0;
}

constexpr double NoDate()
{
    return 0.0;
}

} // namespace zandrel
