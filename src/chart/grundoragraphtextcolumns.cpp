#include "chart/grundoragraph.h"

#include "boringdata/rocksoil.h"
#include "boringdata/soilpropertydata.h"
#include "chart/bandtext.h"
#include "chart/textanchor.h"
#include "draw/drawif.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace graph_ {

using namespace grundora_graph;

namespace {

// How far the class name stands above, and the symbol below, a sample's middle when both are shown.
constexpr double BothTextsGap = 25;
// What a band text keeps clear of the lines above and below it (0.1 mm).
constexpr qint32 BandLineClearance = 10;

} // namespace

// A layer without a depth has no place in the column: it is passed over, and the next layer's name is centred
// from the last bottom that had one. A name fits between its layer's lines, or is left out there.
void TGrundoraGraph::DrawLayerNameColumn(const TColumn &column, const std::vector<zandrel::TRockSoil> &layers)
{
    if (!mDrawIF)
        return;
    useIdentityScale();
    const qint32 drawingScale = DrawingScale();
    const qint32 width = column.width.value;
    zandrel::TDepth top(0);
    for (const zandrel::TRockSoil &layer : layers) {
        if (layer.depth.IsEmpty())
            continue;
        if (!layer.name.isEmpty()) {
            const qint32 upper = top.value / drawingScale;
            const qint32 lower = layer.depth.value / drawingScale;
            DrawBandText(width / 2, zandrel::TDepth(top, layer.depth).value / drawingScale, width, lower - upper,
                         layer.name);
        }
        HLineValue(0, layer.depth.value / drawingScale, width);
        top = layer.depth;
    }
}

// One line when it can be read so at the font's height; else the number of lines, about equal in width, that
// keeps it largest (the fewest of those that keep it as large), so that a long name is not drawn smaller than the
// others while its band has room for it on more lines.
void TGrundoraGraph::DrawBandText(double x, double y, qint32 width, qint32 bandHeight, const QString &text)
{
    if (!mDrawIF || text.isEmpty())
        return;
    const int fontHeight = mDrawIF->GetFontHeight();
    const int widthRatio = mDrawIF->GetFontWidthRatio();
    const qint32 room = bandHeight - 2 * BandLineClearance;
    const qint32 across = width - 2 * BandLineClearance; // clear of the column's rules too
    std::vector<int> unitWidths;
    QStringList best;
    std::optional<TBandTextFit> bestFit;
    for (int count = 1; count <= MaximumBandLines; ++count) {
        if (count > 1 && unitWidths.empty()) {
            for (const QChar unit : text)
                unitWidths.push_back(mDrawIF->TextWidth(QString(unit)));
        }
        const QStringList lines = count == 1 ? QStringList{text} : SplitIntoLines(text, unitWidths, count);
        if (lines.size() < count)
            break;
        int widest = 0;
        int cell = 0;
        for (const QString &line : lines) {
            int lineWidth = 0;
            int lineHeight = 0;
            mDrawIF->TextExtent(line, lineWidth, lineHeight);
            widest = std::max(widest, lineWidth);
            cell = std::max(cell, lineHeight);
        }
        const std::optional<TBandTextFit> fit =
            FitTextToBand(fontHeight, widthRatio, widest, cell * count, across, room);
        if (fit && (!bestFit || fit->height > bestFit->height)) {
            bestFit = fit;
            best = lines;
        }
        if (bestFit && bestFit->height == fontHeight)
            break;
    }
    if (!bestFit)
        return;
    const TBandTextFit fit = *bestFit;
    const int count = int(best.size());
    if (fit.height != fontHeight)
        mDrawIF->SetFontHeight(fit.height);
    if (fit.widthRatio != widthRatio)
        mDrawIF->SetFontWidthRatio(fit.widthRatio);
    // The lines stand one cell of the font they are drawn in apart.
    int pitch = 0;
    for (const QString &line : count > 1 ? best : QStringList()) {
        int lineWidth = 0;
        int lineHeight = 0;
        mDrawIF->TextExtent(line, lineWidth, lineHeight);
        pitch = std::max(pitch, lineHeight);
    }
    for (int i = 0; i < count; ++i)
        DrawFitText(x, y + (i - (count - 1) / 2.0) * pitch, across, AnchorCentreMiddle, best[i]);
    if (fit.widthRatio != widthRatio)
        mDrawIF->SetFontWidthRatio(widthRatio);
    if (fit.height != fontHeight)
        mDrawIF->SetFontHeight(fontHeight);
}

// Each sample's text may take the column up and down to halfway to its neighbours' middles.
std::vector<qint32> TGrundoraGraph::sampleBands(const std::vector<qint32> &middles) const
{
    std::vector<qint32> sorted = middles;
    std::sort(sorted.begin(), sorted.end());
    std::vector<qint32> bands;
    bands.reserve(middles.size());
    for (const qint32 y : middles) {
        // Never above the body's top; a sample deeper than the boring's bottom is drawn where it lies.
        std::int64_t band = 2 * std::int64_t(std::max(0, y));
        if (y <= mChartHeight)
            band = std::min<std::int64_t>(band, 2 * (std::int64_t(mChartHeight) - y));
        const auto at = std::lower_bound(sorted.begin(), sorted.end(), y);
        if (at != sorted.begin())
            band = std::min<std::int64_t>(band, std::int64_t(y) - *(at - 1));
        if (at + 1 != sorted.end() && *(at + 1) == y)
            band = 0; // two texts at one depth: neither can be read
        else if (at + 1 != sorted.end())
            band = std::min<std::int64_t>(band, std::int64_t(*(at + 1)) - y);
        bands.push_back(qint32(std::clamp<std::int64_t>(band, 0, std::numeric_limits<qint32>::max())));
    }
    return bands;
}

void TGrundoraGraph::DrawEngineerColumn(const TColumn &column, const std::vector<TSoilPropertyData> &samples)
{
    if (!mDrawIF)
        return;
    useIdentityScale();
    const qint32 drawingScale = DrawingScale();
    const qint32 width = column.width.value;
    const double x = width / 2;
    for (const TSoilPropertyData &sample : samples) {
        const zandrel::TDepth middle = sample.MiddleDepth();
        if (middle.IsEmpty())
            continue;
        const double y = middle.value / drawingScale;
        switch (engineer_style.value) {
        case EngineerStyleEngineer: DrawFitText(x, y, width, AnchorCentreMiddle, sample.class_name); break;
        case EngineerStyleSymbol: DrawFitText(x, y, width, AnchorCentreMiddle, sample.symbol); break;
        case EngineerStyleBoth:
            if (!sample.class_name.isEmpty() && !sample.symbol.isEmpty()) {
                DrawFitText(x, y - BothTextsGap, width, AnchorCentreBottom, sample.class_name);
                DrawFitText(x, y + BothTextsGap, width, AnchorCentreTop, sample.symbol);
            } else {
                // One text alone (the facade draws an empty text as nothing).
                DrawFitText(x, y, width, AnchorCentreMiddle, sample.class_name + sample.symbol);
            }
            break;
        default: break; // a style without a name shows nothing
        }
    }
}

} // namespace graph_
