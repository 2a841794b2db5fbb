#include "exchange/bedfile.h"
#include "exchange/depthvalues.h"
#include "exchange/watersupplyfaults.h"

#include "boringdata/boringlog.h"
#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlencodingdetection.h"
#include "foundation/xml/xmlio.h"
#include "foundation/xml/xmltextcodec.h"
#include "platform/messages.h"
#include "bdftestsupport.h"
#include "bedtestsupport.h"
#include "dtdcheck.h"
#include "testenvironment.h"
#include "xmltestsupport.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string_view>
#include <utility>

namespace {

using namespace grundora::test;

// Of the public inputs, these are valid against the DTD of their version.
constexpr int kValidPublicInputs = 35;
// These hold a converter's note ("バージョン変換情報") inside free information.
constexpr int kPublicFilesWithConversionNotes = 27;

// Each built family: its element name by version, and the size of the list it fills. Counting the elements of a
// file and the records read tells records lost without a warning.
struct CountedFamily
{
    enum Form { BothForms, StandardForm, ExtendedForm };
    std::function<QString(int version)> name; // "" where the version's reader does not read it
    std::function<size_t(const TBoringLogData &)> count;
    std::function<bool(int version)> written = {}; // none: written in every version
    // The standard form's drilling and core length values are counted by the owner the merge gives them; the
    // extended form carries them in elements of its own.
    Form form = BothForms;
    // An older form's element that the reader also takes into the same list where a later file still uses it;
    // none: "" for every version.
    std::function<QString(int version)> olderName = {};

