// Tests of a file merged into a boring whose samples already hold unconfined compression specimens: the file's
// specimens are added after them, and the import report names each sample that got more.

#include "stb/stbio.h"

#include "boringdata/soilpropertydata.h"
#include "document/boring.h"
#include "foundation/errors/errorlist.h"
#include "stbtestsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// "試料「P-1」（深度1.00～1.80）の供試体<n>は<value>が「<held>」ですが、ファイルの供試体<n>（追加した供試体<m>）は「<stated>」です"
QString differs(int specimen, const char *value, const char *held, int addedAs, const char *stated)
{
    const QString heldText = held ? QStringLiteral("が「%1」です").arg(QString::fromUtf8(held)) : QStringLiteral("がありません");
    return QStringLiteral("試料「P-1」（深度1.00～1.80）の供試体%1は%2%3が、ファイルの供試体%1（追加した供試体%4）は「%5」です")
        .arg(QString::number(specimen), QString::fromUtf8(value), heldText, QString::number(addedAs),
             QString::fromUtf8(stated));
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

// A file written from a boring and merged back into it: every sample keeps its place and gets its specimens again
// after those it holds (the file cannot tell a corrected test from the one held), and each such sample is named.
TEST(StbSpecimenMerge, AFileMergedIntoItsOwnBoringNamesEverySampleItAddedTo)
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

        zandrel::TErrorCapture report;
        ASSERT_TRUE(ReadStbBytes(bytes, boring, StbImport::Merge));
        ASSERT_EQ(boring.samples.size(), 3u);
        const S &first = boring.samples[0];
        EXPECT_EQ(first.uniaxial_compressions, (std::vector<double>{45.2, 48.0, 50.3, 45.2, 48.0, 50.3}));
        EXPECT_EQ(first.fracture_strains, (std::vector<double>{2.1, 2.4, 2.0, 2.1, 2.4, 2.0}));
        EXPECT_EQ(first.e50s, (std::vector<double>{3.5, 3.9, 4.2, 3.5, 3.9, 4.2}));
        EXPECT_TRUE(boring.samples[1].uniaxial_compressions.empty());
        EXPECT_EQ(boring.samples[2].uniaxial_compressions, (std::vector<double>{12.5, 12.5}));
        EXPECT_EQ(report.warnings(),
                  (QStringList{added("P-1", "深度1.00～1.80", 3, 3), added("P-3", "深度なし", 1, 1)}));
        EXPECT_TRUE(report.errors().isEmpty());
    }
}

// Only a sample that held specimens before the read and got more is named, once, with all the file added to it.
TEST(StbSpecimenMerge, OnlyASampleThatHeldSpecimensAndGotMoreIsNamed)
{
    const QString sameTwice = QStringLiteral("試料「P-1」（深度1.00～1.80）は試料番号と深度が同じ試験情報が複数あるため、"
                                             "同じ試料の試験として一つの試料に読み込みました");
    const struct
    {
        const char *name;
        std::vector<double> held; // P-1's strengths before the read; no P-1 in the boring when empty
        QString tests;
        std::vector<double> strengths;
        QStringList warnings;
    } cases[] = {
        {"held_and_added", {20.0, 21.0}, testOfP1({30.0}), {20.0, 21.0, 30.0},
         {added("P-1", "深度1.00～1.80", 2, 1), differs(1, "一軸圧縮強さ", "20.0", 3, "30.0")}},
        {"held_nothing_added", {20.0}, testOfP1({}), {20.0}, {}},
        {"two_tests_of_the_file", {20.0}, testOfP1({30.0}) + testOfP1({31.0, 32.0}),
         {20.0, 30.0, 31.0, 32.0}, {sameTwice, added("P-1", "深度1.00～1.80", 1, 3), differs(1, "一軸圧縮強さ", "20.0", 2, "30.0")}},
        {"a_new_sample_of_the_file", {}, testOfP1({30.0}) + testOfP1({31.0}), {30.0, 31.0},
         {sameTwice}},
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

// A corrected file merged back: its specimens are added after those held, and each value of a specimen that differs
// from the held specimen at its place is named with both (at the precision the file writes; a value the file leaves
// empty states nothing; a specimen beyond those held has nothing to differ from).
TEST(StbSpecimenMerge, ASpecimenValueThatDiffersFromTheOneHeldIsNamed)
{
    const struct
    {
        const char *name;
        std::vector<Specimen> file;
        QStringList warnings; // after the count of added specimens
    } cases[] = {
        {"the_same_specimens", {{"45.2", "2.1", "3.500"}, {"48.0", "", "3.900"}}, {}},
        {"a_changed_strength", {{"45.2", "2.1", "3.500"}, {"46.0", "", "3.900"}},
         {differs(2, "一軸圧縮強さ", "48.0", 4, "46.0")}},
        {"the_same_at_the_precision_written", {{"45.20", "2.10", "3.5"}, {"48", "", "3.9"}}, {}},
        {"a_changed_strain_and_e50", {{"45.2", "2.2", "3.500"}, {"48.0", "", "4.000"}},
         {differs(1, "破壊ひずみ", "2.1", 3, "2.2"), differs(2, "E50", "3.900", 4, "4.000")}},
        {"values_the_file_leaves_empty", {{"45.2", "", ""}, {"48.0"}}, {}},
        {"a_specimen_beyond_those_held", {{"45.2", "2.1", "3.500"}, {"48.0", "", "3.900"}, {"52.0"}}, {}},
        {"fewer_specimens", {{"40.0"}}, {differs(1, "一軸圧縮強さ", "45.2", 3, "40.0")}},
        {"a_value_the_boring_left_empty", {{"45.2", "2.1", "3.500"}, {"48.0", "2.5", "3.900"}},
         {differs(2, "破壊ひずみ", nullptr, 4, "2.5")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        grundora::TBoring boring;
        boring.samples = {sampleWithStrengths("P-1", "1.00", "1.80", {45.2, 48.0})};
        boring.samples[0].fracture_strains = {2.1};
        boring.samples[0].e50s = {3.5, 3.9};
        zandrel::TErrorCapture report;
        ASSERT_TRUE(ReadStbBytes(stbText(QStringLiteral("4.00"), stbTitle() + testOfP1WithSpecimens(c.file)), boring));
        QStringList expected{added("P-1", "深度1.00～1.80", 2, int(boring.samples[0].SpecimenCount()) - 2)};
        expected << c.warnings;
        EXPECT_EQ(report.warnings(), expected);
    }
}

} // namespace
