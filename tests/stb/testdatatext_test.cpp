#include "stb/testdatatext.h"

#include "document/boring.h"
#include "document/grundorasettingdata.h"
#include "foundation/encodings/iconvcodec.h"
#include "foundation/errors/errorlist.h"
#include "foundation/values/novalue.h"
#include "stbtestsupport.h"
#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using zandrel::NoValueDouble;

TSoilPropertyData sampleS1()
{
    TSoilPropertyData sample;
    sample.sample_name = QStringLiteral("S-1");
    sample.st_depth = zandrel::TDepth(1.0);
    sample.wet_density = 1.8;
    return sample;
}

class TestDataText : public ::testing::Test
{
protected:
    TestDataText()
    {
        settings.chart.particle_size_type.value = graph_::grundora_graph::ParticleSizeBasic;
        settings.chart.pressure_unit.value = zandrel::PressureKiloNewton;
        settings.chart.permeability_unit.value = PermeabilityCentimeter;
    }

    // The lines of the file written under name, decoded from code page 932; the file must end with CR LF.
    QStringList write(const QString &name = QStringLiteral("t.csv"))
    {
        const QString path = grundora::test::stbWrittenPath(folder, name);
        EXPECT_TRUE(WriteTestDataText(path, boring, settings));
        QByteArray bytes = grundora::test::readFile(path);
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        bytes.chop(2);
        zandrel::IconvDecoder decoder("CP932");
        QString text;
        decoder.decode(bytes, text);
        decoder.finish(text);
        EXPECT_EQ(decoder.invalidCount(), 0);
        return text.split(QStringLiteral("\r\n"));
    }
    // The lines whose first cell is name ("name" quoted or not).
    static QStringList linesNamed(const QStringList &lines, const QString &name)
    {
        QStringList found;
        for (const QString &line : lines) {
            if (line.startsWith(u'"' + name + QStringLiteral("\",")) || line.startsWith(name + u','))
                found.append(line);
        }
        return found;
    }

    QTemporaryDir folder;
    grundora::TBoring boring;
    TGrundoraSettingData settings;
};

TEST_F(TestDataText, OneSampleAsCommaSeparatedValues)
{
    boring.samples = {sampleS1()};
    const QStringList lines = write();
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("\"試料名\",\"\",\"\",\"S-1\""));
    EXPECT_EQ(lines[1], QStringLiteral("\"上端深度\",\"\",\"GL-m\",1.00"));
    EXPECT_EQ(lines[2], QStringLiteral("\"下端深度\",\"\",\"GL-m\","));
    EXPECT_EQ(lines[3], QStringLiteral("\"湿潤密度\",\"ρt\",\"g/cm3\",1.800"));
    EXPECT_EQ(lines.last(), QStringLiteral("\"D20\",\"\",\"mm\","));
    for (const QString &line : lines)
        EXPECT_FALSE(line.contains(u'\r') || line.contains(u'\n')) << line.toStdString();
}

// The depth lines give every digit a sample's depth holds, as the exchange and soil test result files do.
TEST_F(TestDataText, DepthsKeepTheirDigits)
{
    TSoilPropertyData sample = sampleS1();
    sample.st_depth = zandrel::TDepth(QStringLiteral("1.149"));
    sample.ed_depth = zandrel::TDepth(QStringLiteral("3.999"));
    boring.samples = {sample};
    const QStringList lines = write();
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[1], QStringLiteral("\"上端深度\",\"\",\"GL-m\",1.149"));
    EXPECT_EQ(lines[2], QStringLiteral("\"下端深度\",\"\",\"GL-m\",3.999"));
}

// Quotes depend on the extension alone, in any letter case; the cells stay the same.
TEST_F(TestDataText, QuotesOnlyForTheCsvExtension)
{
    boring.samples = {sampleS1()};
    const struct {
        const char *name;
        bool quoted;
    } cases[] = {{"t.csv", true}, {"T.CSV", true}, {"t.CsV", true}, {"t.txt", false}, {"csv", false},
                 {"t.csv.txt", false}};
    for (const auto &c : cases) {
        const QStringList lines = write(QString::fromLatin1(c.name));
        ASSERT_GE(lines.size(), 4) << c.name;
        EXPECT_EQ(lines[0], c.quoted ? QStringLiteral("\"試料名\",\"\",\"\",\"S-1\"") : QStringLiteral("試料名,,,S-1"))
            << c.name;
        EXPECT_EQ(lines[3], c.quoted ? QStringLiteral("\"湿潤密度\",\"ρt\",\"g/cm3\",1.800")
                                     : QStringLiteral("湿潤密度,ρt,g/cm3,1.800"))
            << c.name;
    }
}

