/*
 * Builds a survey full of made-up but plausible data, for tests that need a complete document.
 * exampleSurvey makes each boring and passes it through the helpers for header, layers,
 * penetration tests and samples. There is no randomness: values follow from the boring's index,
 * the depth and the variant, so equal arguments give equal surveys and another variant changes
 * many of the texts. fillExampleDocument puts such a survey into a settings holder and adds chart
 * unit, recent files and hatches.
 */
#include "surveybuilder.h"

#include "boringdata/rockclassset.h"
#include "boringdata/soilpropertydata.h"
#include "document/grundorasettingdata.h"

#include <algorithm>
#include <array>

namespace grundora::test {

namespace {

using zandrel::TDepth;

struct LayerKind
{
    const char *name;
    int kind;
    std::array<qint32, 2> rocks; // the second only for alternating layers
};

// The names are UTF-8 and must be read with fromUtf8. For a Single kind the second rock is a
// filler 0 that addLayers does not read.
constexpr LayerKind kLayers[] = {
    {"粘土", TRockClassSet::Single, {532120000, 0}},
    {"細砂", TRockClassSet::Single, {531211300, 0}},
    {"シルト", TRockClassSet::Single, {532110000, 0}},
    {"細砂・シルト互層", TRockClassSet::Alternating, {531211300, 532110000}},
};

constexpr const char *kColours[] = {"暗灰", "茶褐", "灰", "暗褐", "青灰", "黄褐"};

TDepth metres(double value)
{
    return TDepth(value);
}

void fillHeader(TBoringLogInfo &info, int index, int count, int depth, const QString &variant)
{
    info.surveyName = variant + QStringLiteral("地区地質調査業務");
    info.projectName = variant + QStringLiteral("線道路改良工事");
    info.boringName = QStringLiteral("%1-No.%2").arg(variant).arg(index + 1);
    info.boringSerial = zandrel::TInt(index + 1);
    info.boringCount = zandrel::TInt(count);
    info.surveyPurpose = zandrel::TInt(1);
    info.surveyTarget = zandrel::TInt(2);
    // The remainder keeps the number between 1 and 9 however many borings there are.
    info.address = variant + QStringLiteral("県中央市本町%1丁目").arg(index % 9 + 1);
    info.ordererName = variant + QStringLiteral("県土木事務所");
    info.surveyStart = QStringLiteral("2023-05-01");
    info.surveyEnd = QStringLiteral("2023-05-20");
    info.companyName = variant + QStringLiteral("地質調査株式会社");
    info.companyTel = QStringLiteral("000-000-0000");
    info.chiefEngineer = variant + QStringLiteral("主任");
    info.siteAgent = variant + QStringLiteral("代理人");
    info.coreExaminer = variant + QStringLiteral("鑑定者");
    info.boringManager = variant + QStringLiteral("責任者");
    info.groundElevation = zandrel::TMeter(1025000 + index * 1000);
    info.height = info.groundElevation;
    info.tpCorrection = zandrel::TMeter(0);
    info.heightDatum = QStringLiteral("T.P.");
    info.totalLength = metres(depth);
    info.rigName = QStringLiteral("YBM-05");
    info.engineName = QStringLiteral("NFD-9");
    info.pumpName = QStringLiteral("MG-15");
}

void addLayers(TBoringLogData &data, int index, int depth, const QString &variant)
{
    // About two layers for five metres: depth 20 gives 8. The minimum of two covers the topsoil
    // and one more, and keeps the divisor layers - 1 below from being zero.
    const int layers = std::max(2, depth * 2 / 5);
    zandrel::TRockSoil top;
    top.depth = metres(0.8);
    top.name = QStringLiteral("表土");
    top.GetRockClassSet(0).At(0).rock.value = 531211000;
    top.GetRockClassSet(0).At(0).form.value = 599200003;
    data.rockSoils.push_back(top);
    for (int i = 1; i < layers; ++i) {
        // Adding the boring's index shifts the cycle, so neighbouring borings start with different
        // layers.
        const LayerKind &kind = kLayers[(i + index) % std::size(kLayers)];
        zandrel::TRockSoil layer;
        // Spreads the lower edges evenly from 0.8 down to the full depth. For depth 20 with 8
        // layers, layer 1 ends at about 3.54 and layer 7 at exactly 20, the total length in the
        // header.
        layer.depth = metres(0.8 + i * (depth - 0.8) / (layers - 1));
        layer.name = QString::fromUtf8(kind.name);
        TRockClassSet set;
        set.kind = kind.kind;
        // Emptied first, so that the set holds exactly the one or two classes added below.
        set.classes.clear();
        for (int part = 0; part < (kind.kind == TRockClassSet::Alternating ? 2 : 1); ++part) {
            TRockClass rockClass;
            rockClass.rock.value = kind.rocks[part];
            set.classes.push_back(rockClass);
        }
        layer.rockClassSets.push_back(set);
        data.rockSoils.push_back(layer);

        zandrel::TDepthTextObject colour;
        colour.depth = layer.depth;
        // Six colours against four layer kinds: the same pair comes back only after twelve layers.
        colour.text = QString::fromUtf8(kColours[(i + index) % std::size(kColours)]);
        data.colorTones.push_back(colour);

        zandrel::TRangeDepthTextObject observation;
        // Each observation starts where the layer above ends, leaving no gap. The index i - 1 is
        // right only because rockSoils was empty on entry and the topsoil went in first.
        observation.topDepth = data.rockSoils[i - 1].depth;
        observation.depth = layer.depth;
        observation.text = variant + QStringLiteral("含水中位。%1を主体とし、φ2～5mm程度の礫を少量混入する。"
                                                     "深度方向に締まりを増す。")
                                         .arg(layer.name);
        data.observations.push_back(observation);
    }
}

void addPenetrationTests(TBoringLogData &data, int index, int depth)
{
    // One test per metre, starting at 1 and ending before the last metre, so a depth of 1 gives
    // none.
    for (int metre = 1; metre < depth; ++metre) {
        // The result lies between 2 and 49. For index 0, metre 1 gives 9 and metre 13 gives 2 + 91
        // % 48 = 45.
        const int blows = 2 + (metre * 7 + index) % 48;
        zandrel::TSPT test;
        test.topDepth = metres(metre + 0.15);
        // From 45 blows on the test stops at 200 instead of 300. Metre 13 of the first boring
        // therefore runs from 13.15 to 13.35, metre 1 from 1.15 to 1.45.
        const int penetration = blows >= 45 ? 200 : 300;
        test.depth = metres(metre + 0.15 + penetration / 1000.0);
        test.blows1 = zandrel::TSInt(blows / 3, 0);
        test.penetration1 = zandrel::TSInt(100, 0);
        test.blows2 = zandrel::TSInt(blows / 3, 0);
        test.penetration2 = zandrel::TSInt(100, 0);
        // The third part takes what the division left over, so the parts add up to the total: 10
        // blows split into 3, 3 and 4. Its penetration is likewise the rest, 100 or 0.
        test.blows3 = zandrel::TSInt(blows - 2 * (blows / 3), 0);
        test.penetration3 = zandrel::TSInt(penetration - 200, 0);
        test.totalBlows = zandrel::TSInt(blows, 0);
        test.totalPenetration = zandrel::TSInt(penetration, 0);
        data.spts.push_back(test);
    }
}

TSoilPropertyData sample(const zandrel::TSampling &sampling, int index)
{
    TSoilPropertyData s;
    // Depths and name are copied from the sampling, so the sample matches the entry in the log it
    // belongs to.
    s.st_depth = sampling.topDepth;
    s.ed_depth = sampling.depth;
    s.sample_name = sampling.sampleNumber;
    s.sample_number = index + 1;
    s.class_name = QStringLiteral("砂質シルト");
    s.symbol = QStringLiteral("(MS)");
    // Adding the index here and in other fields makes the samples of a boring differ. At index 0
    // the six fractions from clay to fine gravel add up to 100.
    s.clay = 18.5 + index;
    s.silt = 41.2;
    s.fine_sand = 22.3;
    s.medium_sand = 10.0;
    s.coarse_sand = 4.0;
    s.fine_gravel = 4.0 - index * 0.5;
    s.max_particle_size = 9.5;
    s.d50 = 0.035;
    s.liquid_limit = 48.2 + index;
    s.plastic_limit = 27.1;
    s.plasticity_index = s.liquid_limit - s.plastic_limit;
    s.water_content_ratio = 42.0 + index;
    s.particle_density = 2.651;
    s.wet_density = 1.752;
    // Three specimens with rising values; for index 0 the first series is 85, 95, 105.
    for (int specimen = 0; specimen < 3; ++specimen) {
        s.AddQu(85.0 + specimen * 10 + index);
        s.AddFailureStrain(3.5 + specimen * 0.5);
        s.AddE50(4.2 + specimen * 0.3);
    }
    s.consolidation_test_method = QStringLiteral("JIS A 1217");
    s.consolidation_index = 0.45;
    s.consolidation_yield_stress = 120.0 + index * 15;
    s.shear_test_method = QStringLiteral("CU");
    s.shear_total_strength = 12.0;
    s.shear_total_angle = 18.5;
    // Comes last, so that it works on the finished values.
    s.ComputeDerived();
    return s;
}

void addSamplesAndRecords(TBoring &boring, int depth, const QString &variant)
{
    TBoringLogData &data = boring.log.data;
    // At least one sample, otherwise one for each full six metres. Depth 20 gives three, at 2 to
    // 2.8, 7 to 7.8 and 12 to 12.8.
    for (int i = 0; i < std::max(1, depth / 6); ++i) {
        zandrel::TSampling sampling;
        sampling.topDepth = metres(2 + i * 5);
        sampling.depth = metres(2.8 + i * 5);
        sampling.sampleNumber = QStringLiteral("T-%1").arg(i + 1);
        sampling.method = QStringLiteral("固定ピストン式シンウォールサンプラー");
        data.samplings.push_back(sampling);
        // Added in the same pass as the sampling, so both lists have the same order and length.
        boring.samples.push_back(sample(sampling, i));
    }
    for (int i = 0; i < 2; ++i) {
        TPoreWaterLevel level;
        // Two digits with a leading zero keep the date in its fixed form: 2023-05-02, then
        // 2023-05-12.
        level.date = QStringLiteral("2023-05-%1").arg(2 + i * 10, 2, 10, QLatin1Char('0'));
        level.waterLevel = metres(1.5 + i * 0.25);
        level.drillingState = QStringLiteral("掘削終了後");
        data.poreWaterLevels.push_back(level);

        zandrel::TRemark remark;
        // Dividing by 3.0 keeps the fraction: depth 20 places the remarks at about 6.67 and 13.33.
        remark.topDepth = metres(depth * (i + 1) / 3.0);
        remark.depth = metres(depth * (i + 1) / 3.0 + 0.5);
        remark.title = QStringLiteral("孔内状況");
        remark.content = variant + QStringLiteral("送水停止後に孔壁崩壊あり。ケーシング挿入。");
        data.remarks.push_back(remark);
    }
}

} // namespace

TData exampleSurvey(int borings, const QString &variant, int depth)
{
    TData survey;
    // With zero borings the loop does not run and the survey stays empty.
    for (int i = 0; i < borings; ++i) {
        auto boring = std::make_shared<TBoring>();
        fillHeader(boring->log.info, i, borings, depth, variant);
        addLayers(boring->log.data, i, depth, variant);
        addPenetrationTests(boring->log.data, i, depth);
        addSamplesAndRecords(*boring, depth, variant);
        boring->organizeDate.value = QStringLiteral("2023-06-01");
        boring->personName.value = variant + QStringLiteral("整理者");
        // Counts from 0, while boringSerial in the header counts from 1.
        boring->index.value = i;
        survey.borings.push_back(std::move(boring));
    }
    return survey;
}

// Replaces the holder's survey and recent files. The result tells only whether the hatch file
// loaded; the other fields are already set when it is false.
bool fillExampleDocument(TGrundoraSettingData &holder, int borings, const QString &variant, int depth)
{
    holder.data = exampleSurvey(borings, variant, depth);
    // Variant "A" gets the one unit and any other variant the other, so two documents can differ
    // in a setting as well as in their data.
    holder.chart.pressure_unit.value =
        variant == QStringLiteral("A") ? zandrel::PressureKiloNewton : zandrel::PressureMegaNewton;
    // Emptied first, so that the list ends up exactly at its maximum length.
    holder.recentFiles.clear();
    for (int i = 0; i < TGrundoraSettingData::MaximumRecentFiles; ++i)
        holder.recentFiles.append(QStringLiteral("/home/%1/survey%2.gdx").arg(variant).arg(i));
    // The directory macro must expand to a string literal, because it is joined with the file name
    // at compile time.
    return holder.LoadHatchFile(QStringLiteral(GRUNDORA_SHIPPED_DATA_DIR "/default.tvhach"));
}

} // namespace grundora::test
