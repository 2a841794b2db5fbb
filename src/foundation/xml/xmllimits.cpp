#include "foundation/xml/xmllimits.h"

#include "foundation/xml/xmldata.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace zandrel {

qsizetype xmlNodeLimit(qsizetype textSize)
{
    return std::max(kMinimumXmlNodeLimit, textSize / kCharactersPerXmlNode);
}

namespace {
// The first fault below top (at depth) in the order of the walk; nodes counts those seen, across calls.
QString limitFaultBelow(const TXmlNode &top, int depth, qsizetype limit, qsizetype &nodes)
{
    std::vector<std::pair<const TXmlNode *, int>> pending{{&top, depth}};
    while (!pending.empty()) {
        const auto [node, nodeDepth] = pending.back();
        pending.pop_back();
        for (const TXmlNodePtr &child : node->children) {
            if (++nodes > limit)
                return QStringLiteral("XMLの要素が多すぎます");
            if (child->kind == TXmlNode::Element && nodeDepth + 1 >= TXmlData::MaximumDepth)
                return QStringLiteral("XMLの入れ子が深すぎます(") + child->name + QLatin1Char(')');
            if (!child->children.empty())
                pending.emplace_back(child.get(), nodeDepth + 1);
        }
    }
    return QString();
}
} // namespace

// The text is measured without its carriage returns, in case a reader drops them before parsing; an element as
// deep as the limit is refused even where it could be written without an end tag. The walk keeps its own stack:
// the tree has not been through the parser's depth check.
QString xmlParseLimitFault(const TXmlData &document, const QString &text)
{
    qsizetype nodes = 0;
    return limitFaultBelow(document.document, -1, xmlNodeLimit(text.size() - text.count(u'\r')), nodes);
}

QString xmlDepthFault(const TXmlNode &node, int depth)
{
    if (node.kind == TXmlNode::Element && depth >= TXmlData::MaximumDepth)
        return QStringLiteral("XMLの入れ子が深すぎます(") + node.name + QLatin1Char(')');
    qsizetype nodes = 0;
    return limitFaultBelow(node, depth, std::numeric_limits<qsizetype>::max(), nodes);
}

// The writer counted the nodes and the depth as the walk would: within the least node limit and the depth limit no
// text is refused, whatever its length (the save spares the count of carriage returns too); a larger tree needs only
// that count, not a second walk of its millions of nodes. Past a limit the full check says which fault it is, as
// for any tree.
QString xmlParseLimitFault(const TXmlData &document, const QString &text, const XmlTreeExtent &extent)
{
    if (extent.deepestElement < TXmlData::MaximumDepth
        && (extent.nodes <= kMinimumXmlNodeLimit || extent.nodes <= xmlNodeLimit(text.size() - text.count(u'\r'))))
        return QString();
    return xmlParseLimitFault(document, text);
}

} // namespace zandrel