// Which cells are text (quoted) and which are numbers, and how the special values are written.
TEST_F(TestDataText, CellKinds)
{
    TSoilPropertyData first = sampleS1();
    first.sample_name = QStringLiteral("a\"b");
    first.liquid_limit = -1;
    first.plastic_limit = 25.25;
    first.class_name = QStringLiteral("砂質土");
    first.consolidation_index = 0.352;
    first.shear_total_angle = 30.4;
    first.shear_total_strength = 12.25;
    TSoilPropertyData second;
    second.max_particle_size = 19.0;
    second.d50 = 0.0125;
    boring.samples = {first, second};
    const QStringList lines = write();
    const auto line = [&](const char *name) { return linesNamed(lines, QString::fromUtf8(name)).value(0); };
    EXPECT_EQ(line("試料名"), QStringLiteral("\"試料名\",\"\",\"\",\"a\"\"b\",\"\""));
    EXPECT_EQ(line("液性限界"), QStringLiteral("\"液性限界\",\"wL\",\"%\",\"NP\","));
    EXPECT_EQ(line("塑性限界"), QStringLiteral("\"塑性限界\",\"wP\",\"%\",25.25,"));
    EXPECT_EQ(line("地盤材料の分類名"), QStringLiteral("\"地盤材料の分類名\",\"\",\"\",\"砂質土\",\"\""));
    EXPECT_EQ(line("圧縮指数"), QStringLiteral("\"圧縮指数\",\"\",\"\",0.352,"));
    EXPECT_EQ(line("最大粒径"), QStringLiteral("\"最大粒径\",\"\",\"mm\",,19"));
    EXPECT_EQ(line("D50"), QStringLiteral("\"D50\",\"\",\"mm\",,0.0125"));
    EXPECT_EQ(line("せん断抵抗角(全応力)"), QStringLiteral("\"せん断抵抗角(全応力)\",\"φ\",\"度\",30.4,"));
    EXPECT_EQ(line("粘着力(全応力)"), QStringLiteral("\"粘着力(全応力)\",\"c\",\"kN/㎡\",12.25,"));
}

// Every row writes a value with the digits the survey holds: its usual decimals where they give the value, every
// digit otherwise (an angle of 33.33 was written "33"); a unit's conversion adds no digits of its own.
TEST_F(TestDataText, EveryRowWritesTheDigitsTheSurveyHolds)
{
    using S = TSoilPropertyData;
    using graph_::grundora_graph::ParticleSizeBasic;
    using graph_::grundora_graph::ParticleSizeSimple;
    using graph_::grundora_graph::ParticleSizeType2;
    const struct
    {
        const char *row;
        double S::*field;
        double value;
        const char *written;
        graph_::grundora_graph::ecParticleSizeType division = ParticleSizeBasic;
    } cases[] = {
        {"湿潤密度", &S::wet_density, 1.81234, "1.81234"},
        {"湿潤密度", &S::wet_density, 1.8, "1.800"},
        {"乾燥密度", &S::dry_density, 1.4567, "1.4567"},
        {"土粒子の密度", &S::particle_density, 2.65432, "2.65432"},
        {"自然含水比", &S::water_content_ratio, 23.456, "23.456"},
        {"自然含水比", &S::water_content_ratio, 23.4, "23.4"},
        {"間隙比", &S::void_ratio, 0.12345, "0.12345"},
        {"飽和度", &S::saturation, 98.76, "98.76"},
        {"石分", &S::stone, 1.25, "1.25"},
        {"礫分", &S::gravel, 12.34, "12.34"},
        {"砂分", &S::sand, 40.05, "40.05"},
        {"シルト分", &S::silt, 30.333, "30.333"},
        {"粘土分", &S::clay, 16.02, "16.02"},
        {"最大粒径", &S::max_particle_size, 0.123456789, "0.123456789"},
        {"最大粒径", &S::max_particle_size, 123456.789, "1.23456789E+5"},
        {"最大粒径", &S::max_particle_size, 123456.7891, "123456.7891"},
        {"均等係数", &S::equal_coeff, 12.345, "12.345"},
        {"D50", &S::d50, 0.00012345678912, "0.00012345678912"},
        {"D10", &S::d10, 0.0000012345678912, "0.0000012345678912"},
        {"細粒分", &S::fine_soil, 45.55, "45.55", ParticleSizeSimple},
        {"粗礫分", &S::coarse_gravel, 5.05, "5.05", ParticleSizeType2},
        {"中礫分", &S::medium_gravel, 6.06, "6.06", ParticleSizeType2},
        {"細礫分", &S::fine_gravel, 7.07, "7.07", ParticleSizeType2},
        {"粗砂分", &S::coarse_sand, 8.08, "8.08", ParticleSizeType2},
        {"中砂分", &S::medium_sand, 9.09, "9.09", ParticleSizeType2},
        {"細砂分", &S::fine_sand, 10.01, "10.01", ParticleSizeType2},
        {"液性限界", &S::liquid_limit, 45.67, "45.67"},
        {"塑性限界", &S::plastic_limit, 25.25, "25.25"},
        {"塑性指数", &S::plasticity_index, 20.42, "20.42"},
        {"圧縮指数", &S::consolidation_index, 0.352, "0.352"},
        {"圧密降伏応力", &S::consolidation_yield_stress, 150.5, "150.5"},
        {"せん断抵抗角(全応力)", &S::shear_total_angle, 33.33, "33.33"},
        {"せん断抵抗角(全応力)", &S::shear_total_angle, 33, "33"},
        {"粘着力(全応力)", &S::shear_total_strength, 12.345, "12.345"},
        {"せん断抵抗角(有効応力)", &S::shear_effective_angle, 31.25, "31.25"},
        {"粘着力(有効応力)", &S::shear_effective_strength, 5.678, "5.678"},
        {"D20", &S::d20, 0.123456789012, "0.123456789012"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << " " << c.value);
        settings.chart.particle_size_type.value = c.division;
        TSoilPropertyData sample;
        sample.*c.field = c.value;
        boring.samples = {sample};
        const QStringList lines = linesNamed(write(QStringLiteral("t.txt")), QString::fromUtf8(c.row));
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines.first().section(u',', 3), QString::fromUtf8(c.written));
    }
}

