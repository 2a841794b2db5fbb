#pragma once

// The names of the XML scan: interned through the thread's name cache, and the next start tag guessed from the name
// that followed the last one. Included by xmlparser.cpp alone: the scan is one translation unit, which the compiler
// sees whole.

#include "foundation/xml/xmlscanner_p.h"
#include "foundation/xml/xmltagwords_p.h"

#include "foundation/xml/xmlnamestore.h"

#include <algorithm>
#include <utility>

namespace zandrel {

namespace {
using xmltag::Units;

template <typename Decoding>
const QString &XmlScanner<Decoding>::intern(Units<Unit> name, size_t hash, qsizetype &invalid, bool element)
{
    invalid = 0;
    // Not kept past the parse: a file of long names would leave them all behind in the thread's cache.
    if (name.size > kLongestCachedName<Unit>)
        return uncachedName(name, invalid, element);
    NameSlot<Unit> *const set = &mNames[2 * (hash % kNameSets)];
    const auto holds = [name](const NameSlot<Unit> &slot) {
        return slot.size == name.size && sameBytes(slot.spelling.data(), name.data, size_t(name.size) * sizeof(Unit));
    };
    for (NameSlot<Unit> *slot : {&set[0], &set[1]}) {
        if (holds(*slot))
            return noteName(slot, invalid);
    }
    checkBytes(name); // a spelling met before was checked then
    refuseSlash(name);
    // A name with a character XML forbids is refused, or where such names are kept, never cached: the cache holds
    // only names that need no look, for the parses that refuse them too. Nor is a name with a tab or line break,
    // refused as an element's in every parse.
    if (firstForbidden<true, true>(name))
        return uncachedName(name, invalid, element);
    // The newer name goes first; the older one takes the place of the one before it.
    std::swap(set[0], set[1]);
    NameSlot<Unit> &slot = set[0];
    slot.size = -1; // until it is filled
    slot.invalid = 0;
    if constexpr (Decoding::kCountsInvalid)
        slot.invalid = qint16(Decoding::invalidIn(name));
    withText(name, [&slot](QStringView decoded) { slot.name = permanentXmlName(decoded); });
    std::copy_n(name.data, name.size, slot.spelling.begin());
    slot.quick = !name.endsWith('/') && xmlscan::findNameStop(name.data, name.size, 0) == name.size;
    slot.next = nullptr;
    slot.size = qint32(name.size);
    return noteName(&slot, invalid);
}

// A name the thread's cache does not keep, checked and decoded each time.
template <typename Decoding>
const QString &XmlScanner<Decoding>::uncachedName(Units<Unit> name, qsizetype &invalid, bool element)
{
    mLastName = nullptr;
    checkBytes(name);
    refuseSlash(name);
    checkName(name, element);
    if constexpr (Decoding::kCountsInvalid)
        invalid = Decoding::invalidIn(name);
    mLongName = textOf(name);
    return mLongName;
}

// The name of slot is the one the scan met: it follows the one before.
template <typename Decoding>
const QString &XmlScanner<Decoding>::noteName(NameSlot<Unit> *slot, qsizetype &invalid)
{
    if (mLastName)
        mLastName->next = slot;
    mLastName = slot;
    invalid = 0;
    if constexpr (Decoding::kCountsInvalid)
        invalid = slot->invalid;
    return slot->name;
}

// A bare start tag ("<name>" or "<name/>") whose name is the one that followed the last name before: added
// without looking for the name's end or hashing it, exactly as the quick path of scanTag would add it. Returns
// the index of the tag's ">", or -1 when the guess does not hold.
template <typename Decoding>
qsizetype XmlScanner<Decoding>::guessedStartTag(qsizetype nameStart)
{
    NameSlot<Unit> *const guess = mLastName ? mLastName->next : nullptr;
    if (!guess || !guess->quick)
        return -1;
    const qsizetype size = guess->size;
    const qsizetype after = nameStart + size;
    if (size <= 0 || after + 1 >= mSize
        || !sameBytes(mData + nameStart, guess->spelling.data(), size_t(size) * sizeof(Unit)))
        return -1;
    const Units<Unit> name{mData + nameStart, size};
    if (mData[after] == Unit('>')) {
        addChild(name, 0, TXmlNode::Element, {}, true, true, false, guess);
        return after;
    }
    if (mData[after] == Unit('/') && mData[after + 1] == Unit('>')) {
        addChild(name, 0, TXmlNode::Element, {}, false, true, false, guess);
        return after + 1;
    }
    return -1;
}
} // namespace

} // namespace zandrel
