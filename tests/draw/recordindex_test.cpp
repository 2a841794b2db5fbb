#include "draw/recordindex.h"

#include <gtest/gtest.h>

#include <vector>

namespace zandrel::draw {
namespace {

// A page of 1000 x 1000: a small box in each corner, a rule across the middle, a column down the left, one box
// beyond the page and one exactly on a cell edge.
const std::vector<QRectF> boxes = {
    QRectF(10, 10, 20, 20),     // 0 top left
    QRectF(950, 10, 20, 20),    // 1 top right
    QRectF(10, 950, 20, 20),    // 2 bottom left
    QRectF(950, 950, 20, 20),   // 3 bottom right
    QRectF(0, 495, 1000, 10),   // 4 rule across
    QRectF(40, 0, 10, 1000),    // 5 column down
    QRectF(400, 1200, 50, 50),  // 6 below the page
    QRectF(240, 240, 10, 10),   // 7 ends on the edge of a quarter cell
};

struct IndexCase
{
    const char *name;
    QRectF area;
    std::vector<std::uint32_t> expected;
};

const IndexCase indexCases[] = {
    {"whole_page", QRectF(0, 0, 1000, 1000), {0, 1, 2, 3, 4, 5, 7}},
    {"top_strip", QRectF(0, 0, 1000, 40), {0, 1, 5}},
    {"middle_strip_meets_the_rule_only_where_it_lies", QRectF(100, 480, 300, 40), {4}},
    {"right_half_of_the_bottom", QRectF(500, 900, 500, 100), {3}},
    {"edges_count", QRectF(250, 250, 10, 10), {7}},
    {"below_the_page", QRectF(0, 1100, 1000, 300), {6}},
    {"empty_part", QRectF(600, 100, 100, 100), {}},
};

// Bands (one column), a grid and a single cell find the same records, each once and in record order.
class RecordIndexFind : public testing::TestWithParam<std::pair<int, int>>
{
};

TEST_P(RecordIndexFind, FindsEachRecordMeetingTheAreaOnceInOrder)
{
    const auto [rows, columns] = GetParam();
    const TRecordIndex index(boxes, QRectF(0, 0, 1000, 1000), rows, columns);
    for (const IndexCase &c : indexCases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint32_t> found;
        index.find(c.area, found);
        EXPECT_EQ(found, c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, RecordIndexFind,
                         testing::Values(std::pair{1, 1}, std::pair{4, 1}, std::pair{40, 1}, std::pair{4, 4},
                                         std::pair{16, 8}));

TEST(RecordIndex, AnEmptyIndexFindsNothingAndKeepsWhatWasFound)
{
    std::vector<std::uint32_t> found{42};
    TRecordIndex().find(QRectF(0, 0, 10, 10), found);
    TRecordIndex(std::vector<QRectF>{}, QRectF(0, 0, 0, 0), 0, 0).find(QRectF(0, 0, 10, 10), found);
    EXPECT_EQ(found, std::vector<std::uint32_t>{42});
}

} // namespace
} // namespace zandrel::draw