TEST_F(TestDataText, ListsPressuresAndPermeabilityWriteTheDigitsTheSurveyHolds)
{
    TSoilPropertyData sample;
    sample.consolidation_yield_stress = 150.5;
    sample.uniaxial_compressions = {1234.56};
    sample.fracture_strains = {1.23456789012};
    sample.e50s = {12.3456789012};
    sample.permeability = 1.2345e-7;
    boring.samples = {sample};
    const struct
    {
        zandrel::ecPressureUnit pressure;
        ecPermeabilityUnit permeability;
        const char *yield;
        const char *strength;
        const char *coefficient;
    } cases[] = {
        {zandrel::PressureKiloNewton, PermeabilityCentimeter, "150.5", "1234.56", "1.2345E-05"},
        {zandrel::PressureMegaNewton, PermeabilityMeter, "0.1505", "1.23456", "1.2345E-07"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.yield);
        settings.chart.pressure_unit.value = c.pressure;
        settings.chart.permeability_unit.value = c.permeability;
        const QStringList lines = write(QStringLiteral("t.txt"));
        const auto cell = [&](const QString &row) { return linesNamed(lines, row).value(0).section(u',', 3); };
        EXPECT_EQ(cell(QStringLiteral("圧密降伏応力")), QString::fromUtf8(c.yield));
        EXPECT_EQ(cell(QStringLiteral("一軸圧縮強さ")), QString::fromUtf8(c.strength));
        EXPECT_EQ(cell(QStringLiteral("破壊ひずみ")), QStringLiteral("1.23456789012"));
        EXPECT_EQ(cell(QStringLiteral("E50")), QStringLiteral("12.3456789012"));
        EXPECT_EQ(cell(QStringLiteral("透水係数")), QString::fromUtf8(c.coefficient));
    }
    // A pressure typed in MN/m² is held in kN/m² with the last bits of the conversion: none of them is written.
    sample.consolidation_yield_stress = 12.3456 * 1000;
    sample.uniaxial_compressions = {0.0125 * 1000};
    boring.samples = {sample};
    settings.chart.pressure_unit.value = zandrel::PressureMegaNewton;
    QStringList lines = write(QStringLiteral("t.txt"));
    EXPECT_EQ(linesNamed(lines, QStringLiteral("圧密降伏応力")).value(0).section(u',', 3), QStringLiteral("12.3456"));
    EXPECT_EQ(linesNamed(lines, QStringLiteral("一軸圧縮強さ")).value(0).section(u',', 3), QStringLiteral("0.0125"));
    settings.chart.pressure_unit.value = zandrel::PressureKiloNewton;
    lines = write(QStringLiteral("t.txt"));
    EXPECT_EQ(linesNamed(lines, QStringLiteral("圧密降伏応力")).value(0).section(u',', 3), QStringLiteral("12345.6"));
    EXPECT_EQ(linesNamed(lines, QStringLiteral("一軸圧縮強さ")).value(0).section(u',', 3), QStringLiteral("12.5"));
}

