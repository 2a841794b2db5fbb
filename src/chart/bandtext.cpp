#include "chart/bandtext.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace graph_::grundora_graph {

namespace {

// Measures come from hinted glyphs at one height; a text scaled to another keeps this much room for rounding.
constexpr double ScaledTextAllowance = 0.95;

} // namespace

// The text is never made larger than the chart's font, and never wider than the ratio it already has. A text the
// back-end cannot measure keeps the font, since nothing says it would not fit.
std::optional<TBandTextFit> FitTextToBand(int fontHeight, int widthRatio, int textWidth, int textHeight,
                                          int bandWidth, int bandHeight)
{
    if (fontHeight <= 0 || widthRatio <= 0 || bandWidth <= 0 || bandHeight <= 0)
        return std::nullopt;
    if (textWidth <= 0 || textHeight <= 0 || (textWidth <= bandWidth && textHeight <= bandHeight))
        return TBandTextFit{fontHeight, widthRatio};

    // Height first: the cell must stand inside the band.
    double scale = std::min(1.0, double(bandHeight) / textHeight * ScaledTextAllowance);
    // Then the width: squeezed down to the narrowest legible ratio, the rest by a smaller height.
    double ratio = widthRatio;
    const double width = textWidth * scale;
    if (width > bandWidth) {
        const double needed = double(bandWidth) / width * ScaledTextAllowance;
        const double narrowest = std::min(1.0, double(MinimumBandWidthRatio) / widthRatio);
        if (needed >= narrowest) {
            ratio = widthRatio * needed;
        } else {
            ratio = widthRatio * narrowest;
            scale *= needed / narrowest;
        }
    }
    const int height = int(std::floor(fontHeight * scale));
    if (height < MinimumBandTextHeight)
        return std::nullopt;
    return TBandTextFit{height, std::max(1, int(std::floor(ratio)))};
}

// Each break goes where the widths before it come nearest to the share of the lines before it.
QStringList SplitIntoLines(const QString &text, const std::vector<int> &unitWidths, int lines)
{
    const qsizetype size = std::min<qsizetype>(text.size(), qsizetype(unitWidths.size()));
    std::vector<std::int64_t> before(std::size_t(size) + 1, 0);
    for (qsizetype i = 0; i < size; ++i)
        before[std::size_t(i) + 1] = before[std::size_t(i)] + std::max(0, unitWidths[std::size_t(i)]);
    const std::int64_t total = before.back();
    QStringList pieces;
    qsizetype start = 0;
    for (int line = 1; line < lines; ++line) {
        const double target = double(total) * line / lines;
        qsizetype best = -1;
        for (qsizetype cut = start + 1; cut < size; ++cut) {
            if (text[cut].isLowSurrogate())
                continue;
            if (best < 0 || std::abs(double(before[std::size_t(cut)]) - target)
                                < std::abs(double(before[std::size_t(best)]) - target))
                best = cut;
        }
        if (best < 0)
            break;
        pieces << text.mid(start, best - start);
        start = best;
    }
    pieces << text.mid(start);
    return pieces;
}

} // namespace graph_::grundora_graph
