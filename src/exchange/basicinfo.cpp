#include "exchange/basicinfo.h"

#include "boringdata/boringloginfo.h"
#include "boringdata/boringsource.h"
#include "exchange/bedversion.h"
#include "exchange/titlecontext.h"
#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmlchildreader.h"
#include "foundation/xml/xmlnode.h"
#include "platform/failurereasons.h"

#include <QStringList>

#include <algorithm>

using zandrel::TInt;
using zandrel::TXmlChildReader;
using zandrel::TXmlNode;

namespace {
const QString kStandard = QStringLiteral("適用規格");
const QString kPublicFlag = QStringLiteral("公開フラグ");
const QString kPublicFlagCode = QStringLiteral("公開フラグ_コード");
const QString kPublicFlagNote = QStringLiteral("公開フラグ_備考");
const QString kProjectName = QStringLiteral("事業工事名");
const QString kPurpose = QStringLiteral("調査目的");

// The agriculture ministry's purpose codes lie 50 above the land ministry's in memory; 99 ("other") is shared.
constexpr std::int32_t kAgencyPurposeShift = 50;
constexpr std::int32_t kOtherPurpose = 99;

bool carriesPublicFlag(const TTitleContext &context)
{
    return context.versionCode() >= 400 || context.extended;
}

QString publicFlagText(std::int32_t publicFlag)
{
    return publicFlag == 1 ? QStringLiteral("1") : QStringLiteral("0");
}

// Only the two agriculture-ministry DTDs number the purposes from 1 again.
bool shiftsPurpose(const TTitleContext &context)
{
    const int version = context.versionCode();
    return context.version.agency == kAgricultureAgency && (version == 200 || version == 201);
}

TInt shiftedPurpose(const TInt &purpose, std::int32_t shift)
{
    return purpose.value == kOtherPurpose ? purpose : TInt(purpose, shift);
}

// From 2.00 on, a purpose element without attributes tells the agency of a file that does not say it otherwise.
void readPurpose(TTitleContext &context, const TXmlChildReader &reader)
{
    const TInt purpose(reader.ToInt(zandrel::NoValueInt));
    if (context.version.agency == kAgricultureAgency) {
        context.header.surveyPurpose = shiftsPurpose(context) ? shiftedPurpose(purpose, kAgencyPurposeShift) : purpose;
        return;
    }
    context.header.surveyPurpose = purpose;
    if (context.versionCode() >= 200 && reader.current->attribute.rawText.isEmpty())
        context.version.agency = !purpose.IsEmpty() && purpose.value > kAgencyPurposeShift ? kAgricultureAgency
                                                                                           : kLandAgency;
}
// The standards a version's files apply, as its writer states them.
QStringList standardsOf(int version)
{
    if (version <= 300)
        return {QStringLiteral("JIS A 0205-2008"), QStringLiteral("JIS A 0206-2008")};
    return {QStringLiteral("JIS A 0205-2012"), QStringLiteral("JIS A 0206-2013")};
}

// The header's kept text of the standard element at position (from 0).
QString standardKey(qsizetype position)
{
    return kStandard + QString::number(position + 1);
}

// A file whose standards are not its version's own (other texts, fewer or more elements) has them kept, one
// entry a position, in whichever form: a write in its version states them again, and our own form carries them
// through a write in another version in its extension (which a read of that form takes back after this).
void keepStandards(TTitleContext &context, const TXmlNode &element)
{
    QStringList stated;
    for (const zandrel::TXmlNodePtr &child : element.children) {
        if (child->kind == TXmlNode::Element && child->name == kStandard)
            stated += child->text;
    }
    const QStringList own = standardsOf(context.versionCode());
    if (stated == own)
        return;
    for (qsizetype i = 0; i < std::max(stated.size(), own.size()); ++i) {
        zandrel::TKeptText entry{standardKey(i), i < stated.size() ? stated[i] : QString(),
                                 i < own.size() ? own[i] : QString(), context.versionCode()};
        entry.absent = i >= stated.size();
        context.header.kept.Keep(std::move(entry));
    }
}

// The standards a write in version states: those kept from a file of that version, else the version's own.
QStringList writtenStandards(const TBoringLogInfo &header, int version)
{
    QStringList kept;
    for (qsizetype i = 0;; ++i) {
        const zandrel::TKeptText *entry = header.kept.Find(standardKey(i));
        if (!entry)
            break;
        if (entry->version != version)
            return standardsOf(version);
        if (!entry->absent)
            kept += entry->text;
    }
    return kept.isEmpty() ? standardsOf(version) : kept;
}
} // namespace

void WarnStandardsRewritten(const TBoringSource &source, const TBoringLogInfo &header, int writtenVersion)
{
    if (!source.known() || writtenVersion < 300)
        return;
    const QStringList written = writtenStandards(header, writtenVersion);
    if (source.statesStandards() && writtenStandards(header, source.version) == written)
        return;
    // Standards the file stated are rewritten for the version; standards it lacked are supplied.
    const bool stated = source.statesStandards();
    zandrel::AddWarningOfKind(stated ? zandrel::TEntryKind::Changed : zandrel::TEntryKind::TakenIn,
                              kStandard + QStringLiteral("を「") + written.join(QStringLiteral("」「"))
                                  + QStringLiteral("」と書き出しました"),
                              kStandard,
                              stated ? QStringLiteral("書き出すバージョンの規格に書き換えました")
                                     : QStringLiteral("読み込んだファイルに適用規格がないため補いました"));
}

