/*
 * Converts three kinds of core records between the XML and the boring's lists: in-situ tests,
 * samplings and soil test results. The first two go through static tables of children that the
 * shared family functions walk for both reading and writing, while soil test results stay plain
 * pairs of name and text. The context's version code and its extended flag decide element names,
 * accepted codes and what is left out. Sampling method codes are brought to one held form on
 * reading and turned into the version's own on writing, and standard writers warn about test names
 * and soil results they cannot place.
 */
#include "exchange/sitetests.h"

#include "boringdata/boringlogdata.h"
#include "exchange/depthtext.h"
#include "exchange/recordchildren.h"
#include "exchange/recordfamily.h"
#include "exchange/uncarriedtexts.h"

#include <algorithm>
#include <array>
#include <optional>

using zandrel::TSampling;
using zandrel::TSiteTest;
using zandrel::TXmlNode;

namespace {

// Versions below 2.00 use the first of the two sampling element names and, in the standard form,
// have no place for a sampling's test names.
bool oldestSiteTestForm(const TCoreContext &context)
{
    return context.versionCode() < 200;
}

const QString kSoilTestResult = QStringLiteral("土質試験結果");

// Only 1.10 defines the soil test results; our own extended form carries them in every version.
bool soilTestResultsBelong(const TCoreContext &context)
{
    return context.versionCode() == 110 || context.extended;
}

// One table serves every version. The first two children both fill testName, but their version
// spans (up to 199, from 200) do not overlap, so just one of them applies to a given file.
const TRecordFamily<TSiteTest> &siteTestFamily()
{
    static const TRecordFamily<TSiteTest> family = [] {
        const QString n = QStringLiteral("その他原位置試験");
        return TRecordFamily<TSiteTest>{
            n,
            {
                recordchild::text<TSiteTest>(n + "_試験方法", TChildNeed::Required, &TSiteTest::testName)
                    .in(Versions(INT_MIN, 199)),
                recordchild::text<TSiteTest>(n + "_試験名", TChildNeed::Required, &TSiteTest::testName)
                    .in(Versions(200)),
                recordchild::depth<TSiteTest>(n + "_上端深度", TChildNeed::Required, &TSiteTest::topDepth),
                recordchild::depth<TSiteTest>(n + "_下端深度", TChildNeed::Required, &TSiteTest::depth),
                recordchild::text<TSiteTest>(n + "_試験結果", TChildNeed::Required, &TSiteTest::result),
            },
            {}};
    }();
    return family;
}

constexpr std::int32_t kOtherSiteMethod = 999;
// The oldest versions (up to 2.01) write "other" as 500.
constexpr std::int32_t kOldOtherMethod = 500;
constexpr std::int32_t kRotaryTube = 450;

struct SiteMethodName
{
    std::int32_t code;
    const char16_t *name;
};

// These names stand in for a code that has to go out as "other". The rotary tube and each code
// from 501 to 510 need a row here, since a code without one gets an empty name.
constexpr std::array<SiteMethodName, 11> kSiteMethodNames = {{
    {kRotaryTube, u"ロータリー式チューブサンプリング"},
    {501, u"フリーピストン式シンウォールサンプラー"},
    {502, u"オープンドライブサンプラー"},
    {503, u"追い切りサンプラー"},
    {504, u"水圧式(オスターバーグ型)サンプラー"},
    {505, u"コンポジットサンプラー"},
    {506, u"リジッドサンプラー"},
    {507, u"フォイルサンプラー"},
    {508, u"サンドサンプラー"},
    {509, u"コアバアレルによるサンプリング"},
    {510, u"オーガー"},
}};
// Standard files of every version may use these. They need no names because the writer never
// replaces them by "other".
constexpr std::array<std::int32_t, 6> kUnnamedCodes = {100, 200, 250, 300, 350, 400};

bool isClosedSampler(std::int32_t code)
{
    return code >= 501 && code <= 510;
}

// Gives an empty string for a code without a row. The names end in a null, which is where
// fromUtf16 stops.
QString methodName(std::int32_t code)
{
    const auto row = std::find_if(kSiteMethodNames.begin(), kSiteMethodNames.end(),
                                  [code](const SiteMethodName &name) { return name.code == code; });
    return row == kSiteMethodNames.end() ? QString() : QString::fromUtf16(row->name);
}

// Each version accepts its own set of codes; "other" is 500 up to 2.01 and 999 after.
std::int32_t siteMethodCodeRead(const TCoreContext &context, std::int32_t code)
{
    // A code in none of the lists, such as 600, becomes -1, the mark for no code, which is later
    // written as an empty text.
    const bool known = std::find(kUnnamedCodes.begin(), kUnnamedCodes.end(), code) != kUnnamedCodes.end()
        || code == kRotaryTube || code == kOldOtherMethod || isClosedSampler(code) || code == kOtherSiteMethod;
    if (!known)
        return -1;
    const int version = context.versionCode();
    // Has to come before the next test, which turns down every 500 still left. So 500 gives 999 in
    // 2.01 but -1 in 2.10, and 999 itself gives -1 in 2.01.
    if (version <= 201 && code == kOldOtherMethod)
        return kOtherSiteMethod;
    if (code == kOldOtherMethod || (version <= 201 && code == kOtherSiteMethod))
        return -1;
    // The samplers depend on the version too: 450 is dropped in 2.10, and 504 is kept in 3.00 but
    // dropped in 4.00.
    if (version < 301 && code == kRotaryTube)
        return -1;
    if (version > 399 && isClosedSampler(code))
        return -1;
    return code;
}

TRecordChild<TSampling> testNamesChild(const QString &name)
{
    TRecordChild<TSampling> child = recordchild::make<TSampling>(
        name, TChildNeed::Optional,
        [name](TCoreContext &, zandrel::TXmlChildReader &reader, TSampling &sampling) {
            // name lives in the family's table, which outlives the record's reader.
            while (reader.FindNextLasting(name))
                sampling.testNames += reader.Text();
        },
        [name](const TCoreContext &context, TXmlNode &element, const TSampling &sampling) {
            // The oldest standard form has no element for them (the samplings' writer says so).
            if (!context.extended && oldestSiteTestForm(context))
                return;
            for (const QString &testName : sampling.testNames)
                element.AddChild(name, testName);
        });
    // Marks a child whose read function does its own searching, here a loop that collects every
    // element of the name.
    child.repeated = true;
    return child;
}

TRecordFamily<TSampling> makeSamplingFamily(const QString &n)
{
    TRecordChild<TSampling> code = recordchild::make<TSampling>(
        n + "_採取方法コード", TChildNeed::Required,
        [](TCoreContext &context, zandrel::TXmlChildReader &reader, TSampling &sampling) {
            // The fallback lets the extended branch below tell a missing value from a real code
            // and store -1 for it.
            const std::int32_t read = reader.ToInt(zandrel::NoValueInt);
            if (!context.extended) {
                sampling.methodCode = siteMethodCodeRead(context, read);
                return;
            }
            // Our own storage gives back the code it was given, whatever the version lists ("other" comes in the
            // number of the version's edition).
            if (read == zandrel::NoValueInt)
                sampling.methodCode = -1;
            else if (read == kOldOtherMethod && context.versionCode() < 202)
                sampling.methodCode = kOtherSiteMethod;
            else
                sampling.methodCode = read;
        },
        TChildWriter<TSampling>::plain(
            n + "_採取方法コード", [](const TCoreContext &context, const TSampling &sampling) {
                // The extended form is our own storage: the code goes out as the boring holds it, "other" in the
                // number of the version's edition.
                std::int32_t held = sampling.methodCode;
                // Only the extended form uses this converted number. The standard form passes the
                // record's own code on, because SamplingMethodForVersion makes the same change
                // itself as its last step.
                if (held == kOtherSiteMethod && context.versionCode() < 202)
                    held = kOldOtherMethod;
                return context.extended
                    ? (held == -1 ? QString() : zandrel::IntToTextOrEmpty(held))
                    : SamplingMethodForVersion(context, sampling.methodCode, sampling.method).code;
            }));
    // Reading is that of a plain text child; only the writer is replaced. The standard form may
    // have to give a sampler's name where the record has no text, so this child and the code child
    // call SamplingMethodForVersion with the same arguments and their results always match.
    TRecordChild<TSampling> method =
        recordchild::text<TSampling>(n + "_採取方法", TChildNeed::Optional, &TSampling::method);
    method.write = TChildWriter<TSampling>::plain(method.name, [](const TCoreContext &context, const TSampling &sampling) {
        return context.extended ? sampling.method
                                : SamplingMethodForVersion(context, sampling.methodCode, sampling.method).method;
    });
    return {n,
            {
                recordchild::depth<TSampling>(n + "_上端深度", TChildNeed::Required, &TSampling::topDepth),
                recordchild::depth<TSampling>(n + "_下端深度", TChildNeed::Required, &TSampling::depth),
                recordchild::text<TSampling>(n + "_試料番号", TChildNeed::Required, &TSampling::sampleNumber),
                code,
                method,
                testNamesChild(n + "_試験名"),
            },
            {}};
}

const TRecordFamily<TSampling> &samplingFamily(const TCoreContext &context)
{
    // Both tables are built on the first call and kept for the rest of the program, as the test
    // names' reader relies on a name that lasts. The version is looked at on each call, so one run
    // can handle files of both kinds.
    static const TRecordFamily<TSampling> families[] = {makeSamplingFamily(QStringLiteral("採取試料")),
                                                        makeSamplingFamily(QStringLiteral("試料採取"))};
    return families[oldestSiteTestForm(context) ? 0 : 1];
}

} // namespace

