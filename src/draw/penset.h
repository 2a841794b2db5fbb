#pragma once

#include "platform/color.h"

namespace zandrel {

// The line weight in 0.01 mm of a pen width index: 0-9 give 9, 13, 18, 25, 35, 50, 70, 100, 140, 200; every
// other index, negative ones included, gives 13.
int LineWeight(int widthIndex);

// Pen styles; any other value draws solid.
inline constexpr int PenSolid = 1;
inline constexpr int PenDash = 2;
inline constexpr int PenDot = 3;
inline constexpr int PenDashDot = 4;

// How a pen is described to the drawing facade and its back-ends.
class TPenSet
{
public:
    virtual ~TPenSet() = default;
    TPenSet() = default;
    TPenSet(const TPenSet &) = default;
    TPenSet &operator=(const TPenSet &) = default;

    int widthIndex = 3;        // see LineWeight; 3 is 0.25 mm
    TColor color = ColorBlack; // pen colour
    int style = PenSolid;      // Pen*
};

} // namespace zandrel
