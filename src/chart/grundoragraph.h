#pragma once

#include "chart/chartpaper.h"
#include "chart/chartseries.h"
#include "chart/column.h"
#include "chart/grundoragraphenums.h"
#include "chart/sptgraphsetting.h"
#include "chart/symbolparam.h"
#include "classification/hachcorrection.h"
#include "foundation/params/basicsetparam.h"
#include "foundation/params/depthparam.h"
#include "foundation/params/param.h"
#include "graph/basicgraph.h"
#include "platform/color.h"

#include <array>
#include <memory>
#include <vector>

class THachSet;
class TPoreWaterLevel;
class TSoilPropertyData;
struct TSoilPropertyHeader;
struct TSPTGraphPoint;
struct TStressPoint;

namespace zandrel {
class TDepth;
class TPermeability;
class TRockSoil;
namespace draw {
class TBorHachIF;
}
} // namespace zandrel

namespace graph_ {

namespace grundora_graph {
struct THeaderLegendLine;
}

// The soil property chart: every setting of the chart (paper, scale, title options, columns, the symbols of the
// laboratory values, units, hatching and particle-size colours, the N-value graph's options), stored as the
// element "grundora_graph", and the state of one drawing pass. A drawing lays the chart out directly in page
// units (0.01 mm): the chart base's transform is the identity around a device origin that the pass moves to each
// column in turn, while the facade's own origin stays at the chart's org.
//
// A pass: SetDrawIF, PrepareHatchCorrection, Layout, the facade's BeginDraw, Draw, its EndDraw. The inputs are
// the caller's and are not kept.
class TGrundoraGraph : public zandrel::graph::TBasicGraph
{
public:
    using TColumnPtr = std::shared_ptr<grundora_graph::TColumn>;

    // Every setting at its default (SetDefaults); the body height 24000, the paper index 0.
    TGrundoraGraph();
    // Copies every setting and the runtime state; the columns and the hatch drawer are shared with other.
    TGrundoraGraph(const TGrundoraGraph &other);
    TGrundoraGraph &operator=(const TGrundoraGraph &other);
    ~TGrundoraGraph() override;

    // Settings (grundoragraph.cpp, grundoragraphxml.cpp).
    // Every stored setting back to its default and the default columns of A4; show_number, density_unit and
    // the runtime state stay.
    void SetDefaults();
    // Reads the settings in their stored order and stops at the first failure, the settings read so far
    // changed: a missing "columns" or "particle_size_colors", a column whose graph type is unknown, an
    // enumeration whose conversion fails. Widths and column positions are taken as read.
    bool ReadXmlBody(zandrel::TXmlNode &element) override;
    // False, the children written so far kept, for an enumeration without a name or a column that fails.
    bool WriteXmlBody(zandrel::TXmlNode &element) const override;
    void GetParticleSizeColors(std::vector<TColor> &colors) const;
    void SetParticleSizeColors(const std::vector<TColor> &colors);

    // Columns (grundoragraphcolumns.cpp).
    // The default set of binary_pressure and the paper, with the default graph ranges.
    void SetDefaultColumns();
    void AddColumn(qint32 &left, qint32 width, bool showGauge, grundora_graph::ecColumnType type1,
                   grundora_graph::ecColumnType type2, bool show);
    // The layer-name column takes what the other shown columns leave of the paper's width (at least 100), then
    // every column's left follows the shown widths before it. Nothing happens without a layer-name column.
    void LayoutColumns();
    // Switches the paper, scaling every width by the ratio of the two papers' column widths.
    void SetPaperSizeA3(bool a3);
    // Every laboratory symbol but the two overburden lines takes the size; returns it.
    qint32 SetSymbolSize(qint32 size);
    // A change rebuilds the default columns.
    void SetBinaryPressure(bool on);
    // The first column whose param1 (or, unless param1Only, param2) has the type; param1 is tested first.
    TColumnPtr FindColumn(grundora_graph::ecColumnType type, bool param1Only) const;
    grundora_graph::TColumnParam *FindColumnParam(grundora_graph::ecColumnType type, bool param1Only) const;

