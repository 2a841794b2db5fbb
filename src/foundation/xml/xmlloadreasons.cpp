#include "foundation/xml/xmlloadreasons.h"

#include "foundation/encodings/cp932codec.h"
#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlencodingdetection.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>

namespace zandrel {

namespace {

const QString kReplacement = QString(QChar::ReplacementCharacter);

bool isLeadByte932(uchar byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool isBlankByte(uchar byte)
{
    return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n';
}

// Byte positions are told the way a person counts them: the first byte is byte 1.
QString bytePosition(qsizetype offset)
{
    return QStringLiteral("%1バイト目").arg(offset + 1);
}

QString hexOf(QByteArrayView bytes)
{
    return QString::fromLatin1(bytes.toByteArray().toHex(' ').toUpper());
}

// Decodes pieces of code page 932 text one after the other and tells how many characters of each were no
// character; a piece ends the input, so nothing waits from one piece to the next.
class TPieceDecoder
{
public:
    qsizetype invalidIn(QByteArrayView piece)
    {
        const qsizetype before = mDecoder.invalidCount();
        mText.clear();
        mDecoder.decode(piece, mText);
        mDecoder.finish(mText);
        return mDecoder.invalidCount() - before;
    }
    QString text(QByteArrayView piece)
    {
        mText.clear();
        mDecoder.decode(piece, mText);
        mDecoder.finish(mText);
        return mText;
    }

private:
    Cp932Decoder mDecoder;
    QString mText;
};

// The offset just after the next LF at or after from, or the end. A line feed is never the second byte of a
// character, so text cut there decodes as it does whole.
qsizetype afterLineFeed(std::string_view text, qsizetype from)
{
    const size_t found = text.find('\n', size_t(from));
    return found == std::string_view::npos ? qsizetype(text.size()) : qsizetype(found) + 1;
}

// The offsets of the bytes in line that the decoder replaces, found as it reads: a lead byte with the byte after
// it when the two make a character, otherwise the lead byte alone, and the next byte begins anew.
void collectUndecodable(TPieceDecoder &decoder, QByteArrayView line, qsizetype base, std::vector<qsizetype> &offsets)
{
    const auto *data = reinterpret_cast<const uchar *>(line.data());
    qsizetype p = 0;
    while (p < line.size()) {
        if (data[p] < 0x80) {
            ++p;
            continue;
        }
        const qsizetype length = isLeadByte932(data[p]) ? 2 : 1;
        if (p + length <= line.size() && decoder.invalidIn(line.sliced(p, length)) == 0) {
            p += length;
            continue;
        }
        offsets.push_back(base + p);
        ++p;
    }
}

// Where each of the sorted offsets stands: the name of the innermost element open there, or of the tag it lies
// in. Markup characters are below 0x40 and so never the second byte of a code page 932 character; only a CDATA
// section's end may be missed, which names the wrong element at worst.
std::vector<QByteArray> elementsAt(std::string_view text, const std::vector<qsizetype> &offsets)
{
    std::vector<QByteArray> names(offsets.size());
    std::vector<QByteArray> open;
    std::size_t next = 0;
    const auto assignBefore = [&](qsizetype end, const QByteArray &name) {
        while (next < offsets.size() && offsets[next] < end)
            names[next++] = name;
    };
    const auto endOf = [&](qsizetype from, std::string_view closing) {
        const size_t found = text.find(closing, size_t(from));
        return found == std::string_view::npos ? qsizetype(text.size()) : qsizetype(found + closing.size());
    };
    const auto top = [&] { return open.empty() ? QByteArray() : open.back(); };
    const qsizetype size = qsizetype(text.size());
    qsizetype i = 0;
    while (i < size && next < offsets.size()) {
        const size_t found = text.find('<', size_t(i));
        const qsizetype tag = found == std::string_view::npos ? size : qsizetype(found);
        assignBefore(tag, top());
        if (tag >= size)
            break;
        const std::string_view rest = text.substr(size_t(tag));
        qsizetype end = size;
        QByteArray name = top();
        if (rest.starts_with("<!--")) {
            end = endOf(tag + 4, "-->");
        } else if (rest.starts_with("<![CDATA[")) {
            end = endOf(tag + 9, "]]>");
        } else if (rest.starts_with("<?")) {
            end = endOf(tag + 2, "?>");
        } else if (rest.starts_with("<!")) {
            end = endOf(tag + 2, ">");
        } else {
            const bool closing = rest.starts_with("</");
            qsizetype nameEnd = tag + (closing ? 2 : 1);
            while (nameEnd < size && !isBlankByte(uchar(text[size_t(nameEnd)])) && text[size_t(nameEnd)] != '/'
                   && text[size_t(nameEnd)] != '>')
                ++nameEnd;
            const qsizetype nameStart = tag + (closing ? 2 : 1);
            name = QByteArray(text.data() + nameStart, nameEnd - nameStart);
            // A quoted attribute value may hold ">".
            char quote = 0;
            end = nameEnd;
            while (end < size && (quote || text[size_t(end)] != '>')) {
                const char c = text[size_t(end)];
                if (quote && c == quote)
                    quote = 0;
                else if (!quote && (c == '"' || c == '\''))
                    quote = c;
                ++end;
            }
            const bool selfClosing = end > nameEnd && end < size && text[size_t(end) - 1] == '/';
            end = std::min(end + 1, size);
            if (closing) {
                // An end tag closes its element and whatever was left open inside it.
                const auto match = std::find(open.rbegin(), open.rend(), name);
                if (match != open.rend())
                    open.erase(std::prev(match.base()), open.end());
                else if (!open.empty())
                    open.pop_back();
            }
            assignBefore(end, name);
            if (!closing && !selfClosing)
                open.push_back(name);
            i = end;
            continue;
        }
        assignBefore(end, name);
        i = end;
    }
    while (next < offsets.size())
        names[next++] = top();
    return names;
}

// The first ill-formed sequence of UTF-8 bytes: its offset, and whether it is a character that the end cut off.
struct TUtf8Fault
{
    qsizetype offset = 0;
    bool cutByEnd = false;
};

std::optional<TUtf8Fault> firstUtf8Fault(QByteArrayView bytes)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        const uchar lead = data[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        qsizetype length = 0;
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF)
            length = 3;
        else if (lead >= 0xF0 && lead <= 0xF4)
            length = 4;
        else
            return TUtf8Fault{i, false};
        for (qsizetype k = 1; k < length; ++k) {
            if (i + k >= size)
                return TUtf8Fault{i, true};
            const uchar c = data[i + k];
            uchar low = 0x80;
            uchar high = 0xBF;
            if (k == 1) {
                // No overlong forms, no surrogates, nothing above U+10FFFF.
                if (lead == 0xE0)
                    low = 0xA0;
                else if (lead == 0xED)
                    high = 0x9F;
                else if (lead == 0xF0)
                    low = 0x90;
                else if (lead == 0xF4)
                    high = 0x8F;
            }
            if (c < low || c > high)
                return TUtf8Fault{i, false};
        }
        i += length;
    }
    return std::nullopt;
}

QString elementPrefix(const QString &element)
{
    return element.isEmpty() ? QString() : element + QStringLiteral("の");
}

// The UTF-8 reason for fault, found at offset in bytes.
QString utf8FaultReason(QByteArrayView bytes, qsizetype offset, const TUtf8Fault &fault)
{
    if (fault.cutByEnd)
        return QStringLiteral("UTF-8の文字の途中でファイルが終わっています（%1から）").arg(bytePosition(offset));
    return QStringLiteral("UTF-8として読めないバイトがあります（%1: %2）")
        .arg(bytePosition(offset), hexOf(bytes.sliced(offset, 1)));
}

// The detection finds the "<" of a file only after at most this many leading spaces, and only at this offset or
// before.
constexpr qsizetype kMostLeadingSpaces = 127;
constexpr qsizetype kLastLooked = 254;

qsizetype leadingSpaces(QByteArrayView bytes)
{
    qsizetype spaces = 0;
    while (spaces < bytes.size() && bytes[spaces] == ' ')
        ++spaces;
    return spaces;
}

// The bytes at offset that code page 932 would read as one character (a lead byte with its second byte, or one
// byte), and whether they are one.
QByteArrayView cp932CharacterAt(QByteArrayView bytes, qsizetype offset, bool &isCharacter)
{
    const qsizetype length = isLeadByte932(uchar(bytes[offset])) ? std::min<qsizetype>(2, bytes.size() - offset) : 1;
    const QByteArrayView character = bytes.sliced(offset, length);
    isCharacter = countCp932Invalid(character) == 0;
    return character;
}

// Why a file that starts with "<" was not settled on an encoding: the detection ruled out each encoding on some
// byte of its first 256. The reading that goes further before its bad byte is the one told, so that a UTF-8 file
// with a stray byte hears what its declared twin hears; a tie goes to UTF-8 unless the bytes are a code page 932
// character (an extension character the detection does not take for Shift_JIS). declaration, when not empty, says
// how the file's declaration failed it (it named UTF-16) and comes first instead of "no declaration".
QString undeclaredTagFileReason(QByteArrayView bytes, const QString &declaration = {})
{
    const QString opening = declaration.isEmpty() ? QStringLiteral("文字コードの宣言がなく、") : declaration + u'。';
    const std::optional<TUtf8Fault> utf8 = firstUtf8Fault(bytes);
    const int shiftJis = firstNonShiftJisOffset(bytes);
    const QString utf8Opening = declaration.isEmpty() ? QString() : opening;
    if (shiftJis < 0)
        return utf8 ? utf8Opening + utf8FaultReason(bytes, utf8->offset, *utf8)
                    : opening + QStringLiteral("文字コードを判別できません");
    bool isCharacter = false;
    const QByteArrayView character = cp932CharacterAt(bytes, shiftJis, isCharacter);
    if (utf8 && (utf8->offset > shiftJis || (utf8->offset == shiftJis && !isCharacter)))
        return utf8Opening + utf8FaultReason(bytes, utf8->offset, *utf8);
    return opening + QStringLiteral("Shift_JISと判別できないバイトがあります（%1: %2）")
                         .arg(bytePosition(shiftJis), hexOf(character));
}

QString encodingName(int code)
{
    switch (code) {
    case TXmlData::Utf16LE:
        return QStringLiteral("UTF-16");
    case TXmlData::Utf16BE:
        return QStringLiteral("UTF-16BE");
    case TXmlData::Utf8:
        return QStringLiteral("UTF-8");
    case TXmlData::Utf7:
        return QStringLiteral("UTF-7");
    case TXmlData::ShiftJis:
        return QStringLiteral("Shift_JIS");
    case TXmlData::Jis:
        return QStringLiteral("ISO-2022-JP");
    case TXmlData::EucJp:
        return QStringLiteral("EUC-JP");
    default:
        return {};
    }
}

constexpr QByteArrayView kJisEscape("\x1B$B", 3);

// The offset of the first byte of bytes that does not fit the declared encoding, the bytes having been read as
// code: for a declared UTF-8 the first byte that is no UTF-8; for a declared Shift_JIS read as UTF-8 the first
// character of more than one byte (which code page 932 would read as other characters), else the first byte it
// cannot read; for EUC-JP the first byte outside its pairs; for JIS the first byte above seven bits; for UTF-16
// (named in a file of single bytes) the second byte, which is not the zero byte of a UTF-16 "<" or blank. Read as
// JIS, the first ESC $ B.
qsizetype firstUnfittingOffset(QByteArrayView bytes, int declared, int code)
{
    qsizetype offset = -1;
    if (code == TXmlData::Jis) {
        offset = bytes.indexOf(kJisEscape);
    } else if (declared == TXmlData::Utf8) {
        if (const std::optional<TUtf8Fault> fault = firstUtf8Fault(bytes))
            offset = fault->offset;
    } else if (declared == TXmlData::ShiftJis && code != TXmlData::Utf8) {
        const std::vector<TUndecodableBytes> undecodable = findUndecodableShiftJis(bytes);
        if (!undecodable.empty())
            offset = undecodable.front().offset;
    } else if (declared == TXmlData::EucJp) {
        offset = firstNonEucJpOffset(bytes);
    } else if (declared == TXmlData::Utf16LE || declared == TXmlData::Utf16BE) {
        offset = 1;
    }
    if (offset < 0)
        offset = std::max<qsizetype>(firstHighByteOffset(bytes), 0);
    return std::min(offset, bytes.size() - 1);
}

// The bytes of the character of code that starts at offset (the escape for JIS).
QByteArrayView characterAt(QByteArrayView bytes, qsizetype offset, int code)
{
    const uchar lead = uchar(bytes[offset]);
    qsizetype length = 1;
    if (code == TXmlData::Jis && bytes.sliced(offset).startsWith(kJisEscape))
        length = kJisEscape.size();
    else if (code == TXmlData::Utf8 && lead >= 0xC2 && lead <= 0xF4)
        length = lead < 0xE0 ? 2 : (lead < 0xF0 ? 3 : 4);
    else if (code == TXmlData::ShiftJis && isLeadByte932(lead))
        length = 2;
    else if (code == TXmlData::EucJp && (lead == 0x8E || (lead >= 0xA1 && lead <= 0xFE)))
        length = 2;
    return bytes.sliced(offset, std::min(length, bytes.size() - offset));
}

// How a reason names the first character of a file that the detection does not start on: a line break or a tab
// by its name, anything else as itself.
QString firstCharacterWord(char16_t unit)
{
    if (unit == u'\n' || unit == u'\r')
        return QStringLiteral("改行");
    if (unit == u'\t')
        return QStringLiteral("タブ");
    return QStringLiteral("「%1」").arg(QString(QChar(unit)));
}

// Whether a unit may stand in a text: no zero, no control character but a blank.
bool isTextUnit(char16_t unit)
{
    return unit != 0 && unit != 0x7F && (unit >= 0x20 || isBlankByte(uchar(unit)));
}

// The UTF-16 unit k of bytes in the byte order of code (TXmlData::Utf16LE or Utf16BE).
char16_t utf16Unit(QByteArrayView bytes, qsizetype k, int code)
{
    const uchar first = uchar(bytes[2 * k]);
    const uchar second = uchar(bytes[2 * k + 1]);
    return code == TXmlData::Utf16LE ? char16_t(first | second << 8) : char16_t(first << 8 | second);
}

// The UTF-16 encoding (TXmlData::Utf16LE or Utf16BE) that the first 256 bytes read as text in, units of seven
// bits among them (the zero bytes the detection looks for before "<" or a space); where both read so, the one
// with more such units, as markup has. 0 when they read as neither.
int utf16WithoutMark(QByteArrayView bytes)
{
    const qsizetype units = std::min<qsizetype>(bytes.size(), 256) / 2;
    int chosen = 0;
    qsizetype mostSevenBit = 0;
    for (const int code : {int(TXmlData::Utf16LE), int(TXmlData::Utf16BE)}) {
        bool text = true;
        qsizetype sevenBit = 0;
        for (qsizetype k = 0; k < units && text; ++k) {
            const char16_t unit = utf16Unit(bytes, k, code);
            text = isTextUnit(unit);
            sevenBit += unit < 0x80 ? 1 : 0;
        }
        if (text && sevenBit > mostSevenBit) {
            chosen = code;
            mostSevenBit = sevenBit;
        }
    }
    return chosen;
}

// Whether the first 256 bytes read as UTF-32 text in the byte order asked for (each four bytes a character of text,
// the highest of them zero).
bool isUtf32Text(QByteArrayView bytes, bool bigEndian)
{
    const qsizetype characters = std::min<qsizetype>(bytes.size(), 256) / 4;
    for (qsizetype k = 0; k < characters; ++k) {
        const auto *data = reinterpret_cast<const uchar *>(bytes.data() + 4 * k);
        const uchar highest = bigEndian ? data[0] : data[3];
        const char32_t character = bigEndian ? char32_t(data[1]) << 16 | char32_t(data[2]) << 8 | data[3]
                                             : char32_t(data[2]) << 16 | char32_t(data[1]) << 8 | data[0];
        if (highest != 0 || character > 0x10FFFF || (character < 0x10000 && !isTextUnit(char16_t(character))))
            return false;
    }
    return characters > 0;
}

// The reason for a file in UTF-32, which the loader does not read: with its mark (00 00 FE FF, FF FE 00 00) or
// without it, in either byte order (the zero bytes of its characters no UTF-16 text has), declared or not. Empty for
// other files.
QString utf32Reason(QByteArrayView bytes)
{
    if (bytes.size() < 4)
        return {};
    if (bytes.startsWith(QByteArrayView("\0\0\xFE\xFF", 4)) || startsAsUtf32LittleEndian(bytes)
        || isUtf32Text(bytes, true) || isUtf32Text(bytes, false))
        return QStringLiteral("UTF-32のファイルのようです。UTF-32は読めません（1バイト目: %1）").arg(hexOf(bytes.first(4)));
    return {};
}

// The reason for a file the detection does not start on because of its first character: the detection takes a
// file without a byte-order mark only from a "<" or a space (also in UTF-16), so a file of XML that starts with a
// line break or a tab is refused for that, not for being no text or no XML. Empty for other files.
QString firstCharacterReason(QByteArrayView bytes)
{
    if (const int code = utf16WithoutMark(bytes)) {
        const char16_t unit = utf16Unit(bytes, 0, code);
        return QStringLiteral("バイト順マークのない%1のファイルで、先頭の文字が%2のため、文字コードを判別できません。"
                              "マークのない%1は「<」か空白から始まるものだけを読めます（1バイト目: %3）")
            .arg(encodingName(code), firstCharacterWord(unit), hexOf(bytes.first(2)));
    }
    if (bytes.startsWith(kJisEscape))
        return QStringLiteral("ISO-2022-JPの文字で始まるファイルで、文字コードを判別できません。"
                              "バイト順マークのないファイルは「<」か空白から始まるものだけを読めます（1バイト目: %1）")
            .arg(hexOf(kJisEscape));
    const auto *data = reinterpret_cast<const uchar *>(bytes.data());
    const qsizetype blanks = std::find_if_not(data, data + bytes.size(), isBlankByte) - data;
    if (data[0] != ' ' && blanks > 0 && blanks < bytes.size() && data[blanks] == '<') {
        return QStringLiteral("ファイルの先頭が%1のため、文字コードを判別できません。"
                              "バイト順マークのないファイルは「<」か空白から始まるものだけを読めます（1バイト目: %2）")
            .arg(firstCharacterWord(char16_t(data[0])), hexOf(bytes.first(1)));
    }
    return {};
}

} // namespace

