#pragma once

#include <QString>

namespace zandrel {
class TBoringVersion;
class TXmlData;
class TXmlNode;
} // namespace zandrel

// The form, version and agency of a boring exchange document, from its DOCTYPE and its root's attributes.

// Settles version (code and agency) and extended for document, whose root element is root. The DTD file name is
// the last quoted item of the DOCTYPE: its four characters before ".DTD" (before an "N" that marks the
// agriculture ministry's DTDs) are the version. Without a DOCTYPE or a quoted item, the root's "DTD_version"
// tells it. The root attribute expand="true" marks the program's own form, which carries its version and agency
// as root attributes. A standard-form document is read with the extended choices when it came from a container.
// False, after showing "農林水産省のDTDバージョンとしては異常です" (an N mark on a version other than 2.00 and
// 2.01) or "現在読み込み可能なバージョンではありません" (any version this program does not read, or version
// characters that are no number).
bool SettleBedVersion(zandrel::TXmlData &document, const zandrel::TXmlNode &root, bool fromContainer,
                      zandrel::TBoringVersion &version, bool &extended);

// The agency codes of the land and the agriculture ministry.
constexpr int kLandAgency = 2;
constexpr int kAgricultureAgency = 3;

// The text of the program's own form's "agency" attribute for an agency code ("Mlit" for a code it has none for).
QString AgencyText(int agency);
