#include "expecteddifferences.h"

namespace grundora::test {

namespace {
constexpr const char *kOlderLayerElement =
    "a 3.00 file using the 2.x layer element: the 3.00 form has no place for its name-and-code pairs, so a write in 3.00 carries the layer's codes as rock groups only";
constexpr const char *kOlderLayerValues =
    "a 3.00 file using the 2.x layer element: its layers are written in the 3.00 element, with rock groups derived from the codes";
} // namespace

const std::vector<ExpectedDifference> &expectedDifferences()
{
    // clang-format off
    static const std::vector<ExpectedDifference> list = {
        {"BOREHOLE_FUKUI_18000210472000331-BED0001.xml", "xml", "layer", kOlderLayerElement},
        {"BOREHOLE_FUKUI_18000210472000331-BED0002.xml", "xml", "layer", kOlderLayerElement},
        {"BOREHOLE_FUKUI_18000210472000331-BED0001.xml", "tree", "コア情報/岩石土区分", kOlderLayerValues},
        {"BOREHOLE_FUKUI_18000210472000331-BED0002.xml", "tree", "コア情報/岩石土区分", kOlderLayerValues},

        // Values the reader still loses without a word, each to go when it is read and written back.
        {"CBRDB_BEDCB53360632009.xml", "tree", "標題情報/ボーリング基本情報/掘進方向", "no 柱状図様式: the basic information is read no further, 掘進方向 \"00\" is lost"},
        {"CBRDB_BEDCB53360747330.xml", "tree", "標題情報/ボーリング基本情報/掘進方向", "no 柱状図様式: the basic information is read no further, 掘進方向 \"00\" is lost"},
        {"BOREHOLE_FUKUI_18000231551000128-BED0001.xml", "tree", "標題情報/ボーリング基本情報/地盤勾配", "the number text \"54.\" is dropped"},
        {"CBRDB_BEDCB0185336021300003.xml", "tree", "標題情報/ローカル座標/座標", "local coordinates in the 2.x form inside a 3.00 file are dropped"},
        {"CBRDB_BEDCB53360747330.xml", "tree", "コア情報/孔内水位/孔内水位_孔内水位", "a water level given as a range, \"0-1.20\", is dropped"},
    };
    // clang-format on
    return list;
}

} // namespace grundora::test