std::vector<TUndecodableBytes> findUndecodableShiftJis(QByteArrayView bytes)
{
    std::vector<TUndecodableBytes> found;
    TPieceDecoder decoder;
    const std::string_view text(bytes.data(), size_t(bytes.size()));
    // Whole blocks first, then the lines of a block that has some, then the bytes of such a line: a large file
    // with one bad byte is not read a byte at a time.
    constexpr qsizetype kBlock = 1 << 16;
    std::vector<qsizetype> offsets;
    for (qsizetype block = 0; block < bytes.size();) {
        const qsizetype blockEnd = afterLineFeed(text, std::min(block + kBlock, bytes.size()) - 1);
        if (decoder.invalidIn(bytes.sliced(block, blockEnd - block)) > 0) {
            for (qsizetype line = block; line < blockEnd;) {
                const qsizetype lineEnd = afterLineFeed(text, line);
                const QByteArrayView piece = bytes.sliced(line, lineEnd - line);
                if (decoder.invalidIn(piece) > 0)
                    collectUndecodable(decoder, piece, line, offsets);
                line = lineEnd;
            }
        }
        block = blockEnd;
    }
    // Neighbouring bytes are told together.
    std::vector<qsizetype> starts;
    for (const qsizetype offset : offsets) {
        if (!found.empty() && found.back().offset + found.back().bytes.size() == offset) {
            found.back().bytes.append(bytes[offset]);
            continue;
        }
        found.push_back({offset, QByteArray(1, bytes[offset]), {}});
        starts.push_back(offset);
    }
    const std::vector<QByteArray> names = elementsAt(text, starts);
    for (std::size_t k = 0; k < found.size(); ++k)
        found[k].element = decoder.text(names[k]);
    return found;
}

