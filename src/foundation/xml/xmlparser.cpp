// The text parser of TXmlData: one forward pass, in place, over decoded UTF-16 text (Parse) or straight over UTF-8
// or code page 932 bytes (the loader's parseXmlUtf8 and parseXmlCp932, which decode only the texts and names they
// keep, and check the UTF-8 bytes as they go). Syntax errors go to the error list and unwind the scan with the
// designed exception; the entry points catch it and return false.

#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlparser_p.h"
#include "foundation/xml/xmlscan_p.h"

#include "foundation/errors/errorlist.h"
#include "foundation/encodings/cp932codec.h"
#include "foundation/encodings/utf8decoder.h"
#include "foundation/encodings/wordlanes.h"
#include "foundation/xml/xmlcharacters.h"
#include "foundation/xml/xmlentities.h"
#include "foundation/xml/xmlescape.h"
#include "foundation/xml/xmllimits.h"
#include "foundation/xml/xmlnamecache_p.h"
#include "foundation/xml/xmlnamestore.h"
#include "foundation/xml/xmlnodearena.h"
#include "foundation/xml/xmltag.h"
#include "foundation/xml/xmltag_p.h"
#include "foundation/xml/xmltextcodec.h"
#include "foundation/xml/xmltextpool.h"
#include "platform/designedexception.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace zandrel {

namespace {
using xmltag::Units;
using xmlnamecache::kLongestCachedName;
using xmlnamecache::kNameSets;
using xmlnamecache::NameCache;
using xmlnamecache::nameHash;
using xmlnamecache::NameSlot;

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
// value is read (a quote after a backslash does not close one).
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
            if (c == quote && previous != Unit('\\'))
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

// How the parser turns a stretch of its input into text: decoded UTF-16 as it is; UTF-8 and code page 932 bytes
// decoded with their line breaks made CR LF (what the loader's decoding of the whole file would have given). Texts
// are made at their final size (append would leave room to grow).
struct Utf16Text
{
    using Unit = char16_t;
    static constexpr bool kChecksBytes = false;
    static constexpr bool kCountsInvalid = false;
    static constexpr bool kPairsBytes = false;
    static constexpr qsizetype kMostUnitsPerUnit = 1;

    // Whether a word of text holds a unit from U+D800 up: a surrogate, U+FFFE or U+FFFF may be among them. One test,
    // without a branch: a word with a full-width form (common in Japanese text) is read unit by unit, which costs
    // less than a second test that mispredicts.
    static bool mayHoldForbidden(quint64 word)
    {
        constexpr quint64 kHigh = kLaneOnes<char16_t> << 15;
        return (((word & ~kHigh) + repeatedLane(char16_t(0x8000 - 0x5800))) & word & kHigh) != 0;
    }
    // Whether the unit of text at data[i] may belong to a character XML forbids (a surrogate of a pair does not).
    static bool isSuspect(const char16_t *data, qsizetype i)
    {
        const char16_t c = data[i];
        return xmlscan::isForbiddenControl(c) || (c & 0xF800) == 0xD800 || c >= 0xFFFE;
    }
    // The code of the character XML forbids that starts at data[i] (first and end bound the stretch around it),
    // or -1 when it starts none.
    static int forbiddenAt(const char16_t *data, qsizetype i, qsizetype first, qsizetype end)
    {
        const char16_t c = data[i];
        if (xmlscan::isForbiddenControl(c) || c >= 0xFFFE)
            return c;
        if (QChar::isHighSurrogate(c))
            return i + 1 < end && QChar::isLowSurrogate(data[i + 1]) ? -1 : c;
        if (QChar::isLowSurrogate(c))
            return i > first && QChar::isHighSurrogate(data[i - 1]) ? -1 : c;
        return -1;
    }

