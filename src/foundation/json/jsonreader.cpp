// The text reader of TJsonParse: decodes the bytes, scans the tokens in one pass and builds the tree under the
// root as the tokens arrive.

#include "foundation/json/jsonreader_p.h"

#include "foundation/json/jsonvalue.h"
#include "foundation/values/novalue.h"
#include "foundation/values/numbertext.h"
#include "platform/numberparse.h"

#include <QStringDecoder>

#include <cmath>
#include <limits>
#include <vector>

namespace zandrel {

namespace {
// Builds the tree from the tokens. A member name waits for the node that takes it; a null that is passed over
// takes it too, so that the name never reaches a later node.
class TreeBuilder
{
public:
    TreeBuilder(TJsonObject &root, TJsonNulls nulls)
        : mCurrent(&root)
        , mNulls(nulls)
    {
    }

    void name(QString text) { mPending = std::move(text); }
    void null()
    {
        if (mNulls == TJsonNulls::Kept)
            value(std::make_shared<TJsonNull>(takeName()));
        else
            mPending.clear();
    }
    void value(TJsonNodePtr node) { mCurrent->Add(std::move(node)); }
    // Hands over the name and leaves none behind. An array element finds nothing waiting, since
    // the array itself took the name when it opened, and so gets the empty key that the writer
    // demands of array elements.
    QString takeName() { return std::exchange(mPending, QString()); }

    void open(bool isObject)
    {
        TJsonNodePtr node;
        if (isObject)
            node = std::make_shared<TJsonObject>(takeName());
        else
            node = std::make_shared<TJsonArray>(takeName());
        // The pointer is taken before the move below, which leaves node empty. The static cast
        // relies on both classes made above deriving from TBasicJsonArray.
        auto *container = static_cast<TBasicJsonArray *>(node.get());
        mCurrent->Add(std::move(node));
        mCurrent = container;
    }

    void close()
    {
        if (mCurrent->parent)
            mCurrent = mCurrent->parent;
    }

private:
    TBasicJsonArray *mCurrent;
    TJsonNulls mNulls;
    QString mPending;
};

// A state machine over the decoded text: mExpect says which token may come next, mOpen which kinds
// of container are open, and mBuilder receives the finished tokens. Nested containers cause no
// recursion, so depth costs an mOpen entry and not stack. mPos only moves forward, and the first
// fault is recorded in mFailure and ends the scan.
class JsonScanner
{
public:
    JsonScanner(QStringView text, TJsonObject &root, TJsonNulls nulls)
        : mText(text)
        , mBuilder(root, nulls)
    {
    }

    TJsonReadResult run();

private:
    // MemberOrEnd and ValueOrEnd hold only right after an opening brace or bracket. After a comma,
    // Member or Value applies, which refuses a closing mark, so {"a":1,} and [1,] are malformed.
    enum class Expect { MemberOrEnd, Member, Colon, ValueOrEnd, Value, CommaOrEnd, Done };

    struct Failure
    {
        qsizetype position;
        QString reason;
    };

    bool atEnd() const { return mPos >= mText.size(); }
    QChar peek() const { return mText[mPos]; }
    bool skipBlanksAndComments();
    bool readString(QString &out);
    bool readNumber();
    bool readWord(QStringView word);
    bool atDelimiter() const;
    bool open(bool isObject);
    void close();
    // Both forms return false, so that a caller can record the fault and give up in one
    // expression, as in atDelimiter() || fail(...).
    bool fail(const QString &reason) { return fail(mPos, reason); }
    bool fail(qsizetype position, const QString &reason)
    {
        mFailure = Failure{position, reason};
        return false;
    }
    QString unexpected() const;
    TJsonReadResult malformed() const;

