#include "sheetmodelshrink.h"

#include <algorithm>

namespace grundora::test {

std::vector<ModelStep> shrinkSteps(std::vector<ModelStep> steps,
                                   const std::function<bool(const std::vector<ModelStep> &)> &fails, int maxTries)
{
    int tries = 0;
    // A fault comes of the steps shortly before it as a rule: the shortest run of last steps that still fails
    // (8, 16, 32, ...) is found first, each try short, before the halves of a long sequence cost whole replays.
    for (std::size_t tail = 8; tail < steps.size() && tries < maxTries; tail *= 2) {
        std::vector<ModelStep> last(steps.end() - std::ptrdiff_t(tail), steps.end());
        ++tries;
        if (fails(last)) {
            steps = std::move(last);
            break;
        }
    }
    std::size_t parts = 2;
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
