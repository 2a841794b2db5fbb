#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class TCoreContext;

namespace zandrel {
class TWaterSupply;
class TXmlChildReader;
class TXmlNode;
} // namespace zandrel

// The water supply while drilling ("送水条件", from 2.00 on; 1.10 carries it inside the hole element) and the fault
// and fracture zones ("断層区分" in 1.10, "断層破砕帯区分" later) of the core element.

// Water supply kinds; 9 is described by the record's text.
enum TWaterSupplyKind : std::int32_t {
    WaterSupplyNone = -1,
    WaterSupplyNoWater = 1,
    WaterSupplyClearWater = 2,
    WaterSupplyMud = 3,
    WaterSupplySurfactant = 4, // from 4.00
    WaterSupplyThickener = 5,  // from 4.00
    WaterSupplyOther = 9,
};

// The name of kinds 1 to 5 ("無水", "清水", "泥水", "界面活性剤", "増粘剤"); "" for the others.
QString WaterSupplyKindName(std::int32_t kindCode);

// Reads every "送水条件". Always true.
bool ReadWaterSupplies(TCoreContext &context, zandrel::TXmlChildReader &coreReader);
// Writes one "送水条件" per water supply in depth order, an empty value as an element without text; the boring's
// list is not changed. Always true.
bool WriteWaterSupplies(TCoreContext &context, zandrel::TXmlNode &coreNode);
// Names the water supplies, with their number, for a version before 2.00.
void WarnWaterSuppliesNotCarried(const TCoreContext &context);

// Reads every fault fracture zone element of the context's version. Always true.
bool ReadFaultFractureClasses(TCoreContext &context, zandrel::TXmlChildReader &coreReader);
// Sorts the zones by bottom depth in place and writes them; a standard document of 1.10 gets the short layout,
// which names the property in words. Always true.
bool WriteFaultFractureClasses(TCoreContext &context, zandrel::TXmlNode &coreNode);
