#include "platform/numberfield.h"

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <random>
#include <regex>
#include <string>

namespace {

using platform::NumberField;
using platform::NumberReading;

// An exponent of any size, in either direction, is read in time and memory that follow the text's length: the
// smallest 32-bit and 64-bit integers and a 400-digit one are no exponent a field can hold.
TEST(NumberFieldExtremes, AnExponentOrADigitRunOfAnySizeIsRefusedAtOnce)
{
    const NumberField depth = NumberField::withDecimals(QStringLiteral("下端深度"), 5, 0.0);
    const QString fourHundredDigits(400, u'9');
    const QString refusedTexts[] = {
        QStringLiteral("1e-2147483648"),
        QStringLiteral("1e2147483648"),
        QStringLiteral("-1e-2147483648"),
        QStringLiteral("1e-2147483647"),
        QStringLiteral("1e9223372036854775808"),
        QStringLiteral("1e-9223372036854775808"),
        QStringLiteral("1e-99999999999999999999999999999999"),
        QStringLiteral("1e") + fourHundredDigits,
        QStringLiteral("1e-") + fourHundredDigits,
        fourHundredDigits,
        QStringLiteral("0.") + QString(400, u'0') + u'1',
        QStringLiteral("1e401"),
        QStringLiteral("1e-401"),
    };
    for (const QString &text : refusedTexts) {
        SCOPED_TRACE(text.left(40).toStdString());
        EXPECT_TRUE(platform::readNumberField(depth, text).isRefused());
    }
    // The bound itself is a number's exponent like any other; leading zeros add nothing to it.
    const NumberReading atBound = platform::readNumberField(depth, QStringLiteral("1e-400"));
    EXPECT_TRUE(atBound.isRefused()) << "400 decimals are beyond the field's five";
    const NumberReading padded = platform::readNumberField(depth, QStringLiteral("1e0000000000000000000000000003"));
    ASSERT_TRUE(padded.isNumber());
    EXPECT_EQ(padded.plain, QStringLiteral("1000"));
}

// The reading of a text worked out another way: a regular expression for the syntax and the C library's correctly
// rounded conversion for the value. Full-width forms and blanks are mapped first, as the user's input method gives
// them.
struct PropertyReferenceReading
{
    NumberReading::Outcome outcome = NumberReading::Outcome::Empty;
    double value = 0;
};

std::string propertyAsciiText(const QString &text)
{
    std::string ascii;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= u'０' && u <= u'９')
            ascii += char('0' + (u - u'０'));
        else if (u == u'．')
            ascii += '.';
        else if (u == u'－' || u == u'−')
            ascii += '-';
        else if (u == u'＋')
            ascii += '+';
        else if (u == u'ｅ' || u == u'Ｅ')
            ascii += 'e';
        else if (u == 0x3000)
            ascii += ' ';
        else if (u < 0x80)
            ascii += char(u);
        else
            ascii += '?';
    }
    const auto first = ascii.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return ascii.substr(first, ascii.find_last_not_of(" \t\r\n") - first + 1);
}

// A text's syntax, matched once and then read against each field.
struct PropertyTextMatch
{
    std::string ascii;
    std::smatch parts;
    bool number = false;
};

void propertyMatchText(const QString &text, PropertyTextMatch &match)
{
    static const std::regex syntax(R"(([+-]?)([0-9]*)(?:\.([0-9]*))?(?:[eE]([+-]?[0-9]+))?)");
    match.ascii = propertyAsciiText(text);
    match.number = std::regex_match(match.ascii, match.parts, syntax)
                   && match.parts[2].length() + match.parts[3].length() > 0;
}

