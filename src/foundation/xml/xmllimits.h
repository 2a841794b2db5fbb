#pragma once

#include <QString>
#include <QtGlobal>

// What the parser takes from a text, and the same bounds applied to a document before it is written, so that no
// file the program writes is refused when it is read again.
namespace zandrel {

class TXmlData;
class TXmlNode;

// The parse makes at most this many nodes from any text...
inline constexpr qsizetype kMinimumXmlNodeLimit = 1000000;
// ... and from a longer one at most one node per this many characters. The program's own files spend about twice
// as many characters on a node (indentation, line ends and names), while a text packed with nodes, which costs a
// few hundred bytes of memory each, is no survey.
inline constexpr qsizetype kCharactersPerXmlNode = 16;

// The most nodes a text of textSize characters may make.
qsizetype xmlNodeLimit(qsizetype textSize);

// Why the parser would refuse document written as text (too many nodes for its length, elements nested deeper
// than TXmlData::MaximumDepth); "" when it would not.
QString xmlParseLimitFault(const TXmlData &document, const QString &text);

// What the writer saw of a tree while it rendered it: the nodes below the document's own, and the depth of the
// deepest element (0 for a top-level one, -1 when there is none).
struct XmlTreeExtent
{
    qsizetype nodes = 0;
    int deepestElement = -1;
};
// The depth fault of xmlParseLimitFault for node and its subtree, node standing at depth (0 for a top-level
// element); "" when none is too deep.
QString xmlDepthFault(const TXmlNode &node, int depth);
// The same for text rendered from document with the given extent.
QString xmlParseLimitFault(const TXmlData &document, const QString &text, const XmlTreeExtent &extent);

} // namespace zandrel
