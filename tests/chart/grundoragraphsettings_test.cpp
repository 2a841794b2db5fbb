/*
 * Writes charts to XML, alters single elements, reads them back and compares the fields or the
 * text written again. WrittenChart holds the element of one chart and offers the edits; readInto
 * passes it to a chart and tells whether the read succeeded. Reading follows the written order,
 * and a failure ends it: settings before that point are taken, those after it keep what the chart
 * had. An element that is absent or unknown can fail the read, fall back to a default or leave the
 * old value, depending on the setting, and so tests often give the chart a differing value
 * beforehand.
 */
#include "chart/grundoragraph.h"

#include "charttestsupport.h"
#include "foundation/values/novalue.h"
#include "settingstext.h"

#include <gtest/gtest.h>

using namespace graph_;
using namespace graph_::grundora_graph;
using grundora::test::WrittenChart;
using grundora::test::XmlText;
using grundora::test::chartText;
using grundora::test::xmlOf;

namespace {

// The order counts: a short stored list is completed from this one position by position.
const std::vector<TColor> DefaultColors = {0xFFE07F, 0xFFBF7F, 0xFFFF7F, 0x7FFFFF, 0x7FDFFF, 0x7FFFFF,
                                           0x00FFFF, 0x00CCCC, 0x7FDFFF, 0x00BFFF, 0x0099CC, 0xC0C0C0};

std::vector<TColor> colorsOf(const TGrundoraGraph &chart)
{
    std::vector<TColor> colors;
    chart.GetParticleSizeColors(colors);
    return colors;
}

} // namespace

TEST(GrundoraGraphSettings, AResetChartWritesEverySettingInItsOrder)
{
    WrittenChart written;
    // Names are compared in order, not as a set, because the place of an element decides what is
    // still read when an earlier one fails.
    EXPECT_EQ(written.childNames(),
              QStringList({"paper_size_a3", "auto_scale", "scale", "show_subject", "gengo", "user_level",
                           "level_text", "level_diff", "show_water_level", "scale_step", "symbol_size",
                           "binary_pressure", "columns", "hach_size", "hach_coloring", "priorities",
                           "engineer_style", "particle_size_type", "particle_size_coloring", "particle_size_colors",
                           "graph_setting", "spt_max_n", "liquid_limit", "plastic_limit", "water_content_ratio",
                           "liquid_plastic_type", "particle_density", "wet_density", "dry_density", "void_ratio",
                           "uniaxial_compression", "e50", "consolidation_yield_stress", "overburden_stress1",
                           "overburden_stress2", "compression_index", "shear_resistance_angle", "viscosity",
                           "shear_total_angle", "shear_total_strength", "shear_effect_angle",
                           "shear_effect_strength", "permeability_mesurement", "permeability_estimate",
                           "pressure_unit", "permeability_unit", "show_number"}));
    // Covers the first twelve elements only, up to binary_pressure, and is matched to them by
    // position.
    const QStringList texts = {"false", "true", "100", "true", "true", "tp", "T.P.", "0.00", "true", "1.00", "150",
                               "false"};
    for (int i = 0; i < texts.size(); ++i)
        EXPECT_EQ(written.element().children[std::size_t(i)]->text, texts[i]) << i;
    EXPECT_EQ(written.child("columns").children.size(), 13u);
    EXPECT_EQ(written.child("hach_size").text, QStringLiteral("600"));
    EXPECT_EQ(written.child("pressure_unit").text, QStringLiteral("MN/m^2"));
    EXPECT_EQ(written.child("permeability_unit").text, QStringLiteral("centimeter"));
    EXPECT_EQ(written.child("spt_max_n").text, QStringLiteral("smn50"));
    // Colours are stored as decimal numbers: 16769151 is 0xFFE07F, the first default.
    EXPECT_EQ(written.child("particle_size_colors").children.front()->text, QStringLiteral("16769151"));
    QStringList priorities;
    for (const zandrel::TXmlNodePtr &priority : written.child("priorities").children)
        priorities << priority->name + u'=' + priority->text;
    EXPECT_EQ(priorities, QStringList({"priority=3", "priority=4", "priority=1", "priority=2"}));
    EXPECT_EQ(xmlOf(TGrundoraGraph().plastic_limit),
              QStringLiteral("<r><plastic_limit><show>true</show><pen><width>1</width><color>0</color>"
                             "<style>solid</style></pen><symbol>circle</symbol><size>150</size><fill>true</fill>"
                             "</plastic_limit></r>"));
}

