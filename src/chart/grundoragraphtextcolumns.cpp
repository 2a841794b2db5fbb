#include "chart/grundoragraph.h"

#include "boringdata/rocksoil.h"
#include "boringdata/soilpropertydata.h"
#include "chart/textanchor.h"

namespace graph_ {

using namespace grundora_graph;

namespace {

// How far the class name stands above, and the symbol below, a sample's middle when both are shown.
constexpr double BothTextsGap = 25;

} // namespace

// A layer without a depth has no place in the column: it is passed over, and the next layer's name is centred
// from the last bottom that had one.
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
        if (!layer.name.isEmpty())
            DrawFitText(width / 2, zandrel::TDepth(top, layer.depth).value / drawingScale, width, AnchorCentreMiddle,
                        layer.name);
        HLineValue(0, layer.depth.value / drawingScale, width);
        top = layer.depth;
    }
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
