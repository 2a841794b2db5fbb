#pragma once

#include <QString>
#include <QtGlobal>

#include "chart/grundoragraphenums.h"

#include <array>
#include <vector>

// The soil property chart's own texts, byte for byte, beside the per-paper tables that place them. They live in
// one UTF-8 source file (chartliterals.cpp) because their blanks matter: an ideographic space (U+3000) in
// "孔　番", ASCII blanks before "w_L", Greek ρ and φ, the wave dash "～" (U+FF5E). Per-paper tables are indexed by
// the chart's paper index (0 A4, 1 A3); positions and lengths are 0.01 mm.
namespace graph_::grundora_graph {

// ---- The head: title block, column header row, graph headers ----

// One cell of the title block: its anchor x and the width its text is squeezed into.
struct TTitleCell
{
    qint32 x;
    qint32 fitWidth;
};

struct TTitleBlockLayout
{
    qint32 blockOffset; // the block's top below graph_org
    qint32 width;       // W, the chart's width
    int titlePoints;
    qint32 titleX;
    qint32 titleY; // above the block: negative
    int cellPoints;
    qint32 rowHeight; // R
    TTitleCell surveyLabel, surveyName, periodLabel, period;
    TTitleCell boringLabel, boringName, levelLabel, level, waterLevelLabel, waterLevel;
    std::array<qint32, 3> innerRules;  // verticals through every row, besides the outer edges
    std::array<qint32, 2> boringRules; // verticals of the boring row only
};
extern const std::array<TTitleBlockLayout, 2> TitleBlockLayouts;

extern const QString ChartTitle;
extern const QString SurveyLabel;
extern const QString PeriodLabel;
extern const QString BoringLabel;
extern const QString LevelLabel;
extern const QString WaterLevelLabel;
extern const QString PeriodSeparator;
extern const QString PeriodDatePattern;
extern const QString DatumEquals;      // between a datum's name and the height
extern const QString CollarDatum;      // names the datum of the collar elevation
extern const QString MetreSuffix;
extern const QString WaterLevelPrefix; // before each level
extern const QString SurveyTimeJoin;   // after the first level, before the second's prefix

struct THeaderRowLayout
{
    int captionPoints; // vertical captions of text columns
    int graphPoints;   // legends of graph headers
    qint32 captionTop;
    qint32 symbolSize;  // S: legend symbols
    qint32 symbolGap;   // G: between a legend symbol and its text
    qint32 legendLine;  // L: legend line pitch
    qint32 unitLift;    // U: unit line above the cell's bottom
};
extern const std::array<THeaderRowLayout, 2> HeaderRowLayouts;

// Captions of the text columns, written top to bottom.
extern const QString ScaleCaption;
extern const QString LogCaption;
extern const QString LayerNameCaption;
extern const QString EngineerCaption; // too long for one line: drawn as its two halves
extern const QString EngineerCaptionFirst;
extern const QString EngineerCaptionSecond;
extern const QString SampleIdCaption;
extern const QString WaterLevelCaption;

// Graph headers: legend lines (marked-up), the texts that size a legend block, unit lines.
extern const QString LiquidPlasticMeasure;
extern const QString LiquidLimitLegend;
extern const QString PlasticLimitLegend;
extern const QString WaterContentLegend;
extern const QString PercentUnit;

extern const QString DensityMeasure;
extern const QString ParticleDensityLegend;
extern const QString WetDensityLegend;
extern const QString DryDensityLegend;
extern const QString GramDensityUnit; // measured; the marked forms are drawn
extern const QString GramDensityUnitMarked;
extern const QString MegagramDensityUnit;
extern const QString MegagramDensityUnitMarked;
extern const QString OpenBracket;
extern const QString CloseBracket;
extern const QString MarkedUnitClose;

extern const QString VoidRatioLegend;

extern const QString UniaxialLegend;
extern const QString YieldStressLegend;
extern const QString OverburdenSurveyLegend;
extern const QString OverburdenNoteOpen; // the note and CloseBracket follow
extern const QString PressureUnitMeasure;
extern const QString KiloPressureUnit;
extern const QString MegaPressureUnit;
extern const QString E50Legend;

extern const QString CompressionIndexMeasure;
extern const QString CompressionIndexLegend;

extern const QString ShearAngleMeasure;
extern const QString ShearTotalAngleLegend;
extern const QString ShearEffectAngleLegend;
extern const QString DegreeUnit;

extern const QString CohesionMeasure;
extern const QString CohesionTotalLegend;
extern const QString CohesionEffectLegend;
extern const QString CohesionUnitMeasure;
extern const QString CohesionUnit;

extern const QString PermeabilityMeasure;
extern const QString PermeabilityLegend;
extern const QString PermeabilityEstimateMeasure;
extern const QString PermeabilityMeasuredLegend;
extern const QString PermeabilityEstimateLegend;
extern const QString CentimetrePermeabilityUnit;
extern const QString MetrePermeabilityUnit;
extern const QString ExponentPrefix;

extern const QString NValueLabel;

// ---- The body: frame, depth scale, water levels, out-of-range marks ----

struct TBodyPaperMetrics
{
    qint32 shortTick;          // depth-scale tick between numbers
    qint32 longTick;           // depth-scale tick at a number
    qint32 labelHeight;        // a depth number's height: one that would reach below the body is left out
    qint32 waterMarkHalfWidth; // the water-level triangle, standing on its apex
    qint32 waterMarkHeight;
    qint32 waterLineX; // the line through the apex: from x, this long
    qint32 waterLineLength;
    qint32 shortWaterLineX; // the shorter line below it
    qint32 shortWaterLineDy;
    qint32 shortWaterLineLength;
    qint32 arrowLength; // out-of-range arrows: shaft, barb, and the spacing of two or three arrows
    qint32 arrowBarb;
    qint32 arrowSpacing;
};
extern const std::array<TBodyPaperMetrics, 2> BodyPaperMetrics;

// The water-level legend's captions.
extern const QString ClearWaterCaption;
extern const QString MuddyWaterCaption;
extern const QString WaterCountPrefix; // before the number of readings a water mark stands for

// ---- The particle-size column and its header ----

// The fraction kinds of a particle-size bar: the slot of each in the colour list and its fill pattern.
enum TParticleFraction : int {
    FractionFineSoil = 0,
    FractionClay = 1,
    FractionSilt = 2,
    FractionSand = 3,
    FractionGravel = 4,
    FractionFineSand = 5,
    FractionMediumSand = 6,
    FractionCoarseSand = 7,
    FractionFineGravel = 8,
    FractionMediumGravel = 9,
    FractionCoarseGravel = 10,
};
inline constexpr int ParticleFractionCount = 11;

// Where the header's title and key stand below the cell's top: in a cell of the whole row, or in the upper part
// of a column that also has a lower graph.
struct TParticleHeaderLayout
{
    qint32 titleY, splitTitleY;
    qint32 keyTop, splitKeyTop;
    qint32 keyHeight;
};
extern const std::array<TParticleHeaderLayout, 2> ParticleHeaderLayouts;

extern const QString ParticleSizeTitle;

// One band of the header's key: the fraction's name and kind.
struct TParticleKeyBand
{
    const QString &name;
    TParticleFraction kind;
};
// The bands of a particle_size_type, in the order the bars are built; none for a type without a name.
std::vector<TParticleKeyBand> ParticleKeyBands(ecParticleSizeType type);

// ---- The liquid- and plastic-limit column ----

// The range figure of a sample's limits: the end mark's height (also the length of a lone limit's stub) and its
// barb.
struct TLimitRangeMetrics
{
    qint32 markHeight;
    qint32 barb;
};
extern const std::array<TLimitRangeMetrics, 2> LimitRangeMetrics;
// Written mid-column at a non-plastic sample, at NonPlasticPoints.
extern const QString NonPlasticText;
inline constexpr double NonPlasticPoints = 8.0;

} // namespace graph_::grundora_graph
