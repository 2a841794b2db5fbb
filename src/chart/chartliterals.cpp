// The chart's texts. Blanks that are easy to mistake are written as escapes: \u3000 is the ideographic space,
// \uFF5E the wave dash, \uFF4D the full-width m; every other blank is an ASCII blank. ρ is U+03C1, φ U+03C6.

#include "chart/chartliterals.h"

namespace graph_::grundora_graph {

// ---- The head: title block, column header row, graph headers ----

const std::array<TTitleBlockLayout, 2> TitleBlockLayouts = {{
    {
        700, 18200, 14, 9100, -250, 9, 400,
        {900, 1600}, {1900, 8400}, {11300, 1600}, {15100, 6200},
        {900, 1600}, {1900, 4200}, {7100, 1600}, {9200, 2200}, {11300, 1600}, {15200, 5800},
        {1800, 10400, 12200}, {6200, 8000},
    },
    {
        1200, 27000, 24, 13500, -500, 12, 500,
        {1000, 1800}, {2150, 14300}, {17600, 1800}, {23150, 9100},
        {1000, 1800}, {2150, 8900}, {12200, 1800}, {14900, 3100}, {17600, 1800}, {22800, 8100},
        {2000, 16600, 18600}, {11200, 13200},
    },
}};

const QString ChartTitle = QStringLiteral("土       性       図"); // seven ASCII blanks each side of 性
const QString SurveyLabel = QStringLiteral("調査件名");
const QString PeriodLabel = QStringLiteral("調査期間");
// The ideographic space is as wide as a character, so the two characters stand apart as in a
// three-character label.
const QString BoringLabel = QStringLiteral("孔\u3000番");
const QString LevelLabel = QStringLiteral("標\u3000高");
const QString WaterLevelLabel = QStringLiteral("地下水位");
// U+301C looks much the same but is another character; the escape keeps the two from being swapped
// unnoticed while editing.
const QString PeriodSeparator = QStringLiteral("\uFF5E");
const QString PeriodDatePattern = QStringLiteral("yyyy年m月d日");
// Carries its own blank on both sides, so a datum name goes directly before it: "T.P." followed by
// this gives the same text as CollarDatum.
const QString DatumEquals = QStringLiteral(" = ");
const QString CollarDatum = QStringLiteral("T.P. = ");
const QString MetreSuffix = QStringLiteral("m");
const QString WaterLevelPrefix = QStringLiteral("GL.");
// Reads "at the time of the survey" and ends in an ideographic comma and one ASCII blank, so the
// second level's prefix can follow directly.
const QString SurveyTimeJoin = QStringLiteral("(調査時)、 ");

const std::array<THeaderRowLayout, 2> HeaderRowLayouts = {{
    {9, 8, 200, 150, 100, 280, 250},
    {12, 10, 200, 200, 150, 360, 300},
}};

// The full-width m fills a whole character cell like the characters above it in the vertical
// caption.
const QString ScaleCaption = QStringLiteral("深さ\u3000\uFF4D");
const QString LogCaption = QStringLiteral("土質模様");
const QString LayerNameCaption = QStringLiteral("現場土質名");
const QString EngineerCaption = QStringLiteral("地盤材料の工学的分類");
// This half and the next, five characters each, must join to exactly EngineerCaption; change the
// three together.
const QString EngineerCaptionFirst = QStringLiteral("地盤材料の");
const QString EngineerCaptionSecond = QStringLiteral("工学的分類");
const QString SampleIdCaption = QStringLiteral("試料番号");
const QString WaterLevelCaption = QStringLiteral("孔内水位");

// Written "wn" without the underscore, which is markup in the legend and would add to the measured
// width. It follows the water-content legend, whose name is the longest of the three.
const QString LiquidPlasticMeasure = QStringLiteral("自然含水比 wn");
// Three blanks bring the symbols into line where an ASCII blank is half a character wide: four
// characters and three blanks make 11 half widths, as do the five characters and one blank of
// WaterContentLegend.
const QString LiquidLimitLegend = QStringLiteral("液性限界   w_L");
const QString PlasticLimitLegend = QStringLiteral("塑性限界   w_P");
const QString WaterContentLegend = QStringLiteral("自然含水比 w_n");
const QString PercentUnit = QStringLiteral("(%)");

const QString DensityMeasure = QStringLiteral("土粒子の密度 ρs");
const QString ParticleDensityLegend = QStringLiteral("土粒子の密度 ρ_s");
// Two ideographic spaces pad the four-character name to the six of ParticleDensityLegend, so the ρ
// symbols start at the same x. DryDensityLegend is padded alike.
const QString WetDensityLegend = QStringLiteral("湿潤密度\u3000\u3000 ρ_t");
const QString DryDensityLegend = QStringLiteral("乾燥密度\u3000\u3000 ρ_d");
const QString GramDensityUnit = QStringLiteral("g/cm3");
const QString GramDensityUnitMarked = QStringLiteral("g/cm^3");
const QString MegagramDensityUnit = QStringLiteral("Mg/m3");
const QString MegagramDensityUnitMarked = QStringLiteral("Mg/m^3");
const QString OpenBracket = QStringLiteral("(");
const QString CloseBracket = QStringLiteral(")");
// Goes with the marked units, where CloseBracket goes with plain text: "(" and "Mg/m^3" and this
// give "(Mg/m^3~)", the same form as KiloPressureUnit.
const QString MarkedUnitClose = QStringLiteral("~)");

const QString VoidRatioLegend = QStringLiteral("間隙比 e");

const QString UniaxialLegend = QStringLiteral("一軸圧縮強さ q_u");
const QString YieldStressLegend = QStringLiteral("圧密降伏応力 p_c");
const QString OverburdenSurveyLegend = QStringLiteral("有効上載圧(調査時)");
// With the note 調査時 and CloseBracket after it, this yields the same text as
// OverburdenSurveyLegend, so the wording of both should stay in step.
const QString OverburdenNoteOpen = QStringLiteral("有効上載圧(");
const QString PressureUnitMeasure = QStringLiteral("(MN/m2)");
// One MN/m² is 1000 kN/m², so the choice between this and the next text has to agree with the unit
// of the plotted values.
const QString KiloPressureUnit = QStringLiteral("(kN/m^2~)");
const QString MegaPressureUnit = QStringLiteral("(MN/m^2~)");
const QString E50Legend = QStringLiteral("変形係数 E_50");

const QString CompressionIndexMeasure = QStringLiteral("圧縮指数 cc");
const QString CompressionIndexLegend = QStringLiteral("圧縮指数 c_c");

const QString ShearAngleMeasure = QStringLiteral("せん断抵抗角");
// 全応力 is total stress and 有効応力 effective stress; the prime on φ, and on c below, marks the
// effective one.
const QString ShearTotalAngleLegend = QStringLiteral("せん断抵抗角(全応力) φ");
const QString ShearEffectAngleLegend = QStringLiteral("せん断抵抗角(有効応力) φ'");
const QString DegreeUnit = QStringLiteral("(度)");

const QString CohesionMeasure = QStringLiteral("粘着力");
const QString CohesionTotalLegend = QStringLiteral("粘着力(全応力) c");
const QString CohesionEffectLegend = QStringLiteral("粘着力(有効応力) c'");
const QString CohesionUnitMeasure = QStringLiteral("(kN/m2)");
const QString CohesionUnit = QStringLiteral("(kN/m^2~)");

const QString PermeabilityMeasure = QStringLiteral("透水係数 k");
// Equal to PermeabilityMeasure because this legend holds no markup to strip. If a subscript is
// added here, the measured text should stay plain.
const QString PermeabilityLegend = QStringLiteral("透水係数 k");
const QString PermeabilityEstimateMeasure = QStringLiteral("透水係数(推定) k_d20");
const QString PermeabilityMeasuredLegend = QStringLiteral("透水係数(実測) k");
const QString PermeabilityEstimateLegend = QStringLiteral("透水係数(推定) k_D20~");
// One m/sec is 100 cm/sec, so the same permeability reads two powers of ten apart: E-3 here is E-5
// under MetrePermeabilityUnit.
const QString CentimetrePermeabilityUnit = QStringLiteral("(cm/sec)");
const QString MetrePermeabilityUnit = QStringLiteral("(m/sec)");
const QString ExponentPrefix = QStringLiteral("E");

const QString NValueLabel = QStringLiteral("N値");

// ---- The body: frame, depth scale, water levels, out-of-range marks ----

const std::array<TBodyPaperMetrics, 2> BodyPaperMetrics = {{
    {100, 150, 280, 120, 100, -90, 180, -60, 45, 120, 200, 70, 100},
    {120, 200, 360, 160, 120, -120, 240, -80, 60, 160, 300, 100, 150},
}};

const QString ClearWaterCaption = QStringLiteral("清水");
const QString MuddyWaterCaption = QStringLiteral("泥水");
// The multiplication sign, not the letter x; three readings at one mark read ×3.
const QString WaterCountPrefix = QStringLiteral("\u00D7");

// ---- The particle-size column and its header ----

const std::array<TParticleHeaderLayout, 2> ParticleHeaderLayouts = {{
    {450, 200, 1100, 700, 400},
    {650, 300, 1700, 1000, 500},
}};

const QString ParticleSizeTitle = QStringLiteral("粒度組成 (%)"); // one ASCII blank

namespace {

// The key bands hold references to these names, so the strings must live as long as the program. A
// temporary or local string in their place would leave the returned bands dangling.
const QString ClayBand = QStringLiteral("粘土");
const QString SiltBand = QStringLiteral("シルト");
const QString SandBand = QStringLiteral("砂");
const QString GravelBand = QStringLiteral("礫");
const QString CohesiveSoilBand = QStringLiteral("粘性土");
const QString SandySoilBand = QStringLiteral("砂質土");
const QString GravellySoilBand = QStringLiteral("礫質土");
const QString FineSandBand = QStringLiteral("細砂");
const QString MediumSandBand = QStringLiteral("中砂");
const QString CoarseSandBand = QStringLiteral("粗砂");
const QString FineGravelBand = QStringLiteral("細礫");
const QString MediumGravelBand = QStringLiteral("中礫");
const QString CoarseGravelBand = QStringLiteral("粗礫");

} // namespace

// Builds a new vector on each call, but the names in it refer to the constants above. The
// reference member also makes a band unassignable, so the result cannot be sorted or overwritten
// in place.
std::vector<TParticleKeyBand> ParticleKeyBands(ecParticleSizeType type)
{
    switch (type) {
    case ParticleSizeBasic:
        // Bands run from fine to coarse. The header's key and the bars rely on the same order, so
        // a change here has to be made for the bars too.
        return {{ClayBand, FractionClay}, {SiltBand, FractionSilt}, {SandBand, FractionSand},
                {GravelBand, FractionGravel}};
    case ParticleSizeSimple:
        // Clay and silt merge into the fine-soil slot. Sand and gravel keep the kinds of the basic
        // type under other names, and with them the same colour slot and pattern.
        return {{CohesiveSoilBand, FractionFineSoil}, {SandySoilBand, FractionSand},
                {GravellySoilBand, FractionGravel}};
    case ParticleSizeType1:
        // Sand is split in three while gravel stays whole, which makes six bands; FractionSand
        // itself is not used.
        return {{ClayBand, FractionClay},         {SiltBand, FractionSilt},
                {FineSandBand, FractionFineSand}, {MediumSandBand, FractionMediumSand},
                {CoarseSandBand, FractionCoarseSand}, {GravelBand, FractionGravel}};
    case ParticleSizeType2:
        // Gravel is split as well, which makes eight bands, with neither FractionSand nor
        // FractionGravel among them.
        return {{ClayBand, FractionClay},
                {SiltBand, FractionSilt},
                {FineSandBand, FractionFineSand},
                {MediumSandBand, FractionMediumSand},
                {CoarseSandBand, FractionCoarseSand},
                {FineGravelBand, FractionFineGravel},
                {MediumGravelBand, FractionMediumGravel},
                {CoarseGravelBand, FractionCoarseGravel}};
    }
    // Reached for a value outside the four cases; the empty result means a key without bands, not
    // an error.
    return {};
}

// ---- The liquid- and plastic-limit column ----

const std::array<TLimitRangeMetrics, 2> LimitRangeMetrics = {{{200, 100}, {300, 150}}};

// NP is the usual soil-mechanics mark for a non-plastic sample, one whose plastic limit cannot be
// determined, so it has no range between two limits.
const QString NonPlasticText = QStringLiteral("(NP)");

} // namespace graph_::grundora_graph
