#pragma once

// What an element's attribute text holds that XML forbids, found in one pass over it: a "<", an attribute given
// twice, two attributes without a blank between them. Included by xmlparser.cpp alone: the scan is one translation
// unit, which the compiler sees whole.

#include "foundation/xml/xmlnamecache_p.h"
#include "foundation/xml/xmlscan_p.h"
#include "foundation/xml/xmltag_p.h"
#include "foundation/xml/xmltagwords_p.h"

#include <QtGlobal>

#include <array>
#include <bit>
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

// The index of the first "<", "=", '"' or "'" from from, or size; it may stop at a "#" or "&" before, which share
// the bits that tell the quotes apart. A word with none is passed whole: the values between them, digits and
// Japanese text, are never looked at unit by unit. "<" and "=" are 3C and 3D, the quotes 22 and 27: or-ing 1 into a
// unit maps the first two onto "=", or-ing 5 the quotes onto "'" (with "#" and "&"), so two zero-lane tests find
// all four; the lowest marked lane of either is exact.
template <typename Unit>
qsizetype findAttributeStop(const Unit *data, qsizetype size, qsizetype from)
{
    constexpr qsizetype kLanes = 8 / sizeof(Unit);
    constexpr int kLaneBits = 8 * sizeof(Unit);
    qsizetype i = from;
    if constexpr (std::endian::native == std::endian::little) {
        for (; i + kLanes <= size; i += kLanes) {
            const quint64 word = loadLanes(data + i);
            const quint64 marks = zeroLanes<Unit>((word | repeatedLane(Unit(1))) ^ repeatedLane(Unit('=')))
                                  | zeroLanes<Unit>((word | repeatedLane(Unit(5))) ^ repeatedLane(Unit('\'')));
            if (marks != 0)
                return i + std::countr_zero(marks) / kLaneBits;
        }
    }
    for (; i < size; ++i) {
        if ((data[i] | Unit(1)) == Unit('=') || (data[i] | Unit(5)) == Unit('\''))
            return i;
    }
    return size;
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
                if (sameUnits(mFew[k], name))
                    return true;
            }
            mFew[mCount++] = name;
            return false;
        }
        if (mCount == kFew) {
            mInline.fill({});
            for (const Units<Unit> &few : mFew)
                place(few);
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

    std::span<Units<Unit>> table() { return mHeap.empty() ? std::span<Units<Unit>>(mInline) : std::span(mHeap); }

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
        std::vector<Units<Unit>> old = mHeap.empty() ? std::vector<Units<Unit>>(mInline.begin(), mInline.end())
                                                     : std::move(mHeap);
        mHeap.assign(2 * old.size(), {});
        for (const Units<Unit> &name : old) {
            if (name.data)
                place(name);
        }
    }

    size_t mCount = 0;
    std::array<Units<Unit>, kFew> mFew;
    std::array<Units<Unit>, kInlineSlots> mInline;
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
} // namespace

} // namespace zandrel
