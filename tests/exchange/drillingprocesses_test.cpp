/*
 * Feeds small drilling process texts to the reader, and records built in memory to the writer, and
 * compares the results with literal expectations. The text makers cover two layouts: that of 1.10,
 * with year, month and day in separate elements, and the later one with a single date and casing
 * elements. The bool passed to readCoreText, writtenElements and roundTrip chooses between the
 * standard form (false) and the extended one (true), which decides how much of the casings
 * survives. Tests that look at warnings or skipped records open a TErrorCapture before they read.
 */
#include "coretestsupport.h"

#include "foundation/errors/errorlist.h"

#include <gtest/gtest.h>

using namespace grundora::test;

namespace {

// One process in the 1.10 layout, which has no casing element. A null depth, as {} gives, leaves
// the depth element out altogether.
QString process110(const QString &year, const QString &month, const QString &day, const QString &depth)
{
    QString text = QStringLiteral("<掘削工程><掘削工程_測定年>%1</掘削工程_測定年><掘削工程_測定月>%2</掘削工程_測定月>"
                                  "<掘削工程_測定日>%3</掘削工程_測定日>")
                       .arg(year, month, day);
    // The test is for null, not for empty: "" would still write the element, with no text in it,
    // which is a different input from a missing element.
    if (!depth.isNull())
        text += "<掘削工程_掘進深度>" + depth + "</掘削工程_掘進深度>";
    return text + "</掘削工程>";
}

// A process of the later form with the names of up to 3.00 (name "掘削工程") or of 4.00 ("削孔工程").
QString laterProcess(const QString &name, const QString &date, const QString &casings)
{
    // The depth element changes in both halves of its name, 掘進深度 becoming 削孔深度, so it cannot be
    // made from the process name and a fixed ending as the date is.
    const QString depth = name == "削孔工程" ? "削孔工程_削孔深度" : "掘削工程_掘進深度";
    // The casings are ready-made elements and go in unescaped behind the depth. With {} for them
    // the process ends after its depth of 7.5, which is how a process without a casing is made.
    return QStringLiteral("<%1><%1_測定年月日>%2</%1_測定年月日><%3>7.5</%3>%4</%1>").arg(name, date, depth, casings);
}

QString casing(const QString &name, const QString &content, const QString &attributes = {})
{
    // The attributes land directly behind the element name in the start tag, so a text given here
    // has to begin with a space.
    return QStringLiteral("<%1_ケーシング下端深度%3>%2</%1_ケーシング下端深度>").arg(name, content, attributes);
}

TCasingDepth casingAt(const QString &depth, int size)
{
    TCasingDepth casing;
    casing.depth = zandrel::TDepth(depth);
    // NoValueInt makes an empty size, which the extended form writes as size="", while 0 is a
    // value and is written as size="0".
    casing.size = zandrel::TInt(size);
    return casing;
}

TDrillingProcess process(const QString &date, std::vector<TCasingDepth> casings)
{
    TDrillingProcess process;
    process.date = date;
    // The same depth for every record made here: it shows up as "12.50" in the expected elements,
    // since depths are written with two decimals there.
    process.drilledDepth = zandrel::TDepth(QStringLiteral("12.5"));
    process.casings = std::move(casings);
    return process;
}

} // namespace

TEST(DrillingProcesses110, ReadWithOneEmptyCasingAndWrittenLaterWithAnEmptyCasingElement)
{
    TBoringLogData data = readCoreText(process110("2004", "11", "2", "12.5"), 110);
    ASSERT_EQ(data.drillingProcesses.size(), 1u);
    const TDrillingProcess &read = data.drillingProcesses[0];
    // The three parts are joined as they stand, without padding: 2004, 11 and 2 give "2004-11-2",
    // not "2004-11-02". That lets the 1.10 write below return the day as "2".
    EXPECT_EQ(read.date, "2004-11-2");
    EXPECT_EQ(read.drilledDepth.ToString(2), "12.50");
    // Nothing in the text states a casing, yet the read leaves one whose depth and size are empty.
    // This entry is what makes the 2.00 write below add a casing element without text.
    ASSERT_EQ(read.casings.size(), 1u);
    EXPECT_TRUE(read.casings[0].depth.IsEmpty());
    EXPECT_TRUE(read.casings[0].size.IsEmpty());
    EXPECT_EQ(writtenElements(data, 200, false, "掘削工程"),
              QStringList{"0 掘削工程\n"
                          "  0 掘削工程_測定年月日 \"2004-11-2\"\n"
                          "  0 掘削工程_掘進深度 \"12.50\"\n"
                          "  0 掘削工程_ケーシング下端深度\n"});
    // The same record written as 1.10 splits the date again and drops the empty casing, for which
    // that layout has no element.
    EXPECT_EQ(writtenElements(data, 110, false, "掘削工程"),
              QStringList{"0 掘削工程\n"
                          "  0 掘削工程_測定年 \"2004\"\n"
                          "  0 掘削工程_測定月 \"11\"\n"
                          "  0 掘削工程_測定日 \"2\"\n"
                          "  0 掘削工程_掘進深度 \"12.50\"\n"});
}

