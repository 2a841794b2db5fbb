#include "boringdata/spt.h"

#include "foundation/values/novalue.h"

#include <cstdint>

namespace zandrel {

namespace {
// Millimetres on the 5-decimal metre scale of a depth.
constexpr std::int64_t kSptDepthUnitsPerMillimetre = 100;
} // namespace

void TSPT::CompleteEnd()
{
    const std::int64_t penetration = totalPenetration.IsEmpty() ? 0 : totalPenetration.value;
    const std::int64_t end = std::int64_t(topDepth.value) + kSptDepthUnitsPerMillimetre * penetration;
    if (topDepth.IsEmpty() || !fitsStoredInt(end))
        depth.Clear();
    else
        depth.SetRaw(std::int32_t(end));
}

} // namespace zandrel
