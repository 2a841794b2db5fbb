#include "foundation/xml/xmltextcodec.h"

#include "foundation/encodings/cp932codec.h"
#include "foundation/encodings/iconvcodec.h"
#include "foundation/encodings/utf8decoder.h"
#include "foundation/encodings/wordlanes.h"
#include "foundation/xml/xmldata.h"

#include <QStringEncoder>
#include <QtEndian>

namespace zandrel {

namespace {
const char *iconvName(int code)
{
    return code == TXmlData::Utf7 ? "UTF-7" : "CP932";
}

QByteArrayView byteOrderMark(int code)
{
    switch (code) {
    case TXmlData::Utf16LE:
        return QByteArrayView("\xFF\xFE", 2);
    case TXmlData::Utf16BE:
        return QByteArrayView("\xFE\xFF", 2);
    case TXmlData::Utf8:
        return QByteArrayView("\xEF\xBB\xBF", 3);
    default:
        return {};
    }
}

bool decodeUtf16(QByteArrayView bytes, bool bigEndian, QString &text, qsizetype &unmappable)
{
    const qsizetype units = bytes.size() / 2;
    if (units == 0 && !bytes.isEmpty())
        return false; // a single byte holds no character at all
    unmappable += bytes.size() % 2;
    if (units == 0)
        return true; // an empty view may carry no data pointer at all, which the copy below must not see
    text.resize(units);
    char16_t *target = reinterpret_cast<char16_t *>(text.data());
    if (bigEndian)
        qFromBigEndian<char16_t>(bytes.data(), units, target);
    else
        qFromLittleEndian<char16_t>(bytes.data(), units, target);
    return true;
}

// Code page 932 goes through the program's own tables, which give what iconv gives.
template <typename Decoder>
void decodeWhole(Decoder &decoder, QByteArrayView bytes, QString &text, qsizetype &unmappable)
{
    text.clear();
    decoder.decode(bytes, text);
    decoder.finish(text);
    unmappable += decoder.invalidCount();
}

bool decodeWithConverter(QByteArrayView bytes, int code, QString &text, qsizetype &unmappable)
{
    if (code == TXmlData::ShiftJis) {
        Cp932Decoder decoder;
        decodeWhole(decoder, bytes, text, unmappable);
        return true;
    }
    IconvDecoder decoder(iconvName(code));
    if (!decoder.isValid())
        return false;
    decodeWhole(decoder, bytes, text, unmappable);
    return true;
}

void appendUtf16(QStringView text, bool bigEndian, QByteArray &bytes)
{
    if (text.isEmpty())
        return; // the view of an empty text may carry no data pointer at all, which the copy below must not see
    const qsizetype start = bytes.size();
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
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            ++unmappable;
    }
    QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    bytes.append(encoder.encode(text));
}

bool appendWithConverter(QStringView text, int code, QByteArray &bytes, qsizetype &unmappable)
{
    // The text is XML that our reader decodes references in, so a character the encoding lacks survives as one.
    if (code == TXmlData::ShiftJis) {
        Cp932Encoder encoder(Cp932Encoder::Substitute::CharacterReference);
        encoder.encode(text, bytes);
        encoder.finish(bytes);
        unmappable += encoder.invalidCount();
        return true;
    }
    IconvEncoder encoder(iconvName(code), IconvEncoder::Substitute::CharacterReference);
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
    if (!mark.isEmpty() && bytes.startsWith(mark))
        bytes = bytes.sliced(mark.size());
    bool ok = false;
    switch (code) {
    case TXmlData::Utf16LE:
    case TXmlData::Utf16BE:
        ok = decodeUtf16(bytes, code == TXmlData::Utf16BE, text, unmapped);
        break;
    case TXmlData::Utf8:
        ok = decodeUtf8Strict(bytes, text);
        break;
    case TXmlData::Utf7:
    case TXmlData::ShiftJis:
        ok = decodeWithConverter(bytes, code, text, unmapped);
        break;
    default:
        break;
    }
    if (unmappable)
        *unmappable = unmapped;
    return ok;
}

// UTF-8, the usual case, reports in its one pass whether any line break needs mending; the other encodings take
// the separate pass.
bool decodeXmlDocumentText(QByteArrayView bytes, int code, QString &text, qsizetype *unmappable)
{
    if (code != TXmlData::Utf8) {
        if (!decodeXmlBytes(bytes, code, text, unmappable))
            return false;
        text = normalizeLineBreaks(text, LastLine::Unterminated);
        return true;
    }
    if (unmappable)
        *unmappable = 0;
    if (bytes.startsWith(byteOrderMark(TXmlData::Utf8)))
        bytes = bytes.sliced(byteOrderMark(TXmlData::Utf8).size());
    bool irregularLineBreaks = false;
    if (!decodeUtf8Strict(bytes, text, &irregularLineBreaks))
        return false;
    if (irregularLineBreaks)
        text = normalizeLineBreaks(text, LastLine::Unterminated);
    return true;
}

bool encodeXmlText(QStringView text, int code, QByteArray &bytes, qsizetype *unmappable)
{
    qsizetype unmapped = 0;
    bool ok = true;
    bytes.append(byteOrderMark(code));
    switch (code) {
    case TXmlData::Utf16LE:
    case TXmlData::Utf16BE:
        appendUtf16(text, code == TXmlData::Utf16BE, bytes);
        break;
    case TXmlData::Utf8:
        appendUtf8(text, bytes, unmapped);
        break;
    case TXmlData::Utf7:
    case TXmlData::ShiftJis:
        ok = appendWithConverter(text, code, bytes, unmapped);
        break;
    default:
        ok = false;
        break;
    }
    if (unmappable)
        *unmappable = unmapped;
    return ok;
}

namespace {
// The index of the first CR or LF at or after from, or size.
qsizetype findLineBreak(const char16_t *data, qsizetype from, qsizetype size)
{
    qsizetype i = from;
    for (; i + 4 <= size; i += 4) {
        const quint64 units = loadLanes(data + i);
        if ((zeroLanes<char16_t>(units ^ repeatedLane(u'\r')) | zeroLanes<char16_t>(units ^ repeatedLane(u'\n'))) != 0)
            break;
    }
    while (i < size && data[i] != u'\r' && data[i] != u'\n')
        ++i;
    return i;
}
} // namespace

// One pass: a text whose line breaks are all CR LF and that ends with one comes back as it is (shared).
QString normalizeLineBreaks(const QString &text, LastLine lastLine, qsizetype *lineEnds)
{
    const char16_t *data = QStringView(text).utf16();
    const qsizetype size = text.size();
    qsizetype firstChange = size;
    qsizetype ends = 0;
    for (qsizetype i = findLineBreak(data, 0, size); i < size; i = findLineBreak(data, i + 1, size)) {
        if (data[i] == u'\r' && i + 1 < size && data[i + 1] == u'\n') {
            ++i;
            ++ends;
            continue;
        }
        firstChange = i;
        break;
    }
    const bool endsWithBreak = size > 0 && (data[size - 1] == u'\n' || data[size - 1] == u'\r');
    const bool terminate = lastLine == LastLine::Terminated && size > 0 && !endsWithBreak;
    if (firstChange == size && !terminate) {
        if (lineEnds)
            *lineEnds = ends;
        return text;
    }
    QString out;
    out.reserve(size + (size - firstChange) / 16 + 2);
    qsizetype runStart = 0;
    for (qsizetype i = firstChange; i < size; i = findLineBreak(data, i + 1, size)) {
        const char16_t c = data[i];
        out.append(QStringView(text).sliced(runStart, i - runStart));
        out.append(QLatin1String("\r\n"));
        ++ends;
        if (c == u'\r' && i + 1 < size && data[i + 1] == u'\n')
            ++i;
        runStart = i + 1;
    }
    out.append(QStringView(text).sliced(runStart));
    if (terminate) {
        out.append(QLatin1String("\r\n"));
        ++ends;
    }
    if (lineEnds)
        *lineEnds = ends;
    return out;
}

} // namespace zandrel
