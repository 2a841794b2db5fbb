// The soil property chart's settings from any text: read as its element "grundora_graph" into a chart, which then
// lays out and draws a small fixed boring (a full heading, three layers, penetration tests of 0/0, N up to 150,
// refusals, empty totals and one without a depth, samples whose values are in range, empty, -1 or far beyond every
// range, one without a bottom depth, one graded as a sheet gives it, water levels of each kind, hidden and without
// a depth, permeability tests inside and beyond the ranges, empty and without a depth, overburden stresses from
// above the body to far beyond any range) on a back-end that counts strokes, on the metafile target and on the DXF
// target; its element is then written again. Nothing may crash or hang.

#include "fuzzsupport.h"

#include "boringdata/insitutests.h"
#include "boringdata/porewaterlevel.h"
#include "boringdata/rocksoil.h"
#include "boringdata/soilpropertydata.h"
#include "boringdata/soilpropertyheader.h"
#include "chart/grundoragraph.h"
#include "chart/sptgraphpoint.h"
#include "chart/stresspoint.h"
#include "classification/hachset.h"
#include "countingrecorder.h"
#include "draw/backendfactory.h"
#include "draw/drawif.h"
#include "foundation/json/jsonparse.h"
#include "foundation/xml/xmldata.h"

#include <cstdlib>
#include <tuple>

namespace {

// Hatches for the boring's codes: dots, horizontal lines, and the topsoil entry.
constexpr char HatchSet[] = R"({"file_type":"hach","hachs":[
{"code_type":"rock","code":531211000,"name":"s","patterns":[{"offsetX":20,"offsetY":20,"moveX":100,"moveY":80,
 "slide":50,"commands":[{"command":"circle","fill":true,"x":0,"y":0,"size":10}]}]},
{"code_type":"rock","code":532120000,"name":"c","patterns":[{"commands":[{"command":"hline","d":60}]}]},
{"code_type":"form","code":599200003,"name":"t","patterns":[]}]})";

zandrel::TRockSoil layer(const char *depth, qint32 rock, qint32 form, int kind)
{
    zandrel::TRockSoil result;
    result.depth = zandrel::TDepth(QString::fromLatin1(depth));
    result.name = QStringLiteral("層");
    TRockClassSet set;
    set.kind = kind;
    set.classes.front().rock.value = rock;
    set.classes.front().form.value = form;
    if (kind != TRockClassSet::Single)
        set.classes.push_back(set.classes.front());
    result.rockClassSets.push_back(set);
    return result;
}

// A sample with every laboratory value the graphs plot set to value (empty, -1, beyond every range or not): the
// liquid and plastic limits -1 as for a non-plastic sample.
TSoilPropertyData sample(const char16_t *name, qint32 top, qint32 bottom, double value)
{
    TSoilPropertyData result;
    result.sample_name = QString::fromUtf16(name);
    result.class_name = QStringLiteral("粘土");
    result.symbol = QStringLiteral("(CH)");
    result.st_depth = zandrel::TDepth(top);
    result.ed_depth = zandrel::TDepth(bottom);
    for (double *field :
         {&result.clay, &result.silt, &result.fine_sand, &result.medium_sand, &result.coarse_sand, &result.fine_gravel,
          &result.medium_gravel, &result.coarse_gravel, &result.fine_soil, &result.sand, &result.gravel,
          &result.water_content_ratio,
          &result.particle_density, &result.wet_density, &result.dry_density, &result.void_ratio,
          &result.consolidation_index, &result.consolidation_yield_stress, &result.shear_total_strength,
          &result.shear_effective_strength, &result.shear_total_angle, &result.shear_effective_angle,
          &result.permeability, &result.d20})
        *field = value;
    result.liquid_limit = -1.0;
    result.plastic_limit = -1.0;
    result.uniaxial_compressions = {value};
    result.e50s = {value};
    return result;
}

struct Boring
{
    TSoilPropertyHeader header;
    std::vector<zandrel::TRockSoil> layers = {layer("1.20", 531211000, 599200003, TRockClassSet::Single),
                                              layer("5.50", 532120000, 0, TRockClassSet::Single),
                                              layer("12.30", 531211000, 0, TRockClassSet::Alternating)};
    std::vector<TSPTGraphPoint> points;
    std::vector<TSoilPropertyData> samples;
    std::vector<TStressPoint> stress;
    std::vector<TPoreWaterLevel> waterLevels;
    std::vector<zandrel::TPermeability> permeabilities;

