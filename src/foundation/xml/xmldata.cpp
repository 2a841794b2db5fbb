/*
 * Keeps the declaration and DOCTYPE of an XML tree as ordinary top-level nodes and finds the root
 * element through them. Lookups chain: GetRootElement asks GetDocTypeRoot for a name, which reads
 * the node FindDocType returns. Nothing is cached, so each call sees the current children of the
 * document.
 */
#include "foundation/xml/xmldata.h"

#include "foundation/xml/xmlnodearena.h"

#include <QStringList>

namespace zandrel {

// The document's own node holds the arena its nodes come from; the nodes, each holding it too, may outlive the
// document.
TXmlData::TXmlData()
{
    document.mArena = XmlNodeArena::create();
}

TXmlData::~TXmlData()
{
    document.mArena->releaseCreator();
}

QString TXmlData::encodingName(int code)
{
    switch (code) {
    case Utf16BE:
        return QStringLiteral("utf-16be");
    case Utf8:
        return QStringLiteral("utf-8");
    case Utf7:
        return QStringLiteral("utf-7");
    case ShiftJis:
        return QStringLiteral("shift_jis");
    case Jis:
        return QStringLiteral("jis");
    case EucJp:
        return QStringLiteral("euc_jp");
    default:
        return QStringLiteral("utf-16");
    }
}

void TXmlData::SetDeclaration(int major, int minor, int code)
{
    // Stored as given, even for a code outside 1-7, where the declaration text falls back to
    // "utf-16".
    encodingCode = code;
    const QString xml = QStringLiteral("xml");
    TXmlNode *node = nullptr;
    // A leading "xml" node is reused, so repeated calls leave one declaration; any other first
    // node is pushed down, since XML allows the declaration only at the very start.
    if (document.children.empty())
        node = document.AddChild(xml);
    else if (document.children.front()->name == xml)
        node = document.children.front().get();
    else
        node = document.InsertChild(0, xml);
    node->kind = TXmlNode::ProcessingInstruction;
    // Replaces the whole attribute text, dropping anything else it held: 1, 0, Utf8 gives
    // version="1.0" encoding="utf-8".
    node->attribute.rawText = QStringLiteral("version=\"%1.%2\" encoding=\"%3\"")
                                  .arg(major)
                                  .arg(minor)
                                  .arg(encodingName(code));
}

void TXmlData::SetDocType(const QString &file, const QString &root)
{
    // Appended after the existing children, so call this before adding the root element. A second
    // call adds another node, and FindDocType still returns the first.
    TXmlNode *node = document.AddChild(QStringLiteral("DOCTYPE"));
    node->kind = TXmlNode::Declaration;
    node->attribute.rawText = root + QStringLiteral(" SYSTEM \"") + file + QLatin1Char('"');
}

TXmlNode *TXmlData::FindDocType()
{
    for (const TXmlNodePtr &node : document.children) {
        if (node->kind == TXmlNode::Declaration && node->name.toUpper() == QLatin1String("DOCTYPE"))
            return node.get();
    }
    return nullptr;
}

QString TXmlData::GetDocTypeRoot()
{
    const TXmlNode *docType = FindDocType();
    if (!docType)
        return QString();
    QStringList items;
    docType->attribute.GetList(items);
    return items.isEmpty() ? QString() : items.front();
}

TXmlNode *TXmlData::GetRootElement()
{
    const QString root = GetDocTypeRoot();
    if (root.isEmpty())
        return nullptr;
    for (const TXmlNodePtr &node : document.children) {
        // The name must match in letter case too, unlike the DOCTYPE keyword.
        if (node->kind == TXmlNode::Element && node->name == root)
            return node.get();
    }
    return nullptr;
}

} // namespace zandrel
