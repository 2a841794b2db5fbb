#include "exchange/penetrationtests.h"

#include "boringdata/boringlogdata.h"
#include "exchange/depthtext.h"
#include "exchange/recordchildren.h"
#include "exchange/recordfamily.h"
#include "exchange/uncarriedtexts.h"
#include "foundation/values/novalue.h"
#include "foundation/values/numbertext.h"

#include <array>
#include <cmath>
#include <utility>

using zandrel::TSInt;
using zandrel::TSPT;
using zandrel::TSPTDetail;
using zandrel::TSPTDetailData;
using zandrel::TXmlChildReader;
using zandrel::TXmlNode;

namespace {

const QString kTest = QStringLiteral("標準貫入試験");
const QString kSptDetail = QStringLiteral("標準貫入試験詳細データ");

// Up to this version penetrations are centimetres in the file.
constexpr int kLastCentimetreVersion = 300;
constexpr int kMillimetresPerCentimetre = 10;

bool inCentimetres(const TCoreContext &context)
{
    return context.versionCode() <= kLastCentimetreVersion;
}

// Our own form writes a penetration that is not a whole centimetre with its millimetres as one decimal ("15.5"),
// so that a ".bdf" of an older boring gives back what was saved; the standard form's whole centimetres cannot.
QString centimetreText(std::int32_t millimetres)
{
    return QString::number(double(millimetres) / kMillimetresPerCentimetre, 'f', 1);
}

std::int64_t millimetresOfCentimetreText(const QString &text)
{
    bool ok = false;
    const double centimetres = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(centimetres) || std::abs(centimetres) * kMillimetresPerCentimetre > 4e18)
        return zandrel::NoValueInt;
    return std::llround(centimetres * kMillimetresPerCentimetre);
}

// The millimetres a standard file's centimetre text states exactly ("20.8" gives 208, "20.85" none); NoValueInt
// when it states none.
std::int64_t exactMillimetresOfCentimetreText(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (!zandrel::IsNumberText(trimmed))
        return zandrel::NoValueInt;
    const std::int64_t millimetres = millimetresOfCentimetreText(trimmed);
    if (millimetres == zandrel::NoValueInt
        || std::abs(trimmed.toDouble() * kMillimetresPerCentimetre - double(millimetres)) > 1e-6)
        return zandrel::NoValueInt;
    return millimetres;
}

// The number the writer below gives a count or penetration: none, millimetres our own form writes as centimetres
// with one decimal, or the whole number written.
struct WrittenNumber
{
    bool empty = false;
    bool millimetres = false;
    std::int64_t number = 0;
};

WrittenNumber writtenNumber(const TCoreContext &context, const TSInt &value, bool penetration)
{
    const bool scaled = penetration && inCentimetres(context);
    if (value.IsEmpty())
        return {true, false, 0};
    if (scaled && context.extended && value.value % kMillimetresPerCentimetre != 0)
        return {false, true, value.value};
    return {false, false, std::int64_t(value.value) / (scaled ? kMillimetresPerCentimetre : 1)};
}

