/*
 * Holds a grid's cells as ints in one vector.
 */
#pragma once

#include <vector>

struct Grid
{
    std::vector<int> cells;
};
