#pragma once

// How the XML scan reads each input: decoded UTF-16, UTF-8 bytes, code page 932 bytes. Included by xmlparser.cpp alone:
// the scan is one translation unit, which the compiler sees whole.

#include "foundation/xml/xmlscan_p.h"
#include "foundation/xml/xmltag_p.h"

#include "foundation/encodings/cp932codec.h"
#include "foundation/encodings/utf8decoder.h"
#include "foundation/encodings/wordlanes.h"

#include <QByteArrayView>
#include <QStringView>

#include <algorithm>
#include <bit>
#include <memory>

namespace zandrel {

namespace {
using xmltag::Units;

// How the parser turns a stretch of its input into text: decoded UTF-16 as it is; UTF-8 and code page 932 bytes
// decoded with their line breaks made CR LF (what the loader's decoding of the whole file would have given). Texts
// are made at their final size (append would leave room to grow).
struct Utf16Text
{
    using Unit = char16_t;
    static constexpr bool kChecksBytes = false;
    static constexpr bool kCountsInvalid = false;
    static constexpr bool kPairsBytes = false;
    static constexpr qsizetype kMostUnitsPerUnit = 1;

    // Whether a word of text holds a unit from U+D800 up: a surrogate, U+FFFE or U+FFFF may be among them. One test,
    // without a branch: a word with a full-width form (common in Japanese text) is read unit by unit, which costs
    // less than a second test that mispredicts.
    static bool mayHoldForbidden(quint64 word)
    {
        constexpr quint64 kHigh = kLaneOnes<char16_t> << 15;
        return (((word & ~kHigh) + repeatedLane(char16_t(0x8000 - 0x5800))) & word & kHigh) != 0;
    }
    // Whether the unit of text at data[i] may belong to a character XML forbids (a surrogate of a pair does not).
    static bool isSuspect(const char16_t *data, qsizetype i)
    {
        const char16_t c = data[i];
        return xmlscan::isForbiddenControl(c) || (c & 0xF800) == 0xD800 || c >= 0xFFFE;
    }
    // The code of the character XML forbids that starts at data[i] (first and end bound the stretch around it),
    // or -1 when it starts none.
    static int forbiddenAt(const char16_t *data, qsizetype i, qsizetype first, qsizetype end)
    {
        const char16_t c = data[i];
        if (xmlscan::isForbiddenControl(c) || c >= 0xFFFE)
            return c;
        if (QChar::isHighSurrogate(c))
            return i + 1 < end && QChar::isLowSurrogate(data[i + 1]) ? -1 : c;
        if (QChar::isLowSurrogate(c))
            return i > first && QChar::isHighSurrogate(data[i - 1]) ? -1 : c;
        return -1;
    }

    template <typename Use>
    static bool withText(Units<char16_t> units, Use use)
    {
        use(QStringView(units.data, units.size));
        return true;
    }
    static qsizetype decode(Units<char16_t> units, char16_t *out)
    {
        std::copy_n(units.data, units.size, out);
        return units.size;
    }
    static qsizetype decodeChecked(Units<char16_t> units, char16_t *out) { return decode(units, out); }
    // The units of a byte-order mark that opens the text: the encoding's, no text before the root.
    static qsizetype byteOrderMark(Units<char16_t> units) { return units.size > 0 && units[0] == 0xFEFF ? 1 : 0; }
};

// Up to two code units a byte (a lone LF becomes CR LF). Short stretches, nearly all of them, are decoded on the
// stack. False, without a call of use, when decode refuses the bytes (a negative count).
template <typename Decode, typename Use>
bool withDecodedBytes(Units<uchar> units, Decode decode, Use use)
{
    constexpr qsizetype kStackBytes = 256;
    const QByteArrayView bytes(units.data, units.size);
    const auto useDecoded = [&use, &decode, bytes](char16_t *buffer) {
        const qsizetype size = decode(bytes, buffer);
        if (size < 0)
            return false;
        use(QStringView(buffer, size));
        return true;
    };
    if (units.size <= kStackBytes) {
        char16_t buffer[2 * kStackBytes];
        return useDecoded(buffer);
    }
    const auto buffer = std::make_unique_for_overwrite<char16_t[]>(size_t(2 * units.size));
    return useDecoded(buffer.get());
}

// A word of bytes with each lane holding the byte before it in memory, the first lane zero.
constexpr quint64 wordShiftedByOneByte(quint64 word)
{
    return std::endian::native == std::endian::little ? word << 8 : word >> 8;
}

// The high bit of the lane of the first byte in memory.
constexpr quint64 firstLaneHighBit()
{
    return std::endian::native == std::endian::little ? quint64(0x80) : quint64(0x80) << 56;
}

// The bytes are checked as the scan goes (checkBytes): each stretch between two ASCII bytes once, and a name only
// the first time the thread meets its spelling.
struct Utf8Bytes
{
    using Unit = uchar;
    static constexpr bool kChecksBytes = true;
    static constexpr bool kCountsInvalid = false;
    static constexpr bool kPairsBytes = false;

