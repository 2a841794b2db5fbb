// The abuse set of the boring exchange reader: every cut of a real file, every child of a record element taken
// away in turn, elements nested without end, and the inputs that once broke the reader.

#include "exchange/beddocument.h"
#include "exchange/bedfile.h"

#include "boringdata/boringlog.h"
#include "exchange/depthvalues.h"
#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlencodingdetection.h"
#include "foundation/xml/xmlio.h"
#include "foundation/xml/xmltextcodec.h"
#include "platform/messages.h"
#include "bdftestsupport.h"
#include "bedtestsupport.h"
#include "fieldrecorddump.h"
#include "hostileinputs.h"
#include "testenvironment.h"
#include "titledump.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace grundora::test;

QString publicFile(const QString &folder, const QString &name)
{
    return publicDataDir(folder) + u'/' + name;
}

QString decodedFile(const QString &path)
{
    const QByteArray bytes = readFile(path);
    QString text;
    EXPECT_TRUE(zandrel::decodeXmlBytes(bytes, zandrel::detectXmlEncoding(bytes), text)) << path.toStdString();
    return text;
}

int skipped(const QString &element)
{
    int count = 0;
    for (const zandrel::TErrorObject &warning : zandrel::WarningList())
        count += warning.secondArgument == element && warning.message.endsWith(u"を読み飛ばしました");
    return count;
}

// Real files of 1.10, 2.10, 3.00 and 4.00.
QStringList filesOfEachVersion()
{
    return {publicFile("boring-xml-samples", "BED0110.XML"), publicFile("boring-xml-samples", "BED0400.XML"),
            publicFile("boring-xml", "HRRDB_BEDHR54361650007.xml"),
            publicFile("boring-xml", "BOREHOLE_KIK-NET_BED10121000020027.xml")};
}

// Documents of 1.10, 2.01 and 4.00 that carry every family of colour tones and notes, Lugeon tests, density and
// consistency, judgements, classifications, ages, strata, remarks and free information.
QStringList familyDocuments()
{
    return {QStringLiteral(GRUNDORA_TEST_DATA_DIR "/families_v110.xml"),
            QStringLiteral(GRUNDORA_TEST_DATA_DIR "/families_v201.xml"),
            QStringLiteral(GRUNDORA_TEST_DATA_DIR "/families_v400.xml")};
}

size_t familyRecords(const TBoringLogData &d)
{
    return d.rockSoils.size() + d.colorTones.size() + d.observations.size() + d.observationLines.size()
        + d.lugeons.size() + d.lugeonDetails.size() + d.densityConsistencies.size() + d.hardnessTable.size()
        + d.coreShapeTable.size() + d.crackTable.size() + d.weatheringTable.size() + d.alterationTable.size()
        + d.fractureDegreeTables.size() + d.rockGradeTables.size() + d.hardnesses.size() + d.coreShapes.size()
        + d.cracks.size() + d.weatherings.size() + d.alterations.size() + d.fractureDegrees.size()
        + d.rockGrades.size() + d.engineeringClasses.size() + d.geologicalAges.size() + d.stratumNames.size()
        + d.remarks.size() + size_t(d.freeInfos.size());
}

// Skip warnings for elements of the core element itself (not for nested rows).
int skippedRecords(const zandrel::TXmlNode &core)
{
    int count = 0;
    for (const zandrel::TErrorObject &warning : zandrel::WarningList()) {
        const bool ofCore = std::any_of(core.children.begin(), core.children.end(),
                                        [&warning](const auto &child) { return child->name == warning.secondArgument; });
        count += ofCore && warning.message.endsWith(u"を読み飛ばしました");
    }
    return count;
}

// Calls check once for each child of each parent, with that child taken out of the tree for the call.
template <typename Check>
void withEachChildTakenAway(const std::vector<zandrel::TXmlNode *> &parents, Check check)
{
    for (zandrel::TXmlNode *parent : parents) {
        for (qsizetype i = 0; i < qsizetype(parent->children.size()); ++i) {
            const zandrel::TXmlNodePtr child = parent->children[size_t(i)];
            SCOPED_TRACE(child->name.toStdString());
            parent->children.erase(parent->children.begin() + i);
            check(*parent);
            parent->children.insert(parent->children.begin() + i, child);
        }
    }
}

