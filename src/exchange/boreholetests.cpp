#include "exchange/boreholetests.h"

#include "boringdata/boringlogdata.h"
#include "exchange/depthtext.h"
#include "exchange/recordchildren.h"
#include "exchange/recordfamily.h"
#include "exchange/uncarriedtexts.h"
#include "foundation/errors/errorlist.h"
#include "foundation/values/exponential.h"
#include "foundation/values/numbertext.h"
#include "foundation/xml/xmlnode.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

using zandrel::TPermeability;
using zandrel::TPoreLoading;
using zandrel::TPSWave;
using zandrel::TXmlNode;

namespace {

// Files below 2.00 are of the oldest form.
bool oldestForm(const TCoreContext &context)
{
    return context.versionCode() < 200;
}

bool standardOldestForm(const TCoreContext &context)
{
    return !context.extended && oldestForm(context);
}

// A child that the oldest form does not know: it is not read there, and its standard form does not write it.
// checked: the 2.00 standard demands the child, and in the oldest form its presence warns.
template <typename Record>
TRecordChild<Record> laterChild(TRecordChild<Record> child, bool checked)
{
    child.readIn = Versions(200);
    if (checked) {
        child.undefinedIn = Versions(INT_MIN, 199);
        child.requiredBy = Versions(200, 200);
    }
    child.write = [write = std::move(child.write)](const TCoreContext &context, TXmlNode &element,
                                                    const Record &record) {
        if (!standardOldestForm(context))
            write(context, element, record);
    };
    return child;
}

struct MethodName
{
    std::int32_t code;
    const char16_t *name;
};

constexpr std::array<MethodName, 6> kMethodNames = {{
    {1, u"A型(等分布荷重方式1室型)"},
    {2, u"B型(等分布荷重方式3室型)"},
    {3, u"C型(等分布変位方式)"},
    {11, u"地盤の指標値を求めるためのプレッシャーメータ試験方法"},
    {12, u"地盤の物性を評価するためのプレッシャーメータ試験方法"},
    {13, u"ボアホールジャッキ試験方法"},
}};
constexpr std::int32_t kOtherMethod = 99;

// 1 to 3 belong to the files up to 3.00, 13 to 4.00; 11, 12 and 99 to every version; the rest is none.
std::int32_t methodCodeRead(const TCoreContext &context, std::int32_t code)
{
    const bool named = std::any_of(kMethodNames.begin(), kMethodNames.end(),
                                   [code](const MethodName &row) { return row.code == code; });
    if (!named && code != kOtherMethod)
        return -1;
    if (code == 13 && context.versionCode() < 301)
        return -1;
    if (code <= 3 && context.versionCode() > 399)
        return -1;
    return code;
}

TRecordFamily<TPoreLoading> makeLoadingFamily(const QString &n)
{
    using Child = TRecordChild<TPoreLoading>;
    Child depth = recordchild::depth<TPoreLoading>(n + "_試験深度", TChildNeed::Required, &TPoreLoading::depth);
    depth.write = TChildWriter<TPoreLoading>::plain(
        depth.name,
        [](const TCoreContext &context, const TPoreLoading &test) {
            // Every digit the depth holds; the 1.10 standard form's usual text has one decimal ("10.0").
            return DepthText(test.depth, standardOldestForm(context) ? 1 : 2);
        },
        [](const TCoreContext &context, const TPoreLoading &test, QStringView text) {
            return IsDepthText(test.depth, text, standardOldestForm(context) ? 1 : 2);
        });
    Child code = recordchild::make<TPoreLoading>(
        n + "_試験方法コード", TChildNeed::Required,
        [](TCoreContext &context, zandrel::TXmlChildReader &reader, TPoreLoading &test) {
            const std::int32_t read = reader.ToInt(zandrel::NoValueInt);
            // Our own storage gives back the code it was given, whatever the version lists.
            if (context.extended)
                test.methodCode = read == zandrel::NoValueInt ? -1 : read;
            else
                test.methodCode = methodCodeRead(context, read);
        },
        TChildWriter<TPoreLoading>::plain(n + "_試験方法コード", [](const TCoreContext &context, const TPoreLoading &test) {
            QString text = test.method;
            // The extended form keeps the code as the boring holds it; the standard form leaves an empty code
            // (none given, or one no version defines) empty.
            std::int32_t code = test.methodCode;
            if (!context.extended)
                code = code == -1 ? zandrel::NoValueInt : PoreLoadingMethodForVersion(context, code, text);
            return zandrel::FormatIntOrEmpty(QStringLiteral("00"), code);
        }));
    Child method = recordchild::text<TPoreLoading>(n + "_試験方法", TChildNeed::Optional, &TPoreLoading::method);
    method.write = TChildWriter<TPoreLoading>::plain(method.name, [](const TCoreContext &context, const TPoreLoading &test) {
        QString text = test.method;
        if (!context.extended && test.methodCode != -1)
            PoreLoadingMethodForVersion(context, test.methodCode, text);
        return text;
    });
    Child modulus = recordchild::exponential<TPoreLoading>(n + "_変形係数", TChildNeed::Required,
                                                           &TPoreLoading::deformationModulus);
    modulus.write = TChildWriter<TPoreLoading>::plain(modulus.name, [](const TCoreContext &context, const TPoreLoading &test) {
        return standardOldestForm(context) ? WholeNumberModulusText(test.deformationModulus)
                                           : recordfamily::ExponentialText(test.deformationModulus);
    });
    modulus.usualWrite = TChildWriter<TPoreLoading>::plain(modulus.name, [](const TCoreContext &context,
                                                                             const TPoreLoading &test) {
        zandrel::TExponential usual;
        usual = test.deformationModulus;
        return standardOldestForm(context) ? WholeNumberModulusText(usual) : usual.ToString();
    });
    return {n,
            {
                depth,
                code,
                method,
                laterChild(recordchild::text<TPoreLoading>(n + "_載荷パターン", TChildNeed::Optional,
                                                           &TPoreLoading::loadingPattern),
                           true),
                recordchild::fixedAsNeeded<TPoreLoading>(n + "_初期圧", TChildNeed::Required,
                                                         &TPoreLoading::initialPressure, 1),
                recordchild::fixedAsNeeded<TPoreLoading>(n + "_降伏圧", TChildNeed::Required,
                                                         &TPoreLoading::yieldPressure, 1),
                modulus,
                laterChild(recordchild::exponential<TPoreLoading>(n + "_割線弾性係数", TChildNeed::Optional,
                                                                  &TPoreLoading::secantModulus),
                           false),
                laterChild(recordchild::exponential<TPoreLoading>(n + "_接線弾性係数", TChildNeed::Optional,
                                                                  &TPoreLoading::tangentModulus),
                           false),
            },
            {}};
}

const TRecordFamily<TPoreLoading> &loadingFamily(const TCoreContext &context)
{
    static const TRecordFamily<TPoreLoading> families[] = {makeLoadingFamily(QStringLiteral("孔内水平載荷試験")),
                                                           makeLoadingFamily(QStringLiteral("孔内載荷試験"))};
    return families[context.versionCode() >= 400 ? 1 : 0];
}

// A method code the version does not define goes out as "other", with the name of the code as the method where the
// test has none: the code and the name the write supplied are said, by depth.
void warnMethodsReplaced(const TCoreContext &context, const std::vector<TPoreLoading> &tests, const QString &n)
{
    if (context.extended)
        return;
    const QString pattern = QStringLiteral("00");
    for (const TPoreLoading &test : tests) {
        if (test.methodCode == -1 || test.methodCode == zandrel::NoValueInt)
            continue;
        QString method = test.method;
        const std::int32_t written = PoreLoadingMethodForVersion(context, test.methodCode, method);
        if (written == test.methodCode)
            continue;
        const QString depth = DepthText(test.depth);
        WarnTextNotCarried(n + "_試験方法コード", zandrel::FormatIntOrEmpty(pattern, test.methodCode),
                           zandrel::FormatIntOrEmpty(pattern, written), depth);
        if (method != test.method) {
            zandrel::AddWarningOfKind(zandrel::TEntryKind::TakenIn,
                                      n + QStringLiteral("_試験方法を「") + method + QStringLiteral("」と書き出しました"),
                                      n + QStringLiteral("_試験方法"), QStringLiteral("試験方法コードの名称で補いました"),
                                      depth);
        }
    }
}

// The oldest standard form writes the modulus as a whole number: one that loses digits of the value (45.6 as "45")
// is said, by depth. Told from the written elements, which follow the sorted list one for one.
void warnModuliRounded(const TCoreContext &context, TXmlNode &coreNode, const std::vector<TPoreLoading> &tests,
                       const QString &n)
{
    if (!standardOldestForm(context))
        return;
    const QString name = n + "_変形係数";
    std::vector<TXmlNode *> written;
    for (const auto &child : coreNode.children) {
        if (child->kind == TXmlNode::Element && child->name == n)
            written.push_back(child.get());
    }
    if (written.size() != tests.size())
        return;
    for (std::size_t i = 0; i < tests.size(); ++i) {
        const zandrel::TExponential &held = tests[i].deformationModulus;
        const TXmlNode *element = written[i]->FindChild(name);
        // A kept text of the file goes out in place of the number: the kept texts say their own losses.
        if (held.IsEmpty() || !element || element->text != WholeNumberModulusText(held))
            continue;
        zandrel::TExponential read;
        const bool number = read.FromString(element->text.trimmed());
        const double heldValue = held.AsDouble();
        if (number && !read.IsEmpty()
            && std::abs(read.AsDouble() - heldValue) <= 1e-9 * std::max(std::abs(heldValue), 1.0))
            continue;
        WarnTextNotCarried(name, recordfamily::ExponentialText(held), element->text, DepthText(tests[i].depth));
    }
}

// The children only later versions define, held by a record: the oldest standard form has no element for them, and
// says so by depth.
void warnLaterChildrenNotCarried(const TCoreContext &context, const QString &depth,
                                 std::initializer_list<std::pair<QString, QString>> children)
{
    if (!standardOldestForm(context))
        return;
    for (const auto &[name, text] : children) {
        if (!text.isEmpty())
            WarnTextNotCarried(name, text, std::nullopt, depth);
    }
}

constexpr std::array<std::int32_t, 7> kPermeabilityCodes = {1, 2, 3, 10, 20, 30, 99};

// "透水試験_試験コードの「04」は試験方法のコードとして読めません", by the test's depth.
void warnPermeabilityCodeUnknown(const QString &text, const TXmlNode *record)
{
    const QString element = QStringLiteral("透水試験_試験コード");
    zandrel::AddRecordWarning(element + QStringLiteral("の「") + text + QStringLiteral("」は試験方法のコードとして読めません"),
                              element, QStringLiteral("試験方法なしとして読みました"),
                              RecordDepthText(record));
}

// Files up to 3.00 give the coefficient in units a hundred times the one the boring keeps.
bool hundredfoldCoefficient(const TCoreContext &context)
{
    return context.versionCode() < 400;
}

TRecordFamily<TPermeability> makePermeabilityFamily()
{
    using Child = TRecordChild<TPermeability>;
    const QString n = QStringLiteral("透水試験");
    Child code = recordchild::make<TPermeability>(
        n + "_試験コード", TChildNeed::Required,
        [](TCoreContext &context, zandrel::TXmlChildReader &reader, TPermeability &test) {
            const std::int32_t read = reader.ToInt(zandrel::NoValueInt);
            const bool known = std::find(kPermeabilityCodes.begin(), kPermeabilityCodes.end(), read)
                != kPermeabilityCodes.end();
            test.testCode = known && !(read == 30 && oldestForm(context)) ? read : -1;
            // The file's code goes out again as it was, but no method shows for it: said at the read. Our own
            // form's "-01" is no code.
            const QString text = reader.Text().trimmed();
            if (test.testCode == -1 && !text.isEmpty() && !(context.extended && read == -1))
                warnPermeabilityCodeUnknown(text, reader.element);
        },
        TChildWriter<TPermeability>::plain(n + "_試験コード", [](const TCoreContext &context, const TPermeability &test) {
            std::int32_t code = test.testCode;
            if (standardOldestForm(context) && (code == 10 || code == 20 || code == 30))
                code = 99;
            // No standard defines a negative code: none is written as no text there.
            if (code == -1 && !context.extended)
                code = zandrel::NoValueInt;
            return zandrel::FormatIntOrEmpty(QStringLiteral("00"), code);
        }));
    Child coefficient = recordchild::make<TPermeability>(
        n + "_透水係数", TChildNeed::Required,
        [](TCoreContext &context, zandrel::TXmlChildReader &reader, TPermeability &test) {
            test.coefficient = reader.ToExponential();
            if (hundredfoldCoefficient(context))
                test.coefficient.Assign(test.coefficient, test.coefficient.GetExponent() - 2);
        },
        TChildWriter<TPermeability>::plain(n + "_透水係数", [](const TCoreContext &context, const TPermeability &test) {
            zandrel::TExponential written = test.coefficient;
            if (hundredfoldCoefficient(context))
                written.Assign(written, written.GetExponent() + 2);
            return written.ToString();
        }));
    return {
        n,
        {
            recordchild::depth<TPermeability>(n + "_上端深度", TChildNeed::Required, &TPermeability::topDepth),
            recordchild::depth<TPermeability>(n + "_下端深度", TChildNeed::Required, &TPermeability::depth),
            code,
            recordchild::text<TPermeability>(n + "_試験方法", TChildNeed::Optional, &TPermeability::method),
            coefficient,
        },
        {}};
}

const TRecordFamily<TPermeability> &permeabilityFamily()
{
    static const TRecordFamily<TPermeability> family = makePermeabilityFamily();
    return family;
}

TRecordFamily<TPSWave> makeWaveFamily(const QString &n)
{
    return {n,
            {
                recordchild::depth<TPSWave>(n + "_上端深度", TChildNeed::Required, &TPSWave::topDepth),
                recordchild::depth<TPSWave>(n + "_下端深度", TChildNeed::Required, &TPSWave::depth),
                laterChild(recordchild::text<TPSWave>(n + "_起振方式", TChildNeed::Optional, &TPSWave::excitationMethod),
                           true),
                recordchild::wholeNumber<TPSWave>(n + "_速度", TChildNeed::Required, &TPSWave::velocity),
            },
            {}};
}

const TRecordFamily<TPSWave> &waveFamily(const QString &name)
{
    static const TRecordFamily<TPSWave> families[] = {makeWaveFamily(QStringLiteral("P波試験")),
                                                      makeWaveFamily(QStringLiteral("S波試験"))};
    return name == families[0].name ? families[0] : families[1];
}

} // namespace

