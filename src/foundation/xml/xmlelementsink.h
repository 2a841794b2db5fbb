#pragma once

#include <QStringList>

#include <functional>

namespace zandrel {

class TXmlNode;

// Hands the elements at one path of a document to a reader as each closes, so that a large document never needs
// to exist whole as a tree. path names the elements from the top level down: each but the last is the first
// node of its name under the one before it (what FindChild finds), the last is every node of its name there
// (what FindChild and FindNext find), so that the reader sees what a walk of the finished tree would.
struct TXmlElementSink
{
    QStringList path;
    // Told each node at the path as it closes, with its whole subtree. True: taken, and the parser drops it from its
    // parent; false: the parse stops and fails without a message of the parser's own (the reader says why).
    std::function<bool(TXmlNode &element)> closed;
    // Set by the parse that closed stopped.
    bool stopped = false;
};

} // namespace zandrel
