#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// A text of the chart body that belongs to a band of the column (a layer, a sample's share of the column): it
// must stay inside the band, or it would print over its neighbours and the band's lines. It shrinks with the
// band, first narrower and then smaller, down to a height still legible on paper; below that it is left out.
namespace graph_::grundora_graph {

// 1.8 mm on paper, the smallest character height the chart prints in a band.
constexpr int MinimumBandTextHeight = 180;
// Narrower than this the glyphs of a band text run together: the text gets smaller instead.
constexpr int MinimumBandWidthRatio = 60;
// A text too long for one legible line in its band is broken into up to this many.
constexpr int MaximumBandLines = 3;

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

// The text broken into that many lines of about equal width, given the width of each of its UTF-16 units (a
// surrogate pair is never broken); fewer lines when the text has fewer characters.
QStringList SplitIntoLines(const QString &text, const std::vector<int> &unitWidths, int lines);

} // namespace graph_::grundora_graph
