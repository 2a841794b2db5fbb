#include "document/bedmergereport.h"

#include "boringdata/boringlogdata.h"
#include "boringdata/boringloginfo.h"
#include "document/boring.h"
#include "exchange/bedcoreinfo.h"
#include "exchange/depthtext.h"
#include "foundation/errors/errorlist.h"
#include "foundation/values/novalue.h"
#include "foundation/values/numbertext.h"
#include "foundation/xml/xmlnode.h"

#include <QStringList>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

using Info = TBoringLogInfo;

// One header value as the user knows it: the main window's caption where it shows the value, else the exchange
// file's element name; the text as it is shown or written. The program's own flags (the automatic total length)
// are no file's values and the kept texts and grid-square codes follow the values here, so none is named.
struct BedHeaderField
{
    const char16_t *caption;
    std::function<QString(const Info &)> text;
};

QString bedMergeCodeText(std::int32_t code)
{
    return code == -1 ? QString() : zandrel::IntToTextOrEmpty(code);
}

QString bedMergeCoordinateText(const zandrel::TCoodinate &coordinate)
{
    if (coordinate.degreeText.isEmpty() && coordinate.minuteText.isEmpty() && coordinate.secondText.isEmpty())
        return {};
    return coordinate.degreeText + u'度' + coordinate.minuteText + u'分' + coordinate.secondText + u'秒';
}

const TCoordinateEntry &bedMergeFirstEntry(const Info &info)
{
    static const TCoordinateEntry none{-1, {}, {}, -1, {}, zandrel::NoValueInt, 0};
    return info.coordinates.empty() ? none : info.coordinates.front();
}

// The position entries after the first, each as its texts: a file seldom has them, but they are the file's too.
QString bedMergeLaterEntries(const Info &info)
{
    QStringList entries;
    for (std::size_t i = 1; i < info.coordinates.size(); ++i) {
        const TCoordinateEntry &entry = info.coordinates[i];
        entries << bedMergeCoordinateText(entry.longitude) + u' ' + bedMergeCoordinateText(entry.latitude);
    }
    return entries.join(QStringLiteral("」「"));
}

QString bedMergeLocalCoordinates(const Info &info)
{
    QStringList texts;
    for (const TTextPair &pair : info.localCoordinates) {
        if (!pair.definition.isEmpty() || !pair.value.isEmpty())
            texts << pair.definition << pair.value;
    }
    return texts.join(QStringLiteral("」「"));
}

template <typename Member>
std::function<QString(const Info &)> bedMergeText(Member Info::*member)
{
    return [member](const Info &info) { return info.*member; };
}

std::function<QString(const Info &)> bedMergeNumber(zandrel::TInt Info::*member)
{
    return [member](const Info &info) { return (info.*member).ToString(); };
}

std::function<QString(const Info &)> bedMergeMeasure(zandrel::TFixFloat Info::*member)
{
    return [member](const Info &info) { return (info.*member).IsEmpty() ? QString() : DepthText(info.*member, 0); };
}

std::function<QString(const Info &)> bedMergeCode(std::int32_t Info::*member)
{
    return [member](const Info &info) { return bedMergeCodeText(info.*member); };
}

