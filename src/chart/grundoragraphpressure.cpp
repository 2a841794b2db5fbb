#include "chart/grundoragraph.h"

#include "boringdata/soilpropertydata.h"
#include "chart/stresspoint.h"
#include "draw/drawif.h"

#include <cmath>

namespace graph_ {

using namespace grundora_graph;

void TGrundoraGraph::DrawPressureColumn(const TColumn &column, const std::vector<TSoilPropertyData> &samples,
                                        const std::vector<TStressPoint> &stress1,
                                        const std::vector<TStressPoint> &stress2)
{
    if (!mDrawIF)
        return;
    SetValueScale(column.width.value, column.GraphOf(ColumnPressure));
    const double max = mValueMax;
    DrawOverburdenLine(stress1, overburden_stress1, max);
    DrawOverburdenLine(stress2, overburden_stress2, max);
    // Setting the pen strokes the line still pending, in its own pen; the markers are solid.
    mDrawIF->SetPen(zandrel::TPenSet(), 100);
    if (uniaxial_compression.show.value)
        plotQuantity(samples, uniaxial_compression, &TSoilPropertyData::uniaxial_compressions);
    if (consolidation_yield_stress.show.value)
        plotQuantity(samples, consolidation_yield_stress, &TSoilPropertyData::consolidation_yield_stress);
}

// The line begins at stress 0 on the body's top. Points at or above depth 0 only carry the line to the crossing
// of depth 0; the line stops where it crosses max.
void TGrundoraGraph::DrawOverburdenLine(const std::vector<TStressPoint> &points, const TSymbolParam &symbol,
                                        double max)
{
    if (!mDrawIF || !symbol.show.value)
        return;
    mDrawIF->SetPen(symbol.pen, 100);
    MoveToValue(0.0, 0.0);
    const qint32 drawingScale = DrawingScale();
    double px = 0;
    double py = 0;
    for (const TStressPoint &point : points) {
        // A point without a depth or a stress has no place: it would pull the line to the empty depth's marker.
        if (point.depth.IsEmpty() || std::isnan(point.stress))
            continue;
        const double y = double(point.depth.value / drawingScale);
        const double x = point.stress;
        if (max < px)
            return;
        if (y > 0) {
            if (py < 0)
                MoveToValue(px - (x - px) * py / (y - py), 0.0);
            if (x <= max)
                LineToValue(x, y);
            else
                LineToValue(max, py + (max - px) * (y - py) / (x - px));
            if (x >= max)
                return;
        }
        px = x;
        py = y;
    }
}

} // namespace graph_
