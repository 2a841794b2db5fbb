#include "document/boring.h"

#include "document/samplexml.h"
#include "exchange/bedcoreinfo.h"
#include "exchange/bedtitleinfo.h"
#include "foundation/xml/xmlnode.h"
#include "platform/failurereasons.h"
#include "platform/numberparse.h"

namespace grundora {

namespace {
const QString kLogData = QStringLiteral("boring_log_data");
const QString kInfo = QStringLiteral("boring_info");
const QString kData = QStringLiteral("boring_data");
const QString kBasicInfo = QStringLiteral("基礎情報");
const QString kCoreInfo = QStringLiteral("コア情報");
const QString kSamples = QStringLiteral("samples");
const QString kSample = QStringLiteral("sample");
// The boring's own exchange version beside the embedded form, which is always the embedded version.
constexpr char16_t kVersionAttribute[] = u"version";
constexpr char16_t kAgencyAttribute[] = u"agency";
// Where the boring's values came from (TBoringLog::source): written only for a boring read from an exchange file.
constexpr char16_t kSourceVersionAttribute[] = u"source_version";
constexpr char16_t kSourceFormAttribute[] = u"source_form";
const QString kExtendedForm = QStringLiteral("extended");
// Written on every boring since the stand-in water kind was dropped: its water kinds are all stated ones, so an
// open takes each as it stands. A file without it is older and may hold the stand-in.
constexpr char16_t kWaterKindsAttribute[] = u"water_kinds";
const QString kWaterKindsStated = QStringLiteral("stated");

// The version the boring was read in, as stored beside its log; the embedded version for a file that stores none
// (files of earlier writers) or an unreadable one.
zandrel::TBoringVersion storedVersion(const zandrel::TXmlNode &logData)
{
    const std::optional<std::int32_t> version = platform::parseInt32(logData.attribute.GetValue(kVersionAttribute));
    const std::optional<std::int32_t> agency = platform::parseInt32(logData.attribute.GetValue(kAgencyAttribute));
    if (!version || !agency)
        return EmbeddedBoringVersion();
    zandrel::TBoringVersion stored(*version);
    stored.agency = *agency;
    return stored;
}
// A file of earlier writers says nothing of the source, nor does a boring made in the program: none, so that an
// export claims nothing about a file it does not know.
TBoringSource storedSource(const zandrel::TXmlNode &logData)
{
    const std::optional<std::int32_t> version =
        platform::parseInt32(logData.attribute.GetValue(kSourceVersionAttribute));
    if (!version || *version <= 0)
        return {};
    return TBoringSource{*version, logData.attribute.GetValue(kSourceFormAttribute) == kExtendedForm};
}

void storeSource(zandrel::TXmlNode &logData, const TBoringSource &source)
{
    if (!source.known())
        return;
    logData.attribute.SetValue(kSourceVersionAttribute, QString::number(source.version));
    if (source.extended)
        logData.attribute.SetValue(kSourceFormAttribute, kExtendedForm);
}

// The open that gave up tells which element it could not read.
bool missingElement(const QString &parent, const QString &child)
{
    platform::addFailureReason(QStringLiteral("要素%1に要素%2がありません").arg(parent, child));
    return false;
}

bool unreadElement(const QString &name)
{
    platform::addFailureReason(QStringLiteral("要素%1を読み込めません").arg(name));
    return false;
}

// Surveys saved before a 4.00 standard file's water reading without kind keywords was read as no kind hold the
// stand-in code 99 for it. That form states a kind only by its keywords, so a 99 in such a survey's boring read
// from it is that stand-in: the reading gets its "no kind" back, and no export names a 99 the file never stated.
// A survey saved since says so on each boring, and every 99 in it is one the user or a file stated.
void dropStandInWaterKinds(const zandrel::TXmlNode &logData, TBoringLog &log)
{
    constexpr std::int32_t kStandInKind = 99;
    if (logData.attribute.GetValue(kWaterKindsAttribute) == kWaterKindsStated)
        return;
    if (log.source.version < 400 || log.source.extended)
        return;
    for (TPoreWaterLevel &level : log.data.poreWaterLevels) {
        if (!level.levelKindCode.IsEmpty() && level.levelKindCode.value == kStandInKind)
            level.levelKindCode = zandrel::TInt();
    }
}
} // namespace

zandrel::TBoringVersion EmbeddedBoringVersion()
{
    zandrel::TBoringVersion version(400);
    version.agency = 2;
    return version;
}

TBoring::TBoring() : TBasicObjectParam(QStringLiteral("boring"))
{
    log.version = EmbeddedBoringVersion();
}

bool TBoring::ReadJsonBody(const zandrel::TJsonObject &)
{
    return false;
}

bool TBoring::WriteJsonBody(zandrel::TJsonObject &) const
{
    return false;
}

bool TBoring::ReadXmlBody(zandrel::TXmlNode &element)
{
    zandrel::TXmlNode *logData = element.FindChild(kLogData);
    if (!logData)
        return missingElement(element.name, kLogData);
    // The reader may settle another agency from the survey purpose; the boring's own version stays.
    zandrel::TBoringVersion version = EmbeddedBoringVersion();
    zandrel::TXmlNode *info = logData->FindChild(kInfo);
    if (!info || info->children.empty())
        return missingElement(kLogData, kInfo);
    zandrel::TXmlNode *basicInfo = info->FindChild(kBasicInfo);
    if (!basicInfo)
        return missingElement(kInfo, kBasicInfo);
    TBoringLogInfo header;
    if (!ReadBedTitleInfo(basicInfo, header, version, true))
        return unreadElement(kBasicInfo);
    zandrel::TXmlNode *data = logData->FindChild(kData);
    if (!data)
        return missingElement(kLogData, kData);
    zandrel::TXmlNode *coreInfo = data->FindChild(kCoreInfo);
    if (!coreInfo)
        return missingElement(kData, kCoreInfo);
    TBoringLogData records;
    if (!ReadBedCoreInfo(coreInfo, records, version, true))
        return unreadElement(kCoreInfo);
    log.info = header;
    log.data = std::move(records);
    log.version = storedVersion(*logData);
    log.source = storedSource(*logData);
    dropStandInWaterKinds(*logData, log);

    samples.clear();
    if (zandrel::TXmlNode *list = element.FindChild(kSamples)) {
        for (zandrel::TXmlNode *node = list->FindChild(kSample); node; node = list->FindNext()) {
            TSoilPropertyData sample;
            ReadSampleXml(*node, sample);
            samples.push_back(std::move(sample));
        }
    }
    if (!organizeDate.ReadXml(element, false))
        organizeDate.value.clear();
    if (!personName.ReadXml(element, false))
        personName.value.clear();
    if (!folder.ReadXml(element, false))
        folder.value.clear();
    if (!index.ReadXml(element, false))
        index.value = zandrel::NoValueInt;
    return true;
}

bool TBoring::WriteXmlBody(zandrel::TXmlNode &element) const
{
    // Written in the version the reader uses, whatever the boring's own, which goes beside it: a log of another
    // version would not read back alike (families and units differ between versions). The writers sort and prune,
    // so they get copies.
    const zandrel::TBoringVersion version = EmbeddedBoringVersion();
    zandrel::TXmlNode *logData = element.AddChild(kLogData);
    logData->attribute.SetValue(kVersionAttribute, QString::number(log.version.version));
    logData->attribute.SetValue(kAgencyAttribute, QString::number(log.version.agency));
    storeSource(*logData, log.source);
    logData->attribute.SetValue(kWaterKindsAttribute, kWaterKindsStated);
    TBoringLogInfo header = log.info;
    if (!WriteBedTitleInfo(*logData->AddChild(kInfo), header, version, true))
        return false;
    TBoringLogData records = log.data;
    if (!WriteBedCoreInfo(*logData->AddChild(kData), records, version, true))
        return false;
    zandrel::TXmlNode *list = element.AddChild(kSamples);
    for (const TSoilPropertyData &sample : samples)
        WriteSampleXml(*list->AddChild(kSample), sample);
    return organizeDate.WriteXml(element) && personName.WriteXml(element) && folder.WriteXml(element)
           && index.WriteXml(element);
}

} // namespace grundora
