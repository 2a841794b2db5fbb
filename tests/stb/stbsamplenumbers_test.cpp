// Tests of one sample number: which sample a file's test goes to when samples share a number, and what the
// import report says of those the file does not tell apart.

#include "stb/stbio.h"

#include "boringdata/soilpropertydata.h"
#include "document/boring.h"
#include "foundation/errors/errorlist.h"
#include "foundation/values/novalue.h"
#include "stbtestsupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using grundora::test::stbText;
using grundora::test::stbTitle;
using S = TSoilPropertyData;

S sampleAt(const char *name, const char *top, const char *bottom)
{
    S sample;
    sample.sample_name = QString::fromUtf8(name);
    sample.st_depth = zandrel::TDepth(QString::fromUtf8(top));
    sample.ed_depth = zandrel::TDepth(QString::fromUtf8(bottom));
    return sample;
}

// A test of the sample at its depths (either may be empty) holding its water content.
QString testAt(const char *name, const char *top, const char *bottom, int waterContent)
{
    return QStringLiteral("<試験情報><試料情報><試料番号>%1</試料番号><上端深度>%2</上端深度><下端深度>%3</下端深度>"
                          "</試料情報><一般><自然含水比>%4</自然含水比></一般></試験情報>")
        .arg(QString::fromUtf8(name), QString::fromUtf8(top), QString::fromUtf8(bottom))
        .arg(waterContent);
}

// "P-1 1.00-1.80 w=20" per sample ("w=" for no water content).
QStringList describe(const grundora::TBoring &boring)
{
    QStringList lines;
    for (const S &sample : boring.samples) {
        lines.append(QStringLiteral("%1 %2-%3 w=%4")
                         .arg(sample.sample_name, sample.st_depth.ToString(), sample.ed_depth.ToString())
                         .arg(zandrel::IsNoValueDouble(sample.water_content_ratio)
                                  ? QString()
                                  : QString::number(sample.water_content_ratio)));
    }
    return lines;
}

// Two samples of one number at other depths (a survey's slip that real files hold: P.11-1 at 1.00 m and at
// 10.00 m) go to a file as two tests and come back as two samples: the second test was taken for another test of
// the first, which got the values of both while the other was gone, without a word.
TEST(StbSampleNumbers, TwoSamplesOfOneNumberComeBackThroughAFile)
{
    for (const int version : {StbVersion300, StbVersion400}) {
        SCOPED_TRACE(version);
        grundora::TBoring survey;
        survey.samples = {sampleAt("P.11-1", "1.00", "1.80"), sampleAt("P.11-1", "10.00", "10.80"),
                          sampleAt("P.11-2", "", "")};
        survey.samples[0].water_content_ratio = 20;
        survey.samples[1].water_content_ratio = 30;
        survey.samples[1].uniaxial_compressions = {45};
        QByteArray bytes;
        ASSERT_TRUE(WriteStbBytes(bytes, survey, version));
        zandrel::TErrorCapture report;
        grundora::TBoring read;
        ASSERT_TRUE(ReadStbBytes(bytes, read, StbImport::AsNew));
        EXPECT_EQ(describe(read), describe(survey));
        ASSERT_EQ(read.samples.size(), 3u);
        EXPECT_TRUE(read.samples[0].uniaxial_compressions.empty());
        EXPECT_EQ(read.samples[1].uniaxial_compressions, std::vector<double>{45});
        EXPECT_TRUE(report.warnings().isEmpty()) << report.warnings().join(u'\n').toStdString();

        // Read again into the boring it came from: each test finds its own sample, and the specimen the file
        // restates adds nothing.
        ASSERT_TRUE(ReadStbBytes(bytes, read, StbImport::Merge));
        EXPECT_EQ(describe(read), describe(survey));
        EXPECT_EQ(read.samples[1].uniaxial_compressions, std::vector<double>{45});
        EXPECT_TRUE(report.warnings().isEmpty()) << report.warnings().join(u'\n').toStdString();
    }
}

