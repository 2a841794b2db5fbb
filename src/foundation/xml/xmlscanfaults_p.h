#pragma once

// The XML scan's refusals and the places they name: the checks of characters XML forbids and of names, and the messages
// with their line and column. Included by xmlparser.cpp alone: the scan is one translation unit, which the compiler
// sees whole.

#include "foundation/xml/xmlscanner_p.h"
#include "foundation/xml/xmltagwords_p.h"

#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmlcharacters.h"
#include "foundation/xml/xmltextcodec.h"
#include "platform/designedexception.h"
#include "platform/text.h"

#include <algorithm>

namespace zandrel {

namespace {
using xmltag::Units;

// message, then the name, then ")". A name is the file's own text: a control character in it is shown by its
// code, never handed to a message as it is.
QString withName(const QString &message, const QString &name)
{
    QString text = message;
    text.append(platform::visibleControlCharacters(name));
    text.append(QLatin1Char(')'));
    return text;
}

// The characters from the start of a line up to a position, as a person counts them: a surrogate pair is one.
qsizetype characterCount(QStringView text)
{
    return text.size() - std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLowSurrogate(); });
}

// The unit that the text decoded from bytes (in code) holds at offset in line (lines cut at CR LF, CR or LF), or
// fallback. The loader makes the line breaks of a text it decodes whole CR LF before the parse, where a lone LF
// then stands as the CR of a CR LF: a message tells the character the file holds. Only a refusal calls it.
char16_t writtenUnit(QByteArrayView bytes, int code, qsizetype line, qsizetype offset, char16_t fallback)
{
    QString text;
    if (!decodeXmlBytes(bytes, code, text))
        return fallback;
    const qsizetype size = text.size();
    qsizetype i = 0;
    for (qsizetype l = 1; l < line && i < size; ++i) {
        if (text[i] == u'\n' || (text[i] == u'\r' && (i + 1 == size || text[i + 1] != u'\n')))
            ++l;
    }
    return i + offset < size ? text[i + offset].unicode() : fallback;
}

// Adds the message to the error list and abandons the parse.
template <typename Decoding>
void XmlScanner<Decoding>::fail(const QString &message)
{
    // Bytes that do not decode are the reason a file is refused, before any error of its markup.
    if constexpr (Decoding::kChecksBytes) {
        if (!Decoding::isWellFormed(mText))
            refuseBytes();
    }
    AddError(message);
    stop();
}

// Abandons the parse.
template <typename Decoding>
void XmlScanner<Decoding>::stop()
{
    // The partial tree keeps what was read, as a tree built child by child would.
    if (mTextRun)
        endTextRun();
    for (TXmlNode *node = mCurrent; node; node = node->parent) {
        closeChildren(*node);
        if (mDepth > 0)
            --mDepth;
    }
    platform::throwDesignedFalse(); // caught by parseUnits
}

// Stops the scan at bytes that do not decode; the loader gives the reason.
template <typename Decoding>
void XmlScanner<Decoding>::refuseBytes()
{
    mUndecodable = true;
    platform::throwDesignedFalse(); // caught by parseUnits
}

// Refuses the character XML forbids at at, which stands in where (the tag's name, an element's attribute text or
// its text), or the blank or other character at at that a name cannot hold, with its code, line and column.
template <typename Decoding>
void XmlScanner<Decoding>::refuseCharacter(const Unit *at, const QString &where)
{
    // A character XML allows elsewhere (a blank, a "/") is refused only in a name, where XML has no place for it.
    const int forbidden = Decoding::forbiddenAt(mData, at - mData, 0, mSize);
    const bool inName = forbidden < 0;
    int code = inName ? int(*at) : forbidden;
    if (inName && !mWritten.isEmpty()) {
        const Unit *lineStart = at;
        while (lineStart > mData && lineStart[-1] != Unit('\n') && lineStart[-1] != Unit('\r'))
            --lineStart;
        qsizetype line = 1;
        for (const Unit *unit = mData; unit < lineStart; ++unit)
            line += *unit == Unit('\n') || (*unit == Unit('\r') && unit[1] != Unit('\n')) ? 1 : 0;
        code = writtenUnit(mWritten, mCode, line, at - lineStart, char16_t(code));
    }
    fail(QStringLiteral("%1使えない文字（%2）が%3にあります")
             .arg(inName ? QStringLiteral("名前に") : QStringLiteral("XMLで"),
                  forbiddenXmlCharacterCode(char16_t(code)), where)
         + placeOf(at));
}

// "（3行目、10文字目）": the line and column of at, as a person counts them. A line ends at CR LF, a lone CR or a
// lone LF, as the loader's decoding counts them.
template <typename Decoding>
QString XmlScanner<Decoding>::placeOf(const Unit *at)
{
    const Unit *lineStart = at;
    while (lineStart > mData && lineStart[-1] != Unit('\n') && lineStart[-1] != Unit('\r'))
        --lineStart;
    qsizetype line = 1;
    for (const Unit *unit = mData; unit < lineStart; ++unit)
        line += *unit == Unit('\n') || (*unit == Unit('\r') && unit[1] != Unit('\n')) ? 1 : 0;
    const Units<Unit> before{lineStart, at - lineStart};
    checkBytes(before);
    const qsizetype column = 1 + characterCount(textOf(before));
    return QStringLiteral("（%1行目、%2文字目）").arg(line).arg(column);
}

