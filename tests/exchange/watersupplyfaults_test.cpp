/*
 * Checks how the water supply and fault zone records of a boring pass between memory and the
 * exchange text, in both directions and under several format versions. Small builders at the top
 * make the XML of one supply or finished records. Reading tests hand XML and a version number to
 * readCoreText and look at the records, some also at the captured warnings. Writing tests fill a
 * TBoringLogData and compare what writtenRows or writtenElements gives for a version and a form,
 * standard or extended. Rows join child values with "|", so an empty column is a child without a
 * value.
 */
#include "exchange/watersupplyfaults.h"

#include "boringdata/boringlogdata.h"
#include "coretestsupport.h"
#include "drillingtestsupport.h"
#include "foundation/errors/errorlist.h"

#include <gtest/gtest.h>

using namespace grundora::test;
using zandrel::TFaultFractureClass;
using zandrel::TWaterSupply;

namespace {

const QString kSupply = QStringLiteral("送水条件");

// A null kind leaves the 送水種類 child out, while an empty one still adds it without text. Callers
// therefore pass {} for a missing child and "" for a blank one; the two are not interchangeable
// here.
QString supplyXml(const QString &depth, const QString &pressure, const QString &code, const QString &kind)
{
    std::vector<std::pair<QString, QString>> children = {
        {"下端深度", depth}, {"送水圧", pressure}, {"送水量", "10"}, {"排水量", "8"}, {"送水種類コード", code}};
    if (!kind.isNull())
        children.emplace_back("送水種類", kind);
    return recordXml(kSupply, children);
}

// NoValueInt leaves a rate as the new record has it. A rate of -1 is not that marker: it is stored
// as a number, which the cases on open kinds rely on. For the kind, -1 stands for no kind and is
// stored as given.
TWaterSupply supply(const QString &depth, const QString &pressure, int supplied, int drained, int kind,
                    const QString &text = {})
{
    TWaterSupply record;
    record.depth = zandrel::TDepth(depth);
    record.pressure.SetText(pressure);
    if (supplied != zandrel::NoValueInt)
        record.supplyRate = zandrel::TInt(supplied);
    if (drained != zandrel::NoValueInt)
        record.drainageRate = zandrel::TInt(drained);
    record.kindCode = kind;
    record.kind = text;
    return record;
}

constexpr int kEmpty = zandrel::NoValueInt;

// The range is fixed at 30.15 to 30.25, so a test that needs zones at different depths must change
// the record afterwards.
TFaultFractureClass zone(int code, const QString &property, const QString &remark = {})
{
    TFaultFractureClass record;
    record.topDepth = zandrel::TDepth(QStringLiteral("30.15"));
    record.depth = zandrel::TDepth(QStringLiteral("30.25"));
    record.propertyCode = code;
    record.property = property;
    record.remark = remark;
    return record;
}

} // namespace

