#pragma once

class TBoringLog;

namespace zandrel {
class TBoringVersion;
class TXmlData;
class TXmlNode;
} // namespace zandrel

// One boring as a boring exchange document tree: the standard form (a DTD version from 1.10 to 4.00) or the
// program's own extended form (its version and agency as root attributes, plus "core_data_file" and "AddOns").

// The document's first top-level element "ボーリング情報", or null.
zandrel::TXmlNode *BedRootElement(zandrel::TXmlData &document);

// Interprets a loaded document into log (freshly constructed; readers append to its lists). The error and
// warning lists are emptied first; the readers' warnings gather there. False, after its message, when the root
// "ボーリング情報" is missing, the version cannot be read, or the header cannot; log then holds what was read.
bool ReadBedDocument(TBoringLog &log, zandrel::TXmlData &document, bool fromContainer);
// Builds the whole document of log for version in the given form. Changes log in place: either form of
// versions up to 2.10 refills the layers' name-and-code entries, and the writers sort and prune. encoding
// receives the code to write the document in (1 for the extended form, 5 for the standard one), selfClosing
// whether empty elements are written "<name />". Warns of what the write supplies that the log's source did not
// state (the standards, the public flag) and of layer codes the other code system cannot say as well. Always true.
bool WriteBedDocument(TBoringLog &log, zandrel::TXmlData &document, bool extended,
                      const zandrel::TBoringVersion &version, int &encoding, bool &selfClosing);
