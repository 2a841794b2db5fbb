#pragma once

#include "sheetmodelsteps.h"

#include <functional>
#include <vector>

namespace grundora::test {

// Delta debugging over a failing sequence: first the shortest failing run of its last steps, then drops ever
// smaller runs of steps as long as fails() stays true of what is left, and ends when no single step can go (or
// after maxTries calls of fails). fails() starts each try afresh.
std::vector<ModelStep> shrinkSteps(std::vector<ModelStep> steps,
                                   const std::function<bool(const std::vector<ModelStep> &)> &fails, int maxTries);

} // namespace grundora::test