// A count or a penetration of a test, read with owner 0 (read from a file) or the owner the extended form states,
// and written with the extended form's owner attribute. A penetration in centimetres is scaled to millimetres and back (truncated); one that the scale
// would carry out of range reads as empty.
TRecordChild<TSPT> testInteger(const QString &name, TChildNeed need, TSInt TSPT::*field, bool penetration)
{
    TRecordChild<TSPT> child = recordchild::make<TSPT>(
        name, need,
        [field, penetration](TCoreContext &context, TXmlChildReader &reader, TSPT &test) {
            std::int64_t value = reader.ToInt(zandrel::NoValueInt);
            if (penetration && value == zandrel::NoValueInt && inCentimetres(context) && context.extended)
                value = millimetresOfCentimetreText(reader.Text());
            // Tenths of a centimetre ("20.8") are whole millimetres; the file's text is kept for its version.
            else if (penetration && value == zandrel::NoValueInt && inCentimetres(context))
                value = exactMillimetresOfCentimetreText(reader.Text());
            else if (penetration && value != zandrel::NoValueInt && inCentimetres(context))
                value *= kMillimetresPerCentimetre;
            test.*field = TSInt(zandrel::fitsStoredInt(value) ? std::int32_t(value) : zandrel::NoValueInt,
                                ReadOwnerAttribute(context, reader.current, 0));
        },
        TRecordChild<TSPT>::Writer([name, field, penetration](const TCoreContext &context, TXmlNode &element,
                                                              const TSPT &test) {
            const bool scaled = penetration && inCentimetres(context);
            const zandrel::TSInt &value = test.*field;
            if (scaled && context.extended && !value.IsEmpty() && value.value % kMillimetresPerCentimetre != 0) {
                WriteOwnerAttribute(context, *element.AddChild(name, centimetreText(value.value)), value);
                return;
            }
            WriteIntElement(context, element, name, value, scaled ? kMillimetresPerCentimetre : 1);
        })
            .saying(
                name,
                [field, penetration](const TCoreContext &context, const TSPT &test) {
                    const WrittenNumber written = writtenNumber(context, test.*field, penetration);
                    if (written.empty)
                        return QString();
                    return written.millimetres ? centimetreText(std::int32_t(written.number))
                                               : IntegerText(written.number);
                },
                [field, penetration](const TCoreContext &context, const TSPT &test, QStringView text) {
                    const WrittenNumber written = writtenNumber(context, test.*field, penetration);
                    if (written.empty)
                        return text.isEmpty();
                    return written.millimetres ? centimetreText(std::int32_t(written.number)) == text
                                               : IsIntegerText(written.number, 1, text);
                }));
    if (penetration) {
        // The whole centimetres of the standard form up to 3.00 cannot hold "0.8": only millimetres can.
        child.valueHoldsKept = [field](const TCoreContext &context, const TSPT &test, const zandrel::TKeptText &kept) {
            const TSInt &value = test.*field;
            return !value.IsEmpty() && kept.version <= kLastCentimetreVersion
                && exactMillimetresOfCentimetreText(kept.text) == value.value
                && (!inCentimetres(context) || context.extended || value.value % kMillimetresPerCentimetre == 0);
        };
    }
    return child;
}

struct Interval
{
    const char16_t *centimetres; // the name part up to 3.00
    const char16_t *millimetres; // the name part of 4.00
    TSInt TSPT::*blows;
    TSInt TSPT::*penetration;
};

constexpr std::array<Interval, 3> kIntervals = {{
    {u"0_10", u"0_100", &TSPT::blows1, &TSPT::penetration1},
    {u"10_20", u"100_200", &TSPT::blows2, &TSPT::penetration2},
    {u"20_30", u"200_300", &TSPT::blows3, &TSPT::penetration3},
}};

QString completeTest(TCoreContext &, TSPT &test, const std::vector<TSPT> &)
{
    test.CompleteEnd();
    return {};
}

TRecordFamily<TSPT> testFamily()
{
    TRecordFamily<TSPT> family{kTest, {}, completeTest};
    family.children.push_back(recordchild::depth<TSPT>(kTest + "_開始深度", TChildNeed::Required, &TSPT::topDepth));
    for (const Interval &interval : kIntervals) {
        for (const bool millimetres : {false, true}) {
            const QString part = kTest + u'_' + QString::fromUtf16(millimetres ? interval.millimetres : interval.centimetres);
            const TVersionSpan span = millimetres ? Versions(kLastCentimetreVersion + 1)
                                                  : Versions(INT_MIN, kLastCentimetreVersion);
            family.children.push_back(
                testInteger(part + "打撃回数", TChildNeed::Optional, interval.blows, false).in(span));
            family.children.push_back(
                testInteger(part + "貫入量", TChildNeed::Optional, interval.penetration, true).in(span));
        }
    }
    family.children.push_back(testInteger(kTest + "_合計打撃回数", TChildNeed::Required, &TSPT::totalBlows, false));
    family.children.push_back(
        testInteger(kTest + "_合計貫入量", TChildNeed::Required, &TSPT::totalPenetration, true));
    TRecordChild<TSPT> remark = recordchild::text<TSPT>(kTest + "_備考", TChildNeed::Optional, &TSPT::remark);
    remark.leftOutAsRead = true;
    family.children.push_back(remark);
    return family;
}

// The extended form marks a rejected blow with reject="yes" on the last child of its row that was found.
TRecordChild<TSPTDetailData> markingRejection(TRecordChild<TSPTDetailData> child)
{
    child.read = [read = std::move(child.read)](TCoreContext &context, TXmlChildReader &reader,
                                                TSPTDetailData &row) {
        read(context, reader, row);
        if (context.extended && reader.current)
            row.rejected = reader.current->attribute.GetValue(u"reject") == u"yes";
    };
    return child;
}

