#pragma once

class TCoreContext;

namespace zandrel {
class TXmlChildReader;
class TXmlNode;
} // namespace zandrel

// The core lengths, from version 2.00 on (the extended form's "コア長情報" with the maximum length, the RQD and the
// length of each piece; the standard form carries only the maximum length, "最大コア長", and the RQD, "RQD", as
// families of their own), and the core mass ("コア質量", 4.00 only).

// Reads every "コア長情報" into the core length list. Always true.
bool ReadCoreLengthInfos(TCoreContext &context, zandrel::TXmlChildReader &coreReader);
// Reads the standard form's "コア採取率", "最大コア長" and "RQD" into the context's temporary lists. Always true.
bool ReadStandardCoreLengths(TCoreContext &context, zandrel::TXmlChildReader &coreReader);
// Rebuilds the core length list from the standard form's maximum lengths and RQD values (MergeByDepth).
void MergeCoreLengthInfos(TCoreContext &context);
// Fills the temporary lists of maximum lengths and RQD values from the core length list.
void SplitCoreLengthInfos(TCoreContext &context);
// Writes the core length list as "コア長情報" in the extended form, else the recovery rates, maximum lengths and
// RQD values of the temporary lists. The lists are sorted by depth in place. Always true.
bool WriteCoreLengthInfos(TCoreContext &context, zandrel::TXmlNode &coreNode);
// Names, with their number of records, the core length list of the extended form or the maximum lengths and RQD
// values of the standard form, for a version without their elements.
void WarnCoreLengthInfosNotCarried(const TCoreContext &context);

// Reads every "コア質量". Always true.
bool ReadCoreMasses(TCoreContext &context, zandrel::TXmlChildReader &coreReader);
// Sorts the core masses by depth in place and writes them. Always true.
bool WriteCoreMasses(TCoreContext &context, zandrel::TXmlNode &coreNode);
// Names the core masses, with their number, for a version before 4.00.
void WarnCoreMassesNotCarried(const TCoreContext &context);
