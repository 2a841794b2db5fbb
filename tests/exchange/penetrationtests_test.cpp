/*
 * Checks how penetration tests and their blow-by-blow details are read from XML and written back
 * in the versions of the format. The helpers build record text, which is read into boring data; a
 * test then looks at the data itself, at the elements written from it or at what a second read
 * gives. In memory penetrations are millimetres whatever the file's unit, and a record's bottom is
 * its start plus its total penetration. Each value also carries an owner, which the extended form
 * keeps. Both lists are held in order of their bottom depth.
 */
#include "coretestsupport.h"

#include "boringdata/boringversion.h"
#include "exchange/corecontext.h"
#include "exchange/penetrationtests.h"
#include "foundation/errors/errorlist.h"
#include "foundation/values/novalue.h"
#include "foundation/xml/xmlchildreader.h"

#include <gtest/gtest.h>

using namespace grundora::test;
using zandrel::TSPT;
using zandrel::TSPTDetail;

namespace {

// The three children are written even when empty, because a record that lacks one is skipped while
// an empty one is read. Tests of 4.00 use it too, as these names are the same there; the interval
// elements, whose names differ, come in through the last argument.
QString test300(const QString &start, const QString &totalBlows, const QString &totalPenetration,
                const QString &more = {})
{
    // The arguments go in with one call, so a percent sign inside one of them is not taken for a
    // further place to fill.
    return QStringLiteral("<標準貫入試験><標準貫入試験_開始深度>%1</標準貫入試験_開始深度>"
                          "<標準貫入試験_合計打撃回数>%2</標準貫入試験_合計打撃回数>"
                          "<標準貫入試験_合計貫入量>%3</標準貫入試験_合計貫入量>%4</標準貫入試験>")
        .arg(start, totalBlows, totalPenetration, more);
}

// The extra text comes after the cumulative penetration. The rejection test depends on this order,
// since there the last child decides.
QString detailRow(const QString &blows, const QString &penetration, const QString &cumulative,
                  const QString &more = {})
{
    return QStringLiteral("<標準貫入試験詳細データ_打撃><標準貫入試験詳細データ_打撃回数>%1</標準貫入試験詳細データ_打撃回数>"
                          "<標準貫入試験詳細データ_貫入量>%2</標準貫入試験詳細データ_貫入量>"
                          "<標準貫入試験詳細データ_累積貫入量>%3</標準貫入試験詳細データ_累積貫入量>%4"
                          "</標準貫入試験詳細データ_打撃>")
        .arg(blows, penetration, cumulative, more);
}

// Takes the rows as ready text, so several rows are joined by the caller and an empty string gives
// a record without rows.
QString detail(const QString &start, const QString &rows)
{
    return QStringLiteral("<標準貫入試験詳細データ><標準貫入試験詳細データ_開始深度>%1</標準貫入試験詳細データ_開始深度>"
                          "%2</標準貫入試験詳細データ>")
        .arg(start, rows);
}

// Its values show what each form keeps: penetrations that are not whole centimetres, one of them
// negative, three different owners, and intervals left at their defaults.
TSPT sampleTest()
{
    TSPT test;
    test.topDepth = zandrel::TDepth(QStringLiteral("12.00"));
    test.blows1 = zandrel::TSInt(5, 0);
    test.penetration1 = zandrel::TSInt(105, 1);
    // In centimetres this becomes -10, not -11: the conversion cuts towards zero.
    test.penetration2 = zandrel::TSInt(-105, 0);
    test.totalBlows = zandrel::TSInt(12, 0);
    test.totalPenetration = zandrel::TSInt(300, zandrel::DefaultOwner);
    return test;
}

} // namespace

