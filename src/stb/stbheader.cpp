#include "stb/stbheader.h"

#include "boringdata/mergetexts.h"
#include "document/bedmergereport.h"
#include "document/boring.h"
#include "document/boringfields.h"
#include "exchange/coordinates.h"
#include "exchange/depthtext.h"
#include "foundation/errors/errorlist.h"
#include "foundation/values/novalue.h"
#include "foundation/values/numbertext.h"
#include "foundation/xml/xmlchildreader.h"
#include "foundation/xml/xmlnode.h"
#include "platform/failurereasons.h"
#include "stb/stbcontext.h"
#include "stb/stbnumberread.h"
#include "stb/stbspecimenmerge.h"
#include "stb/stbtestinfo.h"

#include <QStringList>

#include <algorithm>
#include <iterator>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

using zandrel::NoValueInt;
using zandrel::TXmlChildReader;
using zandrel::TXmlNode;

namespace {

const QString kBasicInfo = QStringLiteral("基礎情報");
const QString kPublicFlag = QStringLiteral("公開フラグ");
const QString kPublicFlagCode = QStringLiteral("公開フラグ_コード");
const QString kPublicFlagNote = QStringLiteral("公開フラグ_備考");
const QString kTitleInfo = QStringLiteral("標題情報");
const QString kSurveyName = QStringLiteral("調査名");
const QString kOrganizeDate = QStringLiteral("整理年月日");
const QString kPersonName = QStringLiteral("整理担当者");
const QString kCompanyName = QStringLiteral("調査業者名");
const QString kOrdererName = QStringLiteral("発注機関名称");
const QString kPosition = QStringLiteral("位置情報");
const QString kBoringName = QStringLiteral("地点名");
const QString kFolder = QStringLiteral("フォルダ名");
const QString kLongitude = QStringLiteral("経度");
const QString kLatitude = QStringLiteral("緯度");
const QString kMethod = QStringLiteral("経緯度取得方法");
const QString kMethodCode = QStringLiteral("経緯度取得方法_コード");
const QString kMethodNote = QStringLiteral("経緯度取得方法_説明");
const QString kPrecision = QStringLiteral("経緯度読取精度");
const QString kDatum = QStringLiteral("測地系");
const QString kElevation = QStringLiteral("標高");
const QString kCollarElevation = QStringLiteral("孔口標高");
const QString kLocal = QStringLiteral("ローカル座標");
const QString kLocalDefinition = QStringLiteral("座標定義");
const QString kLocalValue = QStringLiteral("座標");
const QString kTestInfo = QStringLiteral("試験情報");
const QString kTwoDigits = QStringLiteral("00");

// A code the file gives, or -1 when it is none of the known ones (a text that is no integer included).
std::int32_t knownCode(const TXmlChildReader &reader, std::initializer_list<std::int32_t> known)
{
    const std::int32_t code = reader.ToInt(-1);
    return std::find(known.begin(), known.end(), code) != known.end() ? code : -1;
}

// An integer the file gives; NoValueInt for a text that is no integer (named in the report).
std::int32_t integerOf(const TXmlChildReader &reader)
{
    return ReadStbInteger(reader);
}

// A header value the file states that a merge leaves, as the boring holds another: named in the import report with
// both, each as the file writes it, so that a file of another boring does not pass unseen.
void nameNotTaken(const TStbContext &context, const QString &name, const QString &held, const QString &stated)
{
    if (context.import == StbImport::Merge)
        zandrel::AddWarning(name + QStringLiteral("を既に「") + held + QStringLiteral("」で持っているため、ファイルの「")
                                + stated + QStringLiteral("」を取り込みませんでした"),
                            name);
}

// How a row names a code: the field's caption and the words the window shows for a code.
struct CodeField
{
    QString caption;
    QString (*words)(std::int32_t);
};

QString numberWords(std::int32_t code)
{
    return zandrel::IntToTextOrEmpty(code);
}

// A code the boring keeps in a merge: named when the file states another (a text that is no integer too, as the
// file writes it; a blank one states nothing), each as the window shows it.
void compareKeptCode(const TStbContext &context, const TXmlChildReader &reader, std::int32_t held,
                     const CodeField &field)
{
    const QString stated = reader.Text().trimmed();
    const std::int32_t statedCode = zandrel::TextToIntDef(stated, NoValueInt, 0);
    if (stated.isEmpty() || statedCode == held)
        return;
    nameNotTaken(context, field.caption, field.words(held),
                 statedCode == NoValueInt ? stated : field.words(statedCode));
}

// A value that the boring keeps when merging (unless it has none) and takes from the file when imported as new;
// a blank text or one that is no integer (named) states no code and leaves the boring's.
void readKeptCode(const TStbContext &context, const TXmlChildReader &reader, std::int32_t &code,
                  const CodeField &field)
{
    if (context.import == StbImport::Merge && code != NoValueInt) {
        compareKeptCode(context, reader, code, field);
        return;
    }
    const std::int32_t read = integerOf(reader);
    if (read == NoValueInt)
        return;
    code = read;
}

// The reading precision goes with the coordinates: where a merge took the file's coordinates into a boring that held
// none, the precision the boring held described no coordinate and gives way to the file's; otherwise it is kept as
// any code.
void readPrecision(const TStbContext &context, const TXmlChildReader &reader, std::int32_t &precision,
                   bool coordinatesTaken)
{
    if (context.import != StbImport::Merge || !coordinatesTaken || precision == NoValueInt) {
        readKeptCode(context, reader, precision, {QStringLiteral("読み取り精度"), grundora::PrecisionText});
        return;
    }
    const std::int32_t read = integerOf(reader);
    if (read != NoValueInt)
        precision = read;
}

// A text the boring holds stays; a merge names the file's when it is another. A text of blanks states nothing: a
// merge takes none, and fills a text the boring holds as blanks only; a boring made for the file takes what the
// file states. A row names the field by the caption the user knows it under.
void takeWhenEmpty(const TStbContext &context, TXmlChildReader &reader, const QString &name, QString &target,
                   const QString &caption)
{
    if (!reader.Find(name))
        return;
    const QString stated = reader.Text();
    const bool merge = context.import == StbImport::Merge;
    const bool blank = IsBlankText(stated);
    if (merge ? !IsBlankText(target) : !target.isEmpty()) {
        if (!blank && !AlikeTexts(target, stated))
            nameNotTaken(context, caption, target, stated);
        return;
    }
    if (blank && merge)
        return;
    target = stated;
}

// The file's own organiser and folder: a merge takes a value the file states over the boring's and names the
// change; a blank text removes nothing, and a text alike the boring's but for blanks at its ends changes nothing.
void replaceWhenStated(const TStbContext &context, TXmlChildReader &reader, const QString &name, QString &target)
{
    if (!reader.Find(name) || reader.Text() == target)
        return;
    const QString stated = reader.Text();
    if (context.import == StbImport::Merge && (IsBlankText(stated) || AlikeTexts(target, stated)))
        return;
    target = stated;
}

// "139度45分05.1234秒" as the file states it.
QString coordinateText(const zandrel::TCoodinate &coordinate)
{
    return coordinate.degreeText + QStringLiteral("度") + coordinate.minuteText + QStringLiteral("分")
        + coordinate.secondText + QStringLiteral("秒");
}

// The coordinate the file states (degrees not blank) with its value from the texts; nothing otherwise.
std::optional<zandrel::TCoodinate> statedCoordinate(TXmlNode *element, const QString &name)
{
    zandrel::TCoodinate coordinate;
    if (!ReadStbCoordinate(element, name, coordinate))
        return std::nullopt;
    return coordinate;
}

// A coordinate the boring holds stays; the file's is another when its value differs (the file writes the
// seconds to the unit of the value), or, where either value is unreadable, its texts do (blanks at their ends
// aside).
void compareCoordinate(const TStbContext &context, TXmlNode *element, const QString &name,
                       const zandrel::TCoodinate &held)
{
    const std::optional<zandrel::TCoodinate> stated = statedCoordinate(element, name);
    if (!stated)
        return;
    const auto alikeParts = [&] {
        return AlikeTexts(held.degreeText, stated->degreeText) && AlikeTexts(held.minuteText, stated->minuteText)
            && AlikeTexts(held.secondText, stated->secondText);
    };
    const bool same = held.IsNull() || stated->IsNull() ? alikeParts() : held.value == stated->value;
    if (!same)
        nameNotTaken(context, name, coordinateText(held), coordinateText(*stated));
}

// A code of a list the boring holds (-1 for none), compared as a number.
void compareListCode(const TStbContext &context, const TXmlChildReader &reader, std::int32_t held,
                     const CodeField &field)
{
    if (held != -1)
        compareKeptCode(context, reader, held, field);
}

// The local coordinates as the report names them: 「X」「1」「Y」「2」 inside the row's brackets.
QString localCoordinatesText(const std::vector<TTextPair> &pairs)
{
    QStringList texts;
    for (const TTextPair &pair : pairs)
        texts << grundora::LocalCoordinatePart(pair.definition) << grundora::LocalCoordinatePart(pair.value);
    return texts.join(QStringLiteral("」「"));
}

// The file's "標高" is the hole mouth's elevation referred to T.P., which the STB writer gives as the height the
// main window's 標高 shows where no correction lies between them. The elevation the boring holds in those terms:
// the collar elevation, else the height less its correction (none: the height itself); empty when it holds neither.
zandrel::TMeter heldStbElevation(const TBoringLogInfo &info)
{
    if (!info.groundElevation.IsEmpty() || info.height.IsEmpty())
        return info.groundElevation;
    if (info.tpCorrection.IsEmpty())
        return info.height;
    const qint64 difference = qint64(info.height.value) - info.tpCorrection.value;
    return zandrel::fitsStoredInt(difference) ? zandrel::TMeter(std::int32_t(difference)) : zandrel::TMeter();
}

// The field a row names: 標高, the field the user types, where it shows this elevation; else 孔口標高, the collar
// elevation as the boring exchange files name it (a correction to T.P. lies between, or 標高 is empty).
QString stbElevationField(const TBoringLogInfo &info, const zandrel::TMeter &elevation)
{
    return !info.height.IsEmpty() && info.height.value == elevation.value ? kElevation : kCollarElevation;
}

// The hole mouth's elevation where the boring has none in any form; one it holds stays, and a merge names the
// file's when it is another, digit for digit. A boring that takes it takes its height too (the correction added).
void readElevation(const TStbContext &context, const TXmlChildReader &reader, TBoringLogInfo &info)
{
    const QString stated = reader.Text().trimmed();
    zandrel::TMeter read;
    read.FromString(reader.Text());
    const zandrel::TMeter held = heldStbElevation(info);
    if (!held.IsEmpty()) {
        // Compared digit for digit: 12.345 and 12.35 are two elevations.
        if (!stated.isEmpty() && (read.IsEmpty() || read.value != held.value))
            nameNotTaken(context, stbElevationField(info, held), DepthText(held), stated);
        return;
    }
    if (read.IsEmpty()) {
        WarnStbNotNumber(reader);
        return;
    }
    info.groundElevation = read;
    if (info.height.IsEmpty()) {
        const qint64 sum = qint64(read.value) + (info.tpCorrection.IsEmpty() ? 0 : info.tpCorrection.value);
        if (zandrel::fitsStoredInt(sum))
            info.height.SetRaw(std::int32_t(sum));
    }
}

bool emptyCoordinate(const zandrel::TCoodinate &coordinate)
{
    return coordinate.IsNull() && coordinate.degreeText.isEmpty() && coordinate.minuteText.isEmpty()
        && coordinate.secondText.isEmpty();
}

// True for an entry that holds no value: neither coordinate, method, note, precision nor datum.
bool statesNothing(const TCoordinateEntry &entry)
{
    return emptyCoordinate(entry.longitude) && emptyCoordinate(entry.latitude) && entry.acquisitionMethod == -1
        && entry.acquisitionNote.isEmpty() && entry.precision == NoValueInt && entry.datum == -1;
}

// A local coordinate that states something: a definition or a value that is no text of blanks.
bool statesPair(const TTextPair &pair)
{
    return !IsBlankText(pair.definition) || !IsBlankText(pair.value);
}

std::vector<TTextPair> statedPairs(const std::vector<TTextPair> &pairs)
{
    std::vector<TTextPair> stated;
    std::ranges::copy_if(pairs, std::back_inserter(stated), statesPair);
    return stated;
}

// The local coordinates: a boring made for the file takes every pair as the file writes it. A merge compares the
// pairs that state something (an empty pair states nothing, texts alike but for blanks at their ends are alike)
// and names the file's as one field when they differ; a boring whose pairs state nothing takes the file's, blank
// texts as empty ones, in their places, its own empty pairs beyond them kept.
void readLocalCoordinates(const TStbContext &context, TXmlNode &position, std::vector<TTextPair> &held)
{
    const bool merge = context.import == StbImport::Merge;
    std::vector<TTextPair> pairs;
    for (const zandrel::TXmlNodePtr &child : position.children) {
        if (child->kind != TXmlNode::Element || child->name != kLocal)
            continue;
        TXmlChildReader pairReader(child.get());
        TTextPair pair;
        for (const auto &[name, text] : {std::pair{&kLocalDefinition, &pair.definition}, {&kLocalValue, &pair.value}}) {
            if (pairReader.Find(*name) && !(merge && IsBlankText(pairReader.Text())))
                *text = pairReader.Text();
        }
        pairs.push_back(pair);
    }
    if (!merge) {
        if (held.empty())
            held = pairs;
        return;
    }
    const std::vector<TTextPair> stated = statedPairs(pairs);
    if (stated.empty())
        return;
    const std::vector<TTextPair> kept = statedPairs(held);
    if (!kept.empty()) {
        const auto alikePairs = [](const TTextPair &a, const TTextPair &b) {
            return AlikeTexts(a.definition, b.definition) && AlikeTexts(a.value, b.value);
        };
        if (!std::ranges::equal(kept, stated, alikePairs))
            nameNotTaken(context, kLocal, localCoordinatesText(kept), localCoordinatesText(stated));
        return;
    }
    while (!statesPair(pairs.back()))
        pairs.pop_back();
    for (std::size_t index = pairs.size(); index < held.size(); ++index)
        pairs.push_back(held[index]);
    held = pairs;
}

// The position's entry, acquisition, precision, datum, elevation and local coordinates.
void readPosition(TStbContext &context, TXmlNode &position)
{
    TBoringLogInfo &info = context.boring.log.info;
    TXmlChildReader reader(&position);
    takeWhenEmpty(context, reader, kBoringName, info.boringName, QStringLiteral("孔番"));
    replaceWhenStated(context, reader, kFolder, context.boring.folder.value);

    // Every value below lives in the first coordinate entry; a list left empty gets its entry before them. A merge's
    // new entry holds no reading precision the file does not state, and goes again when the file states nothing
    // for it.
    const bool created = info.coordinates.empty();
    if (created) {
        info.coordinates.emplace_back();
        if (context.import == StbImport::Merge)
            info.coordinates.front().precision = NoValueInt;
    }
    const bool coordinatesHeld =
        !emptyCoordinate(info.coordinates.GetLongitude()) || !emptyCoordinate(info.coordinates.GetLatitude());
    bool coordinatesTaken = false;
    for (const auto &[name, get, set] :
         {std::tuple{&kLongitude, &TCoordinateList::GetLongitude, &TCoordinateList::SetLongitude},
          std::tuple{&kLatitude, &TCoordinateList::GetLatitude, &TCoordinateList::SetLatitude}}) {
        zandrel::TCoodinate coordinate = (info.coordinates.*get)();
        if (ReadStbCoordinate(position.FindChild(*name), *name, coordinate)) {
            (info.coordinates.*set)(coordinate);
            coordinatesTaken = !coordinatesHeld;
        } else if (!coordinate.degreeText.isEmpty()) {
            compareCoordinate(context, position.FindChild(*name), *name, coordinate);
        }
    }
    TCoordinateEntry &entry = info.coordinates.front();

    if (TXmlNode *method = position.FindChild(kMethod)) {
        TXmlChildReader methodReader(method);
        if (methodReader.Find(kMethodCode)) {
            if (entry.acquisitionMethod != -1) {
                compareListCode(context, methodReader, entry.acquisitionMethod,
                                {QStringLiteral("経緯度取得方法"), grundora::AcquisitionMethodText});
            } else {
                entry.acquisitionMethod = knownCode(methodReader, {1, 2, 3, 9});
            }
        }
        takeWhenEmpty(context, methodReader, kMethodNote, entry.acquisitionNote, QStringLiteral("経緯度取得方法の説明"));
    }
    if (reader.Find(kPrecision))
        readPrecision(context, reader, entry.precision, coordinatesTaken);
    if (reader.Find(kDatum)) {
        if (entry.datum != -1) {
            compareListCode(context, reader, entry.datum, {kDatum, grundora::DatumText});
        } else {
            entry.datum = knownCode(reader, {0, 1, 2, 99});
        }
    }
    if (created && context.import == StbImport::Merge && statesNothing(entry))
        info.coordinates.clear();
    if (reader.Find(kElevation))
        readElevation(context, reader, info);

    readLocalCoordinates(context, position, info.localCoordinates);
}

} // namespace

