/*
 * Carries a boring's groundwater logging between the core element and three lists in context.data:
 * the tests, their detail rows and the judged results. Each list is described by a record family,
 * a table of element names and child converters, which the shared record family functions use for
 * both reading and writing. Two sets of these families exist, one for version codes below 400 and
 * one from 400 on. The combined read and write functions pick the set by the context's version and
 * handle tests, details and results in that order. The detail functions come as a pair with a
 * fixed form, so their caller has to choose the right one.
 */
#include "exchange/groundwaterlogging.h"

#include "boringdata/boringlogdata.h"
#include "boringdata/sortrecords.h"
#include "exchange/recordchildren.h"
#include "exchange/recordfamily.h"
#include "exchange/uncarriedtexts.h"

#include <algorithm>

using zandrel::TGroundwaterFlow;
using zandrel::TGroundwaterFlowDetail;
using zandrel::TRangeDepthTextObject;
using zandrel::TXmlNode;

namespace {

// The three families of one form. makeFamilies fills them by position, so the order of the members
// here and of its return list must stay the same.
struct LoggingFamilies
{
    TRecordFamily<TGroundwaterFlow> tests;
    TRecordFamily<TGroundwaterFlowDetail> details;
    TRecordFamily<TRangeDepthTextObject> results;
};

// Up to 2.01 the measuring times are one required element listing them between commas; an empty text lists
// none, an empty piece is an entry without a value.
TRecordChild<TGroundwaterFlow> timeListChild(const QString &name)
{
    return recordchild::make<TGroundwaterFlow>(
               name, TChildNeed::Required,
               [](TCoreContext &, zandrel::TXmlChildReader &reader, TGroundwaterFlow &test) {
                   // Splitting an empty text would still give one empty piece, and so one entry
                   // without a value; leaving early keeps the list empty instead. "5,,10" gives
                   // three entries, the middle one without a value.
                   const QString text = reader.Text();
                   if (text.isEmpty())
                       return;
                   for (const QString &piece : text.split(QLatin1Char(',')))
                       test.measuringTimes.push_back(zandrel::TextToIntDef(piece, zandrel::NoValueInt, 0));
               },
               TChildWriter<TGroundwaterFlow>::plain(name, [](const TCoreContext &, const TGroundwaterFlow &test) {
                   QStringList pieces;
                   for (std::int32_t time : test.measuringTimes)
                       pieces += zandrel::IntToTextOrEmpty(time);
                   // The reverse of the split above: 5, no value and 10 go out as "5,,10", so the
                   // entries keep their places.
                   return pieces.join(QLatin1Char(','));
               }))
        .in(Versions(INT_MIN, 201));
}

// A whole number per element, repeated; an entry without a value is an element without text.
template <typename Record>
TRecordChild<Record> repeatedIntegers(const QString &name, std::vector<std::int32_t> Record::*field)
{
    // Both lambdas hold the name and the member pointer by value, since they live on in the static
    // families long after this call and its arguments are gone.
    TRecordChild<Record> child = recordchild::make<Record>(
        name, TChildNeed::Optional,
        [name, field](TCoreContext &, zandrel::TXmlChildReader &reader, Record &record) {
            // The loop looks for its elements itself, unlike a single child, whose read function
            // starts on the element already found. The entries keep the order of the document.
            while (reader.FindNext(name))
                (record.*field).push_back(reader.ToInt(zandrel::NoValueInt));
        },
        [name, field](const TCoreContext &, TXmlNode &element, const Record &record) {
            // One element goes out per entry, so an empty list writes nothing at all.
            for (std::int32_t entry : record.*field)
                element.AddChild(name, zandrel::IntToTextOrEmpty(entry));
        });
    child.repeated = true;
    return child;
}

// 4.00 gives the resistivities with two decimals; the boring keeps their hundredths, as whole numbers.
TRecordChild<TGroundwaterFlowDetail> hundredthsChild(const QString &name)
{
    TRecordChild<TGroundwaterFlowDetail> child = recordchild::make<TGroundwaterFlowDetail>(
        name, TChildNeed::Optional,
        [name](TCoreContext &, zandrel::TXmlChildReader &reader, TGroundwaterFlowDetail &row) {
            // The value kept is the number without its point: "12.34" is stored as 1234.
            while (reader.FindNext(name))
                row.resistivities.push_back(reader.ToFixFloat(2).value);
        },
        [name](const TCoreContext &, TXmlNode &element, const TGroundwaterFlowDetail &row) {
            // The same scale of two decimals as in reading puts the point back, 1234 going out as
            // "12.34"; the two must be changed together.
            for (std::int32_t entry : row.resistivities)
                element.AddChild(name, zandrel::TFixFloat(2, entry).ToString());
        });
    child.repeated = true;
    return child;
}

// Builds the families of one form. The element names are put together from a few parts because the
// two forms differ mainly in these: the test's number is "地下水検層試験_試験番号" in the older form and
// "トレーサーによる地下水流動層検層_検層番号" from 4.00 on. The record members behind the names are the same in both
// forms, so the lists in the boring don't depend on the form they were read from.
LoggingFamilies makeFamilies(bool form400)
{
    const QString t = form400 ? QStringLiteral("トレーサーによる地下水流動層検層") : QStringLiteral("地下水検層試験");
    const QString kind = form400 ? QStringLiteral("検層") : QStringLiteral("試験");
    const QString d = t + QStringLiteral("詳細データ");
    const QString r = t + QStringLiteral("判定結果");
    const QString number = QStringLiteral("0000");

    TRecordChild<TGroundwaterFlow> method = recordchild::converted<TGroundwaterFlow>(
        t + "_" + kind + "方法コード", TChildNeed::Required, &TGroundwaterFlow::methodCode,
        [](const zandrel::TXmlChildReader &reader, std::int32_t &method) {
            // Only the codes 1, 2 and 9 are kept. Another number, such as 5, and a missing number
            // both become -1, which the writing side below turns into an empty text.
            const std::int32_t code = reader.ToInt(zandrel::NoValueInt);
            method = code == 1 || code == 2 || code == 9 ? code : -1;
        },
        [](std::int32_t method) { return method == -1 ? QString() : zandrel::IntToTextOrEmpty(method); });
    TRecordChild<TGroundwaterFlow> times = repeatedIntegers(t + "_測定時間", &TGroundwaterFlow::measuringTimes);
    // Starts where timeListChild ends. Both children bear the same element name and fill the same
    // list, so their version ranges must not overlap: up to 201 one element holds all times, from
    // 202 on each time has its own.
    times.in(Versions(202));
    // Both choices fill the same member, but the older form reads and writes its entries as whole
    // numbers, while the 4.00 form treats them as hundredths.
    TRecordChild<TGroundwaterFlowDetail> resistivities = form400
        ? hundredthsChild(d + "_比抵抗値")
        : repeatedIntegers(d + "_比抵抗値", &TGroundwaterFlowDetail::resistivities);

    return {
        {t,
         {
             recordchild::wholeNumber<TGroundwaterFlow>(t + "_" + kind + "番号", TChildNeed::Required,
                                                        &TGroundwaterFlow::number, number),
             recordchild::depth<TGroundwaterFlow>(t + "_上端深度", TChildNeed::Required, &TGroundwaterFlow::topDepth),
             recordchild::depth<TGroundwaterFlow>(t + "_下端深度", TChildNeed::Required, &TGroundwaterFlow::depth),
             recordchild::depth<TGroundwaterFlow>(t + (form400 ? "_削孔深度" : "_掘削深度"), TChildNeed::Required,
                                                  &TGroundwaterFlow::drillingDepth),
             recordchild::depth<TGroundwaterFlow>(t + "_孔内水位", TChildNeed::Required, &TGroundwaterFlow::waterLevel),
             method,
             recordchild::fixed<TGroundwaterFlow>(t + "_電解質溶液濃度", TChildNeed::Required,
                                                  &TGroundwaterFlow::electrolyteConcentration),
             timeListChild(t + "_測定時間"),
             times,
         },
         {}},
        {d,
         {
             recordchild::wholeNumber<TGroundwaterFlowDetail>(d + "_" + kind + "番号", TChildNeed::Required,
                                                              &TGroundwaterFlowDetail::number, number),
             recordchild::depth<TGroundwaterFlowDetail>(d + "_測定深度", TChildNeed::Required,
                                                        &TGroundwaterFlowDetail::depth),
             resistivities,
         },
         {}},
        {r,
         {
             recordchild::depth<TRangeDepthTextObject>(r + "_上端深度", TChildNeed::Required,
                                                       &TRangeDepthTextObject::topDepth),
             recordchild::depth<TRangeDepthTextObject>(r + "_下端深度", TChildNeed::Required,
                                                       &TRangeDepthTextObject::depth),
             recordchild::text<TRangeDepthTextObject>(r + (form400 ? "_地下水流動層検層結果" : "_地下水検層結果"),
                                                      TChildNeed::Required, &TRangeDepthTextObject::text),
         },
         {}},
    };
}

const LoggingFamilies &loggingFamilies(bool form400)
{
    // Both sets are built once, at the first call, and stay for the rest of the run, so callers
    // may hold the reference. The older form must come first, as the flag is turned into the
    // index.
    static const LoggingFamilies both[] = {makeFamilies(false), makeFamilies(true)};
    return both[form400 ? 1 : 0];
}

bool form400(const TCoreContext &context)
{
    // The single place where the version decides the form: 300 still takes the older names, 400
    // the new ones.
    return context.versionCode() >= 400;
}

} // namespace