bool ReadPoreLoadingTests(TCoreContext &context, zandrel::TXmlChildReader &coreReader)
{
    return ReadRecordFamily(context, coreReader, loadingFamily(context), context.data.poreLoadings);
}

bool ReadPermeabilityTests(TCoreContext &context, zandrel::TXmlChildReader &coreReader)
{
    return ReadRecordFamily(context, coreReader, permeabilityFamily(), context.data.permeabilities);
}

bool ReadWaveTests(TCoreContext &context, zandrel::TXmlChildReader &coreReader, const QString &name,
                   std::vector<TPSWave> &list)
{
    return ReadRecordFamily(context, coreReader, waveFamily(name), list);
}

bool ReadPAndSWaveTests(TCoreContext &context, zandrel::TXmlChildReader &coreReader)
{
    ReadWaveTests(context, coreReader, QStringLiteral("P波試験"), context.data.pWaves);
    return ReadWaveTests(context, coreReader, QStringLiteral("S波試験"), context.data.sWaves);
}

bool WritePoreLoadingTests(TCoreContext &context, TXmlNode &coreNode)
{
    const TRecordFamily<TPoreLoading> &family = loadingFamily(context);
    WriteSortedRecordFamily(context, coreNode, family, context.data.poreLoadings);
    warnMethodsReplaced(context, context.data.poreLoadings, family.name);
    warnModuliRounded(context, coreNode, context.data.poreLoadings, family.name);
    for (const TPoreLoading &test : context.data.poreLoadings)
        warnLaterChildrenNotCarried(context, DepthText(test.depth),
                                    {{family.name + "_載荷パターン", test.loadingPattern},
                                     {family.name + "_割線弾性係数", recordfamily::ExponentialText(test.secantModulus)},
                                     {family.name + "_接線弾性係数", recordfamily::ExponentialText(test.tangentModulus)}});
    return true;
}