TEST(GrundoraGraphSettings, SymbolsAfterAReset)
{
    TGrundoraGraph chart;
    // The rows hold references into the chart, so they show its present values and must not
    // outlive it.
    const struct
    {
        const TSymbolParam &symbol;
        bool show;
        TColor color;
        zandrel::graph::ecGraphSymbol marker;
        bool fill;
    } cases[] = {
        {chart.water_content_ratio, true, 0, zandrel::graph::GraphSymbolXross, false},
        {chart.particle_density, false, 0, zandrel::graph::GraphSymbolSquare, false},
        {chart.wet_density, true, 0, zandrel::graph::GraphSymbolCircle, true},
        {chart.overburden_stress2, false, 0x008000, zandrel::graph::GraphSymbolCircle, false},
        {chart.shear_effect_strength, true, 0x0000FF, zandrel::graph::GraphSymbolCircle, false},
        {chart.permeability_mesurement, true, 0xFF0000, zandrel::graph::GraphSymbolCircle, true},
        {chart.permeability_estimate, false, 0, zandrel::graph::GraphSymbolCircle, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.symbol.key.toStdString());
        EXPECT_EQ(c.symbol.show.value, c.show);
        EXPECT_EQ(c.symbol.pen.color, c.color);
        // Width 1 and size 150 come from the chart's reset. A symbol made on its own has width 3
        // and size 200, so a symbol the reset passed over would show here.
        EXPECT_EQ(c.symbol.pen.widthIndex, 1);
        EXPECT_EQ(c.symbol.symbol.value, c.marker);
        EXPECT_EQ(c.symbol.size.value, 150);
        EXPECT_EQ(c.symbol.fill.value, c.fill);
    }
    EXPECT_TRUE(chart.vert_axis_scale.left_top_axis.invert_axis.value);
}

TEST(GrundoraGraphSettings, SetDefaultsLeavesThePageNumbersAndTheDensityUnit)
{
    // Each kind of setting is moved off its default: plain fields, lists, a nested group and a
    // symbol. A part that SetDefaults skipped would then differ in the text below.
    TGrundoraGraph chart;
    chart.show_number.value = true;
    chart.density_unit.value = zandrel::DensityGram;
    chart.scale.value = 300;
    chart.SetPaperSizeA3(true);
    chart.SetBinaryPressure(true);
    chart.priorities = {1};
    chart.SetParticleSizeColors({1, 2});
    chart.graph_setting.circle_size.value = 9;
    chart.e50.size.value = 7;
    chart.SetDefaults();
    EXPECT_TRUE(chart.show_number.value);
    EXPECT_EQ(chart.density_unit.value, zandrel::DensityGram);
    // show_number survives the reset and is part of the text, so it is put back by hand before
    // comparing. The density unit survives too but is not written, so it needs no such step.
    chart.show_number.value = false;
    EXPECT_EQ(chartText(chart), chartText(TGrundoraGraph()));
    EXPECT_EQ(chart.PaperIndex(), 0);
}

TEST(GrundoraGraphSettings, AResetChartReadsBackAsItWasWritten)
{
    TGrundoraGraph source;
    source.SetBinaryPressure(true);
    source.show_number.value = true;
    source.spt_max_n.value = SPTMaxN60;
    source.engineer_style.value = EngineerStyleBoth;
    source.level_diff.SetValue(zandrel::TDepth(-123000));
    source.void_ratio.symbol.value = zandrel::graph::GraphSymbolRhombus;
    source.columns[2]->scale_pen.color = 0x123456;
    WrittenChart written(source);

    // The target starts with the 13 columns of a new chart; the 14 at the end can only come from
    // the stored list with binary pressure on.
    TGrundoraGraph read;
    read.density_unit.value = zandrel::DensityGram;
    ASSERT_TRUE(written.readInto(read));
    EXPECT_EQ(chartText(read), chartText(source));
    EXPECT_EQ(read.density_unit.value, zandrel::DensityGram) << "the density unit is not stored";
    EXPECT_EQ(read.columns.size(), 14u);
}