// Refuses the markup or text at at with message and its place.
template <typename Decoding>
void XmlScanner<Decoding>::refuseAt(const Unit *at, const QString &message)
{
    fail(message + placeOf(at));
}

// Refuses the reference whose "&" is the outcome's among those of units, naming the entity at fault.
template <typename Decoding>
void XmlScanner<Decoding>::refuseReference(Units<Unit> units, const XmlEntities::Outcome &outcome)
{
    // "&" is below every second byte of code page 932: the n-th of the bytes is the n-th of the text.
    const Unit *at = units.data;
    for (qsizetype seen = -1; at < units.data + units.size; ++at) {
        if (*at == Unit('&') && ++seen == outcome.ampersand)
            break;
    }
    const QString reference = QStringLiteral("&%1;").arg(platform::visibleControlCharacters(outcome.name));
    QString message;
    switch (outcome.fault) {
    case XmlEntities::Fault::Undeclared:
        message = QStringLiteral("宣言されていない実体参照（%1）があります");
        break;
    case XmlEntities::Fault::External:
        message = QStringLiteral("外部ファイルの実体参照（%1）は読み込みません");
        break;
    case XmlEntities::Fault::Recursive:
        message = QStringLiteral("実体参照（%1）が自分自身を参照しています");
        break;
    case XmlEntities::Fault::TooLarge:
        message = QStringLiteral("実体参照（%1）の展開が大きすぎます");
        break;
    case XmlEntities::Fault::TooDeep:
        message = QStringLiteral("実体参照（%1）の入れ子が深すぎます");
        break;
    case XmlEntities::Fault::Markup:
    case XmlEntities::Fault::None:
        message = QStringLiteral("実体参照（%1）の値にタグがあるため読めません");
        break;
    }
    refuseAt(at, message.arg(reference));
}

// Refuses what firstAttributeFault found in the attribute text of the element named name: a "<", two attributes
// without a blank between them, or an attribute given twice, named.
template <typename Decoding>
void XmlScanner<Decoding>::refuseAttribute(Units<Unit> name, const AttributeFault<Unit> &fault)
{
    using Kind = typename AttributeFault<Unit>::Kind;
    const QString element = elementWord(textOf(name));
    if (fault.kind == Kind::LessThan)
        refuseAt(fault.at, QStringLiteral("%1の属性に「<」があります").arg(element));
    if (fault.kind == Kind::Joined)
        refuseAt(fault.at, QStringLiteral("%1の属性の間に空白がありません").arg(element));
    refuseAt(fault.at, QStringLiteral("%1に同じ名前の属性「%2」が二つあります")
                           .arg(element, platform::visibleControlCharacters(textOf(fault.repeated))));
}

// The first character of units XML forbids (with kForbidden), or tab, line feed or carriage return (with kBreaks),
// or null; *breaks (when given) becomes true when one of these three lies before it. A word with no unit below
// U+0020 and nothing that may start U+FFFE, U+FFFF or a surrogate (every word of most names and attribute texts)
// is passed whole; the units of any other word are looked at, from the one before it, where the EF of U+FFFE or
// U+FFFF in UTF-8 may lie.
template <typename Decoding>
template <bool kForbidden, bool kBreaks>
auto XmlScanner<Decoding>::firstForbidden(Units<Unit> units, bool *breaks) const -> const Unit *
{
    constexpr qsizetype kLanes = 8 / sizeof(Unit);
    constexpr quint64 kHigh = kLaneOnes<Unit> << (8 * sizeof(Unit) - 1);
    const auto found = [units, breaks](qsizetype k) {
        if (xmlscan::isNameBreak(units.data[k])) {
            if (breaks)
                *breaks = true;
            return kBreaks;
        }
        return kForbidden && Decoding::forbiddenAt(units.data, k, 0, units.size) >= 0;
    };
    qsizetype i = 0;
    for (; i + kLanes <= units.size; i += kLanes) {
        const quint64 word = loadLanes(units.data + i);
        const bool belowSpace = ((word - repeatedLane(Unit(0x20))) & ~word & kHigh) != 0;
        if (!belowSpace && (!kForbidden || !Decoding::mayHoldForbidden(word)))
            continue;
        for (qsizetype k = std::max<qsizetype>(i - 1, 0); k < i + kLanes; ++k) {
            if (found(k))
                return units.data + k;
        }
    }
    for (i = std::max<qsizetype>(i - 1, 0); i < units.size; ++i) {
        if (found(i))
            return units.data + i;
    }
    return nullptr;
}

