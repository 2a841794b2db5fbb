#include "exchange/lugeontests.h"

#include "boringdata/boringlogdata.h"
#include "exchange/depthtext.h"
#include "exchange/recordchildren.h"
#include "exchange/recordfamily.h"
#include "exchange/uncarriedtexts.h"
#include "foundation/values/int.h"
#include "foundation/values/novalue.h"
#include "foundation/values/numbertext.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

using zandrel::TDensityConsistency;
using zandrel::TLugeon;
using zandrel::TXmlChildReader;
using zandrel::TXmlNode;

namespace {

const QString kLugeon = QStringLiteral("ルジオン試験");
const QString kDetail = QStringLiteral("ルジオン試験詳細データ");
const QString kDensity = QStringLiteral("相対密度稠度");

constexpr int kNoCode = -1;
// The last version with the loss-head corrections and the injection pressure of a step.
constexpr int kLastInjectionPressureVersion = 201;
// The first version that no longer defines the corrections: they are warned about and not kept.
constexpr int kFirstVersionWithoutCorrections = 210;
// Density and consistency codes have two digits above this version and one digit up to it.
constexpr int kLastOneDigitVersion = 300;

// A code of a closed set; any other value, an empty text included, reads as no code (-1). No code is written as
// an empty element, or, where keepNone is set, as "-1" in the program's own form, which keeps everything it read.
TRecordChild<TLugeon> code(const QString &name, std::int32_t TLugeon::*field, std::initializer_list<int> accepted,
                           bool keepNone)
{
    return recordchild::make<TLugeon>(
        name, TChildNeed::Required,
        [field, accepted = std::vector<int>(accepted)](TCoreContext &, TXmlChildReader &reader, TLugeon &test) {
            const std::int32_t value = reader.ToInt(zandrel::NoValueInt);
            test.*field = std::ranges::find(accepted, value) != accepted.end() ? value : kNoCode;
        },
        TChildWriter<TLugeon>::plain(name, [field, keepNone](const TCoreContext &context, const TLugeon &test) {
            const std::int32_t value = test.*field;
            const bool written = value != kNoCode || (keepNone && context.extended);
            return written ? QString::number(value) : QString();
        }));
}

TRecordChild<TLugeon> correction(const QString &name, zandrel::TExponential TLugeon::*field)
{
    TRecordChild<TLugeon> child = recordchild::exponential<TLugeon>(name, TChildNeed::Optional, field);
    child.readIn = Versions(0, kFirstVersionWithoutCorrections - 1);
    child.writeIn = Versions(0, kLastInjectionPressureVersion);
    child.undefinedIn = Versions(kFirstVersionWithoutCorrections);
    return child;
}

TRecordFamily<TLugeon> lugeonFamily()
{
    const QString p = kLugeon + u'_';
    return {kLugeon,
            {
                recordchild::wholeNumber<TLugeon>(p + "試験番号", TChildNeed::Required, &TLugeon::testNumber, "0000"),
                recordchild::depth<TLugeon>(p + "上端深度", TChildNeed::Required, &TLugeon::topDepth),
                recordchild::depth<TLugeon>(p + "下端深度", TChildNeed::Required, &TLugeon::depth),
                code(p + "圧力管理方法コード", &TLugeon::pressureControlCode, {1, 2, 9}, false),
                recordchild::text<TLugeon>(p + "圧力管理方法", TChildNeed::Optional, &TLugeon::pressureControlMethod),
                correction(p + "損失水頭補正値_注水管", &TLugeon::headLossPipe),
                correction(p + "損失水頭補正値_パッカー", &TLugeon::headLossPacker),
                recordchild::integer<TLugeon>(p + "圧力最大スケール", TChildNeed::Required, &TLugeon::pressureMaxScale),
                recordchild::integer<TLugeon>(p + "注入量最大スケール", TChildNeed::Required,
                                              &TLugeon::injectionMaxScale),
                recordchild::fixed<TLugeon>(p + "圧力開始点", TChildNeed::Required, &TLugeon::pressureStart),
                recordchild::fixed<TLugeon>(p + "注入量開始点", TChildNeed::Required, &TLugeon::injectionStart),
                code(p + "ルジオン値区分", &TLugeon::lugeonClass, {1, 2}, true),
                recordchild::fixed<TLugeon>(p + "ルジオン値", TChildNeed::Required, &TLugeon::lugeonValue),
                recordchild::fixed<TLugeon>(p + "限界圧力", TChildNeed::Required, &TLugeon::criticalPressure),
            },
            {}};
}

TRecordFamily<TLugeonDetailData> detailFamily()
{
    const QString p = kDetail + u'_';
    using Step = TLugeonDetailData;
    return {kDetail,
            {
                recordchild::integer<Step>(p + "試験番号", TChildNeed::Required, &Step::testNumber, "0000"),
                recordchild::fixed<Step>(p + "注入圧力", TChildNeed::Required, &Step::pressure)
                    .in(Versions(0, kLastInjectionPressureVersion)),
                recordchild::fixed<Step>(p + "有効圧力", TChildNeed::Required, &Step::pressure)
                    .in(Versions(kLastInjectionPressureVersion + 1)),
                recordchild::fixed<Step>(p + "注入量", TChildNeed::Required, &Step::injection),
            },
            {}};
}

// A code in the target version's scheme: one digit up to 3.00 (30 gives 3, 95 gives 9), two digits after (3
// gives 30, and the one-digit 9 and the old 90 both give 99). A code the scheme would carry out of range stays.
std::int32_t densityCodeFor(const TCoreContext &context, std::int32_t code)
{
    if (context.versionCode() <= kLastOneDigitVersion)
        return code > 9 ? code / 10 : code;
    const std::int64_t twoDigits = code < 10 ? std::int64_t(code) * 10 : code;
    if (!zandrel::fitsStoredInt(twoDigits))
        return code;
    return twoDigits == 90 ? 99 : std::int32_t(twoDigits);
}

// The code a write in the context's version gives, with its digits. The extended form keeps the code as read;
// only the standard form of a version converts it.
std::pair<zandrel::TInt, int> writtenDensityCode(const TCoreContext &context, const zandrel::TInt &code)
{
    const int digits = context.versionCode() > kLastOneDigitVersion ? 2 : 1;
    const bool convert = !code.IsEmpty() && !context.extended;
    return {zandrel::TInt(convert ? densityCodeFor(context, code.value) : code.value), digits};
}

TRecordChild<TDensityConsistency> densityCode(const QString &name, zandrel::TInt TDensityConsistency::*field)
{
    TRecordChild<TDensityConsistency> child = recordchild::make<TDensityConsistency>(
        name, TChildNeed::Optional,
        [field](TCoreContext &, TXmlChildReader &reader, TDensityConsistency &record) {
            record.*field = zandrel::TInt(reader.ToInt(zandrel::NoValueInt));
        },
        TChildWriter<TDensityConsistency>::plain(
            name,
            [field](const TCoreContext &context, const TDensityConsistency &record) {
                const auto [code, digits] = writtenDensityCode(context, record.*field);
                return code.IsEmpty() ? QString() : IntegerText(code.value, digits);
            },
            [field](const TCoreContext &context, const TDensityConsistency &record, QStringView text) {
                const auto [code, digits] = writtenDensityCode(context, record.*field);
                return code.IsEmpty() ? text.isEmpty() : IsIntegerText(code.value, digits, text);
            }));
    child.requiredBy = Versions(0, 200);
    return child;
}

TRecordChild<TDensityConsistency> densityState(const QString &name, QString TDensityConsistency::*field)
{
    TRecordChild<TDensityConsistency> child =
        recordchild::text<TDensityConsistency>(name, TChildNeed::Optional, field);
    child.requiredBy = Versions(0, 200);
    return child;
}

TRecordFamily<TDensityConsistency> densityFamily()
{
    using Record = TDensityConsistency;
    return {kDensity,
            {
                recordchild::depth<Record>(kDensity + "_下端深度", TChildNeed::Required, &Record::depth),
                densityCode(QStringLiteral("相対密度_コード"), &Record::densityCode),
                densityState(QStringLiteral("相対密度_状態"), &Record::densityState),
                densityCode(QStringLiteral("相対稠度_コード"), &Record::consistencyCode),
                densityState(QStringLiteral("相対稠度_状態"), &Record::consistencyState),
            },
            {}};
}

const TRecordFamily<TLugeon> &lugeons()
{
    static const TRecordFamily<TLugeon> family = lugeonFamily();
    return family;
}

const TRecordFamily<TLugeonDetailData> &details()
{
    static const TRecordFamily<TLugeonDetailData> family = detailFamily();
    return family;
}

const TRecordFamily<TDensityConsistency> &densities()
{
    static const TRecordFamily<TDensityConsistency> family = densityFamily();
    return family;
}

// Version 1.10 defines neither Lugeon element.
constexpr TVersionSpan kLugeonVersions = Versions(200);

} // namespace

