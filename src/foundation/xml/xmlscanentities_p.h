#pragma once

// The entities of the XML scan: the declarations of the internal DTD subset, the references of attribute texts
// replaced, and the blanks of their values made spaces. Included by xmlparser.cpp alone: the scan is one translation
// unit, which the compiler sees whole.

#include "foundation/xml/xmlscanner_p.h"

#include "foundation/xml/xmlattribute.h"

#include <algorithm>
#include <string_view>

namespace zandrel {

namespace {
using xmltag::Units;

// An attribute text with references: each to an entity the subset declares becomes the entity's value, escaped, so
// that the value reads as declared; one to an entity declared nowhere is refused at its place.
template <typename Decoding>
void XmlScanner<Decoding>::substituteEntities(QString &rawText, Units<Unit> attributeText)
{
    QString substituted;
    const XmlEntities::Outcome outcome = mEntities.appendSubstituted(substituted, rawText);
    if (outcome.fault != XmlEntities::Fault::None)
        refuseReference(attributeText, outcome);
    if (substituted != rawText)
        rawText = keep(substituted);
}

// An element's attribute text whose tag holds a tab or line break: each inside a value becomes a space, as XML
// reads a value; the text is kept anew only when one did.
template <typename Decoding>
void XmlScanner<Decoding>::makeValueBlanksSpaces(QString &rawText)
{
    const QString normalized = xmlAttributeTextWithValueBlanksAsSpaces(rawText);
    if (normalized != rawText)
        rawText = keep(normalized);
}

// The entities the internal subset of the DOCTYPE tag declares, read into mEntities; the rest of the subset (element
// and attribute lists, parameter entities, comments, instructions) is kept in the DOCTYPE's text and not applied.
template <typename Decoding>
void XmlScanner<Decoding>::readInternalSubset(Units<Unit> tag)
{
    const qsizetype size = tag.size - 1; // up to the ">"
    const auto pairAt = [tag, size](qsizetype i) {
        return Decoding::kPairsBytes && i + 1 < size && xmltag::isCp932Pair(tag[i], tag[i + 1]);
    };
    const auto startsAt = [tag, size](qsizetype i, std::string_view word) {
        if (i + qsizetype(word.size()) > size)
            return false;
        for (size_t k = 0; k < word.size(); ++k) {
            if (tag[i + qsizetype(k)] != Unit(word[k]))
                return false;
        }
        return true;
    };
    // The subset opens at the first "[" outside quotes.
    qsizetype i = 2;
    for (Unit quote = 0; i < size; ++i) {
        if (pairAt(i)) {
            ++i;
        } else if (quote != 0) {
            quote = tag[i] == quote ? Unit(0) : quote;
        } else if (tag[i] == Unit('"') || tag[i] == Unit('\'')) {
            quote = tag[i];
        } else if (tag[i] == Unit('[')) {
            break;
        }
    }
    // Its end was found as the DOCTYPE's was: each comment and instruction is closed, and so is the subset.
    for (++i; i < size && tag[i] != Unit(']');) {
        if (startsAt(i, "<!--") || startsAt(i, "<?")) {
            // A quote outside the declarations may have hidden what the DOCTYPE's end passed over: stop there.
            const bool comment = tag[i + 1] == Unit('!');
            const qsizetype close = comment ? xmltag::findClosing<Decoding::kPairsBytes>(tag, i + 4, "-->")
                                            : xmltag::findClosing<Decoding::kPairsBytes>(tag, i + 2, "?>");
            if (close < 0 || close >= size)
                return;
            i = close + 1;
        } else if (startsAt(i, "<!ENTITY")) {
            i = readEntityDeclaration(tag, i);
        } else if (tag[i] == Unit('<')) {
            // Another declaration, up to its ">" outside quotes.
            for (Unit quote = 0; i < size && (quote != 0 || tag[i] != Unit('>')); ++i) {
                if (pairAt(i))
                    ++i;
                else if (quote != 0)
                    quote = tag[i] == quote ? Unit(0) : quote;
                else if (tag[i] == Unit('"') || tag[i] == Unit('\''))
                    quote = tag[i];
            }
            ++i;
        } else {
            i += pairAt(i) ? 2 : 1;
        }
    }
}

// The entity declaration at at in the DOCTYPE tag: an internal entity's name and value ("<!ENTITY name 'value'>")
// are declared, an external one's name (SYSTEM or PUBLIC) only, so that a reference to it is refused rather than
// fetched; a parameter entity ("<!ENTITY % name ...>") is passed over. Returns the index after its ">".
template <typename Decoding>
qsizetype XmlScanner<Decoding>::readEntityDeclaration(Units<Unit> tag, qsizetype at)
{
    const qsizetype size = tag.size - 1;
    const auto refuse = [this, tag, at]() { refuseAt(tag.data + at, QStringLiteral("実体の宣言が正しくありません")); };
    const auto skipBlanks = [tag, size](qsizetype i) {
        while (i < size && xmlscan::isXmlBlank(tag[i]))
            ++i;
        return i;
    };
    const auto word = [tag, size](qsizetype i) {
        while (i < size && !xmlscan::isXmlBlank(tag[i]) && tag[i] != Unit('"') && tag[i] != Unit('\'')
               && tag[i] != Unit('>'))
            i += Decoding::kPairsBytes && i + 1 < size && xmltag::isCp932Pair(tag[i], tag[i + 1]) ? 2 : 1;
        return std::min(i, size);
    };
    qsizetype i = at + 8; // after "<!ENTITY"
    if (i >= size || !xmlscan::isXmlBlank(tag[i]))
        refuse();
    i = skipBlanks(i);
    const bool parameter = i < size && tag[i] == Unit('%');
    if (parameter) {
        if (i + 1 >= size || !xmlscan::isXmlBlank(tag[i + 1]))
            refuse();
        i = skipBlanks(i + 1);
    }
    const qsizetype nameStart = i;
    i = word(i);
    const Units<Unit> name = tag.sliced(nameStart, i - nameStart);
    if (name.isEmpty() || i >= size || !xmlscan::isXmlBlank(tag[i]))
        refuse();
    i = skipBlanks(i);
    if (i < size && (tag[i] == Unit('"') || tag[i] == Unit('\''))) {
        const Unit quote = tag[i];
        const qsizetype valueStart = i + 1;
        // A quote is below every second byte of code page 932.
        for (i = valueStart; i < size && tag[i] != quote; ++i) {
        }
        if (i >= size)
            refuse();
        const Units<Unit> value = tag.sliced(valueStart, i - valueStart);
        i = skipBlanks(i + 1);
        if (i >= size || tag[i] != Unit('>'))
            refuse();
        if (!parameter) {
            // A parameter entity's reference, which only a declaration's literal may hold: none is applied.
            for (qsizetype k = 0; k < value.size; ++k) {
                if (value[k] == Unit('%'))
                    refuseAt(value.data + k, QStringLiteral("実体の値に%があります"));
            }
            mEntities.declare(textOf(name), textOf(value));
        }
        return i + 1;
    }
    const qsizetype keyword = i;
    i = word(i);
    const Units<Unit> external = tag.sliced(keyword, i - keyword);
    const auto is = [external](std::string_view text) {
        if (external.size != qsizetype(text.size()))
            return false;
        for (qsizetype k = 0; k < external.size; ++k) {
            if (external[k] != Unit(text[size_t(k)]))
                return false;
        }
        return true;
    };
    if (!is("SYSTEM") && !is("PUBLIC"))
        refuse();
    // Its identifiers (and an NDATA notation) up to the ">" outside quotes.
    for (Unit quote = 0; i < size && (quote != 0 || tag[i] != Unit('>')); ++i) {
        if (quote != 0)
            quote = tag[i] == quote ? Unit(0) : quote;
        else if (tag[i] == Unit('"') || tag[i] == Unit('\''))
            quote = tag[i];
    }
    if (i >= size)
        refuse();
    if (!parameter)
        mEntities.declareExternal(textOf(name));
    return i + 1;
}
} // namespace

} // namespace zandrel
