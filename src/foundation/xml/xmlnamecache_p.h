#pragma once

#include "foundation/xml/xmltag_p.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <bit>
#include <cstddef>
#include <cstring>

// The slots of the XML parser's name cache and the hash that picks their set. For the XML parser only.
namespace zandrel::xmlnamecache {

// One slot of the name cache: the name as the input spells it and its text. The spelling lies in the slot itself,
// its start in the same cache line as its size and text, so that a name met before costs the scan one line.
template <typename Unit>
struct alignas(64) NameSlot
{
    static constexpr qsizetype kCapacity = 88 / sizeof(Unit);

    qint32 size = -1; // of the spelling; -1: an empty slot
    qint16 invalid = 0; // the bytes of the spelling that decode to U+FFFD (code page 932)
    // Whether the quick path of a start tag reads the spelling as a whole name: no character that ends a name on
    // it, and no "/" at its end.
    bool quick = false;
    QString name;
    // The slot of the name that followed this one the last time (the next start tag, usually the same one as
    // in the record before): the scan tries it first. Whatever the slot holds by then, its spelling decides.
    NameSlot *next = nullptr;
    std::array<Unit, kCapacity> spelling;
};

// Element names repeat throughout a file and from file to file: one shared copy of each saves an allocation (and,
// for bytes, a decoding and a check) per node. A small direct-mapped cache is enough (a collision only costs a new
// copy) and is cheaper than a general hash. It lasts as long as its thread, one for each input form. The names it
// hands out lie in permanent memory (xmlnamestore.h) while the budget lasts, so that a node's name costs no shared
// count when it is made or destroyed; a name outlives the cache and its thread as any text does.
// Two ways a set: names whose hashes meet in one set (a few in every file at this size) do not push each other out.
constexpr size_t kNameSets = 1024;
constexpr size_t kNameSlots = 2 * kNameSets;
// Longer names (in input units) are decoded each time.
template <typename Unit>
constexpr qsizetype kLongestCachedName = NameSlot<Unit>::kCapacity;

template <typename Unit>
using NameCache = std::array<NameSlot<Unit>, kNameSlots>;

// Takes eight bytes of the name at a time (the last word, and a short name, read as overlapping loads): the scan
// then only looks for the end of a name. Each word is multiplied on its own and only a rotation and an exclusive or
// chain them, so that a long name (three bytes a character in UTF-8) costs little more than a short one. Only the
// name cache's set depends on it.
template <typename Unit>
[[gnu::always_inline]] inline size_t nameHash(xmltag::Units<Unit> name)
{
    constexpr quint64 kMultiplier = 0x9E3779B97F4A7C15ULL;
    const auto *bytes = reinterpret_cast<const uchar *>(name.data);
    const size_t size = size_t(name.size) * sizeof(Unit);
    quint64 hash = size;
    const auto mix = [&hash](quint64 word) { hash = std::rotl(hash, 23) ^ (word * kMultiplier); };
    const auto load = [bytes]<typename Word>(Word, size_t at) {
        Word word;
        std::memcpy(&word, bytes + at, sizeof word);
        return quint64(word);
    };
    if (size >= 8) {
        size_t at = 0;
        for (; at + 8 <= size; at += 8)
            mix(load(quint64(), at));
        if (at < size)
            mix(load(quint64(), size - 8));
    } else if (size >= 4) {
        mix(load(quint32(), 0) | (load(quint32(), size - 4) << 32));
    } else if (size > 0) {
        mix(quint64(bytes[0]) | quint64(bytes[size / 2]) << 8 | quint64(bytes[size - 1]) << 16);
    }
    hash *= kMultiplier;
    return size_t(hash ^ (hash >> 29));
}

} // namespace zandrel::xmlnamecache
