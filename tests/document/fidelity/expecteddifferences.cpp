/*
 * Holds the table of differences the fidelity comparison is expected to show today: two borehole
 * files, each entered under the "xml" and the "tree" route, with one reason text shared per route.
 */
#include "expecteddifferences.h"

namespace grundora::test {

namespace {
constexpr const char *kOlderLayerElement =
    "a 3.00 file using the 2.x layer element: the 3.00 form has no place for its name-and-code pairs, so a write in 3.00 carries the layer's codes as rock groups only";
constexpr const char *kOlderLayerValues =
    "a 3.00 file using the 2.x layer element: its layers are written in the 3.00 element, with rock groups derived from the codes";
} // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<ExpectedDifference> &expectedDifferences()
{
    // clang-format off
    static const std::vector<ExpectedDifference> list = {
        {"BOREHOLE_FUKUI_18000210472000331-BED0001.xml", "xml", "layer", kOlderLayerElement},
        {"BOREHOLE_FUKUI_18000210472000331-BED0002.xml", "xml", "layer", kOlderLayerElement},
        {"BOREHOLE_FUKUI_18000210472000331-BED0001.xml", "tree", "コア情報/岩石土区分", kOlderLayerValues},
        {"BOREHOLE_FUKUI_18000210472000331-BED0002.xml", "tree", "コア情報/岩石土区分", kOlderLayerValues},
    };
    // clang-format on
    return list;
}

} // namespace grundora::test
