/*
 * Converts text between bytes and QString for five numbered encodings, and rewrites line breaks as
 * CR LF. decodeXmlBytes strips a byte order mark and encodeXmlText writes one; each then hands the
 * work to a helper chosen by the code. UTF-16 and UTF-8 go through Qt, UTF-7 and Shift-JIS through
 * iconv. What could not be converted is counted apart from the success result, but malformed UTF-8
 * input fails outright instead of being counted.
 */
#include "foundation/xmltextcodec.h"

#include "foundation/iconvcodec.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QtEndian>

#include <cstring>

namespace zandrel {

namespace {
constexpr int kUtf16LE = 1;
constexpr int kUtf16BE = 2;
constexpr int kUtf8 = 3;
constexpr int kUtf7 = 4;
constexpr int kShiftJis = 5;

// Each code but kUtf7 yields CP932, so the callers pass only kUtf7 or kShiftJis.
const char *iconvName(int code)
{
    return code == kUtf7 ? "UTF-7" : "CP932";
}

QByteArrayView byteOrderMark(int code)
{
    switch (code) {
    case kUtf16LE:
        return QByteArrayView("\xFF\xFE", 2);
    case kUtf16BE:
        return QByteArrayView("\xFE\xFF", 2);
    case kUtf8:
        return QByteArrayView("\xEF\xBB\xBF", 3);
    default:
        return {};
    }
}

bool decodeUtf16(QByteArrayView bytes, bool bigEndian, QString &text, qsizetype &unmappable)
{
    // Units are copied without checking surrogates. Five bytes give two units and one leftover
    // byte, which is counted as unmappable.
    const qsizetype units = bytes.size() / 2;
    if (units == 0 && !bytes.isEmpty())
        return false; // a single byte holds no character at all
    unmappable += bytes.size() % 2;
    text.resize(units);
    char16_t *target = reinterpret_cast<char16_t *>(text.data());
    if (bigEndian)
        qFromBigEndian<char16_t>(bytes.data(), units, target);
    else
        qFromLittleEndian<char16_t>(bytes.data(), units, target);
    return true;
}

bool decodeUtf8(QByteArrayView bytes, QString &text)
{
    // Stateless: a sequence cut off by the end is an error too. A second mark after the skipped one is a character.
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    // decode() only returns a proxy; the conversion runs on the assignment, so hasError() has to
    // be asked after it.
    text = decoder.decode(bytes);
    if (!decoder.hasError())
        return true;
    text.clear();
    return false;
}

bool decodeWithIconv(QByteArrayView bytes, int code, QString &text, qsizetype &unmappable)
{
    IconvDecoder decoder(iconvName(code));
    if (!decoder.isValid())
        return false;
    text.clear();
    decoder.decode(bytes, text);
    decoder.finish(text);
    unmappable += decoder.invalidCount();
    return true;
}

void appendUtf16(QStringView text, bool bigEndian, QByteArray &bytes)
{
    const qsizetype start = bytes.size();
    // Grown before the data pointer is taken, as this may move the buffer. Three characters behind
    // a two-byte mark extend it from 2 to 8 bytes.
    bytes.resize(start + text.size() * 2);
    if (bigEndian)
        qToBigEndian<char16_t>(text.utf16(), text.size(), bytes.data() + start);
    else
        qToLittleEndian<char16_t>(text.utf16(), text.size(), bytes.data() + start);
}

void appendUtf8(QStringView text, QByteArray &bytes, qsizetype &unmappable)
{
    // Only lone surrogates cannot be written; each becomes U+FFFD.
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A proper pair is stepped over as one: D83D DE00 counts nothing, while D800 before a
        // letter, or a high half at the very end, counts one.
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            ++unmappable;
    }
    // Stateless, so a high surrogate at the end is replaced at once and not held back for a next
    // call.
    QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    bytes.append(encoder.encode(text));
}

bool appendWithIconv(QStringView text, int code, QByteArray &bytes, qsizetype &unmappable)
{
    IconvEncoder encoder(iconvName(code));
    if (!encoder.isValid())
        return false;
    encoder.encode(text, bytes);
    encoder.finish(bytes);
    unmappable += encoder.invalidCount();
    return true;
}
} // namespace

bool decodeXmlBytes(QByteArrayView bytes, int code, QString &text, qsizetype *unmappable)
{
    qsizetype unmapped = 0;
    text.clear();
    const QByteArrayView mark = byteOrderMark(code);
    // Only the mark of the given code is removed, and only once: FE FF in front of little-endian
    // data stays as a character.
    if (!mark.isEmpty() && bytes.startsWith(mark))
        bytes = bytes.sliced(mark.size());
    bool ok = false;
    switch (code) {
    case kUtf16LE:
    case kUtf16BE:
        ok = decodeUtf16(bytes, code == kUtf16BE, text, unmapped);
        break;
    case kUtf8:
        ok = decodeUtf8(bytes, text);
        break;
    case kUtf7:
    case kShiftJis:
        ok = decodeWithIconv(bytes, code, text, unmapped);
        break;
    default:
        break;
    }
    // Set on failure too; null when the caller does not want the count.
    if (unmappable)
        *unmappable = unmapped;
    return ok;
}

// Appends to bytes and keeps what they hold. A false result leaves them unchanged, since the codes
// that can fail have no mark.
bool encodeXmlText(QStringView text, int code, QByteArray &bytes, qsizetype *unmappable)
{
    qsizetype unmapped = 0;
    bool ok = true;
    bytes.append(byteOrderMark(code));
    switch (code) {
    case kUtf16LE:
    case kUtf16BE:
        appendUtf16(text, code == kUtf16BE, bytes);
        break;
    case kUtf8:
        appendUtf8(text, bytes, unmapped);
        break;
    case kUtf7:
    case kShiftJis:
        ok = appendWithIconv(text, code, bytes, unmapped);
        break;
    default:
        ok = false;
        break;
    }
    if (unmappable)
        *unmappable = unmapped;
    return ok;
}

// One pass: a text whose line breaks are all CR LF and that ends with one comes back as it is (shared).
QString normalizeLineBreaks(const QString &text)
{
    const char16_t *data = QStringView(text).utf16();
    const qsizetype size = text.size();
    qsizetype firstChange = size;
    for (qsizetype i = 0; i < size; ++i) {
        if (data[i] == u'\r' && i + 1 < size && data[i + 1] == u'\n') {
            ++i;
            continue;
        }
        if (data[i] == u'\r' || data[i] == u'\n') {
            firstChange = i;
            break;
        }
    }
    const bool endsWithBreak = size > 0 && (data[size - 1] == u'\n' || data[size - 1] == u'\r');
    if (firstChange == size && (size == 0 || endsWithBreak))
        return text;
    QString out;
    out.reserve(size + (size - firstChange) / 16 + 2);
    // Starts at 0, not at firstChange, so the first append also carries over the untouched
    // beginning.
    qsizetype runStart = 0;
    for (qsizetype i = firstChange; i < size; ++i) {
        const char16_t c = data[i];
        if (c != u'\r' && c != u'\n')
            continue;
        out.append(QStringView(text).sliced(runStart, i - runStart));
        out.append(QLatin1String("\r\n"));
        // A CR LF behind the first change is one break, not two.
        if (c == u'\r' && i + 1 < size && data[i + 1] == u'\n')
            ++i;
        runStart = i + 1;
    }
    out.append(QStringView(text).sliced(runStart));
    if (!endsWithBreak)
        out.append(QLatin1String("\r\n"));
    return out;
}

} // namespace zandrel