    template <typename Use>
    static bool withText(Units<char16_t> units, Use use)
    {
        use(QStringView(units.data, units.size));
        return true;
    }
    static qsizetype decode(Units<char16_t> units, char16_t *out)
    {
        std::copy_n(units.data, units.size, out);
        return units.size;
    }
    static qsizetype decodeChecked(Units<char16_t> units, char16_t *out) { return decode(units, out); }
    // The units of a byte-order mark that opens the text: the encoding's, no text before the root.
    static qsizetype byteOrderMark(Units<char16_t> units) { return units.size > 0 && units[0] == 0xFEFF ? 1 : 0; }
};

// Up to two code units a byte (a lone LF becomes CR LF). Short stretches, nearly all of them, are decoded on the
// stack. False, without a call of use, when decode refuses the bytes (a negative count).
template <typename Decode, typename Use>
bool withDecodedBytes(Units<uchar> units, Decode decode, Use use)
{
    constexpr qsizetype kStackBytes = 256;
    const QByteArrayView bytes(units.data, units.size);
    const auto useDecoded = [&use, &decode, bytes](char16_t *buffer) {
        const qsizetype size = decode(bytes, buffer);
        if (size < 0)
            return false;
        use(QStringView(buffer, size));
        return true;
    };
    if (units.size <= kStackBytes) {
        char16_t buffer[2 * kStackBytes];
        return useDecoded(buffer);
    }
    const auto buffer = std::make_unique_for_overwrite<char16_t[]>(size_t(2 * units.size));
    return useDecoded(buffer.get());
}

// A word of bytes with each lane holding the byte before it in memory, the first lane zero.
constexpr quint64 wordShiftedByOneByte(quint64 word)
{
    return std::endian::native == std::endian::little ? word << 8 : word >> 8;
}

// The high bit of the lane of the first byte in memory.
constexpr quint64 firstLaneHighBit()
{
    return std::endian::native == std::endian::little ? quint64(0x80) : quint64(0x80) << 56;
}

// The bytes are checked as the scan goes (checkBytes): each stretch between two ASCII bytes once, and a name only
// the first time the thread meets its spelling.
struct Utf8Bytes
{
    using Unit = uchar;
    static constexpr bool kChecksBytes = true;
    static constexpr bool kCountsInvalid = false;
    static constexpr bool kPairsBytes = false;

    static constexpr qsizetype kMostUnitsPerUnit = 2;

    // Whether a word of text holds EF BF, the start of U+FFFE (EF BF BE) and U+FFFF (EF BF BF), or starts with BF
    // (its EF in the word before). No surrogate is well-formed UTF-8. A continuation byte BF alone is common in
    // Japanese text; the pair is not.
    static bool mayHoldForbidden(quint64 word)
    {
        const quint64 second = zeroLanes<uchar>(word ^ repeatedLane(uchar(0xBF)));
        if (second == 0)
            return false;
        const quint64 afterFirst = zeroLanes<uchar>(wordShiftedByOneByte(word) ^ repeatedLane(uchar(0xEF)));
        return (second & (afterFirst | firstLaneHighBit())) != 0;
    }
    static bool isSuspect(const uchar *data, qsizetype i)
    {
        const uchar c = data[i];
        return xmlscan::isForbiddenControl(c) || (c == 0xBF && (i == 0 || data[i - 1] == 0xEF));
    }
    static int forbiddenAt(const uchar *data, qsizetype i, qsizetype, qsizetype end)
    {
        const uchar c = data[i];
        if (xmlscan::isForbiddenControl(c))
            return c;
        if (c == 0xEF && i + 2 < end && data[i + 1] == 0xBF && (data[i + 2] & 0xFE) == 0xBE)
            return 0xFF00 | data[i + 2] | 0xC0;
        return -1;
    }

    static bool isWellFormed(Units<uchar> units)
    {
        return isWellFormedUtf8(QByteArrayView(units.data, units.size));
    }