    // scale as every drawing uses it: while the scale is automatic, the one the last Layout chose (the stored one
    // before any); a stored scale below 1 (a file may hold 0) draws at 1:100.
    qint32 DrawingScale() const;

    // The drawing pass (grundoragraphlayout.cpp, grundoragraphdraw.cpp).
    void PrepareHatchCorrection(const THachSet &set);
    // The vertical layout for a boring down to depth within the available page height: the scale (when
    // automatic, kept for DrawingScale and never stored in scale), the body height, the page size, the plot area, the facade's scale and page size, org (0, 0).
    void Layout(const zandrel::TDepth &depth, int availableHeight);
    // The whole chart. points are rewritten by the N-value graph, so each drawing needs a fresh list.
    void Draw(const TSoilPropertyHeader &header, const std::vector<zandrel::TRockSoil> &layers,
              std::vector<TSPTGraphPoint> &points, const std::vector<TSoilPropertyData> &samples,
              const std::vector<TStressPoint> &stress1, const std::vector<TStressPoint> &stress2,
              const std::vector<TPoreWaterLevel> &waterLevels,
              const std::vector<zandrel::TPermeability> &permeabilities);
    // From graph_org y to below the body.
    int GetTotalHeight() const;
    int GetHeaderRowHeight() const;
    // The page height a boring of that depth needs at the current scale.
    int GetChartHeight(const zandrel::TDepth &depth) const;
    // The column header row with its frame at the facade's current origin (the repeated header of a print page).
    void DrawHeaderBand();
    // A line across the chart at y, with the current pen.
    void DrawPageBreakLine(int y);
    // The height of the chart body below the header row, from the last Layout.
    qint32 BodyHeight() const { return mChartHeight; }
    // 0 A4, 1 A3: the index of every per-paper table.
    int PaperIndex() const { return mPaperIndex; }

    // The chart base in page units (grundoragraphtransform.cpp); DrawFitText is the base's, whose width is a
    // length on the page that is never mapped.
    // The device origin is graph_org, the facade's origin org; values map 1:1 onto the page.
    void UpdateTransform() override;
    // The chart draws its own frame: nothing here. True.
    bool BeginPlot() override;
    // The fixed margins of the paper.
    void CalcPlotArea(TRect &area) override;
    // graph_org := the area's top-left corner (the chart is laid out downwards), graph_size := its size.
    void ApplyPlotArea() override;

    // Body drawers of the pass (grundoragraphlog.cpp): the hatched log column with its layer lines, and the ruled
    // gauge lines of every column.
    void DrawLogColumn(const grundora_graph::TColumn &column, const std::vector<zandrel::TRockSoil> &layers);
    void DrawColumnGauges();

    // The head of the chart. The title block over its survey and boring rows (grundoragraphtitle.cpp), its
    // block origin left as the device origin; the column header row from the device origin's y
    // (grundoragraphheaderrow.cpp): a caption for each shown text column, the header of each graph of a graph
    // column and the line between them. note reaches the second overburden line of a pressure header.
    void DrawTitleBlock(const TSoilPropertyHeader &header);
    void DrawColumnHeaders(const QString &note);
    // The caption in the vertical face from the caption top, centred on the column.
    void DrawTextColumnHeader(const grundora_graph::TColumn &column, int fontSize, const QString &caption);

