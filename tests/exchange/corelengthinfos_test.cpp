/*
 * Checks how core lengths come through reading and writing in the standard and the extended form,
 * and that core masses exist for version 400 but not for 300. Small helpers build XML text,
 * readCoreText turns it into boring data, and records flattens the merged list to one text per
 * record, so that order, values and owners are compared at once. The write side is then compared
 * as rows, as element dumps or by a round trip.
 */
#include "exchange/corelengthinfos.h"

#include "boringdata/boringlogdata.h"
#include "coretestsupport.h"
#include "drillingtestsupport.h"
#include "foundation/errors/errorlist.h"

#include <gtest/gtest.h>

using namespace grundora::test;
using zandrel::TCoreLengthInfo;

namespace {

// A null value leaves its child element out altogether, while an empty but non-null text would
// still write one. Passing {} gives the null string that the missing value cases need.
QString maxXml(const QString &depth, const QString &value)
{
    std::vector<std::pair<QString, QString>> children = {{"下端深度", depth}};
    if (!value.isNull())
        children.emplace_back("コア長", value);
    return recordXml(QStringLiteral("最大コア長"), children);
}

QString rqdXml(const QString &depth, const QString &value)
{
    std::vector<std::pair<QString, QString>> children = {{"下端深度", depth}};
    if (!value.isNull())
        children.emplace_back("RQD", value);
    return recordXml(QStringLiteral("RQD"), children);
}

// Takes the whole child list because order and repetition matter in this form: コア長 may occur
// several times, once for each piece.
QString lengthXml(const std::vector<std::pair<QString, QString>> &children)
{
    return recordXml(QStringLiteral("コア長情報"), children);
}

// One record line: depth, maximum length/owner, RQD/owner, the pieces.
QStringList records(const TBoringLogData &data)
{
    QStringList lines;
    for (const TCoreLengthInfo &info : data.coreLengthInfos) {
        QStringList pieces;
        // An empty piece shows as "-" and so keeps its place: 30, 12 and an empty one give
        // "30,12,-".
        for (const zandrel::TInt &piece : info.coreLengths)
            pieces.append(piece.IsEmpty() ? QStringLiteral("-") : piece.ToString());
        // The owner tells two kinds of empty value apart: "-/1" comes from an element read without
        // a value, "-/99" stands where no element gave one for this record. Values read from the
        // extended form have owner 0.
        QString line = info.depth.ToString(2) + u' ' + valueAndOwner(info.maxCoreLength) + u' ' + valueAndOwner(info.rqd);
        if (!pieces.isEmpty())
            line += u' ' + pieces.join(u',');
        lines.append(line);
    }
    return lines;
}

TCoreLengthInfo info(const QString &depth, int maximum, int rqd, std::vector<int> pieces = {})
{
    TCoreLengthInfo record;
    record.depth = zandrel::TDepth(depth);
    // Owner 0 is what the extended form writes as OWNER="AUTO".
    record.maxCoreLength = zandrel::TSInt(maximum, 0);
    record.rqd = zandrel::TSInt(rqd, 0);
    for (const int piece : pieces)
        record.coreLengths.emplace_back(piece);
    return record;
}

} // namespace

