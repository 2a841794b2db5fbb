#pragma once

// What the hatch renderer's files share; not for callers.

#include "classification/hachcommand.h"

#include <QtGlobal>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace zandrel::draw::hatch {

// A wide coordinate held at the int range, for the facade.
inline int clampToInt(std::int64_t v)
{
    return int(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
}

inline qint32 parameter(const THachCommand &command, int number)
{
    return command.numbers[size_t(number - 1)];
}

} // namespace zandrel::draw::hatch