    // Graph header cells (grundoragraphheadercell.cpp). Sets the legend font and gives the graph of that type
    // with its part of the column's header cell: param1 the top (the whole row when there is no lower graph),
    // param2 what lies below sep_height.
    const grundora_graph::TColumnParam &GetHeaderCell(const grundora_graph::TColumn &column,
                                                      grundora_graph::ecColumnType type, int fontSize,
                                                      int rowHeight, int &top, int &width, int &height);
    // Marked-up text with its left end and bottom at the point.
    void DrawMarkupTextAt(int x, int y, const QString &text);
    // The same narrowed to fit width (in values of the current horizontal scale).
    void DrawMarkupTextFit(int x, int y, int width, const QString &text);
    // The legend lines centred above the unit line, reserve kept free below them; the thin black pen afterwards.
    // Nothing at all without lines.
    void DrawHeaderLegend(int top, int height, int textX, int textWidth, int symbolX, int reserve,
                          const std::vector<grundora_graph::THeaderLegendLine> &lines);
    // The graph's gauge values along the cell's bottom; a divisor other than 1 shows thousands.
    void DrawGaugeLabels(const grundora_graph::TColumnParam &graph, int fontSize, int top, int width, int height,
                         int divisor);

    // The graph headers (grundoragraphgraphheaders.cpp), each (column, legend font size, header row height).
    void DrawNValueHeader(const grundora_graph::TColumn &column, int fontSize, int rowHeight);
    void DrawLiquidPlasticHeader(const grundora_graph::TColumn &column, int fontSize, int rowHeight);
    void DrawDensityHeader(const grundora_graph::TColumn &column, int fontSize, int rowHeight);
    void DrawVoidRatioHeader(const grundora_graph::TColumn &column, int fontSize, int rowHeight);
    void DrawPressureHeader(const grundora_graph::TColumn &column, int fontSize, int rowHeight, const QString &note);
    void DrawUniaxialHeader(const grundora_graph::TColumn &column, int fontSize, int rowHeight);
    void DrawE50Header(const grundora_graph::TColumn &column, int fontSize, int rowHeight);
    void DrawYieldStressHeader(const grundora_graph::TColumn &column, int fontSize, int rowHeight);
    void DrawCompressionIndexHeader(const grundora_graph::TColumn &column, int fontSize, int rowHeight);
    void DrawShearAngleHeader(const grundora_graph::TColumn &column, int fontSize, int rowHeight);
    void DrawCohesionHeader(const grundora_graph::TColumn &column, int fontSize, int rowHeight);
    void DrawPermeabilityHeader(const grundora_graph::TColumn &column, int fontSize, int rowHeight);

    // The particle-size column (grundoragraphparticlesize.cpp) and its header (grundoragraphparticleheader.cpp).
    // Each sample with a depth as a bar over its depth range, cut into its fractions from 0 % at the column's
    // left edge to 100 % at its right edge; the fractions follow particle_size_type, and a type without a name
    // draws no bars at all.
    void DrawParticleSizeColumn(const grundora_graph::TColumn &column, const std::vector<TSoilPropertyData> &samples);
    // One fraction's rectangle from the device origin: its colour (particle_size_coloring) under its black
    // pattern. Kinds are grundora_graph::TParticleFraction; another kind draws nothing. The pattern stops after
    // ParticleBarBudget rows and elements, far beyond any bar of a page.
    void DrawParticleSizeBar(int kind, int x1, int y1, int x2, int y2);
    static constexpr std::int64_t ParticleBarBudget = 200000;
    // The title, the key of the fractions in the bars' order and the percent labels of the gauge up to 100.
    void DrawParticleSizeHeader(const grundora_graph::TColumn &column, int fontSize, int rowHeight);

    // The body's frame and text columns (grundoragraphframe.cpp, grundoragraphtextcolumns.cpp,
    // grundoragraphwaterlevel.cpp). Each draws from the device origin with the identity horizontal scale, whatever
    // graph column came before. Positions in the body are depth / scale below its top.
    // The outer edges through header row and body, the column separators and the three rules across.
    void DrawFrame();
    // Ticks at both the column's left edge and the chart's right edge, whole metres at every number step.
    void DrawScaleColumn(const grundora_graph::TColumn &column);
    // Each named layer's name between its top and bottom, a line at every bottom.
    void DrawLayerNameColumn(const grundora_graph::TColumn &column, const std::vector<zandrel::TRockSoil> &layers);
    // Each sample's class name, symbol or both (engineer_style) at its middle depth.
    void DrawEngineerColumn(const grundora_graph::TColumn &column, const std::vector<TSoilPropertyData> &samples);
    // A mark at every shown water level, and the clear- and muddy-water legend below the body.
    void DrawWaterLevelColumn(const grundora_graph::TColumn &column, const std::vector<TPoreWaterLevel> &levels);

