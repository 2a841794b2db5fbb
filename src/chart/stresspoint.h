#pragma once

#include "foundation/values/depth.h"

// One point of an overburden stress line of the pressure graph.
struct TStressPoint
{
    zandrel::TDepth depth;
    double stress = 0;
};