bool ReadGroundwaterFlows(TCoreContext &context, zandrel::TXmlChildReader &coreReader)
{
    return ReadRecordFamily(context, coreReader, loggingFamilies(form400(context)).tests,
                            context.data.groundwaterFlows);
}

bool ReadGroundwaterFlowDetails(TCoreContext &context, zandrel::TXmlChildReader &coreReader)
{
    return ReadRecordFamily(context, coreReader, loggingFamilies(false).details, context.data.groundwaterFlowDetails);
}

bool ReadGroundwaterFlowDetails400(TCoreContext &context, zandrel::TXmlChildReader &coreReader)
{
    return ReadRecordFamily(context, coreReader, loggingFamilies(true).details, context.data.groundwaterFlowDetails);
}

bool ReadGroundwaterFlowResults(TCoreContext &context, zandrel::TXmlChildReader &coreReader)
{
    return ReadRecordFamily(context, coreReader, loggingFamilies(form400(context)).results,
                            context.data.groundwaterFlowResults);
}

// All three reads run even when an earlier one gives false; the value returned is that of the
// results alone.
bool ReadGroundwaterLogging(TCoreContext &context, zandrel::TXmlChildReader &coreReader)
{
    ReadGroundwaterFlows(context, coreReader);
    if (form400(context))
        ReadGroundwaterFlowDetails400(context, coreReader);
    else
        ReadGroundwaterFlowDetails(context, coreReader);
    return ReadGroundwaterFlowResults(context, coreReader);
}