    // Laboratory graphs (grundoragraphvalues.cpp, grundoragraphlabcolumns.cpp). A drawer sets its graph's value
    // scale across the column and plots each shown quantity of every sample with a depth at the sample's middle
    // depth; a value outside the graph's range is kept in the series buffer, and the pass then draws the
    // column's out-of-range marks.
    // x minimum := the graph's min, x factor := width / (max - min) (0 for an empty range); min and max bound
    // the values plotted until the next scale.
    void SetValueScale(int width, const grundora_graph::TColumnParam &graph);
    // Files a value with its symbol's look under its depth: a new series at the end for a depth not kept yet.
    void AddSeriesPoint(double value, const zandrel::TDepth &depth, const grundora_graph::TSymbolParam &symbol,
                        bool above);
    // Arrows at the column's left edge for the values below, at its right edge for those above (one, two or
    // three per depth and side; nothing for more), with the pen the column left; then empties the buffer.
    void DrawOutOfRangeMarks(int width);
    // The series buffer: the out-of-range values of the column being drawn, one entry per depth.
    const std::vector<TChartSeries> &Series() const { return mSeries; }
    void DrawDensityColumn(const grundora_graph::TColumn &column, const std::vector<TSoilPropertyData> &samples);
    void DrawVoidRatioColumn(const grundora_graph::TColumn &column, const std::vector<TSoilPropertyData> &samples);
    void DrawUniaxialColumn(const grundora_graph::TColumn &column, const std::vector<TSoilPropertyData> &samples);
    void DrawE50Column(const grundora_graph::TColumn &column, const std::vector<TSoilPropertyData> &samples);
    void DrawCompressionColumn(const grundora_graph::TColumn &column, const std::vector<TSoilPropertyData> &samples);
    void DrawCompressionIndexColumn(const grundora_graph::TColumn &column,
                                    const std::vector<TSoilPropertyData> &samples);
    // Both angles only while shear_resistance_angle is shown; the two angle symbols' own show is not asked.
    void DrawShearResistanceAngleColumn(const grundora_graph::TColumn &column,
                                        const std::vector<TSoilPropertyData> &samples);
    // Both cohesions only while viscosity is shown; the two strength symbols' own show is not asked.
    void DrawViscosityColumn(const grundora_graph::TColumn &column, const std::vector<TSoilPropertyData> &samples);

    // The graphs with figures of their own (grundoragraphlimits.cpp, grundoragraphpressure.cpp,
    // grundoragraphpermeability.cpp, grundoragraphnvalue.cpp), on the laboratory graphs' value scale and series.
    // The limits as liquid_plastic_type says: separate plots each limit as a value (-1.0, non-plastic, is not
    // plotted), range draws each sample's limits as one figure. Either way "(NP)" stands mid-column at a
    // non-plastic sample; then the water contents.
    void DrawLiquidPlasticColumn(const grundora_graph::TColumn &column, const std::vector<TSoilPropertyData> &samples);
    // One range figure at the device y in the current pen: an end mark at each limit within min-max, a limit beyond
    // its end of the range runs to that edge, a limit alone is a stub as long as the mark is high. An empty limit
    // is zandrel::NoValueDouble.
    void DrawLimitRange(double plastic, double liquid, double y, int width, double min, double max);
    // The two overburden lines, then the uniaxial strengths and yield stresses in the default pen.
    void DrawPressureColumn(const grundora_graph::TColumn &column, const std::vector<TSoilPropertyData> &samples,
                            const std::vector<TStressPoint> &stress1, const std::vector<TStressPoint> &stress2);
    // One line from stress 0 at the body's top through the points below depth 0, cut at depth 0 and at max; the
    // path is left pending. Nothing when the symbol is hidden; a point without a depth or a stress is passed over.
    void DrawOverburdenLine(const std::vector<TStressPoint> &points, const grundora_graph::TSymbolParam &symbol,
                            double max);
    // log10 k across the column from the graph's min to its max, whole exponents: the estimates from d20, the
    // samples' measured coefficients, then the tests' coefficients at the middle of their depths.
    void DrawPermeabilityColumn(const grundora_graph::TColumn &column, const std::vector<TSoilPropertyData> &samples,
                                std::vector<zandrel::TPermeability> tests);
    // One coefficient: its marker, or a series point beyond min or max; nothing for an empty depth or a k that is
    // empty, 0 or below.
    void PlotPermeability(double k, const zandrel::TDepth &depth, const grundora_graph::TSymbolParam &symbol,
                          double min, double max);
    // The N-value graph across the column, N 0 at its left edge (TDrawGrundoraSPTGraph); points are rewritten.
    void DrawNValueColumn(const grundora_graph::TColumn &column, std::vector<TSPTGraphPoint> &points);