TRecordFamily<TSPTDetailData> rowFamily()
{
    const QString p = kSptDetail + u'_';
    return {p + "打撃",
            {
                recordchild::wholeNumber<TSPTDetailData>(p + "打撃回数", TChildNeed::Required, &TSPTDetailData::blows),
                recordchild::wholeNumber<TSPTDetailData>(p + "貫入量", TChildNeed::Required,
                                                         &TSPTDetailData::penetration),
                markingRejection(recordchild::wholeNumber<TSPTDetailData>(p + "累積貫入量", TChildNeed::Required,
                                                                          &TSPTDetailData::cumulativePenetration)),
                markingRejection(
                    recordchild::text<TSPTDetailData>(p + "備考", TChildNeed::Optional, &TSPTDetailData::remark)),
            },
            {}};
}

TRecordFamily<TSPTDetail> sptDetailFamily()
{
    return {kSptDetail,
            {
                recordchild::depth<TSPTDetail>(kSptDetail + "_開始深度", TChildNeed::Required, &TSPTDetail::topDepth),
                recordchild::group<TSPTDetail>(rowFamily(), &TSPTDetail::rows),
            },
            [](TCoreContext &, TSPTDetail &detail, const std::vector<TSPTDetail> &) {
                // The running totals fill only the cumulative penetrations the file leaves empty: a stated one
                // stays as stated, even where it does not add up.
                std::vector<zandrel::TInt> stated;
                stated.reserve(detail.rows.size());
                for (const TSPTDetailData &row : detail.rows)
                    stated.push_back(row.cumulativePenetration);
                detail.Accumulate();
                for (std::size_t i = 0; i < stated.size() && i < detail.rows.size(); ++i) {
                    if (!stated[i].IsEmpty())
                        detail.rows[i].cumulativePenetration = stated[i];
                }
                return QString();
            }};
}

const TRecordFamily<TSPT> &tests()
{
    static const TRecordFamily<TSPT> family = testFamily();
    return family;
}

const TRecordFamily<TSPTDetail> &sptDetails()
{
    static const TRecordFamily<TSPTDetail> family = sptDetailFamily();
    return family;
}

// A total that its intervals add up to (an empty interval counting 0) was worked out, not entered.
void markComputedTotal(TSPT &test, TSInt TSPT::*Interval::*part, TSInt TSPT::*total)
{
    std::int64_t sum = 0;
    for (const Interval &interval : kIntervals) {
        const TSInt &value = test.*(interval.*part);
        sum += value.IsEmpty() ? 0 : value.value;
    }
    TSInt &totalValue = test.*total;
    if (!totalValue.IsEmpty() && sum == totalValue.value)
        totalValue.owner = 0;
}

} // namespace

bool ReadSPT(TCoreContext &context, TXmlChildReader &coreReader)
{
    std::vector<TSPT> &list = context.data.spts;
    ReadRecordFamily(context, coreReader, tests(), list);
    // Our own form states every owner.
    if (context.extended)
        return true;
    for (TSPT &test : list) {
        markComputedTotal(test, &Interval::blows, &TSPT::totalBlows);
        markComputedTotal(test, &Interval::penetration, &TSPT::totalPenetration);
    }
    return true;
}

constexpr int kLastVersionWithoutDetails = 201;

bool ReadSPTDetail(TCoreContext &context, TXmlChildReader &coreReader)
{
    return ReadRecordFamilyDefinedIn(context, coreReader, sptDetails(), context.data.sptDetails,
                                     Versions(kLastVersionWithoutDetails + 1));
}

bool WriteSPT(TCoreContext &context, TXmlNode &coreNode)
{
    WriteSortedRecordFamily(context, coreNode, tests(), context.data.spts);
    // The standard form up to 2.01 has no element for the detail records: each is said by its depth.
    if (!context.extended && context.versionCode() <= kLastVersionWithoutDetails) {
        WarnRecordsNotCarried(sptDetails().name, context.data.sptDetails, [](const TSPTDetail &detail) {
            return std::pair(DepthText(detail.topDepth), DepthText(detail.topDepth));
        });
        return true;
    }
    WriteSortedRecordFamily(context, coreNode, sptDetails(), context.data.sptDetails);
    return true;
}
