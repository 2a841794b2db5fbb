#include "exportcomparison.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <set>
#include <utility>

namespace grundora::test {

namespace {

// Older names and their 4.00 names, as parts of an element name, replaced in this order (a later name never holds
// an older one).
constexpr std::array<std::pair<const char16_t *, const char16_t *>, 35> kExportNames = {{
    {u"コア形状区分", u"ボーリングコアの形状区分"},
    {u"割れ目区分", u"割れ目の状態区分"},
    {u"変質区分", u"熱水変質の程度区分"},
    {u"風化区分", u"風化の程度区分"},
    {u"掘進方向", u"方位"},
    {u"掘進角度", u"角度"},
    {u"総掘進長", u"総削孔長"},
    {u"調査会社_主任技師", u"調査会社_主任技師_氏名"},
    {u"調査会社_現場代理人", u"調査会社_現場代理人_氏名"},
    {u"調査会社_コア鑑定者", u"調査会社_コア鑑定者_氏名"},
    {u"調査会社_ボーリング責任者", u"調査会社_ボーリング責任者_氏名"},
    {u"ハンマ落下用具", u"ハンマー落下用具"},
    {u"土質岩種区分_下端深度", u"工学的地質区分名現場土質名_下端深度"},
    {u"土質岩種区分_土質岩種区分1", u"工学的地質区分名現場土質名_工学的地質区分名現場土質名"},
    {u"土質岩種区分_土質岩種区分2", u"工学的地質区分名現場土質名_工学的地質区分名現場土質名"},
    {u"土質岩種区分_土質岩種記号1", u"工学的地質区分名現場土質名_工学的地質区分名現場土質名記号"},
    {u"土質岩種区分_土質岩種記号2", u"工学的地質区分名現場土質名_工学的地質区分名現場土質名記号"},
    {u"岩石土区分_岩石土名", u"工学的地質区分名現場土質名_工学的地質区分名現場土質名"},
    {u"岩石土区分_岩石土記号", u"工学的地質区分名現場土質名_工学的地質区分名現場土質名記号"},
    {u"岩石土区分", u"工学的地質区分名現場土質名"},
    {u"掘削工程_掘進深度", u"削孔工程_削孔深度"},
    {u"掘削工程", u"削孔工程"},
    {u"掘進速度_掘進速度", u"削孔速度_削孔速度"},
    {u"掘進速度", u"削孔速度"},
    {u"孔内水位_掘削状況", u"孔内水位_削孔状況"},
    {u"標準貫入試験_0_10", u"標準貫入試験_0_100"},
    {u"標準貫入試験_10_20", u"標準貫入試験_100_200"},
    {u"標準貫入試験_20_30", u"標準貫入試験_200_300"},
    {u"地下水検層試験_試験番号", u"地下水検層試験_検層番号"},
    {u"地下水検層試験詳細データ_試験番号", u"地下水検層試験詳細データ_検層番号"},
    {u"地下水検層試験_試験方法コード", u"地下水検層試験_検層方法コード"},
    {u"地下水検層試験_掘削深度", u"地下水検層試験_削孔深度"},
    {u"地下水検層試験判定結果_地下水検層結果", u"地下水検層試験判定結果_地下水流動層検層結果"},
    {u"地下水検層試験", u"トレーサーによる地下水流動層検層"},
    {u"孔内水平載荷試験", u"孔内載荷試験"},
}};

// The elements whose values 4.00 states another way, and how.
struct Conversion
{
    const char16_t *element;
    const char16_t *how;
};

constexpr std::array<Conversion, 9> kConversions = {{
    // The writer names a code its keywords cannot tell.
    {u"孔内水位_水位種別コード", u"the kind code as keywords leading 孔内水位_水位種別備考"},
    // Code lists 4.00 numbers otherwise.
    {u"相対密度_コード", u"the density code in the two-digit scheme"},
    {u"相対稠度_コード", u"the consistency code in the two-digit scheme"},
    {u"柱状図様式", u"the log style in 4.00's scheme"},
    {u"孔内水平載荷試験_試験方法コード", u"the loading-test method in 4.00's list"},
    {u"地質時代_コード", u"the age code as the formation ages' codes"},
    {u"地質時代_時代名", u"the age name with the formation ages' codes"},
    // The codes of the older forms become the layer's rock groups.
    {u"土質岩種区分_分類コード1", u"the classification code as the layer's rock groups"},
    {u"土質岩種区分_分類コード2", u"the classification code as the layer's rock groups"},
}};

bool isNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    return number.match(text).hasMatch();
}

QString keyOf(const QString &text, double scale = 1)
{
    const QString folded = text.simplified();
    if (isNumber(folded))
        return QStringLiteral("#") + QString::number(folded.toDouble() * scale, 'g', 12);
    // A calendar date goes out zero-padded ("1996-1-8" as "1996-01-08").
    static const QRegularExpression date(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    if (const QRegularExpressionMatch match = date.match(folded); match.hasMatch())
        return match.captured(1) + u'-' + match.captured(2).rightJustified(2, u'0') + u'-'
            + match.captured(3).rightJustified(2, u'0');
    return folded;
}

QString leafOf(const QString &path)
{
    return path.section(u'/', -1);
}

// What 4.00 states a number of an older version in: penetrations in millimetres (centimetres up to 3.00), the
// permeability coefficient in metres a second (centimetres before).
double exportScale(const QString &element, int version)
{
    if (version <= 300 && element.startsWith(u"標準貫入試験_") && element.endsWith(u"貫入量"))
        return 10;
    if (version < 400 && element == u"透水試験_透水係数")
        return 0.01;
    // Whole numbers up to 3.00, hundredths in 4.00: 1141 goes out as 11.41.
    if (version >= 200 && version < 400 && element == u"地下水検層試験詳細データ_比抵抗値")
        return 0.01;
    return 1;
}

// The words 4.00 puts before a water-level remark for the kind code stated beside it: the drilling water by the
// tens, the kind by the units ("清水水位なし" for 11); none for a code outside those lists or no code.
QString kindKeywords(const QString &codeText)
{
    bool number = false;
    const int code = codeText.toInt(&number);
    if (!number)
        return {};
    QString keywords = code >= 10 && code <= 19 ? QStringLiteral("清水")
                       : code >= 20 && code <= 29 ? QStringLiteral("泥水")
                                                  : QString();
    static const std::array<const char16_t *, 6> kinds = {nullptr, u"水位なし", u"不圧", u"被圧", u"宙水", u"自噴"};
    const int units = code - code / 10 * 10;
    if (units >= 1 && units <= 5)
        keywords += QString::fromUtf16(kinds[std::size_t(units)]);
    return keywords;
}

// What a remark of a file before 4.00 becomes in 4.00: its record's kind keywords, a "," and the remark as it
// was; the remark alone when the code gives no keywords.
QString remarkIn400(const QString &remark, const QString &kindCode)
{
    const QString keywords = kindKeywords(kindCode);
    return keywords.isEmpty() ? remark : keywords + u',' + remark;
}

const QString kLayerName400 = QStringLiteral("工学的地質区分名現場土質名_工学的地質区分名現場土質名");
const QString kFirstLayerName = QStringLiteral("土質岩種区分_土質岩種区分1");
const QString kSecondLayerName = QStringLiteral("土質岩種区分_土質岩種区分2");
const QString kAlternationWord = QStringLiteral("互層");

// The names a 2.x layer stating first and second may go out as: the first alone when there is no second, else the
// two joined by "・", or that with "互層" after it, as an alternation (codes of one component) reads, when the join
// has four characters or more and does not end with it already. Nothing else: a word the file does not state is
// a change, not a name carried inside a longer one.
QStringList statedJoins(const QString &first, const QString &second)
{
    if (second.isEmpty())
        return {first};
    const QString joined = first + u'・' + second;
    if (joined.size() >= 4 && !joined.endsWith(kAlternationWord))
        return {joined, joined + kAlternationWord};
    return {joined};
}

const Conversion *conversionOf(const QString &element)
{
    const auto found = std::find_if(kConversions.begin(), kConversions.end(),
                                    [&element](const Conversion &entry) { return element == entry.element; });
    return found == kConversions.end() ? nullptr : &*found;
}

// Whether text names name itself, not only as the start of a longer element name ("孔内水位" in
// "孔内水位を読み飛ばしました", not in "孔内水位_孔内水位の…").
bool namesWhole(const QString &text, const QString &name)
{
    for (qsizetype at = text.indexOf(name); at >= 0; at = text.indexOf(name, at + 1)) {
        if (at + name.size() >= text.size() || text[at + name.size()] != u'_')
            return true;
    }
    return false;
}

// A warning names the value's element (by its name in the file or in 4.00) or its whole record (a record skipped).
bool namedIn(const QStringList &warnings, const QString &path, const QString &exported)
{
    const QString element = leafOf(path);
    const QString record = path.section(u'/', 1, 1);
    return std::any_of(warnings.begin(), warnings.end(), [&](const QString &warning) {
        return warning.contains(element) || warning.contains(exported)
            || (!record.isEmpty() && namesWhole(warning, record));
    });
}

} // namespace

QString exportElementName(const QString &element, int version)
{
    if (version >= 400)
        return element;
    QString name = element;
    for (const auto &[older, later] : kExportNames)
        name.replace(QString::fromUtf16(older), QString::fromUtf16(later));
    return name;
}

ExportComparison compareExport(const XmlValues &original, int version, const XmlValues &exported,
                               const QStringList &warnings)
{
    std::map<QString, std::set<QString>> held; // element -> keys
    for (const XmlValue &value : exported.values)
        held[leafOf(value.path)].insert(keyOf(value.text));
    // A text may go out inside a longer one: a remark after keywords (a layer's names are compared as joined).
    const auto heldWithin = [&held](const QString &name, const QString &key) {
        const auto found = held.find(name);
        if (found == held.end() || key.startsWith(u'#'))
            return false;
        return std::any_of(found->second.begin(), found->second.end(),
                           [&key](const QString &text) { return text.contains(key); });
    };
    const QString kindCode = QStringLiteral("孔内水位_水位種別コード");
    const QString kindRemark = QStringLiteral("孔内水位_水位種別備考");
    std::map<int, QString> kindCodes; // record -> its stated kind code
    for (const XmlValue &value : original.values) {
        if (leafOf(value.path) == kindCode)
            kindCodes[value.record] = value.text;
    }
    std::map<int, std::pair<QString, QString>> layerNames; // record -> its stated first and second name
    for (const XmlValue &value : original.values) {
        const QString element = leafOf(value.path);
        if (element == kFirstLayerName)
            layerNames[value.record].first = value.text;
        else if (element == kSecondLayerName)
            layerNames[value.record].second = value.text;
    }
    ExportComparison comparison;
    for (const XmlValue &value : original.values) {
        const QString element = leafOf(value.path);
        const QString name = exportElementName(element, version);
        const QString key = keyOf(value.text, exportScale(element, version));
        const auto found = held.find(name);
        const auto holds = [&found, &held](const QString &text) {
            return found != held.end() && found->second.count(text);
        };
        const bool keywordsLead = version >= 200 && version < 400 && element == kindRemark;
        // A layer name of an older file goes out as the stated join of its record's names, exactly.
        bool carried = false;
        if (version < 400 && name == kLayerName400) {
            const bool joined = element == kFirstLayerName || element == kSecondLayerName;
            const auto &[first, second] = layerNames[value.record];
            const QStringList joins = joined ? statedJoins(first, second) : QStringList{value.text};
            carried = std::any_of(joins.begin(), joins.end(), [&](const QString &join) { return holds(keyOf(join)); });
        } else {
            carried = holds(key) || heldWithin(name, key)
                      || (keywordsLead && holds(keyOf(remarkIn400(value.text, kindCodes[value.record]))));
        }
        if (carried) {
            ++comparison.carried;
            continue;
        }
        const ValueDifference difference{value.path, value.text, {}};
        if (namedIn(warnings, value.path, name))
            comparison.named.push_back(difference);
        else if (const Conversion *conversion = conversionOf(element))
            ++comparison.converted[QString::fromUtf16(conversion->element)];
        else
            comparison.lost.push_back(difference);
    }
    return comparison;
}

} // namespace grundora::test