TEST(GrundoraGraphSettings, TheColumnListMustBeThereButMayBeEmpty)
{
    TGrundoraGraph chart;
    {
        WrittenChart written;
        written.remove("columns");
        // hach_size follows the columns in the written order. Its new value 10 must not arrive,
        // which shows that the read ended at the absent list and left the old columns in place.
        written.set("hach_size", "10");
        EXPECT_FALSE(written.readInto(chart));
        EXPECT_EQ(chart.columns.size(), 13u);
        EXPECT_EQ(chart.hach_size.value, 600) << "the read stops at the columns";
    }
    WrittenChart written;
    // A list that is there but has no entries is a valid one: it replaces the 13 columns with
    // none.
    written.set("columns", QString());
    ASSERT_TRUE(written.readInto(chart));
    EXPECT_TRUE(chart.columns.empty());
}

TEST(GrundoraGraphSettings, AColumnWithAnUnknownGraphFailsTheReadKeepingThoseBefore)
{
    WrittenChart written;
    zandrel::TXmlNode &columns = written.child("columns");
    // Graph names are case-sensitive: log is known, Log is not. The fourth column fails, and the
    // chart is left with the three read before it, not with the 13 it had.
    columns.children[3]->FindChild(u"param1")->FindChild(u"type")->text = QStringLiteral("Log");
    TGrundoraGraph chart;
    EXPECT_FALSE(written.readInto(chart));
    EXPECT_EQ(chart.columns.size(), 3u);
}

TEST(GrundoraGraphSettings, PrioritiesKeepComponentsAndCompleteToFour)
{
    // Entries outside 1 to 4 and texts that are no number drop out. A short list is then filled in
    // the order 3, 4, 1, 2, skipping those already there, until it has four: 4, 4 takes 3, skips 4
    // and takes 1. Duplicates in the stored part stay. More than four valid entries give the
    // default list; 0, 5, x, an empty text and 2 are five entries, but only one is valid.
    const struct
    {
        QStringList stored;
        std::vector<qint32> read;
    } cases[] = {
        {{"4", "4", "4", "4"}, {4, 4, 4, 4}},
        {{"4", "4"}, {4, 4, 3, 1}},
        {{"2"}, {2, 3, 4, 1}},
        {{"1", "1"}, {1, 1, 3, 4}},
        {{"0", "5", "x", "", "2"}, {2, 3, 4, 1}},
        {{"1", "2", "3", "4", "1"}, {3, 4, 1, 2}},
        {{}, {3, 4, 1, 2}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored.join(u',').toStdString());
        WrittenChart written;
        written.setList("priorities", "priority", c.stored);
        TGrundoraGraph chart;
        // Emptied first, so that a default list in the result comes from the read and was not
        // simply left over.
        chart.priorities.clear();
        ASSERT_TRUE(written.readInto(chart));
        EXPECT_EQ(chart.priorities, c.read);
    }
    WrittenChart without;
    without.remove("priorities");
    TGrundoraGraph chart;
    // An absent element also gives the default order and does not keep the chart's own list.
    chart.priorities = {1, 2, 3, 4};
    ASSERT_TRUE(without.readInto(chart));
    EXPECT_EQ(chart.priorities, std::vector<qint32>({3, 4, 1, 2}));
}

TEST(GrundoraGraphSettings, ParticleSizeColoursAreCompletedToTwelve)
{
    std::vector<TColor> three = {1, 2, 3};
    // Colours are filled by position, unlike priorities: three stored ones are followed by the
    // defaults from the fourth on.
    three.insert(three.end(), DefaultColors.begin() + 3, DefaultColors.end());
    // A text that is no number becomes white and keeps its place, so the colours after it do not
    // move up. -1 is kept as a value.
    std::vector<TColor> withWhite = {ColorWhite, 5, -1};
    withWhite.insert(withWhite.end(), DefaultColors.begin() + 3, DefaultColors.end());
    const struct
    {
        QStringList stored;
        std::vector<TColor> read;
    } cases[] = {
        {{"1", "2", "3"}, three},
        {{"red", "5", "-1"}, withWhite},
        {QStringList(13, "7"), DefaultColors},
        {QStringList(12, "7"), std::vector<TColor>(12, 7)},
        {{}, DefaultColors},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored.join(u',').toStdString());
        WrittenChart written;
        written.setList("particle_size_colors", "particle_size_color", c.stored);
        TGrundoraGraph chart;
        ASSERT_TRUE(written.readInto(chart));
        EXPECT_EQ(colorsOf(chart), c.read);
    }
    WrittenChart without;
    without.remove("particle_size_colors");
    TGrundoraGraph chart;
    // Here an absent element fails the read and leaves no colours at all, whereas an empty list is
    // completed to the twelve defaults.
    EXPECT_FALSE(without.readInto(chart));
    EXPECT_TRUE(colorsOf(chart).empty());
}

