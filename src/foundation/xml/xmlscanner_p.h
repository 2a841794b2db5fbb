#pragma once

// The XML scan: its state and its steps, defined by concern in the xmlscan*_p.h headers. Included by xmlparser.cpp
// alone: the scan is one translation unit, which the compiler sees whole.

#include "foundation/xml/xmlattributefaults_p.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlentities.h"
#include "foundation/xml/xmllimits.h"
#include "foundation/xml/xmlnamecache_p.h"
#include "foundation/xml/xmlnodearena.h"
#include "foundation/xml/xmlscandecodings_p.h"
#include "foundation/xml/xmlsinkpath_p.h"
#include "foundation/xml/xmltag_p.h"
#include "foundation/xml/xmltagwords_p.h"
#include "foundation/xml/xmltextpool.h"

#include <QByteArrayView>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace zandrel {

namespace {
using xmltag::Units;

using xmlnamecache::kLongestCachedName;
using xmlnamecache::kNameSets;
using xmlnamecache::NameCache;
using xmlnamecache::nameHash;
using xmlnamecache::NameSlot;

template <typename Decoding>
NameCache<typename Decoding::Unit> &threadNameCache()
{
    thread_local const auto cache = std::make_unique<NameCache<typename Decoding::Unit>>();
    return *cache;
}

template <typename Decoding>
class XmlScanner
{
    using Unit = typename Decoding::Unit;

public:
    XmlScanner(Units<Unit> text, TXmlNode &document, TXmlElementSink *sink, bool keepsForbidden, QByteArrayView written,
               int code)
        : mNames(threadNameCache<Decoding>())
        , mText(text)
        , mData(text.data)
        , mSize(text.size)
        , mCurrent(&document)
        , mArena(XmlNodeArena::create())
        , mTexts(text.size / 4) // the texts are a part of the file, most of them in multi-byte characters
        , mKeepsForbidden(keepsForbidden)
        , mWritten(written)
        , mCode(code)
        , mSink(sink)
        , mSinkPath(sink)
    {
    }
    ~XmlScanner()
    {
        mArena->releaseCreator();
        if (mSinkArena)
            mSinkArena->releaseCreator();
    }
    XmlScanner(const XmlScanner &) = delete;
    XmlScanner &operator=(const XmlScanner &) = delete;

    void run();
    // Whether the scan stopped at bytes that are no well-formed UTF-8 (without a message).
    bool isUndecodable() const { return mUndecodable; }
    // The bytes that decode to U+FFFD (code page 932), complete once run() has returned.
    qsizetype invalidCount() const { return mInvalid; }

private:
    [[noreturn]] void fail(const QString &message);
    [[noreturn]] void stop();
    [[noreturn]] void refuseBytes();
    [[noreturn, gnu::cold, gnu::noinline]] void refuseCharacter(const Unit *at, const QString &where);
    [[noreturn, gnu::cold, gnu::noinline]] void refuseAt(const Unit *at, const QString &message);
    [[noreturn, gnu::cold, gnu::noinline]] void refuseReference(Units<Unit> units, const XmlEntities::Outcome &outcome);
    [[noreturn, gnu::cold, gnu::noinline]] void refuseAttribute(Units<Unit> name, const AttributeFault<Unit> &fault);
    QString placeOf(const Unit *at);
    template <bool kForbidden = true, bool kBreaks = false>
    const Unit *firstForbidden(Units<Unit> units, bool *breaks = nullptr) const;
    template <typename Where>
    void checkCharacters(Units<Unit> units, Where where);
    void checkName(Units<Unit> name, bool element);
    void refuseSlash(Units<Unit> name);
    [[gnu::cold, gnu::noinline]] void checkBreaksInNames(Units<Unit> tag, Units<Unit> name, const Unit *at);
    [[gnu::cold, gnu::noinline]] void refuseMisplaced(Units<Unit> tag, Units<Unit> name, const Unit *at,
                                                      bool breaks);
    bool startsWith(qsizetype at, std::string_view word) const;
    [[gnu::cold, gnu::noinline]] qsizetype scanMarkup(qsizetype begin);
    [[gnu::cold, gnu::noinline]] void appendCdata(Units<Unit> content);
    [[gnu::cold, gnu::noinline]] void checkComment(qsizetype begin, qsizetype end);
    [[gnu::cold, gnu::noinline]] void checkDeclaration(Units<Unit> tag, Units<Unit> name);
    void readInternalSubset(Units<Unit> tag);
    qsizetype readEntityDeclaration(Units<Unit> tag, qsizetype at);
    [[gnu::cold, gnu::noinline]] void checkGreaterThanInText(qsizetype from, qsizetype at);
    [[gnu::cold, gnu::noinline]] void substituteEntities(QString &rawText, Units<Unit> attributeText);
    [[gnu::cold, gnu::noinline]] void makeValueBlanksSpaces(QString &rawText);
    [[gnu::cold, gnu::noinline]] void appendJoinedSegment(qsizetype begin, qsizetype end);
    void takeBlanksBefore(qsizetype begin);
    [[gnu::cold, gnu::noinline]] void endTextRunAt(qsizetype tag);
    void startTextRun();
    void endTextRun();
    void appendJoinedTrimmed(qsizetype first, qsizetype last, bool reference, bool blankRun);
    bool opensText(qsizetype begin) const;
    const QString &uncachedName(Units<Unit> name, qsizetype &invalid, bool element);
    [[gnu::always_inline]] bool holdsOnlyBlanks(qsizetype from, qsizetype end);
    QString elementWord(const QString &name) const;
    template <typename Use>
    void withText(Units<Unit> units, Use use);
    QString textOf(Units<Unit> units);
    void appendText(QString &out, Units<Unit> units);
    void checkBytes(Units<Unit> units);
    void countBytes(Units<Unit> units);
    void offerToSink();
    void appendSegment(qsizetype begin, qsizetype end);
    template <bool kJoined>
    void appendTrimmed(qsizetype first, qsizetype last);
    bool rootSeen();
    qsizetype scanTag(qsizetype begin);
    void handleTag(qsizetype begin, qsizetype end);
    void handleEndTag(Units<Unit> name, bool counted = false);
    void closeChildren(TXmlNode &node);
    void addChild(Units<Unit> name, size_t hash, int kind, Units<Unit> attributeText, bool opens,
                  bool quoteFree = true, bool counted = false, NameSlot<Unit> *known = nullptr);
    const QString &intern(Units<Unit> name, size_t hash, qsizetype &invalid, bool element);
    const QString &noteName(NameSlot<Unit> *slot, qsizetype &invalid);
    qsizetype guessedStartTag(qsizetype nameStart);
    template <bool kChecks = false>
    [[gnu::always_inline]] QString keptText(Units<Unit> units);
    QString keep(QStringView text);
    void keepText(QString &target, const QString &text);