PropertyReferenceReading propertyReferenceReading(const NumberField &field, const PropertyTextMatch &match)
{
    using O = NumberReading::Outcome;
    if (match.ascii.empty())
        return {};
    if (!match.number)
        return {O::Refused, 0};
    const std::smatch &m = match.parts;
    const std::string digits = m[2].str() + m[3].str();
    long long exponent = 0;
    if (m[4].matched) {
        std::string e = m[4].str();
        const bool negative = e[0] == '-';
        if (e[0] == '+' || e[0] == '-')
            e.erase(0, 1);
        e.erase(0, std::min(e.find_first_not_of('0'), e.size()));
        if (e.size() > 3 || std::stoll(e.empty() ? "0" : e) > 400)
            return {O::Refused, 0};
        exponent = (negative ? -1 : 1) * std::stoll(e.empty() ? "0" : e);
    }
    // Digits before the point once the exponent is worked in; the decimals and significant digits used.
    const long long pointPlace = static_cast<long long>(m[2].length()) + exponent;
    const auto lastNonZero = digits.find_last_not_of('0');
    const auto firstNonZero = digits.find_first_not_of('0');
    const long long used = lastNonZero == std::string::npos ? 0 : static_cast<long long>(lastNonZero) + 1;
    const long long decimals = used == 0 ? 0 : std::max(0LL, used - pointPlace);
    const long long significant =
        firstNonZero == std::string::npos ? 0 : static_cast<long long>(lastNonZero - firstNonZero) + 1;
    if (field.significantDigits > 0 ? significant > field.significantDigits : decimals > field.decimals)
        return {O::Refused, 0};
    const std::string scientific =
        m[1].str() + digits + 'e' + std::to_string(pointPlace - static_cast<long long>(digits.size()));
    errno = 0;
    double value = std::strtod(scientific.c_str(), nullptr);
    // Beyond a double's range either way (an underflow to 0 included), below its smallest normal value (fewer
    // digits kept than typed) or stored as the empty double: no number.
    const bool outOfRange = errno == ERANGE || !std::isfinite(value) || (value == 0 && significant > 0)
                            || (value != 0 && !std::isnormal(value)) || value == 1.6e-307;
    if (value == 0)
        value = 0;
    if (outOfRange || significant > 15)
        return {O::Refused, 0};
    if (field.minimum && (value < *field.minimum || (field.minimumExcluded && value == *field.minimum)))
        return {O::Refused, 0};
    if (field.maximum && value > *field.maximum)
        return {O::Refused, 0};
    return {O::Number, value};
}

// Random texts, half of them shaped like numbers (so that the number path is walked as often as the refusals),
// from the characters a user types into a number field and a few that have no place there.
QString propertyRandomText(std::mt19937 &random)
{
    static const char16_t anyCharacter[] = u"0123456789012345678901234567890..--++eE  ,a\u3000０１９．ｅ－";
    const auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    QString text;
    if (pick(2) == 0) {
        const int length = pick(24);
        for (int i = 0; i < length; ++i)
            text += QChar(anyCharacter[pick(int(std::size(anyCharacter)) - 1)]);
        return text;
    }
    const auto digitRun = [&](int most) {
        QString run;
        const int length = pick(most + 1);
        for (int i = 0; i < length; ++i)
            run += QChar(u'0' + pick(10));
        return run;
    };
    if (pick(3) == 0)
        text += pick(2) == 0 ? u'-' : u'+';
    text += digitRun(12);
    if (pick(2) == 0)
        text += u'.' + digitRun(12);
    if (pick(2) == 0) {
        text += pick(2) == 0 ? u'e' : u'E';
        if (pick(2) == 0)
            text += pick(2) == 0 ? u'-' : u'+';
        text += pick(20) == 0 ? QStringLiteral("2147483648") : digitRun(3);
    }
    return text;
}

TEST(NumberFieldProperty, EveryTextIsReadAsItsDecimalValueOrRefused)
{
    NumberField spacing = NumberField::withDecimals(QStringLiteral("罫線間隔"), 2, 0.0);
    spacing.minimumExcluded = true;
    const NumberField fields[] = {
        NumberField::withDecimals(QStringLiteral("下端深度"), 5, 0.0, 21474.83647),
        NumberField::whole(QStringLiteral("部数"), 1.0, 999.0),
        NumberField::withDecimals(QStringLiteral("標高"), 2),
        NumberField::withDecimals(QStringLiteral("最大粒径"), 8, 0.0),
        NumberField::withSignificantDigits(QStringLiteral("透水係数"), 3, 0.0),
        spacing,
    };
    std::mt19937 random(20261217);
    int numbers = 0;
    PropertyTextMatch match;
    for (int i = 0; i < 5000; ++i) {
        const QString text = propertyRandomText(random);
        propertyMatchText(text, match);
        for (const NumberField &field : fields) {
            const PropertyReferenceReading expected = propertyReferenceReading(field, match);
            const NumberReading reading = platform::readNumberField(field, text);
            ASSERT_EQ(reading.outcome, expected.outcome)
                << field.caption.toStdString() << " <- \"" << text.toStdString() << "\"";
            if (!reading.isNumber())
                continue;
            ++numbers;
            ASSERT_EQ(reading.value, expected.value) << field.caption.toStdString() << " <- " << text.toStdString();
            // The plain text stands for the very value read.
            ASSERT_EQ(std::strtod(reading.plain.toStdString().c_str(), nullptr), reading.value) << text.toStdString();
        }
    }
    EXPECT_GT(numbers, 2500) << "too few texts walked the number path";
}

} // namespace