TEST(PenetrationTests, CentimetresOfOlderVersionsBecomeMillimetresAndTheBottomFollowsTheTotal)
{
    // Holds the first interval's penetration under both names, 0_10 of the older versions and
    // 0_100 of 4.00, with different values, so a reader that takes the wrong name is noticed.
    const QString intervals = QStringLiteral("<標準貫入試験_0_10打撃回数>3</標準貫入試験_0_10打撃回数>"
                                             "<標準貫入試験_0_10貫入量>10</標準貫入試験_0_10貫入量>"
                                             "<標準貫入試験_0_100貫入量>77</標準貫入試験_0_100貫入量>");
    const TBoringLogData data = readCoreText(test300("12.00", "12", "30", intervals), 300);
    ASSERT_EQ(data.spts.size(), 1u);
    const TSPT &test = data.spts[0];
    // 30 cm are held as 300 mm, which puts the bottom 0.30 below the start, at 12.30.
    EXPECT_EQ(test.totalPenetration.value, 300);
    EXPECT_EQ(test.penetration1.value, 100);
    EXPECT_EQ(test.blows1.value, 3);
    EXPECT_EQ(test.totalBlows.owner, 0);
    EXPECT_EQ(test.depth.ToString(2), "12.30");

    // The same text read as 4.00 is in millimetres: the total stays 30 and the bottom is 12.03.
    // The penetration now comes from the 0_100 element, and the blows are empty because only the
    // older name gives them.
    const TBoringLogData read400 = readCoreText(test300("12.00", "12", "30", intervals), 400);
    EXPECT_EQ(read400.spts[0].totalPenetration.value, 30);
    EXPECT_EQ(read400.spts[0].penetration1.value, 77);
    EXPECT_TRUE(read400.spts[0].blows1.IsEmpty());
    EXPECT_EQ(read400.spts[0].depth.ToString(5), "12.03000");
}

TEST(PenetrationTests, WrittenWithTheNamesAndUnitsOfTheVersion)
{
    TBoringLogData data;
    data.spts.push_back(sampleTest());
    // The standard form of 3.00 has no owners. 105 mm go out as 10, and an empty interval still
    // gets its element, without text.
    EXPECT_EQ(writtenElements(data, 300, false, "標準貫入試験"),
              QStringList{"0 標準貫入試験\n"
                          "  0 標準貫入試験_開始深度 \"12.00\"\n"
                          "  0 標準貫入試験_0_10打撃回数 \"5\"\n"
                          "  0 標準貫入試験_0_10貫入量 \"10\"\n"
                          "  0 標準貫入試験_10_20打撃回数\n"
                          "  0 標準貫入試験_10_20貫入量 \"-10\"\n"
                          "  0 標準貫入試験_20_30打撃回数\n"
                          "  0 標準貫入試験_20_30貫入量\n"
                          "  0 標準貫入試験_合計打撃回数 \"12\"\n"
                          "  0 標準貫入試験_合計貫入量 \"30\"\n"
                          "  0 標準貫入試験_備考\n"});
    // The extended form adds the owner by name: 0 is AUTO, 1 is USER and the default owner is
    // OTHER. The intervals that were never set show OTHER as well.
    EXPECT_EQ(writtenElements(data, 400, true, "標準貫入試験"),
              QStringList{"0 標準貫入試験\n"
                          "  0 標準貫入試験_開始深度 \"12.00\"\n"
                          "  0 標準貫入試験_0_100打撃回数 [OWNER=\"AUTO\"] \"5\"\n"
                          "  0 標準貫入試験_0_100貫入量 [OWNER=\"USER\"] \"105\"\n"
                          "  0 標準貫入試験_100_200打撃回数 [OWNER=\"OTHER\"]\n"
                          "  0 標準貫入試験_100_200貫入量 [OWNER=\"AUTO\"] \"-105\"\n"
                          "  0 標準貫入試験_200_300打撃回数 [OWNER=\"OTHER\"]\n"
                          "  0 標準貫入試験_200_300貫入量 [OWNER=\"OTHER\"]\n"
                          "  0 標準貫入試験_合計打撃回数 [OWNER=\"AUTO\"] \"12\"\n"
                          "  0 標準貫入試験_合計貫入量 [OWNER=\"OTHER\"] \"300\"\n"
                          "  0 標準貫入試験_備考\n"});
}

