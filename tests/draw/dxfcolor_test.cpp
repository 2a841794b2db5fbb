#include "draw/dxfcolor.h"

#include <gtest/gtest.h>

using zandrel::draw::ColorToDxfIndex;

namespace {

constexpr TColor rgb(int red, int green, int blue)
{
    return TColor(red | green << 8 | blue << 16);
}

// A colour of the palette finds its own index (the lower one where the palette repeats it) and no true colour.
TEST(DxfColor, PaletteColoursFindTheirIndex)
{
    struct Row
    {
        int index;
        TColor color;
    };
    const Row rows[] = {
        {0, rgb(0, 0, 0)},          {1, rgb(255, 0, 0)},        {2, rgb(255, 255, 0)},     {3, rgb(0, 255, 0)},
        {4, rgb(0, 255, 255)},      {5, rgb(0, 0, 255)},        {6, rgb(255, 0, 255)},     {7, rgb(255, 255, 255)},
        {8, rgb(128, 128, 128)},    {9, rgb(192, 192, 192)},    {11, rgb(255, 127, 127)},  {12, rgb(204, 0, 0)},
        {19, rgb(76, 38, 38)},      {20, rgb(255, 63, 0)},      {21, rgb(255, 159, 127)},  {30, rgb(255, 127, 0)},
        {48, rgb(76, 57, 0)},       {60, rgb(191, 255, 0)},     {128, rgb(0, 76, 57)},     {148, rgb(0, 57, 76)},
        {249, rgb(76, 38, 47)},     {250, rgb(51, 51, 51)},     {251, rgb(91, 91, 91)},    {252, rgb(132, 132, 132)},
        {253, rgb(173, 173, 173)},  {254, rgb(214, 214, 214)},
    };
    for (const Row &row : rows) {
        std::uint32_t trueColor = 123;
        EXPECT_EQ(ColorToDxfIndex(row.color, trueColor), row.index) << row.index;
        EXPECT_EQ(trueColor, 0u) << row.index;
    }
}

// Any other colour takes the nearest entry by the sum of component differences, the lowest index on a tie, and
// reports itself as the true colour.
TEST(DxfColor, OtherColoursTakeTheNearestEntry)
{
    struct Row
    {
        TColor color;
        int index;
        std::uint32_t trueColor;
    };
    const Row rows[] = {
        {0x7F7F7F, 8, 0x7F7F7F},
        {0x123456, 48, 0x123456}, // (86, 52, 18): 33 from (76, 57, 0)
        {0x404000, 128, 0x404000}, // (0, 64, 64): 19 from both 128 and 148
        {0x010101, 0, 0x010101},
        {ColorNone, 7, 0},
        {ColorDefault, 7, 0},
        {TColor(0x80000000), 7, 0}, // beyond the RGB range like "none"
    };
    for (const Row &row : rows) {
        std::uint32_t trueColor = 123;
        EXPECT_EQ(ColorToDxfIndex(row.color, trueColor), row.index) << std::hex << row.color;
        EXPECT_EQ(trueColor, row.trueColor) << std::hex << row.color;
    }
}

} // namespace
