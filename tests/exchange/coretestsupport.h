#pragma once

#include "boringdata/boringlogdata.h"
#include "foundation/xml/xmlnode.h"

#include <QString>
#include <QStringList>

#include <memory>

// Reading and writing the record families of a core element ("コア情報") without a whole document.
namespace grundora::test {

// The core element of version (and form) that children, XML text, make; read into a fresh boring's lists. The
// warning that a core without layers gives is left out.
TBoringLogData readCoreText(const QString &children, int version, bool extended = false);
// data written as the core element of version and form; the node returned holds "コア情報".
std::unique_ptr<zandrel::TXmlNode> writeCore(TBoringLogData &data, int version, bool extended = false);
// Written as version and form, then read back as the same.
TBoringLogData roundTrip(TBoringLogData data, int version, bool extended = false);
// The dumps (dumpXmlTree) of the elements named element in what writeCore gives, one per element, each with
// the element's own line first.
QStringList writtenElements(TBoringLogData &data, int version, bool extended, const QString &element);

// The skip warnings in the warning list, each as "<caption>: <detail>" (the element and what it lacked).
QStringList skippedRecords();

} // namespace grundora::test