// Without quotes a comma in a name makes one field more; nothing else changes.
TEST_F(TestDataText, TextModeWritesTextUnquoted)
{
    TSoilPropertyData sample = sampleS1();
    sample.sample_name = QStringLiteral("A,B");
    sample.liquid_limit = -1;
    boring.samples = {sample};
    const QStringList lines = write(QStringLiteral("t.txt"));
    EXPECT_EQ(lines[0], QStringLiteral("試料名,,,A,B"));
    EXPECT_EQ(linesNamed(lines, QStringLiteral("液性限界")), QStringList{QStringLiteral("液性限界,wL,%,NP")});
}

TEST_F(TestDataText, PressuresFollowTheUnitButCohesionStaysInKiloNewton)
{
    TSoilPropertyData sample;
    sample.consolidation_yield_stress = 150;
    sample.uniaxial_compressions = {1500};
    sample.shear_effective_strength = 20;
    boring.samples = {sample};
    const struct {
        zandrel::ecPressureUnit unit;
        const char *yield;
        const char *strength;
    } cases[] = {{zandrel::PressureMegaNewton, "\"圧密降伏応力\",\"pc\",\"MN/㎡\",0.150",
                  "\"一軸圧縮強さ\",\"qu\",\"MN/㎡\",1.500"},
                 {zandrel::PressureKiloNewton, "\"圧密降伏応力\",\"pc\",\"kN/㎡\",150",
                  "\"一軸圧縮強さ\",\"qu\",\"kN/㎡\",1500"}};
    for (const auto &c : cases) {
        settings.chart.pressure_unit.value = c.unit;
        const QStringList lines = write();
        EXPECT_EQ(linesNamed(lines, QStringLiteral("圧密降伏応力")), QStringList{QString::fromUtf8(c.yield)});
        EXPECT_EQ(linesNamed(lines, QStringLiteral("一軸圧縮強さ")), QStringList{QString::fromUtf8(c.strength)});
        EXPECT_EQ(linesNamed(lines, QStringLiteral("粘着力(有効応力)")),
                  QStringList{QStringLiteral("\"粘着力(有効応力)\",\"c'\",\"kN/㎡\",20.0")});
    }
}

// A strain or E50 kept beyond every strength had no line and was left out of the export; a strength left empty
// between others keeps its line, so the three values of a specimen stay on one line.
TEST_F(TestDataText, ListBlocksAsLongAsTheLongestOfTheThreeLists)
{
    TSoilPropertyData first;
    first.uniaxial_compressions = {100, NoValueDouble, 300};
    first.fracture_strains = {1.0, 2.0, 3.0};
    TSoilPropertyData second;
    second.uniaxial_compressions = {50};
    second.e50s = {12.5, 13.5, 14.5, 15.5};
    boring.samples = {first, second};
    const QStringList lines = write();
    EXPECT_EQ(linesNamed(lines, QStringLiteral("一軸圧縮強さ")),
              (QStringList{QStringLiteral("\"一軸圧縮強さ\",\"qu\",\"kN/㎡\",100,50"),
                           QStringLiteral("\"一軸圧縮強さ\",\"qu\",\"kN/㎡\",,\"\""),
                           QStringLiteral("\"一軸圧縮強さ\",\"qu\",\"kN/㎡\",300,\"\""),
                           QStringLiteral("\"一軸圧縮強さ\",\"qu\",\"kN/㎡\",\"\",\"\"")}));
    EXPECT_EQ(linesNamed(lines, QStringLiteral("破壊ひずみ")),
              (QStringList{QStringLiteral("\"破壊ひずみ\",\"\",\"\",1,\"\""), QStringLiteral("\"破壊ひずみ\",\"\",\"\",2,\"\""),
                           QStringLiteral("\"破壊ひずみ\",\"\",\"\",3,\"\""),
                           QStringLiteral("\"破壊ひずみ\",\"\",\"\",\"\",\"\"")}));
    EXPECT_EQ(linesNamed(lines, QStringLiteral("E50")).size(), 4);
    EXPECT_EQ(linesNamed(lines, QStringLiteral("E50")).last(), QStringLiteral("\"E50\",\"\",\"\",\"\",15.5"));
}

