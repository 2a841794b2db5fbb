// The soil property chart's settings from any text: read as its element "grundora_graph" into a chart, which then
// lays out and draws a small fixed boring (a full heading, three layers, penetration tests, samples whose values
// are in range, empty, -1 or far beyond every range, one without a bottom depth, one graded as a sheet gives it,
// water levels of each kind, hidden and without a depth, a permeability test) on a back-end that counts strokes, on the metafile target and on the
// DXF target; its element is then written again. Nothing may crash or hang.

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
          &result.permeability})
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
        for (const qint32 blows : {0, 3, 18, 50}) {
            TSPTGraphPoint point;
            point.blows = blows;
            point.penetration = blows == 0 ? 0 : 300;
            point.N = blows == 0 ? 1500 : blows;
            point.depth = zandrel::TDepth(qint32(blows * 20000 + 115000));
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
        zandrel::TPermeability test;
        test.topDepth = zandrel::TDepth(300000);
        test.depth = zandrel::TDepth(400000);
        permeabilities.push_back(test);
        stress = {{zandrel::TDepth(0), 0.0}, {zandrel::TDepth(1230000), 250.0}};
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
