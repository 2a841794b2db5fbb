/*
 * Checks how groundwater logging tests, their detail rows and their judgement results are read
 * from XML and written back in several format versions. The helpers build the elements as text,
 * readCoreText turns them into data, and the tests look at the held values before writing them in
 * the same or another version. Much of the checking is about what changes between versions: the
 * element names, the form of the measuring times, the scale of the resistivities and which
 * children are required.
 */
#include "coretestsupport.h"

#include "exchange/groundwaterlogging.h"
#include "foundation/errors/errorlist.h"

#include <gtest/gtest.h>

using namespace grundora::test;
using zandrel::TGroundwaterFlow;
using zandrel::TGroundwaterFlowDetail;

namespace {

// Element names before 4.00 and at 4.00. Child names start with the name of their element, so
// these strings also serve as prefixes below.
const QString kTest = QStringLiteral("地下水検層試験");
const QString kTest400 = QStringLiteral("トレーサーによる地下水流動層検層");

// A test element of 2.00 to 3.00 with every required child but the measuring times; more adds children.
QString loggingTest(const QString &number, const QString &more, const QString &waterLevel = QStringLiteral("3"))
{
    // The arguments are filled in by one multi-argument call, so a percent sign inside an inserted
    // text is not taken for a placeholder. A null waterLevel leaves that child out altogether; an
    // empty but non-null one would produce an empty child.
    return QStringLiteral("<%1><%1_試験番号>%2</%1_試験番号><%1_上端深度>10</%1_上端深度><%1_下端深度>12.345</%1_下端深度>"
                          "<%1_掘削深度>15</%1_掘削深度>%3<%1_試験方法コード>9</%1_試験方法コード>"
                          "<%1_電解質溶液濃度>0.25</%1_電解質溶液濃度>%4</%1>")
        .arg(kTest, number,
             waterLevel.isNull() ? QString() : QStringLiteral("<%1_孔内水位>%2</%1_孔内水位>").arg(kTest, waterLevel),
             more);
}

// Makes one element per entry, whatever the entry holds: {"5", "10"} gives two elements, {"5,10"}
// gives one with a comma in its text.
QString times(const QString &prefix, std::initializer_list<const char *> entries)
{
    QString text;
    for (const char *entry : entries)
        text += QStringLiteral("<%1_測定時間>%2</%1_測定時間>").arg(prefix, QString::fromUtf8(entry));
    return text;
}

// values is split at spaces, one resistivity child per word, and an empty string gives a row
// without any. Words are not checked, so "x" reaches the reader as it stands.
QString loggingDetail(const QString &number, const QString &depth, const QString &values, bool form400 = false)
{
    const QString d = (form400 ? kTest400 : kTest) + QStringLiteral("詳細データ");
    // The number child changes its name along with the element, so the prefix alone is not enough
    // to switch to the 4.00 form.
    const QString kind = form400 ? QStringLiteral("検層") : QStringLiteral("試験");
    QString text = QStringLiteral("<%1><%1_%2番号>%3</%1_%2番号><%1_測定深度>%4</%1_測定深度>").arg(d, kind, number, depth);
    for (const QString &value : values.split(u' ', Qt::SkipEmptyParts))
        text += QStringLiteral("<%1_比抵抗値>%2</%1_比抵抗値>").arg(d, value);
    return text + QStringLiteral("</%1>").arg(d);
}

// The lower depth is fixed at 11; top is what distinguishes one result from another.
QString result(const QString &top)
{
    const QString r = kTest + QStringLiteral("判定結果");
    return QStringLiteral("<%1><%1_上端深度>%2</%1_上端深度><%1_下端深度>11</%1_下端深度>"
                          "<%1_地下水検層結果>流動あり</%1_地下水検層結果></%1>")
        .arg(r, top);
}

} // namespace

