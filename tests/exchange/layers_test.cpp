#include "exchange/layers.h"

#include "boringdata/boringlog.h"
#include "exchange/bedcoreinfo.h"
#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "bedtestsupport.h"
#include "coretestsupport.h"
#include "xmltestsupport.h"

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
    // The entries are written as read while the layer is unchanged; once it changes, the code is refilled from
    // the rock classes (its value is the code conversion's) and the second part of a single layer has no text.
    EXPECT_TRUE(writtenCore(mLog, versionOf(110, 1)).contains(u"  0 地質区分_地質コード1 \"00510\"\n"));
    mLog.data.rockSoils[0].symbol = QStringLiteral("MS");
    QStringList lines = writtenCore(mLog, versionOf(110, 1)).split(u'\n');
    ASSERT_EQ(lines.size(), 7);
    EXPECT_TRUE(lines[3].startsWith(u"  0 地質区分_地質コード1 \"000")) << lines[3].toStdString();
    lines.removeAt(3);
    EXPECT_EQ(lines, QStringList({"0 地質区分", "  0 地質区分_深度 \"1.00\"", "  0 地質区分_地質名称1 \"砂質シルト\"",
                                  "  0 地質区分_地質名称2", "  0 地質区分_地質コード2", ""}));
}

// The extended form writes entries that still say what the layer says as they are, with their owners.
TEST_F(Layers, ExtendedFormWritesTheEntriesUnchanged)
{
    TRockSoil layer;
    layer.depth = zandrel::TDepth(100000);
    layer.nameCodes.name1 = QStringLiteral("砂");
    layer.nameCodes.code1 = zandrel::TSInt(123, 99);
    layer.KeepNameCodesAsRead(TRockSoilNameCodes::SoilCodes);
    mLog.data.rockSoils = {layer};
    EXPECT_TRUE(writtenCore(mLog, versionOf(110, 1), true).contains(u"0 地質区分_地質コード1 [OWNER=\"OTHER\"] \"00123\"\n"));
    mLog.data.rockSoils[0].nameCodes.code1 = zandrel::TSInt(11010, 0);
    mLog.data.rockSoils[0].KeepNameCodesAsRead(TRockSoilNameCodes::GeologyCodes);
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

    // Our own form gives back what it holds.
    mLog.data.rockSoils.clear();
    EXPECT_EQ(read(layer300("1", "砂") + layer300("1", "") + layer300("1.00", "") + layer300("2", ""), 300, true).size(),
              4u);
    EXPECT_EQ(skipDetails(), QStringList());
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
        // A stated kind stays, also for a group of one class or none, and so does a kind the drawing does not know.
        {"code_2_one_class", group300("2", 1), 2, 1, "0 岩石土区分_岩石群コード \"2\"\n"},
        {"code_2_two_classes", group300("2", 2), 2, 2, "0 岩石土区分_岩石群コード \"2\"\n"},
        {"code_7_two_classes", group300("7", 2), 7, 2, "0 岩石土区分_岩石群コード \"7\"\n"},
        {"code_x_two_classes", group300("x", 2), -1, 2, "0 岩石土区分_岩石群コード\n"},
        {"code_3_no_class", group300("3", 0), 3, 1, "0 岩石土区分_岩石群コード \"3\"\n"},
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
        EXPECT_TRUE(extended.contains(p + QStringLiteral("_変成岩岩相 [OWNER=\"OTHER\"]\n")));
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
    const auto keptLayers = [this] {
        QStringList kept;
        for (const TRockSoil &layer : mLog.data.rockSoils)
            kept += layer.depth.ToString(2) + u' ' + layer.name;
        return kept;
    };
    const std::vector<TRockSoil> layers = {make(300, "礫"), make(100, ""), make(100, "砂"), make(100, ""),
                                           make(200, "")};
    mLog.data.rockSoils = layers;
    mLog.data.rockSoils.insert(mLog.data.rockSoils.begin(), TRockSoil()); // unnamed, no depth: pruned too
    const QString core = writtenCore(mLog, versionOf(301), false);
    EXPECT_EQ(core, "") << "no layer elements for a version without them";
    EXPECT_EQ(keptLayers(), QStringList({"1.00 ", "1.00 砂", "2.00 ", "3.00 礫"}))
        << "the first unnamed layer at 1.00 has no named layer before it; the stable sort keeps it first";

    // Our own form keeps every layer the sheet shows, sorted.
    mLog.data.rockSoils = layers;
    writtenCore(mLog, versionOf(301), true);
    EXPECT_EQ(keptLayers(), QStringList({"1.00 ", "1.00 砂", "1.00 ", "2.00 ", "3.00 礫"}));
}

