#pragma once

// What an element's attribute text holds that XML forbids, found in one pass over it: a "<", an attribute given
// twice, two attributes without a blank between them. Included by xmlparser.cpp alone: the scan is one translation
// unit, which the compiler sees whole.

#include "foundation/xml/xmlnamecache_p.h"
#include "foundation/xml/xmlscan_p.h"
#include "foundation/xml/xmltag_p.h"
#include "foundation/xml/xmltagwords_p.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <span>
#include <vector>

namespace zandrel {

namespace {
using xmltag::Units;

template <typename Unit>
struct AttributeFault
{
    enum class Kind {
        None,
        LessThan, // a "<" (at)
        Repeated, // a name given a second time (at its second place, with the name)
        Joined, // a value's closing quote followed by the next attribute without a blank (at the unit after it)
    };
    Kind kind = Kind::None;
    const Unit *at = nullptr;
    Units<Unit> repeated;
};

// The index of the first unit from from that or-ing kFold turns into kMark, or a quote, or size. A word with none is
// passed whole: the values between them, digits and Japanese text, are never looked at unit by unit. The quotes are
// 22 and 27: or-ing 5 maps both onto "'" (with "#" and "&", which the stop may therefore land on first), so two
// zero-lane tests find every unit that matters; the lowest marked lane of either is exact.
template <typename Unit, int kFold, char kMark>
qsizetype findStop(const Unit *data, qsizetype size, qsizetype from)
{
    constexpr qsizetype kLanes = 8 / sizeof(Unit);
    constexpr int kLaneBits = 8 * sizeof(Unit);
    qsizetype i = from;
    if constexpr (std::endian::native == std::endian::little) {
        for (; i + kLanes <= size; i += kLanes) {
            const quint64 word = loadLanes(data + i);
            const quint64 marks = zeroLanes<Unit>((word | repeatedLane(Unit(kFold))) ^ repeatedLane(Unit(kMark)))
                                  | zeroLanes<Unit>((word | repeatedLane(Unit(5))) ^ repeatedLane(Unit('\'')));
            if (marks != 0)
                return i + std::countr_zero(marks) / kLaneBits;
        }
    }
    for (; i < size; ++i) {
        if ((data[i] | Unit(kFold)) == Unit(kMark) || (data[i] | Unit(5)) == Unit('\''))
            return i;
    }
    return size;
}

// The index of the first "<", "=", '"' or "'" from from, or size ("<" and "=" are 3C and 3D: or-ing 1 maps both
// onto "="); it may stop at a "#" or "&" before.
template <typename Unit>
qsizetype findAttributeStop(const Unit *data, qsizetype size, qsizetype from)
{
    return findStop<Unit, 1, '='>(data, size, from);
}

// The names of a tag's attributes met so far, each told whether it came before. A few are compared each with each
// (by length first); past them the names go into a table by their hash, on the stack for the counts an element
// writes and on the heap beyond, so that an element of many attributes still costs one look a name.
template <typename Unit>
class SeenNames
{
public:
    // Whether name was met before; it is kept otherwise.
    bool repeats(Units<Unit> name)
    {
        if (mCount < kFew) {
            for (size_t k = 0; k < mCount; ++k) {
                if (mFewSize[k] == name.size && sameUnits(Units<Unit>{mFewData[k], mFewSize[k]}, name))
                    return true;
            }
            mFewData[mCount] = name.data;
            mFewSize[mCount] = name.size;
            ++mCount;
            return false;
        }
        if (mCount == kFew) {
            mInline.emplace();
            for (size_t k = 0; k < kFew; ++k)
                place({mFewData[k], mFewSize[k]});
        }
        if (2 * (mCount + 1) > table().size())
            grow();
        if (!place(name))
            return true;
        ++mCount;
        return false;
    }

private:
    static constexpr size_t kFew = 8;
    static constexpr size_t kInlineSlots = 128;

    std::span<Units<Unit>> table() { return mHeap.empty() ? std::span<Units<Unit>>(*mInline) : std::span(mHeap); }