// A file this refuses leaves the reason, which the import command shows under its headline.
bool ReadStbBody(TStbContext &context, TXmlNode *root)
{
    if (!root || context.version < StbVersion300)
        return false;
    // A merge names what it changed in the boring's fields once, by the boring's description of them.
    const grundora::TBoring held = grundora::FieldsOnly(context.boring);
    if (context.version >= StbVersion400)
        ReadStbBasicInfo(context, root->FindChild(kBasicInfo));
    if (!ReadStbTitleInfo(context, root->FindChild(kTitleInfo))) {
        platform::addFailureReason(kTitleInfo + QStringLiteral("がありません"));
        return false;
    }
    if (context.import == StbImport::Merge)
        NameFieldChanges(held, grundora::FieldsOnly(context.boring));
    context.heldSamples = context.boring.samples.size();
    int number = 0;
    for (const zandrel::TXmlNodePtr &child : root->children) {
        if (child->kind != TXmlNode::Element || child->name != kTestInfo)
            continue;
        // A test is refused only for the sample number it lacks.
        ++number;
        if (!ReadStbTestInfo(context, *child)) {
            platform::addFailureReason(
                QStringLiteral("%1番目の%2に試料番号がありません").arg(QString::number(number), kTestInfo));
            return false;
        }
    }
    WarnStbSpecimensAdded(context);
    return true;
}