bool ReadLugeon(TCoreContext &context, TXmlChildReader &coreReader)
{
    return ReadRecordFamilyDefinedIn(context, coreReader, lugeons(), context.data.lugeons, kLugeonVersions);
}

bool ReadLugeonDetail(TCoreContext &context, TXmlChildReader &coreReader)
{
    return ReadRecordFamilyDefinedIn(context, coreReader, details(), context.data.lugeonDetails, kLugeonVersions);
}

bool ReadDensityConsistency(TCoreContext &context, TXmlChildReader &coreReader)
{
    return ReadRecordFamily(context, coreReader, densities(), context.data.densityConsistencies);
}

bool WriteLugeonTests(TCoreContext &context, TXmlNode &coreNode)
{
    TBoringLogData &data = context.data;
    if (context.versionCode() > 110) {
        WriteSortedRecordFamily(context, coreNode, lugeons(), data.lugeons);
        WriteSortedRecordFamily(context, coreNode, details(), data.lugeonDetails);
    } else if (!context.extended) {
        // 1.10 has no Lugeon test: each test and step left out is said by its test number.
        WarnRecordsNotCarried(lugeons().name, data.lugeons, [](const zandrel::TLugeon &test) {
            return std::pair(test.testNumber.ToString(), DepthText(test.depth));
        });
        WarnRecordsNotCarried(details().name, data.lugeonDetails, [](const TLugeonDetailData &step) {
            return std::pair(zandrel::IntToTextOrEmpty(step.testNumber), QString());
        });
    } else {
        // Our own 1.10 form carries the steps but has no element for the tests themselves.
        WarnFamilyNotCarried(lugeons().name, data.lugeons.size());
        WriteSortedRecordFamily(context, coreNode, details(), data.lugeonDetails);
    }
    WriteSortedRecordFamily(context, coreNode, densities(), data.densityConsistencies);
    return true;
}
