#pragma once

#include <cstdint>

// A rectangle given by its four edges, as the drawing calls pass it. Unlike QRect nothing is derived from the
// edges (no width of right - left + 1), so the four numbers pass through unchanged; edges may come in any order.
struct TRect
{
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    friend bool operator==(const TRect &, const TRect &) = default;
};
