// One "試験情報" per sample: what is written for which values, how numbers are written, and how a file's
// tests find, create and fill the samples of a boring.

#include "stb/stbio.h"

#include "boringdata/soilpropertydata.h"
#include "document/boring.h"
#include "document/samplexml.h"
#include "foundation/errors/errorlist.h"
#include "foundation/values/novalue.h"
#include "foundation/xml/xmlnode.h"
#include "stbtestsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

using namespace grundora::test;
using zandrel::NoValueDouble;
using S = TSoilPropertyData;

// The sample is named before fill runs, so a case may still change the name. It is copied into the
// boring only after fill, and that one sample is the whole boring. Tests that read a file on top
// rely on the name S-1 to have their values land in this sample.
grundora::TBoring boringWith(const std::function<void(S &)> &fill)
{
    grundora::TBoring boring;
    S sample;
    sample.sample_name = QStringLiteral("S-1");
    fill(sample);
    boring.samples.push_back(sample);
    return boring;
}

// The identity section has all six of its children even where the sample has no value for them,
// unlike the other sections, which show only what is present. It fits a sample holding nothing but
// its number; one with depths, codes or an order needs its own text, as in the first writing test.
const QString kSampleInfo = QStringLiteral("試料情報(試料番号=S-1 試料連番= 試料採取情報= 上端深度= 下端深度= 試料の状態=)");

// Reads the file text (UTF-8) into boring; the read's result.
bool readText(grundora::TBoring &boring, const QString &version, const QString &body)
{
    // The import mode is left at its default, under which samples already in the boring are kept
    // and filled. The tests that prepare a boring first depend on that.
    return ReadStbBytes(stbText(version, body), boring);
}

TEST(StbTestInfoWriting, SectionsAppearOnlyForValuesPresent)
{
    grundora::TBoring boring = boringWith([](S &s) {
        s.wet_density = 1.85;
        s.water_content_ratio = 45.23;
    });
    EXPECT_EQ(writtenTestInfo(boring, StbVersion400), kSampleInfo + " 一般(湿潤密度=1.850 自然含水比=45.2)");

    grundora::TBoring identity = boringWith([](S &s) {
        s.sample_number = 3;
        s.sampling_info_code = 1;
        s.status = 8;
        // Depths are padded to two decimals but not cut to them: 1.23456 keeps all its digits,
        // while -0.5 becomes -0.50.
        s.st_depth = zandrel::TDepth(1.23456);
        s.ed_depth = zandrel::TDepth(-0.5);
    });
    EXPECT_EQ(writtenTestInfo(identity, StbVersion300),
              "試料情報(試料番号=S-1 試料連番=3 試料採取情報=1 上端深度=1.23456 下端深度=-0.50 試料の状態=8)");
}

