// The element reader over the tree that any text parses to (a partial tree after a failed parse included): every
// element is walked as the exchange readers walk theirs, by position and by name, and every child text goes
// through every conversion. The direct read of short plain numbers must give what the general parse gives.

#include "fuzzsupport.h"

#include "foundation/values/numbertext.h"
#include "foundation/values/shortplainnumber.h"
#include "foundation/xml/xmlchildreader.h"
#include "foundation/xml/xmldata.h"
#include "platform/numberparse.h"
#include "platform/text.h"

#include <QSet>

#include <cstdlib>

namespace {

using zandrel::TXmlChildReader;
using zandrel::TXmlNode;

// Each conversion against the general parse of the same text: plain number text (IsPlainNumberText) parsed by
// ParseScaledNumber, whole numbers by platform::parseInt32; and the direct read itself at every count of decimals.
void checkNumbers(const TXmlChildReader &reader, std::uint16_t decimals)
{
    const QString text = reader.Text();
    const bool plain = zandrel::IsPlainNumberText(text);
    const auto general = [&](int d) {
        return plain ? zandrel::ParseScaledNumber(text, d).value_or(zandrel::NoValueInt) : zandrel::NoValueInt;
    };
    if (reader.ToFixFloat(decimals).value != general(decimals) || reader.ToDepth().value != general(5)
        || reader.ToMeter().value != general(5))
        std::abort();
    const std::optional<std::int32_t> whole = platform::parseInt32(platform::trimmedView(text));
    if (reader.ToInt(-1) != (whole && !zandrel::IsNoValue(*whole) ? *whole : -1))
        std::abort();
    const std::optional<zandrel::ShortPlainNumber> parts = zandrel::SplitShortPlainNumber(text);
    if (parts && (!plain || !zandrel::IsNumberText(text)))
        std::abort();
    for (int d = 0; d <= zandrel::MaxDecimals; ++d) {
        const std::optional<std::int64_t> direct = zandrel::ShortPlainScaled(text, d);
        if (direct.has_value() != parts.has_value())
            std::abort();
        if (direct && zandrel::ParseScaledNumber(text, d) != (zandrel::fitsStoredInt(*direct)
                                                                  ? std::optional<std::int32_t>(std::int32_t(*direct))
                                                                  : std::nullopt))
            std::abort();
    }
    if (const std::optional<std::int32_t> direct = zandrel::ShortPlainInteger(text); direct && whole != direct)
        std::abort();
}

void convertCurrent(const TXmlChildReader &reader, std::uint16_t decimals)
{
    checkNumbers(reader, decimals);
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
