#pragma once

class TCoreContext;

namespace zandrel {
class TXmlChildReader;
class TXmlNode;
} // namespace zandrel

// Remarks ("備考", a titled text over a depth range, from 2.00 on) and free information ("フリー情報", texts that
// belong to no depth, in every version) in the core element.

// Reads every "備考"; one without its title, depths or content is skipped. Always true.
bool ReadRemarks(TCoreContext &context, zandrel::TXmlChildReader &coreReader);
// Sorts the remarks by bottom depth in place and writes them. Always true.
bool WriteRemarks(TCoreContext &context, zandrel::TXmlNode &coreNode);
// Names the remarks, with their number, for a version before 2.00.
void WarnRemarksNotCarried(const TCoreContext &context);
// Appends the text of every "フリー情報" to the free texts, in file order. An element with child elements (a
// conversion note, say) gives its own text and its descendants' texts in document order, each trimmed, the empty
// ones left out, one per line. Always true.
bool ReadFreeInfos(TCoreContext &context, zandrel::TXmlChildReader &coreReader);
// One "フリー情報" per free text, in list order, with the text and no children. Always true.
bool WriteFreeInfos(TCoreContext &context, zandrel::TXmlNode &coreNode);