// The beginning of a document up to cut, made whole again: a tag cut in two is dropped and the elements still open
// are closed. Such a document is well-formed and holds less than the whole, as a hand-edited file may.
QString closedBeginning(const QString &whole, qsizetype cut)
{
    QString text = whole.first(cut);
    if (text.lastIndexOf(u'<') > text.lastIndexOf(u'>'))
        text.truncate(text.lastIndexOf(u'<'));
    static const QRegularExpression tag(QStringLiteral("<(/?)([^\\s>/!?]+)[^>]*?(/?)>"));
    QStringList open;
    for (auto it = tag.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (!match.captured(3).isEmpty())
            continue;
        if (match.captured(1).isEmpty())
            open.append(match.captured(2));
        else if (!open.isEmpty())
            open.removeLast();
    }
    while (!open.isEmpty())
        text += QStringLiteral("</") + open.takeLast() + QLatin1Char('>');
    return text;
}

class BedReaderAbuse : public testing::Test
{
protected:
    // Reads every cut of whole from first on. The cut itself never parses while the root is open (a cut file is
    // refused whole); its beginning made whole again is read, in part. No such beginning reads more layers or
    // records than the whole, and any message is one of the reader's own. How many beginnings read.
    int readEveryCut(const QString &whole, qsizetype first = 0)
    {
        static const QStringList known = [] {
            QStringList messages = {"'ボーリング情報'がありません", "現在読み込み可能なバージョンではありません"};
            for (const char *cutOff : {"基礎情報", "標題情報", "調査基本情報", "経度緯度情報", "ローカル座標", "調査位置",
                                       "発注機関", "調査期間", "調査会社", "ボーリング基本情報", "試錐機", "エンジン",
                                       "ハンマー落下用具", "N値記録用具", "ポンプ"})
                messages.append(QString::fromUtf8(cutOff) + QStringLiteral("中にデータが存在しません"));
            return messages;
        }();
        TBoringLog complete;
        EXPECT_TRUE(readDocumentText(whole, complete));
        int read = 0;
        const qsizetype rootEnd = whole.indexOf(u'>', whole.lastIndexOf(QStringLiteral("</"))) + 1;
        qsizetype rootStart = 0;
        while ((rootStart = whole.indexOf(u'<', rootStart)) >= 0 && rootStart + 1 < whole.size()
               && (whole[rootStart + 1] == u'?' || whole[rootStart + 1] == u'!'))
            ++rootStart;
        for (qsizetype cut = first; cut < whole.size(); ++cut) {
            zandrel::TXmlData document;
            if (cut > rootStart && cut < rootEnd && document.Parse(whole.first(cut), zandrel::TXmlData::Utf8)) {
                ADD_FAILURE() << "cut " << cut << " inside the root parsed";
                break;
            }
            if (!document.Parse(closedBeginning(whole, cut), zandrel::TXmlData::Utf8))
                continue;
            TBoringLog log;
            read += ReadBedDocument(log, document, false);
            const bool fewer = log.data.rockSoils.size() <= complete.data.rockSoils.size()
                && familyRecords(log.data) <= familyRecords(complete.data);
            QStringList unknown;
            for (const QString &message : mMessages.messages()) {
                if (!known.contains(message))
                    unknown += message;
            }
            mMessages.clear();
            if (!fewer || !unknown.isEmpty()) {
                ADD_FAILURE() << "cut " << cut << ": " << unknown.join(u'\n').toStdString();
                break;
            }
        }
        return read;
    }

    static void loadAndRead(const QString &file, zandrel::TXmlData &document, TBoringLog &log)
    {
        ASSERT_TRUE(zandrel::LoadXmlFromFile(file, document, 0));
        ASSERT_TRUE(ReadBedDocument(log, document, false));
    }

    platform::MessageRecorder mMessages;
    zandrel::TErrorCapture mErrors;
};

TEST_F(BedReaderAbuse, EveryCutOfARealFileReadsOrFailsCleanly)
{
    EXPECT_GT(readEveryCut(decodedFile(publicFile("boring-xml", "HRRDB_BEDHR54361650007.xml"))), 0)
        << "cuts after the title read";
}

