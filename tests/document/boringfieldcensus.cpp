/*
 * Supplies merge tests with one sample value per boring field and checks the report rows a merge
 * leaves behind. Small factories turn a pointer to a member of the log's info into a fill
 * function, and BoringFieldFills gathers these with hand-written fills under the field captions. A
 * test applies a fill to a boring, merges a file into a copy, then passes the field's description
 * and both borings to expectNamedOnceWhereChanged. The row checks take no report as argument: they
 * read the current warning list, so the merge must have run before them.
 */
#include "boringfieldcensus.h"

#include "boringdata/coodinate.h"
#include "foundation/errors/errorlist.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace grundora::test {

namespace {

using CensusInfo = TBoringLogInfo;
// The member pointer is captured by value, so the returned function stays usable after this call
// ends. The text fields filled this way share one value, which is enough because rows are told
// apart by caption, not by value.
BoringFieldFill infoText(QString CensusInfo::*member)
{
    return [member](grundora::TBoring &b) { b.log.info.*member = QStringLiteral("入力値"); };
}

// For members that wrap their number: the assignment goes to the inner value, unlike infoCode,
// which writes a plain integer member.
BoringFieldFill infoNumber(zandrel::TInt CensusInfo::*member)
{
    return [member](grundora::TBoring &b) { (b.log.info.*member).value = 7; };
}

BoringFieldFill infoCode(std::int32_t CensusInfo::*member)
{
    // The value has to show differently from a new boring's, since the census test compares the
    // two; -1, for example, is shown as empty for 試錐機方法.
    return [member](grundora::TBoring &b) { b.log.info.*member = 2; };
}

// A template so that members of different types can share it; the type only needs a SetDouble that
// accepts 12.34.
template <typename Value>
BoringFieldFill infoMeasure(Value CensusInfo::*member)
{
    return [member](grundora::TBoring &b) { (b.log.info.*member).SetDouble(12.34); };
}

} // namespace

// The degrees vary by caller while minutes and seconds stay fixed, so "139" stands for 139 + 30/60
// + 15.5/3600, about 139.5043 degrees.
zandrel::TCoodinate angle(const char *degrees)
{
    zandrel::TCoodinate coordinate;
    coordinate.degreeText = QString::fromUtf8(degrees);
    coordinate.minuteText = QStringLiteral("30");
    coordinate.secondText = QStringLiteral("15.5");
    // Takes no argument, so the three texts have to be in place before it is called.
    coordinate.SetFromText();
    return coordinate;
}

