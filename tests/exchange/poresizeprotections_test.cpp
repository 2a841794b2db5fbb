/*
 * Checks the records of hole diameter and wall protection, whose element differs between 1.10 and
 * the later versions. An element of 1.10 also states a top depth and the words for the water
 * supply, which the reader turns into a record of its own at the same depth and the writer joins
 * in again. Later elements have a protection code and a reason instead. The helpers build either
 * the XML to read or the records to write, and the results are compared as rows of the children's
 * texts joined by bars.
 */
#include "exchange/poresizeprotections.h"

#include "boringdata/boringlogdata.h"
#include "coretestsupport.h"
#include "drillingtestsupport.h"
#include "foundation/errors/errorlist.h"

#include <gtest/gtest.h>

using namespace grundora::test;
using zandrel::TPoreSizeProtection;
using zandrel::TWaterSupply;

namespace {

const QString kHole = QStringLiteral("孔径孔壁保護");

// Builds an element of 1.10, with the diameter fixed at 86. An empty supply still writes its
// child; only a null one leaves it out, and a record without that child is skipped.
QString hole110(const QString &top, const QString &bottom, const QString &method, const QString &supply)
{
    std::vector<std::pair<QString, QString>> children = {
        {"上端深度", top}, {"下端深度", bottom}, {"孔径", "86"}, {"孔壁保護", method}};
    if (!supply.isNull())
        children.emplace_back("送水条件", supply);
    return recordXml(kHole, children);
}

// Builds an element of the later versions. A null code leaves the child out, which the code cases
// tell apart from an empty code.
QString holeLater(const QString &bottom, const QString &code)
{
    std::vector<std::pair<QString, QString>> children = {{"下端深度", bottom}, {"孔径", "66"}};
    if (!code.isNull())
        children.emplace_back("孔壁保護コード", code);
    return recordXml(kHole, children);
}

// A record as the program makes it, with no stated top depth kept from a file.
TPoreSizeProtection hole(const QString &depth, int code, const QString &method, const QString &reason)
{
    TPoreSizeProtection record;
    record.depth = zandrel::TDepth(depth);
    record.holeDiameter = zandrel::TInt(86);
    record.protectionCode = code;
    record.protectionMethod = method;
    record.protectionReason = reason;
    return record;
}

TWaterSupply supplyAt(const QString &depth, int kind, const QString &text = {})
{
    TWaterSupply supply;
    supply.depth = zandrel::TDepth(depth);
    supply.kindCode = kind;
    supply.kind = text;
    return supply;
}

} // namespace

TEST(PoreSizeProtections110, TheWaterSupplyWordsBecomeARecordOfTheirOwn)
{
    // Only a text that is exactly one of the three known words gets its own kind. Everything else
    // is kind 9 with the text kept, even 清水 泥水, which joins two known words, and an empty text is
    // 9 without text.
    const struct
    {
        QString words;
        int kind;
        QString text;
    } cases[] = {
        {"無水", 1, ""}, {"清水", 2, ""}, {"泥水", 3, ""}, {"ベントナイト", 9, "ベントナイト"}, {"", 9, ""}, {"清水 泥水", 9, "清水 泥水"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.words.toStdString());
        TBoringLogData data = readCoreText(hole110("", "2.00", "ケーシング", c.words), 110);
        ASSERT_EQ(data.poreSizeProtections.size(), 1u);
        EXPECT_EQ(data.poreSizeProtections[0].protectionMethod, "ケーシング");
        // An element of 1.10 has no code, and -1 stands for none.
        EXPECT_EQ(data.poreSizeProtections[0].protectionCode, -1);
        ASSERT_EQ(data.waterSupplies.size(), 1u);
        const TWaterSupply &supply = data.waterSupplies[0];
        // The supply takes the bottom depth of its hole, by which the writer finds it again.
        EXPECT_EQ(supply.depth.ToString(2), "2.00");
        EXPECT_EQ(supply.kindCode, c.kind);
        EXPECT_EQ(supply.kind, c.text);
        EXPECT_TRUE(supply.pressure.IsEmpty() && supply.supplyRate.IsEmpty() && supply.drainageRate.IsEmpty());
        // Written back as 1.10, in either form, the words come back.
        for (const bool extended : {false, true})
            EXPECT_EQ(writtenRows(data, 110, extended, kHole), QStringList{"|2.00|86|ケーシング|" + c.words});
    }
}