// Each number format of the file, at its edges.
TEST(StbTestInfoWriting, NumberFormats)
{
    struct Case
    {
        const char *name;
        // Sets a single value on the sample, so that the output holds one section besides the
        // identity.
        std::function<void(S &)> fill;
        // The text expected after kSampleInfo and one blank. The whole output is compared, so an
        // extra section or value fails the case too.
        const char *section;
    };
    // Three styles are covered. Fixed decimals keep zeros, and a large value changes to exponent
    // form with the same decimals, so 123456 gives 1.235E+05. The automatic style drops zeros, so
    // 2.0 gives 2. The exponent style has two decimals, but zero is a plain 0. 120.5 is exactly
    // halfway in binary, so 121 shows ties going away from zero; ties to even would give 120. A
    // limit of -1 is a value to write, not an empty one.
    const Case cases[] = {
        {"non_plastic_limit", [](S &s) { s.liquid_limit = -1; }, "コンシステンシー特性(液性限界=-1)"},
        {"zero_limit", [](S &s) { s.plastic_limit = 0; }, "コンシステンシー特性(塑性限界=0)"},
        {"fixed_keeps_zeros", [](S &s) { s.particle_density = 2.6; }, "一般(土粒子密度=2.600)"},
        {"fixed_rounds_half_away", [](S &s) { s.saturation = 99.95; }, "一般(飽和度=100.0)"},
        {"fixed_large_in_exponent_form", [](S &s) { s.wet_density = 123456; }, "一般(湿潤密度=1.235E+05)"},
        {"automatic_drops_zeros", [](S &s) { s.max_particle_size = 2.0; }, "粒度(最大粒径=2)"},
        {"automatic_keeps_digits", [](S &s) { s.d10 = 0.075; }, "粒度(D10=0.075)"},
        {"exponent_small", [](S &s) { s.consolidation_mass_compression_index = 0.0000123; },
         "圧密(体積圧縮係数=1.23E-05)"},
        {"exponent_large", [](S &s) { s.consolidation_mass_compression_index = 98000; },
         "圧密(体積圧縮係数=9.80E+04)"},
        {"exponent_zero", [](S &s) { s.consolidation_mass_compression_index = 0; }, "圧密(体積圧縮係数=0)"},
        {"no_decimals", [](S &s) { s.consolidation_coefficient = 120.5; }, "圧密(圧密係数=121)"},
        {"angles_two_decimals", [](S &s) { s.shear_total_angle = 18.3; }, "せん断(せん断抵抗角_全応力=18.30)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        grundora::TBoring boring = boringWith(c.fill);
        EXPECT_EQ(writtenTestInfo(boring, StbVersion400), kSampleInfo + u' ' + QString::fromUtf8(c.section));
    }
}

// Values derived from extreme ones can overflow; the file gets no text for them.
TEST(StbTestInfoWriting, NumbersThatAreNotFiniteAreNotWritten)
{
    grundora::TBoring boring;
    // Saturation is derived from water content times particle density over void ratio. With 1e300,
    // 1e300 and 1 the product is far beyond the largest double, about 1.8e308, and becomes
    // infinite although each stated number is finite.
    ASSERT_TRUE(ReadStbBytes(stbText(QStringLiteral("4.00"),
                                     stbTitle() + stbTest("S-1", "<一般><自然含水比>1e300</自然含水比>"
                                                                 "<土粒子密度>1e300</土粒子密度><間隙比>1</間隙比></一般>")),
                             boring));
    // The check that follows means something only if the saturation really is infinite; had it
    // merely been empty, its absence from the file would prove nothing.
    ASSERT_TRUE(std::isinf(boring.samples.front().saturation)) << "derived as the product of the two";
    boring.samples.front().permeability = std::numeric_limits<double>::quiet_NaN();
    // A specimen is counted by its place in the list, not by whether its value can be written. The
    // infinite strength therefore still yields a 一軸圧縮 element with three empty children, while the
    // NaN permeability leaves no 透水 section at all.
    boring.samples.front().uniaxial_compressions = {std::numeric_limits<double>::infinity()};
    EXPECT_EQ(writtenTestInfo(boring, StbVersion300),
              kSampleInfo + " 一般(土粒子密度=1.000E+300 自然含水比=1.0E+300 間隙比=1.000) "
                            "一軸圧縮(一軸圧縮強さ= 破壊ひずみ= E50=)");
}

// Entry k of the three lists makes up specimen k. The lists may differ in length, and a list that
// ends early gives an empty element, so all three children are written for each specimen.
TEST(StbTestInfoWriting, OneUnconfinedCompressionPerStrength)
{
    grundora::TBoring boring = boringWith([](S &s) {
        s.uniaxial_compressions = {45.2, 48.0, 50.25};
        s.fracture_strains = {3.5};
    });
    // 50.25 is exactly halfway in binary and is written as 50.3, so the tie goes away from zero
    // here as well.
    EXPECT_EQ(writtenTestInfo(boring, StbVersion400),
              kSampleInfo + " 一軸圧縮(一軸圧縮強さ=45.2 破壊ひずみ=3.5 E50=) 一軸圧縮(一軸圧縮強さ=48.0 破壊ひずみ= E50=)"
                            " 一軸圧縮(一軸圧縮強さ=50.3 破壊ひずみ= E50=)");

    grundora::TBoring longer = boringWith([](S &s) {
        s.uniaxial_compressions = {45.2};
        s.fracture_strains = {3.5, 4.0};
        s.e50s = {1.8, 2.0};
    });
    EXPECT_EQ(writtenTestInfo(longer, StbVersion400),
              kSampleInfo + " 一軸圧縮(一軸圧縮強さ=45.2 破壊ひずみ=3.5 E50=1.800)"
                            " 一軸圧縮(一軸圧縮強さ= 破壊ひずみ=4.0 E50=2.000)")
        << "a strain and E50 beyond the strengths are a specimen of their own";

    // NoValueDouble in the middle of a list holds a place. The E50 of 1.5 belongs to the second
    // specimen, which has no strength; skipping the empty strength would pair it with 50.0.
    grundora::TBoring gap = boringWith([](S &s) {
        s.uniaxial_compressions = {45.2, NoValueDouble, 50.0};
        s.e50s = {NoValueDouble, 1.5};
    });
    EXPECT_EQ(writtenTestInfo(gap, StbVersion300),
              kSampleInfo + " 一軸圧縮(一軸圧縮強さ=45.2 破壊ひずみ= E50=) 一軸圧縮(一軸圧縮強さ= 破壊ひずみ= E50=1.500)"
                            " 一軸圧縮(一軸圧縮強さ=50.0 破壊ひずみ= E50=)");
}

// The sample holds one value whatever the version. Version 3.00 states it in a unit 100 times
// smaller, so 1.0e-05 is written as 1.00E-03, and version 4.00 states it as held. Reading must
// divide by the same 100, which the PermeabilityCoefficient test checks.
TEST(StbTestInfoWriting, PermeabilityUnitByVersion)
{
    grundora::TBoring boring = boringWith([](S &s) {
        s.permeability = 1.0e-05;
        s.permeability_test_code = QStringLiteral("A1218");
    });
    EXPECT_EQ(writtenTestInfo(boring, StbVersion300), kSampleInfo + " 透水(透水試験方法コード=A1218 透水係数=1.00E-03)");
    EXPECT_EQ(writtenTestInfo(boring, StbVersion400), kSampleInfo + " 透水(透水試験方法コード=A1218 透水係数=1.00E-05)");
}

// A sample the sheet never touched holds the empty integer's text as its consolidation code: it is no code.
TEST(StbTestInfoWriting, EmptyIntegerConsolidationCodeIsNoCode)
{
    const QString emptyCode = QString::number(zandrel::NoValueInt);
    grundora::TBoring untouched = boringWith([&](S &s) { s.consolidation_test_code = emptyCode; });
    EXPECT_EQ(writtenTestInfo(untouched, StbVersion400), kSampleInfo);

    // Only the code is suppressed, not its section: the method beside it is still written.
    grundora::TBoring withMethod = boringWith([&](S &s) {
        s.consolidation_test_code = emptyCode;
        s.consolidation_test_method = QStringLiteral("段階載荷");
    });
    EXPECT_EQ(writtenTestInfo(withMethod, StbVersion400), kSampleInfo + " 圧密(圧密試験方法=段階載荷)");

    // The other form of an empty code, an empty string, must give the same output as the empty
    // integer's text.
    grundora::TBoring fresh = boringWith([](S &) {});
    EXPECT_EQ(writtenTestInfo(fresh, StbVersion400), kSampleInfo);
}

// A test goes to the sample of its number, not to one whose number begins alike; blanks at the ends make no other
// number, and the sample keeps its own.
TEST(StbTestInfoReading, SamplesFoundByNumberBlanksAtTheEndsAside)
{
    grundora::TBoring boring;
    S other;
    // S-10 stands before the sample sought, so a search that compared only the beginning of the
    // number would stop here and fill the wrong sample.
    other.sample_name = QStringLiteral("S-10");
    S existing;
    existing.sample_name = QStringLiteral("S-1 ");
    boring.samples = {other, existing};
    // Both tests go to the one held sample. Single values are filled first come, first served: 1.7
    // stays, 1.9 is passed over, and 1.2 is taken because the first test had no dry density.
    // Specimens add up instead, giving 40 and 42.
    ASSERT_TRUE(readText(boring, "4.00",
                         stbTitle()
                             + stbTest("S-1", "<一般><湿潤密度>1.7</湿潤密度></一般>"
                                              "<一軸圧縮><一軸圧縮強さ>40</一軸圧縮強さ></一軸圧縮>")
                             + stbTest("S-1", "<一般><湿潤密度>1.9</湿潤密度><乾燥密度>1.2</乾燥密度></一般>"
                                              "<一軸圧縮><一軸圧縮強さ>42</一軸圧縮強さ></一軸圧縮>")));
    ASSERT_EQ(boring.samples.size(), 2u) << "a number with a trailing blank is the same sample";
    EXPECT_TRUE(boring.samples[0].uniaxial_compressions.empty());
    const S &read = boring.samples[1];
    // The blank is ignored only for the comparison; the file's S-1 does not replace the number as
    // the boring has it.
    EXPECT_EQ(read.sample_name, "S-1 ");
    EXPECT_EQ(read.wet_density, 1.7) << "the second test fills only what the first left empty";
    EXPECT_EQ(read.dry_density, 1.2);
    EXPECT_EQ(read.uniaxial_compressions, (std::vector<double>{40, 42}));

    // A file of the same sample read again: the same samples; a strength the sample holds adds nothing, another
    // is appended.
    ASSERT_TRUE(readText(boring, "4.00",
                         stbTitle()
                             + stbTest("S-1", "<一軸圧縮><一軸圧縮強さ>44</一軸圧縮強さ></一軸圧縮>"
                                              "<一軸圧縮><一軸圧縮強さ>40</一軸圧縮強さ></一軸圧縮>")));
    EXPECT_EQ(boring.samples.size(), 2u);
    // The file gives 44 first and 40 second, while the sample has 40 first. Restated specimens are
    // thus found by value and not by position; comparing place by place would have added both.
    EXPECT_EQ(boring.samples[1].uniaxial_compressions, (std::vector<double>{40, 42, 44}));
}

// An empty number is a legitimate number that matches a sample with an empty name. The named
// sample A comes first and must be passed over.
TEST(StbTestInfoReading, EmptySampleNumberMatchesTheFirstUnnamedSample)
{
    grundora::TBoring boring;
    boring.samples.resize(2);
    boring.samples[0].sample_name = QStringLiteral("A");
    ASSERT_TRUE(readText(boring, "3.00", stbTitle() + stbTest("", "<一般><自然含水比>20</自然含水比></一般>")));
    ASSERT_EQ(boring.samples.size(), 2u);
    EXPECT_EQ(boring.samples[1].water_content_ratio, 20);

    // With no sample to match, the empty number creates one. This differs from a test whose number
    // element is absent, which fails the read.
    grundora::TBoring empty;
    ASSERT_TRUE(readText(empty, "3.00", stbTitle() + stbTest("")));
    EXPECT_EQ(empty.samples.size(), 1u);
}

// The test goes to the sample of its number and depths (a bottom that is no number is none).
TEST(StbTestInfoReading, SampleInformationOnlyWhereEmpty)
{
    // The top depth must equal the file's 1.5, since depths take part in finding the sample. The
    // order number 4 takes no part in it, and is there to show that the file's 9 does not replace
    // it.
    grundora::TBoring boring = boringWith([](S &s) {
        s.sample_number = 4;
        s.st_depth = zandrel::TDepth(QStringLiteral("1.5"));
    });
    // Each bad text tries one field: x is no code, abc is no depth, and 99999999999 is above
    // 2147483647, the largest 32-bit integer.
    ASSERT_TRUE(readText(boring, "3.00",
                         stbTitle()
                             + QStringLiteral("<試験情報><試料情報><試料番号>S-1</試料番号><試料連番>9</試料連番>"
                                              "<試料採取情報>x</試料採取情報><上端深度>1.5</上端深度>"
                                              "<下端深度>abc</下端深度><試料の状態>99999999999</試料の状態>"
                                              "</試料情報></試験情報>")));
    // The unreadable bottom counts as no bottom and so agrees with the held sample, which has
    // none. If it counted as a different depth, a second sample would appear here.
    ASSERT_EQ(boring.samples.size(), 1u);
    const S &sample = boring.samples.front();
    EXPECT_EQ(sample.sample_number, 4);
    EXPECT_EQ(sample.sampling_info_code, zandrel::NoValueInt);
    EXPECT_EQ(sample.status, zandrel::NoValueInt) << "beyond 32 bits is no integer, never a wrapped one";
    EXPECT_EQ(sample.st_depth.ToString(), "1.50");
    EXPECT_TRUE(sample.ed_depth.IsEmpty());
}

// The class name and permeability are held beforehand and must survive the file's values; the rest
// is empty and gets filled.
TEST(StbTestInfoReading, ValuesOnlyWhereEmptyAndDerivedAfterwards)
{
    grundora::TBoring boring = boringWith([](S &s) {
        s.class_name = QStringLiteral("砂");
        s.permeability = 2e-7;
    });
    ASSERT_TRUE(readText(boring, "4.00",
                         stbTitle()
                             + stbTest("S-1", "<一般><湿潤密度>1.85</湿潤密度><自然含水比>45.2</自然含水比>"
                                              "<土粒子密度>abc</土粒子密度></一般>"
                                              "<コンシステンシー特性><液性限界>-1</液性限界></コンシステンシー特性>"
                                              "<分類><地盤材料の分類名>粘土</地盤材料の分類名><分類記号>(CH)</分類記号></分類>"
                                              "<透水><透水係数>1.0E-05</透水係数></透水>")));
    const S &sample = boring.samples.front();
    EXPECT_EQ(sample.class_name, "砂");
    EXPECT_EQ(sample.symbol, "(CH)");
    // The -1 is taken in like any other number and must not be mistaken for an empty value; the
    // writing tests send it out again as -1.
    EXPECT_EQ(sample.liquid_limit, -1);
    EXPECT_EQ(sample.particle_density, NoValueDouble);
    EXPECT_EQ(sample.permeability, 2e-7) << "a permeability the sample has stays";
    // The file states no dry density. It is worked out once the stated values are in, as wet
    // density over one plus water content over 100: 1.85 / (1 + 0.452), about 1.274. The
    // comparison allows for rounding because the value is calculated rather than parsed.
    EXPECT_DOUBLE_EQ(sample.dry_density, 1.85 / 1.452);
}

// A merge names each value it fills into a sample the boring held, as the file states it; a value the sample keeps,
// one the read derives (乾燥密度) and one that is no number are not named so; a sample new to the boring is named as
// added, none of its values.
TEST(StbTestInfoReading, AMergeNamesEachValueItFillsIntoAHeldSample)
{
    const QString body = stbTitle()
                       + stbTest("S-1", "<一般><湿潤密度>1.85</湿潤密度><自然含水比>45.2</自然含水比>"
                                        "<土粒子密度>abc</土粒子密度></一般>"
                                        "<分類><地盤材料の分類名>粘土</地盤材料の分類名><分類記号>(CH)</分類記号></分類>"
                                        "<透水><透水係数>1.0E-05</透水係数></透水>");
    // Only the class name is held, so the file's 粘土 is the one readable value that must not appear
    // among those filled.
    grundora::TBoring boring = boringWith([](S &s) { s.class_name = QStringLiteral("砂"); });
    zandrel::TErrorCapture report;
    ASSERT_TRUE(readText(boring, "4.00", body));
    QStringList filled;
    // The kind leaves out the complaint about the text abc, which is a warning of another kind,
    // and the prefix keeps only rows that speak of a sample.
    for (const zandrel::TErrorObject &row : zandrel::WarningList()) {
        if (row.kind == zandrel::TEntryKind::TakenIn && row.message.startsWith(QStringLiteral("試料「")))
            filled << row.message;
    }
    const QString sample = QStringLiteral("試料「S-1」（深度なし）は");
    // The rows follow the order of the elements in the file and quote its own text: the
    // permeability appears as 1.0E-05, not as a number formatted anew.
    EXPECT_EQ(filled, (QStringList{sample + "湿潤密度が空のため、ファイルの「1.85」を取り込みました",
                                   sample + "自然含水比が空のため、ファイルの「45.2」を取り込みました",
                                   sample + "分類記号が空のため、ファイルの「(CH)」を取り込みました",
                                   sample + "透水係数が空のため、ファイルの「1.0E-05」を取り込みました"}));

    grundora::TBoring fresh;
    zandrel::TErrorCapture freshReport;
    ASSERT_TRUE(ReadStbBytes(stbText("4.00", body), fresh, StbImport::Merge));
    QStringList taken;
    // There is no test of the prefix this time, so the single row expected also shows that nothing
    // else was reported as taken in.
    for (const zandrel::TErrorObject &row : zandrel::WarningList()) {
        if (row.kind == zandrel::TEntryKind::TakenIn)
            taken << row.message;
    }
    EXPECT_EQ(taken, QStringList{QStringLiteral("試料「S-1」（深度なし）を室内試験に追加しました")});
}

// Version 3.00 divides by 100, so 1.0E-03 becomes 1.0e-05, and 4.00 takes the number as it stands.
// Exponents of three digits give no value even though 1.0E+120 and 1E-100 both fit a double, and
// an exponent of 2147483648, one above the largest 32-bit integer, must be refused rather than
// wrap.
TEST(StbTestInfoReading, PermeabilityCoefficient)
{
    struct Case
    {
        const char *version;
        const char *text;
        double expected;
    };
    const Case cases[] = {
        {"3.00", "1.0E-03", 1.0e-05}, {"4.00", "1.0E-05", 1.0e-05}, {"4.00", "2.35e-9", 2.35e-9},
        {"4.00", "0.000468", 4.68e-4}, {"4.00", "1.0E+120", NoValueDouble}, {"4.00", "1E-100", NoValueDouble},
        {"4.00", "1.0E+2147483648", NoValueDouble}, {"4.00", "abc", NoValueDouble}, {"3.00", "", NoValueDouble},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + c.text);
        // A new boring for each case matters, because a permeability left from an earlier case
        // would be kept and hide the result of this one.
        grundora::TBoring boring;
        ASSERT_TRUE(readText(boring, c.version,
                             stbTitle() + stbTest("S", QStringLiteral("<透水><透水係数>%1</透水係数></透水>")
                                                           .arg(QString::fromUtf8(c.text)))));
        EXPECT_DOUBLE_EQ(boring.samples.front().permeability, c.expected);
    }
}

