#include "exchange/layers.h"

#include "boringdata/boringlog.h"
#include "exchange/bedcoreinfo.h"
#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "bedtestsupport.h"

#include <gtest/gtest.h>

namespace {

using namespace grundora::test;
using zandrel::TBoringVersion;
using zandrel::TRockSoil;

TBoringVersion versionOf(int code, int agency = 2)
{
    TBoringVersion version(code);
    version.agency = agency;
    return version;
}

class Layers : public testing::Test
{
protected:
    // The core element with the given children, read as version.
    std::vector<TRockSoil> &read(const QString &core, int version, bool extended = false)
    {
        zandrel::TXmlData document;
        parseDocument(QStringLiteral("<コア情報>") + core + QStringLiteral("</コア情報>"), document);
        zandrel::ClearErrors();
        EXPECT_TRUE(ReadBedCoreInfo(document.document.children.front().get(), mLog.data, versionOf(version), extended));
        return mLog.data.rockSoils;
    }

    QStringList skipDetails() const
    {
        QStringList details;
        for (const zandrel::TErrorObject &warning : zandrel::WarningList()) {
            if (warning.message.endsWith(u"を読み飛ばしました"))
                details += warning.secondArgument + u':' + warning.thirdArgument;
        }
        return details;
    }

    TBoringLog mLog;
    zandrel::TErrorCapture mErrors;
};

QString layer300(const QString &depth, const QString &name, const QString &groups = {})
{
    return QStringLiteral("<岩石土区分><岩石土区分_下端深度>%1</岩石土区分_下端深度><岩石土区分_岩石土名>%2</岩石土区分_岩石土名>"
                          "%3</岩石土区分>")
        .arg(depth, name, groups);
}

QString group300(const QString &kind, int classes)
{
    QString group = QStringLiteral("<岩石土区分_岩石群>");
    if (!kind.isNull())
        group += QStringLiteral("<岩石土区分_岩石群コード>%1</岩石土区分_岩石群コード>").arg(kind);
    for (int i = 0; i < classes; ++i)
        group += QStringLiteral("<岩石土区分_岩石土コード><岩石土区分_岩相>12010000</岩石土区分_岩相></岩石土区分_岩石土コード>");
    return group + QStringLiteral("</岩石土区分_岩石群>");
}

TEST_F(Layers, OldestFormLayerWithOneKnownCodeIsOneSingleSet)
{
    const auto &layers = read(QStringLiteral("<地質区分><地質区分_深度>1.00</地質区分_深度><地質区分_地質名称1>砂質シルト"
                                             "</地質区分_地質名称1><地質区分_地質コード1>00510</地質区分_地質コード1></地質区分>"),
                              110);
    ASSERT_EQ(layers.size(), 1u);
    ASSERT_EQ(layers[0].rockClassSets.size(), 1u);
    EXPECT_EQ(layers[0].rockClassSets[0].kind, TRockClassSet::Single);
    EXPECT_EQ(layers[0].rockClassSets[0].At(0).rock.value, 532110009);
    EXPECT_EQ(layers[0].name, "砂質シルト");
    // The code is refilled from the rock classes (its value is the code conversion's); the second part of a
    // single layer is written without text.
    QStringList lines = writtenCore(mLog, versionOf(110, 1)).split(u'\n');
    ASSERT_EQ(lines.size(), 7);
    EXPECT_TRUE(lines[3].startsWith(u"  0 地質区分_地質コード1 \"000")) << lines[3].toStdString();
    lines.removeAt(3);
    EXPECT_EQ(lines, QStringList({"0 地質区分", "  0 地質区分_深度 \"1.00\"", "  0 地質区分_地質名称1 \"砂質シルト\"",
                                  "  0 地質区分_地質名称2", "  0 地質区分_地質コード2", ""}));
}

// The extended form writes the name-and-code entries as they are; the oldest form's codes carry no owner.
TEST_F(Layers, ExtendedFormWritesTheEntriesUnchanged)
{
    TRockSoil layer;
    layer.depth = zandrel::TDepth(100000);
    layer.nameCodes.name1 = QStringLiteral("砂");
    layer.nameCodes.code1 = zandrel::TSInt(123, 99);
    mLog.data.rockSoils = {layer};
    EXPECT_TRUE(writtenCore(mLog, versionOf(110, 1), true).contains(u"0 地質区分_地質コード1 \"00123\"\n"));
    mLog.data.rockSoils[0].nameCodes.code1 = zandrel::TSInt(11010, 0);
    EXPECT_TRUE(writtenCore(mLog, versionOf(210, 1), true)
                    .contains(u"0 土質岩種区分_分類コード1 [OWNER=\"AUTO\"] \"11010\"\n"));
}

TEST_F(Layers, Version200DemandsTheSymbolsAndTheSecondPart)
{
    const QString layer = QStringLiteral("<土質岩種区分><土質岩種区分_下端深度>2.5</土質岩種区分_下端深度>"
                                         "<土質岩種区分_土質岩種区分1>砂</土質岩種区分_土質岩種区分1>"
                                         "<土質岩種区分_分類コード1>11010</土質岩種区分_分類コード1></土質岩種区分>");
    const QStringList demanded = {QStringLiteral("土質岩種区分_土質岩種記号1は必須です"),
                                  QStringLiteral("土質岩種区分_土質岩種区分2は必須です"),
                                  QStringLiteral("土質岩種区分_土質岩種記号2は必須です"),
                                  QStringLiteral("土質岩種区分_分類コード2は必須です")};
    for (int version : {200, 201, 210}) {
        SCOPED_TRACE(version);
        mLog.data.rockSoils.clear();
        EXPECT_EQ(read(layer, version).size(), 1u);
        EXPECT_EQ(mErrors.warnings(), version == 200 ? demanded : QStringList());
    }
}

TEST_F(Layers, AlternationOfTheTwoXFormsTravelsBothWays)
{
    const auto &layers = read(
        QStringLiteral("<土質岩種区分><土質岩種区分_下端深度>3</土質岩種区分_下端深度>"
                       "<土質岩種区分_土質岩種区分1>砂岩</土質岩種区分_土質岩種区分1><土質岩種区分_土質岩種記号1>Ss"
                       "</土質岩種区分_土質岩種記号1><土質岩種区分_分類コード1>11010</土質岩種区分_分類コード1>"
                       "<土質岩種区分_土質岩種区分2>泥岩</土質岩種区分_土質岩種区分2><土質岩種区分_土質岩種記号2>Ms"
                       "</土質岩種区分_土質岩種記号2><土質岩種区分_分類コード2>11020</土質岩種区分_分類コード2></土質岩種区分>"),
        210);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0].rockClassSets.at(0).kind, TRockClassSet::Alternating);
    EXPECT_EQ(layers[0].name, "砂岩・泥岩互層");
    const QString core = writtenCore(mLog, versionOf(210, 1));
    EXPECT_TRUE(core.contains(u"0 土質岩種区分_土質岩種区分2 \"泥岩\"\n")) << core.toStdString();
    EXPECT_TRUE(core.contains(u"0 土質岩種区分_土質岩種記号2 \"Ms\"\n")) << core.toStdString();
}