// An interval a file leaves out is empty with owner 99, one it gives without text empty with owner 0, and a
// value entered by hand has owner 99: our own form gives each back.
TEST(PenetrationTests, TheExtendedFormGivesBackEveryOwner)
{
    const QString intervals = QStringLiteral("<標準貫入試験_0_10打撃回数>50</標準貫入試験_0_10打撃回数>"
                                             "<標準貫入試験_0_10貫入量>3</標準貫入試験_0_10貫入量>"
                                             "<標準貫入試験_10_20打撃回数/>");
    TBoringLogData data = readCoreText(test300("7.15", "50", "3", intervals), 300);
    ASSERT_EQ(data.spts.size(), 1u);
    // Stands for an entry by hand in an interval the file left out, so an owner of 99 occurs with
    // a value as well as without one.
    data.spts[0].blows3 = zandrel::TSInt(2, zandrel::DefaultOwner);
    // Lists value and owner of all eight numbers, with a dash for an empty value, so that two
    // empty values with different owners do not look alike.
    const auto owners = [](const TSPT &test) {
        QStringList list;
        for (const zandrel::TSInt *value : {&test.blows1, &test.penetration1, &test.blows2, &test.penetration2,
                                            &test.blows3, &test.penetration3, &test.totalBlows, &test.totalPenetration})
            list << (value->IsEmpty() ? QStringLiteral("-") : QString::number(value->value)) + u'/'
                    + QString::number(value->owner);
        return list.join(u' ');
    };
    const QString saved = owners(data.spts[0]);
    // The 3 cm are 30 mm. The second blows had an element without text and are -/0, while the
    // second penetration had no element and is -/99.
    EXPECT_EQ(saved, "50/0 30/0 -/0 -/99 2/99 -/99 50/0 30/0");
    for (const int version : {300, 400}) {
        SCOPED_TRACE(version);
        const TBoringLogData back = roundTrip(data, version, true);
        ASSERT_EQ(back.spts.size(), 1u);
        EXPECT_EQ(owners(back.spts[0]), saved);
    }
}

// Versions up to 3.00 give penetrations in whole centimetres: the standard form can only truncate a millimetre
// value, our own form keeps it.
TEST(PenetrationTests, MillimetresOfAnOlderBoringSurviveOurOwnForm)
{
    TBoringLogData data = readCoreText(test300("7.15", "50", "30"), 300);
    ASSERT_EQ(data.spts.size(), 1u);
    // The total and the first interval are set to values no whole centimetre can hold; the 100 of
    // the second interval must come through every form unchanged.
    data.spts[0].totalPenetration = zandrel::TSInt(305, 1);
    data.spts[0].penetration1 = zandrel::TSInt(95, 1);
    data.spts[0].penetration2 = zandrel::TSInt(100, 1);
    // Only the standard form of 3.00 loses anything: 305 is written as 30 and read back as 300, 95
    // as 9 and read back as 90. The standard form of 4.00 is in millimetres and keeps both.
    const struct {
        int version;
        bool extended;
        int total, first, second;
    } cases[] = {
        {300, true, 305, 95, 100}, {210, true, 305, 95, 100}, {400, true, 305, 95, 100},
        {300, false, 300, 90, 100}, {400, false, 305, 95, 100},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.version << (c.extended ? " extended" : " standard"));
        const TBoringLogData back = roundTrip(data, c.version, c.extended);
        ASSERT_EQ(back.spts.size(), 1u);
        EXPECT_EQ(back.spts[0].totalPenetration.value, c.total);
        EXPECT_EQ(back.spts[0].penetration1.value, c.first);
        EXPECT_EQ(back.spts[0].penetration2.value, c.second);
    }
}

TEST(PenetrationTests, BottomDepthWithoutStartOrTotal)
{
    // One test has an empty start, one a start that is no number and one an empty total. All three
    // are kept, since their elements are there.
    const TBoringLogData data =
        readCoreText(test300("", "12", "30") + test300("abc", "1", "2") + test300("5.50", "7", ""), 300);
    ASSERT_EQ(data.spts.size(), 3u);
    // Tells the tests apart by their start instead of by position. Without a start there is no
    // bottom, even where a total is given; without a total the bottom is the start.
    for (const TSPT &test : data.spts) {
        if (test.topDepth.IsEmpty()) {
            EXPECT_TRUE(test.depth.IsEmpty());
        } else {
            EXPECT_TRUE(test.totalPenetration.IsEmpty());
            EXPECT_EQ(test.depth.ToString(2), "5.50");
        }
    }
}

