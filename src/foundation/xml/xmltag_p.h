#pragma once

#include <QtGlobal>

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

// What ends a tag's name. SplitXmlTag, and the parser for a CDATA section (whose "name" runs on over the line
// breaks of its text: "[CDATA[" and what follows), cut at a space or tab; the parser cuts every other tag at any XML
// blank, for XML allows a line break between the name and what follows it.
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
