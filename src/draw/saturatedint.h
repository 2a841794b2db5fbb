#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Drawing arithmetic on numbers that come from files (column widths, origins, scales, font sizes): worked out
// wider than 32 bits and then held at the int range, so that an extreme value draws at the page's far edge
// instead of wrapping round to a wild line.
namespace zandrel::draw {

constexpr int saturatedInt(std::int64_t number)
{
    if (number > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (number < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return int(number);
}

// Truncated toward zero and held at the int range; not-a-number gives 0.
inline int truncatedInt(long double number)
{
    if (std::isnan(number))
        return 0;
    if (number >= 2147483648.0L)
        return std::numeric_limits<int>::max();
    if (number <= -2147483649.0L)
        return std::numeric_limits<int>::min();
    return int(number);
}

} // namespace zandrel::draw
