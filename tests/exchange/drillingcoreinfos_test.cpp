#include "exchange/drillingcoreinfos.h"

#include "boringdata/boringlogdata.h"
#include "boringdata/boringversion.h"
#include "coretestsupport.h"
#include "drillingtestsupport.h"
#include "exchange/bedcoreinfo.h"
#include "foundation/errors/errorlist.h"

#include <gtest/gtest.h>

using namespace grundora::test;
using zandrel::TDrillingCoreInfo;

namespace {

QString valueXml(const QString &name, const QString &valueName, const QString &depth, const QString &value)
{
    std::vector<std::pair<QString, QString>> children = {{"下端深度", depth}};
    if (!value.isNull())
        children.emplace_back(valueName, value);
    return recordXml(name, children);
}

QString speedXml(const QString &depth, const QString &value, const QString &name = QStringLiteral("掘進速度"))
{
    return valueXml(name, name, depth, value);
}

QString recoveryXml(const QString &depth, const QString &value)
{
    return valueXml(QStringLiteral("コア採取率"), QStringLiteral("採取率"), depth, value);
}

// One record line: depth, speed/owner, recovery/owner.
QString merged(const TDrillingCoreInfo &info)
{
    return info.depth.ToString(2) + u' ' + valueAndOwner(info.drillingSpeed) + u' ' + valueAndOwner(info.recoveryRate);
}

QStringList mergedRecords(const TBoringLogData &data)
{
    QStringList lines;
    for (const TDrillingCoreInfo &info : data.drillingCoreInfos)
        lines.append(merged(info));
    return lines;
}

TDrillingCoreInfo drillingInfo(const QString &depth, int speed, int rate)
{
    TDrillingCoreInfo record;
    record.depth = zandrel::TDepth(depth);
    record.drillingSpeed = zandrel::TSInt(speed, 0);
    record.recoveryRate = zandrel::TSInt(rate, 0);
    return record;
}

const QString kCoreInfoXml = recordXml(QStringLiteral("コア掘進情報"),
                                       {{"下端深度", "1.5"}, {"掘進速度", "-1"}, {"掘進長", "100"}});

} // namespace

