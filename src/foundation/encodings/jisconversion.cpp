#include "foundation/encodings/jisconversion.h"

namespace zandrel {

namespace {
constexpr char kCarriageReturn = 0x0D;
constexpr char kLineFeed = 0x0A;
constexpr char kEscape = 0x1B;

bool isJisByte(unsigned char b)
{
    return b >= 0x21 && b <= 0x7E;
}

bool isEucByte(unsigned char b)
{
    return b >= 0xA1 && b <= 0xFE;
}

void appendUnconvertible(QByteArray &out)
{
    out.append(char(0x81));
    out.append(char(0xA1));
}

// Handles a CR or LF at i: writes CR LF and returns the index of the last byte consumed; -1 when bytes[i] is no
// line break.
qsizetype lineBreakAt(QByteArrayView bytes, qsizetype i, QByteArray &out)
{
    const char b = bytes[i];
    if (b != kCarriageReturn && b != kLineFeed)
        return -1;
    out.append(kCarriageReturn);
    out.append(kLineFeed);
    if (b == kCarriageReturn && i + 1 < bytes.size() && bytes[i + 1] == kLineFeed)
        return i + 1;
    return i;
}
} // namespace

void appendShiftJisPair(QByteArray &out, unsigned char j1, unsigned char j2)
{
    const int first = ((j1 - 0x21) >> 1) + (j1 <= 0x5E ? 0x81 : 0xC1);
    int second = 0;
    if (j1 % 2 == 1)
        second = j2 + 0x1F + (j2 >= 0x60 ? 1 : 0);
    else
        second = j2 + 0x7E;
    out.append(char(first));
    out.append(char(second));
}

QByteArray jisToShiftJis(QByteArrayView bytes)
{
    QByteArray out;
    out.reserve(bytes.size() + bytes.size() / 8);
    const qsizetype size = bytes.size();
    bool twoByteMode = false;
    for (qsizetype i = 0; i < size; ++i) {
        if (const qsizetype last = lineBreakAt(bytes, i, out); last >= 0) {
            i = last;
            continue;
        }
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == kEscape && i + 2 < size) {
            const char b1 = bytes[i + 1];
            const char b2 = bytes[i + 2];
            if ((b1 == '(' || b1 == '$') && b2 == 'B') {
                twoByteMode = b1 == '$';
                i += 2;
                continue;
            }
        }
        if (b == kEscape || !twoByteMode) {
            out.append(char(b));
            continue;
        }
        // Half a pair at the end of a cut file: copied, its byte could read as "<" or ">" and make the cut text
        // well-formed markup that the whole text is not.
        if (i + 1 >= size) {
            appendUnconvertible(out);
            continue;
        }
        const auto b1 = static_cast<unsigned char>(bytes[i + 1]);
        if (isJisByte(b) && isJisByte(b1))
            appendShiftJisPair(out, b, b1);
        else
            appendUnconvertible(out);
        ++i;
    }
    return out;
}

QByteArray eucJpToShiftJis(QByteArrayView bytes)
{
    QByteArray out;
    out.reserve(bytes.size());
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (const qsizetype last = lineBreakAt(bytes, i, out); last >= 0) {
            i = last;
            continue;
        }
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (i + 1 >= size) {
            out.append(char(b));
            continue;
        }
        const auto b1 = static_cast<unsigned char>(bytes[i + 1]);
        if (b == 0x8E) {
            // Half-width katakana keeps its byte in Shift_JIS; any other single shift is dropped.
            if (b1 >= 0xA0 && b1 <= 0xDF) {
                out.append(char(b1));
                ++i;
            }
            continue;
        }
        if (!isEucByte(b)) {
            out.append(char(b));
            continue;
        }
        if (isEucByte(b1))
            appendShiftJisPair(out, b - 0x80, b1 - 0x80);
        else
            appendUnconvertible(out);
        ++i;
    }
    return out;
}

} // namespace zandrel