    bool readIn(bool extended) const { return form == BothForms || (form == ExtendedForm) == extended; }
};

using VersionName = std::function<QString(int version)>;

VersionName always(const char *name)
{
    return [name = QString::fromUtf8(name)](int) { return name; };
}

// The name of versions below first, then the other.
VersionName renamed(const char *name, int first, const char *laterName)
{
    return [name = QString::fromUtf8(name), first, later = QString::fromUtf8(laterName)](int version) {
        return version < first ? name : later;
    };
}

template <typename List>
CountedFamily counted(VersionName name, List TBoringLogData::*list, std::function<bool(int)> written = {})
{
    return {std::move(name), [list](const TBoringLogData &data) { return size_t((data.*list).size()); },
            std::move(written)};
}

bool from200(int version)
{
    return version >= 200;
}

// Values of the standard form's value-per-depth family name, merged into field of list's records.
template <typename Record>
CountedFamily mergedValues(VersionName name, std::vector<Record> TBoringLogData::*list, zandrel::TSInt Record::*field)
{
    return {std::move(name),
            [list, field](const TBoringLogData &data) {
                return size_t(std::count_if((data.*list).begin(), (data.*list).end(), [field](const Record &record) {
                    return (record.*field).owner == kMergedOwner;
                }));
            },
            from200, CountedFamily::StandardForm};
}

template <typename List>
CountedFamily extendedOnly(const char *name, List TBoringLogData::*list)
{
    CountedFamily family = counted(renamed("", 200, name), list, from200);
    family.form = CountedFamily::ExtendedForm;
    return family;
}

// The logging families by version: none in 1.10, the tracer names from 4.00 on.
VersionName logging(const char *suffix)
{
    return [suffix = QString::fromUtf8(suffix)](int version) {
        if (version == 110)
            return QString();
        return (version >= 400 ? QStringLiteral("トレーサーによる地下水流動層検層") : QStringLiteral("地下水検層試験")) + suffix;
    };
}

const std::vector<CountedFamily> &countedFamilies()
{
    using D = TBoringLogData;
    static const std::vector<CountedFamily> families = {
        {layerElementName, [](const TBoringLogData &data) { return data.rockSoils.size(); }, {},
         CountedFamily::BothForms,
         // Some 3.00 files still give their layers in the 2.x element, which is read as in a 2.x file.
         [](int version) { return version > 210 ? layerElementName(210) : QString(); }},
        {[](int) { return QStringLiteral("標準貫入試験"); }, [](const TBoringLogData &data) { return data.spts.size(); }},
        {[](int) { return QStringLiteral("標準貫入試験詳細データ"); },
         [](const TBoringLogData &data) { return data.sptDetails.size(); }},
        {[](int) { return QStringLiteral("孔内水位"); },
         [](const TBoringLogData &data) { return data.poreWaterLevels.size(); }},
        {[](int version) { return version == 400 ? QStringLiteral("削孔工程") : QStringLiteral("掘削工程"); },
         [](const TBoringLogData &data) { return data.drillingProcesses.size(); }},
        counted(always("色調"), &D::colorTones),
        counted(always("観察記事"), &D::observations),
        counted(always("観察記事枠線"), &D::observationLines),
        counted(always("ルジオン試験"), &D::lugeons, [](int version) { return version > 110; }),
        counted(always("ルジオン試験詳細データ"), &D::lugeonDetails),
        counted(always("相対密度稠度"), &D::densityConsistencies),
        counted(always("硬軟区分判定表"), &D::hardnessTable),
        counted(always("硬軟区分"), &D::hardnesses),
        counted(renamed("コア形状区分判定表", 301, "ボーリングコアの形状区分判定表"), &D::coreShapeTable),
        counted(renamed("コア形状区分", 301, "ボーリングコアの形状区分"), &D::coreShapes),
        counted(renamed("割れ目区分判定表", 301, "割れ目の状態区分判定表"), &D::crackTable),
        counted(renamed("割れ目区分", 301, "割れ目の状態区分"), &D::cracks),
        counted(renamed("風化区分判定表", 301, "風化の程度区分判定表"), &D::weatheringTable),
        counted(renamed("風化区分", 301, "風化の程度区分"), &D::weatherings),
        counted(renamed("変質区分判定表", 301, "熱水変質の程度区分判定表"), &D::alterationTable),
        counted(renamed("変質区分", 301, "熱水変質の程度区分"), &D::alterations),
        counted(always("破砕度判定表"), &D::fractureDegreeTables, [](int version) { return version > 300; }),
        counted(always("破砕度"), &D::fractureDegrees, [](int version) { return version >= 400; }),
        counted(renamed("", 200, "岩級区分判定表"), &D::rockGradeTables, from200),
        counted(renamed("", 200, "岩級区分"), &D::rockGrades, from200),
        [] {
            CountedFamily family = counted(renamed("地盤分類", 200, "地盤材料の工学的分類"), &D::engineeringClasses);
            // Some later files still give a classification in the 1.10 element, which is read into the same list.
            family.olderName = [](int version) { return version > 110 ? QStringLiteral("地盤分類") : QString(); };
            return family;
        }(),
        counted(always("地質時代"), &D::geologicalAges),
        counted(renamed("地層区分", 200, "地層岩体区分"), &D::stratumNames),
        counted(renamed("", 200, "備考"), &D::remarks, from200),
        counted(always("フリー情報"), &D::freeInfos),
        counted(renamed("孔内水平載荷試験", 400, "孔内載荷試験"), &D::poreLoadings),
        counted(always("透水試験"), &D::permeabilities),
        counted(always("P波試験"), &D::pWaves),
        counted(always("S波試験"), &D::sWaves),
        counted(always("その他原位置試験"), &D::siteTests),
        counted(renamed("採取試料", 200, "試料採取"), &D::samplings),
        counted([](int version) { return version == 110 ? QStringLiteral("土質試験結果") : QString(); },
                &D::soilTestResults, [](int version) { return version == 110; }),
        counted(renamed("", 200, "保孔管"), &D::protectionTubes, from200),
        counted(renamed("", 200, "計測機器"), &D::measuringEquipments, from200),
        counted(logging(""), &D::groundwaterFlows, from200),
        counted(logging("詳細データ"), &D::groundwaterFlowDetails, from200),
        counted(logging("判定結果"), &D::groundwaterFlowResults, from200),
        counted(always("孔径孔壁保護"), &D::poreSizeProtections),
        // 1.10 has its water supplies in the hole elements.
        counted(renamed("孔径孔壁保護", 200, "送水条件"), &D::waterSupplies),
        extendedOnly("コア掘進情報", &D::drillingCoreInfos),
        mergedValues(
            [](int version) {
                if (version == 110)
                    return QString();
                return version < 301 ? QStringLiteral("掘進速度") : QStringLiteral("削孔速度");
            },
            &D::drillingCoreInfos, &zandrel::TDrillingCoreInfo::drillingSpeed),
        mergedValues(renamed("", 200, "コア採取率"), &D::drillingCoreInfos, &zandrel::TDrillingCoreInfo::recoveryRate),
        counted(renamed("", 200, "コアチューブビット"), &D::tubeBits, from200),
        counted(renamed("", 200, "給圧条件"), &D::pressingConditions, from200),
        counted(renamed("", 200, "回転数"), &D::rotations, from200),
        counted(renamed("断層区分", 200, "断層破砕帯区分"), &D::faultFractureClasses),
        extendedOnly("コア長情報", &D::coreLengthInfos),
        mergedValues(renamed("", 200, "最大コア長"), &D::coreLengthInfos, &zandrel::TCoreLengthInfo::maxCoreLength),
        mergedValues(renamed("", 200, "RQD"), &D::coreLengthInfos, &zandrel::TCoreLengthInfo::rqd),
        counted(renamed("", 400, "コア質量"), &D::coreMasses, [](int version) { return version >= 400; }),
    };
    return families;
}

// The names of the file's core element's children.
QStringList coreChildren(const QString &file)
{
    zandrel::TXmlData document;
    EXPECT_TRUE(zandrel::LoadXmlFromFile(file, document, 0)) << file.toStdString();
    zandrel::TXmlNode *root = document.GetRootElement();
    zandrel::TXmlNode *core = root ? root->FindChild(u"コア情報") : nullptr;
    QStringList names;
    if (core) {
        for (const zandrel::TXmlNodePtr &child : core->children) {
            if (child->kind == zandrel::TXmlNode::Element)
                names.append(child->name);
        }
    }
    return names;
}

int skipWarnings(const std::vector<zandrel::TErrorObject> &warnings, const QString &element)
{
    return int(std::count_if(warnings.begin(), warnings.end(), [&element](const zandrel::TErrorObject &warning) {
        return warning.secondArgument == element && warning.message.endsWith(u"を読み飛ばしました");
    }));
}

void unmeasuredPressureToEmpty(zandrel::TFixFloat &value)
{
    if (value.value == -1)
        value.Clear();
}

void unmeasuredToEmpty(std::int32_t &value)
{
    if (value == -1)
        value = zandrel::NoValueInt;
}

// The drilling or core length list as a standard write and a read give it back: its values split off without the
// empty ones, first values of -1 dropped (dropUnmeasuredFirst: no speed element), second values of -1 written
// without text (emptyUnmeasuredSecond: the recovery rate), merged again.
template <typename Record>
void rewriteStandard(std::vector<Record> &list, zandrel::TSInt Record::*firstField,
                     zandrel::TSInt Record::*secondField, bool dropUnmeasuredFirst, bool emptyUnmeasuredSecond)
{
    // The keys the readers give the kept texts of the two values.
    const TMergedField<Record> first{firstField, dropUnmeasuredFirst ? QStringLiteral("掘進速度")
                                                                     : QStringLiteral("最大コア長")};
    const TMergedField<Record> second{secondField, dropUnmeasuredFirst ? QStringLiteral("採取率")
                                                                       : QStringLiteral("RQD")};
    std::vector<zandrel::TDepthIntObject> firsts;
    std::vector<zandrel::TDepthIntObject> seconds;
    SplitByDepth(list, first, firsts, second, seconds);
    if (dropUnmeasuredFirst)
        std::erase_if(firsts, [](const zandrel::TDepthIntObject &entry) { return entry.value == -1; });
    for (zandrel::TDepthIntObject &entry : seconds) {
        if (emptyUnmeasuredSecond)
            unmeasuredToEmpty(entry.value);
    }
    std::stable_sort(firsts.begin(), firsts.end());
    std::stable_sort(seconds.begin(), seconds.end());
    MergeByDepth(list, firsts, first, seconds, second);
}

// The boring that a read of what was written as version (in a container or not) gives back, where writing
// converts on purpose. Named conversions:
// - the standard form has no element for an empty drilling speed, recovery rate, maximum core length or RQD, nor
//   for a speed of -1, and none for the drilled and core lengths, times and pieces: the rest is merged again;
// - the standard form writes a quantity, rotation or recovery rate of -1 (not measured) without text;
// - versions below 2.00 have no drilling or core families, and below 4.00 no core masses;
// - the standard form from 3.00 on has no place for the name-and-code entries of 2.x layer elements.
TBoringLog expectedReadBack(TBoringLog log, int version, bool container)
{
    TBoringLogData &data = log.data;
    if (version < 400)
        data.coreMasses.clear();
    // What the standard form of the first versions has no element for, which the write names.
    if (!container && version <= 201)
        data.sptDetails.clear();
    if (!container && version < 200) {
        data.lugeons.clear();
        data.lugeonDetails.clear();
        for (auto *list : {&data.hardnessTable, &data.coreShapeTable, &data.crackTable, &data.weatheringTable,
                           &data.alterationTable})
            list->clear();
        for (auto *list : {&data.hardnesses, &data.coreShapes, &data.cracks, &data.weatherings, &data.alterations})
            list->clear();
        for (zandrel::TSampling &sampling : data.samplings)
            sampling.testNames.clear();
    }
    if (version < 200) {
        data.drillingCoreInfos.clear();
        data.tubeBits.clear();
        data.pressingConditions.clear();
        data.rotations.clear();
        data.coreLengthInfos.clear();
        return log;
    }
    if (container)
        return log;
    data.soilTestResults.clear(); // only 1.10 has a place for them
    // Nor have the later forms a place for the name-and-code entries that the 2.x layer element, which some 3.00
    // files still use, gives their layers.
    if (version > 210) {
        for (zandrel::TRockSoil &layer : data.rockSoils)
            layer.nameCodes.Clear();
    }
    using zandrel::TCoreLengthInfo;
    using zandrel::TDrillingCoreInfo;
    rewriteStandard(data.drillingCoreInfos, &TDrillingCoreInfo::drillingSpeed, &TDrillingCoreInfo::recoveryRate, true,
                    true);
    rewriteStandard(data.coreLengthInfos, &TCoreLengthInfo::maxCoreLength, &TCoreLengthInfo::rqd, false, false);
    for (zandrel::TWaterSupply &supply : data.waterSupplies) {
        unmeasuredPressureToEmpty(supply.pressure);
        unmeasuredToEmpty(supply.supplyRate.value);
        unmeasuredToEmpty(supply.drainageRate.value);
    }
    for (zandrel::TPressingCondition &pressing : data.pressingConditions)
        unmeasuredPressureToEmpty(pressing.feedPressure);
    for (zandrel::TDepthIntObject &rotation : data.rotations)
        unmeasuredToEmpty(rotation.value);
    return log;
}

// What a write changes on purpose and a read therefore does not give back: the grid-square codes (recomputed),
// owners (the readers set their own), the name-and-code entries of the 1.10 and 2.x layers, regenerated from the
// rock classes by the standard form (a code conversion does not come back to the same code), with the names,
// symbols and rock classes a later read derives from them, and the density and consistency code 90, which a 4.00
// write gives as 99. A drilling entry read without a casing comes back with one empty casing: the later forms
// always write the casing element.
QString comparable(const TBoringLog &log)
{
    BoringDumpOptions options;
    options.owners = false;
    options.meshCodes = false;
    // Writers build coordinate texts anew from the values and zero-pad plain calendar dates; a 4.00 write gives a
    // one-digit log style as its two-digit twin.
    options.title = {.coordinateTexts = false, .logStyleCodes = true, .paddedDates = true};
    static const QRegularExpression oneEmptyCasing(QStringLiteral("^(drilling\\|.*\\|)/$"),
                                                   QRegularExpression::MultilineOption);
    QString dump = dumpBoringLog(log, options).replace(oneEmptyCasing, QStringLiteral("\\1"));
    QStringList lines = dump.split(u'\n');
    if (log.version.version > 300) {
        for (QString &line : lines) {
            QStringList fields = line.split(u'|');
            if (fields.size() == 6 && fields[0] == u"density") {
                for (const int code : {2, 4}) {
                    if (fields[code] == u"90")
                        fields[code] = QStringLiteral("99");
                }
                line = fields.join(u'|');
            }
        }
    }
    if (log.version.version > 210)
        return lines.join(u'\n');
    lines.removeIf([](const QString &line) { return line.startsWith(u"  set|"); });
    for (QString &line : lines) {
        if (line.startsWith(u"layer|"))
            line = line.section(u'|', 0, 1);
    }
    return lines.join(u'\n');
}

class Outputs
{
public:
    explicit Outputs(const QString &scratch)
    {
        const QByteArray configured = qgetenv("GRUNDORA_TEST_OUT_DIR");
        mRoot = configured.isEmpty() ? scratch : QFile::decodeName(configured) + QStringLiteral("/exchange");
        for (const char *kind : {"same", "4.00", "bdf", "again", "utf8"})
            EXPECT_TRUE(QDir().mkpath(folder(kind)));
    }
    QString folder(const char *kind) const { return mRoot + u'/' + QString::fromUtf8(kind); }
    QString file(const char *kind, const QString &name) const
    {
        const QString path = folder(kind) + u'/' + name;
        QFile::remove(path);
        QFile::remove(BackupOf(path));
        return path;
    }

private:
    static QString BackupOf(const QString &path) { return QFileInfo(path).path() + u'/' + QFileInfo(path).completeBaseName() + QStringLiteral(".bak"); }
    QString mRoot;
};

// The text of a written file: the standard form in code page 932, the extended form as its container's entry.
QString writtenFileText(const QString &path, bool container)
{
    QByteArray bytes = readFile(path);
    if (container) {
        zandrel::TBdfFile file;
        QBuffer entry;
        entry.open(QIODevice::ReadWrite);
        EXPECT_TRUE(file.Open(path) && file.ReadEntry(file.LatestIndex, entry));
        bytes = entry.data();
    }
    QString text;
    EXPECT_TRUE(zandrel::decodeXmlBytes(bytes, zandrel::detectXmlEncoding(bytes), text));
    return text;
}

// A write of what a read gave back is the same as the write before it, except where a read converts on purpose;
// each such conversion is masked here under its name.
struct DeliberateConversion
{
    const char *name;
    std::function<bool(int sourceVersion, int targetVersion, bool container)> applies;
    QRegularExpression pattern;
    const char *replacement;
};

const std::vector<DeliberateConversion> &deliberateConversions()
{
    static const std::vector<DeliberateConversion> conversions = {
        {"the name-and-code entries of 1.10 and 2.x layers, regenerated from the rock classes by the standard form",
         [](int, int target, bool container) { return !container && target <= 210; },
         QRegularExpression(QStringLiteral("^ *<(地質区分_(地質名称|地質コード)|土質岩種区分_(土質岩種区分|土質岩種記号|分類コード))"
                                           "[12]>.*$"),
                            QRegularExpression::MultilineOption),
         ""},
        {"a coordinate entry keeps the manner of the edition it was read from until it is read from a later one",
         [](int source, int target, bool container) { return !container && source != target; },
         QRegularExpression(QStringLiteral("^ *<取得方法説明 />\\r?\\n|(?<=<測地系>)0(?=\\d</測地系>)"),
                            QRegularExpression::MultilineOption),
         ""},
        {"layer names of 1.10 and 2.x normalised by the reader of a later version",
         [](int source, int target, bool) { return source <= 210 && target >= 300; },
         QRegularExpression(QStringLiteral("^ *<(岩石土区分_岩石土名|工学的地質区分名現場土質名_工学的地質区分名現場土質名)>.*$"),
                            QRegularExpression::MultilineOption),
         ""},
        {"the empty casing that a drilling entry without a casing is read with, whose empty size the container writes",
         [](int, int, bool container) { return container; },
         QRegularExpression(QStringLiteral("(<(掘削工程|削孔工程)_ケーシング下端深度) size=\"\"")), "\\1"},
        {"kind words of a remark without a kind code (1.10 has none), read from 4.00 as its kind code, which a 4.00 "
         "write puts before a \",\"",
         [](int source, int target, bool container) { return source < 400 && target == 400 && !container; },
         QRegularExpression(QStringLiteral("(<孔内水位_水位種別備考>(清水|泥水)?(水位なし|不圧|被圧|宙水|自噴)?),")), "\\1"},
    };
    return conversions;
}

QString withoutDeliberateConversions(QString text, int sourceVersion, int targetVersion, bool container)
{
    for (const DeliberateConversion &conversion : deliberateConversions()) {
        if (conversion.applies(sourceVersion, targetVersion, container))
            text.replace(conversion.pattern, QString::fromUtf8(conversion.replacement));
    }
    return text;
}

// Published survey periods that are no plain calendar dates: "yyyy-mm" ends, "0000-00-00" starts and
// "yyyy-mm-00" ends.
constexpr int kFilesWithPeriodTexts = 10;

bool keepsPeriodTexts(const TBoringLogInfo &info)
{
    const auto kept = [](const QString &date) { return !date.isEmpty() && !isCalendarDate(date); };
    return kept(info.surveyStart) || kept(info.surveyEnd);
}

// The persons of the header as the file states them. A person named as the other editions name it (some 4.00
// files use the 3.00 names, without "_氏名") is read with a warning, and reading goes on to the delivery manager
// (4.00 only), which is what the file states, empty where it states it empty.
void expectStatedPersons(const QString &file, const TBoringLog &log, const std::function<int(const QString &)> &warned)
{
    zandrel::TXmlData document;
    ASSERT_TRUE(zandrel::LoadXmlFromFile(file, document, 0));
    const bool split = log.version.version > 300;
    const QString prefix = QStringLiteral("調査会社_");
    const QString suffix = QStringLiteral("_氏名");
    const std::pair<const char *, const QString TBoringLogInfo::*> persons[] = {
        {"主任技師", &TBoringLogInfo::chiefEngineer},
        {"現場代理人", &TBoringLogInfo::siteAgent},
        {"コア鑑定者", &TBoringLogInfo::coreExaminer},
        {"ボーリング責任者", &TBoringLogInfo::boringManager},
    };
    for (const auto &[role, member] : persons) {
        SCOPED_TRACE(role);
        const QString plain = prefix + QString::fromUtf8(role);
        const QString own = split ? plain + suffix : plain;
        const QString other = split ? plain : plain + suffix;
        const QStringList ownTexts = elementTexts(document, own);
        const QStringList otherTexts = elementTexts(document, other);
        if (ownTexts.size() + otherTexts.size() != 1)
            continue;
        EXPECT_EQ(log.info.*member, (ownTexts + otherTexts).front());
        EXPECT_EQ(warned(QStringLiteral("このバージョンにおいて%1は定義されていません").arg(other)),
                  int(otherTexts.size()));
    }
    const QStringList managers = elementTexts(document, prefix + QStringLiteral("電子納品管理者") + suffix);
    if (split && managers.size() == 1) {
        EXPECT_EQ(log.info.deliveryManager, managers.front());
    }
}

// Files whose header reads with a warning on purpose.
void expectTitleCases(const QString &file, const TBoringLog &log, const std::vector<zandrel::TErrorObject> &warnings)
{
    const auto warned = [&warnings](const QString &text) {
        return int(std::count_if(warnings.begin(), warnings.end(),
                                 [&text](const zandrel::TErrorObject &warning) { return warning.message == text; }));
    };
    expectStatedPersons(file, log, warned);
    const QString name = QFileInfo(file).fileName();
    if (name == u"CBRDB_BEDCB0185336021310006.xml") {
        // A 3.00 file with the 1.10 name of the hammer tool: read as 1.10 reads it, with a warning.
        EXPECT_EQ(warned(QStringLiteral("このバージョンにおいてハンマ落下用具は定義されていません")), 1);
        EXPECT_EQ(warned(QStringLiteral("ハンマー落下用具がありません")), 0);
        EXPECT_EQ(log.info.hammerDropCode, 2);
    }
}

// The texts of every element named name inside the core element of a file, in document order.
QStringList coreTexts(const QString &file, const QString &name)
{
    zandrel::TXmlData document;
    EXPECT_TRUE(zandrel::LoadXmlFromFile(file, document, 0)) << file.toStdString();
    zandrel::TXmlNode *root = document.GetRootElement();
    zandrel::TXmlNode *core = root ? root->FindChild(u"コア情報") : nullptr;
    QStringList texts;
    std::function<void(const zandrel::TXmlNode &)> walk = [&](const zandrel::TXmlNode &node) {
        for (const zandrel::TXmlNodePtr &child : node.children) {
            if (child->name == name)
                texts += child->text;
            walk(*child);
        }
    };
    if (core)
        walk(*core);
    return texts;
}

// Conversions of a 4.00 export named by file: the texts of one element in the written file.
struct NamedExport
{
    const char *file;
    const char *element;
    QStringList texts;
};

const std::vector<NamedExport> &namedExports()
{
    static const std::vector<NamedExport> exports = {
        // 3.00 density and consistency codes of one digit: 9 becomes 99, the others ten times theirs.
        {"BOREHOLE_SHIGA_BED-090608-0011.xml", "相対密度_コード", {"20", "00", "00", "99", "00", "20", "00"}},
        {"BOREHOLE_FUKUI_18000230961902272-BED0001.xml", "相対稠度_コード", {"99", "00", "00", "00", "00", "10"}},
        // 2.10 age codes 11100 (完新世) and 99999 (none) as nine-digit limits.
        {"BOREHOLE_KIK-NET_BED10121000020025.xml", "地質時代_形成年代上限", {"111010000", "000000000"}},
        {"BOREHOLE_KIK-NET_BED10121000020025.xml", "地質時代_形成年代下限", {"111010000", "000000000"}},
        {"BOREHOLE_KIK-NET_BED10121000020025.xml", "地質時代_コード", {}},
    };
    return exports;
}

struct Target
{
    const char *kind;
    std::function<zandrel::TBoringVersion(const TBoringLog &)> version;
    bool container;
    bool sameValues;
};

TEST(BedRealFiles, EveryFileReadsWritesValidatesAndReadsBack)
{
    QStringList files = exchangeXmlFiles();
    if (usingPublicExchangeFiles()) {
        EXPECT_EQ(files.size(), kPublicExchangeFileCount);
        // The header whose delivery manager the file states empty.
        const QDir header(publicDataDir(QStringLiteral("boring-xml-header")));
        for (const QString &name : xmlFilesIn(header))
            files.append(header.filePath(name));
        EXPECT_EQ(files.size(), kPublicExchangeFileCount + 1);
    }
    const std::unique_ptr<QTemporaryDir> scratch = scratchFolder();
    const Outputs outputs(scratch->path());
    TBedSaveState state{fixedClock(exampleMoment())};
    const Target targets[] = {
        {"same", [](const TBoringLog &log) { return log.version; }, false, true},
        {"4.00",
         [](const TBoringLog &) {
             zandrel::TBoringVersion version(400);
             version.agency = 2;
             return version;
         },
         false, false},
        {"bdf", [](const TBoringLog &log) { return log.version; }, true, true},
    };
    DtdCheck inputs;
    DtdCheck written;
    int periodsKept = 0;
    int filesWithConversionNotes = 0;
    size_t namedExportsSeen = 0;

    for (const QString &file : files) {
        const QString name = QFileInfo(file).fileName();
        SCOPED_TRACE(name.toStdString());
        platform::MessageRecorder messages;
        zandrel::TErrorCapture errors;
        TBoringLog first;
        ASSERT_TRUE(LoadBedFile(file, first));
        EXPECT_TRUE(messages.messages().isEmpty()) << messages.messages().join(u'\n').toStdString();
        const std::vector<zandrel::TErrorObject> warnings = zandrel::WarningList();
        // Every child of the core is read by a family, or skipped with a warning.
        const QStringList children = coreChildren(file);
        QStringList counted;
        for (const CountedFamily &family : countedFamilies()) {
            const QString element = family.name(first.version.version);
            if (element.isEmpty() || !family.readIn(false))
                continue;
            counted.append(element);
            qsizetype elements = children.count(element);
            int skipped = skipWarnings(warnings, element);
            const QString older = family.olderName ? family.olderName(first.version.version) : QString();
            if (!older.isEmpty()) {
                counted.append(older);
                elements += children.count(older);
                skipped += skipWarnings(warnings, older);
            }
            EXPECT_EQ(int(elements) - int(family.count(first.data)), skipped) << element.toStdString();
        }
        for (const QString &child : children)
            EXPECT_TRUE(counted.contains(child)) << "read by no family: " << child.toStdString();
        inputs.add(utf8Copy(file, outputs.folder("utf8")), first.version.version);
        expectTitleCases(file, first, warnings);
        // Notes that converters nest inside free information stay free information.
        const QStringList conversionNotes = coreTexts(file, QStringLiteral("バージョン変換情報"));
        for (const QString &note : conversionNotes)
            EXPECT_TRUE(first.data.freeInfos.contains(note.trimmed())) << note.toStdString();
        filesWithConversionNotes += !conversionNotes.isEmpty();

        for (const Target &target : targets) {
            SCOPED_TRACE(target.kind);
            TBoringLog log = first;
            const zandrel::TBoringVersion version = target.version(first);
            const QString outName = target.container ? QFileInfo(name).completeBaseName() + QStringLiteral(".bdf") : name;
            const QString out = outputs.file(target.kind, outName);
            ASSERT_TRUE(SaveBedFile(out, log, version, &state));
            if (!target.container) {
                const QString copyName = QString::fromUtf8(target.kind) + u'-' + name;
                QFile::copy(out, outputs.file("utf8", copyName));
                written.add(utf8Copy(outputs.folder("utf8") + u'/' + copyName, outputs.folder("utf8")), version.version);
            }

            if (version.version == 400 && !target.container) {
                for (const NamedExport &named : namedExports()) {
                    if (name == QString::fromUtf8(named.file)) {
                        EXPECT_EQ(coreTexts(out, QString::fromUtf8(named.element)), named.texts) << named.element;
                        ++namedExportsSeen;
                    }
                }
            }

            if (std::string_view(target.kind) == "same" && keepsPeriodTexts(first.info)) {
                ++periodsKept;
                if (version.version == 110) {
                    // 1.10 states a date in three parts.
                    zandrel::TXmlData document;
                    ASSERT_TRUE(zandrel::LoadXmlFromFile(out, document, 0));
                    for (const auto &[prefix, date] : {std::pair(QStringLiteral("調査期間_開始"), first.info.surveyStart),
                                                       std::pair(QStringLiteral("調査期間_終了"), first.info.surveyEnd)}) {
                        QStringList parts;
                        for (const char *part : {"年", "月", "日"})
                            parts += elementTexts(document, prefix + QString::fromUtf8(part)).value(0);
                        while (!parts.isEmpty() && parts.last().isEmpty())
                            parts.removeLast();
                        EXPECT_EQ(parts.join(u'-'), date);
                    }
                } else {
                    const QString text = writtenFileText(out, false);
                    EXPECT_TRUE(text.contains(QStringLiteral(">%1</調査期間_開始年月日>").arg(first.info.surveyStart)));
                    EXPECT_TRUE(text.contains(QStringLiteral(">%1</調査期間_終了年月日>").arg(first.info.surveyEnd)));
                }
            }
            TBoringLog read;
            ASSERT_TRUE(LoadBedFile(out, read));
            const TBoringLog expected = expectedReadBack(log, version.version, target.container);
            for (const CountedFamily &family : countedFamilies()) {
                if ((!family.written || family.written(version.version)) && family.readIn(target.container)) {
                    EXPECT_EQ(family.count(read.data), family.count(expected.data))
                        << family.name(version.version).toStdString();
                }
            }
            if (target.sameValues) {
                // log as the write left it: sorted in place (the Lugeon steps by their test number). Codes the
                // version does not list go out as the file gave them.
                EXPECT_EQ(comparable(read), comparable(expected));
            }

            const QString again = outputs.file("again", QString::fromUtf8(target.kind) + u'-' + outName);
            ASSERT_TRUE(SaveBedFile(again, read, version, &state));
            EXPECT_EQ(withoutDeliberateConversions(writtenFileText(again, target.container), first.version.version,
                                                   version.version, target.container),
                      withoutDeliberateConversions(writtenFileText(out, target.container), first.version.version,
                                                   version.version, target.container))
                << "a second write of what was read";
        }
        EXPECT_TRUE(messages.messages().isEmpty()) << messages.messages().join(u'\n').toStdString();
    }

    const std::map<QString, QStringList> inputErrors = inputs.run();
    if (usingPublicExchangeFiles()) {
        EXPECT_EQ(files.size() - int(inputErrors.size()), kValidPublicInputs);
        EXPECT_EQ(periodsKept, kFilesWithPeriodTexts);
        EXPECT_EQ(filesWithConversionNotes, kPublicFilesWithConversionNotes);
        EXPECT_EQ(namedExportsSeen, namedExports().size());
    }
    QSet<QString> invalidInputs;
    for (const auto &[file, lines] : inputErrors)
        invalidInputs.insert(QFileInfo(file).fileName());
    // Every 4.00 output is valid, and every output in its own version of a valid input.
    for (const auto &[file, lines] : written.run()) {
        const QString name = QFileInfo(file).fileName();
        const bool validInput = !invalidInputs.contains(name.section(u'-', 1));
        EXPECT_TRUE(name.startsWith(u"same-") && !validInput) << lines.join(u'\n').toStdString();
    }
}

zandrel::TBoringVersion versionWithAgency(int code)
{
    zandrel::TBoringVersion version(code);
    version.agency = 2;
    return version;
}

// Values of the public files that the exponential reading once lost, and the method code 3.00 leaves to its name.
TEST(BedRealFiles, NumberTextsOfTheFieldTestsKeepTheirValue)
{
    const QString folder = publicDataDir(QStringLiteral("boring-xml"));
    TBoringLog loading;
    ASSERT_TRUE(LoadBedFile(folder + QStringLiteral("/CBRDB_BEDCB53360693004.xml"), loading));
    ASSERT_FALSE(loading.data.poreLoadings.empty());
    const zandrel::TPoreLoading &test = loading.data.poreLoadings[0];
    EXPECT_EQ(test.depth.ToString(2), "3.50");
    EXPECT_EQ(test.methodCode, 2);
    EXPECT_EQ(test.deformationModulus.AsDouble(), 5.41);
    const QString as400 = writtenCore(loading, versionWithAgency(400));
    EXPECT_TRUE(as400.contains(u"0 孔内載荷試験\n"
                               u"  0 孔内載荷試験_試験深度 \"3.50\"\n"
                               u"  0 孔内載荷試験_試験方法コード \"99\"\n"
                               u"  0 孔内載荷試験_試験方法 \"B型(等分布荷重方式3室型)\"\n"))
        << as400.toStdString();
    EXPECT_TRUE(as400.contains(u"  0 孔内載荷試験_変形係数 \"5.41E+00\"\n"));

    TBoringLog permeability;
    ASSERT_TRUE(LoadBedFile(folder + QStringLiteral("/KKRDB_BEDKK53362114003.xml"), permeability));
    QStringList held;
    for (const zandrel::TPermeability &record : permeability.data.permeabilities)
        held += record.coefficient.ToString();
    EXPECT_EQ(held, QStringList({"4.68E-06", "5.94E-06"})) << "in file order, both over 8.50 to 9.00 m";
    EXPECT_TRUE(writtenCore(permeability, versionWithAgency(300)).contains(u"  0 透水試験_透水係数 \"4.68E-04\"\n"));
    EXPECT_TRUE(writtenCore(permeability, versionWithAgency(400)).contains(u"  0 透水試験_透水係数 \"4.68E-06\"\n"));
}

} // namespace

