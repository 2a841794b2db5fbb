// Any bytes as a boring exchange document: loaded as XML, read as a standard file and as a container's entry,
// and what reads is written as a 4.00 standard file and in the extended form, loaded and read again. A document
// the writer made must load and read, never with more layers than it was written with, and with every record of
// the other families it was written with.

#include "fuzzsupport.h"

#include "boringdata/boringlog.h"
#include "exchange/beddocument.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlio.h"

#include <cstdlib>
#include <vector>

namespace {

// Every record of the families after the layers (each blow of a detail record counted) is written with the
// children its reader needs, so each one reads back; the drilling and core length lists only from the extended
// form, since the standard form splits them into values and merges them again.
std::vector<std::size_t> recordCounts(const TBoringLogData &data, bool extended)
{
    std::size_t blows = 0;
    for (const zandrel::TSPTDetail &detail : data.sptDetails)
        blows += detail.rows.size();
    return {data.spts.size(),           data.sptDetails.size(),         blows,
            data.poreWaterLevels.size(), data.drillingProcesses.size(),  data.poreLoadings.size(),
            data.permeabilities.size(),  data.pWaves.size(),             data.sWaves.size(),
            data.siteTests.size(),       data.samplings.size(),          data.protectionTubes.size(),
            data.measuringEquipments.size(), data.groundwaterFlows.size(), data.groundwaterFlowDetails.size(),
            data.groundwaterFlowResults.size(), data.poreSizeProtections.size(), data.tubeBits.size(),
            data.pressingConditions.size(), data.rotations.size(), data.waterSupplies.size(),
            data.faultFractureClasses.size(), data.coreMasses.size(),
            extended ? data.drillingCoreInfos.size() : 0, extended ? data.coreLengthInfos.size() : 0};
}

void writeAndReadAgain(const TBoringLog &read, bool extended)
{
    TBoringLog log = read;
    zandrel::TBoringVersion version(400);
    version.agency = 2;
    zandrel::TXmlData written;
    int encoding = 0;
    bool selfClosing = false;
    WriteBedDocument(log, written, extended, version, encoding, selfClosing);
    QByteArray bytes;
    if (!zandrel::saveXmlToBytes(bytes, written, encoding, selfClosing))
        std::abort();
    zandrel::TXmlData loaded;
    if (!zandrel::loadXmlFromBytes(bytes, loaded, 0))
        std::abort();
    TBoringLog again;
    if (!ReadBedDocument(again, loaded, false) || again.data.rockSoils.size() > log.data.rockSoils.size()
        || recordCounts(again.data, extended) != recordCounts(log.data, extended))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    grundora::fuzz::InputScope scope;
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    zandrel::TXmlData document;
    if (!zandrel::loadXmlFromBytes(bytes, document, 0))
        return 0;
    for (const bool fromContainer : {false, true}) {
        TBoringLog log;
        if (!ReadBedDocument(log, document, fromContainer))
            continue;
        writeAndReadAgain(log, false);
        writeAndReadAgain(log, true);
    }
    return 0;
}
