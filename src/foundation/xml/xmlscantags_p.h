#pragma once

// The tag scan of the XML parser: the loop over the text, start and end tags, and the tree they build. Included by
// xmlparser.cpp alone: the scan is one translation unit, which the compiler sees whole.

#include "foundation/xml/xmlscanner_p.h"
#include "foundation/xml/xmltagwords_p.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace zandrel {

namespace {
using xmltag::Units;

// The node added last at the current depth has closed and is one for the sink: taken, it leaves the tree (and
// with it the memory of its subtree); refused, the parse stops.
template <typename Decoding>
void XmlScanner<Decoding>::offerToSink()
{
    std::vector<TXmlNodePtr> &siblings = mOpenChildren[size_t(mDepth)];
    mElementSeen = mElementSeen || mDepth == 0;
    if (!mSink->closed(*siblings.back())) {
        mSink->stopped = true;
        stop();
    }
    siblings.pop_back();
}

// Hands the children gathered at the current depth to node, the element open there.
template <typename Decoding>
void XmlScanner<Decoding>::closeChildren(TXmlNode &node)
{
    std::vector<TXmlNodePtr> &gathered = mOpenChildren[size_t(mDepth)];
    if (gathered.empty())
        return;
    const XmlChildListArenaScope inArena(mSinkArena ? mSinkArena : mArena); // where the node itself lies
    node.children.assign(std::make_move_iterator(gathered.begin()), std::make_move_iterator(gathered.end()));
    gathered.clear();
}

// The open element's name as spelt decides at once; only when the spellings differ are the texts compared (two
// spellings may differ in their line breaks alone, which the decoding makes equal).
template <typename Decoding>
void XmlScanner<Decoding>::handleEndTag(Units<Unit> name, bool counted)
{
    const bool sameSpelling = mDepth > 0 && sameUnits(mOpenNames[size_t(mDepth)], name);
    if (!counted) {
        if (sameSpelling)
            mInvalid += mOpenNameInvalid[size_t(mDepth)];
        else
            countBytes(name);
    }
    if (!sameSpelling) {
        checkBytes(name);
        checkName(name, true);
        const QString text = textOf(name);
        if (mCurrent->name != text)
            fail(withName(QStringLiteral("終了タグが一致しません("), text));
    }
    if (!mCurrent->parent)
        fail(QStringLiteral("XMLのネスト構造が異常です"));
    closeChildren(*mCurrent);
    mCurrent = mCurrent->parent;
    const bool forSink = mDepth == mSinkDepth;
    --mDepth;
    if (forSink) {
        mSinkDepth = 0;
        mSinkTexts.reset();
        std::exchange(mSinkArena, nullptr)->releaseCreator();
        offerToSink();
    }
}

template <typename Decoding>
void XmlScanner<Decoding>::addChild(Units<Unit> name, size_t hash, int kind, Units<Unit> attributeText, bool opens,
                                    bool quoteFree, bool counted, NameSlot<Unit> *known)
{
    if (opens && mDepth >= TXmlData::MaximumDepth)
        fail(withName(QStringLiteral("XMLの入れ子が深すぎます("), textOf(name)));
    if (++mNodes > mNodeLimit)
        fail(QStringLiteral("XMLの要素が多すぎます"));
    qsizetype nameInvalid = 0;
    const QString &interned =
        known ? noteName(known, nameInvalid) : intern(name, hash, nameInvalid, kind == TXmlNode::Element);
    if (!counted)
        mInvalid += nameInvalid;
    const bool forSink = mSink && mSinkPath.added(mDepth + 1, interned, opens);
    if (forSink && opens) {
        mSinkArena = XmlNodeArena::create();
        mSinkTexts.emplace(0); // the smallest blocks
    }
    // What AddChild does, with the node's memory from the arena. The cursor of a node under construction stays
    // reset throughout, as AddChild would keep it.
    auto shared = std::allocate_shared<TXmlNode>(XmlArenaAllocator<TXmlNode>(mSinkArena ? mSinkArena : mArena),
                                                 mCurrent);
    TXmlNode *child = shared.get();
    child->name = QString(interned); // a name in permanent memory is copied without a shared count
    child->kind = kind;
    mOpenChildren[size_t(mDepth)].push_back(std::move(shared));
    if (!attributeText.isEmpty()) {
        child->attribute.rawText = keptText(attributeText);
        // A tab or line break in a value reads as a space; our own containers give back what they saved (files
        // saved before the writer wrote these as references hold them as they are).
        if (kind == TXmlNode::Element && mTagHoldsBreaks && !mKeepsForbidden) [[unlikely]]
            makeValueBlanksSpaces(child->attribute.rawText);
        if (kind == TXmlNode::Element
            && std::find(attributeText.data, attributeText.data + attributeText.size, Unit('&'))
                   != attributeText.data + attributeText.size) [[unlikely]]
            substituteEntities(child->attribute.rawText, attributeText);
    }
    if (opens) {
        mCurrent = child;
        ++mDepth;
        mOpenNames[size_t(mDepth)] = name;
        mOpenNameQuoteFree[size_t(mDepth)] = quoteFree;
        mOpenNameInvalid[size_t(mDepth)] = nameInvalid;
        if (forSink)
            mSinkDepth = mDepth;
    } else if (forSink) {
        offerToSink();
    }
}

// Any tag: the quote-aware end, then the name and attribute text split off.
template <typename Decoding>
void XmlScanner<Decoding>::handleTag(qsizetype begin, qsizetype end)
{
    const Units<Unit> tag = mText.sliced(begin, end - begin + 1);
    checkBytes(tag); // comments and attribute texts included
    countBytes(tag);
    const Unit second = tag.size > 1 ? tag[1] : Unit(0);
    const bool markup = second == Unit('!') || second == Unit('?');
    Units<Unit> name;
    Units<Unit> attributeText;
    // A declaration's keyword (DOCTYPE) and an instruction's target (the declaration "xml" among them) end at any
    // blank, as an element's name does. A CDATA section is text, never a tag (scanMarkup).
    xmltag::splitTag(tag, name, attributeText, xmltag::NameEnd::AtAnyBlank);
    if (second == Unit('!') && tag.size >= 5 && tag[2] == Unit('-') && tag[3] == Unit('-'))
        return; // a comment
    // What follows the name is the attribute text, the blanks at its ends included. The look for characters XML
    // forbids also tells whether the tag holds a tab or line break, which is rarely so: only then is the tag
    // looked at again for one inside a name of an element's tag (whose own name ends at the first blank).
    const Units<Unit> inside = tag.sliced(1, tag.size - 2);
    bool breaks = false;
    // An end tag's name is looked at as it is matched (handleEndTag), and what follows it is passed over.
    const bool endTag = second == Unit('/');
    const Unit *at =
        mKeepsForbidden || endTag ? firstForbidden<false>(inside, &breaks) : firstForbidden(inside, &breaks);
    const Unit *const nameEnd = name.isEmpty() ? nullptr : name.data + name.size;
    if (name.isEmpty() || second == Unit('!') || tag[tag.size - 2] <= Unit(' '))
        refuseMisplaced(tag, name, at, breaks && nameEnd && !markup);
    if (breaks && nameEnd && !markup)
        checkBreaksInNames(tag, name, at);
    if (at) {
        refuseCharacter(at, nameEnd && at < nameEnd ? QStringLiteral("タグ名")
                                                    : elementWord(textOf(name)) + QStringLiteral("の属性"));
    }
    if (endTag) {
        handleEndTag(name, true); // counted with the tag
        return;
    }
    int kind = TXmlNode::Element;
    bool opens = false;
    if (second == Unit('?')) {
        kind = TXmlNode::ProcessingInstruction;
        // The closing "?" belongs to the attribute text when there is one, else to the name ("<?pi?>"); leaving
        // it on the name would make every save of the file add another "?".
        if (attributeText.endsWith('?'))
            attributeText = xmltag::trimmed(attributeText.chopped(1));
        else if (attributeText.isEmpty() && name.endsWith('?'))
            name = name.chopped(1);
        // The XML declaration opens the file; after anything else it is a second one, or one out of place.
        if (name.size == 3 && name[0] == Unit('x') && name[1] == Unit('m') && name[2] == Unit('l') && !opensText(begin))
            refuseAt(tag.data, QStringLiteral("XML宣言はファイルの先頭にだけ書けます"));
    } else if (second == Unit('!')) {
        kind = TXmlNode::Declaration;
        checkDeclaration(tag, name);
    } else if (tag.size >= 2 && tag[tag.size - 2] == Unit('/')) {
        if (!attributeText.isEmpty())
            attributeText = xmltag::trimmed(attributeText.chopped(1));
        else if (name.endsWith('/'))
            name = name.chopped(1);
    } else {
        opens = true;
    }
    if (name.isEmpty())
        refuseAt(tag.data, QStringLiteral("タグ名がありません"));
    bool quoteFree = true;
    for (qsizetype i = 0; i < name.size; ++i)
        quoteFree = quoteFree && name[i] != Unit('"') && name[i] != Unit('\'');
    // XML forbids a "<" in an attribute text, an attribute given twice and two without a blank between them; read,
    // each would go without a word.
    // The look for the tag's end noted its "=" and anything that may be at fault: a sound tag only has its names
    // compared.
    if (kind == TXmlNode::Element && !attributeText.isEmpty()) {
        const AttributeFault<Unit> fault =
            mTagMarks.suspect ? firstAttributeFault(attributeText) : firstRepeatedName(attributeText, mTagMarks);
        if (fault.at) [[unlikely]]
            refuseAttribute(name, fault);
    }
    mTagHoldsBreaks = breaks;
    addChild(name, nameHash(name), kind, attributeText, opens, quoteFree, true);
    mTagHoldsBreaks = false;
}

// The tag at begin; returns the index of its ">". Most tags are a bare start or end tag ("<name>", "<name/>",
// "</name>"): their name is read, hashed and ended in one look. Tags with attribute text, quotes, and comments,
// declarations and processing instructions take the general path.
template <typename Decoding>
qsizetype XmlScanner<Decoding>::scanTag(qsizetype begin)
{
    const Unit second = begin + 1 < mSize ? mData[begin + 1] : Unit(0);
    if (second == Unit('!') || second == Unit('?')) [[unlikely]]
        return scanMarkup(begin);
    {
        const bool closing = second == Unit('/');
        const qsizetype nameStart = begin + 1 + (closing ? 1 : 0);
        if (closing && mDepth > 0 && mOpenNameQuoteFree[size_t(mDepth)]) {
            // The end tag of the open element, as it nearly always is, is known by its spelling alone.
            const Units<Unit> open = mOpenNames[size_t(mDepth)];
            const qsizetype close = nameStart + open.size;
            if (close < mSize && mData[close] == Unit('>')
                && sameBytes(mData + nameStart, open.data, size_t(open.size) * sizeof(Unit))) {
                handleEndTag(open);
                return close;
            }
        }
        if (!closing) {
            if (const qsizetype close = guessedStartTag(nameStart); close >= 0)
                return close;
        }
        const qsizetype i = xmlscan::findNameStop(mData, mSize, nameStart);
        if (i < mSize && mData[i] == Unit('>')) {
            const Units<Unit> name{mData + nameStart, i - nameStart};
            if (name.isEmpty()) [[unlikely]]
                refuseAt(mData + begin, QStringLiteral("タグ名がありません"));
            if (closing) {
                handleEndTag(name);
            } else if (name.endsWith('/')) {
                addChild(name.chopped(1), nameHash(name.chopped(1)), TXmlNode::Element, {}, false);
            } else {
                addChild(name, nameHash(name), TXmlNode::Element, {}, true);
            }
            return i;
        }
    }
    const qsizetype end = findElementTagEnd(mText, begin, mTagMarks);
    if (end < 0)
        fail(QStringLiteral("タグが閉じていません"));
    handleTag(begin, end);
    return end;
}

template <typename Decoding>
void XmlScanner<Decoding>::run()
{
    qsizetype segmentStart = Decoding::byteOrderMark(mText);
    qsizetype characterStart = 0; // after the last ">": a character starts there
    for (qsizetype i = xmlscan::findAngleBracket(mData, mSize, 0); i < mSize; i = xmlscan::findAngleBracket(mData, mSize, i + 1)) {
        if (mData[i] == Unit('>')) [[unlikely]] {
            // Part of the text, as XML allows.
            checkGreaterThanInText(characterStart, i);
            characterStart = i + 1;
            continue;
        }
        // Comments, instructions and CDATA sections leave the text around them one text.
        appendSegment(segmentStart, i);
        mSegmentStart = segmentStart;
        if (mTextRun) [[unlikely]]
            endTextRunAt(i);
        i = scanTag(i);
        segmentStart = characterStart = i + 1;
    }
    if (mTextRun)
        endTextRun();
    // Text after the last tag is dropped. An element still open means the text was cut: what is missing would be
    // lost without a word.
    if (mDepth > 0)
        fail(withName(QStringLiteral("ファイルが途中で終わっています("), mCurrent->name));
    checkBytes(mText.sliced(segmentStart, mSize - segmentStart));
    countBytes(mText.sliced(segmentStart, mSize - segmentStart));
    closeChildren(*mCurrent);
}
} // namespace

} // namespace zandrel