bool ReadStbBasicInfo(TStbContext &context, TXmlNode *element)
{
    TXmlNode *flag = element ? element->FindChild(kPublicFlag) : nullptr;
    if (!flag)
        return true;
    TBoringLogInfo &info = context.boring.log.info;
    TXmlChildReader reader(flag);
    if (reader.Find(kPublicFlagCode))
        readKeptCode(context, reader, info.publicFlag, {kPublicFlagCode, numberWords});
    takeWhenEmpty(context, reader, kPublicFlagNote, info.publicFlagNote, kPublicFlagNote);
    return true;
}

bool ReadStbTitleInfo(TStbContext &context, TXmlNode *element)
{
    if (!element)
        return false;
    grundora::TBoring &boring = context.boring;
    TBoringLogInfo &info = boring.log.info;
    TXmlChildReader reader(element);
    takeWhenEmpty(context, reader, kSurveyName, info.surveyName, kSurveyName);
    replaceWhenStated(context, reader, kOrganizeDate, boring.organizeDate.value);
    replaceWhenStated(context, reader, kPersonName, boring.personName.value);
    takeWhenEmpty(context, reader, kCompanyName, info.companyName, kCompanyName);
    takeWhenEmpty(context, reader, kOrdererName, info.ordererName, QStringLiteral("発注機関名"));
    if (TXmlNode *position = element->FindChild(kPosition))
        readPosition(context, *position);
    return true;
}

