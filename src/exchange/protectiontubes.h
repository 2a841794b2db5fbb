#pragma once

class TCoreContext;

namespace zandrel {
class TXmlChildReader;
class TXmlNode;
} // namespace zandrel

// The protection tubes ("保孔管") and the measuring equipment ("計測機器") left in the hole, in the core element from
// 2.00 on. The readers append to their lists and always give true; the writers sort their list in place and always
// give true.

bool ReadProtectionTubes(TCoreContext &context, zandrel::TXmlChildReader &coreReader);
bool ReadMeasuringEquipment(TCoreContext &context, zandrel::TXmlChildReader &coreReader);
// Protection tubes, then measuring equipment.
bool ReadProtectionTubesAndEquipment(TCoreContext &context, zandrel::TXmlChildReader &coreReader);

// Nothing below 2.00.
bool WriteProtectionTubes(TCoreContext &context, zandrel::TXmlNode &coreNode);
bool WriteMeasuringEquipment(TCoreContext &context, zandrel::TXmlNode &coreNode);
// Protection tubes, then measuring equipment.
bool WriteProtectionTubesAndEquipment(TCoreContext &context, zandrel::TXmlNode &coreNode);
// Names the protection tubes and the measuring equipment, with their numbers, for a version before 2.00.
void WarnProtectionTubesAndEquipmentNotCarried(const TCoreContext &context);
