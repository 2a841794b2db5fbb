#pragma once

// The words of a tag as the XML scan compares and walks them: bytes and names compared, names and attribute names told
// apart. Included by xmlparser.cpp alone: the scan is one translation unit, which the compiler sees whole.

#include "foundation/xml/xmlscan_p.h"
#include "foundation/xml/xmltag_p.h"

#include <QtGlobal>

#include <cstring>

namespace zandrel {

namespace {
using xmltag::Units;

// Whether the bytes are equal. Names are short: eight bytes at a time (the last word overlapping), without the
// call of a general comparison.
[[gnu::always_inline]] inline bool sameBytes(const void *left, const void *right, size_t size)
{
    const auto *a = static_cast<const uchar *>(left);
    const auto *b = static_cast<const uchar *>(right);
    const auto load = [](const uchar *at, auto word) {
        std::memcpy(&word, at, sizeof word);
        return word;
    };
    if (size >= 8) {
        for (size_t i = 0; i + 8 < size; i += 8) {
            if (load(a + i, quint64()) != load(b + i, quint64()))
                return false;
        }
        return load(a + size - 8, quint64()) == load(b + size - 8, quint64());
    }
    if (size >= 4)
        return load(a, quint32()) == load(b, quint32()) && load(a + size - 4, quint32()) == load(b + size - 4, quint32());
    for (size_t i = 0; i < size; ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

// The end tag the scan already matched by its spelling is the open name itself: no bytes to compare.
template <typename Unit>
[[gnu::always_inline]] inline bool sameUnits(Units<Unit> left, Units<Unit> right)
{
    return left.size == right.size
           && (left.data == right.data || sameBytes(left.data, right.data, size_t(left.size) * sizeof(Unit)));
}

// Whether c may stand in a name of a tag or in an unquoted value: no blank, "=" or quote.
template <typename Unit>
bool isTagWordUnit(Unit c)
{
    return c != Unit(' ') && !xmlscan::isNameBreak(c) && c != Unit('=') && c != Unit('"') && c != Unit('\'');
}

// Whether the word that starts at from is followed, past blanks, by "=": an attribute's name.
template <typename Unit>
bool startsAttribute(Units<Unit> text, qsizetype from)
{
    qsizetype i = from;
    while (i < text.size && isTagWordUnit(text[i]))
        ++i;
    while (i < text.size && xmlscan::isXmlBlank(text[i]))
        ++i;
    return i < text.size && text[i] == Unit('=');
}

// The first tab, line feed or carriage return of a tag's text after its name (rest, from the unit that ends the
// name; before is the name's last unit, or 0) that stands inside a name, or null. Such a unit lies in a run of
// blanks between two units of a word, and the word before it is an attribute's name still waiting for its "=", or
// the word after it is no attribute's name: "<a\t\tb>" is the name "a\t\tb" cut, "<a\r\nb='1'>" the name "a" and
// an attribute. A run of spaces alone cuts a name as it always has. Quoted stretches are passed as an attribute's
// value is read.
template <typename Unit>
const Unit *firstBreakInNames(Units<Unit> rest, Unit before)
{
    Unit quote = 0;
    bool nameWord = false; // the word of the last unit is an attribute's name
    bool afterEquals = false; // the last unit outside blanks was "="
    Unit previous = before;
    for (qsizetype i = 0; i < rest.size; previous = rest[i], ++i) {
        const Unit c = rest[i];
        if (quote != 0) {
            if (c == quote)
                quote = 0;
        } else if (c == Unit('"') || c == Unit('\'')) {
            quote = c;
            nameWord = afterEquals = false;
        } else if (c == Unit('=')) {
            nameWord = false;
            afterEquals = true;
        } else if (!isTagWordUnit(c)) {
            // The whole run of blanks is one gap, and its first tab or line break is what stands in the name.
            qsizetype next = i;
            const Unit *firstBreak = nullptr;
            for (; next < rest.size && xmlscan::isXmlBlank(rest[next]); ++next) {
                if (!firstBreak && xmlscan::isNameBreak(rest[next]))
                    firstBreak = rest.data + next;
            }
            if (firstBreak && isTagWordUnit(previous) && next < rest.size && isTagWordUnit(rest[next])
                && (nameWord || !startsAttribute(rest, next)))
                return firstBreak;
            nameWord = false;
            i = next - 1; // the run's last unit is the one before the next
        } else if (!isTagWordUnit(previous)) {
            nameWord = !afterEquals;
            afterEquals = false;
        }
    }
    return nullptr;
}
} // namespace

} // namespace zandrel
