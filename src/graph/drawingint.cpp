/*
 * Turns computed doubles into drawing integers whose product with the facade's multiplier stays
 * within DrawingIntLimit.
 */
#include "graph/drawingint.h"

#include "draw/drawif.h"

#include <cmath>

namespace zandrel::graph {

int drawingMultiplier(const TDrawIF *draw)
{
    return draw ? draw->GetMultiplier() : 1;
}

int drawingInt(double value, int multiplier)
{
    if (std::isnan(value))
        return 0;
    const int limit = DrawingIntLimit / (multiplier < 1 ? 1 : multiplier);
    // Clamping comes before the cast, because converting a double beyond the int range is
    // undefined.
    if (value >= limit)
        return limit;
    if (value <= -limit)
        return -limit;
    return static_cast<int>(value);
}

int drawingInt(double value, const TDrawIF *draw)
{
    return drawingInt(value, drawingMultiplier(draw));
}

} // namespace zandrel::graph