TEST_F(Layers, UnnamedLayersAtThePreviousDepthAreDroppedWithAWarning)
{
    const auto &layers = read(layer300("1", "砂") + layer300("1", "") + layer300("1.00", "") + layer300("2", ""), 300);
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[1].depth.ToString(2), "2.00");
    const QString skipped = QStringLiteral("岩石土区分:名称がなく直前の層と同じ深度です");
    EXPECT_EQ(skipDetails(), QStringList({skipped, skipped}));
}

TEST_F(Layers, RockGroupKinds)
{
    struct Case
    {
        const char *label;
        QString groups;
        int kind;
        int classes;
        const char *writtenKind;
    };
    const Case cases[] = {
        {"code_2_one_class", group300("2", 1), 1, 1, "0 岩石土区分_岩石群コード \"1\"\n"},
        {"code_2_two_classes", group300("2", 2), 2, 2, "0 岩石土区分_岩石群コード \"2\"\n"},
        {"code_7_two_classes", group300("7", 2), -1, 2, "0 岩石土区分_岩石群コード\n"},
        {"no_code_element", group300("3", 0), 1, 1, "0 岩石土区分_岩石群コード \"1\"\n"},
        {"no_group", {}, 1, 1, "0 岩石土区分_岩石群コード \"1\"\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        mLog.data.rockSoils.clear();
        // Unnamed, so that the name analysis adds nothing.
        const auto &layers = read(layer300("1", "", c.groups), 300);
        ASSERT_EQ(layers.size(), 1u);
        const TRockClassSet &set = mLog.data.rockSoils[0].GetRockClassSet(0);
        EXPECT_EQ(set.kind, c.kind);
        EXPECT_EQ(set.Count(), c.classes);
        const QString core = writtenCore(mLog, versionOf(300, 1));
        EXPECT_EQ(core.count(u"0 岩石土区分_岩石群\n"), 1) << core.toStdString();
        EXPECT_TRUE(core.contains(QString::fromUtf8(c.writtenKind))) << core.toStdString();
    }
}

TEST_F(Layers, SkippedLayersAndGroupsLeaveTheRestOfTheFamily)
{
    const QString p = QStringLiteral("工学的地質区分名現場土質名");
    const auto layer400 = [&p](const QString &depth, const QString &group) {
        QString element = u'<' + p + u'>';
        if (!depth.isNull())
            element += QStringLiteral("<%1_下端深度>%2</%1_下端深度>").arg(p, depth);
        return element + QStringLiteral("<%1_%1>砂</%1_%1>%2</%1>").arg(p, group);
    };
    const QString goodGroup = QStringLiteral("<%1_岩石群><%1_岩石群コード>1</%1_岩石群コード></%1_岩石群>").arg(p);
    const QString badGroup = QStringLiteral("<%1_岩石群><%1_岩石土コード/></%1_岩石群>").arg(p);
    const auto &layers = read(layer400("1", goodGroup) + layer400({}, goodGroup) + layer400("3", badGroup + goodGroup), 400);
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[1].depth.ToString(2), "3.00");
    EXPECT_EQ(layers[1].rockClassSets.size(), 1u);
    EXPECT_EQ(skipDetails(), QStringList({p + QStringLiteral(":") + p + QStringLiteral("_下端深度がありません"),
                                          p + QStringLiteral("_岩石群:") + p + QStringLiteral("_岩石群コードがありません")}));
}

