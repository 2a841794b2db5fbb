#include "foundation/xml/xmllimits.h"

#include "foundation/xml/xmldata.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zandrel {

qsizetype xmlNodeLimit(qsizetype textSize)
{
    return std::max(kMinimumXmlNodeLimit, textSize / kCharactersPerXmlNode);
}

// The text is measured without its carriage returns, in case a reader drops them before parsing; an element as
// deep as the limit is refused even where it could be written without an end tag. The walk keeps its own stack:
// the tree has not been through the parser's depth check.
QString xmlParseLimitFault(const TXmlData &document, const QString &text)
{
    const qsizetype limit = xmlNodeLimit(text.size() - text.count(u'\r'));
    qsizetype nodes = 0;
    std::vector<std::pair<const TXmlNode *, int>> pending{{&document.document, -1}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        for (const TXmlNodePtr &child : node->children) {
            if (++nodes > limit)
                return QStringLiteral("XMLの要素が多すぎます");
            if (child->kind == TXmlNode::Element && depth + 1 >= TXmlData::MaximumDepth)
                return QStringLiteral("XMLの入れ子が深すぎます(") + child->name + QLatin1Char(')');
            if (!child->children.empty())
                pending.emplace_back(child.get(), depth + 1);
        }
    }
    return QString();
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
