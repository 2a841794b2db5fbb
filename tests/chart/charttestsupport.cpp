/*
 * Builds the inputs for chart tests and turns recorded output into something a test can compare. A
 * hand-made boring and its samples pass through extractInto to become the argument set that
 * drawChart hands to a chart. The fixtures attach that chart to a recording back-end, whose call
 * log is emptied at each look and can be reduced to segments and line positions. Separately, a
 * chart can be written to an XML tree, edited there and read back. Helpers that return a value
 * report problems as non-fatal test failures, so the calling test runs on.
 */
#include "charttestsupport.h"

#include "boringdata/porewaterlevel.h"
#include "controlimage.h"
#include "boringdata/rocksoil.h"
#include "document/boring.h"
#include "draw/backendfactory.h"
#include "hatchtestsupport.h"

#include <QDir>
#include <QRegularExpression>

#include <iterator>

#include <gtest/gtest.h>

namespace grundora::test {

// EXPECT is used because the fatal ASSERT form contains a return statement, which a constructor
// cannot hold.
WrittenChart::WrittenChart(const graph_::TGrundoraGraph &chart)
{
    zandrel::TXmlNode *root = mXml.document.AddChild(QStringLiteral("r"));
    EXPECT_TRUE(chart.WriteXml(*root));
    // Points into the tree owned by mXml, so it is valid only as long as this object lives.
    mElement = root->FindChild(u"grundora_graph");
}

zandrel::TXmlNode &WrittenChart::child(const QString &name)
{
    zandrel::TXmlNode *found = mElement->FindChild(name);
    if (!found) {
        ADD_FAILURE() << "no child " << name.toStdString();
        // The reference must refer to something, so the chart's own element stands in and the test
        // continues after the recorded failure.
        return *mElement;
    }
    return *found;
}

QStringList WrittenChart::childNames() const
{
    QStringList names;
    for (const zandrel::TXmlNodePtr &node : mElement->children)
        names << node->name;
    return names;
}

void WrittenChart::remove(const QString &name)
{
    // Runs from the last child to the first so that a deletion does not shift the indexes still to
    // be visited. The index is signed because the loop ends at -1; an unsigned one would never
    // fail the test against 0.
    for (qsizetype i = qsizetype(mElement->children.size()) - 1; i >= 0; --i) {
        if (mElement->children[std::size_t(i)]->name == name)
            mElement->DeleteChild(i);
    }
}

void WrittenChart::set(const QString &name, const QString &text)
{
    zandrel::TXmlNode *found = mElement->FindChild(name);
    if (!found)
        found = mElement->AddChild(name);
    // Dropping the children matters when the element was a list: otherwise the old items would
    // stay beside the new text.
    found->children.clear();
    found->text = text;
}

void WrittenChart::setList(const QString &name, const QString &itemName, const QStringList &texts)
{
    set(name, QString());
    // The set() call has just emptied or created the element, so this lookup finds it, and an
    // empty texts leaves a list without items.
    zandrel::TXmlNode *list = mElement->FindChild(name);
    for (const QString &text : texts)
        list->AddChild(itemName, text);
}

bool WrittenChart::readInto(graph_::TGrundoraGraph &chart)
{
    // ReadXml gets the parent, mirroring WriteXml, which adds the chart's element beneath the node
    // it is given.
    return chart.ReadXml(*mElement->parent, true);
}

QString WrittenChart::text() const
{
    return mXml.NodeToText(*mElement, QString()).remove(QStringLiteral("\r\n"));
}

// Serialises from the wrapping r node, while WrittenChart::text() starts at the chart's element,
// so compare results of the same function only. A failed write gives no test failure here; the
// caller has to check for the empty string.
QString chartText(const graph_::TGrundoraGraph &chart)
{
    zandrel::TXmlData xml;
    zandrel::TXmlNode *root = xml.document.AddChild(QStringLiteral("r"));
    if (!chart.WriteXml(*root))
        return {};
    return xml.NodeToText(*root, QString()).remove(QStringLiteral("\r\n"));
}

ChartInputs chartInputsOf(const TBoringLogData &boring, const std::vector<TSoilPropertyData> &samples)
{
    grundora::TBoring source;
    source.log.data = boring;
    source.samples = samples;
    ChartInputs inputs;
    extractInto(source, inputs);
    return inputs;
}

zandrel::TRockSoil layerTo(const char *depth, const QString &name, int kind,
                           std::initializer_list<std::pair<qint32, qint32>> classes)
{
    zandrel::TRockSoil layer;
    layer.depth = zandrel::TDepth(QString::fromLatin1(depth));
    layer.name = name;
    TRockClassSet set;
    set.kind = kind;
    // Whatever a default set holds is dropped, so the set ends up with exactly one class per pair
    // passed in.
    set.classes.clear();
    for (const auto &[rock, form] : classes) {
        TRockClass rockClass;
        rockClass.rock.value = rock;
        rockClass.form.value = form;
        set.classes.push_back(rockClass);
    }
    layer.rockClassSets.push_back(set);
    return layer;
}

TBoringLogData testBoring()
{
    TBoringLogData boring;
    boring.rockSoils = {
        layerTo("1.20", QStringLiteral("表土"), TRockClassSet::Single, {{531211000, 599200003}}),
        layerTo("5.50", QStringLiteral("粘土"), TRockClassSet::Single, {{532120000, 0}}),
        layerTo("12.30", QStringLiteral("細砂・シルト互層"), TRockClassSet::Alternating,
                {{531211300, 0}, {532110000, 0}}),
    };
    // The penetration is the interval in millimetres, so the columns must change together: 9.15 to
    // 9.40 m is 0.25 m, hence 250. The last two tests reach 50 blows before the 300 of the others.
    const struct
    {
        const char *top;
        const char *bottom;
        qint32 blows;
        qint32 penetration;
    } tests[] = {{"1.15", "1.45", 3, 300},   {"3.15", "3.45", 2, 300},    {"5.15", "5.45", 5, 300},
                 {"7.15", "7.45", 18, 300},  {"9.15", "9.40", 50, 250},   {"11.15", "11.25", 50, 100}};
    for (const auto &t : tests) {
        zandrel::TSPT test;
        test.topDepth = zandrel::TDepth(QString::fromLatin1(t.top));
        test.depth = zandrel::TDepth(QString::fromLatin1(t.bottom));
        test.totalBlows.value = t.blows;
        test.totalPenetration.value = t.penetration;
        boring.spts.push_back(test);
    }
    for (const auto &[depth, kind] : {std::pair{"1.50", 10}, std::pair{"3.20", 20}}) {
        TPoreWaterLevel level;
        level.waterLevel = zandrel::TDepth(QString::fromLatin1(depth));
        level.levelKindCode.value = kind;
        boring.poreWaterLevels.push_back(level);
    }
    return boring;
}

graph_::grundora_graph::TColumn oneGraphColumn(graph_::grundora_graph::ecColumnType type, qint32 width, qint32 min,
                                               qint32 max, qint32 decimals)
{
    graph_::grundora_graph::TColumn column;
    column.width.value = width;
    column.param1.type.value = type;
    // The second parameter set is marked as unknown explicitly, which leaves the column with the
    // one graph in param1.
    column.param2.type.value = graph_::grundora_graph::ColumnUnknown;
    column.param1.subdecimals.value = decimals;
    // Limits are integers scaled by decimals: with decimals 1, a max of 30 stands for 3.0.
    column.param1.min.value = min;
    column.param1.max.value = max;
    return column;
}

TSoilPropertyData sampleAt(const char *top, const char *bottom)
{
    TSoilPropertyData sample;
    sample.st_depth = zandrel::TDepth(QString::fromLatin1(top));
    sample.ed_depth = zandrel::TDepth(QString::fromLatin1(bottom));
    return sample;
}

namespace {

// The values a sample's laboratory sheet gives, in the order of the record.
struct SampleValues
{
    const char *name, *top, *bottom;
    const char16_t *className, *symbol;
    // The last four are totals of the first eight and are not computed, so keep them in step: T-1
    // has 45 + 40 = 85 fines and 10 + 3 + 2 = 15 sand. A value left out at the end of an
    // initialiser silently becomes 0.
    double grading[12]; // clay, silt, fine/medium/coarse sand, fine/medium/coarse gravel, fines, sand, gravel, stone
    double sizes[5];    // maximum particle size, uniformity coefficient, D50, D20, D10
    // The plasticity index is liquid minus plastic limit, as in 72.4 - 31.2 = 41.2 for T-1. The
    // non-plastic T-3 has -1.0 in all three and keeps a real water content.
    double limits[4];   // liquid, plastic, plasticity index, water content
    // Dry density follows from wet density and water content: T-1 gives 1.62 / 1.653 = 0.98.
    double densities[5]; // particle, wet, dry, void ratio, saturation
    // One entry per specimen, the three lists equally long within a sample; T-3 leaves them empty.
    std::vector<double> strengths, strains, e50s;
    double consolidation[4]; // compression index, yield stress, mass compression index, coefficient
    double shear[6];         // total and effective strength, total and effective angle, resistance angle, viscosity
    double permeability;
};

TSoilPropertyData sampleOfValues(const SampleValues &v)
{
    TSoilPropertyData s = sampleAt(v.top, v.bottom);
    s.sample_name = QString::fromLatin1(v.name);
    s.sample_number = 1;
    s.class_name = QString::fromUtf16(v.className);
    s.symbol = QString::fromUtf16(v.symbol);
    // Pairs with SampleValues::grading by position alone, so both orders must match; a swapped
    // pair would still compile and fill the wrong fraction.
    double *grading[] = {&s.clay,          &s.silt,        &s.fine_sand, &s.medium_sand,
                         &s.coarse_sand,   &s.fine_gravel, &s.medium_gravel, &s.coarse_gravel,
                         &s.fine_soil,     &s.sand,        &s.gravel,    &s.stone};
    for (std::size_t i = 0; i < std::size(grading); ++i)
        *grading[i] = v.grading[i];
    s.max_particle_size = v.sizes[0];
    s.equal_coeff = v.sizes[1];
    s.d50 = v.sizes[2];
    s.d20 = v.sizes[3];
    s.d10 = v.sizes[4];
    s.liquid_limit = v.limits[0];
    s.plastic_limit = v.limits[1];
    s.plasticity_index = v.limits[2];
    s.water_content_ratio = v.limits[3];
    s.particle_density = v.densities[0];
    s.wet_density = v.densities[1];
    s.dry_density = v.densities[2];
    s.void_ratio = v.densities[3];
    s.saturation = v.densities[4];
    s.uniaxial_compressions = v.strengths;
    s.fracture_strains = v.strains;
    s.e50s = v.e50s;
    s.consolidation_index = v.consolidation[0];
    s.consolidation_yield_stress = v.consolidation[1];
    s.consolidation_mass_compression_index = v.consolidation[2];
    s.consolidation_coefficient = v.consolidation[3];
    s.shear_total_strength = v.shear[0];
    s.shear_effective_strength = v.shear[1];
    s.shear_total_angle = v.shear[2];
    s.shear_effective_angle = v.shear[3];
    s.shear_resistance_angle = v.shear[4];
    s.viscosity = v.shear[5];
    s.permeability = v.permeability;
    return s;
}

} // namespace

std::vector<TSoilPropertyData> testSamples()
{
    const SampleValues values[] = {
        {"T-1", "2.00", "2.80", u"粘土(高液性限界)", u"(CH)", {45, 40, 10, 3, 2, 0, 0, 0, 85, 15, 0, 0},
         {2.0, 12.5, 0.008, 0.002, 0.001}, {72.4, 31.2, 41.2, 65.3}, {2.65, 1.62, 0.98, 1.70, 98.5},
         {48.0, 52.5}, {3.2, 3.8}, {4.1, 5.0}, {0.85, 85.0, 0.31, 120.0}, {22.0, 8.0, 3.5, 28.0, 15.0, 20.0},
         2.3e-9},
        {"T-2", "4.00", "4.80", u"粘土(高液性限界)", u"(CH)", {52, 38, 8, 2, 0, 0, 0, 0, 90, 10, 0, 0},
         {0.85, 9.0, 0.005, 0.0015, 0.0008}, {95.0, 40.0, 55.0, 110.0}, {2.62, 1.15, 0.55, 3.60, 97.0},
         {35.0}, {4.5}, {2.8}, {1.25, 62.0, 0.55, 95.0}, {18.0, 6.0, 2.0, 24.0, 12.0, 16.0}, 8.0e-10},
        {"T-3", "7.00", "7.50", u"細粒分質砂", u"(SF)", {6, 14, 55, 20, 5, 0, 0, 0, 20, 80, 0, 0},
         {2.0, 4.2, 0.18, 0.09, 0.04}, {-1.0, -1.0, -1.0, 28.0}, {2.68, 1.88, 1.47, 1.25, 62.0}, {}, {}, {},
         {0.95, 150.0, 0.2, 900.0}, {5.0, 0.0, 32.0, 34.0, 33.0, 4.0}, 3.1e-5},
        {"T-4", "10.00", "10.50", u"シルト(低液性限界)", u"(ML)", {20, 55, 15, 7, 3, 0, 0, 0, 75, 25, 0, 0},
         {2.0, 15.0, 0.03, 0.008, 0.003}, {45.0, 28.0, 17.0, 38.0}, {2.70, 1.78, 1.29, 1.30, 95.0},
         {120.0, 135.0}, {2.1, 2.6}, {12.0, 14.5}, {0.62, 210.0, 0.18, 300.0}, {45.0, 20.0, 12.0, 26.0, 20.0, 40.0},
         4.5e-8},
    };
    std::vector<TSoilPropertyData> samples;
    for (const SampleValues &v : values)
        samples.push_back(sampleOfValues(v));
    return samples;
}

THachSet shippedHatchSet()
{
    THachSet set;
    // The directory macro must expand to a quoted literal, since it is joined to the file name at
    // compile time.
    EXPECT_TRUE(set.LoadFromFile(QStringLiteral(GRUNDORA_SHIPPED_DATA_DIR "/default.tvhach")));
    return set;
}

std::vector<Segment> strokesOf(const QStringList &calls)
{
    // Anchored at both ends, so only a line that is entirely one segment matches:
    // "(10,20)-(30,20)" becomes {10, 20, 30, 20}.
    static const QRegularExpression segment(QStringLiteral(R"(^\((-?\d+),(-?\d+)\)-\((-?\d+),(-?\d+)\)$)"));
    std::vector<Segment> result;
    for (const QString &line : segments(calls)) {
        const QRegularExpressionMatch match = segment.match(line);
        if (match.hasMatch())
            result.push_back({match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                              match.captured(4).toInt()});
    }
    return result;
}

// A line stroked twice is listed twice. The segment (5,0)-(5,40) gives 5 when vertical is asked
// for, and a slanted one such as (0,0)-(3,4) is left out either way.
std::vector<int> linesAlong(const std::vector<Segment> &strokes, bool vertical)
{
    std::vector<int> positions;
    for (const Segment &s : strokes) {
        if (vertical && s.x1 == s.x2 && s.y1 != s.y2)
            positions.push_back(s.x1);
        else if (!vertical && s.y1 == s.y2 && s.x1 != s.x2)
            positions.push_back(s.y1);
    }
    return positions;
}

// The order matters: paper and scale are set before Layout, the corner is moved after it, and
// UpdateTransform then takes up the moved corner. The final flush empties the log, so a test sees
// only what it draws itself.
void BodyDrawingTest::layOut(qint32 scale, const char *depth, bool a3)
{
    chart.SetPaperSizeA3(a3);
    chart.auto_scale.value = false;
    chart.scale.value = scale;
    chart.Layout(zandrel::TDepth(QString::fromLatin1(depth)), 0);
    chart.graph_org.x = 0;
    chart.graph_org.y = 0;
    chart.UpdateTransform();
    chart.DrawOutOfRangeMarks(0); // what an earlier drawing kept
    flushedCalls();
}

QStringList BodyDrawingTest::flushedCalls()
{
    // A path still pending in the facade is not in the log yet; without the flush its strokes
    // would turn up in a later look.
    draw->FlushPath(false, false, true);
    return calls();
}

// Takes the calls out of the log as flushedCalls() does, so one drawing can be examined through
// only one of the two.
QStringList BodyDrawingTest::strokes()
{
    return segments(flushedCalls());
}

QString keptOrTemporary(const QTemporaryDir &temporary, const QString &kind)
{
    // An unset variable and an empty one count the same. The temporary path is only a string, so
    // the caller must keep the QTemporaryDir alive while using it.
    if (qEnvironmentVariableIsEmpty("GRUNDORA_TEST_OUT_DIR"))
        return temporary.path();
    const QString folder = testOutputDir(kind);
    QDir().mkpath(folder);
    return folder;
}

void drawChart(graph_::TGrundoraGraph &chart, ChartInputs &inputs)
{
    chart.Draw(inputs.header, inputs.layers, inputs.points, inputs.samples, inputs.stress1, inputs.stress2,
               inputs.waterLevels, inputs.permeabilities);
}

// Members are built in declaration order, so the recording back-ends exist before the facade is
// created. Destruction runs in reverse, and the chart goes before the facade whose raw pointer it
// was given.
ChartDrawingTest::ChartDrawingTest()
    : draw(std::make_unique<zandrel::TDrawIF>(zandrel::draw::TargetMetafile, 0))
{
    backends.log().characterWidth = 100;
    chart.SetDrawIF(draw.get());
    // Discards calls recorded during set-up, so the first look in a test starts from an empty log.
    backends.takeCalls();
}

} // namespace grundora::test