bool isBlankBytes(QByteArrayView bytes)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.data());
    return !bytes.isEmpty() && std::all_of(data, data + bytes.size(), isBlankByte);
}

QString noEncodingReason(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return QStringLiteral("ファイルが空です");
    const auto *data = reinterpret_cast<const uchar *>(bytes.data());
    if (isBlankBytes(bytes))
        return QStringLiteral("空白だけのファイルで、XMLの要素がありません");
    if (bytes.size() == 1)
        return QStringLiteral("1バイトだけのファイルで、XMLの要素がありません");
    // Before the look at its first "<": a UTF-32 file starts with one too.
    if (const QString reason = utf32Reason(bytes); !reason.isEmpty())
        return reason;
    const qsizetype spaces = leadingSpaces(bytes);
    if (spaces > kMostLeadingSpaces && spaces < bytes.size() && bytes[spaces] == '<')
        return QStringLiteral("先頭の空白が多すぎて（%1バイト）、文字コードを判別できません").arg(spaces);
    // After leading spaces the detection looks for the first "<" among the first 255 bytes, blanks of any kind
    // before it.
    if (spaces <= kMostLeadingSpaces && (bytes[0] == '<' || bytes[0] == ' ')
        && bytes.first(std::min<qsizetype>(bytes.size(), kLastLooked + 1)).contains('<')) {
        // Only the name of UTF-16, which a file of single bytes cannot be in, leaves a declared file without code.
        const int declared = chooseXmlEncoding(bytes).declared;
        if (declared == TXmlData::Utf16LE || declared == TXmlData::Utf16BE) {
            const qsizetype offset = firstUnfittingOffset(bytes, declared, 0);
            return undeclaredTagFileReason(
                bytes, QStringLiteral("文字コードの宣言は%1ですが、ファイルは%1で書かれていません（%2: %3）")
                           .arg(encodingName(declared), bytePosition(offset), hexOf(bytes.sliced(offset, 1))));
        }
        return undeclaredTagFileReason(bytes);
    }
    if (const QString reason = firstCharacterReason(bytes); !reason.isEmpty())
        return reason;
    const qsizetype probe = std::min<qsizetype>(bytes.size(), 256);
    const bool binary = std::any_of(data, data + probe, [](uchar b) { return (b < 0x20 && !isBlankByte(b)) || b == 0x7F; });
    if (binary)
        return QStringLiteral("テキストではないデータです。文字コードを判別できません");
    return QStringLiteral("XMLではないテキストです。先頭に「<」も文字コードの印もなく、文字コードを判別できません");
}

