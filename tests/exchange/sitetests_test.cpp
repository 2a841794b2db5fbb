/*
 * Checks how site tests, samplings and the laboratory results of 1.10 are read from element text
 * and written back for different versions of the format. Small builders make the text of one
 * element, readCoreText turns it into a TBoringLogData for a given version, and writtenElements
 * shows what that data becomes, one text per element. The version matters at both ends, since
 * child names, sampling codes and the elements that exist change with it. The flag after the
 * version picks the extended form, which keeps things the standard form has to drop; what gets
 * dropped or skipped is told in warnings that TErrorCapture collects.
 */
#include "coretestsupport.h"

#include "boringdata/boringversion.h"
#include "exchange/corecontext.h"
#include "exchange/sitetests.h"
#include "foundation/errors/errorlist.h"

#include <gtest/gtest.h>

using namespace grundora::test;
using zandrel::TSampling;
using zandrel::TSiteTest;

namespace {

QString siteTest(const QString &nameChild, const QString &name, const QString &top = QStringLiteral("1"))
{
    const QString n = QStringLiteral("その他原位置試験");
    return QStringLiteral("<%1><%1_%2>%3</%1_%2><%1_上端深度>%4</%1_上端深度><%1_下端深度>2</%1_下端深度>"
                          "<%1_試験結果>良好</%1_試験結果></%1>")
        .arg(n, nameChild, name, top);
}

QString sampling(const QString &n, const QString &code, const QString &more = {})
{
    return QStringLiteral("<%1><%1_上端深度>1</%1_上端深度><%1_下端深度>1.8</%1_下端深度><%1_試料番号>T-1</%1_試料番号>"
                          "<%1_採取方法コード>%2</%1_採取方法コード>%3</%1>")
        .arg(n, code, more);
}

QString samplingName(int version)
{
    return version < 200 ? QStringLiteral("採取試料") : QStringLiteral("試料採取");
}

} // namespace

TEST(SiteTests, TheNameChildOfTheVersion)
{
    // Version 110 takes the name from 試験方法, so the second element, which has only 試験名, lacks its
    // name and is skipped with one warning.
    zandrel::TErrorCapture errors;
    TBoringLogData data110 = readCoreText(siteTest("試験方法", "孔内水平載荷") + siteTest("試験名", "別の試験"), 110);
    ASSERT_EQ(data110.siteTests.size(), 1u);
    EXPECT_EQ(data110.siteTests[0].testName, "孔内水平載荷");
    EXPECT_EQ(errors.warnings(), QStringList{"その他原位置試験を読み飛ばしました"});
    EXPECT_EQ(writtenElements(data110, 110, false, "その他原位置試験"),
              QStringList{"0 その他原位置試験\n"
                          "  0 その他原位置試験_試験方法 \"孔内水平載荷\"\n"
                          "  0 その他原位置試験_上端深度 \"1.00\"\n"
                          "  0 その他原位置試験_下端深度 \"2.00\"\n"
                          "  0 その他原位置試験_試験結果 \"良好\"\n"});
    // Written as 200, the same data moves to the child 試験名: the record holds the name alone and
    // the version picks the element.
    const QStringList later = writtenElements(data110, 200, false, "その他原位置試験");
    ASSERT_EQ(later.size(), 1);
    EXPECT_TRUE(later[0].contains(u"  0 その他原位置試験_試験名 \"孔内水平載荷\"\n"));
    EXPECT_FALSE(later[0].contains(u"_試験方法"));

    const TBoringLogData data400 = readCoreText(siteTest("試験名", "別の試験"), 400);
    ASSERT_EQ(data400.siteTests.size(), 1u);
    EXPECT_EQ(data400.siteTests[0].testName, "別の試験");
}

TEST(SiteTests, SamplingMethodCodesEachVersionReads)
{
    // The code for "other" depends on the version: 500 in 110 and 200, 999 in 210, and both are
    // held as 999. The other way round, 999 in 200 and 500 in 210 count as unknown. An unknown or
    // empty code is held as -1, and 0450 is read as the number 450.
    const struct
    {
        int version;
        const char *code;
        std::int32_t held;
    } cases[] = {
        {110, "500", 999}, {200, "500", 999}, {201, "999", -1}, {200, "999", -1}, {210, "500", -1},
        {210, "999", 999}, {300, "503", 503}, {300, "450", -1}, {400, "450", 450}, {400, "505", -1},
        {300, "510", 510}, {300, "100", 100}, {400, "350", 350}, {300, "511", -1}, {300, "", -1},
        {400, "0450", 450},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + " " + c.code);
        const TBoringLogData data = readCoreText(sampling(samplingName(c.version), QString::fromUtf8(c.code)), c.version);
        // A code that cannot be used costs the code alone; the sampling record stays.
        ASSERT_EQ(data.samplings.size(), 1u);
        EXPECT_EQ(data.samplings[0].methodCode, c.held);
    }
}

