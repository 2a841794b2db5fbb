/*
 * Runs the drawing pass of the chart and draws the header row and the line used at page breaks.
 * Draw moves the device origin down in steps, from header row to body, and then moves mOriginX to
 * each shown column in turn, so that the column drawers can work from their own left edge. Origin,
 * pen, scale and mSeries are shared by these drawers, which is why they are set again before use.
 * Without a drawing interface, the entry points here that use it directly do nothing.
 */
#include "chart/grundoragraph.h"

#include "boringdata/insitutests.h"
#include "boringdata/porewaterlevel.h"
#include "boringdata/rocksoil.h"
#include "boringdata/soilpropertydata.h"
#include "boringdata/soilpropertyheader.h"
#include "chart/column.h"
#include "chart/drawnnvalueranges_p.h"
#include "chart/graphheaderparts.h"
#include "chart/sptgraphpoint.h"
#include "chart/stresspoint.h"
#include "chart/textanchor.h"
#include "draw/drawif.h"

namespace graph_ {

using namespace grundora_graph;

// Title block, header row, then the body: log column, gauges, particle-size bars and frame first, then each shown
// column's own drawing from its left edge.
void TGrundoraGraph::Draw(const TSoilPropertyHeader &header, const std::vector<zandrel::TRockSoil> &layers,
                          std::vector<TSPTGraphPoint> &points, const std::vector<TSoilPropertyData> &samples,
                          const std::vector<TStressPoint> &stress1, const std::vector<TStressPoint> &stress2,
                          const std::vector<TPoreWaterLevel> &waterLevels,
                          const std::vector<zandrel::TPermeability> &permeabilities)
{
    if (!mDrawIF)
        return;
    // Not used by name below: its work lies in being built and destroyed, so it must stay a named
    // local that lives until Draw returns.
    const DrawnNValueRanges nValueRanges(columns, spt_max_n.value);
    // Taken from the flag at each draw, so that a flag set without SetPaperSizeA3 counts as well.
    // It has to come before the title block and the first use of paper().
    mPaperIndex = paper_size_a3.value ? 1 : 0;
    DrawTitleBlock(header);

    // Added as double, so that an origin near the end of the int range cannot overflow.
    const double headerTop = double(graph_org.y) + headHeight();
    setDeviceOrigin(graph_org.x, headerTop);
    // The header row and every column start from the thin black line.
    const zandrel::TPenSet pen = HeaderRowPen();
    mDrawIF->SetPen(pen, 100);
    DrawColumnHeaders(header.waterLevelNote);

    // From here on y 0 is the lower edge of the header row.
    setDeviceOrigin(graph_org.x, headerTop + paper().headerRowHeight);
    mDrawIF->SetPen(pen, 100);
    mDrawIF->SetStandardFont(1);
    // Only the first log column is looked up, and only as an upper type; the same holds for the
    // particle sizes below.
    if (const TColumnPtr log = FindColumn(ColumnLog, true); log && log->show.value)
        DrawLogColumn(*log, layers);
    DrawColumnGauges();
    if (const TColumnPtr particles = FindColumn(ColumnParticleSize, true); particles && particles->show.value)
        DrawParticleSizeColumn(*particles, samples);
    DrawFrame();

    for (const TColumnPtr &column : columns) {
        if (!column->show.value)
            continue;
        mOriginX = double(graph_org.x) + column->left.value;
        mDrawIF->SetPen(pen, 100);
        // Emptied once per column and not between the two switches, so that what the upper and
        // lower drawers leave in it is still there for the marks at the end.
        mSeries.clear();
        switch (column->param1.type.value) {
        case ColumnScale: DrawScaleColumn(*column); break;
        case ColumnLayerName: DrawLayerNameColumn(*column, layers); break;
        case ColumnEngineer: DrawEngineerColumn(*column, samples); break;
        case ColumnSampleId: DrawSampleNumbers(*column, samples); break;
        case ColumnNValue: DrawNValueColumn(*column, points); break;
        case ColumnLiquidPlastic: DrawLiquidPlasticColumn(*column, samples); break;
        case ColumnDensity: DrawDensityColumn(*column, samples); break;
        case ColumnPressure: DrawPressureColumn(*column, samples, stress1, stress2); break;
        case ColumnUniaxial: DrawUniaxialColumn(*column, samples); break;
        case ColumnCompression: DrawCompressionColumn(*column, samples); break;
        case ColumnShearResistanceAngle: DrawShearResistanceAngleColumn(*column, samples); break;
        case ColumnViscosity: DrawViscosityColumn(*column, samples); break;
        case ColumnPermeability: DrawPermeabilityColumn(*column, samples, permeabilities); break;
        case ColumnWaterLevel: DrawWaterLevelColumn(*column, waterLevels); break;
        default: break; // nothing, or drawn before the loop
        }
        // A drawer gets the whole column and not which half called it. In the default sets N
        // values are the lower graph of the particle-size column, whose bars were drawn before the
        // loop, so they come out on top of the bars.
        switch (column->param2.type.value) {
        case ColumnNValue: DrawNValueColumn(*column, points); break;
        case ColumnVoidRatio: DrawVoidRatioColumn(*column, samples); break;
        case ColumnE50: DrawE50Column(*column, samples); break;
        case ColumnCompressionIndex: DrawCompressionIndexColumn(*column, samples); break;
        case ColumnShearResistanceAngle: DrawShearResistanceAngleColumn(*column, samples); break;
        case ColumnViscosity: DrawViscosityColumn(*column, samples); break;
        default: break;
        }
        DrawOutOfRangeMarks(column->width.value);
    }
}

// Each named sample's name centred on its middle depth, fitted between its neighbours' texts; a sample without a
// depth has no place.
void TGrundoraGraph::DrawSampleNumbers(const TColumn &column, const std::vector<TSoilPropertyData> &samples)
{
    useIdentityScale(); // a graph column drawn before leaves its value scale
    const qint32 drawingScale = DrawingScale();
    std::vector<const TSoilPropertyData *> named;
    std::vector<qint32> middles;
    for (const TSoilPropertyData &sample : samples) {
        const zandrel::TDepth middle = sample.MiddleDepth();
        // named and middles grow together, so that one index serves both and the bands worked out
        // from them. Skipped samples therefore take no room from their neighbours.
        if (sample.sample_name.isEmpty() || middle.IsEmpty())
            continue;
        named.push_back(&sample);
        middles.push_back(middle.value / drawingScale);
    }
    const std::vector<qint32> bands = sampleBands(middles);
    for (std::size_t i = 0; i < named.size(); ++i)
        DrawBandText(column.width.value / 2, middles[i], column.width.value, bands[i], named[i]->sample_name);
}

void TGrundoraGraph::DrawHeaderBand()
{
    if (!mDrawIF)
        return;
    // The row is drawn at the device's present origin, not at the chart's top. graph_org.y is
    // changed for that time only, so every way out after this point must put it back.
    const qint32 chartTop = graph_org.y;
    int originY = 0;
    mDrawIF->GetOriginY(originY);
    graph_org.y = originY;
    setDeviceOrigin(graph_org.x, originY);
    DrawColumnHeaders(QString());

    // The lines below count from the chart's left edge, not from a column's.
    mOriginX = graph_org.x;
    const qint32 rowHeight = paper().headerRowHeight;
    const qint32 width = paper().columnsWidth;
    VLineValue(0, 0, rowHeight);
    VLineValue(width, 0, rowHeight);
    for (const TColumnPtr &column : columns) {
        // A column at 0 would repeat the outer line just drawn, and a hidden one has no edge of
        // its own.
        if (column->show.value && column->left.value != 0)
            VLineValue(column->left.value, 0, rowHeight);
    }
    // The horizontal lines come last, over the ends of the vertical ones, and the pen keeps this
    // colour afterwards.
    mDrawIF->SetPenColor(0);
    HLineValue(0, 0, width);
    HLineValue(0, rowHeight, width);
    graph_org.y = chartTop;
}

void TGrundoraGraph::DrawPageBreakLine(int y)
{
    // Starts at the paper's chartLeft and takes y as given, past the origin that the drawing above
    // sets up.
    if (mDrawIF)
        mDrawIF->HLine(paper().chartLeft, y, paper().columnsWidth);
}

} // namespace graph_