    template <typename Use>
    static bool withText(Units<uchar> units, Use use)
    {
        return withDecodedBytes(units, decodeWellFormedUtf8WithCrLf, use);
    }
    static qsizetype decode(Units<uchar> units, char16_t *out)
    {
        return decodeWellFormedUtf8WithCrLf(QByteArrayView(units.data, units.size), out);
    }
    // -1 for bytes that are no well-formed UTF-8.
    static qsizetype decodeChecked(Units<uchar> units, char16_t *out)
    {
        return decodeUtf8WithCrLf(QByteArrayView(units.data, units.size), out);
    }
    static qsizetype byteOrderMark(Units<uchar> units)
    {
        return units.size >= 3 && units[0] == 0xEF && units[1] == 0xBB && units[2] == 0xBF ? 3 : 0;
    }
};

// Every byte the scan looks at (markup, blanks, quotes, line breaks, "&") is below 0x40, and no second byte of a
// code page 932 character is: the markup stands alone in the bytes as it does in the decoded text. Only the "]" that
// ends a CDATA section and the brackets of an internal subset are not: those scans walk the characters. A lead byte cut
// off at the end of a stretch meets markup in the whole file too, and decodes to the same U+FFFD. So the bytes that
// decode to U+FFFD are counted stretch by stretch as the scan goes (countBytes), a name once for its spelling.
struct Cp932Bytes
{
    using Unit = uchar;
    static constexpr bool kChecksBytes = false;
    static constexpr bool kCountsInvalid = true;
    // A second byte may be "[" or "]", which the scans of CDATA sections and internal subsets look for.
    static constexpr bool kPairsBytes = true;

    static constexpr qsizetype kMostUnitsPerUnit = 2;

    // Code page 932 decodes to no surrogate and to neither U+FFFE nor U+FFFF; no second byte is a control.
    static bool mayHoldForbidden(quint64) { return false; }
    static bool isSuspect(const uchar *data, qsizetype i) { return xmlscan::isForbiddenControl(data[i]); }
    static int forbiddenAt(const uchar *data, qsizetype i, qsizetype, qsizetype)
    {
        const uchar c = data[i];
        return xmlscan::isForbiddenControl(c) ? c : -1;
    }

    static qsizetype invalidIn(Units<uchar> units) { return countCp932Invalid(QByteArrayView(units.data, units.size)); }
    static qsizetype decode(Units<uchar> units, char16_t *out)
    {
        qsizetype invalid = 0;
        return decodeCp932WithCrLf(QByteArrayView(units.data, units.size), out, invalid);
    }
    static qsizetype decodeChecked(Units<uchar> units, char16_t *out) { return decode(units, out); }
    static qsizetype byteOrderMark(Units<uchar>) { return 0; }

    template <typename Use>
    static bool withText(Units<uchar> units, Use use)
    {
        const auto decode = [](QByteArrayView bytes, char16_t *out) {
            qsizetype invalid = 0;
            return decodeCp932WithCrLf(bytes, out, invalid);
        };
        return withDecodedBytes(units, decode, use);
    }
};

template <typename Decoding>
NameCache<typename Decoding::Unit> &threadNameCache()
{
    thread_local const auto cache = std::make_unique<NameCache<typename Decoding::Unit>>();
    return *cache;
}

// Where the parse stands against an element sink's path (xmlelementsink.h): which open elements lie on it. Depth 1
// is a node at the top level; a node at the path's full depth is one for the sink.
class SinkPath
{
public:
    explicit SinkPath(const TXmlElementSink *sink)
        : mPath(sink ? sink->path : QStringList())
        , mOn(size_t(mPath.size()), false)
        , mSeen(size_t(mPath.size()), false)
    {
        if (!mOn.empty())
            mOn[0] = true;
    }