// Taking away any one child of a layer element, or of its first rock group, leaves a document that reads; a layer
// that is not read is explained by a warning.
TEST_F(BedReaderAbuse, EveryChildOfALayerTakenAwayInTurn)
{
    for (const QString &file : filesOfEachVersion()) {
        SCOPED_TRACE(file.toStdString());
        zandrel::TXmlData original;
        TBoringLog whole;
        ASSERT_NO_FATAL_FAILURE(loadAndRead(file, original, whole));
        const QString element = layerElementName(whole.version.version);
        zandrel::TXmlNode *core = original.GetRootElement()->FindChild(u"コア情報");
        ASSERT_NE(core, nullptr);
        zandrel::TXmlNode *layer = core->FindChild(element);
        ASSERT_NE(layer, nullptr);
        const qsizetype elements = std::count_if(core->children.begin(), core->children.end(),
                                                 [&element](const auto &child) { return child->name == element; });
        std::vector<zandrel::TXmlNode *> parents = {layer};
        if (zandrel::TXmlNode *group = layer->FindChild(element + QStringLiteral("_岩石群")))
            parents.push_back(group);
        withEachChildTakenAway(parents, [&](const zandrel::TXmlNode &) {
            TBoringLog log;
            EXPECT_TRUE(ReadBedDocument(log, original, false));
            EXPECT_EQ(qsizetype(log.data.rockSoils.size()) + skipped(element), elements);
        });
    }
}

// The title's groups and the line of the header dump each one fills.
const std::pair<const char *, const char *> kTitleGroups[] = {
    {"経度緯度情報", "coordinate"}, {"ローカル座標", "local"},  {"調査位置", "site"},        {"発注機関", "site"},
    {"調査期間", "site"},           {"調査会社", "company"},    {"ボーリング基本情報", "basics"}, {"試錐機", "machine"},
    {"エンジン", "machine"},        {"ポンプ", "machine"},      {"ハンマー落下用具", "tools"}, {"ハンマ落下用具", "tools"},
    {"N値記録用具", "tools"},       {"櫓種類", "rig"},          {"港湾局指定コード", "rig"},
};

// The header dump without the lines that start with prefix.
QString otherGroups(const TBoringLog &log, const QString &prefix)
{
    QStringList lines = dumpTitleGroups(log.info).split(u'\n');
    lines.removeIf([&prefix](const QString &line) { return line.startsWith(prefix + u'|'); });
    return lines.join(u'\n');
}

// Taking away any one child of a title group leaves a document that reads; only that group's values change, and
// the only message is the one for a group left without children.
TEST_F(BedReaderAbuse, EveryChildOfATitleGroupTakenAwayInTurn)
{
    for (const QString &file : filesOfEachVersion()) {
        SCOPED_TRACE(file.toStdString());
        zandrel::TXmlData original;
        TBoringLog whole;
        ASSERT_NO_FATAL_FAILURE(loadAndRead(file, original, whole));
        zandrel::TXmlNode *title = original.GetRootElement()->FindChild(u"標題情報");
        ASSERT_NE(title, nullptr);
        for (const auto &[groupName, line] : kTitleGroups) {
            zandrel::TXmlNode *group = title->FindChild(QString::fromUtf8(groupName));
            if (!group)
                continue;
            SCOPED_TRACE(group->name.toStdString());
            const QString prefix = QString::fromUtf8(line);
            withEachChildTakenAway({group}, [&](const zandrel::TXmlNode &) {
                TBoringLog log;
                EXPECT_TRUE(ReadBedDocument(log, original, false));
                EXPECT_EQ(otherGroups(log, prefix), otherGroups(whole, prefix));
                for (const QString &message : mMessages.messages())
                    EXPECT_EQ(message, group->name + QStringLiteral("中にデータが存在しません"));
                mMessages.clear();
                TBoringLog again = log;
                EXPECT_TRUE(readDocumentText(writtenText(again, zandrel::TBoringVersion(log.version), false), again));
            });
        }
    }
    EXPECT_TRUE(mMessages.messages().isEmpty());
}