TEST_F(TestDataText, ListBlocksAsLongAsTheLongestStrengthList)
{
    TSoilPropertyData first;
    first.uniaxial_compressions = {100, 200, 300};
    first.fracture_strains = {NoValueDouble, 2.5};
    TSoilPropertyData second;
    second.uniaxial_compressions = {50};
    second.fracture_strains = {1.0, 7.0};
    second.e50s = {12.5};
    boring.samples = {first, second};
    const QStringList lines = write();
    EXPECT_EQ(linesNamed(lines, QStringLiteral("一軸圧縮強さ")),
              (QStringList{QStringLiteral("\"一軸圧縮強さ\",\"qu\",\"kN/㎡\",100,50"),
                           QStringLiteral("\"一軸圧縮強さ\",\"qu\",\"kN/㎡\",200,\"\""),
                           QStringLiteral("\"一軸圧縮強さ\",\"qu\",\"kN/㎡\",300,\"\"")}));
    EXPECT_EQ(linesNamed(lines, QStringLiteral("破壊ひずみ")),
              (QStringList{QStringLiteral("\"破壊ひずみ\",\"\",\"\",,1"), QStringLiteral("\"破壊ひずみ\",\"\",\"\",2.5,7"),
                           QStringLiteral("\"破壊ひずみ\",\"\",\"\",\"\",\"\"")}));
    EXPECT_EQ(linesNamed(lines, QStringLiteral("E50")),
              (QStringList{QStringLiteral("\"E50\",\"\",\"\",\"\",12.5"), QStringLiteral("\"E50\",\"\",\"\",\"\",\"\""),
                           QStringLiteral("\"E50\",\"\",\"\",\"\",\"\"")}));
    // The blocks follow one another.
    const qsizetype firstStrain = lines.indexOf(linesNamed(lines, QStringLiteral("破壊ひずみ")).first());
    EXPECT_EQ(lines[firstStrain - 1], QStringLiteral("\"一軸圧縮強さ\",\"qu\",\"kN/㎡\",300,\"\""));
}

TEST_F(TestDataText, NoSamplesGivesTheHeadCellsWithOneLinePerListBlock)
{
    const QStringList lines = write();
    for (const QString &line : lines)
        EXPECT_EQ(line.count(u','), 2) << line.toStdString();
    EXPECT_EQ(linesNamed(lines, QStringLiteral("一軸圧縮強さ")).size(), 1);
    EXPECT_EQ(linesNamed(lines, QStringLiteral("破壊ひずみ")).size(), 1);
    EXPECT_EQ(linesNamed(lines, QStringLiteral("E50")).size(), 1);
    EXPECT_EQ(lines.size(), 9 + 9 + 7 + 3 + 4 + 2);
}

TEST_F(TestDataText, GrainSizeLinesFollowTheDivision)
{
    const struct {
        int type;
        const char *names;
    } cases[] = {
        {graph_::grundora_graph::ParticleSizeBasic, "石分 礫分 砂分 シルト分 粘土分 最大粒径 均等係数 D50 D10"},
        {graph_::grundora_graph::ParticleSizeSimple, "石分 礫分 砂分 細粒分"},
        {graph_::grundora_graph::ParticleSizeType1, "石分 礫分 粗砂分 中砂分 細砂分 シルト分 粘土分"},
        {graph_::grundora_graph::ParticleSizeType2, "石分 粗礫分 中礫分 細礫分 粗砂分 中砂分 細砂分 シルト分 粘土分"},
        {7, ""},
    };
    for (const auto &c : cases) {
        settings.chart.particle_size_type.value = graph_::grundora_graph::ecParticleSizeType(c.type);
        const QStringList lines = write(QStringLiteral("t.txt"));
        const qsizetype from = lines.indexOf(QStringLiteral("飽和度,St,%")) + 1;
        const qsizetype to = lines.indexOf(QStringLiteral("液性限界,wL,%"));
        ASSERT_GT(from, 0);
        QStringList names;
        for (qsizetype i = from; i < to; ++i)
            names.append(lines[i].section(u',', 0, 0));
        EXPECT_EQ(names.join(u' '), QString::fromUtf8(c.names)) << c.type;
        EXPECT_EQ(lines.last(), QStringLiteral("D20,,mm")) << c.type;
    }
}

