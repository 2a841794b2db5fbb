#include "foundation/encodings/utf8decoder.h"

#include "foundation/encodings/wordlanes.h"

#include <bit>
#include <cstring>

namespace zandrel {

namespace {
// The number of lanes before the first marked one in memory order. On a big-endian machine a borrow may mark a
// lane before the first real hit; that only ends a plain run early, and the byte is looked at again one by one.
int lanesBefore(quint64 marks)
{
    if constexpr (std::endian::native == std::endian::little)
        return std::countr_zero(marks) / 8;
    else
        return std::countl_zero(marks) / 8;
}

bool isContinuation(uchar c)
{
    return (c & 0xC0) == 0x80;
}
} // namespace

// Plain ASCII is copied eight bytes at a time up to the next byte that needs a look: a lead byte, a CR or an LF.
// Runs of multi-byte characters (most of a Japanese text) are decoded in their own loop so that the block test is
// not paid per character. The bounds on the second byte follow the table of well-formed sequences: E0 and F0 need
// A0 and 90 at least (no overlong form), ED at most 9F (no surrogate), F4 at most 8F (nothing above U+10FFFF).
bool decodeUtf8Strict(QByteArrayView bytes, QString &text, bool *irregularLineBreaks)
{
    text.clear();
    if (irregularLineBreaks)
        *irregularLineBreaks = false;
    if (bytes.isEmpty())
        return true;
    // Never more code units than bytes. Sized exactly: resize() would round a large text up to a power of two.
    text = QString(bytes.size(), Qt::Uninitialized);
    char16_t *const begin = reinterpret_cast<char16_t *>(text.data());
    char16_t *out = begin;
    const uchar *p = reinterpret_cast<const uchar *>(bytes.data());
    const uchar *const end = p + bytes.size();
    bool irregular = false;
    const auto fail = [&text] {
        text.clear();
        return false;
    };
    while (p < end) {
        while (end - p >= 8) {
            const quint64 lanes = loadLanes(p);
            const quint64 marks = (lanes & repeatedLane<quint8>(0x80))
                                  | zeroLanes<quint8>(lanes ^ repeatedLane<quint8>('\r'))
                                  | zeroLanes<quint8>(lanes ^ repeatedLane<quint8>('\n'));
            // All eight are widened even when fewer are plain: the output never outruns the input, so the room is
            // there, and a fixed count keeps the copy free of branches.
            for (int k = 0; k < 8; ++k)
                out[k] = p[k];
            const int plain = marks == 0 ? 8 : lanesBefore(marks);
            p += plain;
            out += plain;
            if (plain < 8)
                break;
        }
        if (p == end)
            break;
        if (*p < 0x80) {
            const uchar c = *p;
            if (c == '\r' && end - p >= 2 && p[1] == '\n') {
                out[0] = u'\r';
                out[1] = u'\n';
                out += 2;
                p += 2;
                continue;
            }
            irregular = irregular || c == '\r' || c == '\n';
            *out++ = c;
            ++p;
            continue;
        }
        do {
            const uchar c = *p;
            if (c < 0x80) {
                // Short ASCII stretches inside Japanese text (digits, tag brackets) stay in this loop.
                if (c == '\r' || c == '\n')
                    break;
                *out++ = c;
                ++p;
            } else if (c < 0xE0) {
                if (c < 0xC2 || end - p < 2 || !isContinuation(p[1]))
                    return fail();
                *out++ = char16_t(((c & 0x1F) << 6) | (p[1] & 0x3F));
                p += 2;
            } else if (c < 0xF0) {
                if (end - p < 3)
                    return fail();
                const uchar second = p[1];
                const uchar low = c == 0xE0 ? 0xA0 : 0x80;
                const uchar high = c == 0xED ? 0x9F : 0xBF;
                if (second < low || second > high || !isContinuation(p[2]))
                    return fail();
                *out++ = char16_t(((c & 0x0F) << 12) | ((second & 0x3F) << 6) | (p[2] & 0x3F));
                p += 3;
            } else {
                if (c > 0xF4 || end - p < 4)
                    return fail();
                const uchar second = p[1];
                const uchar low = c == 0xF0 ? 0x90 : 0x80;
                const uchar high = c == 0xF4 ? 0x8F : 0xBF;
                if (second < low || second > high || !isContinuation(p[2]) || !isContinuation(p[3]))
                    return fail();
                const char32_t point = char32_t(((c & 0x07) << 18) | ((second & 0x3F) << 12) | ((p[2] & 0x3F) << 6)
                                                | (p[3] & 0x3F));
                out[0] = QChar::highSurrogate(point);
                out[1] = QChar::lowSurrogate(point);
                out += 2;
                p += 4;
            }
        } while (p < end);
    }
    text.resize(out - begin);
    if (irregularLineBreaks)
        *irregularLineBreaks = irregular;
    return true;
}

namespace {
// Whether the twelve bytes at p are four three-byte characters with plain leads (E1 to EF but ED), the usual run of
// Japanese text: the lead and continuation marks of all four are tested in two words.
bool isPlainThreeByteRun(const uchar *p)
{
    // Little-endian lanes: lead, continuation, continuation, lead, ...
    constexpr quint64 kFirstMask = 0xC0F0C0C0F0C0C0F0ULL;
    constexpr quint64 kFirstMarks = 0x80E08080E08080E0ULL;
    constexpr quint32 kLastMask = 0xC0C0F0C0U;
    constexpr quint32 kLastMarks = 0x8080E080U;
    quint64 first;
    quint32 last;
    std::memcpy(&first, p, sizeof first);
    std::memcpy(&last, p + 8, sizeof last);
    if ((first & kFirstMask) != kFirstMarks || (last & kLastMask) != kLastMarks)
        return false;
    // Combined bitwise, as numbers, so that the four tests take no branch each.
    const auto plain = [](uchar lead) { return unsigned(lead != 0xE0 && lead != 0xED); };
    return (plain(p[0]) & plain(p[3]) & plain(p[6]) & plain(p[9])) != 0;
}
} // namespace

// The ASCII bytes go eight at a time; a lead byte is checked with the bounds of decodeUtf8Strict. Runs of
// multi-byte characters (Japanese markup and text) stay in their own loop, where four three-byte characters of
// the plain leads are tested at once, and a single one tests both continuation bytes at once.
bool isWellFormedUtf8(QByteArrayView bytes)
{
    const uchar *p = reinterpret_cast<const uchar *>(bytes.data());
    const uchar *const end = p + bytes.size();
    while (p < end) {
        // The ASCII bytes before the next other byte are skipped in one step (the lowest marked lane is exact).
        while (end - p >= 8) {
            const quint64 marks = loadLanes(p) & repeatedLane<quint8>(0x80);
            if (marks != 0) {
                p += std::countr_zero(marks) / 8;
                break;
            }
            p += 8;
        }
        while (p < end) {
            const uchar c = *p;
            if (c < 0x80) {
                ++p;
                if (end - p >= 8)
                    break;
            } else if (c < 0xE0) {
                if (c < 0xC2 || end - p < 2 || !isContinuation(p[1]))
                    return false;
                p += 2;
            } else if (c < 0xF0) {
                if (end - p >= 12 && isPlainThreeByteRun(p)) {
                    p += 12;
                    continue;
                }
                if (end - p < 3)
                    return false;
                if (c != 0xE0 && c != 0xED) {
                    quint16 pair;
                    std::memcpy(&pair, p + 1, 2);
                    if ((pair & 0xC0C0) != 0x8080)
                        return false;
                } else {
                    const uchar low = c == 0xE0 ? 0xA0 : 0x80;
                    const uchar high = c == 0xED ? 0x9F : 0xBF;
                    if (p[1] < low || p[1] > high || !isContinuation(p[2]))
                        return false;
                }
                p += 3;
            } else {
                if (c > 0xF4 || end - p < 4)
                    return false;
                const uchar low = c == 0xF0 ? 0x90 : 0x80;
                const uchar high = c == 0xF4 ? 0x8F : 0xBF;
                if (p[1] < low || p[1] > high || !isContinuation(p[2]) || !isContinuation(p[3]))
                    return false;
                p += 4;
            }
        }
    }
    return true;
}

// One pass where a text would otherwise be checked and then decoded: the short texts of an XML file pay the call
// and the walk over their bytes once. Eight ASCII bytes without a line break are widened at once, and four plain
// three-byte characters (a run of Japanese text) are checked at once.
qsizetype decodeUtf8WithCrLf(QByteArrayView bytes, char16_t *out)
{
    const uchar *p = reinterpret_cast<const uchar *>(bytes.data());
    const uchar *const end = p + bytes.size();
    char16_t *const begin = out;
    const auto decodeThree = [](const uchar *at) {
        return char16_t(((at[0] & 0x0F) << 12) | ((at[1] & 0x3F) << 6) | (at[2] & 0x3F));
    };
    while (p < end) {
        if (end - p >= 8) {
            const quint64 lanes = loadLanes(p);
            const quint64 marks = (lanes & repeatedLane<quint8>(0x80))
                                  | zeroLanes<quint8>(lanes ^ repeatedLane<quint8>('\r'))
                                  | zeroLanes<quint8>(lanes ^ repeatedLane<quint8>('\n'));
            if (marks == 0) {
                for (int k = 0; k < 8; ++k)
                    out[k] = p[k];
                out += 8;
                p += 8;
                continue;
            }
        }
        const uchar c = *p;
        if (c < 0x80) {
            if (c == '\r' || c == '\n') {
                out[0] = u'\r';
                out[1] = u'\n';
                out += 2;
                p += c == '\r' && end - p >= 2 && p[1] == '\n' ? 2 : 1;
                continue;
            }
            *out++ = c;
            ++p;
        } else if (c < 0xE0) {
            if (c < 0xC2 || end - p < 2 || !isContinuation(p[1]))
                return -1;
            *out++ = char16_t(((c & 0x1F) << 6) | (p[1] & 0x3F));
            p += 2;
        } else if (c < 0xF0) {
            if (end - p >= 12 && isPlainThreeByteRun(p)) {
                for (int k = 0; k < 4; ++k)
                    out[k] = decodeThree(p + 3 * k);
                out += 4;
                p += 12;
                continue;
            }
            if (end - p < 3)
                return -1;
            if (c != 0xE0 && c != 0xED) {
                quint16 pair;
                std::memcpy(&pair, p + 1, 2);
                if ((pair & 0xC0C0) != 0x8080)
                    return -1;
            } else {
                const uchar low = c == 0xE0 ? 0xA0 : 0x80;
                const uchar high = c == 0xED ? 0x9F : 0xBF;
                if (p[1] < low || p[1] > high || !isContinuation(p[2]))
                    return -1;
            }
            *out++ = decodeThree(p);
            p += 3;
        } else {
            if (c > 0xF4 || end - p < 4)
                return -1;
            const uchar low = c == 0xF0 ? 0x90 : 0x80;
            const uchar high = c == 0xF4 ? 0x8F : 0xBF;
            if (p[1] < low || p[1] > high || !isContinuation(p[2]) || !isContinuation(p[3]))
                return -1;
            const char32_t point =
                char32_t(((c & 0x07) << 18) | ((p[1] & 0x3F) << 12) | ((p[2] & 0x3F) << 6) | (p[3] & 0x3F));
            out[0] = QChar::highSurrogate(point);
            out[1] = QChar::lowSurrogate(point);
            out += 2;
            p += 4;
        }
    }
    return out - begin;
}

// The checked decoder's word-wide paths make it as quick on well-formed bytes as a walk that trusts them; its
// checks cannot fail here.
qsizetype decodeWellFormedUtf8WithCrLf(QByteArrayView bytes, char16_t *out)
{
    return decodeUtf8WithCrLf(bytes, out);
}

} // namespace zandrel