// Coordinate texts out of range or no numbers leave the coordinate unset; the entry and the rest stay.
TEST_F(BedReaderAbuse, CoordinateTextsOutOfRange)
{
    zandrel::TXmlData original;
    ASSERT_TRUE(zandrel::LoadXmlFromFile(publicFile("boring-xml-samples", "BED0400.XML"), original, 0));
    zandrel::TXmlNode *latLon = original.GetRootElement()->FindChild(u"標題情報")->FindChild(u"経度緯度情報");
    ASSERT_NE(latLon, nullptr);
    const std::pair<const char *, const char *> cases[] = {
        {"経度_度", "181"},  {"経度_度", "-181"}, {"経度_度", "99999999999"}, {"経度_度", "1e2"}, {"経度_度", ""},
        {"経度_分", "60"},   {"経度_分", "-1"},   {"経度_秒", "60"},          {"経度_秒", "-0.5"}, {"経度_秒", "1.2.3"},
        {"経度_秒", "59.99999"}, {"経度_分", ""},
    };
    for (const auto &[child, text] : cases) {
        SCOPED_TRACE(std::string(child) + " " + text);
        zandrel::TXmlNode *part = latLon->FindChild(QString::fromUtf8(child));
        ASSERT_NE(part, nullptr);
        const QString kept = part->text;
        part->text = QString::fromUtf8(text);
        TBoringLog log;
        ASSERT_TRUE(ReadBedDocument(log, original, false));
        ASSERT_EQ(log.info.coordinates.size(), 1u);
        EXPECT_TRUE(log.info.coordinates.front().longitude.IsNull());
        EXPECT_FALSE(log.info.coordinates.front().latitude.IsNull());
        EXPECT_TRUE(writtenText(log, log.version, false).contains(u"<経度_度 />"));
        EXPECT_EQ(log.info.meshCode1, 5339) << "the stated code stays, whatever the coordinates";
        part->text = kept;
    }
    EXPECT_TRUE(mMessages.messages().isEmpty());
}

size_t blows(const TBoringLog &log)
{
    size_t count = 0;
    for (const zandrel::TSPTDetail &detail : log.data.sptDetails)
        count += detail.rows.size();
    return count;
}

// The record families after the layers, by their element name in version, with the list each fills.
struct CoreFamily
{
    QString (*name)(int version);
    size_t (*count)(const TBoringLogData &data);
};

const CoreFamily kCoreFamilies[] = {
    {[](int) { return QStringLiteral("標準貫入試験"); }, [](const TBoringLogData &data) { return data.spts.size(); }},
    {[](int) { return QStringLiteral("標準貫入試験詳細データ"); },
     [](const TBoringLogData &data) { return data.sptDetails.size(); }},
    {[](int) { return QStringLiteral("孔内水位"); }, [](const TBoringLogData &data) { return data.poreWaterLevels.size(); }},
    {[](int version) { return version == 400 ? QStringLiteral("削孔工程") : QStringLiteral("掘削工程"); },
     [](const TBoringLogData &data) { return data.drillingProcesses.size(); }},
};

// Taking away any one child of the first element of each family, or of the first blow of a detail record, as a
// standard document and, for 1.10, as one from a container (which tells the forms by their children): a record that
// is not read is explained by a warning, and so is a blow.
TEST_F(BedReaderAbuse, EveryChildOfTheOtherFamiliesTakenAwayInTurn)
{
    const QString files[] = {publicFile("boring-xml-samples", "BED0110.XML"),
                             publicFile("boring-xml-samples", "BED0400.XML"),
                             publicFile("boring-xml", "KKRDB_BEDKK53351772014.xml")};
    const QString blow = QStringLiteral("標準貫入試験詳細データ_打撃");
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        zandrel::TXmlData original;
        ASSERT_TRUE(zandrel::LoadXmlFromFile(file, original, 0));
        zandrel::TXmlNode *core = original.GetRootElement()->FindChild(u"コア情報");
        ASSERT_NE(core, nullptr);
        TBoringLog standard;
        ASSERT_TRUE(ReadBedDocument(standard, original, false));
        // Only 1.10 reads its water levels and drilling progress otherwise from a container.
        for (const bool fromContainer : {false, true}) {
            if (fromContainer && standard.version.version != 110)
                continue;
            TBoringLog whole;
            ASSERT_TRUE(ReadBedDocument(whole, original, fromContainer));
            for (const CoreFamily &family : kCoreFamilies) {
                const QString element = family.name(whole.version.version);
                zandrel::TXmlNode *first = core->FindChild(element);
                if (!first)
                    continue;
                SCOPED_TRACE(element.toStdString());
                const size_t records = family.count(whole.data);
                std::vector<zandrel::TXmlNode *> parents = {first};
                if (zandrel::TXmlNode *row = first->FindChild(blow))
                    parents.push_back(row);
                withEachChildTakenAway(parents, [&](const zandrel::TXmlNode &parent) {
                    TBoringLog log;
                    EXPECT_TRUE(ReadBedDocument(log, original, fromContainer));
                    EXPECT_EQ(family.count(log.data) + size_t(skipped(element)), records);
                    if (&parent != first) {
                        EXPECT_EQ(blows(log) + size_t(skipped(blow)), blows(whole));
                    }
                });
            }
        }
    }
    EXPECT_TRUE(mMessages.messages().isEmpty());
}