TEST(DrillingProcesses110, AProcessWithoutARequiredChildIsSkippedAlone)
{
    zandrel::TErrorCapture capture;
    // The middle process gets a null depth and so lacks the element; its neighbours are complete
    // and have to survive it.
    const TBoringLogData data = readCoreText(process110("2004", "11", "2", "1") + process110("2004", "11", "3", {}) +
                                                 process110("2004", "11", "4", "3"),
                                             110);
    ASSERT_EQ(data.drillingProcesses.size(), 2u);
    // Index 1 now holds the third process of the text, dated the 4th: the one of the 3rd left no
    // gap or empty record.
    EXPECT_EQ(data.drillingProcesses[1].date, "2004-11-4");
    EXPECT_EQ(skippedRecords(), QStringList{"掘削工程: 掘削工程_掘進深度がありません"});
}

TEST(DrillingProcesses110, ADateOfFewerPartsWritesEmptyParts)
{
    TBoringLogData data;
    // An empty date fills none of the three parts, and "2004-11" fills the year and the month and
    // leaves the day empty. The elements are written in either case.
    data.drillingProcesses = {process("", {}), process("2004-11", {})};
    const QStringList written = writtenElements(data, 110, false, "掘削工程");
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0], "0 掘削工程\n"
                          "  0 掘削工程_測定年\n"
                          "  0 掘削工程_測定月\n"
                          "  0 掘削工程_測定日\n"
                          "  0 掘削工程_掘進深度 \"12.50\"\n");
    EXPECT_TRUE(written[1].contains("0 掘削工程_測定月 \"11\"\n  0 掘削工程_測定日\n"));
}

TEST(DrillingProcesses, TheNamesOfTheVersionAndTheFirstCasingOnly)
{
    const struct
    {
        int version;
        QString name;
        QStringList warnings;
    } cases[] = {
        {200, "掘削工程", {"掘削工程_ケーシング下端深度は必須です"}},
        {210, "掘削工程", {}},
        {300, "掘削工程", {}},
        {400, "削孔工程", {}},
    };
    for (const auto &c : cases) {
        zandrel::TErrorCapture capture;
        // Two casing elements in one process: the standard form takes the first, 5.00, and leaves
        // 8.00 out of the record.
        const QString casings = casing(c.name, "5.00") + casing(c.name, "8.00");
        const TBoringLogData data = readCoreText(laterProcess(c.name, "2004-11-2", casings) +
                                                     laterProcess(c.name, "2004-11-3", {}),
                                                 c.version);
        // Both processes are kept in 2.00 too: a missing casing is warned about but does not cost
        // the record, unlike a missing depth.
        ASSERT_EQ(data.drillingProcesses.size(), 2u) << c.version;
        const TDrillingProcess &first = data.drillingProcesses[0];
        EXPECT_EQ(first.drilledDepth.ToString(2), "7.50");
        ASSERT_EQ(first.casings.size(), 1u);
        EXPECT_EQ(first.casings[0].depth.ToString(2), "5.00");
        EXPECT_TRUE(data.drillingProcesses[1].casings.empty());
        EXPECT_EQ(capture.warnings(), c.warnings) << c.version;
    }
}

TEST(DrillingProcesses, CasingExtrasOnlyInTheExtendedFormWhichReadsThemBack)
{
    TBoringLogData data;
    data.drillingProcesses = {process("2004-11-2", {casingAt("5.00", 100), casingAt("8.00", 80)})};
    EXPECT_EQ(writtenElements(data, 300, false, "掘削工程"),
              QStringList{"0 掘削工程\n"
                          "  0 掘削工程_測定年月日 \"2004-11-2\"\n"
                          "  0 掘削工程_掘進深度 \"12.50\"\n"
                          "  0 掘削工程_ケーシング下端深度 \"5.00\"\n"});
    // The first casing keeps the place it has in the standard form and gains its size as an
    // attribute. The second becomes a child of that element, under a name without the process
    // prefix.
    EXPECT_EQ(writtenElements(data, 400, true, "削孔工程"),
              QStringList{"0 削孔工程\n"
                          "  0 削孔工程_測定年月日 \"2004-11-2\"\n"
                          "  0 削孔工程_削孔深度 \"12.50\"\n"
                          "  0 削孔工程_ケーシング下端深度 [size=\"100\"] \"5.00\"\n"
                          "    0 ケーシング下端深度 [size=\"80\"] \"8.00\"\n"});
    // 1.10 is included although its standard layout has no casing element: in the extended form
    // both casings and their sizes return from it as well.
    for (const int version : {110, 300, 400}) {
        const TBoringLogData back = roundTrip(data, version, true);
        ASSERT_EQ(back.drillingProcesses.size(), 1u);
        const std::vector<TCasingDepth> &casings = back.drillingProcesses[0].casings;
        ASSERT_EQ(casings.size(), 2u) << version;
        EXPECT_EQ(casings[0].depth.ToString(2), "5.00");
        EXPECT_EQ(casings[0].size.value, 100);
        EXPECT_EQ(casings[1].depth.ToString(2), "8.00");
        EXPECT_EQ(casings[1].size.value, 80);
    }
    // The standard form carries just the first casing, so one of the two is lost on this route.
    EXPECT_EQ(roundTrip(data, 300).drillingProcesses[0].casings.size(), 1u);
}

