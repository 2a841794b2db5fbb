// The text parser of TXmlData: one forward pass over the UTF-16 text, in place. Syntax errors go to the error
// list and unwind the scan with the designed exception; Parse catches it (and anything else) and returns false.

#include "foundation/xml/xmldata.h"

#include "foundation/errors/errorlist.h"
#include "foundation/encodings/wordlanes.h"
#include "foundation/xml/xmlescape.h"
#include "foundation/xml/xmllimits.h"
#include "foundation/xml/xmlnodearena.h"
#include "foundation/xml/xmltag.h"
#include "platform/designedexception.h"
#include "platform/text.h"

#include <array>
#include <cstring>

namespace zandrel {

namespace {
// message, then the name, then ")".
QString withName(const QString &message, QStringView name)
{
    QString text = message;
    text.append(name);
    text.append(QLatin1Char(')'));
    return text;
}

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t';
}

// The ASCII characters that end a tag name on the quick path: ">" closes it, a blank starts the attribute text and
// a quote needs the quote-aware scan. Everything from U+0080 up belongs to the name.
constexpr std::array<bool, 128> kNameStops = [] {
    std::array<bool, 128> stops{};
    for (char c : {'>', ' ', '\t', '"', '\''})
        stops[size_t(c)] = true;
    return stops;
}();

bool sameText(const QString &text, const char16_t *data, qsizetype size)
{
    return text.size() == size
           && (size == 0 || std::memcmp(text.constData(), data, size_t(size) * sizeof(char16_t)) == 0);
}

class XmlScanner
{
public:
    XmlScanner(const QString &text, TXmlNode &document)
        : mText(text)
        , mData(QStringView(text).utf16())
        , mSize(text.size())
        , mCurrent(&document)
        , mArena(XmlNodeArena::create())
    {
    }
    ~XmlScanner() { mArena->release(); }
    XmlScanner(const XmlScanner &) = delete;
    XmlScanner &operator=(const XmlScanner &) = delete;

    void run();

private:
    [[noreturn]] void fail(const QString &message);
    void appendSegment(qsizetype begin, qsizetype end);
    qsizetype scanTag(qsizetype begin);
    void handleTag(qsizetype begin, qsizetype end);
    void handleEndTag(QStringView name);
    void addChild(QStringView name, size_t hash, int kind, QStringView attributeText, bool opens);
    const QString &intern(QStringView name, size_t hash);
    qsizetype findAngleBracket(qsizetype from) const;