// Refuses the first character of units XML forbids, where where() tells, unless the document keeps them.
template <typename Decoding>
template <typename Where>
void XmlScanner<Decoding>::checkCharacters(Units<Unit> units, Where where)
{
    if (mKeepsForbidden)
        return;
    if (const Unit *at = firstForbidden(units))
        refuseCharacter(at, where());
}

// Refuses the first character of a tag's name XML forbids (unless the document keeps them), or in an element's
// name its first tab or line break, which no element's name holds, kept or not.
template <typename Decoding>
void XmlScanner<Decoding>::checkName(Units<Unit> name, bool element)
{
    const Unit *at = nullptr;
    if (element)
        at = mKeepsForbidden ? firstForbidden<false, true>(name) : firstForbidden<true, true>(name);
    else if (!mKeepsForbidden)
        at = firstForbidden(name);
    if (at)
        refuseCharacter(at, QStringLiteral("タグ名"));
}

// Refuses a "/" in a name, which ends an empty element's tag and has no place inside a name ("<a/b>"). A name is
// looked at once per spelling, when the thread's name cache meets it first.
template <typename Decoding>
void XmlScanner<Decoding>::refuseSlash(Units<Unit> name)
{
    const Unit *const end = name.data + name.size;
    if (const Unit *slash = std::find(name.data, end, Unit('/')); slash != end)
        refuseCharacter(slash, QStringLiteral("タグ名"));
}

// How a message names the element of this name: in brackets, a control character in it by its code.
template <typename Decoding>
QString XmlScanner<Decoding>::elementWord(const QString &name) const
{
    return QStringLiteral("「%1」").arg(platform::visibleControlCharacters(name));
}

// Refuses the first tab or line break of an element's tag (whose name is name) that stands inside a name, when it
// comes before at (the first character XML forbids there, or null). Only a tag that holds one is looked at.
template <typename Decoding>
void XmlScanner<Decoding>::checkBreaksInNames(Units<Unit> tag, Units<Unit> name, const Unit *at)
{
    const Unit *const nameEnd = name.data + name.size;
    // Up to the "/" of an empty element's tag, which is no part of a word.
    const Unit *restEnd = tag.data + tag.size - 1;
    if (tag[1] != Unit('/') && restEnd[-1] == Unit('/'))
        --restEnd;
    const Unit *inName =
        restEnd > nameEnd ? firstBreakInNames(Units<Unit>{nameEnd, restEnd - nameEnd}, name[name.size - 1]) : nullptr;
    if (inName && (!at || inName < at)) {
        // In the element's name when the blanks before it follow the name.
        const bool inTagName = std::all_of(nameEnd, inName, [](Unit c) { return xmlscan::isXmlBlank(c); });
        refuseCharacter(inName, inTagName ? QStringLiteral("タグ名") : elementWord(textOf(name)) + QStringLiteral("の属性名"));
    }
}

// Refuses the first unit of a tag that XML has no place for where it stands, when it comes before at (the first
// character XML forbids there, or null), or a tab or line break inside a name before it (with breaks, when the tag
// holds one): a blank right after "<", "</", "<?" or "<!", where the name begins; a blank that cuts the keyword
// DOCTYPE ("<!DOC" + a line break + "TYPE"); the "/" of a start tag that blanks part from its ">" ("<x/ >"). Only a
// tag that may hold one is looked at.
template <typename Decoding>
void XmlScanner<Decoding>::refuseMisplaced(Units<Unit> tag, Units<Unit> name, const Unit *at, bool breaks)
{
    QString where = QStringLiteral("タグ名");
    const Unit second = tag[1];
    const bool prefixed = second == Unit('/') || second == Unit('!') || second == Unit('?');
    const qsizetype nameStart = prefixed ? 2 : 1;
    const Unit *found = nullptr;
    if (name.isEmpty()) {
        if (nameStart < tag.size - 1 && xmlscan::isXmlBlank(tag[nameStart]))
            found = tag.data + nameStart;
    } else if (second == Unit('!')) {
        constexpr std::string_view kDocType = "DOCTYPE";
        const qsizetype after = nameStart + name.size;
        bool cut = name.size < qsizetype(kDocType.size()) && after < tag.size - 1 && xmlscan::isXmlBlank(tag[after]);
        for (qsizetype k = 0; cut && k < name.size; ++k)
            cut = name[k] == Unit(kDocType[size_t(k)]) || name[k] == Unit(kDocType[size_t(k)] - 'A' + 'a');
        if (cut)
            found = tag.data + after;
    } else if (!prefixed) {
        qsizetype last = tag.size - 2;
        while (last > nameStart && xmlscan::isXmlBlank(tag[last]))
            --last;
        if (last < tag.size - 2 && tag[last] == Unit('/')) {
            found = tag.data + last;
            if (found >= name.data + name.size)
                where = elementWord(textOf(name)) + QStringLiteral("の属性名");
        }
    }
    if (!found || (at && found > at))
        return;
    if (breaks)
        checkBreaksInNames(tag, name, found);
    refuseCharacter(found, where);
}
} // namespace

} // namespace zandrel