// Follows one test through a read and two writes. Comparing with a one-entry list also proves that
// exactly one such element is written. Values that fit their field come out in its format, 1 as
// "0001" and 10 as "10.00".
TEST(GroundwaterLogging, TestValuesAndTheirTexts)
{
    TBoringLogData data = readCoreText(loggingTest("1", times(kTest, {"5", "10"})), 300);
    ASSERT_EQ(data.groundwaterFlows.size(), 1u);
    const TGroundwaterFlow &test = data.groundwaterFlows[0];
    EXPECT_EQ(test.number.value, 1);
    EXPECT_EQ(test.methodCode, 9);
    // The value's own text has one decimal, yet the writes below still give "0.25". The two checks
    // together show that the text read from the file is kept beside the value.
    EXPECT_EQ(test.electrolyteConcentration.ToString(), "0.3");
    EXPECT_EQ(test.measuringTimes, (std::vector<std::int32_t>{5, 10}));
    // The lower depth and the concentration have more digits than their fields: a 3.00 write keeps the file's
    // texts, and so does a 4.00 one: a depth and a measured number mean the same there.
    EXPECT_EQ(writtenElements(data, 300, false, kTest),
              QStringList{"0 地下水検層試験\n"
                          "  0 地下水検層試験_試験番号 \"0001\"\n"
                          "  0 地下水検層試験_上端深度 \"10.00\"\n"
                          "  0 地下水検層試験_下端深度 \"12.345\"\n"
                          "  0 地下水検層試験_掘削深度 \"15.00\"\n"
                          "  0 地下水検層試験_孔内水位 \"3.00\"\n"
                          "  0 地下水検層試験_試験方法コード \"9\"\n"
                          "  0 地下水検層試験_電解質溶液濃度 \"0.25\"\n"
                          "  0 地下水検層試験_測定時間 \"5\"\n"
                          "  0 地下水検層試験_測定時間 \"10\"\n"});
    // Set up after the 3.00 write, so the empty warning list at the end speaks for the 4.00 write.
    zandrel::TErrorCapture capture;
    EXPECT_EQ(writtenElements(data, 400, false, kTest400),
              QStringList{"0 トレーサーによる地下水流動層検層\n"
                          "  0 トレーサーによる地下水流動層検層_検層番号 \"0001\"\n"
                          "  0 トレーサーによる地下水流動層検層_上端深度 \"10.00\"\n"
                          "  0 トレーサーによる地下水流動層検層_下端深度 \"12.345\"\n"
                          "  0 トレーサーによる地下水流動層検層_削孔深度 \"15.00\"\n"
                          "  0 トレーサーによる地下水流動層検層_孔内水位 \"3.00\"\n"
                          "  0 トレーサーによる地下水流動層検層_検層方法コード \"9\"\n"
                          "  0 トレーサーによる地下水流動層検層_電解質溶液濃度 \"0.25\"\n"
                          "  0 トレーサーによる地下水流動層検層_測定時間 \"5\"\n"
                          "  0 トレーサーによる地下水流動層検層_測定時間 \"10\"\n"});
    EXPECT_EQ(capture.warnings(), QStringList());
}

