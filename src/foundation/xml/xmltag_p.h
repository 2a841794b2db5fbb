#pragma once

#include "foundation/xml/xmlscan_p.h"

#include <QtGlobal>

#include <string_view>

// The tag scanning of xmltag.h on any code unit type: char16_t for decoded text, unsigned char for UTF-8 bytes
// (every character the scan looks at is ASCII, and no byte of a multi-byte sequence is). For the XML layer only.
namespace zandrel::xmltag {

// A stretch of code units.
template <typename Unit>
struct Units
{
    const Unit *data = nullptr;
    qsizetype size = 0;

    bool isEmpty() const { return size == 0; }
    Unit operator[](qsizetype i) const { return data[i]; }
    Units sliced(qsizetype from, qsizetype count) const { return {data + from, count}; }
    Units chopped(qsizetype count) const { return {data, size - count}; }
    bool endsWith(char c) const { return size > 0 && data[size - 1] == Unit(c); }
};

template <typename Unit>
bool isBlank(Unit c)
{
    return c == Unit(' ') || c == Unit('\t');
}

// Trimmed of the characters up to U+0020 at both ends.
template <typename Unit>
Units<Unit> trimmed(Units<Unit> text)
{
    while (text.size > 0 && text.data[0] <= Unit(' ')) {
        ++text.data;
        --text.size;
    }
    while (text.size > 0 && text.data[text.size - 1] <= Unit(' '))
        --text.size;
    return text;
}

// See findXmlTagEnd.
template <typename Unit>
qsizetype findTagEnd(Units<Unit> text, qsizetype start)
{
    const Unit *data = text.data;
    const qsizetype size = text.size;
    const bool comment = start + 3 < size && data[start + 1] == Unit('!') && data[start + 2] == Unit('-')
                         && data[start + 3] == Unit('-');
    Unit quote = 0;
    for (qsizetype i = start; i < size; ++i) {
        const Unit c = data[i];
        if (c == Unit('>')) {
            if (quote == 0)
                return i;
            if (comment && i - start >= 6 && data[i - 1] == Unit('-') && data[i - 2] == Unit('-'))
                return i;
        } else if (c == Unit('"') || c == Unit('\'')) {
            if (quote == 0)
                quote = c;
            else if (quote == c)
                quote = 0;
        }
    }
    return -1;
}

// Whether c and next make a two-byte character of code page 932, whose second byte may be "[" or "]" (the second
// byte of "ー" is "["). The scans below pass such a pair whole when kPairs is set; a lead byte without a second byte
// after it stands alone, as the decoder reads it.
template <typename Unit>
constexpr bool isCp932Pair(Unit c, Unit next)
{
    const bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
    return lead && next >= 0x40 && next != 0x7F && next <= 0xFC;
}

// The index of the ">" that ends the first closing ("-->", "?>", "]]>") starting at or after from, or -1. The
// search hops from one ">" to the next, as the scan of the text does; with kPairs (code page 932 bytes, where
// "]" may be a second byte) it walks the characters.
template <bool kPairs, typename Unit>
qsizetype findClosing(Units<Unit> text, qsizetype from, std::string_view closing)
{
    const qsizetype before = qsizetype(closing.size()) - 1; // the units before its ">"
    const auto closesAt = [text, closing, before](qsizetype i) {
        qsizetype k = 0;
        while (k < before && text[i - before + k] == Unit(closing[size_t(k)]))
            ++k;
        return k == before;
    };
    if constexpr (kPairs) {
        // Matched forward from the start of a character: a "]" before it may be a second byte.
        for (qsizetype i = from; i + before < text.size; ++i) {
            if (isCp932Pair(text[i], text[i + 1]))
                ++i;
            else if (text[i + before] == Unit('>') && closesAt(i + before))
                return i + before;
        }
        return -1;
    }
    for (qsizetype i = xmlscan::findAngleBracket(text.data, text.size, from + before); i < text.size;
         i = xmlscan::findAngleBracket(text.data, text.size, i + 1)) {
        if (text[i] == Unit('>') && closesAt(i))
            return i;
    }
    return -1;
}

// The ">" that ends the declaration at start ("<!DOCTYPE"): the first outside quotes and outside the internal
// subset in square brackets, whose quoted strings, comments and instructions may hold ">", quotes and brackets.
// -1 when the text ends first. Without a subset, the ">" findTagEnd finds. kPairs as for findClosing.
template <bool kPairs, typename Unit>
qsizetype findDeclarationEnd(Units<Unit> text, qsizetype start)
{
    const auto startsAt = [text](qsizetype i, std::string_view word) {
        if (i + qsizetype(word.size()) > text.size)
            return false;
        for (size_t k = 0; k < word.size(); ++k) {
            if (text[i + qsizetype(k)] != Unit(word[k]))
                return false;
        }
        return true;
    };
    Unit quote = 0;
    bool subset = false;
    for (qsizetype i = start + 2; i < text.size; ++i) {
        const Unit c = text[i];
        if (kPairs && i + 1 < text.size && isCp932Pair(c, text[i + 1])) {
            ++i;
        } else if (quote != 0) {
            if (c == quote)
                quote = 0;
        } else if (c == Unit('"') || c == Unit('\'')) {
            quote = c;
        } else if (subset && startsAt(i, "<!--")) {
            i = findClosing<kPairs>(text, i + 4, "-->");
            if (i < 0)
                return -1;
        } else if (subset && startsAt(i, "<?")) {
            i = findClosing<kPairs>(text, i + 2, "?>");
            if (i < 0)
                return -1;
        } else if (c == Unit('[')) {
            subset = true;
        } else if (c == Unit(']')) {
            subset = false;
        } else if (c == Unit('>') && !subset) {
            return i;
        }
    }
    return -1;
}

// What ends a tag's name. SplitXmlTag cuts at a space or tab; the parser cuts at any XML blank, for XML allows a
// line break between the name and what follows it.
enum class NameEnd { AtSpaceOrTab, AtAnyBlank };

// See SplitXmlTag.
template <typename Unit>
void splitTag(Units<Unit> tag, Units<Unit> &name, Units<Unit> &attributeText, NameEnd end = NameEnd::AtSpaceOrTab)
{
    const qsizetype size = tag.size;
    qsizetype nameStart = 1;
    if (size > 1 && (tag[1] == Unit('!') || tag[1] == Unit('/') || tag[1] == Unit('?')))
        nameStart = 2;
    const qsizetype last = size - 1; // the ">"
    const bool atLineBreaks = end == NameEnd::AtAnyBlank;
    for (qsizetype i = nameStart; i <= size - 2; ++i) {
        const Unit c = tag[i];
        if (isBlank(c) || (atLineBreaks && (c == Unit('\n') || c == Unit('\r')))) {
            name = tag.sliced(nameStart, i - nameStart);
            attributeText = trimmed(tag.sliced(i, last - i));
            return;
        }
    }
    name = last > nameStart ? tag.sliced(nameStart, last - nameStart) : Units<Unit>{};
    attributeText = Units<Unit>{};
}

} // namespace zandrel::xmltag