bool ReadSiteTests(TCoreContext &context, zandrel::TXmlChildReader &coreReader)
{
    return ReadRecordFamily(context, coreReader, siteTestFamily(), context.data.siteTests);
}

bool ReadSamplings(TCoreContext &context, zandrel::TXmlChildReader &coreReader)
{
    return ReadRecordFamily(context, coreReader, samplingFamily(context), context.data.samplings);
}

bool ReadSiteTestsAndSamplings(TCoreContext &context, zandrel::TXmlChildReader &coreReader)
{
    ReadSiteTests(context, coreReader);
    return ReadSamplings(context, coreReader);
}

bool ReadSoilTestResults(TCoreContext &context, zandrel::TXmlChildReader &coreReader)
{
    std::vector<TSoilTestResult> &list = context.data.soilTestResults;
    // Remembers the length because the list may already hold results: the warning below is for
    // elements found by this call, and is given once however many there are.
    const std::size_t before = list.size();
    while (coreReader.FindNext(kSoilTestResult)) {
        TSoilTestResult &result = list.emplace_back();
        // Direct child elements alone are kept, in order and with repeated names; nodes of other
        // kinds are passed over. An element without children still leaves an empty result in the
        // list.
        for (const zandrel::TXmlNodePtr &child : coreReader.current->children) {
            if (child->kind == zandrel::TXmlNode::Element)
                result.values.push_back({child->name, child->text});
        }
    }
    coreReader.restart = true;
    if (!soilTestResultsBelong(context) && list.size() > before)
        WarnFamilyUndefined(kSoilTestResult);
    return true;
}