TEST(SiteTests, SamplingMethodWrittenForTheVersion)
{
    const QString rotary = QStringLiteral("ロータリー式チューブサンプリング");
    // A code the version does not offer goes out as its "other" code, with the method's name as
    // text so that the meaning survives. 450 without text stays 450 in 400, becomes 999 with the
    // rotary name in 300 and 500 with the same name in 200. A text already recorded wins over that
    // name: 450 with 記録 is written in 300 as 999 and 記録. Both -1 and NoValueInt give an empty
    // code.
    const struct
    {
        std::int32_t code;
        const char *method;
        int version;
        const char *writtenCode;
        QString writtenMethod;
    } cases[] = {
        {999, "", 110, "500", ""},
        {999, "他", 210, "999", QStringLiteral("他")},
        {503, "記録", 210, "503", QStringLiteral("記録")},
        {503, "", 300, "999", QStringLiteral("追い切りサンプラー")},
        {503, "記録", 400, "999", QStringLiteral("記録")},
        {509, "", 300, "999", QStringLiteral("コアバアレルによるサンプリング")},
        {450, "", 400, "450", ""},
        {450, "", 300, "999", rotary},
        {450, "", 200, "500", rotary},
        {450, "記録", 300, "999", QStringLiteral("記録")},
        {-1, "", 300, "", ""},
        {zandrel::NoValueInt, "", 300, "", ""},
        {100, "", 400, "100", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " as " + std::to_string(c.version));
        TBoringLogData data;
        const TSamplingMethodText written = SamplingMethodForVersion(
            TCoreContext(data, zandrel::TBoringVersion(c.version), false), c.code, QString::fromUtf8(c.method));
        EXPECT_EQ(written.code, QString::fromUtf8(c.writtenCode));
        EXPECT_EQ(written.method, c.writtenMethod);
    }
}

// The public 3.00 files hold the closed samplers, which 3.00 itself names only as "other".
TEST(SiteTests, Sampling110ReadAndWrittenAcrossVersions)
{
    TBoringLogData data = readCoreText(
        sampling("採取試料", "500", "<採取試料_試験名>粒度</採取試料_試験名><採取試料_採取方法>手掘り</採取試料_採取方法>"
                                    "<採取試料_試験名>含水比</採取試料_試験名><採取試料_試験名 />"),
        110);
    ASSERT_EQ(data.samplings.size(), 1u);
    const TSampling &read = data.samplings[0];
    // 500 was read as 1.10's "other" and turns into 500 again in the 1.10 output below, but into
    // 999 when written as 210.
    EXPECT_EQ(read.methodCode, 999);
    EXPECT_EQ(read.testNames, QStringList({"粒度", "含水比", ""}));
    {
        // 1.10's DTD has no element for the test names: they are said, not written (an empty one states nothing).
        zandrel::TErrorCapture errors;
        EXPECT_EQ(writtenElements(data, 110, false, "採取試料"),
                  QStringList{"0 採取試料\n"
                              "  0 採取試料_上端深度 \"1.00\"\n"
                              "  0 採取試料_下端深度 \"1.80\"\n"
                              "  0 採取試料_試料番号 \"T-1\"\n"
                              "  0 採取試料_採取方法コード \"500\"\n"
                              "  0 採取試料_採取方法 \"手掘り\"\n"});
        EXPECT_EQ(errors.warnings(), QStringList({"採取試料_試験名の「粒度」を書き出せませんでした",
                                                  "採取試料_試験名の「含水比」を書き出せませんでした"}));
        EXPECT_TRUE(writtenElements(data, 110, true, "採取試料").value(0).contains(u"採取試料_試験名 \"含水比\""));
    }
    const QStringList as210 = writtenElements(data, 210, false, "試料採取");
    ASSERT_EQ(as210.size(), 1);
    EXPECT_TRUE(as210[0].contains(u"  0 試料採取_採取方法コード \"999\"\n"));

    data.samplings[0].testNames.clear();
    data.samplings[0].methodCode = 200;
    EXPECT_EQ(writtenElements(data, 400, false, "試料採取"),
              QStringList{"0 試料採取\n"
                          "  0 試料採取_上端深度 \"1.00\"\n"
                          "  0 試料採取_下端深度 \"1.80\"\n"
                          "  0 試料採取_試料番号 \"T-1\"\n"
                          "  0 試料採取_採取方法コード \"200\"\n"
                          "  0 試料採取_採取方法 \"手掘り\"\n"});
}