TEST(GrundoraGraphSettings, PorosityGivesTheVoidRatioItsLook)
{
    WrittenChart written;
    // void_ratio gets a symbol of its own, so the test can tell which of the two elements wins.
    written.set("void_ratio", QString());
    written.child("void_ratio").AddChild("symbol", "square");
    written.set("porosity", QString());
    zandrel::TXmlNode &porosity = written.child("porosity");
    porosity.AddChild("symbol", "triangle_u");
    porosity.AddChild("fill", "true");
    TGrundoraGraph chart;
    ASSERT_TRUE(written.readInto(chart));
    // The look is taken over but the key is not, or the next write would name the element
    // porosity.
    EXPECT_EQ(chart.void_ratio.key, QStringLiteral("void_ratio"));
    EXPECT_EQ(chart.void_ratio.symbol.value, zandrel::graph::GraphSymbolTriangleUp);
    EXPECT_TRUE(chart.void_ratio.fill.value);
    // What porosity leaves out comes from a new symbol with size 200 and width 3, not from the
    // chart's reset values of 150 and 1.
    EXPECT_EQ(chart.void_ratio.size.value, 200) << "a porosity without size has the size of a new symbol";
    EXPECT_EQ(chart.void_ratio.pen.widthIndex, 3);
}

TEST(GrundoraGraphSettings, EnumerationsReadByTheirOwnRules)
{
    TGrundoraGraph chart;
    {
        WrittenChart written;
        // Names of the user level are case-sensitive: tp is written, and TP ends the read.
        // symbol_size comes later in the order and so keeps its 5.
        written.set("user_level", "TP");
        written.set("symbol_size", "77");
        chart.symbol_size.value = 5;
        EXPECT_FALSE(written.readInto(chart));
        EXPECT_EQ(chart.symbol_size.value, 5) << "the read stops at user_level";
    }
    // These three also reject an unknown name, unlike the units and the greatest N below.
    for (const char *name : {"engineer_style", "particle_size_type", "liquid_plastic_type"}) {
        WrittenChart written;
        written.set(name, "x");
        EXPECT_FALSE(written.readInto(chart)) << name;
    }
    WrittenChart written;
    written.set("pressure_unit", "kN/m2");
    written.set("spt_max_n", "smn70");
    written.set("permeability_unit", "inch");
    written.set("scale", "abc");
    written.set("auto_scale", "TRUE");
    written.set("gengo", "yes");
    written.remove("show_number");
    // These values differ from what a fallback would give, so the checks can tell kept from reset:
    // an unknown pressure unit falls back to meganewtons and an unknown permeability unit to
    // automatic, while an unknown greatest N and a scale that is no number leave 60 and 250 alone.
    chart.pressure_unit.value = zandrel::PressureKiloNewton;
    chart.spt_max_n.value = SPTMaxN60;
    chart.permeability_unit.value = PermeabilityMeter;
    chart.scale.value = 250;
    chart.auto_scale.value = false;
    chart.show_number.value = true;
    ASSERT_TRUE(written.readInto(chart));
    EXPECT_EQ(chart.pressure_unit.value, zandrel::PressureMegaNewton);
    EXPECT_EQ(chart.spt_max_n.value, SPTMaxN60);
    EXPECT_EQ(chart.permeability_unit.value, PermeabilityAutomatic);
    EXPECT_EQ(chart.scale.value, 250);
    // Flags ignore case, so TRUE counts as true. A text such as yes reads as false, and an absent
    // flag keeps its value.
    EXPECT_TRUE(chart.auto_scale.value);
    EXPECT_FALSE(chart.gengo.value);
    EXPECT_TRUE(chart.show_number.value);
}

