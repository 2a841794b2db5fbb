#include "grid.h"

// Needs its target's flags: the include path to grid.h, the define and C++20 (consteval).
consteval int cellLimit()
{
    return CELL_LIMIT;
}

Grid grid{std::vector<int>(cellLimit())};
