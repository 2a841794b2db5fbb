#include "foundation/xml/xmlattribute.h"

#include "foundation/xml/xmlescape.h"
#include "platform/text.h"

namespace zandrel {

namespace {
// The four blanks XML allows between attributes and around "=": a writer may put each attribute on a line of its own.
bool isAttributeBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

bool isAttributeQuote(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

// Tracks the quoted stretches of an attribute text: a quote outside a stretch opens one, and the same quote closes
// it. XML has no escape inside a value: a backslash before the quote is a character of the value ("C:\").
class QuoteTracker
{
public:
    // Feeds the character at index i; afterwards isInside() tells whether i lay inside a stretch (the opening and
    // the closing quote count as inside).
    void feed(QStringView text, qsizetype i)
    {
        const QChar c = text[i];
        if (mQuote.isNull()) {
            if (isAttributeQuote(c))
                mQuote = c;
            mWasInside = !mQuote.isNull();
            return;
        }
        mWasInside = true;
        if (c == mQuote)
            mQuote = QChar();
    }
    bool wasInside() const { return mWasInside; }

private:
    QChar mQuote;
    bool mWasInside = false;
};

bool nameMatchesAt(QStringView text, qsizetype position, QStringView name)
{
    if (!text.sliced(position).startsWith(name))
        return false;
    const qsizetype after = position + name.size();
    return after < text.size() && (isAttributeBlank(text[after]) || text[after] == QLatin1Char('='));
}

// The value that follows a matched name, or false when its "=", its opening quote or its closing quote is missing.
bool valueAfterName(QStringView text, qsizetype after, qsizetype &start, qsizetype &end)
{
    const qsizetype size = text.size();
    qsizetype i = after;
    while (i < size && isAttributeBlank(text[i]))
        ++i;
    if (i >= size || text[i] != QLatin1Char('='))
        return false;
    ++i;
    while (i < size && isAttributeBlank(text[i]))
        ++i;
    if (i >= size || !isAttributeQuote(text[i]))
        return false;
    const qsizetype close = text.indexOf(text[i], i + 1);
    if (close < 0)
        return false;
    start = i + 1;
    end = close - 1;
    return true;
}
} // namespace

// The candidates are the start of the text and each position right after a blank outside the quoted stretches;
// the first candidate where the name stands (followed by a blank or "=") decides, even when no value follows it.
bool TXmlAttribute::Find(QStringView name, qsizetype &start, qsizetype &end) const
{
    const QStringView text = rawText;
    QuoteTracker quotes;
    bool candidate = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (candidate && nameMatchesAt(text, i, name))
            return valueAfterName(text, i + name.size(), start, end);
        quotes.feed(text, i);
        candidate = isAttributeBlank(text[i]) && !quotes.wasInside();
    }
    return false;
}

QString TXmlAttribute::GetValue(QStringView name) const
{
    qsizetype start = 0;
    qsizetype end = 0;
    if (!Find(name, start, end))
        return QString();
    return XmlUnescape(rawText.mid(start, end - start + 1));
}

void TXmlAttribute::SetValue(QStringView name, const QString &value)
{
    QString escaped = XmlEscape(value);
    // A tab or line break written as it is would read back as a space (XML normalises an attribute's value): as
    // a reference it reads back as itself.
    if (escaped.contains(QLatin1Char('\t')) || escaped.contains(QLatin1Char('\n'))
        || escaped.contains(QLatin1Char('\r'))) {
        escaped.replace(QLatin1Char('\t'), QLatin1String("&#9;"));
        escaped.replace(QLatin1Char('\n'), QLatin1String("&#10;"));
        escaped.replace(QLatin1Char('\r'), QLatin1String("&#13;"));
    }
    qsizetype start = 0;
    qsizetype end = 0;
    if (Find(name, start, end)) {
        rawText.replace(start, end - start + 1, escaped);
        return;
    }
    // One allocation for the whole attribute instead of one per piece appended.
    rawText.reserve(rawText.size() + 1 + name.size() + escaped.size() + 3);
    if (!rawText.isEmpty())
        rawText.append(QLatin1Char(' '));
    rawText.append(name);
    rawText.append(QLatin1String("=\""));
    rawText.append(escaped);
    rawText.append(QLatin1Char('"'));
}

// Each blank XML allows cuts (a DOCTYPE may be written over lines); each piece is trimmed of the characters up to
// U+0020 and empty pieces are dropped.
void TXmlAttribute::GetList(QStringList &list) const
{
    const QStringView text = rawText;
    QuoteTracker quotes;
    qsizetype pieceStart = 0;
    auto takePiece = [&](qsizetype pieceEnd) {
        const QStringView piece = platform::trimmedView(text.sliced(pieceStart, pieceEnd - pieceStart));
        if (!piece.isEmpty())
            list.append(piece.toString());
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        quotes.feed(text, i);
        if (isAttributeBlank(text[i]) && !quotes.wasInside()) {
            takePiece(i);
            pieceStart = i + 1;
        }
    }
    takePiece(text.size());
}

QString xmlAttributeTextWithValueBlanksAsSpaces(QStringView rawText)
{
    QString text;
    text.reserve(rawText.size());
    QuoteTracker quotes;
    for (qsizetype i = 0; i < rawText.size(); ++i) {
        quotes.feed(rawText, i);
        const QChar c = rawText[i];
        // The quotes of a value count as inside it, and a blank is never one.
        if (!quotes.wasInside() || (c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))) {
            text.append(c);
            continue;
        }
        text.append(QLatin1Char(' '));
        if (c == QLatin1Char('\r') && i + 1 < rawText.size() && rawText[i + 1] == QLatin1Char('\n'))
            ++i;
    }
    return text;
}

} // namespace zandrel
