#include "exchange/recordfamily.h"

#include <array>

namespace recordfamily {

namespace {
const QString kKeyElement = QStringLiteral("保持テキスト_要素");
const QString kTextElement = QStringLiteral("保持テキスト_原文");
const QString kWrittenElement = QStringLiteral("保持テキスト_書出");
const QString kVersionElement = QStringLiteral("保持テキスト_版");
const QString kAbsentElement = QStringLiteral("保持テキスト_要素なし");

QString childText(const zandrel::TXmlNode &element, const QString &name)
{
    for (const zandrel::TXmlNodePtr &child : element.children) {
        if (child->kind == zandrel::TXmlNode::Element && child->name == name)
            return child->text;
    }
    return {};
}
} // namespace

std::size_t RunOfName(const zandrel::TXmlNode &element, const QString &name)
{
    const zandrel::TXmlNode *parent = element.parent;
    const qsizetype at = parent ? parent->cursorIndex() : -1;
    if (at < 0 || parent->children[std::size_t(at)].get() != &element)
        return 1;
    // The parser gives the elements of one name one shared text: a record's siblings are told by its address.
    const QChar *const own = element.name.constData();
    std::size_t next = std::size_t(at) + 1;
    for (; next < parent->children.size(); ++next) {
        const QString &sibling = parent->children[next]->name;
        if (sibling.constData() != own && sibling != name)
            break;
    }
    return next - std::size_t(at);
}

namespace {
// A plain decimal ("-012.340") reduced to the digits that count: its sign, whole digits without leading zeros and
// decimals without trailing zeros, as views of the text (zero has neither digits nor sign); nullopt for any other
// text and beyond 15 digits. Up to 15 digits two texts name the same double exactly when they name the same
// decimal, so comparing the reduced parts is comparing their numbers.
constexpr qsizetype kExactDecimalDigits = 15;

struct ReducedDecimal
{
    bool negative = false;
    QStringView whole;
    QStringView fraction;

    bool operator==(const ReducedDecimal &other) const
    {
        return negative == other.negative && whole == other.whole && fraction == other.fraction;
    }
};

std::optional<ReducedDecimal> reducedDecimal(QStringView text)
{
    bool negative = false;
    if (!text.isEmpty() && text.front() == u'-') {
        negative = true;
        text = text.sliced(1);
    }
    const qsizetype point = text.indexOf(u'.');
    QStringView whole = point < 0 ? text : text.first(point);
    QStringView fraction = point < 0 ? QStringView() : text.sliced(point + 1);
    const auto digitsOnly = [](QStringView part) {
        return std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    if (whole.isEmpty() || (point >= 0 && fraction.isEmpty()) || !digitsOnly(whole) || !digitsOnly(fraction)
        || whole.size() + fraction.size() > kExactDecimalDigits)
        return std::nullopt;
    while (!whole.isEmpty() && whole.front() == u'0')
        whole = whole.sliced(1);
    while (!fraction.isEmpty() && fraction.back() == u'0')
        fraction.chop(1);
    if (whole.isEmpty() && fraction.isEmpty())
        return ReducedDecimal{};
    return ReducedDecimal{negative, whole, fraction};
}
} // namespace

bool SameNumberText(const QString &first, const QString &second)
{
    // Most texts met here are plain decimals: compared without a conversion.
    const std::optional<ReducedDecimal> firstReduced = reducedDecimal(first);
    const std::optional<ReducedDecimal> secondReduced = firstReduced ? reducedDecimal(second) : std::nullopt;
    if (firstReduced && secondReduced)
        return *firstReduced == *secondReduced;
    // An empty text names no number (a text the writer leaves empty, a text where the writer has none).
    if (first.isEmpty() || second.isEmpty())
        return false;
    bool firstIsNumber = false;
    bool secondIsNumber = false;
    const double a = first.trimmed().toDouble(&firstIsNumber);
    const double b = second.trimmed().toDouble(&secondIsNumber);
    return firstIsNumber && secondIsNumber && a == b;
}

namespace {
int fewestDecimals(const zandrel::TFixFloat &value, int fewest)
{
    int decimals = value.decimals;
    std::int32_t digits = value.value;
    while (decimals > fewest && digits % 10 == 0) {
        digits /= 10;
        --decimals;
    }
    return decimals;
}
} // namespace

QString FixedText(const zandrel::TFixFloat &value, int fewest)
{
    if (value.IsEmpty())
        return {};
    return value.ToString(fewestDecimals(value, fewest));
}

bool IsFixedText(const zandrel::TFixFloat &value, int fewest, QStringView text)
{
    if (value.IsEmpty())
        return text.isEmpty();
    return value.ToStringIs(fewestDecimals(value, fewest), text);
}

QString ExponentialText(const zandrel::TExponential &value)
{
    constexpr int kFewestMantissaDecimals = 2;
    if (value.IsEmpty())
        return {};
    // The exponent as the value's own text has it, after its mantissa.
    const QString own = value.ToString();
    const QString mantissa =
        static_cast<const zandrel::TFixFloat &>(value).ToString(fewestDecimals(value, kFewestMantissaDecimals));
    return mantissa + own.sliced(own.indexOf(u'E'));
}

QString UsualExponentialText(const zandrel::TExponential &value)
{
    zandrel::TExponential usual; // two decimals, exponent width two
    usual = value;
    usual.exponentWidth = value.exponentWidth;
    return usual.ToString();
}

void readKeptTexts(const zandrel::TXmlNode &element, zandrel::TKeptTexts &kept)
{
    for (const zandrel::TXmlNodePtr &child : element.children) {
        if (child->kind != zandrel::TXmlNode::Element || child->name != kKeptElement)
            continue;
        const QString key = childText(*child, kKeyElement);
        if (key.isEmpty())
            continue;
        zandrel::TKeptText entry{key, childText(*child, kTextElement), childText(*child, kWrittenElement),
                                 childText(*child, kVersionElement).toInt()};
        entry.absent = childText(*child, kAbsentElement) == QStringLiteral("true");
        kept.Keep(std::move(entry));
    }
}

void writeKeptTexts(zandrel::TXmlNode &element, const zandrel::TKeptTexts &kept)
{
    for (const zandrel::TKeptText &entry : kept.entries()) {
        zandrel::TXmlNode *node = element.AddChild(kKeptElement);
        node->AddChild(kKeyElement, entry.key);
        node->AddChild(kTextElement, entry.text);
        node->AddChild(kWrittenElement, entry.written);
        node->AddChild(kVersionElement, QString::number(entry.version));
        if (entry.absent)
            node->AddChild(kAbsentElement, QStringLiteral("true"));
    }
}

} // namespace recordfamily