// A test goes to the sample of its number whose depths agree with its own, each stated alike or each left empty;
// one whose depths differ is another sample. What the file does not tell apart is read by that rule and named:
// a second test of one number and depths (another test of the sample, or another sample) and a sample of the
// number with a depth where the other leaves it empty.
TEST(StbSampleNumbers, ATestGoesToTheSampleOfItsNumberAndDepths)
{
    const QString sameTwice = QStringLiteral("試料「P-1」（%1）は試料番号と深度が同じ試験情報が複数あるため、"
                                             "同じ試料の試験として一つの試料に読み込みました");
    // The second test's water content, which the sample has from the first.
    const QString waterNotTaken = QStringLiteral("試料「P-1」（%1）は自然含水比を既に「20.0」で持っているため、"
                                                 "ファイルの「30」を取り込みませんでした");
    // A merge names each value it fills into a sample the boring held.
    const QString waterFilled = QStringLiteral("試料「P-1」（%1）は自然含水比が空のため、ファイルの「%2」を取り込みました");
    const QString undecided = QStringLiteral("試料「P-1」（%1）は同じ試料番号の試料と深度で区別できないため、"
                                             "別の試料として読み込みました");
    // A sample new to the boring is named as added, as the boring exchange merge names it.
    const QString added = QStringLiteral("試料「P-1」（%1）を室内試験に追加しました");
    // A test of a number the boring held before the read at other depths only (a corrected depth, or a sample of
    // its own): added beside them, and named.
    const QString heldElsewhere = QStringLiteral("試料「P-1」（%1）は孔に同じ試料番号の試料が深度%2で既にあるため、"
                                                 "別の試料として追加しました");
    const struct
    {
        const char *name;
        std::vector<S> boring; // the boring's samples before the read
        QString tests;
        QStringList samples;
        QStringList warnings;
    } cases[] = {
        {"other_depths", {}, testAt("P-1", "1.00", "1.80", 20) + testAt("P-1", "10.00", "10.80", 30),
         {"P-1 1.00-1.80 w=20", "P-1 10.00-10.80 w=30"}, {added.arg("深度1.00～1.80"), added.arg("深度10.00～10.80")}},
        {"other_bottom_only", {}, testAt("P-1", "1.00", "1.80", 20) + testAt("P-1", "1.00", "1.50", 30),
         {"P-1 1.00-1.80 w=20", "P-1 1.00-1.50 w=30"}, {added.arg("深度1.00～1.80"), added.arg("深度1.00～1.50")}},
        {"same_depths_twice", {}, testAt("P-1", "1.00", "1.80", 20) + testAt("P-1", "1.000", "1.80", 30),
         {"P-1 1.00-1.80 w=20"},
         {added.arg("深度1.00～1.80"), sameTwice.arg("深度1.00～1.80"), waterNotTaken.arg("深度1.00～1.80")}},
        {"no_depths_twice", {}, testAt("P-1", "", "", 20) + testAt("P-1", "", "", 30), {"P-1 - w=20"},
         {added.arg("深度なし"), sameTwice.arg("深度なし"), waterNotTaken.arg("深度なし")}},
        {"a_depth_and_none", {}, testAt("P-1", "1.00", "1.80", 20) + testAt("P-1", "", "", 30),
         {"P-1 1.00-1.80 w=20", "P-1 - w=30"}, {added.arg("深度1.00～1.80"), undecided.arg("深度なし")}},
        {"a_top_and_none", {}, testAt("P-1", "1.00", "", 20) + testAt("P-1", "1.00", "1.80", 30),
         {"P-1 1.00- w=20", "P-1 1.00-1.80 w=30"}, {added.arg("深度1.00～"), undecided.arg("深度1.00～1.80")}},
        {"the_boring_s_sample", {sampleAt("P-1", "1.00", "1.80")}, testAt("P-1", "1.00", "1.80", 20),
         {"P-1 1.00-1.80 w=20"}, {waterFilled.arg("深度1.00～1.80", "20")}},
        {"the_boring_s_sample_of_the_depths",
         {sampleAt("P-1", "1.00", "1.80"), sampleAt("P-1", "10.00", "10.80")},
         testAt("P-1", "10.00", "10.80", 30) + testAt("P-1", "1.00", "1.80", 20),
         {"P-1 1.00-1.80 w=20", "P-1 10.00-10.80 w=30"},
         {waterFilled.arg("深度10.00～10.80", "30"), waterFilled.arg("深度1.00～1.80", "20")}},
        {"the_boring_s_two_samples_of_one_number_and_depths",
         {sampleAt("P-1", "1.00", "1.80"), sampleAt("P-1", "1.00", "1.80")},
         testAt("P-1", "1.00", "1.80", 20) + testAt("P-1", "1.00", "1.80", 30),
         {"P-1 1.00-1.80 w=20", "P-1 1.00-1.80 w=30"},
         {waterFilled.arg("深度1.00～1.80", "20"), waterFilled.arg("深度1.00～1.80", "30")}},
        {"the_boring_s_sample_without_depths", {sampleAt("P-1", "", "")}, testAt("P-1", "1.00", "1.80", 20),
         {"P-1 - w=", "P-1 1.00-1.80 w=20"}, {undecided.arg("深度1.00～1.80")}},
        {"the_boring_s_sample_at_another_bottom", {sampleAt("P-1", "3.00", "3.70")}, testAt("P-1", "3.00", "3.80", 20),
         {"P-1 3.00-3.70 w=", "P-1 3.00-3.80 w=20"}, {heldElsewhere.arg("深度3.00～3.80", "3.00～3.70")}},
        {"the_boring_s_samples_at_other_depths",
         {sampleAt("P-1", "1.00", "1.80"), sampleAt("P-2", "5.00", "5.80"), sampleAt("P-1", "10.00", "10.80")},
         testAt("P-1", "5.00", "5.80", 20),
         {"P-1 1.00-1.80 w=", "P-2 5.00-5.80 w=", "P-1 10.00-10.80 w=", "P-1 5.00-5.80 w=20"},
         {heldElsewhere.arg("深度5.00～5.80", "1.00～1.80、10.00～10.80")}},
        {"the_boring_s_sample_of_the_depths_and_one_elsewhere",
         {sampleAt("P-1", "1.00", "1.80"), sampleAt("P-1", "10.00", "10.80")}, testAt("P-1", "10.00", "10.80", 20),
         {"P-1 1.00-1.80 w=", "P-1 10.00-10.80 w=20"}, {waterFilled.arg("深度10.00～10.80", "20")}},
        {"a_depth_the_file_left_empty_is_no_other_depth", {sampleAt("P-1", "3.00", "3.70")},
         testAt("P-1", "3.00", "", 20), {"P-1 3.00-3.70 w=", "P-1 3.00- w=20"}, {undecided.arg("深度3.00～")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        grundora::TBoring boring;
        boring.samples = c.boring;
        zandrel::TErrorCapture report;
        ASSERT_TRUE(ReadStbBytes(stbText(QStringLiteral("4.00"), stbTitle() + c.tests), boring));
        EXPECT_EQ(describe(boring), c.samples);
        EXPECT_EQ(report.warnings(), c.warnings);
        EXPECT_TRUE(report.errors().isEmpty());
    }
}

} // namespace
