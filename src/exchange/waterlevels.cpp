#include "exchange/waterlevels.h"
#include "exchange/recordchildren.h"

#include "boringdata/boringlogdata.h"
#include "exchange/datedfamily.h"
#include "exchange/drillingprocesses.h"
#include "exchange/numbertexts.h"
#include "exchange/uncarriedtexts.h"

#include <algorithm>
#include <array>

using zandrel::TXmlChildReader;
using zandrel::TXmlNode;

namespace {

using WaterLevelChild = TRecordChild<TPoreWaterLevel>;

const QString kLevel = QStringLiteral("孔内水位");
const QString kWaterLevelPrefix = kLevel + u'_';
constexpr int kFirstVersionOf400 = 400;
const TVersionSpan kBefore400 = Versions(INT_MIN, kFirstVersionOf400 - 1);
const TVersionSpan k400 = Versions(kFirstVersionOf400);
const TVersionSpan kExtended400 = Versions(kFirstVersionOf400, INT_MAX, TVersionSpan::ExtendedForm);
const TVersionSpan kStandard400 = Versions(kFirstVersionOf400, INT_MAX, TVersionSpan::StandardForm);

bool keywordsInRemark(const TCoreContext &context)
{
    return kStandard400.contains(context);
}

// The tens of a kind code name the drilling water, the units the kind of level.
constexpr int kClearWater = 10;
constexpr int kMudWater = 20;
constexpr int kWaterNotNamed = 90;
constexpr int kKindNotNamed = 9;

struct KindWord
{
    const char16_t *word;
    std::int32_t units;
};

// In the order reading tries them; the writer uses the first word of each units digit.
constexpr std::array<KindWord, 6> kKindWords = {{
    {u"水位なし", 1},
    {u"水位無し", 1},
    {u"不圧", 2},
    {u"被圧", 3},
    {u"宙水", 4},
    {u"自噴", 5},
}};

// The drilling situation codes that mean something: the rest read as none (-1).
bool isSituationCode(std::int32_t code)
{
    return (code >= 0 && code <= 4) || code == 9;
}

// The "draw" attribute of the element itself: only "0" hides the level. The extended form writes it.
WaterLevelChild drawAttribute()
{
    WaterLevelChild child = recordchild::make<TPoreWaterLevel>(
        QStringLiteral("draw"), TChildNeed::Optional,
        [](TCoreContext &, TXmlChildReader &reader, TPoreWaterLevel &level) {
            level.draw = reader.element->attribute.GetValue(u"draw") != u"0";
        },
        [](const TCoreContext &, TXmlNode &element, const TPoreWaterLevel &level) {
            element.attribute.SetValue(u"draw", level.draw ? QStringLiteral("1") : QStringLiteral("0"));
        });
    child.repeated = true; // no child element to look up
    child.writeIn = Versions(INT_MIN, INT_MAX, TVersionSpan::ExtendedForm);
    return child;
}

WaterLevelChild situationCode(const QString &name, TVersionSpan span)
{
    return recordchild::make<TPoreWaterLevel>(
               name, TChildNeed::Required,
               [](TCoreContext &, TXmlChildReader &reader, TPoreWaterLevel &level) {
                   const std::int32_t code = reader.ToInt(zandrel::NoValueInt);
                   level.drillingStateCode = isSituationCode(code) ? code : -1;
               },
               TChildWriter<TPoreWaterLevel>::plain(name, [](const TCoreContext &, const TPoreWaterLevel &level) {
                   const std::int32_t code = level.drillingStateCode;
                   return code == -1 ? QString() : QString::number(code);
               }))
        .in(span);
}

WaterLevelChild waterLevelKindCode(TVersionSpan span)
{
    return recordchild::wholeNumber<TPoreWaterLevel>(kWaterLevelPrefix + "水位種別コード", TChildNeed::Optional,
                                                     &TPoreWaterLevel::levelKindCode)
        .in(span);
}

// The keywords that the standard form of 4.00 writes for a kind code: the drilling water, then the kind of level.
QString kindKeywords(const zandrel::TInt &code)
{
    if (code.IsEmpty())
        return {};
    QString keywords;
    if (code.value >= kClearWater && code.value < kClearWater + 10)
        keywords = QStringLiteral("清水");
    else if (code.value >= kMudWater && code.value < kMudWater + 10)
        keywords = QStringLiteral("泥水");
    const std::int32_t units = code.value % 10;
    const auto word = std::find_if(kKindWords.begin(), kKindWords.end(),
                                   [units](const KindWord &kind) { return kind.units == units; });
    if (word != kKindWords.end())
        keywords += QStringView(word->word);
    return keywords;
}

// Where word first occurs in remark; past the end when it does not.
qsizetype firstAt(const QString &remark, QStringView word)
{
    const qsizetype at = remark.indexOf(word);
    return at < 0 ? remark.size() : at;
}

// The kind code that the keywords of a 4.00 standard remark name: of the drilling-water words and of the kind
// words, the one found first in the remark (the keywords the writer puts in front win); 9 for a part not named.
// A remark that names neither part states no kind: the empty code, so that no write reports a "99" the file never
// stated.
zandrel::TInt kindOfRemark(const QString &remark)
{
    const qsizetype clear = firstAt(remark, u"清水");
    const qsizetype mud = firstAt(remark, u"泥水");
    std::int32_t water = kWaterNotNamed;
    if (clear < remark.size() || mud < remark.size())
        water = clear <= mud ? kClearWater : kMudWater;
    std::int32_t units = kKindNotNamed;
    qsizetype unitsAt = remark.size();
    for (const KindWord &kind : kKindWords) {
        const qsizetype at = firstAt(remark, kind.word);
        if (at < unitsAt) {
            unitsAt = at;
            units = kind.units;
        }
    }
    if (water == kWaterNotNamed && units == kKindNotNamed)
        return {};
    return zandrel::TInt(water + units);
}

// The level is drawn: a number with a loose point ("1.") reads as its number, and a text that names none
// ("0-1.20") is said; either text goes out again in the file's version.
WaterLevelChild levelChild()
{
    WaterLevelChild child = recordchild::depth<TPoreWaterLevel>(kWaterLevelPrefix + "孔内水位", TChildNeed::Required,
                                                      &TPoreWaterLevel::waterLevel);
    child.read = [](TCoreContext &, TXmlChildReader &reader, TPoreWaterLevel &record) {
        const QString plain = ReadNumberText(reader);
        record.waterLevel = plain.isEmpty() ? zandrel::TDepth() : zandrel::TDepth(plain);
    };
    return child;
}

// How many times a 4.00 standard remark states the keywords of the kind it names and nothing else, joined by ","
// ("不圧" 1, "不圧,不圧" 2); 0 for any other text. Such a text states the kind and one repetition fewer as the
// remark: the keywords alone are the kind and no remark, and the writer puts the keywords and a "," before a remark
// that is itself such a text, so that every remark comes back.
qsizetype keywordRepeats(const QString &remark)
{
    const zandrel::TInt kind = kindOfRemark(remark);
    if (kind.IsEmpty())
        return 0;
    const QString keywords = kindKeywords(kind);
    const QStringList parts = remark.split(u',');
    const bool repeated =
        std::all_of(parts.begin(), parts.end(), [&keywords](const QString &part) { return part == keywords; });
    return repeated ? parts.size() : 0;
}

// The remark of the 4.00 standard form: the keywords lead it only where the remark does not already name the
// level's kind, so that a remark read from a 4.00 file is written back as it was and a written remark does not grow
// at the next write. Without a remark the keywords stand alone (no "," that the level never stated). A text that
// is only repeated keywords ("不圧" of a 92 with the remark "不圧") gets its keywords and a "," once more in front
// ("不圧,不圧"), which reads back as the text.
QString remarkWithKeywords(const TPoreWaterLevel &level)
{
    const QString &remark = level.levelKindRemark;
    QString keywords;
    if (kindOfRemark(remark).value != level.levelKindCode.value)
        keywords = kindKeywords(level.levelKindCode);
    if (remark.isEmpty())
        return keywords;
    const QString text = keywords.isEmpty() ? remark : keywords + u',' + remark;
    return keywordRepeats(text) > 0 ? kindKeywords(kindOfRemark(text)) + u',' + text : text;
}

WaterLevelChild kindRemark()
{
    const QString name = kWaterLevelPrefix + "水位種別備考";
    return recordchild::make<TPoreWaterLevel>(
        name, TChildNeed::Optional,
        [](TCoreContext &, TXmlChildReader &reader, TPoreWaterLevel &level) { level.levelKindRemark = reader.Text(); },
        TChildWriter<TPoreWaterLevel>::plain(name, [](const TCoreContext &context, const TPoreWaterLevel &level) {
            return keywordsInRemark(context) ? remarkWithKeywords(level) : level.levelKindRemark;
        }));
}

// The kind of a 4.00 standard remark from its keywords; the remark stays as written, unless it is nothing but the
// keywords of its kind: those alone state the kind, which an older version writes as its code, and no remark;
// repeated, the kind and the text without its first keywords and ",", as the writer puts a remark of such words.
QString readKindKeywords(TCoreContext &context, TPoreWaterLevel &level, const std::vector<TPoreWaterLevel> &)
{
    if (!keywordsInRemark(context))
        return {};
    QString &remark = level.levelKindRemark;
    level.levelKindCode = kindOfRemark(remark);
    const qsizetype repeats = keywordRepeats(remark);
    if (repeats == 1)
        remark.clear();
    else if (repeats > 1)
        remark = remark.mid(remark.indexOf(u',') + 1);
    return {};
}

TRecordFamily<TPoreWaterLevel> laterWaterLevelFamily()
{
    return {kLevel,
            {
                drawAttribute(),
                recordchild::text<TPoreWaterLevel>(kWaterLevelPrefix + "測定年月日", TChildNeed::Required,
                                                   &TPoreWaterLevel::date),
                situationCode(kWaterLevelPrefix + "掘削状況コード", kBefore400),
                situationCode(kWaterLevelPrefix + "削孔状況コード", k400),
                recordchild::text<TPoreWaterLevel>(kWaterLevelPrefix + "掘削状況", TChildNeed::Optional,
                                                   &TPoreWaterLevel::drillingState)
                    .in(kBefore400),
                recordchild::text<TPoreWaterLevel>(kWaterLevelPrefix + "削孔状況", TChildNeed::Optional,
                                                   &TPoreWaterLevel::drillingState)
                    .in(k400),
                levelChild(),
                [] {
                    WaterLevelChild child = waterLevelKindCode(kBefore400);
                    child.requiredBy = Versions(200, 200, TVersionSpan::StandardForm);
                    return child;
                }(),
                [] {
                    WaterLevelChild child = waterLevelKindCode(kExtended400);
                    child.undefinedIn = kStandard400;
                    return child;
                }(),
                kindRemark(),
            },
            readKindKeywords};
}

const QString kWaterLevelDrilledDepth = kWaterLevelPrefix + "掘削深度";

// The drilled depth a write derives for level: that of the drilling progress entry of its date, -99.99 when there
// is none.
QString derivedDrilledDepth(const TCoreContext &context, const TPoreWaterLevel &level)
{
    const std::vector<TDrillingProcess> &processes = context.data.drillingProcesses;
    const auto process = std::find_if(processes.begin(), processes.end(),
                                      [&level](const TDrillingProcess &p) { return p.date == level.date; });
    return process != processes.end() ? DrilledDepthText(*process) : QStringLiteral("-99.99");
}

// The depth drilled when the level was measured: 1.10 states it with each level, and a 1.10 write gives that text
// back. A level without one takes the derived depth.
WaterLevelChild drilledDepthOfDate()
{
    const QString name = kWaterLevelDrilledDepth;
    const QString key = zandrel::KeptTextKey(kLevel, name);
    return recordchild::make<TPoreWaterLevel>(
        name, TChildNeed::Required,
        [key](TCoreContext &context, TXmlChildReader &reader, TPoreWaterLevel &level) {
            const QString stated = reader.Text();
            level.kept.Keep({key, stated, stated, context.versionCode()});
        },
        TChildWriter<TPoreWaterLevel>::plain(name, [key](const TCoreContext &context, const TPoreWaterLevel &level) {
            const zandrel::TKeptText *stated = level.kept.Find(key);
            if (stated && !stated->absent && stated->version == context.versionCode())
                return stated->text;
            return derivedDrilledDepth(context, level);
        }));
}

// Later versions have no element for a level's drilled depth: a stated one that a 1.10 write would not derive
// again from the drilling progress is lost, and said.
void warnDrilledDepthsNotCarried(const TCoreContext &context, const std::vector<TPoreWaterLevel> &levels)
{
    const QString key = zandrel::KeptTextKey(kLevel, kWaterLevelDrilledDepth);
    for (const TPoreWaterLevel &level : levels) {
        const zandrel::TKeptText *stated = level.kept.Find(key);
        if (!stated || stated->absent || stated->text.trimmed().isEmpty()
            || stated->text.trimmed() == derivedDrilledDepth(context, level))
            continue;
        WarnTextNotCarried(kWaterLevelDrilledDepth, stated->text, std::nullopt, DepthText(level.waterLevel));
    }
}

// The 4.00 standard form tells the kind only by its keywords: a code they do not name (none for "99", "08", "09";
// the units of "18") is lost, and said. So is one whose remark names another part of a kind than the code's
// keywords do ("19" with the remark "不圧" goes out as "清水,不圧", which reads as 12).
void warnKindCodesNotCarried(const std::vector<TPoreWaterLevel> &levels)
{
    for (const TPoreWaterLevel &level : levels) {
        const zandrel::TInt &code = level.levelKindCode;
        if (code.IsEmpty())
            continue;
        const QString keywords = kindKeywords(code);
        if (!keywords.isEmpty() && kindOfRemark(keywords).value == code.value
            && kindOfRemark(remarkWithKeywords(level)).value == code.value)
            continue;
        WarnTextNotCarried(kWaterLevelPrefix + "水位種別コード", code.Format(QStringLiteral("00")),
                           keywords.isEmpty() ? std::nullopt : std::optional<QString>(keywords),
                           DepthText(level.waterLevel));
    }
}

// The drilling-situation code as the record states it: the file's own text where the reader kept one that the
// code does not give back (a "5" read as none), else the code; "" for none.
QString statedSituationCode(const TPoreWaterLevel &level)
{
    const QString written = level.drillingStateCode == -1 ? QString() : QString::number(level.drillingStateCode);
    for (const QString &name : {kWaterLevelPrefix + "掘削状況コード", kWaterLevelPrefix + "削孔状況コード"}) {
        const zandrel::TKeptText *kept = level.kept.Find(zandrel::KeptTextKey(kLevel, name));
        if (kept && !kept->absent && !kept->text.isEmpty() && kept->written == written)
            return kept->text;
    }
    return written;
}

// The kind text of 1.10, which has no kind code: a level without a remark gives its kind in the words of 4.00.
QString kindText110(const TPoreWaterLevel &level)
{
    return level.levelKindRemark.isEmpty() ? kindKeywords(level.levelKindCode) : level.levelKindRemark;
}

// 1.10 holds of a level its date, drilled depth, level and kind text only: a stated drilling situation (code and
// text) is lost, and said; so is a kind code that the kind text written does not name in its own words.
void warnLevelFieldsNotIn110(const std::vector<TPoreWaterLevel> &levels)
{
    for (const TPoreWaterLevel &level : levels) {
        const QString depth = DepthText(level.waterLevel);
        const QString code = statedSituationCode(level);
        if (!code.isEmpty())
            WarnTextNotCarried(kWaterLevelPrefix + "掘削状況コード", code, std::nullopt, depth);
        if (!level.drillingState.isEmpty())
            WarnTextNotCarried(kWaterLevelPrefix + "掘削状況", level.drillingState, std::nullopt, depth);
        const zandrel::TInt &kind = level.levelKindCode;
        if (!kind.IsEmpty() && kindOfRemark(kindText110(level)).value != kind.value)
            WarnTextNotCarried(kWaterLevelPrefix + "水位種別コード", kind.Format(QStringLiteral("00")), std::nullopt,
                               depth);
    }
}

TRecordFamily<TPoreWaterLevel> olderWaterLevelFamily()
{
    TRecordFamily<TPoreWaterLevel> family{kLevel, {drawAttribute()}, {}};
    family.children.back().writeIn = NoVersion;
    for (WaterLevelChild &part : datedfamily::dateParts<TPoreWaterLevel>(kLevel))
        family.children.push_back(std::move(part));
    family.children.push_back(drilledDepthOfDate());
    family.children.push_back(levelChild());
    WaterLevelChild kindText = recordchild::text<TPoreWaterLevel>(kWaterLevelPrefix + "水位種別", TChildNeed::Required,
                                                                  &TPoreWaterLevel::levelKindRemark);
    kindText.write = TChildWriter<TPoreWaterLevel>::plain(
        kindText.name, [](const TCoreContext &, const TPoreWaterLevel &level) { return kindText110(level); });
    family.children.push_back(std::move(kindText));
    return family;
}

const TRecordFamily<TPoreWaterLevel> &olderWaterLevels()
{
    static const TRecordFamily<TPoreWaterLevel> family = olderWaterLevelFamily();
    return family;
}

const TRecordFamily<TPoreWaterLevel> &laterWaterLevels()
{
    static const TRecordFamily<TPoreWaterLevel> family = laterWaterLevelFamily();
    return family;
}

} // namespace

bool ReadWaterLevels(TCoreContext &context, TXmlChildReader &coreReader)
{
    datedfamily::read(context, coreReader, olderWaterLevels(), laterWaterLevels(), kWaterLevelPrefix + "測定年",
                      context.data.poreWaterLevels);
    return true;
}

bool WriteWaterLevels(TCoreContext &context, TXmlNode &coreNode)
{
    datedfamily::write(context, coreNode, olderWaterLevels(), laterWaterLevels(), context.data.poreWaterLevels);
    if (!context.extended && context.versionCode() != datedfamily::kVersion110)
        warnDrilledDepthsNotCarried(context, context.data.poreWaterLevels);
    if (!context.extended && context.versionCode() == datedfamily::kVersion110)
        warnLevelFieldsNotIn110(context.data.poreWaterLevels);
    if (keywordsInRemark(context))
        warnKindCodesNotCarried(context.data.poreWaterLevels);
    return true;
}

std::int32_t RemoveFirstOccurrence(QString &text, const QString &word, std::int32_t code)
{
    const qsizetype at = text.indexOf(word);
    if (at < 0)
        return 0;
    text.remove(at, word.size());
    return code;
}