TEST(DrillingProcesses, AFirstCasingAtMinus9999IsWrittenWithoutTextAndNoCasingNotAtAll)
{
    TBoringLogData data;
    // A first casing at -99.99 counts as one without a depth, so its element has no text, while a
    // further casing states -99.99 literally. The two sizes tell a real 0 from an empty one.
    data.drillingProcesses = {process("1", {casingAt("-99.99", 0), casingAt("-99.99", zandrel::NoValueInt)}),
                              process("2", {})};
    const QStringList written = writtenElements(data, 300, true, "掘削工程");
    ASSERT_EQ(written.size(), 2u);
    EXPECT_TRUE(written[0].endsWith("  0 掘削工程_ケーシング下端深度 [size=\"0\"]\n"
                                    "    0 ケーシング下端深度 [size=\"\"] \"-99.99\"\n"));
    // An entry without a casing gains none.
    EXPECT_FALSE(written[1].contains(u"ケーシング下端深度"));

    // In the standard form the element without text reads back as a casing with an empty depth,
    // and the process without the element still has no casing, so the two cases stay distinct.
    const TBoringLogData back = roundTrip(data, 300);
    EXPECT_TRUE(back.drillingProcesses[1].casings.empty());
    EXPECT_TRUE(back.drillingProcesses[0].casings[0].depth.IsEmpty());
}

TEST(DrillingProcesses, AnExtended110DocumentReadsEachProcessInItsOwnForm)
{
    // Both layouts stand in one text read as extended 1.10, so the layout has to be recognised for
    // each process and cannot follow from the version alone.
    const TBoringLogData data = readCoreText(
        process110("2004", "11", "2", "1") + laterProcess("掘削工程", "2005-01-01", casing("掘削工程", "3")), 110,
        true);
    ASSERT_EQ(data.drillingProcesses.size(), 2u);
    EXPECT_EQ(data.drillingProcesses[0].date, "2004-11-2");
    // The single casing here is the empty one a process of the 1.10 layout is given; the text
    // states none.
    EXPECT_EQ(data.drillingProcesses[0].casings.size(), 1u);
    EXPECT_EQ(data.drillingProcesses[1].casings[0].depth.ToString(2), "3.00");
}

TEST(DrillingProcesses, ALaterProcessWithoutItsDrilledDepthIsSkippedAlone)
{
    zandrel::TErrorCapture capture;
    // The depth is there, but under the older name 掘削工程_掘進深度. Inside a 4.00 process that does not
    // count, so the required 削孔工程_削孔深度 is missing.
    const QString broken = "<削孔工程><削孔工程_測定年月日>2</削孔工程_測定年月日>"
                           "<掘削工程_掘進深度>1</掘削工程_掘進深度></削孔工程>";
    const TBoringLogData data =
        readCoreText(laterProcess("削孔工程", "1", {}) + broken + laterProcess("削孔工程", "3", {}), 400);
    ASSERT_EQ(data.drillingProcesses.size(), 2u);
    EXPECT_EQ(skippedRecords(), QStringList{"削孔工程: 削孔工程_削孔深度がありません"});
}

// Our own form (a survey file embeds its borings in it) gives back every digit of the casing depths.
TEST(DrillingProcesses, OurOwnFormKeepsEveryDigitOfTheCasingDepths)
{
    TBoringLogData data;
    // 3.125 needs three decimals, one more than the standard form writes, so a loss in the
    // extended form would show.
    data.drillingProcesses = {process("2024-05-01", {casingAt("3.125", 86), casingAt("5.5", 66)})};
    const TBoringLogData back = roundTrip(data, 400, true);
    ASSERT_EQ(back.drillingProcesses.size(), 1u);
    ASSERT_EQ(back.drillingProcesses[0].casings.size(), 2u);
    // Compared with five decimals on purpose: a depth cut to two would give 3.12000 or 3.13000
    // here, whereas ToString(2) would hide the difference.
    EXPECT_EQ(back.drillingProcesses[0].casings[0].depth.ToString(5), "3.12500");
    EXPECT_EQ(back.drillingProcesses[0].casings[1].depth.ToString(5), "5.50000");
}