// The extended form is our own storage: every code comes back as the boring held it, also one the version does
// not list (a closed sampler read from a 3.00 file, stored as 4.00).
TEST(SiteTests, ExtendedFormGivesEverySamplingCodeBack)
{
    const struct
    {
        int version;
        std::int32_t held;
    } cases[] = {{400, 509}, {400, 450}, {400, 999}, {400, -1}, {200, 999}, {200, 450}, {210, 999}, {300, 100}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + " " + std::to_string(c.held));
        TBoringLogData data = readCoreText(sampling(samplingName(c.version), QStringLiteral("100")), c.version);
        ASSERT_EQ(data.samplings.size(), 1u);
        // Set directly and not through the text: a code such as 999 in version 200 would already
        // be held as -1 by the standard reading, and the round trip would have nothing left to
        // prove.
        data.samplings[0].methodCode = c.held;
        data.samplings[0].method = QStringLiteral("方法");
        const TBoringLogData read = roundTrip(data, c.version, true);
        ASSERT_EQ(read.samplings.size(), 1u);
        EXPECT_EQ(read.samplings[0].methodCode, c.held);
        EXPECT_EQ(read.samplings[0].method, "方法");
    }
}

TEST(SiteTests, SamplingOf210WithTheOldOtherCodeIsHeldAsNoneAndWrittenAsGiven)
{
    TBoringLogData data = readCoreText(sampling("試料採取", "500"), 210);
    ASSERT_EQ(data.samplings.size(), 1u);
    EXPECT_EQ(data.samplings[0].methodCode, -1);
    // The held code is -1, yet 210 writes 500 again, so the text as read is kept beside the
    // number. In 300 the element is still written but without a value, which the line end straight
    // after its name shows.
    const QStringList written = writtenElements(data, 210, false, "試料採取");
    ASSERT_EQ(written.size(), 1);
    EXPECT_TRUE(written[0].contains(u"  0 試料採取_採取方法コード \"500\"\n"));
    EXPECT_TRUE(writtenElements(data, 300, false, "試料採取")[0].contains(u"  0 試料採取_採取方法コード\n"));
}

TEST(SiteTests, MissingRequiredChildrenSkipOneRecordEach)
{
    zandrel::TErrorCapture errors;
    // remove() does nothing when the text is not found, so these strings have to match what the
    // builders produce exactly; otherwise no record would be skipped.
    const TBoringLogData data = readCoreText(
        sampling("試料採取", "100") + sampling("試料採取", "200").remove(QStringLiteral("<試料採取_試料番号>T-1</試料採取_試料番号>"))
            + sampling("試料採取", "300") + siteTest("試験名", "A").remove(QStringLiteral("<その他原位置試験_試験結果>良好</その他原位置試験_試験結果>"))
            + siteTest("試験名", "B"),
        300);
    ASSERT_EQ(data.samplings.size(), 2u);
    EXPECT_EQ(data.samplings[1].methodCode, 300);
    ASSERT_EQ(data.siteTests.size(), 1u);
    EXPECT_EQ(data.siteTests[0].testName, "B");
    // The expected order is not that of the text, where the incomplete sampling comes first.
    EXPECT_EQ(errors.warnings(), QStringList({"その他原位置試験を読み飛ばしました", "試料採取を読み飛ばしました"}));
}

// 1.10's laboratory results: two elements as BED0110.XML gives them (one child with a blank before ">", empty
// values, children in file order).
const QString kSoilTestResults110 = QStringLiteral(
    "<土質試験結果><土質試験結果_試料番号>T001</土質試験結果_試料番号><土質試験結果_上端深度>3.00</土質試験結果_上端深度>"
    "<土質試験結果_下端深度>3.70</土質試験結果_下端深度><土質試験結果_湿潤密度>1.953</土質試験結果_湿潤密度>"
    "<土質試験結果_液性限界 ></土質試験結果_液性限界 ><土質試験結果_せん断試験条件>04</土質試験結果_せん断試験条件>"
    "</土質試験結果>"
    "<土質試験結果><土質試験結果_試料番号>T002</土質試験結果_試料番号><土質試験結果_上端深度>9.00</土質試験結果_上端深度>"
    "<土質試験結果_下端深度>9.80</土質試験結果_下端深度><土質試験結果_粒度_最大粒径>0.850</土質試験結果_粒度_最大粒径>"
    "</土質試験結果>");