// Blows without end whose penetrations add up beyond any depth: read and written again whole, the sums that do
// not fit left empty.
TEST_F(BedReaderAbuse, DetailRowsWithoutEnd)
{
    constexpr int kRows = 20000;
    const QString row = QStringLiteral("<標準貫入試験詳細データ_打撃><標準貫入試験詳細データ_打撃回数>1</標準貫入試験詳細データ_打撃回数>"
                                       "<標準貫入試験詳細データ_貫入量>2000000000</標準貫入試験詳細データ_貫入量>"
                                       "<標準貫入試験詳細データ_累積貫入量/>"
                                       "</標準貫入試験詳細データ_打撃>");
    const QString core = QStringLiteral("<標準貫入試験詳細データ><標準貫入試験詳細データ_開始深度>1.00"
                                        "</標準貫入試験詳細データ_開始深度>")
        + row.repeated(kRows) + QStringLiteral("</標準貫入試験詳細データ>");
    TBoringLog log;
    ASSERT_TRUE(readDocumentText(standardDocument(300, core), log));
    ASSERT_EQ(log.data.sptDetails.size(), 1u);
    const zandrel::TSPTDetail &detail = log.data.sptDetails[0];
    ASSERT_EQ(detail.rows.size(), size_t(kRows));
    EXPECT_EQ(detail.rows[0].cumulativePenetration.value, 2000000000);
    EXPECT_TRUE(detail.rows.back().cumulativePenetration.IsEmpty());
    EXPECT_TRUE(detail.depth.IsEmpty());
    TBoringLog again;
    ASSERT_TRUE(readDocumentText(writtenText(log, log.version, true), again));
    EXPECT_EQ(again.data.sptDetails[0].rows.size(), size_t(kRows));
}

TEST_F(BedReaderAbuse, EveryCutOfTheFamilyDocumentsReadsOrFailsCleanly)
{
    for (const QString &file : familyDocuments()) {
        SCOPED_TRACE(file.toStdString());
        const QString whole = decodedFile(file);
        // Cuts before the core element are those of the test above.
        EXPECT_GT(readEveryCut(whole, whole.indexOf(u"<コア情報>")), 0);
    }
}

// Any one child of a family element (or of a table's row) taken away: the document reads, and a record that is
// no longer read is explained by a warning. What reads is written as 4.00 in both forms and reads back whole.
TEST_F(BedReaderAbuse, EveryChildOfAFamilyElementTakenAwayInTurn)
{
    for (const QString &file : familyDocuments()) {
        SCOPED_TRACE(file.toStdString());
        zandrel::TXmlData original;
        ASSERT_TRUE(zandrel::LoadXmlFromFile(file, original, 0));
        zandrel::TXmlNode *core = original.GetRootElement()->FindChild(u"コア情報");
        ASSERT_NE(core, nullptr);
        TBoringLog whole;
        ASSERT_TRUE(ReadBedDocument(whole, original, false));
        const size_t expected = familyRecords(whole.data) + size_t(skippedRecords(*core));
        ASSERT_EQ(expected, core->children.size()) << "every element of the document is read";
        std::vector<zandrel::TXmlNode *> parents;
        for (const zandrel::TXmlNodePtr &element : core->children) {
            parents.push_back(element.get());
            if (zandrel::TXmlNode *row = element->FindChild(element->name + QStringLiteral("_判定")))
                parents.push_back(row);
        }
        withEachChildTakenAway(parents, [&](const zandrel::TXmlNode &) {
            TBoringLog log;
            EXPECT_TRUE(ReadBedDocument(log, original, false));
            EXPECT_EQ(familyRecords(log.data) + size_t(skippedRecords(*core)), expected);
            for (const bool extended : {false, true}) {
                TBoringLog copy = log;
                zandrel::TXmlData written;
                writeDocument(copy, zandrel::TBoringVersion(400), extended, written);
                TBoringLog again;
                EXPECT_TRUE(ReadBedDocument(again, written, extended));
                EXPECT_EQ(familyRecords(again.data), familyRecords(copy.data));
            }
        });
    }
}