    QStringView mText;
    const char16_t *mData;
    qsizetype mSize;
    TXmlNode *mCurrent;
    XmlNodeArena *mArena;
    int mDepth = 0;
    qsizetype mNodes = 0;
    const qsizetype mNodeLimit = xmlNodeLimit(mSize);
    // Element names repeat throughout a file: one shared copy of each saves an allocation per node. A small
    // direct-mapped cache is enough (a collision only costs an allocation) and is cheaper than a general hash.
    static constexpr size_t kNameSlots = 512;
    std::array<QString, kNameSlots> mNames;
};

// Adds the message to the error list and abandons the parse.
void XmlScanner::fail(const QString &message)
{
    AddError(message);
    platform::throwDesignedFalse(); // caught by TXmlData::Parse
}

size_t nameHash(QStringView name)
{
    size_t hash = 0;
    for (QChar c : name)
        hash = hash * 31 + c.unicode();
    return hash;
}

const QString &XmlScanner::intern(QStringView name, size_t hash)
{
    QString &slot = mNames[hash % kNameSlots];
    if (!sameText(slot, name.utf16(), name.size()))
        slot = name.toString();
    return slot;
}

// The index of the next "<" or ">" from from, or the size of the text. Or-ing 2 into a code unit maps "<" (0x3C)
// onto ">" (0x3E) and nothing else onto it, so one zero-lane test per word finds both.
qsizetype XmlScanner::findAngleBracket(qsizetype from) const
{
    qsizetype i = from;
    for (; i + 4 <= mSize; i += 4) {
        const quint64 units = loadLanes(mData + i) | repeatedLane(u'\x02');
        if (zeroLanes<char16_t>(units ^ repeatedLane(u'>')) != 0)
            break;
    }
    for (; i < mSize; ++i) {
        if ((mData[i] | 2) == u'>')
            return i;
    }
    return mSize;
}

// A segment that is blank after trimming adds nothing, which keeps the indentation between tags free of cost. One
// look over the trimmed text tells whether it can be taken as it is: no reference to decode, no blanks to fold.
void XmlScanner::appendSegment(qsizetype begin, qsizetype end)
{
    qsizetype first = begin;
    while (first < end && mData[first] <= u' ')
        ++first;
    if (first == end)
        return;
    qsizetype last = end;
    while (mData[last - 1] <= u' ')
        --last;
    bool reference = false;
    bool blankRun = false;
    bool previousBlank = false;
    for (qsizetype i = first; i < last; ++i) {
        const char16_t c = mData[i];
        const bool blank = isBlank(c);
        reference = reference || c == u'&';
        blankRun = blankRun || (blank && previousBlank);
        previousBlank = blank;
    }
    QString &target = mCurrent->text;
    if (!reference && !blankRun) {
        const QStringView trimmed(mData + first, last - first);
        // The usual case, one text per element, is allocated at its final size (append would leave room to grow).
        if (target.isEmpty())
            target = trimmed.toString();
        else
            target.append(trimmed);
        return;
    }
    const QStringView segment = mText.sliced(begin, end - begin);
    if (!reference) {
        appendNormalizedXmlText(target, segment);
        return;
    }
    QString normalized;
    appendNormalizedXmlText(normalized, segment);
    appendXmlUnescaped(target, normalized);
}

void XmlScanner::handleEndTag(QStringView name)
{
    if (!sameText(mCurrent->name, name.utf16(), name.size()))
        fail(withName(QStringLiteral("終了タグが一致しません("), name));
    mCurrent = mCurrent->parent;
    if (!mCurrent)
        fail(QStringLiteral("XMLのネスト構造が異常です"));
    --mDepth;
}

void XmlScanner::addChild(QStringView name, size_t hash, int kind, QStringView attributeText, bool opens)
{
    if (opens && mDepth >= TXmlData::MaximumDepth)
        fail(withName(QStringLiteral("XMLの入れ子が深すぎます("), name));
    if (++mNodes > mNodeLimit)
        fail(QStringLiteral("XMLの要素が多すぎます"));
    // What AddChild does, with the node's memory from the arena. The cursor of a node under construction stays
    // reset throughout, as AddChild would keep it.
    auto shared = std::allocate_shared<TXmlNode>(XmlArenaAllocator<TXmlNode>(mArena), mCurrent);
    TXmlNode *child = shared.get();
    child->name = intern(name, hash);
    child->kind = kind;
    std::vector<TXmlNodePtr> &siblings = mCurrent->children;
    if (siblings.capacity() == 0)
        siblings.reserve(4); // most elements that have children have a few: skips the first regrowths
    siblings.push_back(std::move(shared));
    if (!attributeText.isEmpty())
        child->attribute.rawText = attributeText.toString();
    if (opens) {
        mCurrent = child;
        ++mDepth;
    }
}

// Any tag: the quote-aware end, then the name and attribute text split off.
void XmlScanner::handleTag(qsizetype begin, qsizetype end)
{
    const QStringView tag = mText.sliced(begin, end - begin + 1);
    const char16_t second = tag.size() > 1 ? tag[1].unicode() : 0;
    QStringView name;
    QStringView attributeText;
    SplitXmlTag(tag, name, attributeText);
    if (second == u'/') {
        handleEndTag(name);
        return;
    }
    if (second == u'!' && tag.size() >= 5 && tag[2] == u'-' && tag[3] == u'-')
        return; // a comment
    int kind = TXmlNode::Element;
    bool opens = false;
    if (second == u'?') {
        kind = TXmlNode::ProcessingInstruction;
        // The closing "?" belongs to the attribute text when there is one, else to the name ("<?pi?>"); leaving
        // it on the name would make every save of the file add another "?".
        if (!attributeText.isEmpty()) {
            attributeText.chop(1);
            attributeText = platform::trimmedView(attributeText);
        } else if (name.endsWith(u'?')) {
            name.chop(1);
        }
    } else if (second == u'!') {
        kind = TXmlNode::Declaration;
    } else if (tag.size() >= 2 && tag[tag.size() - 2] == u'/') {
        if (!attributeText.isEmpty())
            attributeText = platform::trimmedView(attributeText.chopped(1));
        else if (name.endsWith(u'/'))
            name.chop(1);
    } else {
        opens = true;
    }
    addChild(name, nameHash(name), kind, attributeText, opens);
}

// The tag at begin; returns the index of its ">". Most tags are a bare start or end tag ("<name>", "<name/>",
// "</name>"): their name is read, hashed and ended in one look. Tags with attribute text, quotes, and comments,
// declarations and processing instructions take the general path.
qsizetype XmlScanner::scanTag(qsizetype begin)
{
    const char16_t second = begin + 1 < mSize ? mData[begin + 1] : 0;
    if (second != u'!' && second != u'?') {
        const bool closing = second == u'/';
        const qsizetype nameStart = begin + 1 + (closing ? 1 : 0);
        size_t hash = 0;
        size_t hashBeforeLast = 0;
        qsizetype i = nameStart;
        for (; i < mSize; ++i) {
            const char16_t c = mData[i];
            if (c < kNameStops.size() && kNameStops[c])
                break;
            hashBeforeLast = hash;
            hash = hash * 31 + c;
        }
        if (i < mSize && mData[i] == u'>') {
            QStringView name(mData + nameStart, i - nameStart);
            if (closing) {
                handleEndTag(name);
            } else if (name.endsWith(u'/')) {
                name.chop(1);
                addChild(name, hashBeforeLast, TXmlNode::Element, {}, false);
            } else {
                addChild(name, hash, TXmlNode::Element, {}, true);
            }
            return i;
        }
    }
    const qsizetype end = findXmlTagEnd(mText, begin);
    if (end < 0)
        fail(QStringLiteral("タグが閉じていません"));
    handleTag(begin, end);
    return end;
}

void XmlScanner::run()
{
    qsizetype segmentStart = 0;
    for (qsizetype i = findAngleBracket(0); i < mSize; i = findAngleBracket(i + 1)) {
        if (mData[i] == u'>')
            fail(QStringLiteral("予期しない位置に>が存在します"));
        appendSegment(segmentStart, i);
        i = scanTag(i);
        segmentStart = i + 1;
    }
    // Text after the last tag is dropped. An element still open means the text was cut: what is missing would be
    // lost without a word.
    if (mDepth > 0)
        fail(withName(QStringLiteral("ファイルが途中で終わっています("), mCurrent->name));
}
} // namespace

bool TXmlData::Parse(const QString &text, int code)
{
    // The text may belong to a node of the tree cleared here; this copy (a shared reference) keeps it.
    const QString source = text;
    document.children.clear();
    document.ResetFind();
    encodingCode = code;
    try {
        XmlScanner(source, document).run();
        return true;
    } catch (platform::DesignedException) {
        // A syntax error, thrown from any depth of the scan after its message was added. Running out of memory
        // is not a syntax error and passes on.
        return false;
    }
}

} // namespace zandrel
