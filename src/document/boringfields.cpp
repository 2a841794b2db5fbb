#include "document/boringfields.h"

#include "boringdata/additionaldatastore.h"
#include "boringdata/boringlogdata.h"
#include "boringdata/boringloginfo.h"
#include "boringdata/mergetexts.h"
#include "document/boring.h"
#include "exchange/bedcoreinfo.h"
#include "exchange/boringbasicinfo.h"
#include "exchange/depthtext.h"
#include "foundation/errors/errorlist.h"
#include "foundation/values/novalue.h"
#include "foundation/values/numbertext.h"
#include "foundation/xml/xmlnode.h"

#include <algorithm>
#include <utility>

namespace grundora {

namespace {

using Info = TBoringLogInfo;

// A code with the words the soil test result editor lists for it; a code it has no words for as the number the
// file writes, none ("" ) for the values that stand for no code.
struct CodeWords
{
    std::int32_t code;
    const char16_t *words;
};

template <std::size_t N>
QString codeText(const CodeWords (&table)[N], std::int32_t code)
{
    if (code == -1 || code == zandrel::NoValueInt)
        return {};
    for (const CodeWords &row : table) {
        if (row.code == code)
            return QString::fromUtf16(row.words);
    }
    return QString::number(code);
}

constexpr CodeWords kAcquisitionMethods[] = {
    {1, u"測量(GPS 測量含む)"}, {2, u"地形図読み取り"}, {3, u"単独測位GPS システム"}, {9, u"その他の方法・不明"}};
constexpr CodeWords kPrecisions[] = {{0, u"整数部まで"},
                                     {1, u"1/10秒(約3m)まで"},
                                     {2, u"1/100秒(約30cm)まで"},
                                     {3, u"1/1000秒(約3cm)まで"},
                                     {4, u"1/10000秒(約3mm)まで"}};
constexpr CodeWords kDatums[] = {{0, u"日本測地系(旧測地系)"}, {1, u"世界測地系(JGD2000)"}, {2, u"世界測地系(JGD2011)"}};
constexpr CodeWords kNoWords[] = {{-1, u""}};

QString coordinateText(const zandrel::TCoodinate &coordinate)
{
    if (coordinate.degreeText.isEmpty() && coordinate.minuteText.isEmpty() && coordinate.secondText.isEmpty())
        return {};
    return coordinate.degreeText + u'度' + coordinate.minuteText + u'分' + coordinate.secondText + u'秒';
}

// The first position entry: a list emptied elsewhere holds no value in any of its fields.
std::function<QString(const TBoring &)> entryText(std::function<QString(const TCoordinateEntry &)> text)
{
    return [text = std::move(text)](const TBoring &boring) {
        const TCoordinateList &list = boring.log.info.coordinates;
        return list.empty() ? QString() : text(list.front());
    };
}

// The position entries after the first, each as its texts: a file seldom has them, but they are the file's too.
QString laterEntries(const TBoring &boring)
{
    const TCoordinateList &list = boring.log.info.coordinates;
    QStringList entries;
    for (std::size_t i = 1; i < list.size(); ++i)
        entries << coordinateText(list[i].longitude) + u' ' + coordinateText(list[i].latitude);
    return entries.join(QStringLiteral("」「"));
}

QString localCoordinates(const TBoring &boring)
{
    QStringList texts;
    for (const TTextPair &pair : boring.log.info.localCoordinates) {
        // A pair of blank texts states no coordinate; an empty half of a pair is said, not shown as an empty quote.
        if (!IsBlankText(pair.definition) || !IsBlankText(pair.value))
            texts << LocalCoordinatePart(pair.definition) << LocalCoordinatePart(pair.value);
    }
    return texts.join(QStringLiteral("」「"));
}

template <typename Member>
std::function<QString(const TBoring &)> text(Member Info::*member)
{
    return [member](const TBoring &boring) { return boring.log.info.*member; };
}

std::function<QString(const TBoring &)> number(zandrel::TInt Info::*member)
{
    return [member](const TBoring &boring) { return (boring.log.info.*member).ToString(); };
}

// Elevations and lengths with every digit they hold; angles, capacities and slopes with the fewest they need.
template <typename Value>
std::function<QString(const TBoring &)> measure(Value Info::*member, int fewest = 2)
{
    return [member, fewest](const TBoring &boring) {
        const auto &value = boring.log.info.*member;
        return value.IsEmpty() ? QString() : DepthText(value, fewest);
    };
}

std::function<QString(const TBoring &)> fileCode(std::int32_t Info::*member)
{
    return [member](const TBoring &boring) { return codeText(kNoWords, boring.log.info.*member); };
}

// A grid-square code as the survey file writes it: the first level with four digits, the others with two.
std::function<QString(const TBoring &)> meshCode(std::int32_t Info::*member, const char16_t *digits)
{
    return [member, digits](const TBoring &boring) {
        return zandrel::FormatIntOrEmpty(QString::fromUtf16(digits), boring.log.info.*member);
    };
}

std::function<QString(const TBoring &)> editorText(zandrel::param::TParam<QString> TBoring::*member)
{
    return [member](const TBoring &boring) { return (boring.*member).value; };
}

} // namespace

QString LocalCoordinatePart(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("（空）") : text;
}

QString AcquisitionMethodText(std::int32_t code)
{
    return codeText(kAcquisitionMethods, code);
}

QString PrecisionText(std::int32_t code)
{
    return codeText(kPrecisions, code);
}

QString DatumText(std::int32_t code)
{
    return codeText(kDatums, code);
}

const std::vector<TBoringField> &BoringFields()
{
    static const std::vector<TBoringField> fields = {
        // The main window's own fields first, by their captions there.
        {QStringLiteral("調査名"), text(&Info::surveyName)},
        {QStringLiteral("孔番"), text(&Info::boringName)},
        {QStringLiteral("標高基準"), text(&Info::heightDatum)},
        {QStringLiteral("標高"), measure(&Info::height)},
        {QStringLiteral("調査開始日"), text(&Info::surveyStart)},
        {QStringLiteral("調査終了日"), text(&Info::surveyEnd)},
        // The soil test result editor's, by its captions.
        {QStringLiteral("連番"), [](const TBoring &b) { return zandrel::IntToTextOrEmpty(b.index.value); }},
        {QStringLiteral("フォルダー名"), editorText(&TBoring::folder)},
        {QStringLiteral("整理年月日"), editorText(&TBoring::organizeDate)},
        {QStringLiteral("整理担当者"), editorText(&TBoring::personName)},
        {QStringLiteral("発注機関名"), text(&Info::ordererName)},
        {QStringLiteral("調査業者名"), text(&Info::companyName)},
        {QStringLiteral("経度"), entryText([](const TCoordinateEntry &e) { return coordinateText(e.longitude); })},
        {QStringLiteral("緯度"), entryText([](const TCoordinateEntry &e) { return coordinateText(e.latitude); })},
        {QStringLiteral("経緯度取得方法"),
         entryText([](const TCoordinateEntry &e) { return AcquisitionMethodText(e.acquisitionMethod); })},
        // The editor's "説明" beside the method, named with it so that the row says which.
        {QStringLiteral("経緯度取得方法の説明"), entryText([](const TCoordinateEntry &e) { return e.acquisitionNote; })},
        {QStringLiteral("読み取り精度"),
         entryText([](const TCoordinateEntry &e) { return PrecisionText(e.precision); })},
        {QStringLiteral("測地系"), entryText([](const TCoordinateEntry &e) { return DatumText(e.datum); })},
        {QStringLiteral("2件目以降の経度緯度"), laterEntries},
        {QStringLiteral("ローカル座標"), localCoordinates},
        // The rest by the exchange file's element names. The collar elevation is referred to T.P.; it is the 標高
        // shown only where no correction lies between.
        {QStringLiteral("孔口標高"), measure(&Info::groundElevation),
         [](const TBoring &b) {
             const Info &i = b.log.info;
             const bool noCorrection = i.tpCorrection.IsEmpty() || i.tpCorrection.value == 0;
             return noCorrection && i.groundElevation.IsEmpty() == i.height.IsEmpty()
                 && (i.height.IsEmpty() || i.groundElevation.value == i.height.value);
         }},
        {QStringLiteral("TPへの補正量"), measure(&Info::tpCorrection)},
        {QStringLiteral("総掘進長"), measure(&Info::totalLength)},
        {QStringLiteral("公開フラグ_コード"),
         [](const TBoring &b) { return zandrel::IntToTextOrEmpty(b.log.info.publicFlag); }},
        {QStringLiteral("公開フラグ_備考"), text(&Info::publicFlagNote)},
        {QStringLiteral("事業工事名"), text(&Info::projectName)},
        {QStringLiteral("ボーリング連番"), number(&Info::boringSerial)},
        {QStringLiteral("ボーリング総数"), number(&Info::boringCount)},
        {QStringLiteral("調査目的"), number(&Info::surveyPurpose)},
        {QStringLiteral("調査対象"), number(&Info::surveyTarget)},
        {QStringLiteral("調査位置住所"), text(&Info::address)},
        // The file's codes, kept as it states them, not worked out again from the position.
        {QStringLiteral("コード1次"), meshCode(&Info::meshCode1, u"0000")},
        {QStringLiteral("コード2次"), meshCode(&Info::meshCode2, u"00")},
        {QStringLiteral("コード3次"), meshCode(&Info::meshCode3, u"00")},
        {QStringLiteral("TECRISコード"), number(&Info::tecrisCode)},
        {QStringLiteral("電話番号"), text(&Info::companyTel)},
        {QStringLiteral("主任技師"), text(&Info::chiefEngineer)},
        {QStringLiteral("現場代理人"), text(&Info::siteAgent)},
        {QStringLiteral("コア鑑定者"), text(&Info::coreExaminer)},
        {QStringLiteral("ボーリング責任者"), text(&Info::boringManager)},
        {QStringLiteral("電子成果品作成者"), text(&Info::deliveryManager)},
        {QStringLiteral("主任技師の資格番号"), text(&Info::chiefEngineerNo)},
        {QStringLiteral("現場代理人の資格番号"), text(&Info::siteAgentNo)},
        {QStringLiteral("コア鑑定者の資格番号"), text(&Info::coreExaminerNo)},
        {QStringLiteral("ボーリング責任者の資格番号"), text(&Info::boringManagerNo)},
        {QStringLiteral("電子成果品作成者の資格番号"), text(&Info::deliveryManagerNo)},
        // The style as the current version's file writes its code; the program's bit set is seen nowhere.
        {QStringLiteral("柱状図様式"), [](const TBoring &b) { return LogStyleToCode(b.log.info.logStyle, 400, false); }},
        {QStringLiteral("角度"), measure(&Info::angle, 0)},
        {QStringLiteral("方位"), measure(&Info::direction, 0)},
        {QStringLiteral("地盤勾配"), measure(&Info::groundSlope, 0)},
        {QStringLiteral("試錐機名称"), text(&Info::rigName)},
        {QStringLiteral("試錐機能力"), text(&Info::rigCapacity)},
        {QStringLiteral("試錐機方法"), fileCode(&Info::rigMethod)},
        {QStringLiteral("エンジン名称"), text(&Info::engineName)},
        {QStringLiteral("エンジン能力"), measure(&Info::engineCapacity, 0)},
        {QStringLiteral("エンジン単位"), text(&Info::engineUnit)},
        {QStringLiteral("ハンマー落下用具コード"), fileCode(&Info::hammerDropCode)},
        {QStringLiteral("ハンマー落下用具名称"), text(&Info::hammerDropName)},
        {QStringLiteral("N値記録用具コード"), fileCode(&Info::nRecorderCode)},
        {QStringLiteral("N値記録用具名称"), text(&Info::nRecorderName)},
        {QStringLiteral("ポンプ名称"), text(&Info::pumpName)},
        {QStringLiteral("ポンプ能力"), measure(&Info::pumpCapacity, 0)},
        {QStringLiteral("ポンプ単位"), text(&Info::pumpUnit)},
        {QStringLiteral("櫓種類コード"), fileCode(&Info::towerCode)},
        {QStringLiteral("櫓種類名称"), text(&Info::towerName)},
        {QStringLiteral("建設局"), text(&Info::constructionBureau)},
        {QStringLiteral("都道府県"), text(&Info::prefecture)},
        {QStringLiteral("港名"), text(&Info::portName)},
        {QStringLiteral("調査者"), text(&Info::investigator)},
        {QStringLiteral("整理番号"), text(&Info::referenceNumber)},
    };
    return fields;
}

QString NewBoringText(const TBoringField &field)
{
    static const TBoring fresh;
    return field.shown(fresh);
}

// The whole boring less what is no field: a member added to the boring or its header later is compared by
// default, never left out of a report because nobody listed it here.
TBoring FieldsOnly(const TBoring &boring)
{
    TBoring fields = boring;
    fields.log.data = TBoringLogData();
    fields.log.additionalData = TAdditionalDataStore();
    fields.samples.clear();
    return fields;
}

namespace {

// A record as the survey file holds it, so records compare by every value they hold.
void appendNodeText(const zandrel::TXmlNode &node, QString &text)
{
    text += QChar(u'<');
    text += node.name;
    text += QChar(u' ');
    text += node.attribute.rawText;
    text += QChar(u'>');
    text += node.text;
    for (const zandrel::TXmlNodePtr &child : node.children)
        appendNodeText(*child, text);
    text += QChar(u'>');
}

} // namespace

std::vector<TBoringRecordList> BoringRecordLists(const TBoringLogData &data)
{
    // What the writers cannot carry is the save's to tell, not a comparison's.
    const zandrel::TErrorCapture quiet;
    zandrel::TXmlNode root;
    TBoringLogData copy = data;
    WriteBedCoreInfo(root, copy, EmbeddedBoringVersion(), true);
    std::vector<TBoringRecordList> lists;
    if (root.children.empty())
        return lists;
    for (const zandrel::TXmlNodePtr &record : root.children.front()->children) {
        if (record->kind != zandrel::TXmlNode::Element)
            continue;
        QString recordText;
        appendNodeText(*record, recordText);
        const auto found = std::ranges::find(lists, record->name, &TBoringRecordList::element);
        if (found == lists.end())
            lists.push_back({record->name, {recordText}});
        else
            found->records << recordText;
    }
    return lists;
}

QString RecordListCaption(const QString &element)
{
    static const std::pair<const char16_t *, const char16_t *> shown[] = {
        {u"工学的地質区分名現場土質名", u"層情報"},
        {u"孔内水位", u"地下水位"},
        {u"透水試験", u"現場透水試験"},
    };
    for (const auto &[name, caption] : shown) {
        if (element == QStringView(name))
            return QString::fromUtf16(caption);
    }
    return element;
}

QStringList RecordsOf(const std::vector<TBoringRecordList> &lists, const QString &element)
{
    const auto found = std::ranges::find(lists, element, &TBoringRecordList::element);
    return found == lists.end() ? QStringList() : found->records;
}

bool HoldsData(const TBoring &boring)
{
    if (!boring.samples.empty())
        return true;
    const auto differs = [&](const TBoringField &field) { return field.shown(boring) != NewBoringText(field); };
    return std::ranges::any_of(BoringFields(), differs) || !BoringRecordLists(boring.log.data).empty();
}

} // namespace grundora