// The degrees say whether the file states the coordinate: without them (or with a blank text) the boring keeps
// its texts whole.
bool ReadStbCoordinate(TXmlNode *element, const QString &name, zandrel::TCoodinate &coordinate)
{
    if (!element || !coordinate.degreeText.isEmpty())
        return false;
    const TXmlNode *degrees = element->FindChild(name + QStringLiteral("_度"));
    if (!degrees || IsBlankText(degrees->text))
        return false;
    coordinate.degreeText = degrees->text;
    for (const auto &[suffix, text] : {std::pair{QStringLiteral("_分"), &coordinate.minuteText},
                                       {QStringLiteral("_秒"), &coordinate.secondText}}) {
        if (const TXmlNode *part = element->FindChild(name + suffix))
            *text = part->text;
    }
    coordinate.SetFromText();
    return true;
}

bool WriteStbBasicInfo(TStbContext &context, TXmlNode &parent)
{
    const TBoringLogInfo &info = context.boring.log.info;
    TXmlNode *flag = parent.AddChild(kBasicInfo)->AddChild(kPublicFlag);
    flag->AddChild(kPublicFlagCode, zandrel::IntToTextOrEmpty(info.publicFlag));
    flag->AddChild(kPublicFlagNote, info.publicFlagNote);
    return true;
}

