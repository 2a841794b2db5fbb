/*
 * Plots the laboratory values of the soil samples down the chart body, one graph column at a time.
 * Each method first sets the value scale from the column's width and its graph of the matching
 * type, then passes the samples, a symbol and a pointer to the sample field to plotQuantity. The
 * scale has to come first, since it belongs to the column being drawn and stays set afterwards.
 * Without a drawing interface the methods do nothing.
 */
#include "chart/grundoragraph.h"

#include "boringdata/soilpropertydata.h"
#include "draw/drawif.h"

namespace graph_ {

using namespace grundora_graph;

namespace {

using TValueField = double TSoilPropertyData::*;

} // namespace

void TGrundoraGraph::DrawDensityColumn(const TColumn &column, const std::vector<TSoilPropertyData> &samples)
{
    if (!mDrawIF)
        return;
    SetValueScale(column.width.value, column.GraphOf(ColumnDensity));
    // Pairing each symbol with its field lets one loop serve all three. The order is that of the
    // legend in DrawDensityHeader, and a later quantity is drawn over an earlier one.
    const std::pair<const TSymbolParam *, TValueField> quantities[] = {
        {&particle_density, &TSoilPropertyData::particle_density},
        {&wet_density, &TSoilPropertyData::wet_density},
        {&dry_density, &TSoilPropertyData::dry_density},
    };
    for (const auto &[symbol, field] : quantities) {
        if (symbol->show.value)
            plotQuantity(samples, *symbol, field);
    }
}

void TGrundoraGraph::DrawVoidRatioColumn(const TColumn &column, const std::vector<TSoilPropertyData> &samples)
{
    if (!mDrawIF)
        return;
    // The scale is set even when the quantity is hidden, so the state left behind does not depend
    // on show.
    SetValueScale(column.width.value, column.GraphOf(ColumnVoidRatio));
    if (void_ratio.show.value)
        plotQuantity(samples, void_ratio, &TSoilPropertyData::void_ratio);
}

// The strength and stress columns set the default pen first: their markers are solid whatever pen came before.
void TGrundoraGraph::DrawUniaxialColumn(const TColumn &column, const std::vector<TSoilPropertyData> &samples)
{
    if (!mDrawIF)
        return;
    SetValueScale(column.width.value, column.GraphOf(ColumnUniaxial));
    mDrawIF->SetPen(zandrel::TPenSet(), 100);
    if (uniaxial_compression.show.value)
        plotQuantity(samples, uniaxial_compression, &TSoilPropertyData::uniaxial_compressions);
}

void TGrundoraGraph::DrawE50Column(const TColumn &column, const std::vector<TSoilPropertyData> &samples)
{
    if (!mDrawIF)
        return;
    SetValueScale(column.width.value, column.GraphOf(ColumnE50));
    mDrawIF->SetPen(zandrel::TPenSet(), 100);
    if (e50.show.value)
        plotQuantity(samples, e50, &TSoilPropertyData::e50s);
}

void TGrundoraGraph::DrawCompressionColumn(const TColumn &column, const std::vector<TSoilPropertyData> &samples)
{
    if (!mDrawIF)
        return;
    // GraphOf must be asked for the type this column is drawn for, or the values would be placed
    // on another graph's range.
    SetValueScale(column.width.value, column.GraphOf(ColumnCompression));
    mDrawIF->SetPen(zandrel::TPenSet(), 100);
    if (consolidation_yield_stress.show.value)
        plotQuantity(samples, consolidation_yield_stress, &TSoilPropertyData::consolidation_yield_stress);
}

void TGrundoraGraph::DrawCompressionIndexColumn(const TColumn &column, const std::vector<TSoilPropertyData> &samples)
{
    if (!mDrawIF)
        return;
    SetValueScale(column.width.value, column.GraphOf(ColumnCompressionIndex));
    if (compression_index.show.value)
        plotQuantity(samples, compression_index, &TSoilPropertyData::consolidation_index);
}

void TGrundoraGraph::DrawShearResistanceAngleColumn(const TColumn &column,
                                                    const std::vector<TSoilPropertyData> &samples)
{
    if (!mDrawIF)
        return;
    SetValueScale(column.width.value, column.GraphOf(ColumnShearResistanceAngle));
    // One switch, shear_resistance_angle, governs both series; it is tested once here and not for
    // each symbol.
    if (!shear_resistance_angle.show.value)
        return;
    plotQuantity(samples, shear_total_angle, &TSoilPropertyData::shear_total_angle);
    plotQuantity(samples, shear_effect_angle, &TSoilPropertyData::shear_effective_angle);
}

void TGrundoraGraph::DrawViscosityColumn(const TColumn &column, const std::vector<TSoilPropertyData> &samples)
{
    if (!mDrawIF)
        return;
    SetValueScale(column.width.value, column.GraphOf(ColumnViscosity));
    if (!viscosity.show.value)
        return;
    // Total and effective strength share the column's one scale, so their points can be compared
    // directly.
    plotQuantity(samples, shear_total_strength, &TSoilPropertyData::shear_total_strength);
    plotQuantity(samples, shear_effect_strength, &TSoilPropertyData::shear_effective_strength);
}

} // namespace graph_