    // A node named name was added at depth, and stays open there when opens. True when it is one for the sink.
    bool added(int depth, const QString &name, bool opens)
    {
        const qsizetype length = mPath.size();
        if (depth > length)
            return false;
        const bool named = mOn[size_t(depth - 1)] && name == mPath[depth - 1];
        if (depth == length)
            return named;
        // Only the first node of its name is on the path, as FindChild finds it.
        const bool first = named && !mSeen[size_t(depth)];
        mSeen[size_t(depth)] = mSeen[size_t(depth)] || named;
        if (opens) {
            mOn[size_t(depth)] = first;
            if (size_t(depth) + 1 < mSeen.size())
                mSeen[size_t(depth) + 1] = false;
        }
        return false;
    }

private:
    QStringList mPath;
    // By depth, below the path's full depth: whether the open element there is on the path (the document is), and
    // whether one of the path's names was already seen under the open element above it.
    std::vector<bool> mOn;
    std::vector<bool> mSeen;
};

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
    [[gnu::cold, gnu::noinline]] void appendJoinedSegment(qsizetype begin, qsizetype end);
    void takeBlanksBefore(qsizetype begin);
    [[gnu::cold, gnu::noinline]] void endTextRunAt(qsizetype tag);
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
    bool rootSeen() const;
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
    bool mElementSeen = false; // an element at the top was handed to the sink (and left the tree)
    bool mDocTypeSeen = false;
    // An element's text is one text however comments, instructions and CDATA sections cut it: trimmed at its ends
    // as a whole, the blanks beside such a cut kept (folded as in any text) once more of the text follows.
    bool mTextRun = false; // text was added since the last element's tag
    qsizetype mSegmentStart = 0; // of the text before the tag being read
    QString mPendingBlanks; // the blanks at the end of the text so far, kept back until more text follows
};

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
    case XmlEntities::Fault::Markup:
    case XmlEntities::Fault::None:
        message = QStringLiteral("実体参照（%1）の値にタグがあるため読めません");
        break;
    }
    refuseAt(at, message.arg(reference));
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

// A segment of text beside a comment, an instruction or a CDATA section: a part of the element's one text, whose
// blanks at the cut are kept back (mPendingBlanks) and put in when more of the text follows.
template <typename Decoding>
void XmlScanner<Decoding>::appendJoinedSegment(qsizetype begin, qsizetype end)
{
    const qsizetype first = xmlscan::findNonBlank(mData, mSize, begin, end);
    if (first == end) {
        if (mTextRun)
            mPendingBlanks.append(textOf(mText.sliced(begin, end - begin)));
        return;
    }
    qsizetype last = end;
    while (xmlscan::isXmlBlank(mData[last - 1]))
        --last;
    if (mTextRun) {
        mPendingBlanks.append(textOf(mText.sliced(begin, first - begin)));
        QString folded;
        appendFoldedXmlBlanks(folded, mPendingBlanks);
        keepText(mCurrent->text, folded);
    }
    appendTrimmed<true>(first, last);
    mPendingBlanks.clear(); // the blanks after it are the next markup's to take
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
        mTextRun = true; // the text before was added
        mPendingBlanks = textOf(mText.sliced(first, begin - first));
    } else if (mTextRun) {
        mPendingBlanks.append(textOf(mText.sliced(first, begin - first)));
    }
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
// Looked at only where the top level holds markup or text, which is seldom.
template <typename Decoding>
bool XmlScanner<Decoding>::rootSeen() const
{
    if (mDepth > 0 || mElementSeen)
        return true;
    const std::vector<TXmlNodePtr> &top = mOpenChildren[0];
    return std::any_of(top.begin(), top.end(), [](const TXmlNodePtr &node) { return node->kind == TXmlNode::Element; });
}