    NameCache<Unit> &mNames;
    NameSlot<Unit> *mLastName = nullptr; // the slot of the last name interned (null after a long name)
    QString mLongName; // the last name too long for the cache
    Units<Unit> mText;
    const Unit *mData;
    qsizetype mSize;
    TXmlNode *mCurrent;
    XmlNodeArena *mArena;
    XmlTextPool mTexts;
    int mDepth = 0;
    qsizetype mNodes = 0;
    bool mUndecodable = false;
    qsizetype mInvalid = 0;
    // TXmlData::keepsForbiddenCharacters. Else a character XML forbids (a control character, U+FFFE, U+FFFF, a lone
    // surrogate) is refused where a name, an attribute text or a text would keep it: it would reach them, and
    // messages that quote them, and a save would write a file no XML reader takes.
    bool mKeepsForbidden;
    // The bytes a decoded text came from, in the encoding code (empty when the text is the input itself): what a
    // refusal of a line break in a name looks the character up in.
    QByteArrayView mWritten;
    int mCode;
    // The last two stretches of units up to U+0020 found to hold XML blanks alone, each in a word of bytes or two of
    // UTF-16 (the indentation of a few levels), the lanes past its end set: the indentation between tags repeats,
    // and one of them spares the look at each unit.
    static constexpr qsizetype kBlankWords = qsizetype(sizeof(Unit));
    using BlankStretch = std::array<quint64, kBlankWords>;
    std::array<BlankStretch, 2> mBlanks = [] {
        std::array<BlankStretch, 2> none;
        for (BlankStretch &stretch : none)
            stretch.fill(~quint64(0));
        return none;
    }();
    // Counted in the input's units: bytes of UTF-8 or code page 932 are never fewer than the characters they
    // spell, so a file the saver let through (counted in characters) is never refused here.
    const qsizetype mNodeLimit = xmlNodeLimit(mSize);
    // The names of the open elements as the input spells them, by depth (1 for a child of the document), so that
    // an end tag is matched without decoding it.
    std::array<Units<Unit>, TXmlData::MaximumDepth + 1> mOpenNames;
    // Whether each open name is free of quotes: an end tag with a quote in its name is read with the quote-aware
    // scan, which may end it elsewhere.
    std::array<bool, TXmlData::MaximumDepth + 1> mOpenNameQuoteFree{};
    // How many bytes of each open name decode to U+FFFD, counted again for its end tag.
    std::array<qsizetype, TXmlData::MaximumDepth + 1> mOpenNameInvalid{};
    // The children of the open elements by depth (0 for the document), handed to their parent when it closes: one
    // vector of the exact size, where appending would leave it up to twice too large.
    std::array<std::vector<TXmlNodePtr>, TXmlData::MaximumDepth + 1> mOpenChildren;
    TXmlElementSink *mSink;
    SinkPath mSinkPath;
    // The nodes of an element open for the sink come from an arena of their own: once the sink has taken the
    // element and let it go, its blocks go back to the heap for the next one.
    XmlNodeArena *mSinkArena = nullptr;
    int mSinkDepth = 0; // of the element open for the sink; 0: none
    std::optional<XmlTextPool> mSinkTexts; // while an element for the sink is open
    // The entities the internal subset declares; a text may let their values add a few times its own size.
    XmlEntities mEntities{std::max<qsizetype>(4'000'000, 4 * mSize)};
    bool mElementSeen = false; // an element at the top was read (and maybe handed to the sink, leaving the tree)
    bool mDocTypeSeen = false;
    // An element's text is one text however comments, instructions and CDATA sections cut it: trimmed at its ends
    // as a whole, the blanks beside such a cut kept (folded as in any text) once more of the text follows.
    bool mTextRun = false; // text was added since the last element's tag
    qsizetype mSegmentStart = 0; // of the text before the tag being read
    QString mPendingBlanks; // the blanks at the end of the text so far, kept back until more text follows
    QString mJoined; // the open element's text while a text runs
    bool mTagHoldsBreaks = false; // the tag being added holds a tab or line break (handleTag)
    TagMarks<Unit> mTagMarks; // of the element's tag being read, as its end was found (scanTag)
    static constexpr qsizetype kLongestJoinedRoom = 64 * 1024;
};
} // namespace

} // namespace zandrel