TEST(CoreLengthInfos, TheStandardFormsMaximumLengthsAndRqdMergeByDepth)
{
    // Equal depths pair up by their position in the file. In the out of order case, depth 3.00 has
    // the maximum lengths 10 and 30 and the RQDs 50, 60 and 70: 10 joins 50, 30 joins 60, and 70
    // is left with a record of its own. The list is ordered by depth, so 1.00 comes first although
    // the file starts with 3.00.
    const struct
    {
        const char *name;
        QString xml;
        QStringList records;
    } cases[] = {
        {"shared and own depths",
         maxXml("1.00", "10") + maxXml("2.00", "20") + rqdXml("2.00", "50") + rqdXml("3.00", "60"),
         {"1.00 10/1 -/99", "2.00 20/1 50/1", "3.00 -/99 60/1"}},
        {"two maximum lengths at one depth both stay", maxXml("6.50", "15") + maxXml("6.50", "27"),
         {"6.50 15/1 -/99", "6.50 27/1 -/99"}},
        {"a second RQD of a depth does not replace the first", maxXml("2.00", "20") + rqdXml("2.00", "50") +
             rqdXml("2.00", "40"),
         {"2.00 20/1 50/1", "2.00 -/99 40/1"}},
        {"repeated depths out of order pair up in file order",
         maxXml("3.00", "10") + maxXml("1.00", "20") + maxXml("3.00", "30") + rqdXml("3.00", "50") +
             rqdXml("3.00", "60") + rqdXml("3.00", "70") + rqdXml("1.00", "80"),
         {"1.00 20/1 80/1", "3.00 10/1 50/1", "3.00 30/1 60/1", "3.00 -/99 70/1"}},
        {"missing values are empty", maxXml("1.00", {}) + rqdXml("1.00", {}), {"1.00 -/1 -/1"}},
        {"-1 stays", maxXml("1.00", "-1"), {"1.00 -1/1 -/99"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(records(readCoreText(c.xml, 300)), c.records);
    }
}

TEST(CoreLengthInfos, MissingValuesWarnWhereTheVersionDemandsThem)
{
    // The depths differ, so the two elements cannot merge: each record has one value that was read
    // empty and one that was never read.
    const QString xml = maxXml("1.00", {}) + rqdXml("2.00", {});
    const struct
    {
        int version;
        QStringList warnings;
    } cases[] = {
        {200, {"最大コア長_コア長は必須です", "RQD_RQDは必須です"}},
        {201, {"最大コア長_コア長は必須です", "RQD_RQDは必須です"}},
        {210, {"最大コア長_コア長は必須です"}},
        {300, {}},
        {400, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.version);
        // Must stand before the read, whose warnings it collects; a new one for each version keeps
        // their warnings apart.
        zandrel::TErrorCapture capture;
        TBoringLogData data = readCoreText(xml, c.version);
        EXPECT_EQ(capture.warnings(), c.warnings);
        // A missing value costs a warning at most, not the record: the list is the same whatever
        // the version demands.
        EXPECT_EQ(records(data), QStringList({"1.00 -/1 -/99", "2.00 -/99 -/1"}));
        // Nobody gave these values: both forms write the elements back with their depths alone (the extended
        // form carries the mark of the element read in a last column).
        EXPECT_EQ(writtenRows(data, c.version, false, "最大コア長"), QStringList{"1.00|"});
        EXPECT_EQ(writtenRows(data, c.version, false, "RQD"), QStringList{"2.00|"});
        EXPECT_EQ(writtenRows(data, c.version, true, "コア長情報"), QStringList({"1.00|||", "2.00|||"}));
    }
}

TEST(CoreLengthInfos, TheStandardFormWritesBackWhatItRead)
{
    // Depth 6.50 has two maximum lengths but one RQD, so the RQD of -1 joins 15 and 27 stays
    // alone. Here -1 is a value like others and must not be taken for a missing one.
    TBoringLogData data = readCoreText(maxXml("6.50", "15") + maxXml("6.50", "27") + maxXml("1.00", "-1") +
                                           rqdXml("2.00", "50") + rqdXml("6.50", "-1"),
                                       300);
    EXPECT_EQ(writtenRows(data, 300, false, "最大コア長"), QStringList({"1.00|-1", "6.50|15", "6.50|27"}));
    EXPECT_EQ(writtenRows(data, 300, false, "RQD"), QStringList({"2.00|50", "6.50|-1"}));
    EXPECT_EQ(writtenElements(data, 300, false, "RQD").first(),
              "0 RQD\n  0 RQD_下端深度 \"2.00\"\n  0 RQD_RQD \"50\"\n");
    // The extended form writes one row per merged record, which makes the pairing visible: 6.50
    // appears once with 15 and -1, and once with 27 and an empty RQD.
    EXPECT_EQ(writtenRows(data, 300, true, "コア長情報"), QStringList({"1.00|-1|", "2.00||50", "6.50|15|-1", "6.50|27|"}));
    EXPECT_TRUE(writtenRows(data, 300, false, "コア長情報").isEmpty());
    EXPECT_TRUE(writtenRows(data, 110, true, "コア長情報").isEmpty());
    EXPECT_TRUE(writtenRows(data, 110, false, "最大コア長").isEmpty());
}

TEST(CoreLengthInfos, TheExtendedElementKeepsItsPiecesInOrder)
{
    // An empty RQD is accepted, but an absent one drops its element without touching the next.
    // Pieces keep their order among themselves wherever the other children stand between them.
    const struct
    {
        const char *name;
        QString xml;
        QStringList records;
    } cases[] = {
        {"three pieces after the RQD",
         lengthXml({{"下端深度", "1"}, {"最大コア長", "30"}, {"RQD", "80"}, {"コア長", "30"}, {"コア長", "12"},
                    {"コア長", ""}}),
         {"1.00 30/0 80/0 30,12,-"}},
        {"pieces first and in any order",
         lengthXml({{"コア長", "5"}, {"RQD", "80"}, {"コア長", "7"}, {"下端深度", "1"}, {"最大コア長", "-1"}}),
         {"1.00 -1/0 80/0 5,7"}},
        {"no piece", lengthXml({{"下端深度", "1"}, {"最大コア長", ""}, {"RQD", ""}}), {"1.00 -/0 -/0"}},
        {"an element without its RQD is skipped alone",
         lengthXml({{"下端深度", "1"}, {"最大コア長", "1"}}) + lengthXml({{"下端深度", "2"}, {"最大コア長", "2"}, {"RQD", "3"}}),
         {"2.00 2/0 3/0"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TBoringLogData data = readCoreText(c.xml, 400, true);
        EXPECT_EQ(records(data), c.records);
        EXPECT_EQ(records(roundTrip(data, 400, true)), c.records);
    }
    TBoringLogData data;
    // Built by hand rather than read, so the dump below shows what the writer makes of owner 0 and
    // of two pieces.
    data.coreLengthInfos = {info("1.00", 30, 80, {30, 12})};
    EXPECT_EQ(writtenElements(data, 210, true, "コア長情報").first(),
              "0 コア長情報\n"
              "  0 コア長情報_下端深度 \"1.00\"\n"
              "  0 コア長情報_最大コア長 [OWNER=\"AUTO\"] \"30\"\n"
              "  0 コア長情報_RQD [OWNER=\"AUTO\"] \"80\"\n"
              "  0 コア長情報_コア長 \"30\"\n"
              "  0 コア長情報_コア長 \"12\"\n");
    // The standard form has no place for the pieces.
    EXPECT_EQ(records(roundTrip(data, 210)), QStringList{"1.00 30/1 80/1"});
}

TEST(CoreMasses, Only400HasThem)
{
    // Of the four records, the third has no depth and is the one skipped with a warning. A missing
    // mass or the unreadable "x" still leaves a record, hence three remain.
    const QString xml = recordXml(QStringLiteral("コア質量"), {{"下端深度", "2"}, {"コア質量", "12.35"}}) +
                        recordXml(QStringLiteral("コア質量"), {{"下端深度", "1"}}) +
                        recordXml(QStringLiteral("コア質量"), {{"コア質量", "3"}}) +
                        recordXml(QStringLiteral("コア質量"), {{"下端深度", "3"}, {"コア質量", "x"}});
    for (const bool extended : {false, true}) {
        SCOPED_TRACE(extended);
        zandrel::TErrorCapture capture;
        TBoringLogData data = readCoreText(xml, 400, extended);
        EXPECT_EQ(capture.warnings(), QStringList{"コア質量を読み飛ばしました"});
        ASSERT_EQ(data.coreMasses.size(), 3u);
        // The standard form gives back the texts the one-decimal field cannot hold.
        EXPECT_EQ(writtenRows(data, 400, extended, "コア質量"),
                  extended ? QStringList({"1.00|", "2.00|12.4", "3.00|"})
                           : QStringList({"1.00|", "2.00|12.35", "3.00|x"}));
        // The version limit holds both ways: masses already in the data are not written for 300,
        // and a 300 read of the same text takes none in.
        EXPECT_TRUE(writtenRows(data, 300, extended, "コア質量").isEmpty());
        EXPECT_TRUE(readCoreText(xml, 300, extended).coreMasses.empty());
    }
}