bool WritePermeabilityTests(TCoreContext &context, TXmlNode &coreNode)
{
    WriteSortedRecordFamily(context, coreNode, permeabilityFamily(), context.data.permeabilities);
    return true;
}

bool WriteWaveTests(TCoreContext &context, TXmlNode &coreNode, const QString &name, std::vector<TPSWave> &list)
{
    WriteSortedRecordFamily(context, coreNode, waveFamily(name), list);
    for (const TPSWave &wave : list)
        warnLaterChildrenNotCarried(context, DepthText(wave.topDepth), {{name + "_起振方式", wave.excitationMethod}});
    return true;
}

bool WriteBoreholeTests(TCoreContext &context, TXmlNode &coreNode)
{
    WritePoreLoadingTests(context, coreNode);
    WritePermeabilityTests(context, coreNode);
    WriteWaveTests(context, coreNode, QStringLiteral("P波試験"), context.data.pWaves);
    return WriteWaveTests(context, coreNode, QStringLiteral("S波試験"), context.data.sWaves);
}

// Codes the version does not define become "other", and the method text then names the code it replaces unless
// the record has a text of its own.
std::int32_t PoreLoadingMethodForVersion(const TCoreContext &context, std::int32_t code, QString &methodText)
{
    const bool from400 = context.versionCode() >= 400;
    if (from400 ? code >= 11 && code <= 13 : code >= 1 && code <= 3)
        return code;
    const auto row = std::find_if(kMethodNames.begin(), kMethodNames.end(),
                                  [code](const MethodName &name) { return name.code == code; });
    if (row != kMethodNames.end() && methodText.isEmpty())
        methodText = QString::fromUtf16(row->name);
    return kOtherMethod;
}

// Written digit by digit, so that no exponent overflows a number. Mantissa digits below the units are dropped; a
// modulus under 100 keeps its whole units (45.6 is "45", not "0"). An empty modulus stays empty: a "0" would state
// a value the test does not hold.
QString WholeNumberModulusText(const zandrel::TExponential &modulus)
{
    if (modulus.IsEmpty())
        return {};
    if (modulus.value == 0)
        return QStringLiteral("0");
    std::int64_t zeros = std::int64_t(modulus.GetExponent()) - modulus.decimals;
    std::int32_t digits = modulus.value;
    for (; zeros < 0; ++zeros)
        digits /= 10;
    return QString::number(digits) + QString(qsizetype(zeros), QLatin1Char('0'));
}
