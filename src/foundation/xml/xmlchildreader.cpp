#include "foundation/xml/xmlchildreader.h"

#include "foundation/errors/errorlist.h"
#include "foundation/values/novalue.h"
#include "foundation/values/numbertext.h"
#include "foundation/values/shortplainnumber.h"
#include "foundation/xml/xmlchildnameindex.h"
#include "foundation/xml/xmlnametext_p.h"
#include "foundation/xml/xmlnode.h"
#include "platform/failurereasons.h"
#include "platform/numberparse.h"
#include "platform/text.h"

#include <algorithm>
#include <optional>

namespace zandrel {

namespace {
// TextToIntDef(text, NoValueInt, 0) != NoValueInt, on a view: the number texts of a file are read in the
// thousands, and a part of a text needs no copy of its own.
bool isWholeNumber(QStringView text)
{
    const QStringView trimmed = platform::trimmedView(text);
    if (trimmed.isEmpty())
        return false;
    const std::optional<std::int32_t> number = platform::parseInt32(trimmed);
    return number && !IsNoValue(*number);
}

constexpr std::int32_t kExponentLimit = 99;

bool isAsciiDigits(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// mantissa (an optional sign, digits, optionally "." and digits) times 10^exponent as a text with one digit, not
// a zero, before the point; a zero as "0" with the exponent. Other mantissa texts come back unchanged.
QString normalisedExponentialText(const QString &mantissa, std::int32_t exponent)
{
    QStringView digits(mantissa);
    QString sign;
    if (!digits.isEmpty() && (digits.front() == u'-' || digits.front() == u'+')) {
        sign = digits.first(1).toString();
        digits = digits.sliced(1);
    }
    const qsizetype point = digits.indexOf(u'.');
    QStringView whole = point < 0 ? digits : digits.first(point);
    const QStringView fraction = point < 0 ? QStringView() : digits.sliced(point + 1);
    const QString unchanged = mantissa + QLatin1Char('E') + QString::number(exponent);
    if (whole.isEmpty() || !isAsciiDigits(whole) || !isAsciiDigits(fraction))
        return unchanged;
    while (whole.size() > 1 && whole.front() == u'0')
        whole = whole.sliced(1);
    std::int64_t power = exponent;
    QString shifted; // the digits after the leading one
    QChar lead;
    if (whole != u"0") {
        lead = whole.front();
        shifted = whole.sliced(1).toString() + fraction.toString();
        power += whole.size() - 1;
    } else {
        const qsizetype first = std::find_if(fraction.begin(), fraction.end(), [](QChar c) { return c != u'0'; })
            - fraction.begin();
        if (first == fraction.size())
            return QStringLiteral("0E") + QString::number(exponent);
        lead = fraction[first];
        shifted = fraction.sliced(first + 1).toString();
        power -= first + 1;
    }
    // An exponent beyond 32 bits makes the parse fail, leaving the value empty.
    return sign + lead + (shifted.isEmpty() ? QString() : QLatin1Char('.') + shifted) + QLatin1Char('E')
        + QString::number(power);
}

} // namespace

bool IsPlainNumberText(const QString &text)
{
    if (text.isEmpty())
        return false;
    const QStringView view(text);
    // Such a text is plain number text (no part can leave 32 bits or be the empty value): no parse needed.
    if (SplitShortPlainNumber(view))
        return true;
    const qsizetype point = view.indexOf(u'.');
    if (point < 0)
        return isWholeNumber(view);
    return isWholeNumber(view.first(point)) && isWholeNumber(view.sliced(point + 1));
}

TXmlChildReader::TXmlChildReader(TXmlNode *element)
    : element(element)
{
    if (element)
        element->ResetFind();
}

bool TXmlChildReader::Begin(const QString &name)
{
    if (!element || element->name != name)
        return AddWarning(name + QStringLiteral("がありません"));
    if (element->children.empty())
        return ShowErrorMessage(name + QStringLiteral("中にデータが存在しません"));
    element->ResetFind();
    return true;
}

bool TXmlChildReader::BeginOrRefuse(const QString &name)
{
    const bool absent = !element || element->name != name;
    if (Begin(name))
        return true;
    platform::addFailureReason(name + (absent ? QStringLiteral("がありません") : QStringLiteral("中にデータが存在しません")));
    return false;
}

namespace {
// Below this many children a search walks them: an index would cost more than it saves.
constexpr std::size_t kIndexedChildren = 32;
} // namespace

// Only for an element of kIndexedChildren or more.
inline const TXmlChildNameIndex &TXmlChildReader::nameIndex()
{
    if (!mNameIndex.describes(*element))
        mNameIndex = TXmlChildNameIndex(*element);
    return mNameIndex;
}

namespace {
// One of 64 classes of a name, by its length and last unit: equal names fall into one class.
std::uint64_t nameClassBit(QStringView name)
{
    const unsigned last = name.isEmpty() ? 0U : name.back().unicode();
    return std::uint64_t(1) << ((std::size_t(name.size()) * 7U + last) % 64U);
}
} // namespace

// The records of a file mostly leave some of their optional children out, and every search for one of those
// walks all the children. After the first such search the reader notes the classes of the children's names, so
// that a name of no child's class is answered at once. The note describes the children as they were when it was
// made (as the index does).
[[gnu::always_inline]] inline bool TXmlChildReader::knownAbsent(QStringView name) const
{
    return mNameClassesOf != nullptr && mNameClassesOf == static_cast<const void *>(element->children.data())
        && mNameClassesCount == element->children.size() && (mNameClasses & nameClassBit(name)) == 0;
}

void TXmlChildReader::noteNameClasses()
{
    mNameClasses = 0;
    for (const auto &child : element->children)
        mNameClasses |= nameClassBit(child->name);
    mNameClassesCount = element->children.size();
    mNameClassesOf = element->children.data();
}

// The searches are the exchange read's hottest loop: findFirst and search are inlined into the four public
// searches, where next and lasting are constants.
[[gnu::always_inline]] inline TXmlNode *TXmlChildReader::findFirst(const QString &name)
{
    if (element->children.size() >= kIndexedChildren)
        return element->FoundChild(nameIndex().firstFrom(name, 0));
    if (knownAbsent(name))
        return element->FoundChild(-1);
    TXmlNode *found = element->FindChild(name);
    if (!found
        && (mNameClassesOf != static_cast<const void *>(element->children.data())
            || mNameClassesCount != element->children.size()))
        noteNameClasses();
    return found;
}

TXmlNode *TXmlChildReader::findNextOfCurrentName()
{
    const qsizetype cursor = element->cursorIndex();
    if (cursor < 0)
        return element->FindNext();
    // The records of a family mostly follow each other.
    const QString &name = element->children[std::size_t(cursor)]->name;
    const std::size_t next = std::size_t(cursor) + 1;
    if (next < element->children.size() && xmlname::sameNameText(element->children[next]->name, name))
        return element->FoundNext(qsizetype(next));
    if (element->children.size() < kIndexedChildren)
        return element->FindNext();
    return element->FoundNext(nameIndex().firstFrom(name, cursor + 1));
}

// The names sought are mostly the same texts again and again (a family's table): an assignment of the text it
// already holds would only count references.
void TXmlChildReader::setExpectedName(const QString &name)
{
    mExpectedLasting = nullptr;
    if (!mExpectedName.isSharedWith(name))
        mExpectedName = name;
}

// A FindNext after one for the same name goes on from the child found; every other search starts afresh.
[[gnu::always_inline]] inline bool TXmlChildReader::search(const QString &name, bool next, bool lasting)
{
    TXmlNode *found = !next || restart || !xmlname::sameNameText(name, expectedName()) ? findFirst(name)
                                                                                       : findNextOfCurrentName();
    if (found)
        current = found;
    advance = found != nullptr;
    if (lasting)
        mExpectedLasting = &name;
    else
        setExpectedName(name);
    restart = !next;
    return found != nullptr;
}

bool TXmlChildReader::Find(const QString &name)
{
    return search(name, false, false);
}

bool TXmlChildReader::FindNext(const QString &name)
{
    return search(name, true, false);
}

bool TXmlChildReader::FindLasting(const QString &name)
{
    return search(name, false, true);
}

bool TXmlChildReader::FindNextLasting(const QString &name)
{
    return search(name, true, true);
}

TXmlNode *TXmlChildReader::Next()
{
    if (advance) {
        current = element->NextChild();
        return current;
    }
    advance = true;
    return current;
}

bool TXmlChildReader::CheckNoMore()
{
    return true;
}

QString TXmlChildReader::Text() const
{
    return currentText();
}

// The conversions read the text in place.
const QString &TXmlChildReader::currentText() const
{
    static const QString none;
    return current ? current->text : none;
}

std::int32_t TXmlChildReader::ToInt(std::int32_t defaultValue) const
{
    return TextToIntDef(currentText(), defaultValue, 0);
}

TInt TXmlChildReader::ToTInt(std::int32_t defaultValue) const
{
    const QString &text = currentText();
    TInt result(defaultValue, KindInt);
    if (!text.isEmpty())
        result = text;
    return result;
}

double TXmlChildReader::ToDouble(double defaultValue) const
{
    return TextToFloatDef(currentText(), defaultValue);
}

namespace {
// The integer of a value with `decimals` decimals (0 to 8) that plain number text gives; NoValueInt for other
// texts and for numbers that do not fit. A short plain number, the form of nearly every text, is read directly.
std::int32_t plainNumberScaled(const QString &text, std::uint16_t decimals)
{
    if (const std::optional<std::int64_t> number = ShortPlainScaled(text, decimals))
        return fitsStoredInt(*number) ? std::int32_t(*number) : NoValueInt;
    if (!IsPlainNumberText(text))
        return NoValueInt;
    return ParseScaledNumber(text, decimals).value_or(NoValueInt);
}
} // namespace

TFixFloat TXmlChildReader::ToFixFloat(std::uint16_t decimals) const
{
    TFixFloat result(decimals, NoValueInt, KindFixFloat);
    result.value = plainNumberScaled(currentText(), decimals);
    return result;
}

TMeter TXmlChildReader::ToMeter() const
{
    return TMeter(plainNumberScaled(currentText(), MeterDecimals));
}

TDepth TXmlChildReader::ToDepth() const
{
    return TDepth(plainNumberScaled(currentText(), MeterDecimals));
}

// Number texts in files carry leading zeros ("00005.41") and small values without an exponent ("0.000468");
// the exponential parse takes the digits before the point as they stand and keeps the exponent of a value below
// one, so both would lose their digits to its rounding. The mantissa is therefore normalised first: one non-zero
// digit before the point (none for zero), the exponent moved by the places shifted.
TExponential TXmlChildReader::ToExponential(std::uint16_t decimals) const
{
    TExponential result(decimals);
    const QString &text = currentText();
    if (text.isEmpty())
        return result;
    const qsizetype e = text.indexOf(QLatin1Char('E'), 0, Qt::CaseInsensitive);
    const QString mantissa = e < 0 ? text : text.first(e);
    std::int32_t exponent = 0;
    if (e >= 0) {
        exponent = TextToIntDef(text.sliced(e + 1), NoValueInt, 0);
        if (exponent == NoValueInt || exponent < -kExponentLimit || exponent > kExponentLimit)
            return result;
    }
    if (IsPlainNumberText(mantissa))
        result.SetText(normalisedExponentialText(mantissa, exponent));
    return result;
}

QString TXmlChildReader::ReadText(const QString &name, const QString &defaultValue)
{
    return Find(name) ? Text() : defaultValue;
}

std::int32_t TXmlChildReader::ReadInt(const QString &name, std::int32_t defaultValue)
{
    return Find(name) ? ToInt(defaultValue) : defaultValue;
}

double TXmlChildReader::ReadDouble(const QString &name, double defaultValue)
{
    return Find(name) ? ToDouble(defaultValue) : defaultValue;
}

bool TXmlChildReader::WarnRequired()
{
    return AddWarning(expectedName() + QStringLiteral("は必須です"));
}

bool TXmlChildReader::WarnUndefined()
{
    return AddWarning(QStringLiteral("このバージョンにおいて") + expectedName() + QStringLiteral("は定義されていません"));
}

} // namespace zandrel