// Later standard versions have no element for them: each result left out is said by its sample number and top
// depth.
void warnSoilTestResultsNotCarried(const std::vector<TSoilTestResult> &results)
{
    // Gives the trimmed text of the first value with that name, or an empty text when there is
    // none.
    const auto textOf = [](const TSoilTestResult &result, const QString &name) {
        for (const TSoilTestResult::TValue &value : result.values) {
            if (value.name.trimmed() == name)
                return value.text.trimmed();
        }
        return QString();
    };
    for (const TSoilTestResult &result : results) {
        QString text = textOf(result, kSoilTestResult + "_試料番号");
        // Without a sample number the first value that is not blank identifies the result. With an
        // empty number followed by a depth of "1.50", the warning shows "1.50" as its text. If all
        // values are blank the text stays empty, but the warning is still given.
        for (auto value = result.values.begin(); text.isEmpty() && value != result.values.end(); ++value)
            text = value->text.trimmed();
        WarnTextNotCarried(kSoilTestResult, text, std::nullopt, textOf(result, kSoilTestResult + "_上端深度"));
    }
}

bool WriteSoilTestResults(TCoreContext &context, TXmlNode &coreNode)
{
    // Nothing is added to the element in this case, and the list itself is left as it is, so a
    // later write in the extended form still has the results.
    if (!soilTestResultsBelong(context)) {
        warnSoilTestResultsNotCarried(context.data.soilTestResults);
        return true;
    }
    for (const TSoilTestResult &result : context.data.soilTestResults) {
        TXmlNode *element = coreNode.AddChild(kSoilTestResult);
        for (const TSoilTestResult::TValue &value : result.values)
            element->AddChild(value.name, value.text);
    }
    return true;
}