TEST(WaterSupplies, EmptyValuesStayEmptyWhenWritten)
{
    const struct
    {
        const char *name;
        std::vector<TWaterSupply> records;
        bool extended;
        // The columns are depth, pressure, supplied quantity, drained quantity, kind code and kind
        // text. In "1.00|0.5||8||" the supplied -1 and the open kind are both blank; the extended
        // form prints that quantity as -1 but still leaves the kind blank.
        QStringList rows;
    } cases[] = {
        {"a deeper record without values stays empty",
         {supply("1.00", "0.5", 10, 8, 2), supply("3.00", "", kEmpty, kEmpty, -1)},
         false,
         {"1.00|0.5|10|8|2|", "3.00|||||"}},
        {"a shallower record without values does not take the deeper one's",
         {supply("1.00", "", kEmpty, kEmpty, -1), supply("3.00", "0.5", 10, 8, 2)},
         false,
         {"1.00|||||", "3.00|0.5|10|8|2|"}},
        {"a quantity of -1 keeps an open kind open (standard)",
         {supply("1.00", "0.5", -1, 8, -1), supply("3.00", "0.5", 10, 8, 2)},
         false,
         {"1.00|0.5||8||", "3.00|0.5|10|8|2|"}},
        {"a quantity of -1 keeps an open kind open (extended)",
         {supply("1.00", "0.5", -1, 8, -1), supply("3.00", "0.5", 10, 8, 2)},
         true,
         {"1.00|0.5000|-1|8||", "3.00|0.5000|10|8|2|"}},
        {"an other kind without text keeps none",
         {supply("1.00", "0.5", 10, 8, 9), supply("3.00", "0.5", 10, 8, 9, "気泡")},
         false,
         {"1.00|0.5|10|8|9|", "3.00|0.5|10|8|9|気泡"}},
        {"the records are written by depth",
         {supply("3.00", "0.25", 10, 8, 1), supply("1.00", "12.34", 10, 8, 3)},
         true,
         {"1.00|12.3400|10|8|3|", "3.00|0.2500|10|8|1|"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TBoringLogData data;
        data.waterSupplies = c.records;
        EXPECT_EQ(writtenRows(data, 300, c.extended, kSupply), c.rows);
        // The boring keeps its own values.
        ASSERT_EQ(data.waterSupplies.size(), c.records.size());
        // The comparison goes by index, so writing must not reorder this list. In the last case
        // the rows come out as 1.00, 3.00 while the record at 3.00 must still be the first one in
        // data.
        for (size_t i = 0; i < c.records.size(); ++i) {
            EXPECT_EQ(data.waterSupplies[i].depth, c.records[i].depth);
            EXPECT_EQ(data.waterSupplies[i].pressure, c.records[i].pressure);
            EXPECT_EQ(data.waterSupplies[i].kindCode, c.records[i].kindCode);
            EXPECT_EQ(data.waterSupplies[i].kind, c.records[i].kind);
        }
    }
}

TEST(WaterSupplies, ElementNamesAndPressuresOfBothForms)
{
    TBoringLogData data;
    data.waterSupplies = {supply("2.5", "0.25", 10, 8, 2), supply("4", "0.05", 1, 2, 2)};
    // The depth is brought to two decimals, "2.5" to "2.50". The empty kind text still gets its
    // element, the last line, which has no quoted value.
    EXPECT_EQ(writtenElements(data, 400, false, kSupply).first(),
              "0 送水条件\n"
              "  0 送水条件_下端深度 \"2.50\"\n"
              "  0 送水条件_送水圧 \"0.25\"\n"
              "  0 送水条件_送水量 \"10\"\n"
              "  0 送水条件_排水量 \"8\"\n"
              "  0 送水条件_送水種類コード \"2\"\n"
              "  0 送水条件_送水種類\n");
    EXPECT_EQ(writtenRows(data, 400, false, kSupply), QStringList({"2.50|0.25|10|8|2|", "4.00|0.05|1|2|2|"}));
    // The pressure is the one column that differs between the forms here: the extended form fills
    // it up to four decimals, 0.05 to 0.0500.
    EXPECT_EQ(writtenRows(data, 400, true, kSupply), QStringList({"2.50|0.2500|10|8|2|", "4.00|0.0500|1|2|2|"}));
    // A stored -1 is a pressure nobody measured: without text in the standard form.
    data.waterSupplies[0].pressure.SetRaw(-1);
    EXPECT_EQ(writtenRows(data, 300, false, kSupply).first(), "2.50||10|8|2|");
    // The raw pressure counts in steps of 0.0001, so a raw -1 appears as -0.0001 once four
    // decimals are written.
    EXPECT_EQ(writtenRows(data, 300, true, kSupply).first(), "2.50|-0.0001|10|8|2|");
}

// From 4.00 on a known word decides the kind, even against the code: code 1 with 増粘剤 gives 5, and
// the word is then cleared because the code says it all. An unknown word such as 気泡 stays as the
// text of kind 9. In 3.00 the same 増粘剤 is plain text under 9, and codes 4 and 5 count as no kind,
// -1, just like 0, 6, blank or a letter.
TEST(WaterSupplies, KindCodesByVersion)
{
    const struct
    {
        int version;
        QString code;
        QString text;
        int kind;
        QString kindText;
    } cases[] = {
        {400, "9", "増粘剤", 5, ""},
        {400, "9", "界面活性剤", 4, ""},
        {400, "1", "増粘剤", 5, ""},
        {400, "4", "", 4, ""},
        {400, "9", "気泡", 9, "気泡"},
        {300, "4", "", -1, ""},
        {300, "5", "", -1, ""},
        {300, "9", "増粘剤", 9, "増粘剤"},
        {210, "3", "", 3, ""},
        {300, "6", "", -1, ""},
        {300, "0", "", -1, ""},
        {300, "", "", -1, ""},
        {300, "x", "", -1, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((QString::number(c.version) + " " + c.code + " " + c.text).toStdString());
        const TBoringLogData data = readCoreText(supplyXml("1.00", "0.5", c.code, c.text), c.version);
        ASSERT_EQ(data.waterSupplies.size(), 1u);
        EXPECT_EQ(data.waterSupplies[0].kindCode, c.kind);
        EXPECT_EQ(data.waterSupplies[0].kind, c.kindText);
    }
}

// Kinds 4 and 5 have no code of their own in 3.00, so they go out as 9 with their name as text. A
// text the record already holds wins over that name: kind 4 with 商品名 gives "9|商品名". Kind 9 without
// text gets no name made up for it.
TEST(WaterSupplies, KindsOf400AreWrittenAsOtherWithTheirNameBefore400)
{
    const struct
    {
        int kind;
        QString text;
        QString as300;
        QString as400;
    } cases[] = {
        {5, "", "9|増粘剤", "5|"},
        {4, "", "9|界面活性剤", "4|"},
        {4, "商品名", "9|商品名", "4|商品名"},
        {9, "", "9|", "9|"},
        {2, "", "2|", "2|"},
        {-1, "", "|", "|"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        TBoringLogData data;
        data.waterSupplies = {supply("1.00", "0.5", 10, 8, c.kind, c.text)};
        // Sections count from 0, so section 4 to the end is the kind code and the kind text:
        // "1.00|0.5|10|8|9|増粘剤" leaves "9|増粘剤".
        EXPECT_EQ(writtenRows(data, 300, false, kSupply).first().section(u'|', 4), c.as300);
        EXPECT_EQ(writtenRows(data, 400, false, kSupply).first().section(u'|', 4), c.as400);
    }
    // The 4.00 words read back as their kinds.
    TBoringLogData data;
    data.waterSupplies = {supply("1.00", "0.5", 10, 8, 5)};
    const TBoringLogData back = roundTrip(data, 400);
    ASSERT_EQ(back.waterSupplies.size(), 1u);
    EXPECT_EQ(back.waterSupplies[0].kindCode, 5);
}

TEST(WaterSupplies, AMissingKindTextIsNoFaultAndAMissingRequiredChildSkipsTheElementAlone)
{
    // The capture has to exist before the read below, since the warnings it is asked for arise
    // there.
    zandrel::TErrorCapture capture;
    const QString withoutPressure = recordXml(
        kSupply, {{"下端深度", "2.00"}, {"送水量", "1"}, {"排水量", "1"}, {"送水種類コード", "1"}, {"送水種類", ""}});
    // Three elements in one text: the first has no kind child, the second no pressure child, the
    // third a pressure that is no number. Only the second is dropped, so index 1 below is the
    // element at 3.00.
    const TBoringLogData data =
        readCoreText(supplyXml("1.00", "0.5", "2", {}) + withoutPressure + supplyXml("3.00", "x", "2", ""), 300);
    ASSERT_EQ(data.waterSupplies.size(), 2u);
    EXPECT_EQ(data.waterSupplies[0].kind, "");
    EXPECT_EQ(data.waterSupplies[0].supplyRate.value, 10);
    // An unreadable pressure leaves the field empty but keeps the record, and adds no warning to
    // the single one expected next.
    EXPECT_TRUE(data.waterSupplies[1].pressure.IsEmpty());
    EXPECT_EQ(capture.warnings(), QStringList{"送水条件を読み飛ばしました"});
    EXPECT_EQ(zandrel::WarningList()[0].thirdArgument, "送水条件_送水圧がありません");
}

// Reading starts at 2.00: the same element gives nothing under 110 and one record under 200.
// Writing has the same limit, and the extended form does not lift it.
TEST(WaterSupplies, NotReadFrom110NorWrittenBefore200)
{
    EXPECT_TRUE(readCoreText(supplyXml("1.00", "0.5", "2", ""), 110).waterSupplies.empty());
    EXPECT_EQ(readCoreText(supplyXml("1.00", "0.5", "2", ""), 200).waterSupplies.size(), 1u);
    TBoringLogData data;
    data.waterSupplies = {supply("1.00", "0.5", 10, 8, 2)};
    EXPECT_TRUE(writtenRows(data, 110, true, kSupply).isEmpty());
    EXPECT_EQ(writtenRows(data, 200, false, kSupply).size(), 1);
}

// A text in the record wins over the word for its code, so code 4 with 礫混じり keeps that text. Code
// 9 and the open -1 have no word and leave the column blank. The remark passed to each zone does
// not appear, as this layout has three columns.
TEST(FaultFractureZones, The110StandardLayoutNamesThePropertyInWords)
{
    const struct
    {
        int code;
        QString property;
        QString row;
    } cases[] = {
        {4, "", "30.15|30.25|角礫状"},
        {7, "", "30.15|30.25|破砕帯"},
        {9, "", "30.15|30.25|"},
        {-1, "", "30.15|30.25|"},
        {4, "礫混じり", "30.15|30.25|礫混じり"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        TBoringLogData data;
        data.faultFractureClasses = {zone(c.code, c.property, "備考")};
        EXPECT_EQ(writtenRows(data, 110, false, "断層区分"), QStringList{c.row});
    }
    TBoringLogData data;
    data.faultFractureClasses = {zone(4, "")};
    EXPECT_EQ(writtenElements(data, 110, false, "断層区分").first(),
              "0 断層区分\n"
              "  0 断層区分_上端深度 \"30.15\"\n"
              "  0 断層区分_下端深度 \"30.25\"\n"
              "  0 断層区分_性状 \"角礫状\"\n");
    // The extended form keeps every child, under the 1.10 name.
    EXPECT_EQ(writtenRows(data, 110, true, "断層区分"), QStringList{"30.15|30.25|4||"});
}

TEST(FaultFractureZones, ReadingByVersion)
{
    // The two-argument arg() used below puts the element name in each %1 and the code in %2, so
    // the child names always follow the element name.
    const QString full = QStringLiteral("<%1><%1_上端深度>1</%1_上端深度><%1_下端深度>2</%1_下端深度>"
                                        "<%1_性状コード>%2</%1_性状コード><%1_性状>p</%1_性状><%1_備考>r</%1_備考></%1>");
    const QString bare = QStringLiteral("<%1><%1_上端深度>1</%1_上端深度><%1_下端深度>2</%1_下端深度></%1>");
    const struct
    {
        const char *name;
        int version;
        QString xml;
        // -1 expects a record without a code, while -2 expects no record at all and ends the case
        // early.
        int code;
        QString property;
        QString remark;
        QStringList warnings;
    } cases[] = {
        {"1.10 defines neither code nor remark", 110, full.arg("断層区分", "4"), -1, "p", "",
         {"このバージョンにおいて断層区分_性状コードは定義されていません",
          "このバージョンにおいて断層区分_備考は定義されていません"}},
        {"1.10 demands the property", 110, bare.arg("断層区分"), -1, "", "", {"断層区分_性状は必須です"}},
        {"1.10 reads only its own name", 110, full.arg("断層破砕帯区分", "4"), -2, "", "", {}},
        {"2.01 demands property and remark", 201, bare.arg("断層破砕帯区分"), -1, "", "",
         {"断層破砕帯区分_性状は必須です", "断層破砕帯区分_備考は必須です"}},
        {"3.00 demands neither", 300, bare.arg("断層破砕帯区分"), -1, "", "", {}},
        {"3.00 does not know code 7", 300, full.arg("断層破砕帯区分", "7"), -1, "p", "r", {}},
        {"4.00 knows code 7", 400, full.arg("断層破砕帯区分", "7"), 7, "p", "r", {}},
        {"code 8 is none", 400, full.arg("断層破砕帯区分", "8"), -1, "p", "r", {}},
        {"code 9 is other", 200, full.arg("断層破砕帯区分", "9"), 9, "p", "r", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case and before its read, so the list compared below belongs to this
        // version and text.
        zandrel::TErrorCapture capture;
        const TBoringLogData data = readCoreText(c.xml, c.version);
        // The whole list is compared, so an empty one demands silence: code 7 under 3.00 is
        // dropped to -1 without a warning, though property and remark are kept. It runs ahead of
        // the -2 branch, so the foreign element name must be passed over silently too.
        EXPECT_EQ(capture.warnings(), c.warnings);
        if (c.code == -2) {
            EXPECT_TRUE(data.faultFractureClasses.empty());
            continue;
        }
        ASSERT_EQ(data.faultFractureClasses.size(), 1u);
        const TFaultFractureClass &read = data.faultFractureClasses[0];
        EXPECT_EQ(read.topDepth.ToString(2), "1.00");
        EXPECT_EQ(read.depth.ToString(2), "2.00");
        EXPECT_EQ(read.propertyCode, c.code);
        EXPECT_EQ(read.property, c.property);
        EXPECT_EQ(read.remark, c.remark);
    }
}

TEST(FaultFractureZones, Code7IsWrittenAsOtherBefore400AndZonesBySortedBottom)
{
    TBoringLogData data;
    // Both zones begin at 30.15, so only the bottoms, 40 and 30.25, can decide the order. The
    // deeper one is put first to make the sort visible.
    TFaultFractureClass deeper = zone(-1, "");
    deeper.depth = zandrel::TDepth(QStringLiteral("40"));
    data.faultFractureClasses = {deeper, zone(7, "破砕", "r")};
    EXPECT_EQ(writtenRows(data, 300, false, "断層破砕帯区分"),
              QStringList({"30.15|30.25|9|破砕|r", "30.15|40.00|||"}));
    EXPECT_EQ(writtenRows(data, 400, false, "断層破砕帯区分").first(), "30.15|30.25|7|破砕|r");
    // This is the opposite of the water supplies, whose list keeps its order. The 9 written for
    // 3.00 must not replace the stored 7, or the later write for 4.00 would lose it.
    EXPECT_EQ(data.faultFractureClasses[0].propertyCode, 7) << "the list is sorted in place, its codes kept";
}