TEST(DrillingCoreInfos, TheStandardFormsSpeedsAndRatesMergeByDepth)
{
    const struct
    {
        const char *name;
        QString xml;
        QStringList records;
    } cases[] = {
        {"speeds and rates at shared and own depths",
         speedXml("1.00", "5") + speedXml("2.00", "6") + recoveryXml("2.00", "90") + recoveryXml("3.00", "80"),
         {"1.00 5/1 -/99", "2.00 6/1 90/1", "3.00 -/99 80/1"}},
        {"two rates at a depth without a speed keep both",
         recoveryXml("2.00", "90") + recoveryXml("2.00", "80"), {"2.00 -/99 90/1", "2.00 -/99 80/1"}},
        {"a second rate of a depth goes to its second speed",
         speedXml("2.00", "5") + speedXml("2.00", "6") + recoveryXml("2.00", "90") + recoveryXml("2.00", "80") +
             recoveryXml("2.00", "70"),
         {"2.00 5/1 90/1", "2.00 6/1 80/1", "2.00 -/99 70/1"}},
        {"elements in any order, empty depths together",
         recoveryXml("", "") + recoveryXml("3.00", "1") + speedXml("", "") + speedXml("1.00", "2"),
         {" -/1 -/1", "1.00 2/1 -/99", "3.00 -/99 1/1"}},
        {"a rate without its value is empty, not 0", recoveryXml("1.00", {}), {"1.00 -/99 -/1"}},
        {"a record a second rate starts goes after the speeds of its depth, before the deeper ones",
         speedXml("1.00", "5") + speedXml("2.00", "6") + speedXml("3.00", "7") + recoveryXml("2.00", "90") +
             recoveryXml("2.00", "80") + recoveryXml("4.00", "70"),
         {"1.00 5/1 -/99", "2.00 6/1 90/1", "2.00 -/99 80/1", "3.00 7/1 -/99", "4.00 -/99 70/1"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mergedRecords(readCoreText(c.xml, 300)), c.records);
    }
}

TEST(DrillingCoreInfos, TheStandardFormWritesSpeedsAndRatesBack)
{
    const QString xml = speedXml("1.00", "5") + speedXml("2.00", "6") + recoveryXml("2.00", "90") +
                        recoveryXml("3.00", "80") + recoveryXml("3.00", "70");
    TBoringLogData data = readCoreText(xml, 300);
    EXPECT_EQ(writtenRows(data, 300, false, "掘進速度"), QStringList({"1.00|5", "2.00|6"}));
    EXPECT_EQ(writtenRows(data, 300, false, "コア採取率"), QStringList({"2.00|90", "3.00|80", "3.00|70"}));
    EXPECT_TRUE(writtenRows(data, 300, false, "コア掘進情報").isEmpty());
    EXPECT_EQ(writtenElements(data, 400, false, "削孔速度").first(),
              "0 削孔速度\n  0 削孔速度_下端深度 \"1.00\"\n  0 削孔速度_削孔速度 \"5\"\n");
    EXPECT_TRUE(writtenRows(data, 400, false, "掘進速度").isEmpty());
}

TEST(DrillingCoreInfos, TheSpeedElementOfEachVersion)
{
    const QString both = speedXml("1.00", "5", "掘進速度") + speedXml("2.00", "6", "削孔速度");
    EXPECT_EQ(mergedRecords(readCoreText(both, 300)), QStringList{"1.00 5/1 -/99"});
    EXPECT_EQ(mergedRecords(readCoreText(both, 400)), QStringList{"2.00 6/1 -/99"});
    EXPECT_TRUE(readCoreText(both, 110).drillingCoreInfos.empty());
}

TEST(DrillingCoreInfos, UnmeasuredAndEmptyValuesInTheStandardForm)
{
    TBoringLogData data;
    constexpr int empty = zandrel::NoValueInt;
    data.drillingCoreInfos = {drillingInfo("1.00", -1, -1), drillingInfo("2.00", 7, empty), drillingInfo("3.00", empty, 0)};
    // A speed of -1 has no element; a rate of -1 one without text; an empty value none.
    EXPECT_EQ(writtenRows(data, 300, false, "掘進速度"), QStringList{"2.00|7"});
    EXPECT_EQ(writtenRows(data, 300, false, "コア採取率"), QStringList({"1.00|", "3.00|0"}));
    EXPECT_EQ(writtenRows(data, 300, true, "コア掘進情報"),
              QStringList({"1.00|-1|||-1||", "2.00|7|||||", "3.00||||0||"}));
}

TEST(DrillingCoreInfos, TheExtendedFormKeepsEveryField)
{
    TBoringLogData data;
    TDrillingCoreInfo record = drillingInfo("2.5", 12, 95);
    record.drilledLength = zandrel::TInt(100);
    record.coreLength = zandrel::TInt(95);
    record.startTime = "9:00";
    record.endTime = "9:40";
    data.drillingCoreInfos = {record};
    const QString written = writtenElements(data, 210, true, "コア掘進情報").first();
    EXPECT_EQ(written, "0 コア掘進情報\n"
                       "  0 コア掘進情報_下端深度 \"2.50\"\n"
                       "  0 コア掘進情報_掘進速度 [OWNER=\"AUTO\"] \"12\"\n"
                       "  0 コア掘進情報_掘進長 \"100\"\n"
                       "  0 コア採取率_コア採取長 \"95\"\n"
                       "  0 コア採取率_採取率 [OWNER=\"AUTO\"] \"95\"\n"
                       "  0 コア採取率_開始時間 \"9:00\"\n"
                       "  0 コア採取率_終了時間 \"9:40\"\n");
    const TBoringLogData back = roundTrip(data, 210, true);
    ASSERT_EQ(back.drillingCoreInfos.size(), 1u);
    EXPECT_EQ(merged(back.drillingCoreInfos[0]), "2.50 12/0 95/0");
    EXPECT_EQ(back.drillingCoreInfos[0].coreLength.value, 95);
    EXPECT_EQ(back.drillingCoreInfos[0].endTime, "9:40");
    // The standard form has no place for them.
    EXPECT_EQ(mergedRecords(roundTrip(data, 210)), QStringList{"2.50 12/1 95/1"});
    EXPECT_TRUE(roundTrip(data, 210).drillingCoreInfos[0].startTime.isEmpty());
}

// The standard form's values become owner 1 when merged, and a value that a depth lacks stays empty with owner
// 99; a value entered by hand has owner 99 too. Our own form gives every one of them back, in both lists.
TEST(DrillingCoreInfos, TheExtendedFormGivesBackEveryOwner)
{
    const QString standard = speedXml("1.00", "120") + recoveryXml("1.00", "95") + speedXml("2.00", "80")
        + recoveryXml("3.00", QString()) + recordXml(QStringLiteral("最大コア長"), {{"下端深度", "1.00"}, {"コア長", "30"}})
        + recordXml(QStringLiteral("RQD"), {{"下端深度", "2.00"}, {"RQD", "40"}});
    TBoringLogData data = readCoreText(standard, 201);
    data.drillingCoreInfos.push_back(drillingInfo("4.00", 60, zandrel::NoValueInt));
    data.drillingCoreInfos.back().drillingSpeed.owner = zandrel::DefaultOwner;
    const QString before = dumpDrillingRecords(data, true);
    ASSERT_TRUE(before.contains(u"/99")) << before.toStdString();
    for (const int version : {201, 400}) {
        SCOPED_TRACE(version);
        EXPECT_EQ(dumpDrillingRecords(roundTrip(data, version, true), true), before);
    }
}

TEST(DrillingCoreInfos, EachFormReadsOnlyItsOwnElements)
{
    zandrel::TErrorCapture capture;
    const QString xml = kCoreInfoXml + speedXml("1.00", "5");
    // The extended element lacks children: it is skipped.
    EXPECT_TRUE(readCoreText(xml, 300, true).drillingCoreInfos.empty());
    EXPECT_EQ(capture.warnings(), QStringList{"コア掘進情報を読み飛ばしました"});
    EXPECT_EQ(mergedRecords(readCoreText(xml, 300, false)), QStringList{"1.00 5/1 -/99"});
    // Reading the standard form replaces what the list held, also in 1.10, which has no such elements; the
    // extended form adds to it.
    for (const bool extended : {false, true}) {
        TBoringLogData data;
        data.drillingCoreInfos = {drillingInfo("9.00", 1, 1)};
        ReadBedCoreInfo(nullptr, data, zandrel::TBoringVersion(110), extended);
        EXPECT_EQ(data.drillingCoreInfos.size(), extended ? 1u : 0u);
    }
}

TEST(DrillingConditions, TubeBitsPressuresAndRotations)
{
    const QString xml =
        recordXml("コアチューブビット", {{"下端深度", "3"}, {"コアチューブ名", "T6"}}) +
        recordXml("給圧条件", {{"給圧", "12.34"}, {"下端深度", "3"}}) + recordXml("給圧条件", {{"下端深度", "4"}, {"給圧", "0.05"}}) +
        recordXml("回転数", {{"回転数", "-1"}, {"下端深度", "3"}}) + recordXml("回転数", {{"下端深度", "4"}}) +
        recordXml("回転数", {{"下端深度", "5"}, {"回転数", "120"}});
    const struct
    {
        int version;
        QStringList warnings;
    } versions[] = {{200, {"コアチューブビット_ビット名は必須です", "回転数を読み飛ばしました"}},
                    {300, {"回転数を読み飛ばしました"}}};
    for (const auto &v : versions) {
        SCOPED_TRACE(v.version);
        zandrel::TErrorCapture capture;
        TBoringLogData data = readCoreText(xml, v.version);
        EXPECT_EQ(capture.warnings(), v.warnings);
        ASSERT_EQ(data.tubeBits.size(), 1u);
        EXPECT_EQ(data.tubeBits[0].coreTubeName, "T6");
        ASSERT_EQ(data.pressingConditions.size(), 2u);
        EXPECT_EQ(data.pressingConditions[0].feedPressure.value, 123400);
        ASSERT_EQ(data.rotations.size(), 2u);
        EXPECT_EQ(writtenRows(data, v.version, false, "コアチューブビット"), QStringList{"3.00|T6|"});
        // Pressures keep the decimals they need; the rotation's "-1" goes out as the file gave it, and the
        // extended form carries that text in an element of its own (the last column).
        EXPECT_EQ(writtenRows(data, v.version, false, "給圧条件"), QStringList({"3.00|12.34", "4.00|0.05"}));
        EXPECT_EQ(writtenRows(data, v.version, true, "給圧条件"), QStringList({"3.00|12.3400", "4.00|0.0500"}));
        EXPECT_EQ(writtenRows(data, v.version, false, "回転数"), QStringList({"3.00|-1", "5.00|120"}));
        EXPECT_EQ(writtenRows(data, v.version, true, "回転数"), QStringList({"3.00|-1|", "5.00|120"}));
    }
    EXPECT_TRUE(readCoreText(xml, 110).tubeBits.empty());
    TBoringLogData data = readCoreText(xml, 300);
    EXPECT_TRUE(writtenRows(data, 110, true, "給圧条件").isEmpty());
}

// The depth of a speed, a recovery, a maximum core length or an RQD that the writer cannot give back (more digits
// than a depth holds, a loose point) is written as the file had it, in the version read, in 4.00 and after our own
// form, also where the element of the other family at that depth states it otherwise ("1.5050004"); an edited depth
// is written as it now is.
TEST(DepthValueFamilies, ADepthTextTheWriterCannotGiveBackIsKept)
{
    const struct
    {
        const char *element;
        const char *value;
        const char *other; // its pair, merged into the same record at the same depth
        const char *otherValue;
        const char *element400;
    } families[] = {
        {"掘進速度", "掘進速度", "コア採取率", "採取率", "削孔速度"},
        {"コア採取率", "採取率", "掘進速度", "掘進速度", "コア採取率"},
        {"最大コア長", "コア長", "RQD", "RQD", "最大コア長"},
        {"RQD", "RQD", "最大コア長", "コア長", "RQD"},
    };
    // A loose point reads as no depth, so its element stays a record of its own.
    const struct
    {
        QString depth;
        QString otherDepth;
        std::size_t records;
    } depths[] = {{"1.5050001", "1.5050004", 1}, {"1.", "1.00", 2}};
    for (const auto &family : families) {
        for (const auto &[depth, otherDepth, records] : depths) {
            const QString element = QString::fromUtf8(family.element);
            const QString other = QString::fromUtf8(family.other);
            SCOPED_TRACE((element + u' ' + depth).toStdString());
            const QString xml = recordXml(element, {{"下端深度", depth}, {QString::fromUtf8(family.value), "40"}})
                + recordXml(other, {{"下端深度", otherDepth}, {QString::fromUtf8(family.otherValue), "50"}});
            TBoringLogData data = readCoreText(xml, 300);
            EXPECT_EQ(data.drillingCoreInfos.size() + data.coreLengthInfos.size(), records);
            EXPECT_EQ(writtenRows(data, 300, false, element), QStringList{depth + QStringLiteral("|40")});
            EXPECT_EQ(writtenRows(data, 300, false, other), QStringList{otherDepth + QStringLiteral("|50")});
            EXPECT_EQ(writtenRows(data, 400, false, QString::fromUtf8(family.element400)),
                      QStringList{depth + QStringLiteral("|40")});
            TBoringLogData back = roundTrip(data, 300, true);
            EXPECT_EQ(writtenRows(back, 300, false, element), QStringList{depth + QStringLiteral("|40")});
            EXPECT_EQ(writtenRows(back, 300, false, other), QStringList{otherDepth + QStringLiteral("|50")});
            for (auto &record : data.drillingCoreInfos)
                record.depth = zandrel::TDepth(QStringLiteral("2.25"));
            for (auto &record : data.coreLengthInfos)
                record.depth = zandrel::TDepth(QStringLiteral("2.25"));
            EXPECT_EQ(writtenRows(data, 300, false, element), QStringList{"2.25|40"});
        }
    }
}

// Our own form (a survey file embeds its borings in it) writes every digit a depth holds, two decimals at least, so
// that a depth read from a file as "0.205" comes back from the survey file as it was, for a layer as for a record
// merged from the standard form's depth-value elements; a standard write then gives what it gave before.
TEST(OurOwnForm, KeepsEveryDigitOfADepth)
{
    const struct
    {
        const char *depth;
        const char *own; // the text our own form writes
    } depths[] = {{"0.205", "0.205"}, {"12.34567", "12.34567"}, {"1.5", "1.50"}, {"2.50", "2.50"}, {"3", "3.00"}};
    for (const auto &entry : depths) {
        const QString depth = QString::fromUtf8(entry.depth);
        SCOPED_TRACE(entry.depth);
        const QString xml = recordXml(QStringLiteral("岩石土区分"), {{"下端深度", depth}, {"岩石土名", "砂"}})
            + recordXml(QStringLiteral("コア採取率"), {{"下端深度", depth}, {"採取率", "50"}});
        TBoringLogData data = readCoreText(xml, 300);
        ASSERT_EQ(data.rockSoils.size(), 1u);
        ASSERT_EQ(data.drillingCoreInfos.size(), 1u);
        EXPECT_EQ(writtenRows(data, 400, true, QStringLiteral("工学的地質区分名現場土質名")).value(0).section(u'|', 0, 0),
                  QString::fromUtf8(entry.own));
        EXPECT_EQ(writtenRows(data, 400, true, QStringLiteral("コア掘進情報")).value(0).section(u'|', 0, 0),
                  QString::fromUtf8(entry.own));
        TBoringLogData back = roundTrip(data, 400, true);
        ASSERT_EQ(back.rockSoils.size(), 1u);
        ASSERT_EQ(back.drillingCoreInfos.size(), 1u);
        EXPECT_EQ(back.rockSoils[0].depth.ToString(5), data.rockSoils[0].depth.ToString(5));
        EXPECT_EQ(back.drillingCoreInfos[0].depth.ToString(5), data.drillingCoreInfos[0].depth.ToString(5));
        EXPECT_EQ(writtenRows(back, 300, false, QStringLiteral("コア採取率")),
                  writtenRows(data, 300, false, QStringLiteral("コア採取率")));
    }
}