TEST(GroundwaterLogging, MethodCodesAndNumbers)
{
    // Each row gives a method code with the value held for it, and a test number with its 4.00
    // text. Code 3 and an empty code are both held as -1. A number of five digits is kept whole,
    // while "x" yields no number and so an empty child in 4.00.
    const struct
    {
        const char *code;
        std::int32_t held;
        const char *number;
        const char *writtenNumber;
    } cases[] = {
        {"3", -1, "", ""}, {"9", 9, "12345", "12345"}, {"1", 1, "0007", "0007"}, {"", -1, "x", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        // loggingTest has 9 built in as method code, so the case's code is swapped in afterwards.
        // This works as long as no other child holds exactly "9", which is true of the numbers
        // used here.
        TBoringLogData data = readCoreText(
            loggingTest(QString::fromUtf8(c.number), {}).replace(QStringLiteral(">9<"), QStringLiteral(">%1<").arg(c.code)),
            300);
        ASSERT_EQ(data.groundwaterFlows.size(), 1u);
        EXPECT_EQ(data.groundwaterFlows[0].methodCode, c.held);
        // A 3.00 write gives the file's texts back, whatever was read from them; a 4.00 one writes the values.
        const QString written = writtenElements(data, 300, false, kTest).value(0);
        // The dump shows an element without text by its name alone, with no quotes, hence the two
        // expected forms. If nothing was written, value(0) is an empty string and the check fails
        // instead of reading past the list.
        EXPECT_TRUE(written.contains(*c.code ? QStringLiteral("_試験方法コード \"%1\"\n").arg(c.code)
                                             : QStringLiteral("_試験方法コード\n")));
        EXPECT_TRUE(written.contains(*c.number ? QStringLiteral("_試験番号 \"%1\"\n").arg(c.number)
                                               : QStringLiteral("_試験番号\n")));
        const QString written400 = writtenElements(data, 400, false, kTest400).value(0);
        // Decided by the held value and not by the text: for code "3" the 3.00 write gives "3"
        // back, but the 4.00 write leaves the child empty.
        EXPECT_TRUE(written400.contains(c.held == -1 ? QStringLiteral("_検層方法コード\n")
                                                     : QStringLiteral("_検層方法コード \"%1\"\n").arg(c.held)));
        EXPECT_TRUE(written400.contains(*c.writtenNumber ? QStringLiteral("_検層番号 \"%1\"\n").arg(c.writtenNumber)
                                                         : QStringLiteral("_検層番号\n")));
    }
}

TEST(GroundwaterLogging, MeasuringTimesOf200And201AreOneListBetweenCommas)
{
    // A gap between commas counts as an entry without a value, so "," gives two of them and
    // "5,,30" keeps 30 in third place. An empty text gives no entries at all, and something that
    // is not a number, such as x, becomes an entry without a value.
    const struct
    {
        const char *text;
        std::vector<std::int32_t> entries;
    } cases[] = {
        {"5,10,30", {5, 10, 30}},
        {"", {}},
        {"5,,30", {5, zandrel::NoValueInt, 30}},
        {",", {zandrel::NoValueInt, zandrel::NoValueInt}},
        {"5,x", {5, zandrel::NoValueInt}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        TBoringLogData data = readCoreText(loggingTest("1", times(kTest, {c.text})), 201);
        ASSERT_EQ(data.groundwaterFlows.size(), 1u);
        EXPECT_EQ(data.groundwaterFlows[0].measuringTimes, c.entries);
        // Every entry reads back the same from either form.
        EXPECT_EQ(roundTrip(data, 201).groundwaterFlows.at(0).measuringTimes, c.entries);
        EXPECT_EQ(roundTrip(data, 300).groundwaterFlows.at(0).measuringTimes, c.entries);
    }

    // The same three times are written as one child with commas in 2.01 and as three children in
    // 3.00.
    TBoringLogData data = readCoreText(loggingTest("1", times(kTest, {"5,10,30"})), 201);
    EXPECT_TRUE(writtenElements(data, 201, false, kTest).value(0).contains(u"  0 地下水検層試験_測定時間 \"5,10,30\"\n"));
    EXPECT_TRUE(writtenElements(data, 300, false, kTest)
                    .value(0)
                    .endsWith(u"  0 地下水検層試験_測定時間 \"5\"\n  0 地下水検層試験_測定時間 \"10\"\n"
                              u"  0 地下水検層試験_測定時間 \"30\"\n"));
    // Emptying the list after the read shows that the write follows the held entries, not the text
    // once read. The 2.00 form still writes its single child, now empty, whereas 2.10 writes no
    // such child.
    data.groundwaterFlows[0].measuringTimes.clear();
    EXPECT_TRUE(writtenElements(data, 200, false, kTest).value(0).endsWith(u"  0 地下水検層試験_測定時間\n"));
    EXPECT_FALSE(writtenElements(data, 210, false, kTest).value(0).contains(u"_測定時間"));
}

TEST(GroundwaterLogging, TestWithoutARequiredChildIsSkippedAlone)
{
    // In the first case test 1 lacks the water level and is dropped. In the second it lacks the
    // measuring times, which 2.01 requires. The third repeats that at 3.00, where both tests are
    // kept.
    const struct
    {
        int version;
        QString core;
        std::size_t tests;
    } cases[] = {
        {300, loggingTest("1", {}, QString()) + loggingTest("2", {}), 1},
        {201, loggingTest("1", {}) + loggingTest("2", times(kTest, {"5"})), 1},
        {300, loggingTest("1", {}) + loggingTest("2", times(kTest, {"5"})), 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.version);
        // Created anew for each case, so a warning from one case is not counted in the next.
        zandrel::TErrorCapture errors;
        // The detail row belongs to test 1, which two of the cases drop. It and the result must
        // survive all the same, since each is read independently of the test elements.
        const TBoringLogData data = readCoreText(c.core + loggingDetail("1", "1", "10") + result("10"), c.version);
        EXPECT_EQ(data.groundwaterFlows.size(), c.tests);
        // Test 2 is complete in each case and stands last, so this holds whether test 1 was kept
        // or dropped.
        EXPECT_EQ(data.groundwaterFlows.back().number.value, 2);
        EXPECT_EQ(data.groundwaterFlowDetails.size(), 1u);
        EXPECT_EQ(data.groundwaterFlowResults.size(), 1u);
        EXPECT_EQ(errors.warnings(), c.tests == 1 ? QStringList{"地下水検層試験を読み飛ばしました"} : QStringList());
    }
}

TEST(GroundwaterLogging, ResistivitiesKeepTheirWholeNumberAcrossVersions)
{
    // The 4.00 texts are held as whole hundredths: 12.3 becomes 1230, 0.5 becomes 50 and -0.05
    // becomes -5. The x has no value but keeps its place in the row.
    TBoringLogData data400 = readCoreText(loggingDetail("1", "1", "12.3 0.5 -0.05 x", true), 400);
    ASSERT_EQ(data400.groundwaterFlowDetails.size(), 1u);
    EXPECT_EQ(data400.groundwaterFlowDetails[0].resistivities,
              (std::vector<std::int32_t>{1230, 50, -5, zandrel::NoValueInt}));
    const QString d400 = kTest400 + QStringLiteral("詳細データ");
    // Written from the held numbers with two decimals, so 12.3 comes back as "12.30", and the
    // entry without a value becomes an empty child.
    EXPECT_EQ(writtenElements(data400, 400, false, d400),
              QStringList{"0 トレーサーによる地下水流動層検層詳細データ\n"
                          "  0 トレーサーによる地下水流動層検層詳細データ_検層番号 \"0001\"\n"
                          "  0 トレーサーによる地下水流動層検層詳細データ_測定深度 \"1.00\"\n"
                          "  0 トレーサーによる地下水流動層検層詳細データ_比抵抗値 \"12.30\"\n"
                          "  0 トレーサーによる地下水流動層検層詳細データ_比抵抗値 \"0.50\"\n"
                          "  0 トレーサーによる地下水流動層検層詳細データ_比抵抗値 \"-0.05\"\n"
                          "  0 トレーサーによる地下水流動層検層詳細データ_比抵抗値\n"});
    // A 3.00 write puts out the held whole number without dividing it, so what was 12.3 in 4.00
    // appears as 1230.
    EXPECT_TRUE(writtenElements(data400, 300, false, kTest + QStringLiteral("詳細データ"))
                    .value(0)
                    .contains(u"  0 地下水検層試験詳細データ_比抵抗値 \"1230\"\n"));

    // The opposite direction: 45 read from 3.00 is held as 45, survives a 3.00 round trip, and is
    // written as 0.45 in 4.00.
    TBoringLogData data300 = readCoreText(loggingDetail("1", "1", "45 x"), 300);
    EXPECT_EQ(data300.groundwaterFlowDetails.at(0).resistivities, (std::vector<std::int32_t>{45, zandrel::NoValueInt}));
    EXPECT_EQ(roundTrip(data300, 300).groundwaterFlowDetails.at(0).resistivities,
              data300.groundwaterFlowDetails[0].resistivities);
    EXPECT_TRUE(writtenElements(data300, 400, false, d400).value(0).contains(u"_比抵抗値 \"0.45\"\n"));
}

TEST(GroundwaterLogging, DetailRowsWrittenInDepthOrderWhateverTheirTest)
{
    // The rows are given out of depth order and no test element exists for any of them. The row of
    // test 7 has no resistivities either, yet it must be written too.
    TBoringLogData data = readCoreText(loggingDetail("1", "2", "1") + loggingDetail("1", "1", "2")
                                           + loggingDetail("2", "2", "3") + loggingDetail("2", "1", "4")
                                           + loggingDetail("7", "0.5", ""),
                                       300);
    ASSERT_EQ(data.groundwaterFlowDetails.size(), 5u);
    const QStringList written = writtenElements(data, 300, false, kTest + QStringLiteral("詳細データ"));
    // Stops the test here if the count is wrong, because the loop below indexes five entries.
    ASSERT_EQ(written.size(), 5);
    // Depth decides first, so the row of test 7 at 0.50 moves from last to first. At equal depths
    // test 1 precedes test 2, which is also the order they were read in.
    const char *expected[][2] = {{"0007", "0.50"}, {"0001", "1.00"}, {"0002", "1.00"}, {"0001", "2.00"}, {"0002", "2.00"}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(written[i].contains(QStringLiteral("_試験番号 \"%1\"").arg(expected[i][0])));
        EXPECT_TRUE(written[i].contains(QStringLiteral("_測定深度 \"%1\"").arg(expected[i][1])));
    }
}

TEST(GroundwaterLogging, ResultsOfBothNameSets)
{
    // The deeper result comes first in the text and is still the first one written below, so
    // results keep their read order, unlike the detail rows.
    TBoringLogData data = readCoreText(result("10.5") + result("1"), 300);
    ASSERT_EQ(data.groundwaterFlowResults.size(), 2u);
    EXPECT_EQ(data.groundwaterFlowResults[0].text, "流動あり");
    EXPECT_EQ(writtenElements(data, 400, false, kTest400 + QStringLiteral("判定結果")).value(0),
              "0 トレーサーによる地下水流動層検層判定結果\n"
              "  0 トレーサーによる地下水流動層検層判定結果_上端深度 \"10.50\"\n"
              "  0 トレーサーによる地下水流動層検層判定結果_下端深度 \"11.00\"\n"
              "  0 トレーサーによる地下水流動層検層判定結果_地下水流動層検層結果 \"流動あり\"\n");
}

TEST(GroundwaterLogging, Version110NeitherReadsNorWrites)
{
    const QString all = loggingTest("1", times(kTest, {"5"})) + loggingDetail("1", "1", "10") + result("10");
    TBoringLogData data = readCoreText(all, 110);
    EXPECT_TRUE(data.groundwaterFlows.empty());
    EXPECT_TRUE(data.groundwaterFlowDetails.empty());
    EXPECT_TRUE(data.groundwaterFlowResults.empty());
    // The same text is read again at 3.00 to fill the data. Without this, the empty 1.10 output
    // below would prove nothing, as the data would have been empty anyway.
    data = readCoreText(all, 300);
    for (bool extended : {false, true}) {
        const std::unique_ptr<zandrel::TXmlNode> written = writeCore(data, 110, extended);
        // The core element itself must still be there; it is its list of children that has to be
        // empty, in both forms.
        EXPECT_TRUE(written->FindChild(u"コア情報")->children.empty());
    }
}
