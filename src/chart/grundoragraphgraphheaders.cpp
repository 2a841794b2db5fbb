// The graph headers of the column header row: which legend lines each graph lists, how they stand, its unit and
// its gauge labels.

#include "chart/grundoragraph.h"

#include "chart/chartliterals.h"
#include "chart/gaugedivisions.h"
#include "chart/graphheaderparts.h"
#include "chart/textanchor.h"
#include "draw/drawif.h"

namespace graph_ {

using namespace grundora_graph;

namespace {

// Only its difference from 1 matters to DrawGaugeLabels, which then shows three more decimals:
// with no decimals of its own, a value of 1500 worked out for an in-between tick is divided by
// 1000 to 1.5.
constexpr int ThousandsDivisor = 1000;
// Exponent labels are set narrower than the other gauge labels, which DrawGaugeLabels draws at a
// width ratio of 80.
constexpr int PermeabilityWidthRatio = 70;
// The permeability range is held in m/s; centimetres put every power of ten two higher.
constexpr std::int64_t CentimetreExponentOffset = 2;

// The N-value legend: a line sample with its point, then the text, in the middle of the cell.
constexpr qint32 NValueLineFromCentre = 700;
// The sample runs from 700 to 200 left of the centre, which leaves 200 free before the text that
// starts at the centre.
constexpr qint32 NValueLineLength = 500;
// This must stay the middle of the line sample: 700 - 500 / 2 = 450. Change it together with the
// two values above.
constexpr qint32 NValuePointFromCentre = 450;
constexpr int NValuePointRadius = 20;
// The legend stands half of this above the middle of the cell, which leaves more room below it for
// the gauge labels.
constexpr qint32 NValueRowLift = 250;

// A pressure graph of the pressure form: kilonewtons as stored, meganewtons shown in thousands.
TGraphHeader pressureHeader(ecColumnType type, const QString &measure, std::vector<THeaderLegendLine> lines,
                        zandrel::ecPressureUnit unit)
{
    // Any unit other than kilonewtons is shown as meganewtons. Unit text and divisor must switch
    // together, or the gauge numbers would be wrong by a factor of 1000.
    const bool kilo = unit == zandrel::PressureKiloNewton;
    return {type,
            measure,
            TLegendForm::Pressure,
            TLegendMarks::Symbols,
            std::move(lines),
            kilo ? KiloPressureUnit : MegaPressureUnit,
            PressureUnitMeasure,
            kilo ? 1 : ThousandsDivisor};
}

} // namespace

// Unlike the other graph headers here, this one is drawn directly and not through DrawGraphHeader,
// as its legend is a line with a point on it. GetHeaderCell finds the upper or lower part of the
// cell, fills in its top, width and height, and sets the font.
void TGrundoraGraph::DrawNValueHeader(const TColumn &column, int fontSize, int rowHeight)
{
    if (!mDrawIF)
        return;
    int top = 0;
    int width = 0;
    int height = 0;
    const TColumnParam &graph = GetHeaderCell(column, ColumnNValue, fontSize, rowHeight, top, width, height);
    // Both colours are needed: the pen draws the line sample, and the fill serves the solid point.
    mDrawIF->SetPenColor(graph_setting.color.color);
    mDrawIF->SetFillColor(graph_setting.color.color);
    const qint32 half = width / 2;
    // The subtraction and the halving are done in whole numbers, before top is added: a cell 1500
    // high at top 0 gives (1500 - 250) / 2 = 625.
    const double y = double((std::int64_t(height) - NValueRowLift) / 2 + top);
    HLineValue(double(half) - NValueLineFromCentre, y, NValueLineLength);
    double pointX = 0;
    double pointY = 0;
    // Circle takes drawing coordinates, so the point is converted here first; it is left out when
    // either conversion fails.
    if (ValueToX(double(half) - NValuePointFromCentre, pointX) && ValueToY(y, pointY))
        mDrawIF->Circle(toInt(pointX), toInt(pointY), NValuePointRadius, true);
    DrawFitText(half, y, width, AnchorLeftMiddle, NValueLabel);
    // The pen returns to colour 0 before the gauge labels, so that the graph's colour ends with
    // the legend.
    mDrawIF->SetPenColor(0);
    DrawGaugeLabels(graph, fontSize - 2, top, width, height, 1);
}

void TGrundoraGraph::DrawLiquidPlasticHeader(const TColumn &column, int fontSize, int rowHeight)
{
    if (!mDrawIF)
        return;
    // This tests the same setting as DrawLiquidPlasticColumn, so the legend shows range marks
    // exactly when the body draws ranges.
    const TLegendMarks marks =
        liquid_plastic_type.value == LiquidPlasticRange ? TLegendMarks::LimitRanges : TLegendMarks::Symbols;
    DrawGraphHeader(*this, column, fontSize, rowHeight,
                    {ColumnLiquidPlastic, LiquidPlasticMeasure, TLegendForm::LiquidPlastic, marks,
                     LegendLines({{LiquidLimitLegend, liquid_limit},
                                  {PlasticLimitLegend, plastic_limit},
                                  {WaterContentLegend, water_content_ratio}}),
                     PercentUnit, QString(), 1});
}

void TGrundoraGraph::DrawDensityHeader(const TColumn &column, int fontSize, int rowHeight)
{
    if (!mDrawIF)
        return;
    // Any unit other than grams is taken as megagrams. Both spellings of the unit, plain and
    // marked, are chosen by this one flag, so they cannot disagree.
    const bool grams = density_unit.value == zandrel::DensityGram;
    const QString &unit = grams ? GramDensityUnit : MegagramDensityUnit;
    const QString &marked = grams ? GramDensityUnitMarked : MegagramDensityUnitMarked;
    DrawGraphHeader(*this, column, fontSize, rowHeight,
                    {ColumnDensity, DensityMeasure, TLegendForm::Standard, TLegendMarks::Symbols,
                     LegendLines({{ParticleDensityLegend, particle_density},
                                  {WetDensityLegend, wet_density},
                                  {DryDensityLegend, dry_density}}),
                     OpenBracket + marked + MarkedUnitClose, OpenBracket + unit + CloseBracket, 1});
}

void TGrundoraGraph::DrawVoidRatioHeader(const TColumn &column, int fontSize, int rowHeight)
{
    // The void ratio has no unit, so both unit texts are empty.
    if (mDrawIF)
        DrawGraphHeader(*this, column, fontSize, rowHeight,
                        {ColumnVoidRatio, VoidRatioLegend, TLegendForm::Standard, TLegendMarks::Symbols,
                         LegendLines({{VoidRatioLegend, void_ratio}}), QString(), QString(), 1});
}

// The two effective overburden pressures are lines in the body, so their legend shows a short line; the second
// is named by the note of its condition (empty in a repeated header band).
void TGrundoraGraph::DrawPressureHeader(const TColumn &column, int fontSize, int rowHeight, const QString &note)
{
    if (!mDrawIF)
        return;
    // The lines mix two kinds of quantity: the first two are plotted with symbols, the last two
    // are drawn as lines.
    TGraphHeader header = pressureHeader(ColumnPressure, OverburdenSurveyLegend,
                                         LegendLines({{UniaxialLegend, uniaxial_compression},
                                                      {YieldStressLegend, consolidation_yield_stress},
                                                      {OverburdenSurveyLegend, overburden_stress1},
                                                      {OverburdenNoteOpen + note + CloseBracket, overburden_stress2}}),
                                         pressure_unit.value);
    // pressureHeader gives every header plain symbols, so the marks are replaced here, before the
    // header is drawn.
    header.marks = TLegendMarks::OverburdenLines;
    DrawGraphHeader(*this, column, fontSize, rowHeight, header);
}

void TGrundoraGraph::DrawUniaxialHeader(const TColumn &column, int fontSize, int rowHeight)
{
    // The unit follows pressure_unit as in the pressure graph, so one setting changes the
    // pressure, uniaxial and yield stress headers together.
    if (mDrawIF)
        DrawGraphHeader(*this, column, fontSize, rowHeight,
                        pressureHeader(ColumnUniaxial, UniaxialLegend,
                                       LegendLines({{UniaxialLegend, uniaxial_compression}}), pressure_unit.value));
}

void TGrundoraGraph::DrawE50Header(const TColumn &column, int fontSize, int rowHeight)
{
    // This does not go through pressureHeader: the unit is meganewtons whatever pressure_unit
    // says, and the divisor of 1 shows the gauge values without the shift to thousands.
    if (mDrawIF)
        DrawGraphHeader(*this, column, fontSize, rowHeight,
                        {ColumnE50, E50Legend, TLegendForm::Pressure, TLegendMarks::Symbols,
                         LegendLines({{E50Legend, e50}}), MegaPressureUnit, PressureUnitMeasure, 1});
}

void TGrundoraGraph::DrawYieldStressHeader(const TColumn &column, int fontSize, int rowHeight)
{
    // The column type is ColumnCompression, though the quantity is the yield stress;
    // DrawCompressionColumn plots the same symbol in the body.
    if (mDrawIF)
        DrawGraphHeader(*this, column, fontSize, rowHeight,
                        pressureHeader(ColumnCompression, YieldStressLegend,
                                       LegendLines({{YieldStressLegend, consolidation_yield_stress}}),
                                       pressure_unit.value));
}

void TGrundoraGraph::DrawCompressionIndexHeader(const TColumn &column, int fontSize, int rowHeight)
{
    if (mDrawIF)
        DrawGraphHeader(*this, column, fontSize, rowHeight,
                        {ColumnCompressionIndex, CompressionIndexMeasure, TLegendForm::Standard,
                         TLegendMarks::Symbols, LegendLines({{CompressionIndexLegend, compression_index}}), QString(),
                         QString(), 1});
}

void TGrundoraGraph::DrawShearAngleHeader(const TColumn &column, int fontSize, int rowHeight)
{
    if (mDrawIF)
        DrawGraphHeader(*this, column, fontSize, rowHeight,
                        {ColumnShearResistanceAngle, ShearAngleMeasure, TLegendForm::Standard,
                         TLegendMarks::Symbols,
                         LegendLines({{ShearTotalAngleLegend, shear_total_angle},
                                      {ShearEffectAngleLegend, shear_effect_angle}}),
                         DegreeUnit, QString(), 1});
}

// The cohesion lines follow the shear angles' show, as the two graphs are read from one test; their symbols are
// the strengths' own.
void TGrundoraGraph::DrawCohesionHeader(const TColumn &column, int fontSize, int rowHeight)
{
    // The third entry of each line names the symbol to draw. These are the symbols
    // DrawViscosityColumn plots with, so legend and body match.
    if (mDrawIF)
        DrawGraphHeader(*this, column, fontSize, rowHeight,
                        {ColumnViscosity, CohesionMeasure, TLegendForm::Standard, TLegendMarks::Symbols,
                         LegendLines({{CohesionTotalLegend, shear_total_angle, &shear_total_strength},
                                      {CohesionEffectLegend, shear_effect_angle, &shear_effect_strength}}),
                         CohesionUnit, CohesionUnitMeasure, 1});
}

// The measured coefficients are listed whatever their show; the estimated ones only when shown. Gauge labels are
// powers of ten, "E-5", in the unit shown.
void TGrundoraGraph::DrawPermeabilityHeader(const TColumn &column, int fontSize, int rowHeight)
{
    if (!mDrawIF)
        return;
    // The list is filled by hand and not through LegendLines, because the measured line must
    // appear even when its show is off.
    std::vector<THeaderLegendLine> lines;
    const bool estimates = permeability_estimate.show.value;
    // With estimates the two lines need names that tell them apart; alone, the measured line takes
    // the plain name.
    if (estimates) {
        lines.push_back({PermeabilityMeasuredLegend, &permeability_mesurement});
        lines.push_back({PermeabilityEstimateLegend, &permeability_estimate});
    } else {
        lines.push_back({PermeabilityLegend, &permeability_mesurement});
    }
    const bool centimetres = permeability_unit.value == PermeabilityCentimeter;
    // The divisor is 0 here, where the other headers give 1 or 1000: this header draws its own
    // labels below, as its gauge holds exponents and not plain values. It places them by the
    // returned cell, whose graph must be set.
    const THeaderCell cell = DrawGraphHeader(
        *this, column, fontSize, rowHeight,
        {ColumnPermeability, estimates ? PermeabilityEstimateMeasure : PermeabilityMeasure, TLegendForm::Standard,
         TLegendMarks::Symbols, std::move(lines),
         centimetres ? CentimetrePermeabilityUnit : MetrePermeabilityUnit, CentimetrePermeabilityUnit, 0});

    mDrawIF->SetFontPoint(fontSize - 2);
    mDrawIF->SetFontWidthRatio(PermeabilityWidthRatio);
    const TColumnParam &graph = *cell.graph;
    const std::int64_t offset = centimetres ? CentimetreExponentOffset : 0;
    const std::int64_t divisions = GaugeDivisions(graph, cell.width);
    DrawGaugeLabelRow(*this, cell.top, cell.width, cell.height, divisions, [&](std::int64_t i) {
        // The last label comes from the maximum itself, as the steps may not land on it: with
        // minimum -9, step 2, maximum -4 and three divisions, the steps would give -3. In
        // centimetres a stored -9 becomes -7.
        const std::int64_t exponent =
            (i == divisions ? graph.max.value : graph.min.value + i * std::int64_t(graph.step.value)) + offset;
        QString label = ExponentPrefix;
        // Negative exponents bring their own minus sign from the number, and zero stays without a
        // sign.
        if (exponent > 0)
            label += u'+';
        return label + QString::number(exponent);
    });
    // The narrow ratio would otherwise carry over into the next text drawn; DrawGaugeLabels
    // restores it in the same way.
    mDrawIF->SetFontWidthRatio(100);
}

} // namespace graph_
