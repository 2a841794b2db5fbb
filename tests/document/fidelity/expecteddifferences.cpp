#include "expecteddifferences.h"

namespace grundora::test {

namespace {
constexpr const char *kOlderLayerElement =
    "a 3.00 file using the 2.x layer element: the 3.00 form has no place for its name-and-code pairs, so a write in 3.00 carries the layer's codes as rock groups only";
} // namespace

const std::vector<ExpectedDifference> &expectedDifferences()
{
    // clang-format off
    static const std::vector<ExpectedDifference> list = {
        {"BOREHOLE_FUKUI_18000210472000331-BED0001.xml", "xml", "layer", kOlderLayerElement},
    };
    // clang-format on
    return list;
}

} // namespace grundora::test