// A value a user gives each field, by its caption: a field added to the description without one fails the census.
const std::map<QString, BoringFieldFill> &BoringFieldFills()
{
    // Built once, on the first call, and shared by reference afterwards. A caption entered twice
    // would keep only its first fill and leave the map one short, which the size comparison in the
    // census test reports. A test that fills a whole boring walks the map in caption order, not in
    // the order written here, so no fill may rely on another having run. Several fills use the
    // front coordinate entry and so need a boring that has one, as a new boring does.
    static const std::map<QString, BoringFieldFill> table = {
        {QStringLiteral("調査名"), infoText(&CensusInfo::surveyName)},
        {QStringLiteral("孔番"), infoText(&CensusInfo::boringName)},
        {QStringLiteral("標高基準"), infoText(&CensusInfo::heightDatum)},
        {QStringLiteral("標高"), infoMeasure(&CensusInfo::height)},
        {QStringLiteral("調査開始日"), [](grundora::TBoring &b) { b.log.info.surveyStart = QStringLiteral("2020-01-02"); }},
        {QStringLiteral("調査終了日"), [](grundora::TBoring &b) { b.log.info.surveyEnd = QStringLiteral("2020-01-03"); }},
        {QStringLiteral("連番"), [](grundora::TBoring &b) { b.index.value = 7; }},
        {QStringLiteral("フォルダー名"), [](grundora::TBoring &b) { b.folder.value = QStringLiteral("BRG0001"); }},
        {QStringLiteral("整理年月日"), [](grundora::TBoring &b) { b.organizeDate.value = QStringLiteral("2020-01-04"); }},
        {QStringLiteral("整理担当者"), [](grundora::TBoring &b) { b.personName.value = QStringLiteral("担当"); }},
        {QStringLiteral("発注機関名"), infoText(&CensusInfo::ordererName)},
        {QStringLiteral("調査業者名"), infoText(&CensusInfo::companyName)},
        {QStringLiteral("経度"), [](grundora::TBoring &b) { b.log.info.coordinates.SetLongitude(angle("139")); }},
        {QStringLiteral("緯度"), [](grundora::TBoring &b) { b.log.info.coordinates.SetLatitude(angle("35")); }},
        {QStringLiteral("経緯度取得方法"), [](grundora::TBoring &b) { b.log.info.coordinates.front().acquisitionMethod = 2; }},
        {QStringLiteral("経緯度取得方法の説明"),
         [](grundora::TBoring &b) { b.log.info.coordinates.front().acquisitionNote = QStringLiteral("地形図"); }},
        {QStringLiteral("読み取り精度"), [](grundora::TBoring &b) { b.log.info.coordinates.front().precision = 2; }},
        {QStringLiteral("測地系"), [](grundora::TBoring &b) { b.log.info.coordinates.SetDatum(2); }},
        {QStringLiteral("2件目以降の経度緯度"),
         [](grundora::TBoring &b) { b.log.info.coordinates.push_back({1, angle("140"), angle("36"), -1, {}, 0, 0}); }},
        {QStringLiteral("ローカル座標"),
         [](grundora::TBoring &b) { b.log.info.localCoordinates = {{QStringLiteral("X"), QStringLiteral("1.5")}}; }},
        {QStringLiteral("孔口標高"), infoMeasure(&CensusInfo::groundElevation)},
        {QStringLiteral("TPへの補正量"), infoMeasure(&CensusInfo::tpCorrection)},
        {QStringLiteral("総掘進長"), infoMeasure(&CensusInfo::totalLength)},
        {QStringLiteral("公開フラグ_コード"), [](grundora::TBoring &b) { b.log.info.publicFlag = 0; }},
        {QStringLiteral("公開フラグ_備考"), infoText(&CensusInfo::publicFlagNote)},
        {QStringLiteral("事業工事名"), infoText(&CensusInfo::projectName)},
        {QStringLiteral("ボーリング連番"), infoNumber(&CensusInfo::boringSerial)},
        {QStringLiteral("ボーリング総数"), infoNumber(&CensusInfo::boringCount)},
        {QStringLiteral("調査目的"), infoNumber(&CensusInfo::surveyPurpose)},
        {QStringLiteral("調査対象"), infoNumber(&CensusInfo::surveyTarget)},
        {QStringLiteral("調査位置住所"), infoText(&CensusInfo::address)},
        {QStringLiteral("コード1次"), infoCode(&CensusInfo::meshCode1)},
        {QStringLiteral("コード2次"), infoCode(&CensusInfo::meshCode2)},
        {QStringLiteral("コード3次"), infoCode(&CensusInfo::meshCode3)},
        {QStringLiteral("TECRISコード"), infoNumber(&CensusInfo::tecrisCode)},
        {QStringLiteral("電話番号"), infoText(&CensusInfo::companyTel)},
        {QStringLiteral("主任技師"), infoText(&CensusInfo::chiefEngineer)},
        {QStringLiteral("現場代理人"), infoText(&CensusInfo::siteAgent)},
        {QStringLiteral("コア鑑定者"), infoText(&CensusInfo::coreExaminer)},
        {QStringLiteral("ボーリング責任者"), infoText(&CensusInfo::boringManager)},
        {QStringLiteral("電子成果品作成者"), infoText(&CensusInfo::deliveryManager)},
        {QStringLiteral("主任技師の資格番号"), infoText(&CensusInfo::chiefEngineerNo)},
        {QStringLiteral("現場代理人の資格番号"), infoText(&CensusInfo::siteAgentNo)},
        {QStringLiteral("コア鑑定者の資格番号"), infoText(&CensusInfo::coreExaminerNo)},
        {QStringLiteral("ボーリング責任者の資格番号"), infoText(&CensusInfo::boringManagerNo)},
        {QStringLiteral("電子成果品作成者の資格番号"), infoText(&CensusInfo::deliveryManagerNo)},
        {QStringLiteral("柱状図様式"), [](grundora::TBoring &b) { b.log.info.logStyle = 0x32; }},
        {QStringLiteral("角度"), infoMeasure(&CensusInfo::angle)},
        {QStringLiteral("方位"), infoMeasure(&CensusInfo::direction)},
        {QStringLiteral("地盤勾配"), infoMeasure(&CensusInfo::groundSlope)},
        {QStringLiteral("試錐機名称"), infoText(&CensusInfo::rigName)},
        {QStringLiteral("試錐機能力"), infoText(&CensusInfo::rigCapacity)},
        {QStringLiteral("試錐機方法"), infoCode(&CensusInfo::rigMethod)},
        {QStringLiteral("エンジン名称"), infoText(&CensusInfo::engineName)},
        {QStringLiteral("エンジン能力"), infoMeasure(&CensusInfo::engineCapacity)},
        {QStringLiteral("エンジン単位"), infoText(&CensusInfo::engineUnit)},
        {QStringLiteral("ハンマー落下用具コード"), infoCode(&CensusInfo::hammerDropCode)},
        {QStringLiteral("ハンマー落下用具名称"), infoText(&CensusInfo::hammerDropName)},
        {QStringLiteral("N値記録用具コード"), infoCode(&CensusInfo::nRecorderCode)},
        {QStringLiteral("N値記録用具名称"), infoText(&CensusInfo::nRecorderName)},
        {QStringLiteral("ポンプ名称"), infoText(&CensusInfo::pumpName)},
        {QStringLiteral("ポンプ能力"), infoMeasure(&CensusInfo::pumpCapacity)},
        {QStringLiteral("ポンプ単位"), infoText(&CensusInfo::pumpUnit)},
        {QStringLiteral("櫓種類コード"), infoCode(&CensusInfo::towerCode)},
        {QStringLiteral("櫓種類名称"), infoText(&CensusInfo::towerName)},
        {QStringLiteral("建設局"), infoText(&CensusInfo::constructionBureau)},
        {QStringLiteral("都道府県"), infoText(&CensusInfo::prefecture)},
        {QStringLiteral("港名"), infoText(&CensusInfo::portName)},
        {QStringLiteral("調査者"), infoText(&CensusInfo::investigator)},
        {QStringLiteral("整理番号"), infoText(&CensusInfo::referenceNumber)},
    };
    return table;
}