// The writer gives each top as the bottom of the record before (nothing for the first); a write in the file's own
// version, in either form, gives back the tops the file stated, in depth order whatever the file's order.
TEST(PoreSizeProtections110, TheTopDepthsAFileStatesComeBackInItsVersion)
{
    // A row is top, bottom, diameter, method and supply. Out of order, the records sort by bottom
    // and keep their stated tops, 0.50 and 1.00, where the rule of the bottom before would give
    // nothing and 2.00. A top equal to the bottom before takes that bottom's form, so 2 comes back
    // as 2.00, while the first 0 stays as written.
    const struct
    {
        const char *name;
        QString elements;
        QStringList rows;
    } cases[] = {
        {"the first from the surface",
         hole110("0.00", "1.80", "", "") + hole110("1.80", "3.00", "ケーシング", "清水"),
         {"0.00|1.80|86||", "1.80|3.00|86|ケーシング|清水"}},
        {"an empty top stays empty", hole110("", "2.00", "", "") + hole110("2.00", "5.00", "", ""),
         {"|2.00|86||", "2.00|5.00|86||"}},
        {"a number text as written", hole110("0", "2.00", "", "") + hole110("2", "5.00", "", ""),
         {"0|2.00|86||", "2.00|5.00|86||"}},
        {"gaps and overlaps, out of order", hole110("1.00", "5.00", "", "清水") + hole110("0.50", "2.00", "", "泥水"),
         {"0.50|2.00|86||泥水", "1.00|5.00|86||清水"}},
        {"a text that is no depth", hole110("地表", "2.00", "", ""), {"地表|2.00|86||"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TBoringLogData data = readCoreText(c.elements, 110);
        EXPECT_EQ(writtenRows(data, 110, false, kHole), c.rows);
        // The survey document and the container keep the boring in the extended form.
        TBoringLogData kept = roundTrip(data, 110, true);
        EXPECT_EQ(writtenRows(kept, 110, false, kHole), c.rows);
    }
}

TEST(PoreSizeProtections110, AnEditedBottomGivesTheNextTopItsDepth)
{
    TBoringLogData data = readCoreText(hole110("0.00", "2.00", "", "") + hole110("1.50", "5.00", "", ""), 110);
    // The second hole stated a top of 1.50. Once the bottom above it has changed, that no longer
    // holds and the top follows the new bottom, 2.50; the first top of 0.00 is not touched by the
    // edit.
    data.poreSizeProtections[0].depth = zandrel::TDepth(QStringLiteral("2.50"));
    EXPECT_EQ(writtenRows(data, 110, false, kHole), QStringList({"0.00|2.50|86||", "2.50|5.00|86||"}));
    // A boring the program made has no stated tops.
    data.poreSizeProtections[0].kept = {};
    EXPECT_EQ(writtenRows(data, 110, false, kHole).first(), "|2.50|86||");
}

TEST(PoreSizeProtections110, TheWaterSupplyOfTheSameDepthIsNamed)
{
    // Kinds 1 to 3 are written by their own word, whatever text they hold. Kind 4 without text
    // gives its name, 5 and 9 give their text, and -1 gives nothing even with a text.
    const struct
    {
        const char *name;
        std::vector<TWaterSupply> supplies;
        QStringList words;
    } cases[] = {
        {"none at the depth", {supplyAt("3.00", 2)}, {"", ""}},
        {"the named kinds", {supplyAt("2.00", 1, "x"), supplyAt("5.00", 3)}, {"無水", "泥水"}},
        {"kinds of 4.00 by text or name", {supplyAt("2.00", 4), supplyAt("5.00", 5, "商品")}, {"界面活性剤", "商品"}},
        {"other and none", {supplyAt("2.00", 9, "気泡"), supplyAt("5.00", -1, "x")}, {"気泡", ""}},
        {"the n-th hole of a depth names its n-th supply",
         {supplyAt("5.00", 2), supplyAt("2.00", 1), supplyAt("5.00", 3)},
         {"無水", "清水", "泥水"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TBoringLogData data;
        // The holes are listed deepest first, but the rows come in depth order, so the expected
        // words start with the hole at 2.00.
        data.poreSizeProtections = {hole("5.00", 2, "", ""), hole("2.00", 2, "", "")};
        // Three expected words ask for a second hole at 5.00. The two holes there take the
        // supplies of that depth in list order, 清水 and then 泥水, and the one at 2.00 in between
        // does not disturb the count.
        if (c.words.size() == 3)
            data.poreSizeProtections.push_back(hole("5.00", 2, "", ""));
        data.waterSupplies = c.supplies;
        QStringList words;
        // The supply is the fifth field of a row of 1.10, and sections are counted from 0.
        for (const QString &row : writtenRows(data, 110, false, kHole))
            words.append(row.section(u'|', 4));
        EXPECT_EQ(words, c.words);
    }
}

TEST(PoreSizeProtections110, AnElementWithoutAChildIsSkippedAlone)
{
    for (const char *missing : {"上端深度", "下端深度", "孔径", "孔壁保護", "送水条件"}) {
        SCOPED_TRACE(missing);
        std::vector<std::pair<QString, QString>> children = {
            {"上端深度", "0"}, {"下端深度", "1"}, {"孔径", "86"}, {"孔壁保護", ""}, {"送水条件", "清水"}};
        // Takes out one child in each pass, so that every child of the element is shown to be
        // required.
        std::erase_if(children, [&missing](const auto &child) { return child.first == missing; });
        zandrel::TErrorCapture capture;
        const TBoringLogData data =
            readCoreText(recordXml(kHole, children) + hole110("1", "2.00", "", "泥水"), 110);
        ASSERT_EQ(data.poreSizeProtections.size(), 1u);
        EXPECT_EQ(data.poreSizeProtections[0].depth.ToString(2), "2.00");
        // The broken element mostly still states 清水, but a skipped hole must leave no supply
        // behind. The only one is the 泥水 of the second element, kind 3.
        ASSERT_EQ(data.waterSupplies.size(), 1u);
        EXPECT_EQ(data.waterSupplies[0].kindCode, 3);
        EXPECT_EQ(capture.warnings(), QStringList{"孔径孔壁保護を読み飛ばしました"});
    }
}

TEST(PoreSizeProtections, ProtectionCodesAndTheirWarnings)
{
    // The code read and the text written are listed apart, because 4, 0 and x read as -1 and still
    // go out as given. A missing code never costs the record, and of the versions tried only 2.00
    // warns of it.
    const struct
    {
        int version;
        QString code;
        int read;
        QString written;
        QStringList warnings;
    } cases[] = {
        {300, "3", 3, "3", {}},
        // A code read as none goes out again as the file gave it.
        {300, "4", -1, "4", {}},
        {300, "9", 9, "9", {}},
        {300, "0", -1, "0", {}},
        {300, "", -1, "", {}},
        {300, "x", -1, "x", {}},
        {200, {}, -1, "", {"孔径孔壁保護_孔壁保護コードは必須です"}},
        {201, {}, -1, "", {}},
        {210, {}, -1, "", {}},
        {300, {}, -1, "", {}},
        {400, {}, -1, "", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((QString::number(c.version) + " " + c.code).toStdString());
        zandrel::TErrorCapture capture;
        TBoringLogData data = readCoreText(holeLater("2.00", c.code), c.version);
        EXPECT_EQ(capture.warnings(), c.warnings);
        ASSERT_EQ(data.poreSizeProtections.size(), 1u);
        EXPECT_EQ(data.poreSizeProtections[0].protectionCode, c.read);
        // Only 1.10 makes a supply from a hole; the later elements have no words for one.
        EXPECT_TRUE(data.waterSupplies.empty());
        // The later row is bottom, diameter, code, method and reason, without a top.
        EXPECT_EQ(writtenRows(data, c.version, false, kHole), QStringList{"2.00|66|" + c.written + "||"});
    }
}

TEST(PoreSizeProtections, ALaterBoringSavedAs110KeepsOnlyItsMethods)
{
    TBoringLogData data;
    data.poreSizeProtections = {hole("3.00", 1, "ケーシング", "崩壊"), hole("1.00", 9, "泥水", "")};
    EXPECT_EQ(writtenRows(data, 400, false, kHole), QStringList({"1.00|86|9|泥水|", "3.00|86|1|ケーシング|崩壊"}));
    // The empty reason still gets its element.
    EXPECT_EQ(writtenElements(data, 400, false, kHole).first(),
              "0 孔径孔壁保護\n"
              "  0 孔径孔壁保護_下端深度 \"1.00\"\n"
              "  0 孔径孔壁保護_孔径 \"86\"\n"
              "  0 孔径孔壁保護_孔壁保護コード \"9\"\n"
              "  0 孔径孔壁保護_孔壁保護方法 \"泥水\"\n"
              "  0 孔径孔壁保護_孔壁保護実施理由\n");
    // The tops come from the bottoms: nothing for the first, 1.00 for the second. Code and reason
    // have no place in these rows, so the round trip below gives -1 and an empty reason.
    EXPECT_EQ(writtenRows(data, 110, false, kHole), QStringList({"|1.00|86|泥水|", "1.00|3.00|86|ケーシング|"}));
    const TBoringLogData back = roundTrip(data, 110);
    ASSERT_EQ(back.poreSizeProtections.size(), 2u);
    EXPECT_EQ(back.poreSizeProtections[1].protectionCode, -1);
    EXPECT_TRUE(back.poreSizeProtections[1].protectionReason.isEmpty());
    // The 1.10 elements name no water supply here, so each reads back as "other" without text.
    ASSERT_EQ(back.waterSupplies.size(), 2u);
    EXPECT_EQ(back.waterSupplies[0].kindCode, 9);
}

TEST(PoreSizeProtections, ALaterElementWithoutDepthOrDiameterIsSkippedAlone)
{
    zandrel::TErrorCapture capture;
    // The first element has a depth but no diameter; the complete one after it is still read.
    const TBoringLogData data = readCoreText(recordXml(kHole, {{"下端深度", "1"}}) + holeLater("2", "1"), 300);
    ASSERT_EQ(data.poreSizeProtections.size(), 1u);
    EXPECT_EQ(data.poreSizeProtections[0].protectionCode, 1);
    EXPECT_EQ(capture.warnings(), QStringList{"孔径孔壁保護を読み飛ばしました"});
}