namespace {

// A 3.00 file that uses 1.10 names in its header and core: their values are read and go out under the version's
// own names, and the user is told of each name.
TEST(BedRealFiles, OlderNamesInALaterFileAreReadWithAWarning)
{
    const QString path = publicDataDir(QStringLiteral("boring-xml-fidelity"))
        + QStringLiteral("/CBRDB_BEDCB0185336020750001.xml");
    TBoringLog log;
    zandrel::TErrorCapture errors;
    ASSERT_TRUE(LoadBedFile(path, log));
    ASSERT_EQ(log.version.version, 300);
    for (const char *name : {"地盤分類", "地質柱状図様式", "掘進方位", "ハンマ落下用具"})
        EXPECT_TRUE(errors.warnings().contains(QStringLiteral("このバージョンにおいて%1は定義されていません").arg(QString::fromUtf8(name))))
            << name;
    // The ground slope stands after the older names.
    EXPECT_EQ(log.info.groundSlope.ToString(2), "30.00");
    EXPECT_NE(log.info.logStyle, 0);
    EXPECT_EQ(log.info.hammerDropCode, 4);
    EXPECT_EQ(log.info.hammerDropName, QStringLiteral("コーンプーリー法"));
    ASSERT_EQ(log.data.engineeringClasses.size(), 1u);
    const QString written = writtenCore(log, log.version);
    EXPECT_TRUE(written.contains(u"0 地盤材料の工学的分類\n")) << written.toStdString();
}

} // namespace