// Taking away any one child of the first element of each field test, sampling, tube, equipment and logging family:
// a record that is not read is explained by a warning, and the other families keep theirs.
TEST_F(BedReaderAbuse, EveryChildOfAFieldRecordTakenAwayInTurn)
{
    const QStringList families = {"孔内水平載荷試験", "孔内載荷試験", "透水試験", "P波試験", "S波試験", "その他原位置試験",
                                  "採取試料", "試料採取", "保孔管", "計測機器", "地下水検層試験", "地下水検層試験詳細データ",
                                  "地下水検層試験判定結果", "トレーサーによる地下水流動層検層",
                                  "トレーサーによる地下水流動層検層詳細データ", "トレーサーによる地下水流動層検層判定結果"};
    const QString files[] = {publicFile("boring-xml-samples", "BED0110.XML"),
                             publicFile("boring-xml-samples", "BED0400.XML"),
                             publicFile("boring-xml", "CBRDB_BEDCB53360642007.xml"),
                             QStringLiteral(GRUNDORA_TEST_DATA_DIR "/fieldtests_0201.xml")};
    const auto records = [](const TBoringLog &log) { return dumpFieldRecords(log.data).count(u'\n'); };
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        zandrel::TXmlData original;
        TBoringLog whole;
        ASSERT_NO_FATAL_FAILURE(loadAndRead(file, original, whole));
        ASSERT_GT(records(whole), 0);
        zandrel::TXmlNode *core = original.GetRootElement()->FindChild(u"コア情報");
        for (const QString &family : families) {
            if (zandrel::TXmlNode *element = core->FindChild(family)) {
                withEachChildTakenAway({element}, [&](const zandrel::TXmlNode &) {
                    TBoringLog log;
                    EXPECT_TRUE(ReadBedDocument(log, original, false));
                    EXPECT_EQ(records(log) + skipped(family), records(whole));
                });
            }
        }
    }
}

// The records of the hole, drilling, water supply, fault zone and core families: in the standard form the merged
// drilling and core length values count one each.
size_t drillingRecords(const TBoringLogData &data, bool extended)
{
    size_t count = data.poreSizeProtections.size() + data.tubeBits.size() + data.pressingConditions.size() +
                   data.rotations.size() + data.waterSupplies.size() + data.faultFractureClasses.size() +
                   data.coreMasses.size();
    if (extended)
        return count + data.drillingCoreInfos.size() + data.coreLengthInfos.size();
    const auto merged = [](const zandrel::TSInt &value) { return value.owner == kMergedOwner; };
    for (const zandrel::TDrillingCoreInfo &info : data.drillingCoreInfos)
        count += merged(info.drillingSpeed) + merged(info.recoveryRate);
    for (const zandrel::TCoreLengthInfo &info : data.coreLengthInfos)
        count += merged(info.maxCoreLength) + merged(info.rqd);
    return count;
}

// Taking away any one child of the first element of each drilling and core family leaves a document that reads;
// each record lost is explained by a skip warning (a 1.10 hole element holds a water supply too).
TEST_F(BedReaderAbuse, EveryChildOfADrillingElementTakenAwayInTurn)
{
    const QStringList families = {"孔径孔壁保護", "コア掘進情報", "掘進速度", "削孔速度", "コア採取率", "コアチューブビット",
                                  "給圧条件", "回転数", "送水条件", "断層区分", "断層破砕帯区分", "コア長情報",
                                  "最大コア長", "RQD", "コア質量"};
    zandrel::TXmlData files[4];
    ASSERT_TRUE(zandrel::LoadXmlFromFile(publicFile("boring-xml-samples", "BED0110.XML"), files[0], 0));
    ASSERT_TRUE(zandrel::LoadXmlFromFile(publicFile("boring-xml-samples", "BED0400.XML"), files[1], 0));
    ASSERT_TRUE(zandrel::LoadXmlFromFile(publicFile("boring-xml", "KKRDB_BEDKK54361125003.xml"), files[2], 0));
    // The same boring in the extended form, with its drilling and core length elements.
    TBoringLog standard;
    ASSERT_TRUE(ReadBedDocument(standard, files[2], false));
    writeDocument(standard, standard.version, true, files[3]);
    for (zandrel::TXmlData &document : files) {
        TBoringLog whole;
        ASSERT_TRUE(ReadBedDocument(whole, document, false));
        const bool isExtended = document.GetRootElement()->attribute.GetValue(u"expand") == u"true";
        SCOPED_TRACE(QString::number(whole.version.version).toStdString() + (isExtended ? " extended" : ""));
        const size_t records = drillingRecords(whole.data, isExtended);
        zandrel::TXmlNode *core = document.GetRootElement()->FindChild(u"コア情報");
        int tried = 0;
        for (const QString &family : families) {
            zandrel::TXmlNode *element = core->FindChild(family);
            if (!element)
                continue;
            const size_t perElement = family == u"孔径孔壁保護" && whole.version.version == 110 ? 2 : 1;
            withEachChildTakenAway({element}, [&](const zandrel::TXmlNode &) {
                ++tried;
                TBoringLog log;
                zandrel::TErrorCapture capture;
                EXPECT_TRUE(ReadBedDocument(log, document, false));
                EXPECT_EQ(drillingRecords(log.data, isExtended) + perElement * size_t(skipped(family)), records);
            });
        }
        EXPECT_GT(tried, 0);
    }
    EXPECT_TRUE(mMessages.messages().isEmpty());
}