    // Puts name into its slot unless it is there already (false).
    bool place(Units<Unit> name)
    {
        const std::span<Units<Unit>> cells = table();
        const size_t mask = cells.size() - 1;
        const int bits = std::countr_zero(cells.size());
        for (size_t i = size_t((quint64(xmlnamecache::nameHash(name)) * 0x9E3779B97F4A7C15ULL) >> (64 - bits));;
             i = (i + 1) & mask) {
            if (cells[i].data == nullptr) {
                cells[i] = name;
                return true;
            }
            if (sameUnits(cells[i], name))
                return false;
        }
    }

    void grow()
    {
        std::vector<Units<Unit>> old = mHeap.empty() ? std::vector<Units<Unit>>(mInline->begin(), mInline->end())
                                                     : std::move(mHeap);
        mHeap.assign(2 * old.size(), {});
        for (const Units<Unit> &name : old) {
            if (name.data)
                place(name);
        }
    }

    size_t mCount = 0;
    // Left unset until a name is kept there: a tag of a few attributes pays for nothing else.
    const Unit *mFewData[kFew];
    qsizetype mFewSize[kFew];
    // Made only for a tag of more than a few names: most tags never pay for clearing it.
    std::optional<std::array<Units<Unit>, kInlineSlots>> mInline;
    std::vector<Units<Unit>> mHeap;
};

// The first fault of an element's attribute text, in the order of the text, or none. A name is the word before an
// "=" (blanks may part them); a quoted stretch is a value, and a blank must follow its closing quote unless the text
// ends there. One pass, a word at a time between the units that matter; each name is looked at twice (found back
// from its "=", compared).
template <typename Unit>
AttributeFault<Unit> firstAttributeFault(Units<Unit> text)
{
    using Kind = typename AttributeFault<Unit>::Kind;
    SeenNames<Unit> seen;
    const qsizetype size = text.size;
    for (qsizetype i = findAttributeStop(text.data, size, 0); i < size; i = findAttributeStop(text.data, size, i + 1)) {
        const Unit c = text[i];
        if (c == Unit('<'))
            return {Kind::LessThan, text.data + i, {}};
        if (c == Unit('=')) {
            qsizetype end = i;
            while (end > 0 && xmlscan::isXmlBlank(text[end - 1]))
                --end;
            qsizetype start = end;
            while (start > 0 && isTagWordUnit(text[start - 1]))
                --start;
            const Units<Unit> name = text.sliced(start, end - start);
            if (!name.isEmpty() && seen.repeats(name))
                return {Kind::Repeated, name.data, name};
        } else if (c == Unit('"') || c == Unit('\'')) {
            // A quote and "<" are below every second byte of code page 932.
            qsizetype close = findAttributeStop(text.data, size, i + 1);
            for (; close < size && text[close] != c; close = findAttributeStop(text.data, size, close + 1)) {
                if (text[close] == Unit('<'))
                    return {Kind::LessThan, text.data + close, {}};
            }
            if (close + 1 < size && !xmlscan::isXmlBlank(text[close + 1]))
                return {Kind::Joined, text.data + close + 1, {}};
            i = close;
        }
    }
    return {};
}

// What the look for an element's tag end saw of it, enough to pass a sound tag without looking at its attribute text
// again: where its "=" outside the values stand, and whether anything in it may be at fault (a "<", a value followed
// by neither a blank nor the tag's end, more "=" than are noted), which the full look (firstAttributeFault) then
// tells.
template <typename Unit>
struct TagMarks
{
    static constexpr int kNoted = 64;
    int equals = 0;
    bool suspect = false;
    std::array<const Unit *, kNoted> at; // of the first equals "=", set as they are met
};

// The index of the first "<", "=", ">", '"' or "'" from from, or size; it may stop at a "?", "#" or "&" before
// (or-ing 3 maps "<", "=" and ">" onto "?").
template <typename Unit>
qsizetype findTagStop(const Unit *data, qsizetype size, qsizetype from)
{
    return findStop<Unit, 3, '?'>(data, size, from);
}

// The ">" that ends the element's tag at begin, the first outside its quoted values, or -1 when the text ends first
// (as xmltag::findTagEnd finds it), read a word at a time between the units that matter; marks tells what it saw.
template <typename Unit>
qsizetype findElementTagEnd(Units<Unit> text, qsizetype begin, TagMarks<Unit> &marks)
{
    const Unit *const data = text.data;
    const qsizetype size = text.size;
    marks.equals = 0;
    marks.suspect = false;
    for (qsizetype i = findTagStop(data, size, begin + 1); i < size; i = findTagStop(data, size, i + 1)) {
        const Unit c = data[i];
        if (c == Unit('>'))
            return i;
        if (c == Unit('<')) {
            marks.suspect = true;
        } else if (c == Unit('=')) {
            if (marks.equals < TagMarks<Unit>::kNoted)
                marks.at[size_t(marks.equals)] = data + i;
            else
                marks.suspect = true;
            ++marks.equals;
        } else if (c == Unit('"') || c == Unit('\'')) {
            // A quote and "<" are below every second byte of code page 932.
            qsizetype close = findAttributeStop(data, size, i + 1);
            for (; close < size && data[close] != c; close = findAttributeStop(data, size, close + 1))
                marks.suspect = marks.suspect || data[close] == Unit('<');
            if (close >= size)
                return -1;
            const qsizetype after = close + 1;
            if (after < size && !xmlscan::isXmlBlank(data[after]) && data[after] != Unit('>')
                && !(data[after] == Unit('/') && after + 1 < size && data[after + 1] == Unit('>')))
                marks.suspect = true;
            i = close;
        }
    }
    return -1;
}

// The name before the "=" at equals in an attribute text that starts at first: the word before it, past blanks
// (empty when there is none). Most units of a name lie above "=", the last unit a word cannot hold.
template <typename Unit>
Units<Unit> nameBefore(const Unit *first, const Unit *equals)
{
    const Unit *end = equals;
    while (end > first && xmlscan::isXmlBlank(end[-1]))
        --end;
    const Unit *start = end;
    while (start > first && (start[-1] > Unit('=') || isTagWordUnit(start[-1])))
        --start;
    return {start, end - start};
}

// The first attribute given twice in an element's attribute text (the stretch of the tag that marks were taken from,
// where the scan found nothing else that may be wrong), each name found back from its "=" as noted. Each name's hash is compared
// before its units: a few names each with each, more in a table of their indexes sized to their count, where only
// that many bytes are cleared.
template <typename Unit>
AttributeFault<Unit> firstRepeatedName(Units<Unit> text, const TagMarks<Unit> &marks)
{
    using Kind = typename AttributeFault<Unit>::Kind;
    constexpr int kFewNames = 8;
    // An "=" in the element's name: the full look reads the text as the tag was split.
    if (marks.equals > 0 && marks.at[0] < text.data) [[unlikely]]
        return firstAttributeFault(text);
    // Set as the names are met: nothing to clear.
    const Unit *starts[TagMarks<Unit>::kNoted];
    qsizetype sizes[TagMarks<Unit>::kNoted];
    size_t hashes[TagMarks<Unit>::kNoted];
    const auto same = [&starts, &sizes, &hashes](int left, int right) {
        return hashes[left] == hashes[right] && sizes[left] == sizes[right]
               && sameBytes(starts[left], starts[right], size_t(sizes[left]) * sizeof(Unit));
    };
    int count = 0;
    const bool few = marks.equals <= kFewNames;
    std::array<quint8, 2 * TagMarks<Unit>::kNoted> table; // index + 1 of a name, by its hash; 0: free
    const int bits = few ? 0 : std::bit_width(unsigned(2 * marks.equals - 1));
    if (!few)
        std::fill_n(table.begin(), size_t(1) << bits, quint8(0));
    for (int k = 0; k < marks.equals; ++k) {
        const Units<Unit> name = nameBefore(text.data, marks.at[size_t(k)]);
        if (name.isEmpty())
            continue;
        starts[count] = name.data;
        sizes[count] = name.size;
        hashes[count] = xmlnamecache::nameHash(name);
        if (few) {
            for (int j = 0; j < count; ++j) {
                if (same(j, count))
                    return {Kind::Repeated, name.data, name};
            }
        } else {
            const size_t mask = (size_t(1) << bits) - 1;
            size_t i = size_t((quint64(hashes[count]) * 0x9E3779B97F4A7C15ULL) >> (64 - bits));
            for (; table[i] != 0; i = (i + 1) & mask) {
                if (same(table[i] - 1, count))
                    return {Kind::Repeated, name.data, name};
            }
            table[i] = quint8(count + 1);
        }
        ++count;
    }
    return {};
}
} // namespace

} // namespace zandrel