bool WriteGroundwaterFlows(TCoreContext &context, TXmlNode &coreNode)
{
    WriteSortedRecordFamily(context, coreNode, loggingFamilies(form400(context)).tests, context.data.groundwaterFlows);
    return true;
}

// Writes the rows in the order they stand, without the sorting variant used for tests and results.
// A caller that wants them in order sorts them first, as WriteGroundwaterLogging does.
bool WriteGroundwaterFlowDetails(TCoreContext &context, TXmlNode &coreNode)
{
    WriteRecordFamily(context, coreNode, loggingFamilies(false).details, context.data.groundwaterFlowDetails);
    return true;
}

bool WriteGroundwaterFlowDetails400(TCoreContext &context, TXmlNode &coreNode)
{
    WriteRecordFamily(context, coreNode, loggingFamilies(true).details, context.data.groundwaterFlowDetails);
    return true;
}

bool WriteGroundwaterFlowResults(TCoreContext &context, TXmlNode &coreNode)
{
    WriteSortedRecordFamily(context, coreNode, loggingFamilies(form400(context)).results,
                            context.data.groundwaterFlowResults);
    return true;
}

bool WriteGroundwaterLogging(TCoreContext &context, TXmlNode &coreNode)
{
    WriteGroundwaterFlows(context, coreNode);
    std::vector<TGroundwaterFlowDetail> &rows = context.data.groundwaterFlowDetails;
    // Sorts the boring's own list, not a copy, so the new order remains after the write. It has to
    // come before either detail function.
    SortRecords(rows);
    if (form400(context))
        WriteGroundwaterFlowDetails400(context, coreNode);
    else
        WriteGroundwaterFlowDetails(context, coreNode);
    return WriteGroundwaterFlowResults(context, coreNode);
}

// Reports the three lists by their older element names, whatever the context's version, and
// changes nothing in the boring. The counts are passed on as they are, zero included.
void WarnGroundwaterLoggingNotCarried(const TCoreContext &context)
{
    const LoggingFamilies &families = loggingFamilies(false);
    WarnFamilyNotCarried(families.tests.name, context.data.groundwaterFlows.size());
    WarnFamilyNotCarried(families.details.name, context.data.groundwaterFlowDetails.size());
    WarnFamilyNotCarried(families.results.name, context.data.groundwaterFlowResults.size());
}
