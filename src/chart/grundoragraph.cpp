/*
 * Holds the chart's settings at their defaults and gives the few small lookups other code reads
 * them through. The constructor names each stored setting and ends in SetDefaults, which sets the
 * plain values first, builds the columns from them, and then pairs symbols() with SymbolDefaults
 * index by index. The particle-size colours come from one table, which also serves callers without
 * a chart through two free functions. DrawingScale and paper() turn stored or runtime state into
 * values that can be used as they are, even when that state is unset or out of range.
 */
#include "chart/grundoragraph.h"

#include "chart/borhachif.h"
#include "foundation/values/novalue.h"

namespace graph_ {

using namespace grundora_graph;
using zandrel::graph::ecGraphSymbol;

namespace {

// The look of one symbol after a reset; every symbol also gets pen width 1, solid, and the common size.
struct TSymbolDefault
{
    // Four symbols start hidden: particle_density, the two overburden stresses and
    // permeability_estimate.
    bool show;
    TColor color;
    ecGraphSymbol symbol;
    // Tells apart symbols of the same shape and colour: liquid_limit is an open circle,
    // plastic_limit a filled one; wet_density is filled, dry_density open.
    bool fill;
};

using zandrel::graph::GraphSymbolCircle;
using zandrel::graph::GraphSymbolSquare;
using zandrel::graph::GraphSymbolXross;

// In declaration order of the symbols.
constexpr std::array<TSymbolDefault, 21> SymbolDefaults = {{
    {true, 0, GraphSymbolCircle, false},       // liquid_limit
    {true, 0, GraphSymbolCircle, true},        // plastic_limit
    {true, 0, GraphSymbolXross, false},        // water_content_ratio
    {true, 0, GraphSymbolXross, false},        // void_ratio
    {false, 0, GraphSymbolSquare, false},      // particle_density
    {true, 0, GraphSymbolCircle, true},        // wet_density
    {true, 0, GraphSymbolCircle, false},       // dry_density
    {true, 0, GraphSymbolCircle, false},       // uniaxial_compression
    {true, 0, GraphSymbolXross, false},        // e50
    {true, 0, GraphSymbolCircle, true},        // consolidation_yield_stress
    {false, 0, GraphSymbolCircle, false},      // overburden_stress1
    {false, 0x008000, GraphSymbolCircle, false}, // overburden_stress2
    {true, 0, GraphSymbolXross, false},        // compression_index
    {true, 0, GraphSymbolCircle, true},        // shear_resistance_angle
    {true, 0, GraphSymbolCircle, false},       // viscosity
    {true, 0, GraphSymbolCircle, true},        // shear_total_angle
    {true, 0, GraphSymbolCircle, false},       // shear_total_strength
    {true, 0x0000FF, GraphSymbolCircle, true}, // shear_effect_angle
    {true, 0x0000FF, GraphSymbolCircle, false}, // shear_effect_strength
    {true, 0xFF0000, GraphSymbolCircle, true}, // permeability_mesurement
    {false, 0, GraphSymbolCircle, false},      // permeability_estimate
}};

// The position is the slot number. Some slots share a colour (3 and 5, 4 and 8), so a colour
// cannot be used to find its slot.
constexpr std::array<TColor, 12> DefaultParticleSizeColors = {0xFFE07F, 0xFFBF7F, 0xFFFF7F, 0x7FFFFF,
                                                              0x7FDFFF, 0x7FFFFF, 0x00FFFF, 0x00CCCC,
                                                              0x7FDFFF, 0x00BFFF, 0x0099CC, 0xC0C0C0};

} // namespace

void SetDefaultParticleSizeColors(std::vector<TColor> &colors)
{
    // assign replaces both contents and length, so a list of any earlier size comes out with
    // twelve entries.
    colors.assign(DefaultParticleSizeColors.begin(), DefaultParticleSizeColors.end());
}

// Slot 11 is the last with a colour; -1 and 12 both give 0. No default is 0, so that result cannot
// be mistaken for a slot's own colour.
TColor DefaultParticleSizeColor(int slot)
{
    if (slot < 0 || std::size_t(slot) >= DefaultParticleSizeColors.size())
        return 0;
    return DefaultParticleSizeColors[std::size_t(slot)];
}

// Settings given only a name here, such as level_diff, scale_step and the symbols, get their
// values from SetDefaults in the body. For show_number and density_unit it is the reverse:
// SetDefaults leaves them alone, so the value in this list is their only default.
TGrundoraGraph::TGrundoraGraph()
    : TBasicGraph(QStringLiteral("grundora_graph"))
    , paper_size_a3(QStringLiteral("paper_size_a3"), false)
    , auto_scale(QStringLiteral("auto_scale"), true)
    , scale(QStringLiteral("scale"), 100)
    , show_subject(QStringLiteral("show_subject"), true)
    , gengo(QStringLiteral("gengo"), true)
    , user_level(QStringLiteral("user_level"), UserLevelTp)
    , level_text(QStringLiteral("level_text"), QStringLiteral("T.P."))
    , level_diff(QStringLiteral("level_diff"))
    , show_water_level(QStringLiteral("show_water_level"), true)
    , scale_step(QStringLiteral("scale_step"))
    , symbol_size(QStringLiteral("symbol_size"), 150)
    , binary_pressure(QStringLiteral("binary_pressure"), false)
    , hach_size(QStringLiteral("hach_size"), 600)
    , hach_coloring(QStringLiteral("hach_coloring"), false)
    , engineer_style(QStringLiteral("engineer_style"), EngineerStyleEngineer)
    , particle_size_type(QStringLiteral("particle_size_type"), ParticleSizeBasic)
    , particle_size_coloring(QStringLiteral("particle_size_coloring"), true)
    , spt_max_n(QStringLiteral("spt_max_n"), SPTMaxN50)
    , liquid_limit(QStringLiteral("liquid_limit"))
    , plastic_limit(QStringLiteral("plastic_limit"))
    , water_content_ratio(QStringLiteral("water_content_ratio"))
    , void_ratio(QStringLiteral("void_ratio"))
    , liquid_plastic_type(QStringLiteral("liquid_plastic_type"), LiquidPlasticSeparate)
    , particle_density(QStringLiteral("particle_density"))
    , wet_density(QStringLiteral("wet_density"))
    , dry_density(QStringLiteral("dry_density"))
    , uniaxial_compression(QStringLiteral("uniaxial_compression"))
    , e50(QStringLiteral("e50"))
    , consolidation_yield_stress(QStringLiteral("consolidation_yield_stress"))
    , overburden_stress1(QStringLiteral("overburden_stress1"))
    , overburden_stress2(QStringLiteral("overburden_stress2"))
    , compression_index(QStringLiteral("compression_index"))
    , shear_resistance_angle(QStringLiteral("shear_resistance_angle"))
    , viscosity(QStringLiteral("viscosity"))
    , shear_total_angle(QStringLiteral("shear_total_angle"))
    , shear_total_strength(QStringLiteral("shear_total_strength"))
    , shear_effect_angle(QStringLiteral("shear_effect_angle"))
    , shear_effect_strength(QStringLiteral("shear_effect_strength"))
    , permeability_mesurement(QStringLiteral("permeability_mesurement"))
    , permeability_estimate(QStringLiteral("permeability_estimate"))
    , pressure_unit(QStringLiteral("pressure_unit"), zandrel::PressureMegaNewton)
    , permeability_unit(QStringLiteral("permeability_unit"), PermeabilityCentimeter)
    , show_number(QStringLiteral("show_number"), false)
    , density_unit(QStringLiteral("density_unit"), zandrel::DensityMegagram)
    , mHachDrawer(std::make_shared<zandrel::draw::TBorHachIF>())
{
    // Needs mHachDrawer to exist already, because the reset passes the hatch size on to it.
    SetDefaults();
}

// Memberwise, so the shared pointers are copied and not what they point to: a column edited
// through the copy changes in the source too, and SetDefaults on either one rescales the hatch
// drawer of both.
TGrundoraGraph::TGrundoraGraph(const TGrundoraGraph &other) = default;
TGrundoraGraph &TGrundoraGraph::operator=(const TGrundoraGraph &other) = default;
TGrundoraGraph::~TGrundoraGraph() = default;

// The order must match SymbolDefaults, since SetDefaults joins the two by index alone: index 4 is
// particle_density here and the hidden square there. A new symbol needs an entry at the same place
// in both and a higher SymbolCount; an entry left out here would leave a null pointer at the end.
// The pointers lead into this object and last no longer than it does.
std::array<TSymbolParam *, TGrundoraGraph::SymbolCount> TGrundoraGraph::symbols()
{
    return {&liquid_limit,
            &plastic_limit,
            &water_content_ratio,
            &void_ratio,
            &particle_density,
            &wet_density,
            &dry_density,
            &uniaxial_compression,
            &e50,
            &consolidation_yield_stress,
            &overburden_stress1,
            &overburden_stress2,
            &compression_index,
            &shear_resistance_angle,
            &viscosity,
            &shear_total_angle,
            &shear_total_strength,
            &shear_effect_angle,
            &shear_effect_strength,
            &permeability_mesurement,
            &permeability_estimate};
}

const TPaperMetrics &TGrundoraGraph::paper() const
{
    // An index other than 1 falls back to the A4 entry, so the table is read only at 0 or 1.
    return PaperMetrics[mPaperIndex == 1 ? 1 : 0];
}

// The order matters in two places: the paper and binary_pressure come before SetDefaultColumns,
// which builds from them, and symbol_size before the loop that copies it. mAutomaticScale is not
// touched, so after a reset DrawingScale still returns the scale of an earlier Layout.
void TGrundoraGraph::SetDefaults()
{
    paper_size_a3.value = false;
    // Set together with paper_size_a3, as the two must agree. SetPaperSizeA3 would rescale the
    // existing widths, which is needless when the columns are rebuilt below.
    mPaperIndex = 0;
    auto_scale.value = true;
    scale.value = 100;
    show_subject.value = true;
    gengo.value = true;
    user_level.value = UserLevelTp;
    level_text.value = QStringLiteral("T.P.");
    level_diff.SetValue(zandrel::TDepth(0));
    show_water_level.value = true;
    scale_step.SetValue(zandrel::TDepth(100000));
    symbol_size.value = 150;
    binary_pressure.value = false;
    hach_size.value = 600;
    hach_coloring.value = false;
    engineer_style.value = EngineerStyleEngineer;
    particle_size_type.value = ParticleSizeBasic;
    particle_size_coloring.value = true;
    liquid_plastic_type.value = LiquidPlasticSeparate;
    pressure_unit.value = zandrel::PressureMegaNewton;
    permeability_unit.value = PermeabilityCentimeter;
    spt_max_n.value = SPTMaxN50;

    SetDefaultColumns();
    graph_setting.SetDefault();
    const auto all = symbols();
    for (std::size_t i = 0; i < SymbolCount; ++i) {
        TSymbolParam &symbol = *all[i];
        const TSymbolDefault &look = SymbolDefaults[i];
        symbol.show.value = look.show;
        symbol.pen.widthIndex = 1;
        symbol.pen.color = look.color;
        symbol.pen.style = zandrel::PenSolid;
        symbol.symbol.value = look.symbol;
        // Each symbol holds its own copy of the size, 150 here. This includes the two overburden
        // lines, which SetSymbolSize later leaves as they are.
        symbol.size.value = symbol_size.value;
        symbol.fill.value = look.fill;
    }
    // Each of 1 to 4 stands exactly once. The whole list is replaced, whatever length it had.
    priorities = {3, 4, 1, 2};
    SetDefaultParticleSizeColors(mParticleSizeColors);
    // Assigning hach_size.value does not reach the drawer, so the size has to be handed over as
    // well.
    mHachDrawer->SetScale(hach_size.value);
    vert_axis_scale.left_top_axis.invert_axis.value = true;
}

void TGrundoraGraph::GetParticleSizeColors(std::vector<TColor> &colors) const
{
    colors = mParticleSizeColors;
}

// The list is taken at its own length, neither cut nor filled up to the twelve default slots.
void TGrundoraGraph::SetParticleSizeColors(const std::vector<TColor> &colors)
{
    mParticleSizeColors = colors;
}

qint32 TGrundoraGraph::DrawingScale() const
{
    // 0 means that no Layout has chosen a scale yet. With auto_scale on and 200 chosen, the result
    // is 200; with nothing chosen, the stored scale decides. Switching auto_scale off only
    // bypasses the chosen scale, and switching it on again brings it back before the next Layout.
    if (auto_scale.value && mAutomaticScale > 0)
        return mAutomaticScale;
    // A stored 250 gives 250, a stored 0 or -5 gives 100, so the result is at least 1 and callers
    // can divide by it.
    return scale.value < 1 ? 100 : scale.value;
}

} // namespace graph_
