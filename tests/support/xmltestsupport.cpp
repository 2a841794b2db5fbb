#include "xmltestsupport.h"

namespace grundora::test {

namespace {
void dumpInto(QString &out, const zandrel::TXmlNode &node, int level)
{
    for (const zandrel::TXmlNodePtr &child : node.children) {
        out += QString(level * 2, QLatin1Char(' ')) + QString::number(child->kind) + QLatin1Char(' ') + child->name;
        if (!child->attribute.rawText.isEmpty())
            out += QStringLiteral(" [") + child->attribute.rawText + QLatin1Char(']');
        if (!child->text.isEmpty())
            out += QStringLiteral(" \"") + child->text + QLatin1Char('"');
        out += QLatin1Char('\n');
        dumpInto(out, *child, level + 1);
    }
}

QString describe(const zandrel::TXmlNode &node)
{
    return QStringLiteral("%1 <%2> [%3] \"%4\" (%5 children)")
        .arg(node.kind)
        .arg(node.name, node.attribute.rawText, node.text)
        .arg(node.children.size());
}

QString pathOf(const zandrel::TXmlNode &node)
{
    QString path;
    for (const zandrel::TXmlNode *n = &node; n; n = n->parent)
        path.prepend(QLatin1Char('/') + n->name);
    return path;
}
} // namespace

QString dumpXmlTree(const zandrel::TXmlNode &root)
{
    QString out;
    dumpInto(out, root, 0);
    return out;
}

QString firstXmlDifference(const zandrel::TXmlNode &left, const zandrel::TXmlNode &right)
{
    if (left.kind != right.kind || left.name != right.name || left.text != right.text
        || left.attribute.rawText != right.attribute.rawText || left.children.size() != right.children.size())
        return pathOf(left) + QStringLiteral(": ") + describe(left) + QStringLiteral(" vs ") + describe(right);
    for (size_t i = 0; i < left.children.size(); ++i) {
        const QString difference = firstXmlDifference(*left.children[i], *right.children[i]);
        if (!difference.isEmpty())
            return difference;
    }
    return QString();
}

} // namespace grundora::test