// The consolidation code a new sample holds is empty, and so is the empty integer's text.
TEST(StbTestInfoReading, ConsolidationCodeIsTakenIntoAnEmptyCode)
{
    const QString file = stbTitle() + stbTest("S-1", "<圧密><圧密試験方法コード>A1217</圧密試験方法コード></圧密>");
    grundora::TBoring fresh;
    ASSERT_TRUE(readText(fresh, "4.00", file));
    EXPECT_EQ(fresh.samples.front().consolidation_test_code, "A1217");

    grundora::TBoring untouched = boringWith([](S &s) { s.consolidation_test_code = QString::number(zandrel::NoValueInt); });
    ASSERT_TRUE(readText(untouched, "4.00", file));
    EXPECT_EQ(untouched.samples.front().consolidation_test_code, "A1217");

    // A real code in the sample stays, so only the two empty forms above give way to the file's.
    grundora::TBoring coded = boringWith([](S &s) { s.consolidation_test_code = QStringLiteral("A1227"); });
    ASSERT_TRUE(readText(coded, "4.00", file));
    EXPECT_EQ(coded.samples.front().consolidation_test_code, "A1227");
}

// The sample's single angle is filled only when the file gives exactly one of the total and
// effective angles. With both, 18.3 and 30.5, there is no ground to choose and it stays empty; a
// strength alone gives no angle either.
TEST(StbTestInfoReading, ShearResistanceAngleFromTheOneAngleGiven)
{
    const std::pair<const char *, double> cases[] = {
        {"<せん断抵抗角_有効応力>30.5</せん断抵抗角_有効応力>", 30.5},
        {"<せん断抵抗角_全応力>18.3</せん断抵抗角_全応力>", 18.3},
        {"<せん断抵抗角_全応力>18.3</せん断抵抗角_全応力><せん断抵抗角_有効応力>30.5</せん断抵抗角_有効応力>", NoValueDouble},
        {"<せん断強さ_全応力>12</せん断強さ_全応力>", NoValueDouble},
    };
    for (const auto &[children, expected] : cases) {
        SCOPED_TRACE(children);
        grundora::TBoring boring;
        ASSERT_TRUE(readText(boring, "4.00",
                             stbTitle() + stbTest("S", QStringLiteral("<せん断>%1</せん断>").arg(QString::fromUtf8(children)))));
        EXPECT_EQ(boring.samples.front().shear_resistance_angle, expected);
    }
}

