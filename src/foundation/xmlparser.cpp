// The text parser of TXmlData: one forward pass over the UTF-16 text, in place. Syntax errors go to the error
// list and unwind the scan with the designed exception; Parse catches it (and anything else) and returns false.

#include "foundation/xmldata.h"

#include "foundation/errorlist.h"
#include "foundation/xmlescape.h"
#include "foundation/xmltag.h"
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

class XmlScanner
{
public:
    XmlScanner(const QString &text, TXmlNode &document)
        : mText(text)
        , mData(QStringView(text).utf16())
        , mSize(text.size())
        , mCurrent(&document)
    {
    }

    void run();

private:
    [[noreturn]] void fail(const QString &message);
    void appendSegment(qsizetype begin, qsizetype end);
    void handleTag(qsizetype begin, qsizetype end);
    void handleEndTag(QStringView tag);
    const QString &intern(QStringView name);
    qsizetype findAngleBracket(qsizetype from) const;

    QStringView mText;
    const char16_t *mData;
    qsizetype mSize;
    TXmlNode *mCurrent;
    int mDepth = 0;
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

const QString &XmlScanner::intern(QStringView name)
{
    size_t hash = size_t(name.size());
    for (QChar c : name)
        hash = hash * 31 + c.unicode();
    QString &slot = mNames[hash % kNameSlots];
    if (slot != name)
        slot = name.toString();
    return slot;
}

// The index of the next "<" or ">" from from, or the size of the text. Four UTF-16 units are tested at a time:
// or-ing 2 into every unit maps "<" (0x3C) onto ">" (0x3E) and nothing else onto it, and a unit equal to 0x3E then
// shows as a zero lane.
qsizetype XmlScanner::findAngleBracket(qsizetype from) const
{
    constexpr quint64 kTwos = 0x0002000200020002ULL;
    constexpr quint64 kBrackets = 0x003E003E003E003EULL;
    constexpr quint64 kOnes = 0x0001000100010001ULL;
    constexpr quint64 kHighBits = 0x8000800080008000ULL;
    qsizetype i = from;
    for (; i + 4 <= mSize; i += 4) {
        quint64 lanes;
        std::memcpy(&lanes, mData + i, sizeof lanes);
        const quint64 x = (lanes | kTwos) ^ kBrackets;
        if (((x - kOnes) & ~x & kHighBits) != 0)
            break;
    }
    for (; i < mSize; ++i) {
        if ((mData[i] | 2) == u'>')
            return i;
    }
    return mSize;
}

bool hasBlankRun(QStringView text)
{
    const char16_t *data = text.utf16();
    for (qsizetype i = 1; i < text.size(); ++i) {
        if ((data[i] == u' ' || data[i] == u'\t') && (data[i - 1] == u' ' || data[i - 1] == u'\t'))
            return true;
    }
    return false;
}

// A segment that is blank after trimming adds nothing, which keeps the indentation between tags free of cost.
void XmlScanner::appendSegment(qsizetype begin, qsizetype end)
{
    qsizetype first = begin;
    while (first < end && mData[first] <= u' ')
        ++first;
    if (first == end)
        return;
    const QStringView segment = mText.sliced(begin, end - begin);
    QString &target = mCurrent->text;
    if (!segment.contains(QLatin1Char('&'))) {
        if (target.isEmpty()) {
            // The usual case, one text per element: allocate it at its final size.
            const QStringView trimmed = platform::trimmedView(segment);
            if (!hasBlankRun(trimmed)) {
                target = trimmed.toString();
                return;
            }
        }
        appendNormalizedXmlText(target, segment);
        return;
    }
    QString normalized;
    appendNormalizedXmlText(normalized, segment);
    appendXmlUnescaped(target, normalized);
}

void XmlScanner::handleEndTag(QStringView tag)
{
    QStringView name;
    QStringView attributeText;
    SplitXmlTag(tag, name, attributeText);
    if (name != mCurrent->name)
        fail(withName(QStringLiteral("終了タグが一致しません("), name));
    mCurrent = mCurrent->parent;
    if (!mCurrent)
        fail(QStringLiteral("XMLのネスト構造が異常です"));
    --mDepth;
}

void XmlScanner::handleTag(qsizetype begin, qsizetype end)
{
    const QStringView tag = mText.sliced(begin, end - begin + 1);
    const char16_t second = tag.size() > 1 ? tag[1].unicode() : 0;
    if (second == u'/') {
        handleEndTag(tag);
        return;
    }
    if (second == u'!' && tag.size() >= 5 && tag[2] == u'-' && tag[3] == u'-')
        return; // a comment
    QStringView name;
    QStringView attributeText;
    SplitXmlTag(tag, name, attributeText);
    int kind = TXmlNode::Element;
    bool opens = false;
    if (second == u'?') {
        kind = TXmlNode::ProcessingInstruction;
        attributeText.chop(attributeText.isEmpty() ? 0 : 1);
        attributeText = platform::trimmedView(attributeText);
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
    if (opens && mDepth >= TXmlData::MaximumDepth)
        fail(withName(QStringLiteral("XMLの入れ子が深すぎます("), name));
    TXmlNode *child = mCurrent->AddChild(intern(name));
    child->kind = kind;
    if (!attributeText.isEmpty())
        child->attribute.rawText = attributeText.toString();
    if (opens) {
        mCurrent = child;
        ++mDepth;
    }
}

void XmlScanner::run()
{
    qsizetype segmentStart = 0;
    for (qsizetype i = findAngleBracket(0); i < mSize; i = findAngleBracket(i + 1)) {
        if (mData[i] == u'>')
            fail(QStringLiteral("予期しない位置に>が存在します"));
        appendSegment(segmentStart, i);
        const qsizetype end = findXmlTagEnd(mText, i);
        if (end < 0)
            fail(QStringLiteral("タグが閉じていません"));
        handleTag(i, end);
        i = end;
        segmentStart = end + 1;
    }
    // Text after the last tag is dropped, and elements still open are accepted as they are.
}
} // namespace

bool TXmlData::Parse(const QString &text, int code)
{
    document.children.clear();
    document.ResetFind();
    encodingCode = code;
    try {
        XmlScanner(text, document).run();
        return true;
    } catch (...) {
        // The designed false of a syntax error, or anything else that went wrong while building the tree.
        return false;
    }
}

} // namespace zandrel
