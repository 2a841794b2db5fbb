// The element reader over the tree that any text parses to (a partial tree after a failed parse included): every
// element is walked as the exchange readers walk theirs, by position and by name, and every child text goes
// through every conversion.

#include "fuzzsupport.h"

#include "foundation/xml/xmlchildreader.h"
#include "foundation/xml/xmldata.h"

#include <QSet>

#include <cstdlib>

namespace {

using zandrel::TXmlChildReader;
using zandrel::TXmlNode;

void convertCurrent(const TXmlChildReader &reader, std::uint16_t decimals)
{
    reader.Text();
    reader.ToInt(-1);
    reader.ToTInt(-1).ToString();
    reader.ToDouble(-1.0);
    reader.ToFixFloat(decimals).ToString();
    reader.ToMeter().ToString();
    reader.ToDepth().ToString();
    reader.ToExponential().ToString();
}

const TXmlNode *firstNamed(const TXmlNode &element, const QString &name)
{
    for (const zandrel::TXmlNodePtr &child : element.children) {
        if (child->name == name)
            return child.get();
    }
    return nullptr;
}

void readElement(TXmlNode &element)
{
    TXmlChildReader reader(&element);
    reader.Begin(element.name + QLatin1Char('x'));
    if (!reader.Begin(element.name))
        return;
    const size_t count = element.children.size();
    // By position. Each loop is bounded by the child count: a walker that did not end would be a hang to report,
    // not one to wait for.
    std::uint16_t decimals = 0;
    for (size_t i = 0; i <= count && reader.Next(); ++i)
        convertCurrent(reader, decimals++ % 9);
    // By name, a FindNext loop per distinct name, then once more after the loop ended.
    QSet<QString> names;
    for (const zandrel::TXmlNodePtr &child : element.children)
        names.insert(child->name);
    for (const QString &name : names) {
        // Whatever the searches before it, a Find gives the first child of its name.
        if (!reader.Find(name) || reader.current != firstNamed(element, name))
            std::abort();
        convertCurrent(reader, decimals++ % 9);
        reader.restart = true;
        for (size_t i = 0; i <= count && reader.FindNext(name); ++i)
            convertCurrent(reader, decimals++ % 9);
        reader.FindNext(name);
        reader.Next();
        reader.ReadText(name, QString());
        reader.ReadInt(name, 0);
        reader.ReadDouble(name, 0.0);
    }
    reader.ReadText(QStringLiteral("?"), QString());
    reader.CheckNoMore();
    reader.WarnRequired();
    reader.WarnUndefined();
}

void walk(TXmlNode &node)
{
    for (const zandrel::TXmlNodePtr &child : node.children) {
        if (child->kind != TXmlNode::Element)
            continue;
        readElement(*child);
        walk(*child);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    grundora::fuzz::InputScope scope;
    zandrel::TXmlData document;
    document.Parse(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)), zandrel::TXmlData::Utf8);
    walk(document.document);
    return 0;
}
