// Every laboratory writer against two surveys: one whose sample holds nothing but its name and top depth, one whose
// sample holds every laboratory value with many digits. A writer puts down nothing the survey does not hold (no
// digits, no "0" for an empty value, in any unit) and every value held either as held or named in its report.

#include "boringdata/soilpropertydata.h"
#include "boringdata/soilpropertyfields.h"
#include "document/bedimport.h"
#include "document/boring.h"
#include "document/grundorasettingdata.h"
#include "foundation/encodings/iconvcodec.h"
#include "foundation/errors/errorlist.h"
#include "foundation/values/novalue.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlnode.h"
#include "stb/heldnumbertext.h"
#include "stb/stbcontext.h"
#include "stb/stbio.h"
#include "stb/stbwrittendigits.h"
#include "stb/testdatatext.h"
#include "stbtestsupport.h"
#include "testenvironment.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <type_traits>
#include <variant>
#include <vector>

namespace {

using S = TSoilPropertyData;

// How a value is written: as held (in decimals, or with an exponent in the soil test result file), as a pressure
// in the table's chosen unit, as a permeability (in the file's or the table's unit, with an exponent).
enum class CensusUnit { Plain, Exponent, Pressure, Permeability };

// A laboratory number of a sample, the element a soil test result file gives it (or the name a save reports it
// under when the file has none) and the table's line for it (or the name the export reports it under).
struct CensusField
{
    double S::*field;
    const char16_t *stbName;
    const char16_t *tableName;
    CensusUnit unit = CensusUnit::Plain;
};

const CensusField kFields[] = {
    {&S::wet_density, u"湿潤密度", u"湿潤密度"},
    {&S::dry_density, u"乾燥密度", u"乾燥密度"},
    {&S::particle_density, u"土粒子密度", u"土粒子の密度"},
    {&S::water_content_ratio, u"自然含水比", u"自然含水比"},
    {&S::void_ratio, u"間隙比", u"間隙比"},
    {&S::saturation, u"飽和度", u"飽和度"},
    {&S::stone, u"石分", u"石分"},
    {&S::gravel, u"礫分", u"礫分"},
    {&S::sand, u"砂分", u"砂分"},
    {&S::silt, u"シルト分", u"シルト分"},
    {&S::clay, u"粘土分", u"粘土分"},
    {&S::fine_soil, u"細粒分", u"細粒分"},
    {&S::coarse_gravel, u"粗礫分", u"粗礫分"},
    {&S::medium_gravel, u"中礫分", u"中礫分"},
    {&S::fine_gravel, u"細礫分", u"細礫分"},
    {&S::coarse_sand, u"粗砂分", u"粗砂分"},
    {&S::medium_sand, u"中砂分", u"中砂分"},
    {&S::fine_sand, u"細砂分", u"細砂分"},
    {&S::max_particle_size, u"最大粒径", u"最大粒径"},
    {&S::equal_coeff, u"均等係数", u"均等係数"},
    {&S::d50, u"D50", u"D50"},
    {&S::d20, u"D20", u"D20"},
    {&S::d10, u"D10", u"D10"},
    {&S::liquid_limit, u"液性限界", u"液性限界"},
    {&S::plastic_limit, u"塑性限界", u"塑性限界"},
    {&S::plasticity_index, u"塑性指数", u"塑性指数"},
    {&S::consolidation_index, u"圧縮指数", u"圧縮指数"},
    {&S::consolidation_yield_stress, u"圧密降伏応力", u"圧密降伏応力", CensusUnit::Pressure},
    {&S::consolidation_mass_compression_index, u"体積圧縮係数", u"体積圧縮係数", CensusUnit::Exponent},
    {&S::consolidation_coefficient, u"圧密係数", u"圧密係数"},
    {&S::shear_total_strength, u"せん断強さ_全応力", u"粘着力(全応力)"},
    {&S::shear_total_angle, u"せん断抵抗角_全応力", u"せん断抵抗角(全応力)"},
    {&S::shear_effective_strength, u"せん断強さ_有効応力", u"粘着力(有効応力)"},
    {&S::shear_effective_angle, u"せん断抵抗角_有効応力", u"せん断抵抗角(有効応力)"},
    {&S::shear_resistance_angle, u"せん断抵抗角", u"せん断抵抗角"},
    {&S::viscosity, u"粘性", u"粘性"},
    {&S::permeability, u"透水係数", u"透水係数", CensusUnit::Permeability},
};

// The sample of the fault report: a name and a top depth typed, nothing else.
TSoilPropertyData emptySample()
{
    TSoilPropertyData sample;
    sample.sample_name = QStringLiteral("T-1");
    sample.st_depth = zandrel::TDepth(QStringLiteral("2.5"));
    return sample;
}

// Each value with many digits, none alike, none a value the writers' usual decimals give.
TSoilPropertyData fullSample()
{
    TSoilPropertyData sample = emptySample();
    int whole = 1;
    for (const CensusField &entry : kFields)
        sample.*entry.field = QStringLiteral("%1.234567890123").arg(whole++).toDouble();
    sample.permeability = 1.2345678901234e-5;
    sample.consolidation_yield_stress = 123.45678901234;
    sample.uniaxial_compressions = {98.765432101234};
    sample.fracture_strains = {2.3456789012345};
    sample.e50s = {12.345678901234};
    return sample;
}

grundora::TBoring censusBoring(const TSoilPropertyData &sample)
{
    grundora::TBoring boring;
    boring.samples = {sample};
    return boring;
}

bool readsBackAs(const QString &text, double value)
{
    bool ok = false;
    const double read = text.toDouble(&ok);
    return ok && std::abs(read - value) <= std::abs(value) * 1e-12;
}

// Every leaf of the element, by name, with its text; a repeated name keeps its first text.
void collectLeaves(const zandrel::TXmlNode &element, std::map<QString, QString> &leaves)
{
    for (const zandrel::TXmlNodePtr &child : element.children) {
        if (child->children.empty())
            leaves.emplace(child->name, child->text);
        else
            collectLeaves(*child, leaves);
    }
}

// The leaves of the first "試験情報" the file of the version holds for the boring.
std::map<QString, QString> writtenLeaves(grundora::TBoring &boring, int version)
{
    zandrel::TXmlData document;
    EXPECT_TRUE(BuildStbDocument(document, boring, version));
    std::map<QString, QString> leaves;
    if (zandrel::TXmlNode *test = document.GetRootElement()->FindChild(u"試験情報"))
        collectLeaves(*test, leaves);
    return leaves;
}

TEST(WriterCensus, SoilTestResultFilesWriteNothingEmptyAndNameWhatTheyCannotHold)
{
    for (const int version : {StbVersion300, StbVersion400}) {
        SCOPED_TRACE(version);
        grundora::TBoring empty = censusBoring(emptySample());
        for (const auto &[name, text] : writtenLeaves(empty, version)) {
            const bool stated = name == QStringLiteral("試料番号") || name == QStringLiteral("上端深度");
            EXPECT_EQ(text.isEmpty(), !stated) << name.toStdString() << " " << text.toStdString();
        }
        EXPECT_EQ(StbValuesWrittenShorter(empty, version), QStringList());
        EXPECT_EQ(StbValuesNotCarried(empty), QStringList());

        grundora::TBoring full = censusBoring(fullSample());
        const std::map<QString, QString> leaves = writtenLeaves(full, version);
        const QStringList shortened = StbValuesWrittenShorter(full, version);
        const QStringList notCarried = StbValuesNotCarried(full);
        const TSoilPropertyData &sample = full.samples.front();
        const auto check = [&](const QString &name, double held, CensusUnit unit) {
            SCOPED_TRACE(name.toStdString());
            // Files before 4.00 carry centimetres per second.
            const int shift = unit == CensusUnit::Permeability && version < StbVersion400 ? 2 : 0;
            const QString prefix = QStringLiteral("試料「T-1」（深度2.50～）の") + name + QStringLiteral("「");
            const auto found = leaves.find(name);
            if (found == leaves.end()) {
                EXPECT_TRUE(notCarried.contains(prefix + ShortestHeldText(held) + QStringLiteral("」")))
                    << notCarried.join(u'\n').toStdString();
                return;
            }
            if (readsBackAs(found->second, held * std::pow(10.0, shift)))
                return;
            // Quoted with every digit held, then as the file has it.
            const QString heldText = unit == CensusUnit::Permeability || unit == CensusUnit::Exponent
                                         ? ShortestHeldExponentText(held, shift)
                                         : ShortestHeldText(held);
            EXPECT_TRUE(shortened.contains(prefix + heldText + QStringLiteral("」は「") + found->second
                                           + QStringLiteral("」")))
                << shortened.join(u'\n').toStdString();
        };
        for (const CensusField &entry : kFields)
            check(QString::fromUtf16(entry.stbName), sample.*entry.field, entry.unit);
        check(QStringLiteral("一軸圧縮強さ"), sample.uniaxial_compressions.front(), CensusUnit::Plain);
        check(QStringLiteral("破壊ひずみ"), sample.fracture_strains.front(), CensusUnit::Plain);
        check(QStringLiteral("E50"), sample.e50s.front(), CensusUnit::Plain);
    }
}

// A file of the held D10 at seven significant digits: the report quotes all seven, then the file's eight decimals.
TEST(WriterCensus, AShortenedValueIsQuotedAsHeld)
{
    TSoilPropertyData sample = emptySample();
    sample.d10 = 0.001246841;
    grundora::TBoring boring = censusBoring(sample);
    EXPECT_EQ(StbValuesWrittenShorter(boring, StbVersion400),
              QStringList({QStringLiteral("試料「T-1」（深度2.50～）のD10「0.001246841」は「0.00124684」")}));
}

// The angle of shearing resistance a file's one angle gives back on reading is not lost; another one is.
TEST(WriterCensus, TheAngleTheReaderDerivesAgainIsNotNamed)
{
    const struct
    {
        const char *name;
        double total, effective, resistance;
        bool named;
    } cases[] = {
        {"the total angle alone", 30.5, zandrel::NoValueDouble, 30.5, false},
        {"the effective angle alone", zandrel::NoValueDouble, 28.25, 28.25, false},
        {"both angles", 30.5, 28.25, 30.5, true},
        {"another angle", 30.5, zandrel::NoValueDouble, 31.0, true},
        {"no angle written", zandrel::NoValueDouble, zandrel::NoValueDouble, 30.5, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TSoilPropertyData sample = emptySample();
        sample.shear_total_angle = c.total;
        sample.shear_effective_angle = c.effective;
        sample.shear_resistance_angle = c.resistance;
        const QStringList named = StbValuesNotCarried(censusBoring(sample));
        EXPECT_EQ(named.size(), c.named ? 1 : 0) << named.join(u'\n').toStdString();
    }
}

// The laboratory table under every unit and particle-size choice, as ".csv" and ".txt".
class TableCensus : public ::testing::Test
{
protected:
    struct Written
    {
        std::map<QString, QString> cells; // the sample's cell of each line, by the line's name (first line of a name)
        QStringList warnings;
    };

    Written write(const TSoilPropertyData &sample, const QString &name)
    {
        const grundora::TBoring boring = censusBoring(sample);
        const QString path = grundora::test::stbWrittenPath(folder, name);
        zandrel::TErrorCapture capture;
        EXPECT_TRUE(WriteTestDataText(path, boring, settings));
        QString text;
        zandrel::IconvDecoder decoder("CP932");
        decoder.decode(grundora::test::readFile(path), text);
        decoder.finish(text);
        Written written;
        written.warnings = capture.warnings();
        for (QString line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
            line.remove(u'"');
            const QStringList cells = line.split(u',');
            EXPECT_EQ(cells.size(), 4) << line.toStdString();
            if (cells.size() == 4)
                written.cells.emplace(cells[0], cells[3]);
        }
        return written;
    }

    QTemporaryDir folder;
    TGrundoraSettingData settings;
};

TEST_F(TableCensus, NothingEmptyIsWrittenAndEveryValueIsWrittenAsHeldOrNamed)
{
    using namespace graph_::grundora_graph;
    for (const zandrel::ecPressureUnit pressure : {zandrel::PressureKiloNewton, zandrel::PressureMegaNewton}) {
        for (const ecPermeabilityUnit permeability : {PermeabilityAutomatic, PermeabilityCentimeter, PermeabilityMeter}) {
            for (const ecParticleSizeType particles :
                 {ParticleSizeBasic, ParticleSizeSimple, ParticleSizeType1, ParticleSizeType2}) {
                for (const char *name : {"census.csv", "census.txt"}) {
                    SCOPED_TRACE(testing::Message() << "pressure " << pressure << ", permeability " << permeability
                                                    << ", particles " << particles << ", " << name);
                    settings.chart.pressure_unit.value = pressure;
                    settings.chart.permeability_unit.value = permeability;
                    settings.chart.particle_size_type.value = particles;

                    const Written empty = write(emptySample(), QString::fromLatin1(name));
                    EXPECT_EQ(empty.warnings, QStringList());
                    for (const auto &[line, cell] : empty.cells) {
                        QString expected;
                        if (line == QStringLiteral("試料名"))
                            expected = QStringLiteral("T-1");
                        else if (line == QStringLiteral("上端深度"))
                            expected = QStringLiteral("2.50");
                        EXPECT_EQ(cell, expected) << line.toStdString();
                    }

                    const TSoilPropertyData sample = fullSample();
                    const Written full = write(sample, QString::fromLatin1(name));
                    const auto check = [&](const QString &line, double held, CensusUnit unit) {
                        SCOPED_TRACE(line.toStdString());
                        const auto found = full.cells.find(line);
                        if (found == full.cells.end()) {
                            EXPECT_TRUE(full.warnings.contains(QStringLiteral("試料「T-1」（深度2.50～）の") + line
                                                               + QStringLiteral("「") + ShortestHeldText(held)
                                                               + QStringLiteral("」は表に行がないため書き出しませんでした")))
                                << full.warnings.join(u'\n').toStdString();
                            return;
                        }
                        double factor = 1;
                        if (unit == CensusUnit::Pressure && pressure == zandrel::PressureMegaNewton)
                            factor = 0.001;
                        if (unit == CensusUnit::Permeability && permeability != PermeabilityMeter)
                            factor = 100;
                        EXPECT_TRUE(readsBackAs(found->second, held * factor)) << found->second.toStdString();
                    };
                    for (const CensusField &entry : kFields)
                        check(QString::fromUtf16(entry.tableName), sample.*entry.field, entry.unit);
                    check(QStringLiteral("一軸圧縮強さ"), sample.uniaxial_compressions.front(), CensusUnit::Pressure);
                    check(QStringLiteral("破壊ひずみ"), sample.fracture_strains.front(), CensusUnit::Plain);
                    check(QStringLiteral("E50"), sample.e50s.front(), CensusUnit::Plain);
                }
            }
        }
    }
}

// The texts and codes the table has no line for are named with the values held; the consolidation code a sheet
// never touched holds the empty integer's text, which is no code.
TEST_F(TableCensus, TextsAndCodesWithoutALineAreNamed)
{
    TSoilPropertyData sample = emptySample();
    sample.sample_number = 3;
    sample.consolidation_test_code = QString::number(zandrel::NoValueInt);
    sample.shear_test_method = QStringLiteral("CU");
    const Written written = write(sample, QStringLiteral("codes.csv"));
    EXPECT_EQ(written.warnings,
              QStringList({QStringLiteral("試料「T-1」（深度2.50～）の試料連番「3」は表に行がないため書き出しませんでした"),
                           QStringLiteral("試料「T-1」（深度2.50～）のせん断試験条件「CU」は表に行がないため書き出しませんでした")}));
}

// A sample holding one described value alone, and the text a report quotes it by.
struct LoneValue
{
    TSoilPropertyData sample;
    QString held;
};

LoneValue loneValue(const TSoilPropertyMember &member)
{
    LoneValue lone;
    std::visit(
        [&lone](auto field) {
            auto &value = lone.sample.*field;
            using Held = std::remove_cvref_t<decltype(value)>;
            if constexpr (std::is_same_v<Held, double>) {
                value = 12.345678;
                lone.held = QStringLiteral("12.345678");
            } else if constexpr (std::is_same_v<Held, std::int32_t>) {
                value = 7;
                lone.held = QStringLiteral("7");
            } else if constexpr (std::is_same_v<Held, QString>) {
                value = QStringLiteral("ab");
                lone.held = value;
            } else if constexpr (std::is_same_v<Held, std::vector<double>>) {
                value = {1.5};
                lone.held = QStringLiteral("1.5");
            } else {
                value = zandrel::TDepth(QStringLiteral("3.25"));
                lone.held = QStringLiteral("3.25");
            }
        },
        member);
    return lone;
}

// Every value of the sample's description, held alone, is on its line or named once, under every particle-size
// choice (which decides the grain lines; a choice the program does not know writes none) and both forms; nothing
// else is named.
TEST_F(TableCensus, EachDescribedValueAloneIsWrittenOrNamed)
{
    using namespace graph_::grundora_graph;
    for (const ecParticleSizeType particles :
         {ParticleSizeBasic, ParticleSizeSimple, ParticleSizeType1, ParticleSizeType2, ecParticleSizeType(7)}) {
        settings.chart.particle_size_type.value = particles;
        for (const TSoilPropertyField &field : SoilPropertyFields()) {
            const QString caption = QString::fromUtf16(field.caption);
            const LoneValue lone = loneValue(field.member);
            for (const char *name : {"lone.csv", "lone.txt"}) {
                SCOPED_TRACE(testing::Message() << "particles " << particles << ", " << caption.toStdString() << ", "
                                                << name);
                const Written written = write(lone.sample, QString::fromLatin1(name));
                const auto line = written.cells.find(caption);
                if (line != written.cells.end() && !line->second.isEmpty()) {
                    EXPECT_EQ(written.warnings, QStringList());
                    continue;
                }
                const QString row = QStringLiteral("の") + caption + QStringLiteral("「") + lone.held
                                    + QStringLiteral("」は表に行がないため書き出しませんでした");
                ASSERT_EQ(written.warnings.size(), 1) << written.warnings.join(u'\n').toStdString();
                EXPECT_TRUE(written.warnings.front().endsWith(row)) << written.warnings.front().toStdString();
            }
        }
    }
}

// The fines the sheet works out again from the clay and silt lines are not named; fines of other values are.
TEST_F(TableCensus, FinesGivenBackByClayAndSiltAreNotNamed)
{
    using namespace graph_::grundora_graph;
    const struct
    {
        ecParticleSizeType particles;
        double fines;
        QStringList named;
    } cases[] = {
        {ParticleSizeBasic, 30, {}},
        {ParticleSizeType1, 30, {}},
        {ParticleSizeBasic, 31, {QStringLiteral("試料「T-1」（深度2.50～）の細粒分「31」は表に行がないため書き出しませんでした")}},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(testing::Message() << "particles " << entry.particles << ", fines " << entry.fines);
        settings.chart.particle_size_type.value = entry.particles;
        TSoilPropertyData sample = emptySample();
        sample.clay = 10;
        sample.silt = 20;
        sample.fine_soil = entry.fines;
        EXPECT_EQ(write(sample, QStringLiteral("fines.csv")).warnings, entry.named);
    }
}

// The public file of the fault report: its samples state no consolidation yield stress and no permeability, and
// no unit writes a number for them.
TEST_F(TableCensus, APublicFilesEmptyValuesStayEmpty)
{
    grundora::TBoring boring;
    {
        const zandrel::TErrorCapture importWarnings;
        ASSERT_TRUE(ImportBedFileIntoBoring(
            QDir(grundora::test::publicDataDir(QStringLiteral("boring-xml-samples"))).filePath(QStringLiteral("BED0400.XML")),
            boring, QString(), QString()));
    }
    ASSERT_FALSE(boring.samples.empty());
    const QRegularExpression marker(QStringLiteral("2147483640|[eE]-3[0-9][0-9]|0\\.0{12}"));
    settings.chart.pressure_unit.value = zandrel::PressureMegaNewton;
    for (const ecPermeabilityUnit permeability : {PermeabilityCentimeter, PermeabilityMeter}) {
        settings.chart.permeability_unit.value = permeability;
        for (const TSoilPropertyData &sample : boring.samples) {
            for (const auto &[line, cell] : write(sample, QStringLiteral("public.csv")).cells)
                EXPECT_FALSE(marker.match(cell).hasMatch()) << line.toStdString() << " " << cell.toStdString();
        }
    }
    for (const int version : {StbVersion300, StbVersion400}) {
        QByteArray bytes;
        ASSERT_TRUE(WriteStbBytes(bytes, boring, version));
        // The digits are ASCII in code page 932.
        const QRegularExpressionMatch found = marker.match(QString::fromLatin1(bytes));
        EXPECT_FALSE(found.hasMatch()) << version << " " << found.captured().toStdString();
    }
}

} // namespace
