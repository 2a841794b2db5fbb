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

// A reference is decoded only when its name is followed by ";"; a name followed by anything else (or by nothing)
// leaves the ampersand as written, since the writer never produces that form and guessing could swallow text.
void appendXmlUnescaped(QString &out, QStringView text)
{
    const qsizetype size = text.size();
    qsizetype plainStart = 0;
    qsizetype i = text.indexOf(QLatin1Char('&'));
    while (i >= 0 && i < size - 1) {
        const QStringView rest = text.sliced(i + 1);
        qsizetype next = i + 1;
        for (const NamedReference &reference : kReferences) {
            if (!rest.startsWith(reference.name))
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