bool WriteSiteTests(TCoreContext &context, TXmlNode &coreNode)
{
    WriteSortedRecordFamily(context, coreNode, siteTestFamily(), context.data.siteTests);
    return true;
}

bool WriteSamplings(TCoreContext &context, TXmlNode &coreNode)
{
    const TRecordFamily<TSampling> &family = samplingFamily(context);
    WriteSortedRecordFamily(context, coreNode, family, context.data.samplings);
    // The same condition as in the test names' writer, and the two must change together; otherwise
    // names would be lost without a word or reported although written. The list has been sorted by
    // now, so the warnings follow the order of the written records.
    if (!context.extended && oldestSiteTestForm(context)) {
        for (const TSampling &sampling : context.data.samplings) {
            // An empty name states nothing to lose.
            for (const QString &testName : sampling.testNames) {
                if (!testName.trimmed().isEmpty())
                    WarnTextNotCarried(family.name + "_試験名", testName, std::nullopt, DepthText(sampling.topDepth));
            }
        }
    }
    return true;
}

bool WriteSiteTestsAndSamplings(TCoreContext &context, TXmlNode &coreNode)
{
    WriteSiteTests(context, coreNode);
    return WriteSamplings(context, coreNode);
}

// The rotary tube sampler exists from 4.00 on, the closed samplers 501 to 510 up to 2.10 (3.00 took them as
// "other" with their names); "other" itself is 500 up to 2.01.
TSamplingMethodText SamplingMethodForVersion(const TCoreContext &context, std::int32_t code, const QString &method)
{
    const int version = context.versionCode();
    QString text;
    // Code 450 without a text becomes 999 with the rotary sampler's name. In 3.00 the next block
    // then sees 999, which is no closed sampler, and leaves that name alone. From 3.01 on, 450
    // passes both blocks unchanged.
    if (version <= 300 && code == kRotaryTube) {
        text = methodName(code);
        code = kOtherSiteMethod;
    }
    // In 3.00, 504 without a text goes out as 999 with the name from the table; in 2.10 it stays
    // 504 and the text stays empty.
    if (version >= 300 && code > 500) {
        if (isClosedSampler(code))
            text = methodName(code);
        code = kOtherSiteMethod;
    }
    // The record's own text wins over a name from the table, whether or not the code was replaced.
    if (!method.isEmpty())
        text = method;
    // Stays after the replacements so that it also catches a 999 set above: 450 written for 2.00
    // goes out as 500 with the rotary sampler's name.
    if (code == kOtherSiteMethod && version < 202)
        code = kOldOtherMethod;
    return {code == -1 ? QString() : zandrel::IntToTextOrEmpty(code), text};
}