TEST_F(BedReaderAbuse, ElementsNestedWithoutEnd)
{
    const QScopedPointer<QTemporaryDir> folder(scratchFolder().release());
    const auto nested = [](int depth) {
        const QString open = QStringLiteral("<岩石土区分_岩石群>");
        const QString close = QStringLiteral("</岩石土区分_岩石群>");
        return QStringLiteral("<岩石土区分><岩石土区分_下端深度>1</岩石土区分_下端深度><岩石土区分_岩石土名>砂"
                              "</岩石土区分_岩石土名>")
            + open.repeated(depth) + close.repeated(depth) + QStringLiteral("</岩石土区分>");
    };
    // Within the XML layer's limit: read, the inner groups ignored.
    TBoringLog log;
    ASSERT_TRUE(readDocumentText(standardDocument(300, nested(200)), log));
    EXPECT_EQ(log.data.rockSoils.size(), 1u);
    // Beyond it: refused before any reader runs.
    const QString path = QDir(folder->path()).filePath("deep.xml");
    ASSERT_TRUE(writeFile(path, standardDocument(300, nested(100000)).toUtf8()));
    TBoringLog deep;
    EXPECT_FALSE(LoadBedFile(path, deep));
    EXPECT_EQ(mMessages.messages(), QStringList({"XMLファイルの解析に失敗しました"}));
}

// An instruction closed without its "?" and ending in a multi-byte character, in each form, once crashed the
// import: now it is refused as an instruction never closed. The inputs that once broke the reader are kept under
// the fixtures as bedfile_<fault>.xml and refused with the reason of a file that is no boring document (or as an
// instruction never closed).
TEST_F(BedReaderAbuse, InputsThatOnceBrokeTheReaderAreRefusedWithAReason)
{
    const QScopedPointer<QTemporaryDir> folder(scratchFolder().release());
    std::vector<HostileInput> inputs = instructionsClosedWithoutQuestionMark();
    const size_t instructions = inputs.size();
    const QDir fixtures(QStringLiteral(GRUNDORA_TEST_DATA_DIR));
    for (const QString &name : fixtures.entryList({QStringLiteral("bedfile_*")}, QDir::Files))
        inputs.push_back({name.toStdString(), readFile(fixtures.filePath(name))});
    ASSERT_GT(inputs.size(), instructions);
    for (size_t i = 0; i < inputs.size(); ++i) {
        const HostileInput &input = inputs[i];
        SCOPED_TRACE(input.label);
        const QString path = QDir(folder->path()).filePath(QStringLiteral("hostile.xml"));
        ASSERT_TRUE(writeFile(path, input.bytes));
        TBoringLog log;
        EXPECT_FALSE(LoadBedFile(path, log));
        // An instruction never closed (the fixture of that fault too) is refused by the XML parse.
        const bool instruction =
            i < instructions || input.label.find("instruction_without_question_mark") != std::string::npos;
        EXPECT_EQ(mMessages.messages(),
                  QStringList{instruction ? "XMLファイルの解析に失敗しました" : "'ボーリング情報'がありません"});
        mMessages.clear();
    }
}

} // namespace
