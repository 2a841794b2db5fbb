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
    spacing.minimumExcluded = true;
    struct Case
    {
        const NumberField *field;
        QString text;
        NumberReading::Outcome outcome;
        QString plainOrMessage;
    };
    using O = NumberReading::Outcome;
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
        EXPECT_EQ((c.outcome == O::Refused ? reading.refusal : reading.plain).toStdString(),
                  c.plainOrMessage.toStdString());
        if (c.outcome == O::Number) {
            EXPECT_EQ(reading.value, c.plainOrMessage.toDouble());
        }
    }
}

TEST(NumberFieldReading, TheLocalesDecimalSeparatorIsAPoint)
{
    platform::setLocaleDecimalSeparatorForTesting(u',');
    const NumberReading reading = platform::readNumberField(NumberField::withDecimals(QStringLiteral("幅"), 2), "12,5");
    platform::setLocaleDecimalSeparatorForTesting(u'.');
    ASSERT_TRUE(reading.isNumber());
    EXPECT_EQ(reading.plain, QStringLiteral("12.5"));
}

TEST(NumberFieldReading, AWidgetGivesBackTheFieldItStates)
{
    QObject widget;
    EXPECT_FALSE(platform::numberFieldOf(&widget));
    platform::setNumberField(&widget, NumberField::whole(QStringLiteral("部数"), 1.0, 999.0));
    const std::optional<NumberField> field = platform::numberFieldOf(&widget);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->caption, QStringLiteral("部数"));
    EXPECT_EQ(field->maximum, 999.0);
}

} // namespace
