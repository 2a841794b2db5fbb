#pragma once

class TBoringLogInfo;

namespace zandrel {
class TBoringVersion;
class TXmlNode;
} // namespace zandrel

// The boring's header in the exchange document: the title element "標題情報" and, from version 3.00 on, the root
// child "基礎情報" before it.

// Reads the header from firstNode, the root's first child element: from 3.00 on "基礎情報", followed by the
// title element; else the title element itself. The version record's agency may change (the survey purpose
// decides it). False when "基礎情報" cannot be read, the title is missing or misnamed, or a file up to 2.01 lacks
// both hammer tool elements or "N値記録用具" (each with its warning); the groups' other problems are warnings.
// The last flag carries no behaviour; callers pass it off.
bool ReadBedTitleInfo(zandrel::TXmlNode *firstNode, TBoringLogInfo &header, zandrel::TBoringVersion &version,
                      bool extended, bool unusedFlag = false);
// Appends "基礎情報" (from 3.00 on) and "標題情報" to root.
// Always true. The last flag carries no behaviour.
bool WriteBedTitleInfo(zandrel::TXmlNode &root, TBoringLogInfo &header, const zandrel::TBoringVersion &version,
                       bool extended, bool unusedFlag = false);

// The title element that ReadBedTitleInfo reads for firstNode: the next sibling element from 3.00 on, else
// firstNode itself; null when there is none.
zandrel::TXmlNode *BedTitleElement(zandrel::TXmlNode *firstNode, const zandrel::TBoringVersion &version);
// The first sibling element after node; null when there is none.
zandrel::TXmlNode *NextSiblingElement(zandrel::TXmlNode *node);