TEST(PenetrationTests, ATestWithoutARequiredChildIsSkippedAlone)
{
    zandrel::TErrorCapture capture;
    // Has no element for the total blows at all, which is different from an empty one and drops
    // the record.
    const QString second = QStringLiteral("<標準貫入試験><標準貫入試験_開始深度>2.00</標準貫入試験_開始深度>"
                                          "<標準貫入試験_合計貫入量>30</標準貫入試験_合計貫入量></標準貫入試験>");
    const TBoringLogData data = readCoreText(test300("1.00", "10", "30") + second + test300("3.00", "30", "30") +
                                                 detail("1.00", detailRow("1", "10", "10")),
                                             300);
    ASSERT_EQ(data.spts.size(), 2u);
    EXPECT_EQ(data.spts[0].topDepth.ToString(2), "1.00");
    EXPECT_EQ(data.spts[1].topDepth.ToString(2), "3.00");
    // The details after the skipped test are still read.
    EXPECT_EQ(data.sptDetails.size(), 1u);
    // The warning names only the kind of record; the missing child is told by the list of skipped
    // records.
    EXPECT_EQ(capture.warnings(), QStringList{"標準貫入試験を読み飛ばしました"});
    EXPECT_EQ(skippedRecords(), QStringList{"標準貫入試験: 標準貫入試験_合計打撃回数がありません"});
}

TEST(PenetrationTests, AHugeCentimetrePenetrationReadsEmptyInsteadOfWrapping)
{
    // 300000000 still fits a 32-bit integer, but ten times that, in millimetres, passes its
    // largest value of 2147483647. The range therefore matters after the conversion, not only when
    // the text is parsed. The total reads empty and the bottom falls back to the start.
    const TBoringLogData data = readCoreText(test300("1.00", "10", "300000000"), 300);
    ASSERT_EQ(data.spts.size(), 1u);
    EXPECT_TRUE(data.spts[0].totalPenetration.IsEmpty());
    EXPECT_EQ(data.spts[0].depth.ToString(2), "1.00");
}

TEST(PenetrationTests, ATotalThatItsIntervalsAddUpToIsMarkedComputed)
{
    TBoringLogData data;
    TSPT test;
    // 4 and 6 make the total of 10, with the empty second interval passed over, so the owner of
    // the total changes from 1 to 0.
    test.blows1 = zandrel::TSInt(4, 1);
    test.blows3 = zandrel::TSInt(6, 1);
    test.totalBlows = zandrel::TSInt(10, 1);
    test.totalPenetration = zandrel::TSInt(300, 1); // its intervals are empty
    data.spts.push_back(test);
    TCoreContext context(data, zandrel::TBoringVersion(400), false);
    // The core has no elements, so the marking is seen to work on the tests already in the data
    // and not just on those the call reads.
    zandrel::TXmlNode core;
    zandrel::TXmlChildReader reader(&core);
    ReadSPT(context, reader);
    EXPECT_EQ(data.spts[0].totalBlows.owner, 0);
    // Empty intervals do not add up to 300, so this total keeps its owner.
    EXPECT_EQ(data.spts[0].totalPenetration.owner, 1);
}

TEST(PenetrationTestDetails, RowsSumTheirPenetrationsIntoEmptyCumulativeValuesAndTheBottom)
{
    // A stated cumulative penetration stays as stated, even where it does not add up.
    const QString rows = detailRow("1", "10", "7") + detailRow("2", "", "8") + detailRow("3", "20", "");
    // The third row has no cumulative value and gets the sum of the penetrations, 10 + 0 + 20 =
    // 30, not the stated 8 plus 20. Details are in millimetres even in 3.00, so the bottom lies
    // 0.03 below the start of 4.00.
    const TBoringLogData data = readCoreText(detail("4.00", rows) + detail("", detailRow("1", "5", "5")) +
                                                 detail("6.00", QString()),
                                             300);
    ASSERT_EQ(data.sptDetails.size(), 3u);
    // A record without a start has no bottom and sorts before the others, though it came second in
    // the file. Its rows are summed all the same.
    const TSPTDetail &withoutStart = data.sptDetails[0];
    EXPECT_TRUE(withoutStart.depth.IsEmpty());
    EXPECT_EQ(withoutStart.rows[0].cumulativePenetration.value, 5);
    const TSPTDetail &summed = data.sptDetails[1];
    ASSERT_EQ(summed.rows.size(), 3u);
    EXPECT_EQ(summed.rows[0].cumulativePenetration.value, 7);
    EXPECT_EQ(summed.rows[1].cumulativePenetration.value, 8);
    EXPECT_EQ(summed.rows[2].cumulativePenetration.value, 30);
    EXPECT_EQ(summed.depth.ToString(5), "4.03000");
    // Without rows the bottom is the start itself.
    EXPECT_EQ(data.sptDetails[2].depth.ToString(2), "6.00");
}