const grundora::TBoringField &field(const QString &caption)
{
    for (const grundora::TBoringField &f : grundora::BoringFields()) {
        if (f.caption == caption)
            return f;
    }
    // ADD_FAILURE records the failure without leaving the function; the fatal gtest assertions
    // cannot be used here because they need a void return type.
    ADD_FAILURE() << "no field " << caption.toStdString();
    // Gives the caller a valid reference to go on with; this relies on the description list not
    // being empty.
    return grundora::BoringFields().front();
}

// The rows of the current lists that name the caption, and every row's text.
QStringList rowsNaming(const QString &caption)
{
    QStringList rows;
    for (const zandrel::TErrorObject &row : zandrel::WarningList()) {
        // The exact comparison keeps captions apart when one begins another: a row for 経緯度取得方法の説明
        // also starts with 経緯度取得方法 but has a different argument. The prefix test then drops rows
        // that carry the caption as an argument but open with other words.
        if (row.kind != zandrel::TEntryKind::NotCarried && row.secondArgument == caption
            && row.message.startsWith(caption))
            rows << row.message;
    }
    return rows;
}

// Looks at the whole warning list, whatever field or kind a row has, and passes when the list is
// empty.
void expectRowsInTheUsersWords()
{
    // The codes the soil test result editor shows as words, and the log style's stored bit sets (the file's codes are
    // 1, 2, 3, 9 and 11 to 99).
    static const QRegularExpression shownAsWords(QStringLiteral("^(読み取り精度|経緯度取得方法|測地系)[^」]*「0?[0-4]」"));
    // A style stored as 0x32 is 50 in decimal and is shown as 12, so a row quoting 「50」 is caught
    // and 「12」 passes. Likewise 0x800 is 2048, caught by the three-digit branch, while its shown
    // form 99 is left out of the 9[0-8] branch.
    static const QRegularExpression storedStyle(QStringLiteral("^柱状図様式[^」]*「(0|[4-8]\\d|9[0-8]|\\d{3,})」"));
    for (const zandrel::TErrorObject &row : zandrel::WarningList()) {
        // The checks below only yield true or false, so the trace is what puts the offending row's
        // text into a failure.
        SCOPED_TRACE(row.message.toStdString());
        EXPECT_FALSE(row.message.contains(QStringLiteral("「」")));
        // A substring test on leading digits, so it finds both -2147483648 and -21474836.48.
        EXPECT_FALSE(row.message.contains(QStringLiteral("-21474")));
        // The last spelling differs from the caption 経緯度取得方法 by its suffix, so rows that use the
        // caption itself still pass.
        for (const char *element : {"読取精度コード", "経緯度読取精度", "取得方法コード", "経緯度取得方法_コード"})
            EXPECT_FALSE(row.message.contains(QString::fromUtf8(element)));
        EXPECT_FALSE(shownAsWords.match(row.message).hasMatch());
        EXPECT_FALSE(storedStyle.match(row.message).hasMatch());
    }
}

// The second argument must be the boring as it was before the merge, so callers merge into a copy.
void expectNamedOnceWhereChanged(const grundora::TBoringField &described, const grundora::TBoring &held,
                                 const grundora::TBoring &merged)
{
    // Compares the shown texts, not the stored values: a style going from "12" to "21" needs a
    // row, while a stored difference that shows the same text must have none.
    const bool changed = described.shown(merged) != described.shown(held);
    const QStringList rows = rowsNaming(described.caption);
    // An exact count, so a field reported twice fails just as a missing row does; the joined rows
    // are printed on failure.
    EXPECT_EQ(rows.size(), changed ? 1 : 0) << rows.join(u'\n').toStdString();
    expectRowsInTheUsersWords();
}

} // namespace grundora::test