const std::vector<BedHeaderField> &bedHeaderFields()
{
    static const std::vector<BedHeaderField> fields = {
        // The main window's own fields first, by their captions there.
        {u"調査名", bedMergeText(&Info::surveyName)},
        {u"孔番", bedMergeText(&Info::boringName)},
        {u"標高基準", bedMergeText(&Info::heightDatum)},
        {u"標高", [](const Info &i) { return i.height.IsEmpty() ? QString() : DepthText(i.height); }},
        {u"調査開始日", bedMergeText(&Info::surveyStart)},
        {u"調査終了日", bedMergeText(&Info::surveyEnd)},
        // The collar elevation is referred to T.P.; it is the 標高 shown only where no correction lies between.
        {u"孔口標高", [](const Info &i) { return i.groundElevation.IsEmpty() ? QString() : DepthText(i.groundElevation); }},
        {u"TPへの補正量", [](const Info &i) { return i.tpCorrection.IsEmpty() ? QString() : DepthText(i.tpCorrection); }},
        {u"総掘進長", [](const Info &i) { return i.totalLength.IsEmpty() ? QString() : DepthText(i.totalLength); }},
        {u"公開フラグ_コード", [](const Info &i) { return zandrel::IntToTextOrEmpty(i.publicFlag); }},
        {u"公開フラグ_備考", bedMergeText(&Info::publicFlagNote)},
        {u"事業工事名", bedMergeText(&Info::projectName)},
        {u"ボーリング連番", bedMergeNumber(&Info::boringSerial)},
        {u"ボーリング総数", bedMergeNumber(&Info::boringCount)},
        {u"調査目的", bedMergeNumber(&Info::surveyPurpose)},
        {u"調査対象", bedMergeNumber(&Info::surveyTarget)},
        {u"経度", [](const Info &i) { return bedMergeCoordinateText(bedMergeFirstEntry(i).longitude); }},
        {u"緯度", [](const Info &i) { return bedMergeCoordinateText(bedMergeFirstEntry(i).latitude); }},
        {u"取得方法コード", [](const Info &i) { return bedMergeCodeText(bedMergeFirstEntry(i).acquisitionMethod); }},
        {u"取得方法説明", [](const Info &i) { return bedMergeFirstEntry(i).acquisitionNote; }},
        {u"読取精度コード", [](const Info &i) { return zandrel::IntToTextOrEmpty(bedMergeFirstEntry(i).precision); }},
        {u"測地系", [](const Info &i) { return bedMergeCodeText(bedMergeFirstEntry(i).datum); }},
        {u"2件目以降の経度緯度", bedMergeLaterEntries},
        {u"ローカル座標", bedMergeLocalCoordinates},
        {u"調査位置住所", bedMergeText(&Info::address)},
        {u"発注機関名称", bedMergeText(&Info::ordererName)},
        {u"TECRISコード", bedMergeNumber(&Info::tecrisCode)},
        {u"調査業者名称", bedMergeText(&Info::companyName)},
        {u"電話番号", bedMergeText(&Info::companyTel)},
        {u"主任技師", bedMergeText(&Info::chiefEngineer)},
        {u"現場代理人", bedMergeText(&Info::siteAgent)},
        {u"コア鑑定者", bedMergeText(&Info::coreExaminer)},
        {u"ボーリング責任者", bedMergeText(&Info::boringManager)},
        {u"電子成果品作成者", bedMergeText(&Info::deliveryManager)},
        {u"主任技師の資格番号", bedMergeText(&Info::chiefEngineerNo)},
        {u"現場代理人の資格番号", bedMergeText(&Info::siteAgentNo)},
        {u"コア鑑定者の資格番号", bedMergeText(&Info::coreExaminerNo)},
        {u"ボーリング責任者の資格番号", bedMergeText(&Info::boringManagerNo)},
        {u"電子成果品作成者の資格番号", bedMergeText(&Info::deliveryManagerNo)},
        {u"柱状図様式", [](const Info &i) { return QString::number(i.logStyle); }},
        {u"角度", bedMergeMeasure(&Info::angle)},
        {u"方位", bedMergeMeasure(&Info::direction)},
        {u"地盤勾配", bedMergeMeasure(&Info::groundSlope)},
        {u"試錐機名称", bedMergeText(&Info::rigName)},
        {u"試錐機能力", bedMergeText(&Info::rigCapacity)},
        {u"試錐機方法", bedMergeCode(&Info::rigMethod)},
        {u"エンジン名称", bedMergeText(&Info::engineName)},
        {u"エンジン能力", bedMergeMeasure(&Info::engineCapacity)},
        {u"エンジン単位", bedMergeText(&Info::engineUnit)},
        {u"ハンマー落下用具コード", bedMergeCode(&Info::hammerDropCode)},
        {u"ハンマー落下用具名称", bedMergeText(&Info::hammerDropName)},
        {u"N値記録用具コード", bedMergeCode(&Info::nRecorderCode)},
        {u"N値記録用具名称", bedMergeText(&Info::nRecorderName)},
        {u"ポンプ名称", bedMergeText(&Info::pumpName)},
        {u"ポンプ能力", bedMergeMeasure(&Info::pumpCapacity)},
        {u"ポンプ単位", bedMergeText(&Info::pumpUnit)},
        {u"櫓種類コード", bedMergeCode(&Info::towerCode)},
        {u"櫓種類名称", bedMergeText(&Info::towerName)},
        {u"建設局", bedMergeText(&Info::constructionBureau)},
        {u"都道府県", bedMergeText(&Info::prefecture)},
        {u"港名", bedMergeText(&Info::portName)},
        {u"調査者", bedMergeText(&Info::investigator)},
        {u"整理番号", bedMergeText(&Info::referenceNumber)},
    };
    return fields;
}

