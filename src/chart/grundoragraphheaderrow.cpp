#include "chart/grundoragraph.h"

#include "chart/chartliterals.h"
#include "chart/drawnnvalueranges_p.h"
#include "chart/graphheaderparts.h"
#include "chart/textanchor.h"
#include "draw/drawif.h"

#include <cmath>

namespace graph_ {

using namespace grundora_graph;

namespace {

// The caption of a text column; empty for every other type.
QString captionOf(ecColumnType type)
{
    switch (type) {
    case ColumnScale: return ScaleCaption;
    case ColumnLog: return LogCaption;
    case ColumnLayerName: return LayerNameCaption;
    case ColumnEngineer: return EngineerCaption;
    case ColumnSampleId: return SampleIdCaption;
    case ColumnWaterLevel: return WaterLevelCaption;
    default: return {};
    }
}

} // namespace

// Upper header first; a column whose upper graph has no header is finished there, and one whose lower graph has
// none gets no separator. E50 has a header only as a lower graph; uniaxial, yield stress and permeability only as
// an upper one.
void TGrundoraGraph::DrawColumnHeaders(const QString &note)
{
    if (!mDrawIF)
        return;
    const DrawnNValueRanges nValueRanges(columns, spt_max_n.value);
    // Headers see the page 1:1 across, also when a graph column drawn before left its value scale.
    useIdentityScale();
    const THeaderRowLayout &layout = HeaderRowLayouts[std::size_t(mPaperIndex)];
    const qint32 rowHeight = paper().headerRowHeight;
    const int points = layout.graphPoints;
    const zandrel::TPenSet pen = HeaderRowPen();
    // False, drawing nothing, for a type without a graph header.
    const auto drawGraphHeader = [&](const TColumn &column, ecColumnType type) {
        switch (type) {
        case ColumnParticleSize: DrawParticleSizeHeader(column, points, rowHeight); return true;
        case ColumnNValue: DrawNValueHeader(column, points, rowHeight); return true;
        case ColumnLiquidPlastic: DrawLiquidPlasticHeader(column, points, rowHeight); return true;
        case ColumnDensity: DrawDensityHeader(column, points, rowHeight); return true;
        case ColumnVoidRatio: DrawVoidRatioHeader(column, points, rowHeight); return true;
        case ColumnPressure: DrawPressureHeader(column, points, rowHeight, note); return true;
        case ColumnUniaxial: DrawUniaxialHeader(column, points, rowHeight); return true;
        case ColumnE50: DrawE50Header(column, points, rowHeight); return true;
        case ColumnCompression: DrawYieldStressHeader(column, points, rowHeight); return true;
        case ColumnCompressionIndex: DrawCompressionIndexHeader(column, points, rowHeight); return true;
        case ColumnShearResistanceAngle: DrawShearAngleHeader(column, points, rowHeight); return true;
        case ColumnViscosity: DrawCohesionHeader(column, points, rowHeight); return true;
        case ColumnPermeability: DrawPermeabilityHeader(column, points, rowHeight); return true;
        default: return false;
        }
    };

    mDrawIF->SetPen(pen, 100);
    for (const TColumnPtr &columnPtr : columns) {
        const TColumn &column = *columnPtr;
        if (!column.show.value)
            continue;
        mOriginX = double(graph_org.x) + column.left.value;
        const ecColumnType upper = column.param1.type.value;
        if (const QString caption = captionOf(upper); !caption.isEmpty())
            DrawTextColumnHeader(column, layout.captionPoints, caption);
        else if (upper == ColumnE50 || !drawGraphHeader(column, upper))
            continue;
        mDrawIF->SetPen(pen, 100);
        const ecColumnType lower = column.param2.type.value;
        if (lower == ColumnUniaxial || lower == ColumnCompression || lower == ColumnPermeability
            || !drawGraphHeader(column, lower))
            continue;
        mDrawIF->SetPen(pen, 100);
        HLineValue(0, column.sep_height.value, column.width.value);
    }
}

// Vertical text reads from right to left, so the caption's beginning stands on the right line.
void TGrundoraGraph::DrawTextColumnHeader(const TColumn &column, int fontSize, const QString &caption)
{
    if (!mDrawIF)
        return;
    mDrawIF->SetStandardFont(3);
    mDrawIF->SetFontPoint(fontSize);
    const qint32 half = column.width.value / 2;
    const qint32 top = HeaderRowLayouts[std::size_t(mPaperIndex)].captionTop;
    if (caption == EngineerCaption) {
        const auto d = qint32(std::trunc(half * 0.4));
        DrawText(half - double(d), top, AnchorCentreTop, EngineerCaptionSecond);
        DrawText(half + double(d), top, AnchorCentreTop, EngineerCaptionFirst);
        return;
    }
    DrawText(half, top, AnchorCentreTop, caption);
}

} // namespace graph_