TEST_F(Layers, AFamilyWithoutLayersWarns)
{
    const struct
    {
        int version;
        const char *warning;
    } cases[] = {{110, "地質区分がありません"},
                 {200, "土質岩種区分がありません"},
                 {210, "土質岩種区分がありません"},
                 {300, "岩石土区分がありません"},
                 {400, "工学的地質区分名現場土質名がありません"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.version);
        read({}, c.version);
        EXPECT_EQ(mErrors.warnings(), QStringList(QString::fromUtf8(c.warning)));
    }
    read({}, 301, true);
    EXPECT_TRUE(mErrors.warnings().isEmpty()) << "a version without layer elements reads none";
}

TEST_F(Layers, RockCodesHaveNineDigitsAndTheirOwnersInTheExtendedForm)
{
    TRockSoil layer;
    layer.depth = zandrel::TDepth(100000);
    layer.name = QStringLiteral("砂");
    TRockClass &codes = layer.GetRockClassSet(0).At(0);
    codes.form = zandrel::TSInt(12010000, 99);
    codes.rock = zandrel::TSInt(531100000, 0);
    codes.mrock = zandrel::TSInt(312050000, 1);
    mLog.data.rockSoils = {layer};
    for (int version : {300, 400}) {
        const QString p = version == 300 ? QStringLiteral("岩石土区分") : QStringLiteral("工学的地質区分名現場土質名");
        SCOPED_TRACE(version);
        const QString standard = writtenCore(mLog, versionOf(version));
        EXPECT_TRUE(standard.contains(p + QStringLiteral("_岩相 \"012010000\"\n"))) << standard.toStdString();
        EXPECT_FALSE(standard.contains(u"OWNER"));
        const QString extended = writtenCore(mLog, versionOf(version), true);
        EXPECT_TRUE(extended.contains(p + QStringLiteral("_岩相 [OWNER=\"OTHER\"] \"012010000\"\n")));
        EXPECT_TRUE(extended.contains(p + QStringLiteral("_岩石 [OWNER=\"AUTO\"] \"531100000\"\n")));
        EXPECT_TRUE(extended.contains(p + QStringLiteral("_変成岩岩石 [OWNER=\"USER\"] \"312050000\"\n")));
        EXPECT_TRUE(extended.contains(p + QStringLiteral("_変成岩岩相\n")));
    }
}

