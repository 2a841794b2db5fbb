#pragma once

#include <optional>

// A text of the chart body that belongs to a band of the column (a layer, a sample's share of the column): it
// must stay inside the band, or it would print over its neighbours and the band's lines. It shrinks with the
// band, first narrower and then smaller, down to a height still legible on paper; below that it is left out.
namespace graph_::grundora_graph {

// 1.8 mm on paper, the smallest character height the chart prints in a band.
constexpr int MinimumBandTextHeight = 180;
// Narrower than this the glyphs of a band text run together: the text gets smaller instead.
constexpr int MinimumBandWidthRatio = 60;

// How a band text is drawn: the font height and width ratio to draw it in.
struct TBandTextFit
{
    int height = 0;
    int widthRatio = 100;

    friend bool operator==(const TBandTextFit &, const TBandTextFit &) = default;
};

// The text measured (width, cell height) in the current font of height fontHeight and width ratio widthRatio,
// against a band of bandWidth x bandHeight: the font as it is when the text fits, else the narrower and then
// smaller font that fits; nothing when that font would be lower than MinimumBandTextHeight or the band is empty.
// A text that measures nothing keeps the font.
std::optional<TBandTextFit> FitTextToBand(int fontHeight, int widthRatio, int textWidth, int textHeight,
                                          int bandWidth, int bandHeight);

} // namespace graph_::grundora_graph
