#pragma once

class TCoreContext;

namespace zandrel {
class TXmlChildReader;
class TXmlNode;
} // namespace zandrel

// How the core was drilled, from version 2.00 on: the core drilling information (the extended form's "コア掘進情報";
// the standard form carries only its speed, "掘進速度" or in 4.00 "削孔速度", and its recovery rate, "コア採取率", as
// families of their own), the core tube and bit ("コアチューブビット"), the feed pressure ("給圧条件") and the
// rotation count ("回転数").

// Reads every "コア掘進情報" into the drilling list. Always true.
bool ReadDrillingCoreInfos(TCoreContext &context, zandrel::TXmlChildReader &coreReader);
// Reads every drilling speed element of the standard form into the context's temporary list. Always true.
bool ReadDrillingSpeeds(TCoreContext &context, zandrel::TXmlChildReader &coreReader);
// Reads every "コア採取率" of the standard form into the context's temporary list. Always true.
bool ReadCoreRecoveries(TCoreContext &context, zandrel::TXmlChildReader &coreReader);
// Rebuilds the drilling list from the standard form's speeds and recovery rates (MergeByDepth).
void MergeDrillingCoreInfos(TCoreContext &context);
// Fills the temporary lists of speeds and recovery rates from the drilling list.
void SplitDrillingCoreInfos(TCoreContext &context);
// Writes the drilling list as "コア掘進情報" in the extended form, else its speeds, leaving out those of -1 (not
// measured). The lists are sorted by depth in place. Always true.
bool WriteDrillingCoreInfos(TCoreContext &context, zandrel::TXmlNode &coreNode);
// Writes the standard form's recovery rates. Always true.
bool WriteCoreRecoveries(TCoreContext &context, zandrel::TXmlNode &coreNode);
// Names, with their number of records, the drilling list ("コア掘進情報") of the extended form or the speeds and
// recovery rates of the standard form, for a version without their elements.
void WarnDrillingCoreInfosNotCarried(const TCoreContext &context);

// Reads every "コアチューブビット", "給圧条件" and "回転数". Always true.
bool ReadDrillingConditions(TCoreContext &context, zandrel::TXmlChildReader &coreReader);
// Sorts those three lists by depth in place and writes them. Always true.
bool WriteDrillingConditions(TCoreContext &context, zandrel::TXmlNode &coreNode);
// Names those three lists, with their number of records, for a version without their elements.
void WarnDrillingConditionsNotCarried(const TCoreContext &context);