TEST_F(Layers, WritingSortsAndPrunesTheBoringsOwnListAndSkipsOtherVersions)
{
    const auto make = [](int centimetres, const QString &name) {
        TRockSoil layer;
        layer.depth = zandrel::TDepth(centimetres * 1000);
        layer.name = name;
        return layer;
    };
    mLog.data.rockSoils = {make(300, "礫"), make(100, ""), make(100, "砂"), make(100, ""), make(200, "")};
    mLog.data.rockSoils.insert(mLog.data.rockSoils.begin(), TRockSoil()); // unnamed, no depth: pruned too
    const QString core = writtenCore(mLog, versionOf(301), true);
    EXPECT_EQ(core, "") << "no layer elements for a version without them";
    QStringList kept;
    for (const TRockSoil &layer : mLog.data.rockSoils)
        kept += layer.depth.ToString(2) + u' ' + layer.name;
    EXPECT_EQ(kept, QStringList({"1.00 ", "1.00 砂", "2.00 ", "3.00 礫"}))
        << "the first unnamed layer at 1.00 has no named layer before it; the stable sort keeps it first";
}

TEST(LayerCorrections, MetamorphicRockCodesByNameAndTheSeam)
{
    const struct
    {
        int code;
        const char *name;
        int corrected;
    } rows[] = {
        {312050000, "石英片岩", 312150000},      {312060000, "黒色片岩", 312160000},
        {312070000, "緑色片岩", 312050000},      {312080000, "角閃岩", 312060000},
        {312090000, "エクロジャイト", 312070000}, {312100000, "グラニュライト", 312080000},
        {312110000, "石灰珪質岩", 312090000},    {312120000, "大理石", 312110000},
        {312130000, "珪岩", 312120000},          {312140000, "蛇紋岩", 312130000},
        {312150000, "スカルン", 312140000},
        // Tested against the code on entry: one replacement at most.
        {312050000, "石英片岩スカルン", 312150000},
        // A name without the text changes nothing.
        {312070000, "片岩", 312070000},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        TRockSoil layer;
        layer.name = QString::fromUtf8(row.name);
        layer.GetRockClassSet(0).At(0).mrock = zandrel::TSInt(row.code, 0);
        CorrectMetamorphicRockCodes(layer);
        EXPECT_EQ(layer.GetRockClassSet(0).At(0).mrock.value, row.corrected);
    }
    TRockSoil seam;
    seam.name = QStringLiteral("石炭シーム");
    seam.GetRockClassSet(0).At(0).rock = zandrel::TSInt(999010005, 0);
    CorrectMetamorphicRockCodes(seam);
    EXPECT_EQ(seam.GetRockClassSet(0).At(0).rock.value, 999020005);
    TRockSoil withoutSet;
    withoutSet.name = QStringLiteral("シーム");
    CorrectMetamorphicRockCodes(withoutSet);
    EXPECT_TRUE(withoutSet.rockClassSets.empty());
}

} // namespace