// The flag the written file states is the reader's default, not the file's word: declaring a boring public (or
// not) is the user's to see.
void WarnPublicFlagSupplied(const TBoringSource &source, int writtenVersion, bool extended, std::int32_t publicFlag)
{
    if (!source.known() || source.statesPublicFlag() || !TBoringSource{writtenVersion, extended}.statesPublicFlag())
        return;
    zandrel::AddWarningOfKind(zandrel::TEntryKind::TakenIn,
                              kPublicFlagCode + QStringLiteral("を「") + publicFlagText(publicFlag)
                                  + QStringLiteral("」と書き出しました"),
                              kPublicFlagCode, QStringLiteral("読み込んだファイルに公開フラグがないため補いました"));
}

// A false ends the read of the file, which leaves its reason (no warning is given for a missing child).
bool ReadBasicInfo(TTitleContext &context, TXmlNode *element)
{
    const QString basicInfo = QStringLiteral("基礎情報");
    TXmlChildReader reader(element);
    if (!reader.BeginOrRefuse(basicInfo))
        return false;
    const auto refuse = [](const QString &parent, const QString &child) {
        platform::addFailureReason(parent + QStringLiteral("に") + child + QStringLiteral("がありません"));
        return false;
    };
    if (!reader.Find(kStandard))
        return refuse(basicInfo, kStandard);
    keepStandards(context, *element);
    if (!carriesPublicFlag(context)) {
        // The version's files have no place for it: it is not taken, so that the boring writes back as it was
        // read, and the user is told.
        if (reader.Find(kPublicFlag))
            reader.WarnUndefined();
        return true;
    }
    if (!reader.Find(kPublicFlag))
        return refuse(basicInfo, kPublicFlag);
    TXmlChildReader flag(reader.current);
    if (!flag.Find(kPublicFlagCode))
        return refuse(kPublicFlag, kPublicFlagCode);
    context.header.publicFlag = flag.ToInt(zandrel::NoValueInt);
    if (flag.FindNext(kPublicFlagNote))
        context.header.publicFlagNote = flag.Text();
    return true;
}

bool WriteBasicInfo(TTitleContext &context, TXmlNode &root)
{
    if (context.versionCode() < 300)
        return true;
    TXmlNode *basic = root.AddChild(QStringLiteral("基礎情報"));
    for (const QString &standard : writtenStandards(context.header, context.versionCode()))
        basic->AddChild(kStandard, standard);
    if (carriesPublicFlag(context)) {
        TXmlNode *flag = basic->AddChild(kPublicFlag);
        flag->AddChild(kPublicFlagCode, publicFlagText(context.header.publicFlag));
        flag->AddChild(kPublicFlagNote, context.header.publicFlagNote);
    }
    return true;
}

bool ReadSurveyBasics(TTitleContext &context, TXmlNode *element)
{
    TBoringLogInfo &header = context.header;
    TXmlChildReader reader(element);
    if (!reader.Begin(QStringLiteral("調査基本情報")))
        return false;
    if (reader.FindNext(kProjectName))
        header.projectName = reader.Text();
    else if (context.versionCode() == 110 || context.versionCode() == 200)
        zandrel::AddWarning(kProjectName + QStringLiteral("がありません"));

    if (!reader.Find(QStringLiteral("調査名")))
        return false;
    header.surveyName = reader.Text();
    if (!reader.Find(kPurpose))
        return false;
    readPurpose(context, reader);
    if (!reader.Find(QStringLiteral("調査対象")))
        return false;
    header.surveyTarget = reader.ToTInt(zandrel::NoValueInt);
    if (!reader.Find(QStringLiteral("ボーリング名")))
        return false;
    header.boringName = reader.Text();
    if (!reader.Find(QStringLiteral("ボーリング総数")))
        return false;
    header.boringCount = reader.ToTInt(zandrel::NoValueInt);
    if (!reader.Find(QStringLiteral("ボーリング連番")))
        return false;
    header.boringSerial = reader.ToTInt(zandrel::NoValueInt);
    return true;
}

bool WriteSurveyBasics(TTitleContext &context, TXmlNode &title)
{
    const TBoringLogInfo &header = context.header;
    const int version = context.versionCode();
    TXmlNode *basics = title.AddChild(QStringLiteral("調査基本情報"));
    basics->AddChild(kProjectName, header.projectName);
    basics->AddChild(QStringLiteral("調査名"), header.surveyName);
    const TInt purpose =
        shiftsPurpose(context) ? shiftedPurpose(header.surveyPurpose, -kAgencyPurposeShift) : header.surveyPurpose;
    basics->AddChild(kPurpose, purpose.Format(QStringLiteral("00")));
    basics->AddChild(QStringLiteral("調査対象"), header.surveyTarget.Format(QStringLiteral("00")));
    basics->AddChild(QStringLiteral("ボーリング名"), header.boringName);
    basics->AddChild(QStringLiteral("ボーリング総数"), header.boringCount.ToString());
    const bool padded = version == 110 || version == 200 || version == 201
        || (version == 300 && context.version.agency == kAgricultureAgency);
    basics->AddChild(QStringLiteral("ボーリング連番"),
                     padded ? header.boringSerial.Format(QStringLiteral("0000")) : header.boringSerial.ToString());
    return true;
}
