#include "sheetmodelshrink.h"

#include <algorithm>

namespace grundora::test {

std::vector<ModelStep> shrinkSteps(std::vector<ModelStep> steps,
                                   const std::function<bool(const std::vector<ModelStep> &)> &fails, int maxTries)
{
    std::size_t parts = 2;
    int tries = 0;
    while (steps.size() >= 2 && tries < maxTries) {
        const std::size_t chunk = (steps.size() + parts - 1) / parts;
        bool dropped = false;
        for (std::size_t start = 0; start < steps.size() && tries < maxTries; start += chunk) {
            std::vector<ModelStep> rest(steps.begin(), steps.begin() + std::ptrdiff_t(start));
            rest.insert(rest.end(), steps.begin() + std::ptrdiff_t(std::min(start + chunk, steps.size())), steps.end());
            ++tries;
            if (fails(rest)) {
                steps = std::move(rest);
                parts = std::max<std::size_t>(parts - 1, 2);
                dropped = true;
                break;
            }
        }
        if (dropped)
            continue;
        if (parts >= steps.size())
            break;
        parts = std::min(parts * 2, steps.size());
    }
    return steps;
}

} // namespace grundora::test
