#pragma once

#include "foundation/xml/xmlnode.h"

#include <QString>

#include "qtprinters.h"

// Stable text dumps of XML trees, so that tests compare a whole tree in one readable assertion.
namespace grundora::test {

// One line per node below root (root itself not included), indented two blanks per level:
// kind, name, then [attribute text] and "text" when they are not empty. Example: `0 a [x="1"] "t"`.
QString dumpXmlTree(const zandrel::TXmlNode &root);

// The first node where two trees differ ("" when they are equal), with both sides.
QString firstXmlDifference(const zandrel::TXmlNode &left, const zandrel::TXmlNode &right);

} // namespace grundora::test