// A layer whose name the user emptied keeps its record; where a standard form leaves it out, the export report
// names it at its depth with what it held (symbol, rock codes), in every version; our own form writes it and says
// nothing.
TEST_F(Layers, LayersAStandardFormLeavesOutAreNamedWithWhatTheyHeld)
{
    const auto make = [](int centimetres, const QString &name) {
        TRockSoil layer;
        if (centimetres >= 0)
            layer.depth = zandrel::TDepth(centimetres * 1000);
        layer.name = name;
        return layer;
    };
    TRockSoil emptied = make(100, "");
    emptied.symbol = QStringLiteral("Gs");
    emptied.GetRockClassSet(0).At(0).rock = zandrel::TSInt(531101000, 0);
    const std::vector<TRockSoil> layers = {make(-1, ""), make(100, "砂"), emptied, make(200, "")};
    const QString held = QStringLiteral("名称がなく直前の層と同じ深度です。記号「Gs」、岩石土コード「531101000」を持つ層です");
    const auto leftOut = [] {
        QStringList named;
        for (const zandrel::TErrorObject &warning : zandrel::WarningList()) {
            if (warning.thirdArgument.contains(u"層です"))
                named += warning.depth + u'|' + warning.message + u'|' + warning.thirdArgument;
        }
        return named;
    };
    const struct
    {
        int version;
        const char *element;
    } cases[] = {{110, "地質区分"}, {210, "土質岩種区分"}, {300, "岩石土区分"}, {400, "工学的地質区分名現場土質名"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.version);
        const QString element = QString::fromUtf8(c.element);
        mLog.data.rockSoils = layers;
        writtenCore(mLog, versionOf(c.version));
        EXPECT_EQ(leftOut(), QStringList({u'|' + element + QStringLiteral("を書き出せませんでした|名称も深度もない最初の層です"),
                                          QStringLiteral("1.00|") + element + QStringLiteral("を書き出せませんでした|") + held}));
        mLog.data.rockSoils = layers;
        writtenCore(mLog, versionOf(c.version), true);
        EXPECT_EQ(leftOut(), QStringList());
    }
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

// A 3.00 layer in the form the writer gives it: codes as "form,rock,mform,mrock" per class.
QString fullLayer300(const QString &name, const QString &kind, const QStringList &classes)
{
    const QString p = QStringLiteral("岩石土区分");
    QString element = QStringLiteral("<%1><%1_下端深度>1.00</%1_下端深度><%1_岩石土名>%2</%1_岩石土名><%1_岩石土記号>S</%1_岩石土記号>"
                                     "<%1_岩石群><%1_岩石群コード>%3</%1_岩石群コード>")
                          .arg(p, name, kind);
    for (const QString &codes : classes) {
        const QStringList c = codes.split(u',');
        element += QStringLiteral("<%1_岩石土コード><%1_岩相>%2</%1_岩相><%1_岩石>%3</%1_岩石><%1_変成岩岩相>%4</%1_変成岩岩相>"
                                  "<%1_変成岩岩石>%5</%1_変成岩岩石></%1_岩石土コード>")
                       .arg(p, c.value(0), c.value(1), c.value(2), c.value(3));
    }
    return element + QStringLiteral("</%1_岩石群></%1>").arg(p);
}

QString coreDump(const QString &core)
{
    zandrel::TXmlData document;
    parseDocument(QStringLiteral("<コア情報>") + core + QStringLiteral("</コア情報>"), document);
    return dumpXmlTree(*document.document.children.front());
}

// What a 3.00 layer states comes back from a write as it was read: the name analysis neither fills empty codes
// nor moves a code between classes, nor changes a kind, a metamorphic code or the name's brackets.
TEST_F(Layers, StatedCodesKindsAndNamesOf300ComeBackAsWritten)
{
    const struct
    {
        const char *label;
        QString layer;
    } cases[] = {
        {"empty first class, code in the second", fullLayer300("埋土（砂利・礫混りシルト）・礫混りシルト互層", "2",
                                                               {",,,", ",532110001,,"})},
        {"alternation of one class", fullLayer300("弱風化緑色岩", "2", {",,,312070000"})},
        {"mixed rock of one class", fullLayer300("弱風化混在岩", "3", {",111300002,,312130000"})},
        {"metamorphic code the name would mend", fullLayer300("緑色片岩", "1", {",,,312070000"})},
        {"no codes at all", fullLayer300("砂（細粒分混じり）", "1", {",,,"})},
        {"kind not known", fullLayer300("砂", "7", {",532110001,,"})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        mLog.data.rockSoils.clear();
        ASSERT_EQ(read(c.layer, 300).size(), 1u);
        EXPECT_EQ(writtenCore(mLog, versionOf(300, 1)), coreDump(c.layer));
    }
}

TEST_F(Layers, ALayerWithoutCodesKeepsThemEmpty)
{
    const auto &layers = read(fullLayer300("砂（細粒分混じり）", "1", {",,,"}), 300);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0].name, QStringLiteral("砂（細粒分混じり）"));
    const TRockClass &codes = layers[0].rockClassSets.at(0).At(0);
    for (int component = 1; component <= 4; ++component)
        EXPECT_TRUE(codes.component(component)->IsEmpty()) << component;
}

