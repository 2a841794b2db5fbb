#pragma once

class TBoringLogData;

namespace zandrel {
class TBoringVersion;
class TXmlNode;
} // namespace zandrel

// The core element "コア情報": every record list of a boring, one family of repeated child elements per list.

// Reads the children of coreNode (whatever its name; null reads as an empty element) into data: every family in
// its fixed order for the version and form, then every list sorted. Always true.
bool ReadBedCoreInfo(zandrel::TXmlNode *coreNode, TBoringLogData &data, const zandrel::TBoringVersion &version,
                     bool extended);
// Appends "コア情報" to parent and writes every family into it in its fixed order. The boring's lists are sorted
// (and its layers pruned) in place by the writers that need it. Always true.
bool WriteBedCoreInfo(zandrel::TXmlNode &parent, TBoringLogData &data, const zandrel::TBoringVersion &version,
                      bool extended);