    // A view only: the decoded string must outlive the scanner, as it does in ReadJsonText.
    QStringView mText;
    qsizetype mPos = 0;
    TreeBuilder mBuilder;
    std::vector<bool> mOpen; // true for an object, false for an array
    qsizetype mItems = 0; // values and containers read so far
    // Declared after mText, which its initializer reads. The limit follows the number of decoded
    // UTF-16 code units, not of bytes.
    const qsizetype mItemLimit = TJsonParse::ItemLimit(mText.size());
    Expect mExpect = Expect::MemberOrEnd;
    Failure mFailure;
};

QString JsonScanner::unexpected() const
{
    if (atEnd())
        return QStringLiteral("テキストが途中で終わっています");
    return QStringLiteral("予期しない文字「%1」があります").arg(peek());
}

TJsonReadResult JsonScanner::malformed() const
{
    qsizetype line = 1;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < mFailure.position && i < mText.size(); ++i) {
        if (mText[i] == u'\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return {TJsonReadResult::Malformed, QStringLiteral("JSONテキストが正しくありません(%1行%2列): %3")
                                            .arg(line)
                                            .arg(mFailure.position - lineStart + 1)
                                            .arg(mFailure.reason)};
}

bool JsonScanner::skipBlanksAndComments()
{
    while (!atEnd()) {
        const QChar c = peek();
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r') {
            ++mPos;
        } else if (c == u'/' && mPos + 1 < mText.size() && mText[mPos + 1] == u'/') {
            while (!atEnd() && peek() != u'\n')
                ++mPos;
        } else if (c == u'/' && mPos + 1 < mText.size() && mText[mPos + 1] == u'*') {
            // The search starts behind the opening mark, so the star of the opening cannot serve
            // as that of the closing. mPos still stands on the opening if no end is found, and
            // that is the place reported.
            const qsizetype end = mText.indexOf(u"*/", mPos + 2);
            if (end < 0)
                return fail(QStringLiteral("コメントが閉じていません"));
            mPos = end + 2;
        } else {
            break;
        }
    }
    return true;
}

bool JsonScanner::atDelimiter() const
{
    if (atEnd())
        return true;
    const QChar c = peek();
    // The slash lets a comment follow a number or word directly. Nothing is consumed: a colon
    // passes here, but run then refuses it in CommaOrEnd.
    return c == u',' || c == u'}' || c == u']' || c == u':' || c == u' ' || c == u'\t' || c == u'\n' ||
           c == u'\r' || c == u'/';
}

bool JsonScanner::readString(QString &out)
{
    const qsizetype start = mPos++;
    out.clear();
    while (!atEnd()) {
        const QChar c = mText[mPos++];
        if (c == u'"')
            return true;
        // Control characters below U+0020 are taken as they stand, though the standard wants them escaped.
        if (c != u'\\') {
            out.append(c);
            continue;
        }
        if (atEnd())
            break;
        const QChar e = mText[mPos++];
        switch (e.unicode()) {
        case u'"': out.append(u'"'); break;
        case u'\\': out.append(u'\\'); break;
        case u'/': out.append(u'/'); break;
        case u'b': out.append(u'\b'); break;
        case u'f': out.append(u'\f'); break;
        case u'n': out.append(u'\n'); break;
        case u'r': out.append(u'\r'); break;
        case u't': out.append(u'\t'); break;
        case u'u': {
            uint code = 0;
            for (int i = 0; i < 4; ++i, ++mPos) {
                // On a bad digit mPos is i places past the first digit, so mPos - 2 - i is the
                // backslash. For the digits 0041 code runs 0, 0, 4, 65, which is A.
                const int digit = atEnd() ? -1 : platform::hexDigitValue(peek());
                if (digit < 0)
                    return fail(mPos - 2 - i, QStringLiteral("不正なエスケープです"));
                code = code * 16 + uint(digit);
            }
            // One escape gives one UTF-16 code unit. A character beyond U+FFFF arrives as two
            // escapes whose units end up side by side in out, and a lone surrogate is kept.
            out.append(QChar(char16_t(code)));
            break;
        }
        default:
            return fail(mPos - 2, QStringLiteral("不正なエスケープです"));
        }
    }
    return fail(start, QStringLiteral("文字列が閉じていません"));
}

bool JsonScanner::readWord(QStringView word)
{
    // Matches a prefix only and moves nothing on a miss, so callers can try one word after
    // another. A match needs atDelimiter after it, or trueX would read as true.
    if (!mText.sliced(mPos).startsWith(word))
        return false;
    mPos += word.size();
    return true;
}

// -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, NaN, Infinity and -Infinity.
bool JsonScanner::readNumber()
{
    const qsizetype start = mPos;
    auto digits = [this] {
        const qsizetype from = mPos;
        while (!atEnd() && peek() >= u'0' && peek() <= u'9')
            ++mPos;
        return mPos - from;
    };
    auto bad = [&] { return fail(start, QStringLiteral("不正な数値です")); };

    double special = 0.0;
    bool isSpecial = false;
    // NaN is tried before the sign and so takes none: -NaN finds neither Infinity nor a digit
    // after its minus and is refused.
    if (readWord(u"NaN")) {
        special = std::numeric_limits<double>::quiet_NaN();
        isSpecial = true;
    } else {
        const bool negative = !atEnd() && peek() == u'-';
        if (negative)
            ++mPos;
        if (readWord(u"Infinity")) {
            special = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
            isSpecial = true;
        }
    }
    if (isSpecial) {
        if (!atDelimiter())
            return bad();
        mBuilder.value(std::make_shared<TJsonFloat>(mBuilder.takeName(), special));
        return true;
    }

    bool integral = true;
    // A leading 0 stands alone: in 012 the 1 is left over and fails atDelimiter below.
    if (!atEnd() && peek() == u'0')
        ++mPos;
    else if (digits() == 0)
        return bad();
    if (!atEnd() && peek() == u'.') {
        ++mPos;
        integral = false;
        if (digits() == 0)
            return bad();
    }
    if (!atEnd() && (peek() == u'e' || peek() == u'E')) {
        ++mPos;
        integral = false;
        if (!atEnd() && (peek() == u'+' || peek() == u'-'))
            ++mPos;
        if (digits() == 0)
            return bad();
    }
    if (!atDelimiter())
        return bad();

    const QStringView token = mText.sliced(start, mPos - start);
    // 5000000000 fits 64 bits but not 32, so the node holds NoValueInt and statedText keeps the
    // digits. An integer that parseInt64 refuses goes on to the double below.
    if (integral && platform::parseInt64(token)) {
        auto integer = std::make_shared<TJsonInteger>(mBuilder.takeName(), TextToIntDef(token.toString(), NoValueInt, 0));
        if (integer->value == NoValueInt)
            integer->statedText = token.toString();
        mBuilder.value(std::move(integer));
        return true;
    }
    // 2.5 ends up without statedText, since AsInt gives 2 and truncation changes the value;
    // 4294967296.5 gets it, being beyond 32 bits.
    auto number = std::make_shared<TJsonFloat>(mBuilder.takeName(), JsonFloatFromToken(token));
    // A whole number beyond 64 bits, a number no 32-bit reading can give, and a decimal of a whole value (2.0,
    // 0e10: what an integer member reads as that integer) go back as the text stated them, and a report on them
    // quotes that text.
    if (integral || number->AsInt() == NoValueInt || std::trunc(number->value) == number->value)
        number->statedText = token.toString();
    mBuilder.value(std::move(number));
    return true;
}

bool JsonScanner::open(bool isObject)
{
    // The root has its own entry in mOpen, so 255 containers can nest inside it before
    // MaximumDepth is used up. The test precedes every change, so a refused container never
    // reaches the tree.
    if (mOpen.size() >= size_t(TJsonParse::MaximumDepth))
        return fail(QStringLiteral("入れ子が深すぎます"));
    ++mPos;
    mBuilder.open(isObject);
    mOpen.push_back(isObject);
    mExpect = isObject ? Expect::MemberOrEnd : Expect::ValueOrEnd;
    return true;
}

void JsonScanner::close()
{
    ++mPos;
    mOpen.pop_back();
    // The builder starts at the root without an open call, so the root's closing brace has no step
    // up to match.
    if (!mOpen.empty())
        mBuilder.close();
    mExpect = mOpen.empty() ? Expect::Done : Expect::CommaOrEnd;
}

TJsonReadResult JsonScanner::run()
{
    while (!atEnd() && (peek() == u' ' || peek() == u'\t' || peek() == u'\n' || peek() == u'\r'))
        ++mPos;
    // Only blanks are passed before this point, so a comment ahead of the root makes the text
    // NotAnObject. The tree is still untouched here.
    if (atEnd() || peek() != u'{')
        return {TJsonReadResult::NotAnObject, QString()};
    ++mPos;
    mOpen.push_back(true); // the root itself is the first container

    QString text;
    for (;;) {
        if (!skipBlanksAndComments())
            return malformed();
        if (atEnd()) {
            if (mExpect == Expect::Done)
                return {TJsonReadResult::Read, QString()};
            fail(unexpected());
            return malformed();
        }
        const QChar c = peek();
        bool ok = true;
        switch (mExpect) {
        case Expect::MemberOrEnd:
        case Expect::Member:
            if (c == u'}' && mExpect == Expect::MemberOrEnd) {
                close();
            } else if (c == u'"') {
                ok = readString(text);
                mBuilder.name(text);
                mExpect = Expect::Colon;
            } else {
                ok = fail(unexpected());
            }
            break;
        case Expect::Colon:
            if (c == u':') {
                ++mPos;
                mExpect = Expect::Value;
            } else {
                ok = fail(unexpected());
            }
            break;
        case Expect::ValueOrEnd:
        case Expect::Value: {
            const bool mayEnd = mExpect == Expect::ValueOrEnd;
            // Set before the dispatch because open and close replace it with their own next state;
            // a scalar leaves it as it is.
            mExpect = Expect::CommaOrEnd;
            // The bracket that ends an empty array is no value and is not counted. A null counts
            // even when it is passed over, and the value that exactly reaches the limit is still
            // taken.
            if (!(c == u']' && mayEnd) && ++mItems > mItemLimit) {
                ok = fail(QStringLiteral("項目が多すぎます"));
            } else if (c == u']' && mayEnd) {
                close();
            } else if (c == u'{' || c == u'[') {
                ok = open(c == u'{');
            } else if (c == u'"') {
                ok = readString(text);
                mBuilder.value(std::make_shared<TJsonString>(mBuilder.takeName(), text));
            } else if (readWord(u"true")) {
                ok = atDelimiter() || fail(unexpected());
                mBuilder.value(std::make_shared<TJsonBoolean>(mBuilder.takeName(), true));
            } else if (readWord(u"false")) {
                ok = atDelimiter() || fail(unexpected());
                mBuilder.value(std::make_shared<TJsonBoolean>(mBuilder.takeName(), false));
            } else if (readWord(u"null")) {
                ok = atDelimiter() || fail(unexpected());
                mBuilder.null();
            } else if (c == u'-' || (c >= u'0' && c <= u'9') || c == u'N' || c == u'I') {
                ok = readNumber();
            } else {
                ok = fail(unexpected());
            }
            break;
        }
        case Expect::CommaOrEnd:
            if (c == u',') {
                ++mPos;
                // mOpen cannot be empty here, because close moves on to Done when the last
                // container ends.
                mExpect = mOpen.back() ? Expect::Member : Expect::Value;
            } else if (c == (mOpen.back() ? u'}' : u']')) {
                close();
            } else {
                ok = fail(unexpected());
            }
            break;
        case Expect::Done:
            ok = fail(QStringLiteral("ルートのオブジェクトの後に余分なテキストがあります"));
            break;
        }
        if (!ok)
            return malformed();
    }
}

// A byte-order mark selects UTF-8, UTF-16LE or UTF-16BE; without one the text is UTF-8. The decoder passes over
// one more mark of the same encoding right after it.
std::optional<QString> decode(const QByteArray &bytes)
{
    QStringConverter::Encoding encoding = QStringConverter::Utf8;
    // Length of the mark in bytes. FF FE 7B 00 gives UTF-16LE, skip 2 and an opening brace as
    // text, while FF FE 7B leaves a single byte and is refused.
    qsizetype skip = 0;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        skip = 3;
    } else if (bytes.startsWith("\xFF\xFE")) {
        encoding = QStringConverter::Utf16LE;
        skip = 2;
    } else if (bytes.startsWith("\xFE\xFF")) {
        encoding = QStringConverter::Utf16BE;
        skip = 2;
    }
    // A UTF-16 text cut in the middle of a character is as broken as a bad UTF-8 sequence.
    if (encoding != QStringConverter::Utf8 && (bytes.size() - skip) % 2 != 0)
        return std::nullopt;
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(QByteArrayView(bytes).sliced(skip));
    // The decoder puts replacement characters in for bad bytes rather than stopping, so without
    // this test damaged text would pass as content.
    if (decoder.hasError())
        return std::nullopt;
    return text;
}
} // namespace

// Rounds by way of text: 0.12345678901234567 becomes 0.123456789012346. The writer calls this
// again on statedText and compares the result with the node's value to see whether it was changed,
// so reading and writing must share this rounding.
double JsonFloatFromToken(QStringView token)
{
    // Doubles keep 15 significant digits; a number beyond the double range is the empty double.
    if (const std::optional<double> parsed = platform::parseDouble(token))
        return TextToFloatDef(QString::number(*parsed, 'g', 15), NoValueDouble);
    return NoValueDouble;
}

TJsonReadResult ReadJsonText(const QByteArray &bytes, TJsonObject &root, TJsonNulls nulls)
{
    // An encoding fault is reported without line and column, since no scan has begun, and root
    // stays as it was.
    const std::optional<QString> text = decode(bytes);
    if (!text)
        return {TJsonReadResult::Malformed, QStringLiteral("JSONテキストの文字コードが正しくありません")};
    JsonScanner scanner(*text, root, nulls);
    return scanner.run();
}

} // namespace zandrel