// Our own form says which layers have codes the name analysis made, in every version; the exchange forms never
// do, and a layer read from one of the later ones states its codes.
TEST_F(Layers, CodesMadeFromTheNameAreKnownAgainOnlyInOurOwnForm)
{
    TBoringLogData data;
    for (const bool fromName : {true, false}) {
        zandrel::TRockSoil &layer = data.rockSoils.emplace_back();
        layer.depth = zandrel::TDepth(QString::number(data.rockSoils.size()));
        layer.name = QStringLiteral("砂");
        layer.GetRockClassSet(0).At(0).rock = zandrel::TSInt(531211000, 0);
        layer.codesFromName = fromName;
    }
    for (const int version : {110, 210, 300, 400}) {
        SCOPED_TRACE(version);
        const TBoringLogData own = roundTrip(data, version, true);
        ASSERT_EQ(own.rockSoils.size(), 2u);
        EXPECT_TRUE(own.rockSoils[0].codesFromName);
        EXPECT_FALSE(own.rockSoils[1].codesFromName);
        if (version < 300)
            continue; // the older forms carry codes that may not convert back, which the name then gives
        const TBoringLogData exchanged = roundTrip(data, version);
        ASSERT_EQ(exchanged.rockSoils.size(), 2u);
        EXPECT_FALSE(exchanged.rockSoils[0].codesFromName);
        EXPECT_FALSE(exchanged.rockSoils[1].codesFromName);
    }
}

QString layer210(const QString &name1, const QString &symbol1, const QString &code1, const QString &name2,
                 const QString &symbol2, const QString &code2)
{
    const QString p = QStringLiteral("土質岩種区分");
    return QStringLiteral("<%1><%1_下端深度>3.20</%1_下端深度><%1_土質岩種区分1>%2</%1_土質岩種区分1>"
                          "<%1_土質岩種記号1>%3</%1_土質岩種記号1><%1_分類コード1>%4</%1_分類コード1>"
                          "<%1_土質岩種区分2>%5</%1_土質岩種区分2><%1_土質岩種記号2>%6</%1_土質岩種記号2>"
                          "<%1_分類コード2>%7</%1_分類コード2></%1>")
        .arg(p, name1, symbol1, code1, name2, symbol2, code2);
}

QString layer110(const QString &name1, const QString &code1)
{
    const QString p = QStringLiteral("地質区分");
    return QStringLiteral("<%1><%1_深度>3.20</%1_深度><%1_地質名称1>%2</%1_地質名称1><%1_地質コード1>%3</%1_地質コード1>"
                          "<%1_地質名称2></%1_地質名称2><%1_地質コード2></%1_地質コード2></%1>")
        .arg(p, name1, code1);
}

