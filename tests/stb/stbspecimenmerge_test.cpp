// Tests of a file merged into a boring whose samples already hold unconfined compression specimens: a specimen of
// the file that restates one held (in any order) adds nothing, every other is added after them, and the import
// report names each sample that got more and each specimen added, once.

#include "stb/stbio.h"

#include "boringdata/soilpropertydata.h"
#include "document/boring.h"
#include "foundation/errors/errorlist.h"
#include "foundation/values/novalue.h"
#include "stbtestsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>
#include <vector>

namespace {

using grundora::test::stbTest;
using grundora::test::stbText;
using grundora::test::stbTitle;
using S = TSoilPropertyData;

S sampleWithStrengths(const char *name, const char *top, const char *bottom, std::vector<double> strengths)
{
    S sample;
    sample.sample_name = QString::fromUtf8(name);
    sample.st_depth = zandrel::TDepth(QString::fromUtf8(top));
    sample.ed_depth = zandrel::TDepth(QString::fromUtf8(bottom));
    sample.uniaxial_compressions = std::move(strengths);
    return sample;
}

QString added(const char *sample, const char *depths, int held, int more)
{
    return QStringLiteral("試料「%1」（%2）は一軸圧縮試験の供試体を既に%3件持っているため、ファイルの%4件をその後に追加しました")
        .arg(QString::fromUtf8(sample), QString::fromUtf8(depths))
        .arg(held)
        .arg(more);
}

// "試料「P-1」（深度1.00～1.80）の供試体<n>は<value>が「<held>」ですが、ファイルの供試体<k>（追加した供試体<m>）は「<stated>」です"
QString differs(int specimen, const char *value, const char *held, int fileSpecimen, int addedAs, const char *stated)
{
    const QString heldText = held ? QStringLiteral("が「%1」です").arg(QString::fromUtf8(held)) : QStringLiteral("がありません");
    return QStringLiteral("試料「P-1」（深度1.00～1.80）の供試体%1は%2%3が、ファイルの供試体%4（追加した供試体%5）は「%6」です")
        .arg(QString::number(specimen), QString::fromUtf8(value), heldText, QString::number(fileSpecimen),
             QString::number(addedAs), QString::fromUtf8(stated));
}

// "試料「P-1」（深度1.00～1.80）のファイルの供試体<k>（<values>）を供試体<m>として追加しました"
QString addedAs(int fileSpecimen, const char *values, int place)
{
    return QStringLiteral("試料「P-1」（深度1.00～1.80）のファイルの供試体%1（%2）を供試体%3として追加しました")
        .arg(QString::number(fileSpecimen), QString::fromUtf8(values), QString::number(place));
}

// A test of P-1 at 1.00 to 1.80 m holding the strengths.
QString testOfP1(const std::vector<double> &strengths)
{
    QString sections;
    for (const double strength : strengths)
        sections += QStringLiteral("<一軸圧縮><一軸圧縮強さ>%1</一軸圧縮強さ></一軸圧縮>").arg(strength);
    return QStringLiteral("<試験情報><試料情報><試料番号>P-1</試料番号><上端深度>1.00</上端深度><下端深度>1.80</下端深度>"
                          "</試料情報>%1</試験情報>")
        .arg(sections);
}

// A file written from a boring and merged back into it: every sample keeps its place and its specimens, which the
// file restates, and the report says nothing.
TEST(StbSpecimenMerge, AFileMergedIntoItsOwnBoringAddsNoSpecimen)
{
    for (const int version : {StbVersion300, StbVersion400}) {
        SCOPED_TRACE(version);
        grundora::TBoring boring;
        boring.samples = {sampleWithStrengths("P-1", "1.00", "1.80", {45.2, 48.0, 50.3}), sampleWithStrengths("P-2", "3.00", "3.80", {}),
                          sampleWithStrengths("P-3", "", "", {12.5})};
        boring.samples[0].fracture_strains = {2.1, 2.4, 2.0};
        boring.samples[0].e50s = {3.5, 3.9, 4.2};
        boring.samples[1].water_content_ratio = 30;
        QByteArray bytes;
        ASSERT_TRUE(WriteStbBytes(bytes, boring, version));

        const QString before = grundora::test::dumpStbBoring(boring);
        zandrel::TErrorCapture report;
        ASSERT_TRUE(ReadStbBytes(bytes, boring, StbImport::Merge));
        EXPECT_EQ(grundora::test::dumpStbBoring(boring), before);
        EXPECT_EQ(report.warnings(), QStringList());
        EXPECT_TRUE(report.errors().isEmpty());
    }
}

// Held specimens {strength, strain, E50} (kNoValue for a value one lacks) restated by a file in every order: the
// sample keeps its lists as they were, and the report says nothing.
TEST(StbSpecimenMerge, SpecimensRestatedInAnyOrderAddNone)
{
    constexpr double kNoValue = zandrel::NoValueDouble;
    const std::vector<std::vector<std::array<double, 3>>> sets = {
        {{45.2, 2.1, 3.5}, {48.0, 2.4, 3.9}},
        {{45.2, 2.1, 3.5}, {48.0, kNoValue, 3.9}, {50.3, 2.0, kNoValue}},
        {{45.2, 2.1, 3.5}, {45.2, 2.1, 3.5}, {45.2, 2.4, 3.5}, {47.1, 1.9, 3.7}}, // one specimen twice
    };
    for (const auto &specimens : sets) {
        std::vector<std::size_t> order(specimens.size());
        std::iota(order.begin(), order.end(), std::size_t(0));
        do {
            SCOPED_TRACE(::testing::PrintToString(order));
            grundora::TBoring boring;
            S &held = boring.samples.emplace_back(sampleWithStrengths("P-1", "1.00", "1.80", {}));
            for (const auto &[strength, strain, e50] : specimens) {
                held.uniaxial_compressions.push_back(strength);
                held.fracture_strains.push_back(strain);
                held.e50s.push_back(e50);
            }
            grundora::TBoring file = boring;
            S &stated = file.samples[0];
            for (std::size_t k = 0; k < order.size(); ++k) {
                stated.uniaxial_compressions[k] = specimens[order[k]][0];
                stated.fracture_strains[k] = specimens[order[k]][1];
                stated.e50s[k] = specimens[order[k]][2];
            }
            QByteArray bytes;
            ASSERT_TRUE(WriteStbBytes(bytes, file, StbVersion400));
            const QString before = grundora::test::dumpStbBoring(boring);
            zandrel::TErrorCapture report;
            ASSERT_TRUE(ReadStbBytes(bytes, boring, StbImport::Merge));
            EXPECT_EQ(grundora::test::dumpStbBoring(boring), before);
            EXPECT_EQ(report.warnings(), QStringList());
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

// Only a sample that held specimens before the read and got more is named, once, with all the file added to it.
TEST(StbSpecimenMerge, OnlyASampleThatHeldSpecimensAndGotMoreIsNamed)
{
    const QString sameTwice = QStringLiteral("試料「P-1」（深度1.00～1.80）は試料番号と深度が同じ試験情報が複数あるため、"
                                             "同じ試料の試験として一つの試料に読み込みました");
    // The file's Q-9 is new to the boring, and named where it is read; the specimens after every test.
    const QString q9 = QStringLiteral("試料「Q-9」（深度なし）を室内試験に追加しました");
    const struct
    {
        const char *name;
        std::vector<double> held; // P-1's strengths before the read; no P-1 in the boring when empty
        QString tests;
        std::vector<double> strengths;
        QStringList warnings;
    } cases[] = {
        {"held_and_added", {20.0, 21.0}, testOfP1({30.0}), {20.0, 21.0, 30.0},
         {q9, added("P-1", "深度1.00～1.80", 2, 1), differs(1, "一軸圧縮強さ", "20.0", 1, 3, "30.0")}},
        {"held_and_restated", {20.0, 21.0}, testOfP1({21.0}), {20.0, 21.0}, {q9}},
        {"held_nothing_added", {20.0}, testOfP1({}), {20.0}, {q9}},
        {"two_tests_of_the_file", {20.0}, testOfP1({30.0}) + testOfP1({31.0, 20.0}),
         {20.0, 30.0, 31.0},
         {sameTwice, q9, added("P-1", "深度1.00～1.80", 1, 2), addedAs(1, "一軸圧縮強さ「30.0」", 2),
          addedAs(2, "一軸圧縮強さ「31.0」", 3)}},
        {"a_new_sample_of_the_file", {}, testOfP1({30.0}) + testOfP1({31.0}), {30.0, 31.0},
         {QStringLiteral("試料「P-1」（深度1.00～1.80）を室内試験に追加しました"), sameTwice, q9}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        grundora::TBoring boring;
        if (!c.held.empty())
            boring.samples = {sampleWithStrengths("P-1", "1.00", "1.80", c.held)};
        boring.samples.push_back(sampleWithStrengths("P-2", "", "", {50.0}));
        zandrel::TErrorCapture report;
        ASSERT_TRUE(ReadStbBytes(stbText(QStringLiteral("4.00"), stbTitle() + c.tests + stbTest(QStringLiteral("Q-9"))),
                                 boring));
        const auto p1 = std::ranges::find(boring.samples, QStringLiteral("P-1"), &S::sample_name);
        ASSERT_NE(p1, boring.samples.end());
        EXPECT_EQ(p1->uniaxial_compressions, c.strengths);
        EXPECT_EQ(report.warnings(), c.warnings);
    }
}

// A specimen of the file's: its three values as texts, "" for an element left empty, nullptr for one left out.
struct Specimen
{
    const char *strength;
    const char *strain = nullptr;
    const char *e50 = nullptr;
};

QString testOfP1WithSpecimens(const std::vector<Specimen> &specimens)
{
    QString sections;
    for (const Specimen &specimen : specimens) {
        sections += QStringLiteral("<一軸圧縮>");
        for (const auto &[name, text] : {std::pair{"一軸圧縮強さ", specimen.strength}, {"破壊ひずみ", specimen.strain},
                                         {"E50", specimen.e50}}) {
            if (text)
                sections += QStringLiteral("<%1>%2</%1>").arg(QString::fromUtf8(name), QString::fromUtf8(text));
        }
        sections += QStringLiteral("</一軸圧縮>");
    }
    return QStringLiteral("<試験情報><試料情報><試料番号>P-1</試料番号><上端深度>1.00</上端深度><下端深度>1.80</下端深度>"
                          "</試料情報>%1</試験情報>")
        .arg(sections);
}

// A corrected file merged back: a specimen of the file that restates a held one (each value alike at the precision
// the file writes, a value the file leaves empty stating nothing, each held specimen restated once, alike ones
// first) adds nothing; every other is added after those held and named once, with the values it differs in from a
// held specimen no specimen of the file restated (in order), or with its own values where none is left.
TEST(StbSpecimenMerge, ASpecimenThatDiffersFromThoseHeldIsAddedAndNamedOnce)
{
    const QString held = QStringLiteral("試料「P-1」（深度1.00～1.80）の供試体%1は");
    const struct
    {
        const char *name;
        std::vector<Specimen> file;
        std::size_t specimens; // the sample's afterwards
        QStringList warnings;
    } cases[] = {
        {"the_same_specimens", {{"45.2", "2.1", "3.500"}, {"48.0", "", "3.900"}}, 2, {}},
        {"the_same_at_the_precision_written", {{"45.20", "2.10", "3.5"}, {"48", "", "3.9"}}, 2, {}},
        {"values_the_file_leaves_empty", {{"45.2", "", ""}, {"48.0"}}, 2, {}},
        {"an_element_stating_nothing", {{"45.2", "2.1", "3.500"}, {"", "", ""}, {"48.0", "", "3.900"}}, 2, {}},
        {"a_changed_strength", {{"45.2", "2.1", "3.500"}, {"46.0", "", "3.900"}}, 3,
         {added("P-1", "深度1.00～1.80", 2, 1), differs(2, "一軸圧縮強さ", "48.0", 2, 3, "46.0")}},
        {"a_changed_strain_and_e50", {{"45.2", "2.2", "3.500"}, {"48.0", "", "4.000"}}, 4,
         {added("P-1", "深度1.00～1.80", 2, 2), differs(1, "破壊ひずみ", "2.1", 1, 3, "2.2"),
          differs(2, "E50", "3.900", 2, 4, "4.000")}},
        {"restated_in_another_order_one_changed", {{"48.0", "", "3.900"}, {"45.2", "2.2", "3.500"}}, 3,
         {added("P-1", "深度1.00～1.80", 2, 1), differs(1, "破壊ひずみ", "2.1", 2, 3, "2.2")}},
        {"several_values_of_one_specimen", {{"46.0", "2.2", "3.500"}, {"48.0", "", "3.900"}}, 3,
         {added("P-1", "深度1.00～1.80", 2, 1),
          held.arg(1) + QStringLiteral("一軸圧縮強さが「45.2」、破壊ひずみが「2.1」ですが、ファイルの供試体1（追加した供試体3）は"
                                       "一軸圧縮強さが「46.0」、破壊ひずみが「2.2」です")}},
        {"several_values_one_the_boring_lacks", {{"45.2", "2.1", "3.500"}, {"49.0", "2.5", "3.900"}}, 3,
         {added("P-1", "深度1.00～1.80", 2, 1),
          held.arg(2) + QStringLiteral("一軸圧縮強さが「48.0」、破壊ひずみが空ですが、ファイルの供試体2（追加した供試体3）は"
                                       "一軸圧縮強さが「49.0」、破壊ひずみが「2.5」です")}},
        {"a_value_the_boring_left_empty", {{"45.2", "2.1", "3.500"}, {"48.0", "2.5", "3.900"}}, 3,
         {added("P-1", "深度1.00～1.80", 2, 1), differs(2, "破壊ひずみ", nullptr, 2, 3, "2.5")}},
        {"a_specimen_beyond_those_held", {{"45.2", "2.1", "3.500"}, {"48.0", "", "3.900"}, {"52.0"}}, 3,
         {added("P-1", "深度1.00～1.80", 2, 1), addedAs(3, "一軸圧縮強さ「52.0」", 3)}},
        {"fewer_specimens", {{"40.0"}}, 3,
         {added("P-1", "深度1.00～1.80", 2, 1), differs(1, "一軸圧縮強さ", "45.2", 1, 3, "40.0")}},
        {"an_alike_specimen_restates_first", {{"45.2", "", ""}, {"45.2", "2.1", "3.500"}}, 3,
         {added("P-1", "深度1.00～1.80", 2, 1), differs(2, "一軸圧縮強さ", "48.0", 1, 3, "45.2")}},
        {"a_text_that_is_no_number", {{"abc", "2.1", "3.500"}, {"48.0", "", "3.900"}}, 3,
         {QStringLiteral("試料「P-1」の一軸圧縮強さの「abc」は数値として読めません"), added("P-1", "深度1.00～1.80", 2, 1),
          addedAs(1, "破壊ひずみ「2.1」、E50「3.500」", 3)}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        grundora::TBoring boring;
        boring.samples = {sampleWithStrengths("P-1", "1.00", "1.80", {45.2, 48.0})};
        boring.samples[0].fracture_strains = {2.1};
        boring.samples[0].e50s = {3.5, 3.9};
        const S before = boring.samples[0];
        zandrel::TErrorCapture report;
        ASSERT_TRUE(ReadStbBytes(stbText(QStringLiteral("4.00"), stbTitle() + testOfP1WithSpecimens(c.file)), boring));
        const S &sample = boring.samples[0];
        EXPECT_EQ(sample.SpecimenCount(), c.specimens);
        if (c.specimens == 2) {
            EXPECT_EQ(sample.uniaxial_compressions, before.uniaxial_compressions);
            EXPECT_EQ(sample.fracture_strains, before.fracture_strains);
            EXPECT_EQ(sample.e50s, before.e50s);
        }
        EXPECT_EQ(report.warnings(), c.warnings);
    }
}

} // namespace
