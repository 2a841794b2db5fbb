#pragma once

#include <cstdint>

// A colour as the design stores it everywhere (hatch files, settings, the DXF colour rules): 0x00BBGGRR, red in
// the low byte, plus two markers above the colour range. Drawing devices convert to their own colour type only
// at the device.
using TColor = std::int32_t;

inline constexpr TColor ColorBlack = 0x000000;
inline constexpr TColor ColorWhite = 0xFFFFFF;
// No colour at all (nothing is painted).
inline constexpr TColor ColorNone = 0x1FFFFFFF;
// The device's own default colour.
inline constexpr TColor ColorDefault = 0x20000000;
