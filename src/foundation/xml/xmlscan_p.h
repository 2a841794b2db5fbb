#pragma once

#include "foundation/encodings/wordlanes.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>

// The two searches the XML parser's scan spends its time in, over decoded UTF-16 text (char16_t) or bytes
// (unsigned char), a word at a time: eight bytes or four code units. For the XML parser only.
namespace zandrel::xmlscan {

// The ASCII characters that end a tag name on the quick path: ">" closes it, a blank starts the attribute text and
// a quote needs the quote-aware scan. Everything from U+0080 up (every byte of a multi-byte sequence) belongs to
// the name.
inline constexpr std::array<bool, 128> kNameStops = [] {
    std::array<bool, 128> stops{};
    for (char c : {'>', ' ', '\t', '"', '\''})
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

// The index of the first zero unit (U+0000, which no XML document may hold) from from, or size. Bytes go to
// memchr; UTF-16 text is passed a word at a time (the lowest marked lane is exact).
template <typename Unit>
qsizetype findZeroUnit(const Unit *data, qsizetype size, qsizetype from)
{
    if (from >= size)
        return size;
    if constexpr (sizeof(Unit) == 1) {
        const void *found = std::memchr(data + from, 0, size_t(size - from));
        return found ? static_cast<const Unit *>(found) - data : size;
    } else {
        qsizetype i = from;
        constexpr qsizetype kLanes = 8 / sizeof(Unit);
        constexpr int kLaneBits = 8 * sizeof(Unit);
        for (; i + kLanes <= size; i += kLanes) {
            const quint64 marks = zeroLanes<Unit>(loadLanes(data + i));
            if (marks != 0) {
                if constexpr (std::endian::native == std::endian::little)
                    return i + std::countr_zero(marks) / kLaneBits;
                break;
            }
        }
        for (; i < size; ++i) {
            if (data[i] == Unit(0))
                return i;
        }
        return size;
    }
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
