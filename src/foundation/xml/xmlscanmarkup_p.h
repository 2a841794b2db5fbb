#pragma once

// The markup of the XML scan other than tags: comments, processing instructions, CDATA sections and the DOCTYPE.
// Included by xmlparser.cpp alone: the scan is one translation unit, which the compiler sees whole.

#include "foundation/xml/xmlscanner_p.h"

#include "foundation/xml/xmltag.h"
#include "platform/text.h"

#include <string_view>

namespace zandrel {

namespace {
using xmltag::Units;

template <typename Decoding>
bool XmlScanner<Decoding>::startsWith(qsizetype at, std::string_view word) const
{
    if (at + qsizetype(word.size()) > mSize)
        return false;
    for (size_t k = 0; k < word.size(); ++k) {
        if (mData[at + qsizetype(k)] != Unit(word[k]))
            return false;
    }
    return true;
}

// A comment, CDATA section, instruction or declaration at begin; returns the index of its ">". Each ends where XML
// ends it, so that a ">" or a quote inside is part of it: a comment at "-->", an instruction at "?>", a CDATA
// section at "]]>", a declaration past its internal subset. A comment, instruction or section the text never
// closes is refused at its start, as is a CDATA section outside the root element (text XML has no place for).
template <typename Decoding>
qsizetype XmlScanner<Decoding>::scanMarkup(qsizetype begin)
{
    constexpr std::string_view kCdata = "<![CDATA[";
    const bool comment = startsWith(begin, "<!--");
    if (comment || mData[begin + 1] == Unit('?') || startsWith(begin, kCdata))
        takeBlanksBefore(begin);
    if (startsWith(begin, kCdata)) {
        if (mDepth == 0)
            refuseAt(mData + begin, QStringLiteral("ルート要素の外にCDATAセクションがあります"));
        const qsizetype first = begin + qsizetype(kCdata.size());
        const qsizetype end = xmltag::findClosing<Decoding::kPairsBytes>(mText, first, "]]>");
        if (end < 0)
            refuseAt(mData + begin, QStringLiteral("CDATAセクションが閉じていません"));
        appendCdata(mText.sliced(first, end - 2 - first));
        return end;
    }
    qsizetype end = -1;
    if (comment) {
        end = xmltag::findClosing<false>(mText, begin + 4, "-->");
        if (end < 0)
            refuseAt(mData + begin, QStringLiteral("コメントが閉じていません"));
        checkComment(begin, end);
    } else if (mData[begin + 1] == Unit('?')) {
        // "?" is below every second byte of code page 932.
        end = xmltag::findClosing<false>(mText, begin + 2, "?>");
        if (end < 0)
            refuseAt(mData + begin, QStringLiteral("処理命令が閉じていません"));
    } else {
        end = xmltag::findDeclarationEnd<Decoding::kPairsBytes>(mText, begin);
    }
    if (end < 0)
        fail(QStringLiteral("タグが閉じていません"));
    handleTag(begin, end);
    return end;
}

// Refuses a "--" inside the comment from begin to end (its ">"), which XML has no place for: a comment ends at
// the first "--", whose ">" must follow ("--->" ends a comment with a "-" too many).
template <typename Decoding>
void XmlScanner<Decoding>::checkComment(qsizetype begin, qsizetype end)
{
    for (qsizetype i = begin + 4; i + 1 <= end - 2; ++i) {
        if (mData[i] == Unit('-') && mData[i + 1] == Unit('-'))
            refuseAt(mData + i, QStringLiteral("コメントの中に--があります"));
    }
}

// The ">" at at stands in an element's text (or around the root), where XML allows it, unless it ends "]]>", the
// end of a CDATA section that none opened. from is where a character starts at or before the "]]", so that a "]"
// that is the second byte of a code page 932 character is no "]".
template <typename Decoding>
void XmlScanner<Decoding>::checkGreaterThanInText(qsizetype from, qsizetype at)
{
    if (at - from < 2 || mData[at - 1] != Unit(']') || mData[at - 2] != Unit(']'))
        return;
    if constexpr (Decoding::kPairsBytes) {
        qsizetype i = from;
        while (i < at - 2)
            i += xmltag::isCp932Pair(mData[i], mData[i + 1]) ? 2 : 1;
        if (i != at - 2)
            return;
    }
    refuseAt(mData + at - 2, QStringLiteral("予期しない位置に]]>が存在します"));
}

// A declaration ("<!" and a keyword) other than a comment or a CDATA section: a DOCTYPE before the root element,
// the only one, whose internal subset declares the entities the texts may refer to. Any other keyword is none
// XML knows. The keyword is taken in any letter case, as the DOCTYPE is looked up.
template <typename Decoding>
void XmlScanner<Decoding>::checkDeclaration(Units<Unit> tag, Units<Unit> name)
{
    constexpr std::string_view kDocType = "DOCTYPE";
    bool docType = name.size == qsizetype(kDocType.size());
    for (qsizetype k = 0; docType && k < name.size; ++k)
        docType = name[k] == Unit(kDocType[size_t(k)]) || name[k] == Unit(kDocType[size_t(k)] - 'A' + 'a');
    if (!docType) {
        refuseAt(tag.data, QStringLiteral("使えない宣言（<!%1）があります")
                               .arg(platform::visibleControlCharacters(textOf(name))));
    }
    if (rootSeen() || mDocTypeSeen)
        refuseAt(tag.data, QStringLiteral("DOCTYPE宣言はルート要素の前に一つだけ書けます"));
    mDocTypeSeen = true;
    readInternalSubset(tag);
}

// The text of a CDATA section, taken as it stands: "<", "&" and blanks are its own, and nothing is trimmed or
// decoded. It joins the text of the open element as the text around it does.
template <typename Decoding>
void XmlScanner<Decoding>::appendCdata(Units<Unit> content)
{
    checkBytes(content);
    countBytes(content);
    checkCharacters(content, [this] {
        return mDepth > 0 ? elementWord(mCurrent->name) + QStringLiteral("の文字列") : QStringLiteral("要素の外の文字列");
    });
    if (content.isEmpty())
        return;
    if (!mTextRun)
        startTextRun();
    else
        appendFoldedXmlBlanks(mJoined, mPendingBlanks);
    appendText(mJoined, content);
    mPendingBlanks.resize(0);
}
} // namespace

} // namespace zandrel