    Boring()
    {
        header.surveyName = QStringLiteral("調査");
        header.surveyStart = QStringLiteral("2021-04-01");
        header.surveyEnd = QStringLiteral("2021-02-30");
        header.boringName = QStringLiteral("No.1");
        header.groundElevation = zandrel::TMeter(1230000);
        header.height = zandrel::TMeter(-50000);
        header.waterLevel = zandrel::TDepth(-150000);
        header.surveyWaterLevel = zandrel::TDepth(0);
        header.waterLevelNote = QStringLiteral("被圧");
        // Blows and penetration (mm) as the exchange reader leaves them: 0/0, N of 3 to 150, refusals and empty
        // totals; one test has no depth.
        constexpr qint32 Empty = zandrel::NoValueInt;
        const std::tuple<qint32, qint32, qint32> tests[] = {
            {0, 0, 115000},       {3, 300, 215000},    {18, 300, 315000},    {50, 300, 415000},
            {70, 300, 515000},    {50, 100, 615000},   {50, 296, 715000},    {99, Empty, 815000},
            {Empty, Empty, 915000}, {0, Empty, 1015000}, {Empty, 300, 1115000}, {20, 300, Empty},
            {60, 300, 1215000},
        };
        for (const auto &[blows, penetration, depth] : tests) {
            TSPTGraphPoint point;
            point.blows = blows;
            point.penetration = penetration;
            point.convertedN = penetration > 0 && blows >= 0 ? blows * 300.0 / penetration : 1500.0;
            point.N = qint32(point.convertedN);
            point.depth = zandrel::TDepth(depth);
            points.push_back(point);
        }
        samples = {sample(u"T-1", 200000, 280000, 1.0), sample(u"T-2", 400000, 480000, -1.0),
                   sample(u"T-3", 700000, 750000, 1e9), sample(u"", 900000, zandrel::NoValueInt, 2.0),
                   sample(u"T-5", 1000000, 1050000, zandrel::NoValueDouble), TSoilPropertyData()};
        samples[2].uniaxial_compressions = {-1.0, 1e9, 100.0, 1e9, 1e9, zandrel::NoValueDouble};
        samples[2].e50s = {1e9, -1e9, 5.0};
        // Grading as a laboratory sheet gives it: fines without clay and silt, gravel only subdivided.
        TSoilPropertyData &graded = samples.emplace_back(sample(u"T-6", 1100000, 1150000, zandrel::NoValueDouble));
        graded.fine_soil = 30;
        graded.sand = 25;
        graded.fine_gravel = 5;
        graded.coarse_gravel = 40;
        for (const auto &[depth, kind, shown] :
             {std::tuple{150000, 10, true}, std::tuple{320000, 20, true}, std::tuple{500000, 15, false},
              std::tuple{zandrel::NoValueInt, 10, true}, std::tuple{0, zandrel::NoValueInt, true}}) {
            TPoreWaterLevel level;
            level.waterLevel = zandrel::TDepth(qint32(depth));
            level.levelKindCode.value = kind;
            level.draw = shown;
            waterLevels.push_back(level);
        }
        // Coefficients inside and far beyond every range, 0, negative and empty; tests without a depth.
        const std::tuple<qint32, qint32, double> tests2[] = {
            {300000, 400000, zandrel::NoValueDouble}, {100000, 200000, 2.5e-5}, {200000, 300000, 1e-9},
            {500000, 600000, 0.0},  {600000, 700000, -1e-4}, {700000, 800000, 0.5},
            {Empty, 900000, 1e-5},  {900000, Empty, 1e-5},   {1000000, 1100000, 1e30},
        };
        for (const auto &[top, bottom, k] : tests2) {
            zandrel::TPermeability test;
            test.topDepth = zandrel::TDepth(top);
            test.depth = zandrel::TDepth(bottom);
            if (!zandrel::IsNoValueDouble(k))
                test.coefficient.SetDouble(k);
            permeabilities.push_back(test);
        }
        stress = {{zandrel::TDepth(-100000), 0.0}, {zandrel::TDepth(0), 10.0},
                  {zandrel::TDepth(Empty), 5.0},   {zandrel::TDepth(600000), 120.0},
                  {zandrel::TDepth(1230000), 250.0}, {zandrel::TDepth(1500000), 1e9}};
    }
};

void draw(graph_::TGrundoraGraph &chart, const THachSet &set, int target)
{
    zandrel::TDrawIF draw(target, 0);
    Boring boring;
    chart.SetDrawIF(&draw);
    chart.PrepareHatchCorrection(set);
    chart.Layout(zandrel::TDepth(1230000), 29700);
    draw.BeginDraw();
    chart.Draw(boring.header, boring.layers, boring.points, boring.samples, boring.stress, boring.stress,
               boring.waterLevels, boring.permeabilities);
    chart.DrawHeaderBand();
    chart.DrawPageBreakLine(chart.GetTotalHeight());
    draw.EndDraw();
    chart.SetDrawIF(nullptr);
}

const THachSet &hatchSet()
{
    static const THachSet set = [] {
        zandrel::TJsonParse json;
        json.Parse(QByteArray(HatchSet));
        THachSet loaded;
        if (!loaded.LoadFromJson(&json.root))
            std::abort();
        return loaded;
    }();
    return set;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    grundora::fuzz::InputScope scope;
    static grundora::test::CountingBackends backends;
    zandrel::TXmlData xml;
    xml.Parse(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)), zandrel::TXmlData::Utf8);
    graph_::TGrundoraGraph chart;
    for (const zandrel::TXmlNodePtr &node : xml.document.children) {
        if (node->kind == zandrel::TXmlNode::Element) {
            chart.ReadXml(*node, false);
            chart.ReadXmlBody(*node);
            break;
        }
    }
    draw(chart, hatchSet(), zandrel::draw::TargetMetafile);
    draw(chart, hatchSet(), zandrel::draw::TargetDxf);
    chart.LayoutColumns();
    chart.SetPaperSizeA3(!chart.paper_size_a3.value);
    draw(chart, hatchSet(), zandrel::draw::TargetMetafile);
    backends.take();
    zandrel::TXmlData written;
    chart.WriteXml(written.document);
    return 0;
}
