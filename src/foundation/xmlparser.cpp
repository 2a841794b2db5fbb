// The text parser of TXmlData: one forward pass over the UTF-16 text, in place. Syntax errors go to the error
// list and unwind the scan with the designed exception; Parse catches it (and anything else) and returns false.

#include "foundation/xmldata.h"

#include "foundation/errorlist.h"
#include "foundation/xmlescape.h"
#include "foundation/xmltag.h"
#include "platform/designedexception.h"
#include "platform/text.h"

#include <QHash>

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

    QStringView mText;
    const char16_t *mData;
    qsizetype mSize;
    TXmlNode *mCurrent;
    int mDepth = 0;
    // Element names repeat throughout a file: one shared copy of each saves an allocation per node.
    QHash<QStringView, QString> mNames;
};

// Adds the message to the error list and abandons the parse.
void XmlScanner::fail(const QString &message)
{
    AddError(message);
    platform::throwDesignedFalse(); // caught by TXmlData::Parse
}

const QString &XmlScanner::intern(QStringView name)
{
    auto it = mNames.constFind(name);
    if (it == mNames.cend())
        it = mNames.insert(name, name.toString());
    return *it;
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
    for (qsizetype i = 0; i < mSize; ++i) {
        const char16_t c = mData[i];
        // Only "<" (0x3C) and ">" (0x3E) satisfy this.
        if ((c | 2) != u'>')
            continue;
        if (c == u'>')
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