    static constexpr qsizetype kMostUnitsPerUnit = 2;

    // Whether a word of text holds EF BF, the start of U+FFFE (EF BF BE) and U+FFFF (EF BF BF), or starts with BF
    // (its EF in the word before). No surrogate is well-formed UTF-8. A continuation byte BF alone is common in
    // Japanese text; the pair is not.
    static bool mayHoldForbidden(quint64 word)
    {
        const quint64 second = zeroLanes<uchar>(word ^ repeatedLane(uchar(0xBF)));
        if (second == 0)
            return false;
        const quint64 afterFirst = zeroLanes<uchar>(wordShiftedByOneByte(word) ^ repeatedLane(uchar(0xEF)));
        return (second & (afterFirst | firstLaneHighBit())) != 0;
    }
    static bool isSuspect(const uchar *data, qsizetype i)
    {
        const uchar c = data[i];
        return xmlscan::isForbiddenControl(c) || (c == 0xBF && (i == 0 || data[i - 1] == 0xEF));
    }
    static int forbiddenAt(const uchar *data, qsizetype i, qsizetype, qsizetype end)
    {
        const uchar c = data[i];
        if (xmlscan::isForbiddenControl(c))
            return c;
        if (c == 0xEF && i + 2 < end && data[i + 1] == 0xBF && (data[i + 2] & 0xFE) == 0xBE)
            return 0xFF00 | data[i + 2] | 0xC0;
        return -1;
    }

    static bool isWellFormed(Units<uchar> units)
    {
        return isWellFormedUtf8(QByteArrayView(units.data, units.size));
    }

    template <typename Use>
    static bool withText(Units<uchar> units, Use use)
    {
        return withDecodedBytes(units, decodeWellFormedUtf8WithCrLf, use);
    }
    static qsizetype decode(Units<uchar> units, char16_t *out)
    {
        return decodeWellFormedUtf8WithCrLf(QByteArrayView(units.data, units.size), out);
    }
    // -1 for bytes that are no well-formed UTF-8.
    static qsizetype decodeChecked(Units<uchar> units, char16_t *out)
    {
        return decodeUtf8WithCrLf(QByteArrayView(units.data, units.size), out);
    }
    static qsizetype byteOrderMark(Units<uchar> units)
    {
        return units.size >= 3 && units[0] == 0xEF && units[1] == 0xBB && units[2] == 0xBF ? 3 : 0;
    }
};

// Every byte the scan looks at (markup, blanks, quotes, line breaks, "&") is below 0x40, and no second byte of a
// code page 932 character is: the markup stands alone in the bytes as it does in the decoded text. Only the "]" that
// ends a CDATA section and the brackets of an internal subset are not: those scans walk the characters. A lead byte cut
// off at the end of a stretch meets markup in the whole file too, and decodes to the same U+FFFD. So the bytes that
// decode to U+FFFD are counted stretch by stretch as the scan goes (countBytes), a name once for its spelling.
struct Cp932Bytes
{
    using Unit = uchar;
    static constexpr bool kChecksBytes = false;
    static constexpr bool kCountsInvalid = true;
    // A second byte may be "[" or "]", which the scans of CDATA sections and internal subsets look for.
    static constexpr bool kPairsBytes = true;

    static constexpr qsizetype kMostUnitsPerUnit = 2;

    // Code page 932 decodes to no surrogate and to neither U+FFFE nor U+FFFF; no second byte is a control.
    static bool mayHoldForbidden(quint64) { return false; }
    static bool isSuspect(const uchar *data, qsizetype i) { return xmlscan::isForbiddenControl(data[i]); }
    static int forbiddenAt(const uchar *data, qsizetype i, qsizetype, qsizetype)
    {
        const uchar c = data[i];
        return xmlscan::isForbiddenControl(c) ? c : -1;
    }

    static qsizetype invalidIn(Units<uchar> units) { return countCp932Invalid(QByteArrayView(units.data, units.size)); }
    static qsizetype decode(Units<uchar> units, char16_t *out)
    {
        qsizetype invalid = 0;
        return decodeCp932WithCrLf(QByteArrayView(units.data, units.size), out, invalid);
    }
    static qsizetype decodeChecked(Units<uchar> units, char16_t *out) { return decode(units, out); }
    static qsizetype byteOrderMark(Units<uchar>) { return 0; }

    template <typename Use>
    static bool withText(Units<uchar> units, Use use)
    {
        const auto decode = [](QByteArrayView bytes, char16_t *out) {
            qsizetype invalid = 0;
            return decodeCp932WithCrLf(bytes, out, invalid);
        };
        return withDecodedBytes(units, decode, use);
    }
};
} // namespace

} // namespace zandrel
