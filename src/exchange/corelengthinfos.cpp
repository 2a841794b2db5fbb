/*
 * Carries the core lengths and the core masses between the boring's lists and the XML of the core
 * element. The extended form reads and writes the core length list directly as one record family,
 * while the standard form goes through the context's temporary lists of maximum lengths and RQD
 * values. Those lists have to be merged after a standard read and split again before a standard
 * write or its not-carried warning, because the standard branches look only at them. Core masses
 * have a single form and need no such step.
 */
#include "exchange/corelengthinfos.h"
#include "exchange/recordchildren.h"

#include "boringdata/boringlogdata.h"
#include "exchange/depthvalues.h"
#include "exchange/drillingcoreinfos.h"
#include "exchange/uncarriedtexts.h"

using zandrel::TCoreLengthInfo;
using zandrel::TCoreMass;
using zandrel::TXmlChildReader;
using zandrel::TXmlNode;

namespace {

const TDepthValueFamily &maxLengths()
{
    // Built on the first call and kept from then on, so the returned reference stays valid and
    // reading, writing and warning share one description.
    static const TDepthValueFamily family{QStringLiteral("最大コア長"), QStringLiteral("最大コア長_コア長"),
                                          TChildNeed::Optional, Versions(INT_MIN, 210)};
    return family;
}

const TDepthValueFamily &rqds()
{
    static const TDepthValueFamily family{QStringLiteral("RQD"), QStringLiteral("RQD_RQD"), TChildNeed::Optional,
                                          Versions(INT_MIN, 201)};
    return family;
}

// Every "コア長情報_コア長" of the element, in document order, is one piece.
TRecordChild<TCoreLengthInfo> pieces(const QString &name)
{
    // Both functions capture name by value because the static family that keeps them outlives the
    // caller's temporary string.
    TRecordChild<TCoreLengthInfo> child = recordchild::make<TCoreLengthInfo>(
        name, TChildNeed::Optional,
        [name](TCoreContext &, TXmlChildReader &reader, TCoreLengthInfo &info) {
            // Takes all the pieces of a record in one call: three elements give three entries in
            // the same order. An entry is added even when ToInt yields NoValueInt, so such a piece
            // keeps its place.
            while (reader.FindNext(name))
                info.coreLengths.emplace_back(reader.ToInt(zandrel::NoValueInt));
        },
        [name](const TCoreContext &, TXmlNode &element, const TCoreLengthInfo &info) {
            // An empty list adds no element; otherwise each entry gets its own, in list order.
            for (const zandrel::TInt &length : info.coreLengths)
                element.AddChild(name, length.Format({}));
        });
    child.repeated = true;
    return child;
}

TRecordFamily<TCoreLengthInfo> coreLengthFamily()
{
    using Info = TCoreLengthInfo;
    const QString n = QStringLiteral("コア長情報");
    const QString p = n + u'_';
    return {n,
            {
                recordchild::depth<Info>(p + "下端深度", TChildNeed::Required, &Info::depth),
                recordchild::ownedCode<Info>(p + "最大コア長", TChildNeed::Required, &Info::maxCoreLength, {}, true),
                recordchild::ownedCode<Info>(p + "RQD", TChildNeed::Required, &Info::rqd, {}, true),
                pieces(p + "コア長"),
            },
            {}};
}

const TRecordFamily<TCoreLengthInfo> &coreLengths()
{
    static const TRecordFamily<TCoreLengthInfo> family = coreLengthFamily();
    return family;
}

TRecordFamily<TCoreMass> massFamily()
{
    const QString n = QStringLiteral("コア質量");
    const QString p = n + u'_';
    return {n,
            {
                recordchild::depth<TCoreMass>(p + "下端深度", TChildNeed::Required, &TCoreMass::depth),
                recordchild::fixed<TCoreMass>(p + "コア質量", TChildNeed::Optional, &TCoreMass::mass),
            },
            {}};
}

const TRecordFamily<TCoreMass> &masses()
{
    static const TRecordFamily<TCoreMass> family = massFamily();
    return family;
}

} // namespace

bool ReadCoreLengthInfos(TCoreContext &context, TXmlChildReader &coreReader)
{
    ReadRecordFamily(context, coreReader, coreLengths(), context.data.coreLengthInfos);
    return true;
}

bool ReadStandardCoreLengths(TCoreContext &context, TXmlChildReader &coreReader)
{
    // The recovery rates are read in this step too, but MergeCoreLengthInfos handles just the two
    // lists below.
    ReadCoreRecoveries(context, coreReader);
    ReadDepthValues(context, coreReader, maxLengths(), context.maxCoreLengths);
    ReadDepthValues(context, coreReader, rqds(), context.rqds);
    return true;
}

namespace {

const TMergedField<TCoreLengthInfo> &maxLengthField()
{
    // Merging and splitting use this same pairing of member and name, so both directions work on
    // one field.
    static const TMergedField<TCoreLengthInfo> field{&TCoreLengthInfo::maxCoreLength, QStringLiteral("最大コア長")};
    return field;
}

const TMergedField<TCoreLengthInfo> &rqdField()
{
    static const TMergedField<TCoreLengthInfo> field{&TCoreLengthInfo::rqd, QStringLiteral("RQD")};
    return field;
}

} // namespace

void MergeCoreLengthInfos(TCoreContext &context)
{
    // Only two fields are named here, so a standard document supplies no piece lengths.
    MergeByDepth(context.data.coreLengthInfos, context.maxCoreLengths, maxLengthField(), context.rqds, rqdField());
}

void SplitCoreLengthInfos(TCoreContext &context)
{
    SplitByDepth(context.data.coreLengthInfos, maxLengthField(), context.maxCoreLengths, rqdField(), context.rqds);
}

bool WriteCoreLengthInfos(TCoreContext &context, TXmlNode &coreNode)
{
    if (context.extended) {
        WriteSortedRecordFamily(context, coreNode, coreLengths(), context.data.coreLengthInfos);
        return true;
    }
    // Relies on SplitCoreLengthInfos having run: a change made to the core length list after the
    // split does not reach these lists. Piece lengths are not written in this form.
    WriteCoreRecoveries(context, coreNode);
    WriteDepthValues(context, coreNode, maxLengths(), context.maxCoreLengths);
    WriteDepthValues(context, coreNode, rqds(), context.rqds);
    return true;
}

bool ReadCoreMasses(TCoreContext &context, TXmlChildReader &coreReader)
{
    ReadRecordFamily(context, coreReader, masses(), context.data.coreMasses);
    return true;
}

bool WriteCoreMasses(TCoreContext &context, TXmlNode &coreNode)
{
    WriteSortedRecordFamily(context, coreNode, masses(), context.data.coreMasses);
    return true;
}

void WarnCoreLengthInfosNotCarried(const TCoreContext &context)
{
    if (context.extended) {
        WarnFamilyNotCarried(coreLengths().name, context.data.coreLengthInfos.size());
        return;
    }
    // Maximum lengths and RQD values are counted separately, from the split lists; recovery rates
    // are not reported here.
    WarnFamilyNotCarried(maxLengths().name, context.maxCoreLengths.size());
    WarnFamilyNotCarried(rqds().name, context.rqds.size());
}

void WarnCoreMassesNotCarried(const TCoreContext &context)
{
    WarnFamilyNotCarried(masses().name, context.data.coreMasses.size());
}
