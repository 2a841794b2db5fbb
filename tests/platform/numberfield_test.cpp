/*
 * Checks how the text of a number field is read into a number, an empty reading or a refusal with
 * a message for the user. A NumberField holds the caption, the digit limit and the bounds;
 * readNumberField applies them to a text and gives the value together with its plain spelling.
 * Tables of texts run through several kinds of field, including fields whose stored form differs
 * from the typed one. The last tests cover the locale's decimal separator, which is state shared
 * by the whole process, and a field attached to a QObject and read back.
 */
#include "platform/numberfield.h"
#include "platform/text.h"

#include <QObject>

#include <gtest/gtest.h>

namespace {

using platform::NumberField;
using platform::NumberReading;

// Every kind of text the user may type or paste, through the kinds of field the program has.
TEST(NumberFieldReading, HoldsTheValueTheTextStandsForOrRefusesWithTheFieldsMessage)
{
    const NumberField depth = NumberField::withDecimals(QStringLiteral("下端深度"), 5, 0.0);
    const NumberField count = NumberField::whole(QStringLiteral("部数"), 1.0, 999.0);
    const NumberField level = NumberField::withDecimals(QStringLiteral("標高"), 2);
    const NumberField coefficient = NumberField::withSignificantDigits(QStringLiteral("透水係数"), 3, 0.0);
    NumberField spacing = NumberField::withDecimals(QStringLiteral("罫線間隔"), 2, 0.0);
    // Zero itself is refused here, and the message then says "greater than 0" instead of "0 or
    // more".
    spacing.minimumExcluded = true;
    struct Case
    {
        const NumberField *field;
        QString text;
        NumberReading::Outcome outcome;
        // The plain spelling for a Number, the message for a Refused text, nothing for an Empty
        // one.
        QString plainOrMessage;
    };
    using O = NumberReading::Outcome;
    // Digits are counted after the exponent is worked in and without trailing zeros. 1.2345678e1
    // is 12.345678, six decimals, and is refused by a field of five, while 3.99900 passes and
    // keeps its zeros in the plain text. An exponent is no fault in a whole-number field: 1e3 is
    // read as 1000 and refused only for exceeding 999.
    const Case cases[] = {
        {&depth, QStringLiteral("12.5"), O::Number, QStringLiteral("12.5")},
        {&depth, QStringLiteral(" 12.50 "), O::Number, QStringLiteral("12.50")},
        {&depth, QStringLiteral("\u3000\u3000"), O::Empty, QString()},
        {&depth, QString(), O::Empty, QString()},
        {&depth, QStringLiteral("-1.5"), O::Refused, QStringLiteral("下端深度には0以上の数値を入力してください")},
        {&depth, QStringLiteral("-0"), O::Number, QStringLiteral("0")},
        {&depth, QStringLiteral("1e3"), O::Number, QStringLiteral("1000")},
        {&depth, QStringLiteral("1.2345678e1"), O::Refused,
         QStringLiteral("下端深度には小数第5位までの数値を入力してください")},
        {&depth, QStringLiteral("1.2e-3"), O::Number, QStringLiteral("0.0012")},
        {&depth, QStringLiteral("1e-7"), O::Refused, QStringLiteral("下端深度には小数第5位までの数値を入力してください")},
        {&depth, QStringLiteral("１２.５"), O::Number, QStringLiteral("12.5")},
        {&depth, QStringLiteral("０１２"), O::Number, QStringLiteral("12")},
        {&depth, QStringLiteral("12,5"), O::Refused, QStringLiteral("下端深度に入力できる数値ではありません")},
        {&depth, QStringLiteral("1.2.3"), O::Refused, QStringLiteral("下端深度に入力できる数値ではありません")},
        {&depth, QStringLiteral("abc"), O::Refused, QStringLiteral("下端深度に入力できる数値ではありません")},
        {&depth, QStringLiteral("1e"), O::Refused, QStringLiteral("下端深度に入力できる数値ではありません")},
        {&depth, QStringLiteral("e5"), O::Refused, QStringLiteral("下端深度に入力できる数値ではありません")},
        {&depth, QStringLiteral("12345678901234567890"), O::Refused,
         QStringLiteral("下端深度に入力できる数値ではありません")},
        {&depth, QStringLiteral("1e999"), O::Refused, QStringLiteral("下端深度に入力できる数値ではありません")},
        {&depth, QStringLiteral("3.99900"), O::Number, QStringLiteral("3.99900")},
        {&count, QStringLiteral("1.5"), O::Refused, QStringLiteral("部数には整数を入力してください")},
        {&count, QStringLiteral("1e3"), O::Refused, QStringLiteral("部数には1から999までの数値を入力してください")},
        {&count, QStringLiteral("12345"), O::Refused, QStringLiteral("部数には1から999までの数値を入力してください")},
        {&count, QStringLiteral("0"), O::Refused, QStringLiteral("部数には1から999までの数値を入力してください")},
        {&count, QStringLiteral("+15"), O::Number, QStringLiteral("15")},
        {&count, QStringLiteral("15.0"), O::Number, QStringLiteral("15.0")},
        {&count, QStringLiteral("12,5"), O::Refused, QStringLiteral("部数に入力できる数値ではありません")},
        {&level, QStringLiteral("-3.45"), O::Number, QStringLiteral("-3.45")},
        {&level, QStringLiteral("3.456"), O::Refused, QStringLiteral("標高には小数第2位までの数値を入力してください")},
        {&level, QStringLiteral("\uff0d\uff13"), O::Number, QStringLiteral("-3")},
        {&coefficient, QStringLiteral("1.23E-05"), O::Number, QStringLiteral("0.0000123")},
        {&coefficient, QStringLiteral("1.234E-05"), O::Refused,
         QStringLiteral("透水係数には有効数字3桁までの数値を入力してください")},
        {&coefficient, QStringLiteral("-1.5"), O::Refused, QStringLiteral("透水係数には0以上の数値を入力してください")},
        {&coefficient, QStringLiteral("0.000012300"), O::Number, QStringLiteral("0.000012300")},
        {&spacing, QStringLiteral("0"), O::Refused, QStringLiteral("罫線間隔には0より大きい数値を入力してください")},
        {&spacing, QStringLiteral("3.999"), O::Refused, QStringLiteral("罫線間隔には小数第2位までの数値を入力してください")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field->caption.toStdString() + " <- " + c.text.toStdString());
        const NumberReading reading = platform::readNumberField(*c.field, c.text);
        EXPECT_EQ(reading.outcome, c.outcome);
        // Compared as UTF-8 std::string so that a failure prints the Japanese text readably.
        EXPECT_EQ((c.outcome == O::Refused ? reading.refusal : reading.plain).toStdString(),
                  c.plainOrMessage.toStdString());
        if (c.outcome == O::Number) {
            // Exact equality is meant: the value has to be the double its plain spelling converts
            // to, not one close to it.
            EXPECT_EQ(reading.value, c.plainOrMessage.toDouble());
        }
    }
}

// A number whose stored form is the empty mark, or that a double holds only below its smallest normal value, would
// be stored as no value or as another number than typed: it is no number of the field. -21474.8364 is the empty
// depth, 1.6e-307 m/s the empty double, and 1.60E-305 cm/s is stored as it; 1.23e-322 reads back as
// 1.2351641146031164e-322 and 4.9e-324 cm/s as 0 m/s.
TEST(NumberFieldReading, ANumberStoredAsNoValueOrBelowTheSmallestNormalDoubleIsNoNumber)
{
    // With five decimals the stored integer is the value times 100000, so -21474.8364 becomes
    // -2147483640, the empty mark. The depth field refuses that text for its minimum of 0, so only
    // the level field, which takes negative values, shows the clash with the mark.
    const NumberField depth =
        NumberField::withDecimals(QStringLiteral("下端深度"), 5, 0.0, 21474.83647).keptAsScaledInteger();
    const NumberField level =
        NumberField::withDecimals(QStringLiteral("水位"), 5, -21474.83647, 21474.83647).keptAsScaledInteger();
    // A whole number is stored unscaled, so here the mark is met by typing -2147483640 itself; its
    // neighbour -2147483639 is taken.
    const NumberField serial =
        NumberField::whole(QStringLiteral("連番"), -2147483647.0, 2147483647.0).keptAsScaledInteger();
    const NumberField metres = NumberField::withSignificantDigits(QStringLiteral("透水係数"), 3, 0.0);
    // The typed value is kept times 10^-2, and the stored result decides. 1.60E-305 becomes
    // 1.6e-307, the empty double, and 2.23E-308 becomes 2.23e-310, below the smallest normal
    // value, though the field in m/s takes both. 2.23E-306 becomes 2.23e-308, which is still
    // normal.
    const NumberField centimetres = metres.keptTimesPowerOfTen(-2);
    const NumberField anyNumber = NumberField::withSignificantDigits(QStringLiteral("値"), 15);
    const NumberField *fields[] = {&depth, &level, &serial, &metres, &centimetres, &anyNumber};
    // Taken; refused as no number; refused for its digits or its range, which other cases cover.
    enum Seen { T, X, o };
    const struct
    {
        const char *text;
        // One entry for each field, in the order of the fields array. A new field needs a new
        // column, since an entry left out would be zero and so mean T.
        Seen seen[std::size(fields)];
    } cases[] = {
        //                 depth level serial m/s cm/s any
        {"-21474.8364", {o, X, o, o, o, T}},
        {"-21474.83640", {o, X, o, o, o, T}},
        {"-21474.8363", {o, T, o, o, o, T}},
        {"-2147483640", {o, o, X, o, o, T}},
        {"-2147483639", {o, o, T, o, o, T}},
        {"1.60E-307", {o, o, o, X, X, X}},
        {"1.61E-307", {o, o, o, T, X, T}},
        {"1.60E-305", {o, o, o, T, X, T}},
        {"2.23E-308", {o, o, o, T, X, T}},
        {"2.22E-308", {o, o, o, X, X, X}},
        {"2.23E-306", {o, o, o, T, T, T}},
        {"4.9e-324", {o, o, o, X, X, X}},
        {"1.23e-322", {o, o, o, X, X, X}},
        {"0.00E-305", {T, T, T, T, T, T}},
    };
    for (const auto &c : cases) {
        for (std::size_t f = 0; f < std::size(fields); ++f) {
            const NumberField &field = *fields[f];
            // The cm/s field is derived from the m/s one, so the caption alone would not tell them
            // apart in a failure. Comparing addresses works because field refers to the original
            // object, not to a copy.
            SCOPED_TRACE(field.caption.toStdString() + (&field == &centimetres ? " (cm/s)" : "") + " <- " + c.text);
            const NumberReading reading = platform::readNumberField(field, QString::fromUtf8(c.text));
            EXPECT_EQ(reading.isNumber(), c.seen[f] == T);
            if (c.seen[f] == X) {
                // The message is compared as well as the outcome, because a refusal for range or
                // digits would otherwise pass as this one.
                EXPECT_EQ(reading.refusal, platform::notANumberMessage(field.caption));
            } else if (c.seen[f] == o) {
                EXPECT_TRUE(reading.isRefused());
                EXPECT_NE(reading.refusal, platform::notANumberMessage(field.caption));
            }
        }
    }
}

TEST(NumberFieldReading, TheLocalesDecimalSeparatorIsAPoint)
{
    // The same text, 12,5, is refused in the table above, where the separator is a point.
    platform::setLocaleDecimalSeparatorForTesting(u',');
    const NumberReading reading = platform::readNumberField(NumberField::withDecimals(QStringLiteral("幅"), 2), "12,5");
    // Put back before the first ASSERT, which leaves the test on failure and would let the comma
    // reach the tests that run after it.
    platform::setLocaleDecimalSeparatorForTesting(u'.');
    ASSERT_TRUE(reading.isNumber());
    EXPECT_EQ(reading.plain, QStringLiteral("12.5"));
}

TEST(NumberFieldReading, AWidgetGivesBackTheFieldItStates)
{
    // A plain QObject is enough to carry the field, so the test needs no real widget. Before a
    // field is set, the lookup gives an empty optional.
    QObject widget;
    EXPECT_FALSE(platform::numberFieldOf(&widget));
    platform::setNumberField(&widget, NumberField::whole(QStringLiteral("部数"), 1.0, 999.0));
    const std::optional<NumberField> field = platform::numberFieldOf(&widget);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->caption, QStringLiteral("部数"));
    EXPECT_EQ(field->maximum, 999.0);
}

} // namespace
