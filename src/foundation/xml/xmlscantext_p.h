#pragma once

// The texts of the XML scan: decoded, checked, trimmed, joined across comments, instructions and CDATA sections, and
// kept in the parse's text blocks. Included by xmlparser.cpp alone: the scan is one translation unit, which the
// compiler sees whole.

#include "foundation/xml/xmlscanner_p.h"

#include "foundation/xml/xmltag.h"

#include <algorithm>
#include <bit>

namespace zandrel {

namespace {
using xmltag::Units;

// Hands use the decoded units, or stops the scan when they do not decode: a stretch the scan cut in the wrong
// place would otherwise reach use with a negative length.
template <typename Decoding>
template <typename Use>
void XmlScanner<Decoding>::withText(Units<Unit> units, Use use)
{
    if (!Decoding::withText(units, use))
        refuseBytes();
}

template <typename Decoding>
QString XmlScanner<Decoding>::textOf(Units<Unit> units)
{
    QString text;
    withText(units, [&text](QStringView decoded) { text = decoded.toString(); });
    return text;
}

template <typename Decoding>
void XmlScanner<Decoding>::appendText(QString &out, Units<Unit> units)
{
    withText(units, [&out](QStringView decoded) { out.append(decoded); });
}

// Stops the scan when units (a stretch between ASCII bytes, or between one and an end of the input) are no
// well-formed UTF-8. A well-formed input is well-formed at every ASCII byte, so the stretches together check it all.
template <typename Decoding>
void XmlScanner<Decoding>::checkBytes(Units<Unit> units)
{
    if constexpr (Decoding::kChecksBytes) {
        if (!Decoding::isWellFormed(units))
            refuseBytes();
    }
}

// Counts the bytes of units that decode to U+FFFD. Each byte of the input is counted once: texts and whole tags
// as they are read, and in bare tags (whose bytes are their name) the name's count.
template <typename Decoding>
void XmlScanner<Decoding>::countBytes(Units<Unit> units)
{
    if constexpr (Decoding::kCountsInvalid)
        mInvalid += Decoding::invalidIn(units);
}

// Whether the units from from to end, none above U+0020, are XML blanks (no control character among them).
template <typename Decoding>
inline bool XmlScanner<Decoding>::holdsOnlyBlanks(qsizetype from, qsizetype end)
{
    constexpr qsizetype kLanes = 8 / sizeof(Unit);
    constexpr qsizetype kLaneBits = 8 * sizeof(Unit);
    // By the units of a stretch in a word: its lanes past them, set (no blank is all ones).
    static constexpr std::array<quint64, kLanes + 1> kPast = [] {
        std::array<quint64, kLanes + 1> past{};
        for (qsizetype units = 0; units < kLanes; ++units)
            past[size_t(units)] = ~quint64(0) << (units * kLaneBits);
        return past;
    }();
    const qsizetype size = end - from;
    if constexpr (std::endian::native == std::endian::little) {
        if (size <= kBlankWords * kLanes && from + kBlankWords * kLanes <= mSize) {
            BlankStretch stretch;
            BlankStretch past;
            for (qsizetype k = 0; k < kBlankWords; ++k) {
                past[size_t(k)] = kPast[size_t(std::clamp<qsizetype>(size - k * kLanes, 0, kLanes))];
                stretch[size_t(k)] = loadLanes(mData + from + k * kLanes) | past[size_t(k)];
            }
            if (stretch == mBlanks[0] || stretch == mBlanks[1])
                return true;
            quint64 controls = 0;
            for (qsizetype k = 0; k < kBlankWords; ++k)
                controls |= xmlscan::nonBlankLanes<Unit>(stretch[size_t(k)]) & ~past[size_t(k)];
            if (controls != 0)
                return false;
            mBlanks[1] = mBlanks[0];
            mBlanks[0] = stretch;
            return true;
        }
    }
    return xmlscan::findNonBlank(mData, mSize, from, end) == end;
}

// A text of the tree, in the shared blocks of the parse. Inside an element for the sink the blocks are the element's
// own, and small: its reader may keep a few of its texts, and each keeps its block alive, which must not hold the
// next elements' texts too.
template <typename Decoding>
QString XmlScanner<Decoding>::keep(QStringView text)
{
    return mSinkArena ? mSinkTexts->make(text) : mTexts.make(text);
}

// A text the tree keeps, in the shared blocks of the parse, decoded straight into them unless it is long. With
// kChecks, the bytes are checked as they are decoded (checkBytes).
template <typename Decoding>
template <bool kChecks>
inline QString XmlScanner<Decoding>::keptText(Units<Unit> units)
{
    const qsizetype most = Decoding::kMostUnitsPerUnit * units.size;
    if (most <= XmlTextPool::largestFilled()) {
        bool refused = false;
        QString text = (mSinkArena ? *mSinkTexts : mTexts).makeFilled(most, [units, &refused](char16_t *out) {
            const qsizetype size = kChecks ? Decoding::decodeChecked(units, out) : Decoding::decode(units, out);
            refused = size < 0;
            return size;
        });
        if (refused)
            refuseBytes();
        return text;
    }
    if constexpr (kChecks)
        checkBytes(units);
    QString text;
    withText(units, [this, &text](QStringView decoded) { text = keep(decoded); });
    return text;
}

// Appends text to the text of a node, which keeps the first segment in the shared blocks.
template <typename Decoding>
void XmlScanner<Decoding>::keepText(QString &target, const QString &text)
{
    if (target.isEmpty())
        target = keep(text);
    else
        target.append(text);
}

// A segment that is blank after trimming adds nothing, which keeps the indentation between tags free of cost. One
// look over the trimmed text tells whether it can be taken as it is: no reference to decode, no blanks to fold.
template <typename Decoding>
void XmlScanner<Decoding>::appendSegment(qsizetype begin, qsizetype end)
{
    if (mTextRun) [[unlikely]] {
        appendJoinedSegment(begin, end);
        return;
    }
    // A control character is no blank: it belongs to the text, which keeps it or is refused for it. The units up
    // to U+0020 at the ends are looked at for one only when they are not the blanks met last.
    qsizetype first = xmlscan::findAboveSpace(mData, mSize, begin, end);
    qsizetype last = end;
    if (first != begin && !holdsOnlyBlanks(begin, first)) [[unlikely]] {
        // A control character before the first unit above U+0020, or in place of it: both ends exact.
        first = xmlscan::findNonBlank(mData, mSize, begin, end);
        while (xmlscan::isXmlBlank(mData[last - 1]))
            --last;
    } else {
        if (first == end)
            return;
        while (mData[last - 1] <= Unit(' '))
            --last;
        if (last != end && !holdsOnlyBlanks(last, end)) [[unlikely]] {
            last = end;
            while (xmlscan::isXmlBlank(mData[last - 1]))
                --last;
        }
    }
    appendTrimmed<false>(first, last);
}

// A segment of text beside a comment, an instruction or a CDATA section (while a text runs): a part of the
// element's one text, whose blanks at the cut are kept back (mPendingBlanks) and put in when more of the text follows.
template <typename Decoding>
void XmlScanner<Decoding>::appendJoinedSegment(qsizetype begin, qsizetype end)
{
    const qsizetype first = xmlscan::findNonBlank(mData, mSize, begin, end);
    if (first == end) {
        appendText(mPendingBlanks, mText.sliced(begin, end - begin));
        return;
    }
    qsizetype last = end;
    while (xmlscan::isXmlBlank(mData[last - 1]))
        --last;
    appendText(mPendingBlanks, mText.sliced(begin, first - begin));
    appendFoldedXmlBlanks(mJoined, mPendingBlanks);
    appendTrimmed<true>(first, last);
    mPendingBlanks.resize(0); // the blanks after it are the next markup's to take; its room stays
}

// A comment, instruction or CDATA section at begin: the blanks before it, back to the text before them, are kept
// back, and the text goes on past it.
template <typename Decoding>
void XmlScanner<Decoding>::takeBlanksBefore(qsizetype begin)
{
    qsizetype first = begin;
    while (first > mSegmentStart && xmlscan::isXmlBlank(mData[first - 1]))
        --first;
    if (first > mSegmentStart) {
        if (!mTextRun)
            startTextRun(); // the text before was added
        mPendingBlanks.resize(0);
        appendText(mPendingBlanks, mText.sliced(first, begin - first));
    } else if (mTextRun) {
        appendText(mPendingBlanks, mText.sliced(first, begin - first));
    }
}

// A text starts to run: the element's text so far goes into the text joined in place (mJoined), whose room is
// kept from one run to the next, so that the pieces of a text cost no allocation of their own.
template <typename Decoding>
void XmlScanner<Decoding>::startTextRun()
{
    mJoined.resize(0);
    mJoined.append(mCurrent->text);
    mTextRun = true;
}

// The text that ran is whole: kept once, in the shared blocks; the blanks kept back at its end are trimmed.
template <typename Decoding>
void XmlScanner<Decoding>::endTextRun()
{
    if (mJoined.size() != mCurrent->text.size()) // only appended to: same size, nothing added
        mCurrent->text = keep(mJoined);
    mTextRun = false;
    mPendingBlanks.resize(0);
    // The room of a text far longer than most is not held for the rest of the parse.
    if (mJoined.capacity() > kLongestJoinedRoom)
        mJoined = QString();
}

// Whether only blanks (after a byte-order mark) come before begin: where the XML declaration stands.
template <typename Decoding>
bool XmlScanner<Decoding>::opensText(qsizetype begin) const
{
    for (qsizetype i = Decoding::byteOrderMark(mText); i < begin; ++i) {
        if (!xmlscan::isXmlBlank(mData[i]))
            return false;
    }
    return true;
}

// Whether the root element has begun: an element is open, or one at the top was read (and maybe handed to the sink).
// Looked at only where the top level holds markup or text, which is seldom; once found, it is kept, so that the texts
// after the root are not each weighed against every instruction before it.
template <typename Decoding>
bool XmlScanner<Decoding>::rootSeen()
{
    if (mDepth > 0 || mElementSeen)
        return true;
    const std::vector<TXmlNodePtr> &top = mOpenChildren[0];
    mElementSeen =
        std::any_of(top.begin(), top.end(), [](const TXmlNodePtr &node) { return node->kind == TXmlNode::Element; });
    return mElementSeen;
}

// The tag at tag is to be read while a text runs: at an element's tag the text has ended, before the tag changes
// the open element.
template <typename Decoding>
void XmlScanner<Decoding>::endTextRunAt(qsizetype tag)
{
    const Unit second = tag + 1 < mSize ? mData[tag + 1] : Unit(0);
    if (second == Unit('!') || second == Unit('?'))
        return;
    endTextRun();
}

// A segment of text from first to last, trimmed (not empty).
template <typename Decoding>
template <bool kJoined>
void XmlScanner<Decoding>::appendTrimmed(qsizetype first, qsizetype last)
{
    countBytes(mText.sliced(first, last - first));
    bool reference = false;
    bool blankRun = false;
    bool previousBlank = false;
    bool suspect = false; // a character XML forbids may be among the text's
    constexpr qsizetype kLanes = 8 / sizeof(Unit);
    constexpr quint64 kHigh = kLaneOnes<Unit> << (8 * sizeof(Unit) - 1);
    for (qsizetype i = first; i < last;) {
        // A word without "&", a blank or a control character, or what may start a forbidden character beyond them
        // (most words of a text), neither starts nor ends a run of blanks and needs no look of its own. A short
        // text, or the end of one, is read as a word too, its lanes past the text made letters.
        if (i + kLanes <= mSize && (i + kLanes <= last || std::endian::native == std::endian::little)) {
            quint64 word = loadLanes(mData + i);
            if (i + kLanes > last) {
                const quint64 kept = ~quint64(0) >> ((i + kLanes - last) * 8 * qsizetype(sizeof(Unit)));
                word = (word & kept) | (repeatedLane(Unit('A')) & ~kept);
            }
            // One test for the units up to "&" (U+0026): a blank, a control character, "&", and a few signs
            // seldom met in a text, whose word is then read unit by unit.
            const bool upToAmpersand = ((word - repeatedLane(Unit(0x27))) & ~word & kHigh) != 0;
            if (!upToAmpersand && !Decoding::mayHoldForbidden(word)) {
                previousBlank = false;
                i += kLanes;
                continue;
            }
        }
        const qsizetype wordEnd = std::min(i + kLanes, last);
        for (; i < wordEnd; ++i) {
            const Unit c = mData[i];
            const bool blank = xmltag::isBlank(c);
            reference = reference || c == Unit('&');
            blankRun = blankRun || (blank && previousBlank);
            previousBlank = blank;
            suspect = suspect || Decoding::isSuspect(mData, i);
        }
    }
    if (suspect) {
        checkCharacters(mText.sliced(first, last - first), [this] {
            return mDepth > 0 ? elementWord(mCurrent->name) + QStringLiteral("の文字列") : QStringLiteral("要素の外の文字列");
        });
    }
    // Text before the root element is no part of any element: XML has no place for it.
    if (mDepth == 0 && !rootSeen()) [[unlikely]]
        refuseAt(mData + first, QStringLiteral("ルート要素の前に文字列があります"));
    if constexpr (kJoined) {
        appendJoinedTrimmed(first, last, reference, blankRun);
        return;
    }
    QString &target = mCurrent->text;
    if (!reference && !blankRun && target.isEmpty()) {
        // The usual case, one text per element, goes straight into the shared blocks, checked as it is decoded.
        target = keptText<true>(mText.sliced(first, last - first));
        return;
    }
    checkBytes(mText.sliced(first, last - first));
    if (!reference && !blankRun) {
        appendText(target, mText.sliced(first, last - first));
        return;
    }
    // Trimmed above: a control character at an end, kept where the document keeps them, is no blank to trim.
    const QString segment = textOf(mText.sliced(first, last - first));
    QString normalized;
    appendFoldedXmlBlanks(normalized, segment);
    if (!reference) {
        keepText(target, normalized);
        return;
    }
    QString unescaped;
    if (const XmlEntities::Outcome outcome = mEntities.appendDecoded(unescaped, normalized);
        outcome.fault != XmlEntities::Fault::None) [[unlikely]]
        refuseReference(mText.sliced(first, last - first), outcome);
    keepText(target, unescaped);
}

// A trimmed segment of a text that runs, appended to the joined text in place.
template <typename Decoding>
void XmlScanner<Decoding>::appendJoinedTrimmed(qsizetype first, qsizetype last, bool reference, bool blankRun)
{
    const Units<Unit> units = mText.sliced(first, last - first);
    checkBytes(units);
    if (!reference && !blankRun) {
        appendText(mJoined, units);
        return;
    }
    const QString segment = textOf(units);
    if (!reference) {
        appendFoldedXmlBlanks(mJoined, segment);
        return;
    }
    QString normalized;
    appendFoldedXmlBlanks(normalized, segment);
    const qsizetype before = mJoined.size();
    if (const XmlEntities::Outcome outcome = mEntities.appendDecoded(mJoined, normalized);
        outcome.fault != XmlEntities::Fault::None) [[unlikely]] {
        mJoined.truncate(before); // the tree read so far holds none of it
        refuseReference(units, outcome);
    }
}
} // namespace

} // namespace zandrel
