// The XML text parser on any text, then everything the program does with a parsed tree that the text controls:
// the attribute scans, the DOCTYPE lookup, the writer, and a parse of what the writer wrote.

#include "fuzzsupport.h"

#include "foundation/xml/xmldata.h"

#include <QStringList>

namespace {

using zandrel::TXmlNode;

// The attribute items are listed once, and the names of the first, the middle and the last item are looked up, which
// runs the quote tracking of both scans over the whole text. Each item looked up again would make an element of many
// attributes cost their square, a hang the program (which looks up each attribute it reads once) does not have.
void readAttributes(const TXmlNode &node)
{
    QStringList items;
    node.attribute.GetList(items);
    if (items.isEmpty())
        return;
    for (const qsizetype index : {qsizetype(0), items.size() / 2, items.size() - 1}) {
        const QString &item = items[index];
        const qsizetype equals = item.indexOf(QLatin1Char('='));
        node.attribute.GetValue(equals < 0 ? QStringView(item) : QStringView(item).first(equals));
    }
}

void walk(const TXmlNode &node)
{
    for (const zandrel::TXmlNodePtr &child : node.children) {
        readAttributes(*child);
        walk(*child);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    grundora::fuzz::InputScope scope;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    zandrel::TXmlData document;
    const bool parsed = document.Parse(text, zandrel::TXmlData::Utf8);
    // A failed parse leaves a partial tree, which must still be safe to walk and write.
    walk(document.document);
    document.GetRootElement();
    QString written;
    document.ToText(written, QStringLiteral("  "), (size & 1) != 0);
    if (parsed) {
        zandrel::TXmlData again;
        again.Parse(written, zandrel::TXmlData::Utf8);
    }
    return 0;
}
