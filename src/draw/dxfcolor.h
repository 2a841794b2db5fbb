#pragma once

#include "platform/color.h"

#include <cstdint>

// The nearest entry of the 256-colour DXF palette to a colour, for the colour groups of the DXF writer.
namespace zandrel::draw {

// The palette index (0 to 255) of the colour, the lowest one on a tie. trueColor becomes 0 on an exact match,
// otherwise the colour's RGB value (TColor byte order: red in the low byte) for a group 420. "None", "default"
// and every value above 0xFFFFFF after resolving system colours give 7 and 0.
int ColorToDxfIndex(TColor color, std::uint32_t &trueColor);

} // namespace zandrel::draw