// Values come back as the text they were, with no rounding or reformatting: 0.850 keeps its last
// zero and 04 its first. The empty child is written by name alone, without quotes.
const QStringList kSoilTestElements = {
    "0 土質試験結果\n"
    "  0 土質試験結果_試料番号 \"T001\"\n"
    "  0 土質試験結果_上端深度 \"3.00\"\n"
    "  0 土質試験結果_下端深度 \"3.70\"\n"
    "  0 土質試験結果_湿潤密度 \"1.953\"\n"
    "  0 土質試験結果_液性限界\n"
    "  0 土質試験結果_せん断試験条件 \"04\"\n",
    "0 土質試験結果\n"
    "  0 土質試験結果_試料番号 \"T002\"\n"
    "  0 土質試験結果_上端深度 \"9.00\"\n"
    "  0 土質試験結果_下端深度 \"9.80\"\n"
    "  0 土質試験結果_粒度_最大粒径 \"0.850\"\n",
};

TEST(SoilTestResults, A110FileGivesThemBackAsWritten)
{
    zandrel::TErrorCapture errors;
    TBoringLogData data = readCoreText(kSoilTestResults110 + sampling("採取試料", "100"), 110);
    EXPECT_TRUE(errors.warnings().isEmpty());
    EXPECT_EQ(data.samplings.size(), 1u);
    ASSERT_EQ(data.soilTestResults.size(), 2u);
    // The empty 液性限界 counts too: sample number, two depths, 湿潤密度, 液性限界 and せん断試験条件 make six.
    EXPECT_EQ(data.soilTestResults[0].values.size(), 6u);
    EXPECT_EQ(writtenElements(data, 110, false, "土質試験結果"), kSoilTestElements);
    // Our own form keeps them in any version, for a boring whose version was changed too.
    for (const int version : {110, 210, 400}) {
        SCOPED_TRACE(version);
        const TBoringLogData kept = roundTrip(data, version, true);
        EXPECT_EQ(kept.soilTestResults, data.soilTestResults);
    }
    // The standard form of later versions has no element for them, and the export says what it leaves out.
    for (const int version : {200, 300, 400}) {
        SCOPED_TRACE(version);
        zandrel::TErrorCapture written;
        EXPECT_TRUE(writtenElements(data, version, false, "土質試験結果").isEmpty());
        EXPECT_EQ(written.warnings(), QStringList({"土質試験結果の「T001」を書き出せませんでした",
                                                   "土質試験結果の「T002」を書き出せませんでした"}));
    }
}

TEST(SoilTestResults, ALaterStandardFileHasThemKeptAndSaid)
{
    zandrel::TErrorCapture errors;
    const TBoringLogData data = readCoreText(kSoilTestResults110, 210);
    EXPECT_EQ(data.soilTestResults.size(), 2u);
    // One warning for the element name, although two such elements were read.
    EXPECT_EQ(errors.warnings(), QStringList{"このバージョンにおいて土質試験結果は定義されていません"});
}

TEST(SiteTests, WrittenSortedByBottomDepthKeepingTheOrderOfEqualOnes)
{
    TBoringLogData data;
    for (const char *name : {"C", "A", "B"}) {
        TSiteTest test;
        // The record with depth 9 is added first and must come out last, while A and B share depth
        // 2 and must keep the order in which they were added, which takes a stable sort.
        test.depth = zandrel::TDepth(QString::fromUtf8(name) == u"C" ? QStringLiteral("9") : QStringLiteral("2"));
        test.testName = QString::fromUtf8(name);
        data.siteTests.push_back(test);
    }
    const QStringList written = writtenElements(data, 300, false, "その他原位置試験");
    ASSERT_EQ(written.size(), 3);
    EXPECT_TRUE(written[0].contains(u"_試験名 \"A\""));
    EXPECT_TRUE(written[1].contains(u"_試験名 \"B\""));
    EXPECT_TRUE(written[2].contains(u"_試験名 \"C\""));
}