// The tag at tag was read while a text ran: at an element's tag the text has ended, the blanks kept back its end,
// trimmed.
template <typename Decoding>
void XmlScanner<Decoding>::endTextRunAt(qsizetype tag)
{
    const Unit second = mData[tag + 1];
    if (second == Unit('!') || second == Unit('?'))
        return;
    mTextRun = false;
    mPendingBlanks.clear();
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
    addChild(name, nameHash(name), kind, attributeText, opens, quoteFree, true);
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
    const qsizetype end = xmltag::findTagEnd(mText, begin);
    if (end < 0)
        fail(QStringLiteral("タグが閉じていません"));
    handleTag(begin, end);
    return end;
}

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
    if (mTextRun && !mPendingBlanks.isEmpty()) {
        QString folded;
        appendFoldedXmlBlanks(folded, mPendingBlanks);
        keepText(mCurrent->text, folded);
    }
    keepText(mCurrent->text, textOf(content));
    mTextRun = true;
    mPendingBlanks.clear();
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
            mEntities.declare(textOf(name), XmlEntities::literalValue(textOf(value)));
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
        const qsizetype tag = i;
        i = scanTag(i);
        if (mTextRun) [[unlikely]]
            endTextRunAt(tag);
        segmentStart = characterStart = i + 1;
    }
    // Text after the last tag is dropped. An element still open means the text was cut: what is missing would be
    // lost without a word.
    if (mDepth > 0)
        fail(withName(QStringLiteral("ファイルが途中で終わっています("), mCurrent->name));
    checkBytes(mText.sliced(segmentStart, mSize - segmentStart));
    countBytes(mText.sliced(segmentStart, mSize - segmentStart));
    closeChildren(*mCurrent);
}

// The tree grows under a node of its own and joins the document at the end, so that bytes which do not decode
// leave the document as it was.
template <typename Decoding>
bool parseUnits(TXmlData &data, Units<typename Decoding::Unit> text, int code, bool *undecodable = nullptr,
                qsizetype *invalid = nullptr, QByteArrayView written = {})
{
    TXmlNode top;
    top.text = data.document.text; // the document's own text is kept and added to, as its children are not
    if (data.elementSink)
        data.elementSink->stopped = false;
    bool parsed = true;
    {
        XmlScanner<Decoding> scanner(text, top, data.elementSink, data.keepsForbiddenCharacters, written, code);
        try {
            scanner.run();
        } catch (platform::DesignedException) {
            // A syntax error, thrown from any depth of the scan after its message was added, or undecodable bytes.
            // Running out of memory is neither and passes on.
            parsed = false;
        }
        if (undecodable)
            *undecodable = scanner.isUndecodable();
        if (invalid)
            *invalid = scanner.invalidCount();
        if (scanner.isUndecodable())
            return false;
    }
    data.document.children.swap(top.children);
    for (const TXmlNodePtr &child : data.document.children)
        child->parent = &data.document;
    data.document.text = std::move(top.text);
    data.document.ResetFind();
    data.encodingCode = code;
    return parsed;
}
} // namespace

bool TXmlData::Parse(const QString &text, int code)
{
    return parseDecodedXml(*this, text, code, {});
}

bool parseDecodedXml(TXmlData &data, const QString &text, int code, QByteArrayView bytes)
{
    // The text may belong to a node of the tree cleared here; this copy (a shared reference) keeps it.
    const QString source = text;
    return parseUnits<Utf16Text>(data, Units<char16_t>{QStringView(source).utf16(), source.size()}, code, nullptr,
                                 nullptr, bytes);
}

bool parseXmlUtf8(TXmlData &data, QByteArrayView bytes, int code, bool *undecodable)
{
    return parseUnits<Utf8Bytes>(data, Units<uchar>{reinterpret_cast<const uchar *>(bytes.data()), bytes.size()}, code,
                                 undecodable);
}

bool parseXmlCp932(TXmlData &data, QByteArrayView bytes, int code, qsizetype *invalid)
{
    return parseUnits<Cp932Bytes>(data, Units<uchar>{reinterpret_cast<const uchar *>(bytes.data()), bytes.size()}, code,
                                  nullptr, invalid);
}

} // namespace zandrel