// The values are written in the unit the line names; automatic is centimetres, as its label.
TEST_F(TestDataText, PermeabilityInTheUnitOfItsLine)
{
    TSoilPropertyData sample;
    sample.permeability = 1.0e-5;
    boring.samples = {sample};
    const struct {
        ecPermeabilityUnit unit;
        const char *line;
    } cases[] = {{PermeabilityAutomatic, "透水係数,k,cm/sec,1.00E-03"},
                 {PermeabilityCentimeter, "透水係数,k,cm/sec,1.00E-03"},
                 {PermeabilityMeter, "透水係数,k,m/sec,1.00E-05"}};
    for (const auto &c : cases) {
        settings.chart.permeability_unit.value = c.unit;
        EXPECT_EQ(linesNamed(write(QStringLiteral("t.txt")), QStringLiteral("透水係数")),
                  QStringList{QString::fromUtf8(c.line)});
    }
}

TEST_F(TestDataText, CharactersTheCodePageLacksBecomeQuestionMarks)
{
    TSoilPropertyData sample;
    sample.sample_name = QStringLiteral("한-1");
    boring.samples = {sample};
    const QString path = folder.filePath(QStringLiteral("t.txt"));
    ASSERT_TRUE(WriteTestDataText(path, boring, settings));
    const QByteArray bytes = grundora::test::readFile(path);
    EXPECT_TRUE(bytes.contains("\x8e\x8e\x97\xbf\x96\xbc,,,?-1\r\n")); // 試料名
    EXPECT_TRUE(bytes.contains("kN/\x87\x75")) << "㎡ is in the code page";
}

// Each character written as "?" is said, with its line and cell; the file is written all the same.
TEST_F(TestDataText, EachCharacterTheCodePageLacksIsSaid)
{
    TSoilPropertyData first;
    first.sample_name = QStringLiteral("𠮟-1");
    TSoilPropertyData second;
    second.sample_name = QStringLiteral("한-1");
    TSoilPropertyData plain = sampleS1();
    boring.samples = {first, second, plain};
    const zandrel::TErrorCapture capture;
    ASSERT_TRUE(WriteTestDataText(folder.filePath(QStringLiteral("t.csv")), boring, settings));
    EXPECT_EQ(capture.warnings(),
              QStringList({QStringLiteral("試料名の「𠮟-1」の「𠮟」はShift_JISにない文字のため「?」と書き出しました"),
                           QStringLiteral("試料名の「한-1」の「한」はShift_JISにない文字のため「?」と書き出しました")}));
    ASSERT_EQ(zandrel::WarningList().size(), 2u);
    EXPECT_EQ(zandrel::WarningList().front().secondArgument, QStringLiteral("試料名"));

    boring.samples = {plain};
    const zandrel::TErrorCapture none;
    ASSERT_TRUE(WriteTestDataText(folder.filePath(QStringLiteral("t.csv")), boring, settings));
    EXPECT_TRUE(none.warnings().isEmpty());
}

class TestDataTextFailure : public TestDataText
{
};

TEST_F(TestDataTextFailure, AFolderIsNotReplaced)
{
    const QString target = folder.filePath(QStringLiteral("t.csv"));
    ASSERT_TRUE(QDir().mkpath(target));
    EXPECT_FALSE(WriteTestDataText(target, boring, settings));
    EXPECT_TRUE(QFileInfo(target).isDir());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"t.csv"});
}

TEST_F(TestDataTextFailure, AReadOnlyFileStaysAsItWas)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into read-only files";
    const QString target = folder.filePath(QStringLiteral("t.csv"));
    ASSERT_TRUE(grundora::test::writeFile(target, "old"));
    QFile::setPermissions(target, QFile::ReadOwner);
    EXPECT_FALSE(WriteTestDataText(target, boring, settings));
    EXPECT_EQ(grundora::test::readFile(target), QByteArray("old"));
}

TEST_F(TestDataTextFailure, ASymbolicLinkIsWrittenThroughAndStays)
{
    const QString target = folder.filePath(QStringLiteral("target.csv"));
    const QString link = folder.filePath(QStringLiteral("l.csv"));
    ASSERT_TRUE(grundora::test::writeFile(target, "old"));
    ASSERT_TRUE(QFile::link(target, link));
    boring.samples = {sampleS1()};
    EXPECT_TRUE(WriteTestDataText(link, boring, settings));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(grundora::test::readFile(target).startsWith("\"\x8e\x8e\x97\xbf\x96\xbc\""));
}

} // namespace
