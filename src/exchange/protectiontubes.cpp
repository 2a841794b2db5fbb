/*
 * Ties two kinds of record left in the hole to their XML elements through one table each, which
 * states every child's name, need and field once for both reading and writing. The shared family
 * functions run these tables: reading fills the lists in the context's data, and writing sorts
 * those same lists before adding elements to the core node. The combined functions fix the order
 * as tubes, then equipment. The warning function takes its names from the same tables.
 */
#include "exchange/protectiontubes.h"

#include "boringdata/boringlogdata.h"
#include "exchange/recordchildren.h"
#include "exchange/recordfamily.h"
#include "exchange/uncarriedtexts.h"

using zandrel::TMeasuringEquipment;
using zandrel::TProtectionTube;
using zandrel::TXmlNode;

namespace {

// Built on the first call and kept for the whole run, so the returned reference stays valid and
// every reader, writer and warning shares one table.
const TRecordFamily<TProtectionTube> &tubeFamily()
{
    static const TRecordFamily<TProtectionTube> family = [] {
        const QString n = QStringLiteral("保孔管");
        return TRecordFamily<TProtectionTube>{
            n,
            {
                recordchild::depth<TProtectionTube>(n + "_下端深度", TChildNeed::Required, &TProtectionTube::depth),
                recordchild::converted<TProtectionTube>(
                    n + "_種別コード", TChildNeed::Required, &TProtectionTube::kindCode,
                    [](const zandrel::TXmlChildReader &reader, std::int32_t &kind) {
                        const std::int32_t code = reader.ToInt(zandrel::NoValueInt);
                        // Only 1 to 4 and 9 are kept as codes: 9 stays 9, while 5 becomes -1,
                        // which the writing lambda below turns into empty text.
                        kind = (code >= 1 && code <= 4) || code == 9 ? code : -1;
                    },
                    [](std::int32_t kind) { return kind == -1 ? QString() : zandrel::IntToTextOrEmpty(kind); }),
                recordchild::text<TProtectionTube>(n + "_備考", TChildNeed::Optional, &TProtectionTube::remark),
            },
            {}};
    }();
    return family;
}

// The top depth is a field of its own here, read and written as stated rather than taken from the
// record before.
const TRecordFamily<TMeasuringEquipment> &equipmentFamily()
{
    static const TRecordFamily<TMeasuringEquipment> family = [] {
        const QString n = QStringLiteral("計測機器");
        return TRecordFamily<TMeasuringEquipment>{
            n,
            {
                recordchild::depth<TMeasuringEquipment>(n + "_上端深度", TChildNeed::Required,
                                                        &TMeasuringEquipment::topDepth),
                recordchild::depth<TMeasuringEquipment>(n + "_下端深度", TChildNeed::Required,
                                                        &TMeasuringEquipment::depth),
                recordchild::text<TMeasuringEquipment>(n + "_機器種別", TChildNeed::Required,
                                                       &TMeasuringEquipment::equipmentKind),
                recordchild::text<TMeasuringEquipment>(n + "_備考", TChildNeed::Optional, &TMeasuringEquipment::remark),
            },
            {}};
    }();
    return family;
}

} // namespace

bool ReadProtectionTubes(TCoreContext &context, zandrel::TXmlChildReader &coreReader)
{
    return ReadRecordFamily(context, coreReader, tubeFamily(), context.data.protectionTubes);
}

bool ReadMeasuringEquipment(TCoreContext &context, zandrel::TXmlChildReader &coreReader)
{
    return ReadRecordFamily(context, coreReader, equipmentFamily(), context.data.measuringEquipments);
}

bool ReadProtectionTubesAndEquipment(TCoreContext &context, zandrel::TXmlChildReader &coreReader)
{
    // This result can be dropped because the tube reader always gives true.
    ReadProtectionTubes(context, coreReader);
    return ReadMeasuringEquipment(context, coreReader);
}

bool WriteProtectionTubes(TCoreContext &context, TXmlNode &coreNode)
{
    // Leaves before the sort, so at 110 the list also keeps its order; 200 is the first version
    // that goes on.
    if (context.versionCode() < 200)
        return true;
    WriteSortedRecordFamily(context, coreNode, tubeFamily(), context.data.protectionTubes);
    return true;
}

bool WriteMeasuringEquipment(TCoreContext &context, TXmlNode &coreNode)
{
    WriteSortedRecordFamily(context, coreNode, equipmentFamily(), context.data.measuringEquipments);
    return true;
}

bool WriteProtectionTubesAndEquipment(TCoreContext &context, TXmlNode &coreNode)
{
    WriteProtectionTubes(context, coreNode);
    return WriteMeasuringEquipment(context, coreNode);
}

// Does not look at the version itself, so the caller decides when it applies; a count is passed on
// even when it is zero.
void WarnProtectionTubesAndEquipmentNotCarried(const TCoreContext &context)
{
    WarnFamilyNotCarried(tubeFamily().name, context.data.protectionTubes.size());
    WarnFamilyNotCarried(equipmentFamily().name, context.data.measuringEquipments.size());
}
