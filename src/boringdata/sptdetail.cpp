#include "boringdata/sptdetail.h"

#include "foundation/values/novalue.h"

#include <cstdint>

namespace zandrel {

namespace {
// Millimetres on the 5-decimal metre scale of a depth.
constexpr int64_t kDepthUnitsPerMillimetre = 100;
} // namespace

TSPTDetailData &TSPTDetail::Add(const TSPTDetailData &row)
{
    TSPTDetailData copy = row;
    return rows.emplace_back(std::move(copy));
}

// The sum runs in 64 bits so that the penetrations of a damaged file cannot overflow it; a cumulative value or
// end depth that no longer fits becomes empty instead of wrapping.
void TSPTDetail::Accumulate()
{
    int64_t sum = 0;
    for (TSPTDetailData &row : rows) {
        if (row.penetration.IsEmpty())
            continue;
        sum += row.penetration.value;
        if (fitsStoredInt(sum))
            row.cumulativePenetration.SetRaw(int32_t(sum));
        else
            row.cumulativePenetration.Clear();
    }
    const int64_t end = int64_t(topDepth.value) + kDepthUnitsPerMillimetre * sum;
    if (topDepth.IsEmpty() || !fitsStoredInt(end))
        depth.Clear();
    else
        depth.SetRaw(int32_t(end));
}

} // namespace zandrel