void nameHeaderChanges(const Info &held, const Info &merged)
{
    for (const BedHeaderField &field : bedHeaderFields()) {
        const QString caption = QString::fromUtf16(field.caption);
        const QString before = field.text(held);
        const QString after = field.text(merged);
        if (before == after)
            continue;
        if (before.isEmpty())
            zandrel::AddWarningOfKind(zandrel::TEntryKind::TakenIn,
                                      caption + QStringLiteral("が空のため、ファイルの「") + after
                                          + QStringLiteral("」を取り込みました"),
                                      caption);
        else if (after.isEmpty())
            zandrel::AddWarningOfKind(zandrel::TEntryKind::Changed,
                                      caption + QStringLiteral("の「") + before
                                          + QStringLiteral("」を空にしました（ファイルに値がないため）"),
                                      caption);
        else
            zandrel::AddWarningOfKind(zandrel::TEntryKind::Changed,
                                      caption + QStringLiteral("の「") + before + QStringLiteral("」をファイルの「")
                                          + after + QStringLiteral("」に置き換えました"),
                                      caption);
    }
}

// A record as the survey file holds it, so records compare by every value they hold.
void bedMergeNodeText(const zandrel::TXmlNode &node, QString &text)
{
    text += QChar(u'<');
    text += node.name;
    text += QChar(u' ');
    text += node.attribute.rawText;
    text += QChar(u'>');
    text += node.text;
    for (const zandrel::TXmlNodePtr &child : node.children)
        bedMergeNodeText(*child, text);
    text += QChar(u'>');
}

// Each list of the records, by its element in the survey file, in the order the writers put them.
std::vector<std::pair<QString, QStringList>> bedMergeLists(const TBoringLogData &data)
{
    // What the writers cannot carry is the save's to tell, not a comparison's.
    const zandrel::TErrorCapture quiet;
    zandrel::TXmlNode root;
    TBoringLogData copy = data;
    WriteBedCoreInfo(root, copy, grundora::EmbeddedBoringVersion(), true);
    std::vector<std::pair<QString, QStringList>> lists;
    if (root.children.empty())
        return lists;
    for (const zandrel::TXmlNodePtr &record : root.children.front()->children) {
        if (record->kind != zandrel::TXmlNode::Element)
            continue;
        QString text;
        bedMergeNodeText(*record, text);
        const auto found = std::ranges::find_if(lists, [&](const auto &list) { return list.first == record->name; });
        if (found == lists.end())
            lists.push_back({record->name, {text}});
        else
            found->second << text;
    }
    return lists;
}

QStringList bedMergeRecordsOf(const std::vector<std::pair<QString, QStringList>> &lists, const QString &name)
{
    const auto found = std::ranges::find_if(lists, [&](const auto &list) { return list.first == name; });
    return found == lists.end() ? QStringList() : found->second;
}

// The main window's captions for the lists its sheets show; every other list by its element's name.
QString bedMergeListCaption(const QString &element)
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

void nameListChanges(const TBoringLogData &held, const TBoringLogData &merged)
{
    const auto before = bedMergeLists(held);
    const auto after = bedMergeLists(merged);
    QStringList names;
    for (const auto *lists : {&before, &after}) {
        for (const auto &list : *lists) {
            if (!names.contains(list.first))
                names << list.first;
        }
    }
    for (const QString &name : names) {
        const QStringList was = bedMergeRecordsOf(before, name);
        const QStringList is = bedMergeRecordsOf(after, name);
        if (was == is)
            continue;
        const QString caption = bedMergeListCaption(name);
        if (was.isEmpty())
            zandrel::AddWarningOfKind(zandrel::TEntryKind::TakenIn,
                                      caption + QStringLiteral("が空のため、ファイルの%1件を取り込みました")
                                                    .arg(is.size()),
                                      caption);
        else
            zandrel::AddWarningOfKind(zandrel::TEntryKind::Changed,
                                      caption + QStringLiteral("の%1件をファイルの%2件に置き換えました")
                                                    .arg(was.size())
                                                    .arg(is.size()),
                                      caption);
    }
}

} // namespace

void NameBedMergeChanges(const TBoringLogInfo &heldInfo, const TBoringLogData &heldData, const TBoringLogInfo &info,
                         const TBoringLogData &data)
{
    nameHeaderChanges(heldInfo, info);
    nameListChanges(heldData, data);
}