// Each 一軸圧縮 keeps its place in the three lists, with or without a strength.
TEST(StbTestInfoReading, UnconfinedCompressionSpecimens)
{
    struct Case
    {
        const char *name;
        const char *specimens;
        std::vector<double> strengths, strains, e50s;
    };
    // Stands for an empty place in the expected lists. The comparisons work because NoValueDouble
    // equals itself, which a NaN would not.
    const double E = NoValueDouble;
    // A list grows only as far as needed. An empty or unreadable strain or E50 adds an empty place
    // when its specimen has a strength, but nothing when it has none; an element left out adds
    // nothing. A later value fills up the places before it: a strain of 3.1 in the second specimen
    // gives {E, 3.1}. Specimens stating nothing count only if a value follows, so two of them
    // before 42 give {E, E, 42}, and one at the end leaves no trace.
    const Case cases[] = {
        {"strength_only", "<一軸圧縮><一軸圧縮強さ>40</一軸圧縮強さ></一軸圧縮>", {40}, {}, {}},
        {"empty_strain_appended", "<一軸圧縮><一軸圧縮強さ>40</一軸圧縮強さ><破壊ひずみ/><E50>x</E50></一軸圧縮>",
         {40}, {E}, {E}},
        {"strain_stays_with_its_specimen",
         "<一軸圧縮><一軸圧縮強さ>40</一軸圧縮強さ></一軸圧縮>"
         "<一軸圧縮><一軸圧縮強さ>42</一軸圧縮強さ><破壊ひずみ>3.1</破壊ひずみ><E50>2.5</E50></一軸圧縮>",
         {40, 42}, {E, 3.1}, {E, 2.5}},
        {"specimen_without_strength_first",
         "<一軸圧縮><破壊ひずみ>9.9</破壊ひずみ><E50>9.8</E50></一軸圧縮>"
         "<一軸圧縮><一軸圧縮強さ>42</一軸圧縮強さ><破壊ひずみ>3.1</破壊ひずみ></一軸圧縮>",
         {E, 42}, {9.9, 3.1}, {9.8}},
        {"strain_beyond_the_strengths",
         "<一軸圧縮><一軸圧縮強さ>40</一軸圧縮強さ><破壊ひずみ/><E50/></一軸圧縮>"
         "<一軸圧縮><一軸圧縮強さ/><破壊ひずみ>4.5</破壊ひずみ><E50/></一軸圧縮>",
         {40}, {E, 4.5}, {E}},
        {"e50_only", "<一軸圧縮><一軸圧縮強さ/><破壊ひずみ/><E50>1.2</E50></一軸圧縮>", {}, {}, {1.2}},
        {"a_specimen_stating_nothing_keeps_its_place",
         "<一軸圧縮><一軸圧縮強さ/><破壊ひずみ/><E50/></一軸圧縮>"
         "<一軸圧縮><一軸圧縮強さ>x</一軸圧縮強さ></一軸圧縮>"
         "<一軸圧縮><一軸圧縮強さ>42</一軸圧縮強さ></一軸圧縮>",
         {E, E, 42}, {}, {}},
        {"nothing_stated_at_the_end",
         "<一軸圧縮><一軸圧縮強さ>40</一軸圧縮強さ></一軸圧縮><一軸圧縮><一軸圧縮強さ/><破壊ひずみ/><E50/></一軸圧縮>",
         {40}, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        grundora::TBoring boring;
        ASSERT_TRUE(readText(boring, "4.00", stbTitle() + stbTest("S", QString::fromUtf8(c.specimens))));
        const S &sample = boring.samples.front();
        EXPECT_EQ(sample.uniaxial_compressions, c.strengths);
        EXPECT_EQ(sample.fracture_strains, c.strains);
        EXPECT_EQ(sample.e50s, c.e50s);
    }
}

// A second test of the same sample adds its specimens after every specimen read before, the longest list's too.
TEST(StbTestInfoReading, ASecondTestOfTheSampleAddsItsSpecimensAfterTheFirst)
{
    // After the first test the strengths have one entry but the strains two, so the second test
    // starts at the third place. The strengths get an empty place before the second 40; appending
    // to each list by its own length would pair that 40 with the strain 4.5.
    const QString specimens = QStringLiteral("<一軸圧縮><一軸圧縮強さ>40</一軸圧縮強さ><破壊ひずみ/><E50/></一軸圧縮>"
                                             "<一軸圧縮><一軸圧縮強さ/><破壊ひずみ>4.5</破壊ひずみ><E50/></一軸圧縮>");
    grundora::TBoring boring;
    ASSERT_TRUE(readText(boring, "4.00", stbTitle() + stbTest("S", specimens) + stbTest("S", specimens)));
    ASSERT_EQ(boring.samples.size(), 1u);
    const S &sample = boring.samples.front();
    const double E = NoValueDouble;
    // The 40 stands twice: specimens that the same file gave earlier are not treated as held ones
    // being restated, so equal specimens in two tests are all kept.
    EXPECT_EQ(sample.uniaxial_compressions, (std::vector<double>{40, E, 40}));
    EXPECT_EQ(sample.fracture_strains, (std::vector<double>{E, 4.5, E, 4.5}));
    EXPECT_EQ(sample.e50s, (std::vector<double>{E, E, E}));
}

// The specimens as the survey file holds them (read back from its "sample" element) go to a file of either
// version and come back in their places; the files keep to the layout. Once a strain or E50 beyond the strengths
// was not written, and a specimen without a strength was dropped on reading with its strain and E50.
TEST(StbTestInfoRoundTrip, EverySpecimenOfTheSurveyComesBack)
{
    struct SampleElement : zandrel::TXmlNode
    {
        SampleElement() { name = QStringLiteral("sample"); }
    };
    // Writes the sample to a survey element and reads it into a new one, so that lists are
    // compared in the form the survey file gives them.
    const auto throughSurvey = [](const S &sample) {
        SampleElement node;
        grundora::WriteSampleXml(node, sample);
        S read;
        grundora::ReadSampleXml(node, read);
        return read;
    };
    struct Case
    {
        const char *name;
        std::vector<double> strengths, strains, e50s;
    };
    const double E = NoValueDouble;
    const Case cases[] = {
        {"strengths_only", {45.2, 48.0}, {}, {}},
        {"strain_and_e50_beyond_the_strengths", {45.2}, {3.5, 4.0}, {1.8, 2.0}},
        {"an_empty_strength_between_others", {45.2, E, 50.0}, {3.5, 3.6, 3.7}, {E, 1.5}},
        {"strains_without_any_strength", {}, {3.5, E, 4.0}, {}},
        {"e50_beyond_the_strains", {45.2}, {3.5}, {1.8, E, 2.5}},
    };
    for (const Case &c : cases) {
        for (int version : {StbVersion300, StbVersion400}) {
            SCOPED_TRACE(std::string(c.name) + " as " + std::to_string(version));
            S original;
            original.sample_name = QStringLiteral("S-1");
            original.uniaxial_compressions = c.strengths;
            original.fracture_strains = c.strains;
            original.e50s = c.e50s;
            // The survey form, not the original, is what the result is measured against, so any
            // change the survey itself makes to the lists is not blamed on the exchange file.
            const S survey = throughSurvey(original);
            grundora::TBoring boring;
            boring.samples.push_back(survey);
            QByteArray bytes;
            ASSERT_TRUE(WriteStbBytes(bytes, boring, version));
            // The layout check runs only where xmllint is available; the comparison of the lists
            // below does not depend on it.
            if (haveXmllint()) {
                EXPECT_TRUE(validatesAgainstDtd(bytes, version));
            }
            grundora::TBoring read;
            ASSERT_TRUE(ReadStbBytes(bytes, read, StbImport::AsNew));
            ASSERT_EQ(read.samples.size(), 1u);
            // The lists can differ in trailing empty places straight after the read. Strengths of
            // 45.2 and 48.0 alone are written with empty strain and E50 elements, which come back
            // as {E, E} where the original had empty lists. Passing through the survey brings both
            // sides to the same form.
            const S back = throughSurvey(read.samples.front());
            EXPECT_EQ(back.uniaxial_compressions, survey.uniaxial_compressions);
            EXPECT_EQ(back.fracture_strains, survey.fracture_strains);
            EXPECT_EQ(back.e50s, survey.e50s);
            EXPECT_EQ(back.SpecimenCount(), survey.SpecimenCount());
        }
    }
}

// A number whose text is no number stays empty, as the sample holds no text there, and the import report names
// the element and the text; a blank text is no value and is not named.
TEST(StbTestInfoReading, ATextThatIsNoNumberIsNamed)
{
    struct Case
    {
        const char *name;
        const char *file;
        const char *warning;
        // Tells whether the refused value left its field empty. It takes the whole boring because
        // the elevation belongs to the log and not to a sample.
        std::function<bool(const grundora::TBoring &)> empty;
    };
    // The return type is spelled out so that the lambda gives a reference into the boring; without
    // it the sample would be copied on each call.
    const auto first = [](const grundora::TBoring &b) -> const S & { return b.samples.front(); };
    // The whole text has to be a number, so 1.0m and 1,5 are refused and not read as far as they
    // go, and 1e400 is refused for exceeding the range of double. What empty means depends on the
    // field: a bad strength alone leaves no list, whereas a bad strain or E50 beside a strength
    // leaves one empty place.
    const Case cases[] = {
        {"section_number",
         "<試験情報><試料情報><試料番号>T-1</試料番号></試料情報><一般><湿潤密度>x</湿潤密度></一般></試験情報>",
         "試料「T-1」の湿潤密度の「x」は数値として読めません",
         [&](const grundora::TBoring &b) { return first(b).wet_density == NoValueDouble; }},
        {"strength", "<試験情報><試料情報><試料番号>T-1</試料番号></試料情報>"
                     "<一軸圧縮><一軸圧縮強さ>四十</一軸圧縮強さ></一軸圧縮></試験情報>",
         "試料「T-1」の一軸圧縮強さの「四十」は数値として読めません",
         [&](const grundora::TBoring &b) { return first(b).uniaxial_compressions.empty(); }},
        {"strain_beside_a_strength", "<試験情報><試料情報><試料番号>T-1</試料番号></試料情報>"
                                     "<一軸圧縮><一軸圧縮強さ>40</一軸圧縮強さ><破壊ひずみ>1,5</破壊ひずみ></一軸圧縮></試験情報>",
         "試料「T-1」の破壊ひずみの「1,5」は数値として読めません",
         [&](const grundora::TBoring &b) { return first(b).fracture_strains == std::vector<double>{NoValueDouble}; }},
        {"e50_beyond_double", "<試験情報><試料情報><試料番号>T-1</試料番号></試料情報>"
                              "<一軸圧縮><一軸圧縮強さ>40</一軸圧縮強さ><E50>1e400</E50></一軸圧縮></試験情報>",
         "試料「T-1」のE50の「1e400」は数値として読めません",
         [&](const grundora::TBoring &b) { return first(b).e50s == std::vector<double>{NoValueDouble}; }},
        {"permeability", "<試験情報><試料情報><試料番号>T-1</試料番号></試料情報><透水><透水係数>abc</透水係数></透水></試験情報>",
         "試料「T-1」の透水係数の「abc」は数値として読めません",
         [&](const grundora::TBoring &b) { return first(b).permeability == NoValueDouble; }},
        {"sample_order", "<試験情報><試料情報><試料番号>T-1</試料番号><試料連番>一</試料連番></試料情報></試験情報>",
         "試料「T-1」の試料連番の「一」は数値として読めません",
         [&](const grundora::TBoring &b) { return first(b).sample_number == zandrel::NoValueInt; }},
        {"top_depth", "<試験情報><試料情報><試料番号>T-1</試料番号><上端深度>1.0m</上端深度></試料情報></試験情報>",
         "試料「T-1」の上端深度の「1.0m」は数値として読めません",
         [&](const grundora::TBoring &b) { return first(b).st_depth.IsEmpty(); }},
        {"elevation", "<試験情報><試料情報><試料番号>T-1</試料番号></試料情報></試験情報>", "標高の「abc」は数値として読めません",
         [](const grundora::TBoring &b) { return b.log.info.groundElevation.IsEmpty(); }},
        {"blank_is_no_value", "<試験情報><試料情報><試料番号>T-1</試料番号><試料連番> </試料連番></試料情報>"
                              "<一般><湿潤密度/></一般></試験情報>",
         "", [&](const grundora::TBoring &b) { return first(b).sample_number == zandrel::NoValueInt; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The bad elevation sits in the title, outside the test text in c.file, so this case is
        // picked out by its name. Renaming it in the table would give it the ordinary title and no
        // warning.
        const QString title = QString::fromUtf8(c.name) == u"elevation"
                                  ? QStringLiteral("<標題情報><位置情報><標高>abc</標高></位置情報></標題情報>")
                                  : stbTitle();
        grundora::TBoring boring;
        // Declared outside the block because the messages must be copied out before the scope,
        // which owns the lists, ends.
        QStringList warnings;
        {
            zandrel::TErrorScope scope;
            ASSERT_TRUE(readText(boring, "4.00", title + QString::fromUtf8(c.file)));
            // The sample the read adds is named under its own kind.
            for (const zandrel::TErrorObject &entry : scope.lists().warnings) {
                if (entry.kind != zandrel::TEntryKind::TakenIn)
                    warnings << entry.message;
            }
        }
        // An empty expected text means no warning at all, not one warning with an empty message.
        EXPECT_EQ(warnings, *c.warning ? QStringList{QString::fromUtf8(c.warning)} : QStringList{});
        EXPECT_TRUE(c.empty(boring));
    }
}

// The number may be missing in two ways: no 試料情報 at all, or one without 試料番号. Either stops the
// read where it stands.
TEST(StbTestInfoReading, TestWithoutSampleNumberFailsTheRead)
{
    for (const char *test : {"<試験情報><一般/></試験情報>", "<試験情報><試料情報><上端深度>1</上端深度></試料情報></試験情報>"}) {
        SCOPED_TRACE(test);
        grundora::TBoring boring;
        // The faulty test stands between A and B, so the result shows both sides of the failure: A
        // is not taken back, and B is not reached.
        EXPECT_FALSE(readText(boring, "4.00", stbTitle() + stbTest("A") + QString::fromUtf8(test) + stbTest("B")));
        ASSERT_EQ(boring.samples.size(), 1u) << "the samples read before stay";
        EXPECT_EQ(boring.samples.front().sample_name, "A");
    }
}

} // namespace