QString declarationMismatchText(QByteArrayView bytes, int declared, int code)
{
    if (bytes.isEmpty())
        return {};
    const qsizetype offset = firstUnfittingOffset(bytes, declared, code);
    return QStringLiteral("文字コードの宣言は%1ですが、ファイルは%2で書かれています（%3: %4）。%2として読みました")
        .arg(encodingName(declared), encodingName(code), bytePosition(offset),
             hexOf(characterAt(bytes, offset, code)));
}

QString undecodableReason(QByteArrayView bytes, int code)
{
    switch (code) {
    case TXmlData::Utf8: {
        const qsizetype mark = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
        const std::optional<TUtf8Fault> fault = firstUtf8Fault(bytes.sliced(mark));
        if (!fault)
            return QStringLiteral("UTF-8として読めません");
        return utf8FaultReason(bytes, mark + fault->offset, *fault);
    }
    case TXmlData::Utf16LE:
    case TXmlData::Utf16BE:
        return QStringLiteral("UTF-16のファイルなのに1バイトしかありません");
    case TXmlData::Utf7:
        return QStringLiteral("この環境ではUTF-7を読めません");
    case TXmlData::ShiftJis:
    case TXmlData::Jis:
    case TXmlData::EucJp:
        return QStringLiteral("この環境ではShift_JISを読めません");
    default:
        return {};
    }
}

