/*
 * Maps an RGB colour to the nearest entry of a 256-colour table built at compile time from ten
 * fixed colours, 240 computed hue shades and six greys. The lookup scans the table from index 0
 * and takes the sum of the absolute channel differences as the distance. The table is constant, so
 * calls share no changing state.
 */
#include "draw/dxfcolor.h"

#include <array>
#include <cstdlib>

namespace zandrel::draw {

namespace {

struct Rgb
{
    int red;
    int green;
    int blue;
};

// Entries 10 to 249: 24 hues in steps of 15 degrees, each in ten shades (five values, every second one paled
// towards half its value).
constexpr Rgb hueShade(int index)
{
    // Index 23 gives group 1 and shade 3, so value is 204, low 102 and quarter 1. Then up is 102 +
    // 102 * 1 / 4 = 127, and case 0 returns {204, 127, 102}.
    const int group = (index - 10) / 10;
    const int shade = (index - 10) % 10;
    constexpr int values[] = {255, 204, 153, 127, 76};
    const int value = values[shade / 2];
    const int low = shade % 2 == 1 ? value / 2 : 0;
    const int quarter = group % 4;
    const int up = low + (value - low) * quarter / 4;
    const int down = low + (value - low) * (4 - quarter) / 4;
    switch (group / 4) {
    case 0: return {value, up, low};
    case 1: return {down, value, low};
    case 2: return {low, value, up};
    case 3: return {low, down, value};
    case 4: return {up, low, value};
    default: return {value, low, down};
    }
}

constexpr std::array<Rgb, 256> makePalette()
{
    std::array<Rgb, 256> palette{};
    constexpr Rgb first[10] = {{0, 0, 0},     {255, 0, 0},     {255, 255, 0},   {0, 255, 0},     {0, 255, 255},
                               {0, 0, 255},   {255, 0, 255},   {255, 255, 255}, {128, 128, 128}, {192, 192, 192}};
    for (int i = 0; i < 10; ++i)
        palette[i] = first[i];
    for (int i = 10; i < 250; ++i)
        palette[i] = hueShade(i);
    constexpr int greys[6] = {51, 91, 132, 173, 214, 255};
    for (int i = 0; i < 6; ++i)
        palette[250 + i] = {greys[i], greys[i], greys[i]};
    return palette;
}

constexpr std::array<Rgb, 256> kPalette = makePalette();

} // namespace

int ColorToDxfIndex(TColor color, std::uint32_t &trueColor)
{
    // Cleared first, so that both the early return and an exact match leave it 0.
    trueColor = 0;
    // Colours here are plain RGB values (no system colours), so "none" and "default" are the values above it.
    const std::uint32_t rgb = std::uint32_t(color);
    if (rgb > 0xFFFFFF)
        return 7;
    const int red = int(rgb & 0xFF);
    const int green = int((rgb >> 8) & 0xFF);
    const int blue = int((rgb >> 16) & 0xFF);
    int best = 0;
    // Above the largest possible distance, 3 * 255 = 765, so entry 0 always becomes the first
    // candidate.
    int bestDistance = 1000;
    for (int i = 0; i < 256; ++i) {
        const Rgb &entry = kPalette[i];
        const int distance = std::abs(red - entry.red) + std::abs(green - entry.green) + std::abs(blue - entry.blue);
        if (distance == 0)
            return i;
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    trueColor = rgb;
    return best;
}

} // namespace zandrel::draw