// The name-and-code entries of the older forms come back as written, also after our own storage (the extended
// form of 4.00) and a standard write of another version, while the layer is not changed.
TEST_F(Layers, OlderEntriesComeBackAsWrittenWhileTheLayerIsUnchanged)
{
    const struct
    {
        const char *label;
        int version;
        QString layer;
    } cases[] = {
        {"two components, one name joined", 210,
         layer210("埋土", "FI", "09500", "砂利・礫混りｼﾙﾄ質砂質土", "SF-G", "02002")},
        {"an alternation", 210, layer210("砂岩", "Ss", "11010", "泥岩", "Ms", "11020")},
        {"a code no table knows", 210, layer210("砂", "S", "99999", "", "", "")},
        {"a soil code no table knows", 110, layer110("砂", "00099")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        mLog.data.rockSoils.clear();
        ASSERT_EQ(read(c.layer, c.version).size(), 1u);
        const QString asRead = coreDump(c.layer);
        EXPECT_EQ(writtenCore(mLog, versionOf(c.version, 1)), asRead);

        TBoringLog kept;
        kept.data = roundTrip(mLog.data, 400, true);
        EXPECT_EQ(writtenCore(kept, versionOf(c.version, 1)), asRead) << "through the extended form of 4.00";
        // Written as a later version, the layer takes rock groups; the entries stay for our own files.
        writtenCore(kept, versionOf(400, 1));
        kept.data = roundTrip(kept.data, 400, true);
        EXPECT_EQ(writtenCore(kept, versionOf(c.version, 1)), asRead) << "after a 4.00 export";
    }
}

TEST_F(Layers, OlderEntriesFollowAChangedLayer)
{
    const QString layer = layer210("埋土", "FI", "09500", "砂利・礫混りｼﾙﾄ質砂質土", "SF-G", "02002");
    read(layer, 210);
    ASSERT_EQ(mLog.data.rockSoils.size(), 1u);
    TBoringLog changed = mLog;
    changed.data.rockSoils[0].name = QStringLiteral("砂");
    EXPECT_TRUE(writtenCore(changed, versionOf(210, 1)).contains(u"0 土質岩種区分_土質岩種区分1 \"砂\"\n"));
    changed = mLog;
    changed.data.rockSoils[0].GetRockClassSet(0).At(0).rock = zandrel::TSInt(532120000, 1);
    EXPECT_FALSE(writtenCore(changed, versionOf(210, 1)).contains(u"\"02002\""));
    // The 2.x codes are no soil codes: a 1.10 write takes its own from the rock classes.
    changed = mLog;
    EXPECT_FALSE(writtenCore(changed, versionOf(110, 1)).contains(u"\"09500\""));
    // Our own files keep the entries of a changed layer apart, with the layer as read, not as the layer's own.
    changed = mLog;
    changed.data.rockSoils[0].symbol = QStringLiteral("S");
    const QString own = writtenCore(changed, versionOf(400, 1), true);
    EXPECT_FALSE(own.contains(u" older_entries [")) << own.toStdString();
    EXPECT_TRUE(own.contains(u" older_entries_before_edit [")) << own.toStdString();
    const QString unchanged = writtenCore(mLog, versionOf(400, 1), true);
    EXPECT_TRUE(unchanged.contains(u" older_entries [")) << unchanged.toStdString();
    EXPECT_FALSE(unchanged.contains(u"older_entries_before_edit")) << unchanged.toStdString();
}

// Our own files give back every owner of a layer's codes as it was saved: the empty slots a file leaves out
// (owner 99) as well as the marks of an older form's code conversion, which the name analysis would give
// otherwise.
TEST_F(Layers, OwnersOfEveryCodeComeBackFromOurOwnForm)
{
    const struct
    {
        const char *label;
        int version;
        QString layer;
    } cases[] = {
        {"one component stated, the others left out", 300, layer300("1.00", "砂", group300("1", 1))},
        {"a kind the name does not give", 300, fullLayer300("弱風化緑色岩", "2", {",,,312070000"})},
        {"every slot given, one empty", 300, fullLayer300("砂", "1", {",532110001,,"})},
        {"a 1.10 code that converts", 110, layer110("砂質シルト", "00510")},
        {"a 1.10 code no table knows", 110, layer110("砂", "00099")},
        {"a 1.10 layer without its second part", 110,
         QStringLiteral("<地質区分><地質区分_深度>2.00</地質区分_深度><地質区分_地質名称1>砂</地質区分_地質名称1>"
                        "<地質区分_地質コード1>00099</地質区分_地質コード1></地質区分>")},
        {"a 2.x alternation", 210, layer210("砂岩", "Ss", "11010", "泥岩", "Ms", "11020")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        mLog.data.rockSoils.clear();
        ASSERT_EQ(read(c.layer, c.version).size(), 1u);
        const QString saved = dumpBoringLog(mLog);
        for (const int version : {c.version, 400}) {
            SCOPED_TRACE(version);
            TBoringLog back;
            back.data = roundTrip(mLog.data, version, true);
            EXPECT_EQ(dumpBoringLog(back), saved);
        }
    }
}

// A layer of 1.10 or 2.x that the user changed: our own form of that version carries it as name-and-code entries
// rebuilt from the layer as it now stands, as the standard form does, and its rock groups as they are, so the
// change is read back and not the entries of the file.
TEST_F(Layers, OurOwnOlderFormRebuildsTheEntriesOfAChangedLayer)
{
    const struct
    {
        const char *label;
        int version;
        QString layer;
    } cases[] = {
        {"1.10", 110, layer110("砂質シルト", "00510")},
        {"2.10", 210, layer210("埋土", "FI", "09500", "砂利・礫混りｼﾙﾄ質砂質土", "SF-G", "02002")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        mLog.data.rockSoils.clear();
        ASSERT_EQ(read(c.layer, c.version).size(), 1u);
        TRockSoil &layer = mLog.data.rockSoils[0];
        layer.name = QStringLiteral("礫");
        layer.SetRockClassSet(TRockClassSet());
        layer.GetRockClassSet(0).At(0).rock = zandrel::TSInt(532120000, 1);
        TBoringLog standard;
        TBoringLog extended;
        for (auto [form, back] : {std::pair{false, &standard}, std::pair{true, &extended}}) {
            TBoringLog written = mLog;
            ASSERT_TRUE(readDocumentText(writtenText(written, versionOf(c.version, 1), form), *back, form));
            ASSERT_EQ(back->data.rockSoils.size(), 1u);
        }
        const TRockSoil &fromStandard = standard.data.rockSoils[0];
        const TRockSoil &fromExtended = extended.data.rockSoils[0];
        EXPECT_EQ(fromExtended.name, QStringLiteral("礫"));
        EXPECT_EQ(fromExtended.name, fromStandard.name);
        EXPECT_EQ(fromExtended.nameCodes.code1.value, fromStandard.nameCodes.code1.value);
        // The rock groups go beside the entries, whose code conversion cannot give every class back.
        const zandrel::TSInt &rock = fromExtended.rockClassSets.at(0).At(0).rock;
        EXPECT_EQ(rock.value, 532120000);
        EXPECT_EQ(rock.owner, 1);
        // Unchanged from then on, the layer goes out again as it was saved.
        TBoringLog first = mLog;
        TBoringLog second = extended;
        EXPECT_EQ(writtenCore(second, versionOf(c.version, 1), true), writtenCore(first, versionOf(c.version, 1), true));
    }
}

// A 3.00 file that uses the 2.x layer element: its layers are read as a 2.x file's are, with a warning; a 3.00
// write gives them as rock groups converted from their codes, and our own files keep the codes as written.
TEST_F(Layers, The2xElementInA300FileIsReadWithAWarning)
{
    const QString layer = QStringLiteral("<土質岩種区分><土質岩種区分_下端深度>0.45</土質岩種区分_下端深度>"
                                         "<土質岩種区分_土質岩種区分1>シルト</土質岩種区分_土質岩種区分1>"
                                         "<土質岩種区分_土質岩種記号1>M</土質岩種区分_土質岩種記号1>"
                                         "<土質岩種区分_分類コード1>03100</土質岩種区分_分類コード1>"
                                         "<土質岩種区分_土質岩種区分2></土質岩種区分_土質岩種区分2>"
                                         "<土質岩種区分_土質岩種記号2></土質岩種区分_土質岩種記号2>"
                                         "<土質岩種区分_分類コード2></土質岩種区分_分類コード2></土質岩種区分>");
    for (int version : {300, 400}) {
        SCOPED_TRACE(version);
        mLog.data.rockSoils.clear();
        const auto &layers = read(layer, version);
        ASSERT_EQ(layers.size(), 1u);
        EXPECT_EQ(mErrors.warnings(), QStringList(QStringLiteral("このバージョンにおいて土質岩種区分は定義されていません")));
        EXPECT_EQ(layers[0].name, "シルト");
        EXPECT_EQ(layers[0].nameCodes.code1.value, 3100);
        const int rock = layers[0].rockClassSets.at(0).At(0).rock.value;
        EXPECT_FALSE(rock == zandrel::NoValueInt || rock == 999999999) << rock;

        const QString standard = writtenCore(mLog, versionOf(version, 1));
        EXPECT_TRUE(standard.contains(QStringLiteral("_岩石 \"%1\"\n").arg(rock))) << standard.toStdString();
        EXPECT_FALSE(standard.contains(u"土質岩種区分"));
        TBoringLog kept;
        kept.data = roundTrip(mLog.data, 400, true);
        EXPECT_TRUE(writtenCore(kept, versionOf(210, 1)).contains(u"0 土質岩種区分_分類コード1 \"03100\"\n"));
    }
}

} // namespace