bool WriteStbTitleInfo(TStbContext &context, TXmlNode &parent)
{
    const grundora::TBoring &boring = context.boring;
    const TBoringLogInfo &info = boring.log.info;
    // Without a collar elevation or a correction, the height is the elevation the file states. It is written, not
    // stored: a collar elevation saved here would go stale the moment 標高 is corrected, and a later export would
    // write the old value as 孔口標高.
    const zandrel::TMeter &elevation =
        info.groundElevation.IsEmpty() && info.tpCorrection.IsEmpty() ? info.height : info.groundElevation;

    TXmlNode *title = parent.AddChild(kTitleInfo);
    title->AddChild(kSurveyName, info.surveyName);
    title->AddChild(kOrganizeDate, boring.organizeDate.value);
    title->AddChild(kPersonName, boring.personName.value);
    title->AddChild(kCompanyName, info.companyName);
    title->AddChild(kOrdererName, info.ordererName);

    TXmlNode *position = title->AddChild(kPosition);
    position->AddChild(kBoringName, info.boringName);
    position->AddChild(kFolder, boring.folder.value);
    // A list emptied elsewhere writes its values as empty texts.
    const TCoordinateEntry *entry = info.coordinates.empty() ? nullptr : &info.coordinates.front();
    WriteStbCoordinate(*position, kLongitude, entry ? entry->longitude : zandrel::TCoodinate());
    WriteStbCoordinate(*position, kLatitude, entry ? entry->latitude : zandrel::TCoodinate());
    TXmlNode *method = position->AddChild(kMethod);
    const bool hasMethod = entry && entry->acquisitionMethod != -1;
    method->AddChild(kMethodCode, hasMethod ? zandrel::FormatIntOrEmpty(kTwoDigits, entry->acquisitionMethod) : QString());
    method->AddChild(kMethodNote, entry ? entry->acquisitionNote : QString());
    position->AddChild(kPrecision, entry ? zandrel::IntToTextOrEmpty(entry->precision) : QString());
    const bool hasDatum = entry && entry->datum != -1;
    position->AddChild(kDatum, hasDatum ? zandrel::FormatIntOrEmpty(kTwoDigits, entry->datum) : QString());
    position->AddChild(kElevation, DepthText(elevation));
    for (const TTextPair &pair : info.localCoordinates) {
        TXmlNode *local = position->AddChild(kLocal);
        local->AddChild(kLocalDefinition, pair.definition);
        local->AddChild(kLocalValue, pair.value);
    }
    return true;
}

bool WriteStbCoordinate(TXmlNode &parent, const QString &name, const zandrel::TCoodinate &coordinate)
{
    std::int32_t degrees = NoValueInt;
    std::int32_t minutes = NoValueInt;
    zandrel::TFixFloat seconds(4);
    bool negative = false;
    coordinate.GetDMS(degrees, minutes, seconds, negative);
    const QString degreeFormat = name == kLongitude ? QStringLiteral("000") : kTwoDigits;
    TXmlNode *element = parent.AddChild(name);
    element->AddChild(name + QStringLiteral("_度"), FormatCoordinateDegree(degrees, degreeFormat, true, negative));
    element->AddChild(name + QStringLiteral("_分"), FormatCoordinateMinute(minutes, kTwoDigits, true));
    element->AddChild(name + QStringLiteral("_秒"), FormatCoordinateSecond(seconds, true));
    return true;
}