TEST(PenetrationTestDetails, ARowWithoutARequiredChildIsSkippedAloneAndTheRecordStays)
{
    zandrel::TErrorCapture capture;
    // Lacks the element of the cumulative penetration. An empty element would be filled from the
    // sum; a missing one costs the row.
    const QString broken = QStringLiteral(
        "<標準貫入試験詳細データ_打撃><標準貫入試験詳細データ_打撃回数>9</標準貫入試験詳細データ_打撃回数>"
        "<標準貫入試験詳細データ_貫入量>9</標準貫入試験詳細データ_貫入量></標準貫入試験詳細データ_打撃>");
    const TBoringLogData data =
        readCoreText(detail("1.00", detailRow("1", "10", "10") + broken + detailRow("2", "5", "15")), 300);
    ASSERT_EQ(data.sptDetails.size(), 1u);
    ASSERT_EQ(data.sptDetails[0].rows.size(), 2u);
    EXPECT_EQ(data.sptDetails[0].rows[1].blows.value, 2);
    EXPECT_EQ(skippedRecords(), QStringList{"標準貫入試験詳細データ_打撃: 標準貫入試験詳細データ_累積貫入量がありません"});
}

TEST(PenetrationTestDetails, VersionsBefore210WarnOnceForAllDetails)
{
    // Two records but one expected warning, so it is given once for a read and not once for each
    // record. The records are read even in a version that does not define them.
    const QString details = detail("1.00", detailRow("1", "10", "10")) + detail("2.00", QString());
    const struct
    {
        int version;
        QStringList warnings;
    } cases[] = {
        {201, {"このバージョンにおいて標準貫入試験詳細データは定義されていません"}},
        {200, {"このバージョンにおいて標準貫入試験詳細データは定義されていません"}},
        {210, {}},
        {400, {}},
    };
    for (const auto &c : cases) {
        // A new capture for each version, so a warning of one is not counted for the next.
        zandrel::TErrorCapture capture;
        const TBoringLogData data = readCoreText(details, c.version);
        EXPECT_EQ(data.sptDetails.size(), 2u) << c.version;
        EXPECT_EQ(capture.warnings(), c.warnings) << c.version;
    }
}

TEST(PenetrationTestDetails, TheExtendedFormReadsARejectionFromTheLastChildFound)
{
    const QString onRemark = detailRow("1", "10", "10", "<標準貫入試験詳細データ_備考 reject=\"yes\">x</標準貫入試験詳細データ_備考>");
    const QString onCumulative = QStringLiteral(
        "<標準貫入試験詳細データ_打撃><標準貫入試験詳細データ_打撃回数>1</標準貫入試験詳細データ_打撃回数>"
        "<標準貫入試験詳細データ_貫入量>1</標準貫入試験詳細データ_貫入量>"
        "<標準貫入試験詳細データ_累積貫入量 reject=\"yes\">1</標準貫入試験詳細データ_累積貫入量>"
        "</標準貫入試験詳細データ_打撃>");
    // Marks the cumulative penetration as rejected and the remark after it as not. The replacement
    // matches only the opening tag, as the closing one starts with a slash. The remark comes later
    // and wins, so the row is not rejected.
    const QString overruled = detailRow("1", "10", "10", "<標準貫入試験詳細データ_備考 reject=\"no\"/>").replace(
        "<標準貫入試験詳細データ_累積貫入量>", "<標準貫入試験詳細データ_累積貫入量 reject=\"yes\">");
    const QString rows = onRemark + onCumulative + overruled;

    TBoringLogData extended = readCoreText(detail("1.00", rows), 400, true);
    ASSERT_EQ(extended.sptDetails[0].rows.size(), 3u);
    EXPECT_TRUE(extended.sptDetails[0].rows[0].rejected);
    EXPECT_TRUE(extended.sptDetails[0].rows[1].rejected);
    EXPECT_FALSE(extended.sptDetails[0].rows[2].rejected);
    // Two rows are rejected at this point, yet the elements written show no such attribute.
    EXPECT_FALSE(writtenElements(extended, 400, true, "標準貫入試験詳細データ")[0].contains("reject"));

    // The standard form pays no heed to the attribute.
    const TBoringLogData standard = readCoreText(detail("1.00", rows), 400);
    EXPECT_FALSE(standard.sptDetails[0].rows[0].rejected);
}

