#include "foundation/xml/xmlescape.h"

namespace zandrel {

namespace {
// The reference for c, or an empty view when c is written as it is.
QStringView referenceFor(char16_t c)
{
    switch (c) {
    case u'"':
        return u"&quot;";
    case u'&':
        return u"&amp;";
    case u'\'':
        return u"&apos;";
    case u'<':
        return u"&lt;";
    case u'>':
        return u"&gt;";
    default:
        return {};
    }
}

bool isSpecial(char16_t c)
{
    return c == u'"' || c == u'&' || c == u'\'' || c == u'<' || c == u'>';
}

struct NamedReference
{
    QStringView name;
    QChar character;
};

// Tried in this order; the first name that matches wins.
constexpr NamedReference kReferences[] = {
    {u"amp", QLatin1Char('&')}, {u"apos", QLatin1Char('\'')}, {u"gt", QLatin1Char('>')},
    {u"lt", QLatin1Char('<')},  {u"quot", QLatin1Char('"')},
};
} // namespace

void appendXmlEscaped(QString &out, QStringView text)
{
    const char16_t *data = QStringView(text).utf16();
    const qsizetype size = text.size();
    qsizetype plainStart = 0;
    for (qsizetype i = 0; i < size; ++i) {
        if (!isSpecial(data[i]))
            continue;
        out.append(text.sliced(plainStart, i - plainStart));
        out.append(referenceFor(data[i]));
        plainStart = i + 1;
    }
    out.append(text.sliced(plainStart));
}

QString XmlEscape(const QString &text)
{
    const char16_t *data = QStringView(text).utf16();
    qsizetype first = 0;
    while (first < text.size() && !isSpecial(data[first]))
        ++first;
    if (first == text.size())
        return text;
    QString out;
    out.reserve(text.size() + 16);
    appendXmlEscaped(out, text);
    return out;
}

namespace {
// A character a reference may stand for: what XML allows in a document (no NUL, no other C0 control than tab and
// the line ends, no surrogate, not U+FFFE or U+FFFF).
bool isDocumentCharacter(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

// The numeric reference at the start of rest ("#65;" or "#x41;", after the ampersand): its character and length
// (";" included), or length 0 when rest holds none.
struct NumericReference
{
    char32_t character = 0;
    qsizetype length = 0;
};

NumericReference numericReference(QStringView rest)
{
    if (rest.size() < 3 || rest[0] != QLatin1Char('#'))
        return {};
    const bool hexadecimal = rest[1] == QLatin1Char('x');
    const int base = hexadecimal ? 16 : 10;
    qsizetype i = hexadecimal ? 2 : 1;
    const qsizetype firstDigit = i;
    char32_t value = 0;
    for (; i < rest.size(); ++i) {
        const char16_t c = rest[i].unicode();
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (hexadecimal && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (hexadecimal && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        if (digit < 0)
            break;
        value = value * base + char32_t(digit);
        if (value > 0x10FFFF)
            return {}; // also stops the value from growing without end on a long run of digits
    }
    if (i == firstDigit || i >= rest.size() || rest[i] != QLatin1Char(';') || !isDocumentCharacter(value))
        return {};
    return {value, i + 1};
}
} // namespace

qsizetype xmlDecodedReferenceLength(QStringView text)
{
    if (text.size() < 3 || text[0] != QLatin1Char('&'))
        return 0;
    const QStringView rest = text.sliced(1);
    if (const NumericReference numeric = numericReference(rest); numeric.length > 0)
        return 1 + numeric.length;
    for (const NamedReference &reference : kReferences) {
        const qsizetype after = reference.name.size();
        if (rest.startsWith(reference.name) && after < rest.size() && rest[after] == QLatin1Char(';'))
            return 1 + after + 1;
    }
    return 0;
}

// A reference is decoded only when it is complete: a name followed by ";", or "#" with decimal digits or "#x"
// with hexadecimal ones, then ";", standing for a character a document may hold. Anything else leaves the
// ampersand as written, since the writer never produces that form and guessing could swallow text. One pass:
// "&amp;#65;" gives "&#65;", never "A".
void appendXmlUnescaped(QString &out, QStringView text)
{
    const qsizetype size = text.size();
    qsizetype plainStart = 0;
    qsizetype i = text.indexOf(QLatin1Char('&'));
    while (i >= 0 && i < size - 1) {
        const QStringView rest = text.sliced(i + 1);
        qsizetype next = i + 1;
        if (const NumericReference numeric = numericReference(rest); numeric.length > 0) {
            out.append(text.sliced(plainStart, i - plainStart));
            const char32_t character[] = {numeric.character};
            out.append(QString::fromUcs4(character, 1));
            next = i + 1 + numeric.length;
            plainStart = next;
        }
        for (const NamedReference &reference : kReferences) {
            if (next != i + 1 || !rest.startsWith(reference.name))
                continue;
            const qsizetype after = reference.name.size();
            if (after < rest.size() && rest[after] == QLatin1Char(';')) {
                out.append(text.sliced(plainStart, i - plainStart));
                out.append(reference.character);
                next = i + 1 + after + 1;
                plainStart = next;
            }
            break;
        }
        i = text.indexOf(QLatin1Char('&'), next);
    }
    out.append(text.sliced(plainStart));
}

QString XmlUnescape(const QString &text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    QString out;
    out.reserve(text.size());
    appendXmlUnescaped(out, text);
    return out;
}

} // namespace zandrel
