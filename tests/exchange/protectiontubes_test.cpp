/*
 * Sends small XML fragments through the core reader at a chosen version and compares the records
 * it fills, or takes records and compares the elements the writer makes of them. readCoreText
 * covers the first direction and writtenElements the second, so a test that uses both shows what a
 * round trip keeps. Both the 保孔管 and 計測機器 elements are covered, with their order, their empty
 * children and the versions that leave them out.
 */
#include "coretestsupport.h"

#include "exchange/protectiontubes.h"
#include "foundation/errors/errorlist.h"

#include <gtest/gtest.h>

using namespace grundora::test;
using zandrel::TProtectionTube;

namespace {

// Both fixed children are present even when an argument is empty, so "" gives an empty element and
// not a missing one. The text of more goes in unescaped after them, which lets a caller add whole
// child elements.
QString tube(const QString &depth, const QString &code, const QString &more = {})
{
    return QStringLiteral("<保孔管><保孔管_下端深度>%1</保孔管_下端深度><保孔管_種別コード>%2</保孔管_種別コード>%3</保孔管>")
        .arg(depth, code, more);
}

} // namespace

TEST(ProtectionTubes, KindCodes)
{
    const struct
    {
        const char *code;
        // Here -1 stands for a code held as none.
        std::int32_t held;
        const char *written;
    } cases[] = {
        // A code held as none goes out again as the file gave it.
        {"4", 4, "4"}, {"5", -1, "5"}, {"9", 9, "9"}, {"1", 1, "1"}, {"0", -1, "0"}, {"", -1, ""}, {"x", -1, "x"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        TBoringLogData data = readCoreText(tube("3", QString::fromUtf8(c.code)), 300);
        ASSERT_EQ(data.protectionTubes.size(), 1u);
        EXPECT_EQ(data.protectionTubes[0].kindCode, c.held);
        // The depth read as "3" goes out as "3.00", and 備考 is written without text although the
        // input has no such child.
        EXPECT_EQ(writtenElements(data, 300, false, "保孔管"),
                  QStringList{QStringLiteral("0 保孔管\n  0 保孔管_下端深度 \"3.00\"\n  0 保孔管_種別コード%1\n  0 保孔管_備考\n")
                                  .arg(*c.written ? QStringLiteral(" \"%1\"").arg(c.written) : QString())});
    }
}

TEST(ProtectionTubes, EquipmentChildrenInAnyOrder)
{
    const TBoringLogData data = readCoreText(
        QStringLiteral("<計測機器><計測機器_備考>注記</計測機器_備考><計測機器_機器種別>水位計</計測機器_機器種別>"
                       "<計測機器_下端深度>8</計測機器_下端深度><計測機器_上端深度>6.5</計測機器_上端深度></計測機器>"),
        400);
    ASSERT_EQ(data.measuringEquipments.size(), 1u);
    EXPECT_EQ(data.measuringEquipments[0].remark, "注記");
    EXPECT_EQ(data.measuringEquipments[0].equipmentKind, "水位計");
    EXPECT_EQ(data.measuringEquipments[0].depth.ToString(2), "8.00");
    EXPECT_EQ(data.measuringEquipments[0].topDepth.ToString(2), "6.50");
}

TEST(ProtectionTubes, WrittenInDepthOrderWithEveryChild)
{
    TBoringLogData data;
    // Neither the order of insertion nor a sort by text ("", "10", "5") gives the expected result.
    // The empty depth comes first, then 5.00, then 10.00.
    for (const char *depth : {"10", "", "5"}) {
        // Inside this loop the variable hides the helper function of the same name.
        TProtectionTube tube;
        tube.depth = zandrel::TDepth(QString::fromUtf8(depth));
        data.protectionTubes.push_back(tube);
    }
    data.measuringEquipments.resize(1);
    const QStringList tubes = writtenElements(data, 200, false, "保孔管");
    ASSERT_EQ(tubes.size(), 3);
    EXPECT_TRUE(tubes[0].contains(u"保孔管_下端深度\n"));
    EXPECT_TRUE(tubes[1].contains(u"保孔管_下端深度 \"5.00\""));
    EXPECT_TRUE(tubes[2].contains(u"保孔管_下端深度 \"10.00\""));
    EXPECT_EQ(writtenElements(data, 200, false, "計測機器"),
              QStringList{"0 計測機器\n  0 計測機器_上端深度\n  0 計測機器_下端深度\n  0 計測機器_機器種別\n  0 計測機器_備考\n"});
}

TEST(ProtectionTubes, Version110NeitherReadsNorWrites)
{
    // Both records are complete, so that the empty lists at 110 come from the version and not from
    // a missing child; 201 reads the same text.
    const QString both = tube("3", "1") + QStringLiteral("<計測機器><計測機器_上端深度>1</計測機器_上端深度>"
                                                         "<計測機器_下端深度>2</計測機器_下端深度><計測機器_機器種別>A</計測機器_機器種別></計測機器>");
    TBoringLogData data = readCoreText(both, 110);
    EXPECT_TRUE(data.protectionTubes.empty());
    EXPECT_TRUE(data.measuringEquipments.empty());
    data = readCoreText(both, 201);
    ASSERT_EQ(data.protectionTubes.size(), 1u);
    ASSERT_EQ(data.measuringEquipments.size(), 1u);
    // The data now holds the records read at 201, so the writer has something to leave out at 110.
    for (bool extended : {false, true}) {
        EXPECT_TRUE(writtenElements(data, 110, extended, "保孔管").isEmpty());
        EXPECT_TRUE(writtenElements(data, 110, extended, "計測機器").isEmpty());
    }
}

TEST(ProtectionTubes, MissingRequiredChildSkipsThatTubeAlone)
{
    zandrel::TErrorCapture errors;
    const TBoringLogData data =
        readCoreText(QStringLiteral("<保孔管><保孔管_下端深度>1</保孔管_下端深度></保孔管>") + tube("2", "3", "<保孔管_備考>鋼管</保孔管_備考>"),
                     300);
    ASSERT_EQ(data.protectionTubes.size(), 1u);
    // The remark tells which of the two tubes was kept.
    EXPECT_EQ(data.protectionTubes[0].remark, "鋼管");
    EXPECT_EQ(errors.warnings(), QStringList{"保孔管を読み飛ばしました"});
}