    zandrel::param::TParam<bool> paper_size_a3; // changed through SetPaperSizeA3, so that widths follow
    zandrel::param::TParam<bool> auto_scale;
    zandrel::param::TParam<qint32> scale; // N of 1:N as stored; drawings read DrawingScale()
    zandrel::param::TParam<bool> show_subject;
    zandrel::param::TParam<bool> gengo;
    zandrel::param::TBasicSetParam<grundora_graph::ecUserLevel> user_level; // stored only
    zandrel::param::TParam<QString> level_text;                            // stored only
    zandrel::param::TDepthParam level_diff;                                // stored only
    zandrel::param::TParam<bool> show_water_level;                         // stored only
    zandrel::param::TDepthParam scale_step;                                // stored only
    zandrel::param::TParam<qint32> symbol_size;
    zandrel::param::TParam<bool> binary_pressure;
    std::vector<TColumnPtr> columns;
    zandrel::param::TParam<qint32> hach_size;
    zandrel::param::TParam<bool> hach_coloring;
    std::vector<qint32> priorities; // the hatch components' order, values 1-4
    zandrel::param::TBasicSetParam<grundora_graph::ecEngineerStyle> engineer_style;
    zandrel::param::TBasicSetParam<grundora_graph::ecParticleSizeType> particle_size_type;
    zandrel::param::TParam<bool> particle_size_coloring;
    TSPTGraphSetting graph_setting;
    zandrel::param::TBasicSetParam<ecSPTMaxN> spt_max_n;
    grundora_graph::TSymbolParam liquid_limit;
    grundora_graph::TSymbolParam plastic_limit;
    grundora_graph::TSymbolParam water_content_ratio;
    grundora_graph::TSymbolParam void_ratio;
    zandrel::param::TBasicSetParam<grundora_graph::ecLiquidPlasticType> liquid_plastic_type;
    grundora_graph::TSymbolParam particle_density;
    grundora_graph::TSymbolParam wet_density;
    grundora_graph::TSymbolParam dry_density;
    grundora_graph::TSymbolParam uniaxial_compression;
    grundora_graph::TSymbolParam e50;
    grundora_graph::TSymbolParam consolidation_yield_stress;
    grundora_graph::TSymbolParam overburden_stress1;
    grundora_graph::TSymbolParam overburden_stress2;
    grundora_graph::TSymbolParam compression_index;
    grundora_graph::TSymbolParam shear_resistance_angle;
    grundora_graph::TSymbolParam viscosity;
    grundora_graph::TSymbolParam shear_total_angle;
    grundora_graph::TSymbolParam shear_total_strength;
    grundora_graph::TSymbolParam shear_effect_angle;
    grundora_graph::TSymbolParam shear_effect_strength;
    grundora_graph::TSymbolParam permeability_mesurement;
    grundora_graph::TSymbolParam permeability_estimate;
    zandrel::param::TBasicSetParam<zandrel::ecPressureUnit> pressure_unit;
    zandrel::param::TBasicSetParam<ecPermeabilityUnit> permeability_unit;
    zandrel::param::TParam<bool> show_number;                            // read by the print job; not reset
    zandrel::param::TBasicSetParam<zandrel::ecDensityUnit> density_unit; // neither stored nor reset

private:
    static constexpr std::size_t SymbolCount = 21;
    // The most depth lines or ticks a column draws: a boring of the deepest depth a record can hold needs 42,950
    // at any scale it was laid out for; more come only from a body height laid out for another scale.
    static constexpr std::int64_t MaximumDepthLines = 50000;
    // The laboratory symbols in declaration order.
    std::array<grundora_graph::TSymbolParam *, SymbolCount> symbols();
    const grundora_graph::TPaperMetrics &paper() const;
    // The head of the chart above the column header row: gap, title block and its rows.
    qint32 headHeight() const;
    void DrawSampleNumbers(const grundora_graph::TColumn &column, const std::vector<TSoilPropertyData> &samples);
    // The text centred at (x, y) inside a band of width x bandHeight around it, in the current font made narrower
    // and smaller where it must, on up to MaximumBandLines lines (bandtext.h), or left out; the font is as before
    // afterwards.
    void DrawBandText(double x, double y, qint32 width, qint32 bandHeight, const QString &text);
    // For texts centred at the body's y values middles, the band height each may take: up to its neighbours
    // on either side, not above the body's top nor, for one within the body, below its bottom; 0 where two share
    // a y.
    std::vector<qint32> sampleBands(const std::vector<qint32> &middles) const;
    void setDeviceOrigin(double x, double y);
    // x := (value - min) x width / (max - min) from the device origin, 0 per unit for an empty range; min and max
    // bound the values plotted.
    void setLinearScale(int width, double min, double max);
    // x values in page units from the device origin again, as after UpdateTransform.
    void useIdentityScale();
    // A water-level mark with its apex at (x, y), in the current pen, at scale times its size (1 full size).
    void drawWaterMark(double x, double y, double scale = 1);
    // The facade's pen and fill colour from the symbol, the plot style its marker.
    void preparePlotStyle(const grundora_graph::TSymbolParam &symbol);
    // The value's marker at the depth, or a series point when it lies outside the value scale's range; nothing
    // for an empty value.
    void plotValue(double value, const zandrel::TDepth &depth, const grundora_graph::TSymbolParam &symbol);
    // The marker of a value within min-max (both included) at the depth, else a series point below or above.
    void plotWithin(double value, const zandrel::TDepth &depth, const grundora_graph::TSymbolParam &symbol, double min,
                    double max);
    // One quantity of every sample with a depth, in the symbol's style: a value field, or each value of a list.
    void plotQuantity(const std::vector<TSoilPropertyData> &samples, const grundora_graph::TSymbolParam &symbol,
                      double TSoilPropertyData::*field);
    void plotQuantity(const std::vector<TSoilPropertyData> &samples, const grundora_graph::TSymbolParam &symbol,
                      std::vector<double> TSoilPropertyData::*field);

    std::vector<TColor> mParticleSizeColors;
    std::shared_ptr<zandrel::draw::TBorHachIF> mHachDrawer;
    THachCorrection mHachCorrection;
    qint32 mChartHeight = 24000;
    // The scale the last Layout chose while the scale was automatic; 0 before any.
    qint32 mAutomaticScale = 0;
    int mPaperIndex = 0;
    std::vector<TChartSeries> mSeries;
    // The range of the value scale last set: values outside it are kept for the out-of-range marks.
    double mValueMin = 0;
    double mValueMax = 0;
};

// Empties colors and appends the twelve default particle-size colours in slot order.
void SetDefaultParticleSizeColors(std::vector<TColor> &colors);
// The default colour of a particle-size slot (0-11); black for any other.
TColor DefaultParticleSizeColor(int slot);

} // namespace graph_
