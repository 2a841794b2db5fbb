#pragma once

#include "foundation/values/novalue.h"
#include "foundation/values/numbertext.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>

// Code values of the title's groups: a code the version's list does not hold is stored as -1 ("not given"), and
// -1 or the empty integer is written as an empty text.

// The agency code of the agriculture ministry's editions, which name and hold some children their own way.
inline constexpr std::int32_t AgricultureAgency = 3;

inline std::int32_t AcceptedCode(std::int32_t code, std::span<const std::int32_t> accepted)
{
    return std::find(accepted.begin(), accepted.end(), code) != accepted.end() ? code : -1;
}

inline std::int32_t AcceptedCode(std::int32_t code, std::initializer_list<std::int32_t> accepted)
{
    return AcceptedCode(code, std::span<const std::int32_t>(accepted.begin(), accepted.size()));
}

// "" for -1 and NoValueInt; else the decimal text, zero-filled to the "0"s of pattern when one is given.
inline QString CodeText(std::int32_t code, const QString &pattern = {})
{
    if (code == -1 || code == zandrel::NoValueInt)
        return {};
    return pattern.isEmpty() ? QString::number(code) : zandrel::FormatIntOrEmpty(pattern, code);
}