void warnUndecodableBytes(QByteArrayView bytes, int code, qsizetype unmapped)
{
    if (unmapped <= 0)
        return;
    switch (code) {
    case TXmlData::Utf16LE:
    case TXmlData::Utf16BE:
        AddWarning(QStringLiteral("最後の1バイト（%1）は文字にならないため読み飛ばしました")
                       .arg(bytePosition(bytes.size() - 1)));
        return;
    case TXmlData::ShiftJis:
    case TXmlData::Jis:
    case TXmlData::EucJp: {
        const std::vector<TUndecodableBytes> found = findUndecodableShiftJis(bytes);
        for (const TUndecodableBytes &stretch : found) {
            // After a JIS or EUC-JP conversion the positions are those of the converted text, not the file's.
            const QString where = code == TXmlData::ShiftJis
                                      ? elementPrefix(stretch.element) + bytePosition(stretch.offset)
                                      : (stretch.element.isEmpty() ? QStringLiteral("ファイル") : stretch.element);
            AddWarning(QStringLiteral("%1のバイト（%2）はShift_JISの文字として読めないため、「%3」に置き換えました")
                           .arg(where, hexOf(stretch.bytes), kReplacement),
                       stretch.element);
        }
        if (!found.empty())
            return;
        break;
    }
    default:
        break;
    }
    AddWarning(QStringLiteral("文字として読めないバイトが%1か所あり、「%2」に置き換えました").arg(unmapped).arg(kReplacement));
}

void warnReplacementCharacters(const TXmlData &document, int code)
{
    if (code != TXmlData::ShiftJis)
        return;
    std::vector<const TXmlNode *> pending{&document.document};
    while (!pending.empty()) {
        const TXmlNode *node = pending.back();
        pending.pop_back();
        if (node->kind == TXmlNode::Element && node != &document.document
            && (node->text.contains(QChar::ReplacementCharacter)
                || node->attribute.rawText.contains(QChar::ReplacementCharacter))) {
            AddWarningOfKind(TEntryKind::Changed,
                             QStringLiteral("%1の「%2」は読み込めなかったバイトの置き換えで、元の文字が分からないため「&#xFFFD;」と書き出しました")
                                 .arg(node->name, kReplacement),
                             node->name);
        }
        for (auto child = node->children.rbegin(); child != node->children.rend(); ++child)
            pending.push_back(child->get());
    }
}

} // namespace zandrel
