#pragma once

#include "foundation/encodings/wordlanes.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>

// The two searches the XML parser's scan spends its time in, over decoded UTF-16 text (char16_t) or bytes
// (unsigned char), a word at a time: eight bytes or four code units. For the XML parser only.
namespace zandrel::xmlscan {

// The ASCII characters that end a tag name on the quick path: ">" closes it, a blank (a line break too) starts the
// attribute text and a quote needs the quote-aware scan. Everything from U+0080 up (every byte of a multi-byte
// sequence) belongs to the name.
inline constexpr std::array<bool, 128> kNameStops = [] {
    std::array<bool, 128> stops{};
    for (char c : {'>', ' ', '\t', '\n', '\r', '"', '\''})
        stops[std::size_t(c)] = true;
    return stops;
}();

// The index of the next "<" or ">" from from, or size. Or-ing 2 into a code unit maps "<" (0x3C) onto ">" (0x3E)
// and nothing else onto it, so one zero-lane test per word finds both; the lowest marked lane is exact, which on a
// little-endian machine is the first in memory.
template <typename Unit>
qsizetype findAngleBracket(const Unit *data, qsizetype size, qsizetype from)
{
    qsizetype i = from;
    constexpr qsizetype kLanes = 8 / sizeof(Unit);
    constexpr int kLaneBits = 8 * sizeof(Unit);
    for (; i + kLanes <= size; i += kLanes) {
        const quint64 units = loadLanes(data + i) | repeatedLane(Unit(2));
        const quint64 marks = zeroLanes<Unit>(units ^ repeatedLane(Unit('>')));
        if (marks != 0) {
            if constexpr (std::endian::native == std::endian::little)
                return i + std::countr_zero(marks) / kLaneBits;
            break;
        }
    }
    for (; i < size; ++i) {
        if ((data[i] | 2) == Unit('>'))
            return i;
    }
    return size;
}

// The characters XML counts as blanks: space, tab, line feed and carriage return, by their codes (bits 9, 10, 13
// and 32). Every other character below U+0020 is one no XML document may hold.
inline constexpr quint64 kXmlBlankBits = (quint64(1) << 9) | (quint64(1) << 10) | (quint64(1) << 13) | (quint64(1) << 32);

template <typename Unit>
constexpr bool isXmlBlank(Unit c)
{
    return c <= Unit(' ') && ((kXmlBlankBits >> c) & 1) != 0;
}

// A control character below U+0020 other than the three blanks among them.
template <typename Unit>
constexpr bool isForbiddenControl(Unit c)
{
    return c < Unit(' ') && ((kXmlBlankBits >> c) & 1) == 0;
}

// A tab, line feed or carriage return: blanks XML allows between the parts of a tag, which a name cannot hold.
template <typename Unit>
constexpr bool isNameBreak(Unit c)
{
    return c == Unit('\t') || c == Unit('\n') || c == Unit('\r');
}

// The high bit of every lane of word that is no XML blank: above U+0020, or a control character. The lowest mark
// is exact, and so are the others.
template <typename Unit>
constexpr quint64 nonBlankLanes(quint64 word)
{
    constexpr int kLaneBits = 8 * sizeof(Unit);
    constexpr quint64 kHigh = kLaneOnes<Unit> << (kLaneBits - 1);
    // Added to the low bits of a lane, carries into its high bit exactly when they are above U+0020.
    constexpr quint64 kAddend = kLaneOnes<Unit> * ((quint64(1) << (kLaneBits - 1)) - 1 - 0x20);
    const quint64 above = (((word & ~kHigh) + kAddend) | word) & kHigh;
    // A lane up to U+0020 is a blank when its bit 5 is set (the space) or when its bits 4..0 are 01001, 01010 or
    // 01101: bit 3 set, bit 4 clear, bits 0 and 1 different, not both bits 1 and 2. Worked out in bit 0 of each lane
    // (a shift by less than a lane brings each lane's own bits there).
    const quint64 one = word >> 1;
    const quint64 tabOrBreak = (word >> 3) & (word ^ one) & ~(word >> 4) & ~(one & (word >> 2));
    const quint64 control = ~((word >> 5) | tabOrBreak) & kLaneOnes<Unit>;
    return above | (control << (kLaneBits - 1));
}

// The index of the first unit from from that is no XML blank, or end when there is none before it; the words read
// may go on past end up to size. The indentation between tags is passed a word at a time; a control character
// stops the search as a text does.
template <typename Unit>
qsizetype findNonBlank(const Unit *data, qsizetype size, qsizetype from, qsizetype end)
{
    constexpr qsizetype kLanes = 8 / sizeof(Unit);
    constexpr int kLaneBits = 8 * sizeof(Unit);
    qsizetype i = from;
    if constexpr (std::endian::native == std::endian::little) {
        for (; i < end && i + kLanes <= size; i += kLanes) {
            const quint64 marks = nonBlankLanes<Unit>(loadLanes(data + i));
            if (marks != 0)
                return std::min(i + std::countr_zero(marks) / kLaneBits, end);
        }
    }
    for (; i < end; ++i) {
        if (!isXmlBlank(data[i]))
            return i;
    }
    return end;
}

// The index of the first unit above U+0020 from from, or end when there is none before it; the words read may go on
// past end up to size. The indentation between tags is passed a word at a time.
template <typename Unit>
qsizetype findAboveSpace(const Unit *data, qsizetype size, qsizetype from, qsizetype end)
{
    constexpr qsizetype kLanes = 8 / sizeof(Unit);
    constexpr int kLaneBits = 8 * sizeof(Unit);
    constexpr quint64 kHigh = kLaneOnes<Unit> << (kLaneBits - 1);
    // Added to the low bits of a lane, carries into its high bit exactly when they are above U+0020.
    constexpr quint64 kAddend = kLaneOnes<Unit> * ((quint64(1) << (kLaneBits - 1)) - 1 - 0x20);
    qsizetype i = from;
    if constexpr (std::endian::native == std::endian::little) {
        for (; i < end && i + kLanes <= size; i += kLanes) {
            const quint64 word = loadLanes(data + i);
            const quint64 marks = (((word & ~kHigh) + kAddend) | word) & kHigh;
            if (marks != 0)
                return std::min(i + std::countr_zero(marks) / kLaneBits, end);
        }
    }
    for (; i < end; ++i) {
        if (data[i] > Unit(' '))
            return i;
    }
    return end;
}

// The index of the first character from from that ends a tag name on the quick path, or size. Every such
// character is below U+0040: words with no unit below it are passed whole (for UTF-8 names, most of them), and the
// first unit below it is looked at (the lowest marked lane is exact).
template <typename Unit>
qsizetype findNameStop(const Unit *data, qsizetype size, qsizetype from)
{
    qsizetype i = from;
    constexpr qsizetype kLanes = 8 / sizeof(Unit);
    constexpr int kLaneBits = 8 * sizeof(Unit);
    const auto isStop = [](Unit c) { return c < kNameStops.size() && kNameStops[c]; };
    while (i + kLanes <= size) {
        const quint64 low = zeroLanes<Unit>(loadLanes(data + i) & repeatedLane(Unit(~Unit(0x3F))));
        if (low == 0) {
            i += kLanes;
            continue;
        }
        i += std::countr_zero(low) / kLaneBits;
        if (isStop(data[i]))
            return i;
        ++i;
    }
    while (i < size && !isStop(data[i]))
        ++i;
    return i;
}

} // namespace zandrel::xmlscan