TEST(GrundoraGraphSettings, AZeroScaleReadsAndWritesAsStored)
{
    WrittenChart written;
    written.set("scale", "0");
    TGrundoraGraph chart;
    ASSERT_TRUE(written.readInto(chart));
    // The zero is replaced only when a scale is needed for drawing. The stored number stays, so
    // reading and writing a survey does not alter it.
    EXPECT_EQ(chart.scale.value, 0);
    EXPECT_EQ(chart.DrawingScale(), 100);
    EXPECT_TRUE(chartText(chart).contains(QStringLiteral("<scale>0</scale>")));
}

TEST(GrundoraGraphSettings, EnumerationsWithoutANameFailTheWrite)
{
    // Each function puts a number without a name into one enumeration. The last one does so inside
    // a column's second graph, which shows that a failure deep in the tree reaches the whole
    // write.
    for (const auto spoil : std::initializer_list<void (*)(TGrundoraGraph &)>{
             [](TGrundoraGraph &c) { c.user_level.value = ecUserLevel(3); },
             [](TGrundoraGraph &c) { c.engineer_style.value = ecEngineerStyle(-1); },
             [](TGrundoraGraph &c) { c.particle_size_type.value = ecParticleSizeType(4); },
             [](TGrundoraGraph &c) { c.liquid_plastic_type.value = ecLiquidPlasticType(2); },
             [](TGrundoraGraph &c) { c.columns[1]->param2.type.value = ecColumnType(27); }}) {
        // A new chart for each, so one spoilt value cannot hide whether the next one fails by
        // itself.
        TGrundoraGraph chart;
        spoil(chart);
        EXPECT_EQ(chartText(chart), QString());
    }
    // These three do not fail: a number without a name is written as smn50, MN/m^2 or automatic,
    // and the element can be read again.
    TGrundoraGraph chart;
    chart.spt_max_n.value = ecSPTMaxN(70);
    chart.pressure_unit.value = zandrel::ecPressureUnit(5);
    chart.permeability_unit.value = ecPermeabilityUnit(9);
    WrittenChart written(chart);
    EXPECT_EQ(written.child("spt_max_n").text, QStringLiteral("smn50"));
    EXPECT_EQ(written.child("pressure_unit").text, QStringLiteral("MN/m^2"));
    EXPECT_EQ(written.child("permeability_unit").text, QStringLiteral("automatic"));
}

TEST(GrundoraGraphSettings, TheGraphSettingIsReadAsItsGroup)
{
    WrittenChart written;
    written.set("graph_setting", QString());
    // The group holds a single child, so all its other members have to do without a stored value.
    written.child("graph_setting").AddChild("over50", "limit");
    TGrundoraGraph chart;
    ASSERT_TRUE(written.readInto(chart));
    EXPECT_EQ(chart.graph_setting.over50.value, SPTOver50Limit);
    // With the one stored member put back to normal, the group must equal a new one, which proves
    // that the absent members were left at their defaults.
    chart.graph_setting.over50.value = SPTOver50Normal;
    EXPECT_EQ(xmlOf(chart.graph_setting), xmlOf(TSPTGraphSetting()));
}

TEST(GrundoraGraphSettings, ACopySharesTheColumnsAndCopiesTheRest)
{
    TGrundoraGraph source;
    source.SetPaperSizeA3(true);
    source.priorities = {1, 2, 3, 4};
    source.SetParticleSizeColors({1, 2, 3});
    source.graph_setting.arrow.value = SPTArrowNone;
    source.density_unit.value = zandrel::DensityGram;
    source.title.text.value = QStringLiteral("t");
    TGrundoraGraph target;
    target = source;
    EXPECT_EQ(chartText(target), chartText(source));
    ASSERT_EQ(target.columns.size(), source.columns.size());
    // The list is copied but its entries are shared pointers, so a change to a column through one
    // chart shows in the other.
    EXPECT_EQ(target.columns.front().get(), source.columns.front().get());
    EXPECT_EQ(target.PaperIndex(), 1);
    // Density unit and title are not part of the written element, so the comparison of texts
    // cannot cover them.
    EXPECT_EQ(target.density_unit.value, zandrel::DensityGram);
    EXPECT_EQ(target.title.text.value, QStringLiteral("t"));
    // Symbols are held by value: resizing those of the source leaves the target at 150.
    source.SetSymbolSize(90);
    EXPECT_EQ(target.e50.size.value, 150);
}