TEST(PenetrationTestDetails, WrittenInEveryVersionWithEveryChild)
{
    // The second row has neither a penetration nor a cumulative value. It must stay empty and not
    // take over the 10 summed so far, and it is still written with all its children.
    TBoringLogData data = readCoreText(detail("1.00", detailRow("1", "10", "7") + detailRow("", "", "")), 200);
    const QString expected = "0 標準貫入試験詳細データ\n"
                             "  0 標準貫入試験詳細データ_開始深度 \"1.00\"\n"
                             "  0 標準貫入試験詳細データ_打撃\n"
                             "    0 標準貫入試験詳細データ_打撃回数 \"1\"\n"
                             "    0 標準貫入試験詳細データ_貫入量 \"10\"\n"
                             "    0 標準貫入試験詳細データ_累積貫入量 \"7\"\n"
                             "    0 標準貫入試験詳細データ_備考\n"
                             "  0 標準貫入試験詳細データ_打撃\n"
                             "    0 標準貫入試験詳細データ_打撃回数\n"
                             "    0 標準貫入試験詳細データ_貫入量\n"
                             "    0 標準貫入試験詳細データ_累積貫入量\n"
                             "    0 標準貫入試験詳細データ_備考\n";
    for (const int version : {210, 300, 400})
        EXPECT_EQ(writtenElements(data, version, false, "標準貫入試験詳細データ"), QStringList{expected}) << version;
    // The versions before 2.10 have no element for them: each record left out is said by its start.
    for (const int version : {110, 200, 201}) {
        zandrel::TErrorCapture errors;
        EXPECT_EQ(writtenElements(data, version, false, "標準貫入試験詳細データ"), QStringList{}) << version;
        EXPECT_EQ(errors.warnings(), QStringList{"標準貫入試験詳細データの「1.00」を書き出せませんでした"}) << version;
    }
}

TEST(PenetrationTests, BothListsAreWrittenSortedByTheirBottom)
{
    TBoringLogData data = readCoreText(test300("5.00", "1", "30") + test300("2.00", "1", "30") +
                                           detail("7.00", QString()) + detail("3.00", QString()),
                                       300);
    const TBoringLogData back = roundTrip(data, 300);
    EXPECT_EQ(data.spts[0].topDepth.ToString(2), "2.00"); // the reader sorted already
    data.spts[0].topDepth = zandrel::TDepth(QStringLiteral("9.00"));
    // The bottom is set along with the start because the lists are sorted by the stored bottom.
    data.spts[0].depth = zandrel::TDepth(QStringLiteral("9.30"));
    // The write sorts the caller's own list: the edited test moves to the end and the one at 5.00
    // becomes the first. Indexes taken before a write may point to another record after it.
    writeCore(data, 300);
    EXPECT_EQ(data.spts[0].topDepth.ToString(2), "5.00");
    // This copy was read back before the edit, so it shows the order of the first write.
    EXPECT_EQ(back.sptDetails[0].topDepth.ToString(2), "3.00");
    EXPECT_EQ(back.spts[1].depth.ToString(2), "5.30");
}
