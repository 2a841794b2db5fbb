/*
 * Covers the text side of exponential numbers and the checks applied to edited cells. A text is
 * first normalised to one digit before the point, cutting surplus decimals, and then read into the
 * number type. The cell functions work on the text in place: accepted input is rewritten in
 * standard form, and those given a previous text put it back on refusal. The refusal messages for
 * decimal input are checked as well.
 */
#include "foundation/values/cellvalidation.h"
#include "foundation/values/exponentialtext.h"
#include "qtprinters.h"
#include "valueprinters.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(ExponentialText, NormalisesNumberTexts)
{
    struct Case { const char *text; int decimals; const char *expected; };
    // The point moves behind the first significant digit and the exponent makes up for it: 0.00123
    // moves three places and becomes 1.23E-03. The same holds for 12E-3, which is 1.2E-02 and is
    // cut to 1E-02 with no decimals. Zeros lose their sign, and a bare E counts as exponent 0.
    const Case cases[] = {
        {"0.000", 2, "0.00E+00"},
        {"0", 2, "0.00E+00"},
        {"-0.00", 2, "0.00E+00"},
        {".", 2, "0.00E+00"},
        {"0E+x", 2, "0.00E+00"},   // a zero ends the reading
        {"12345", 2, "1.23E+04"},  // cut, not rounded
        {"1.239", 2, "1.23E+00"},
        {"0.00123", 2, "1.23E-03"},
        {".00123", 2, "1.23E-03"},
        {"-1.5E+3", 2, "-1.50E+03"},
        {"1.5E", 2, "1.50E+00"},
        {"1.5e3", 2, "1.50E+03"},
        {"123.45", 2, "1.23E+02"},
        {"-0.00456", 3, "-4.560E-03"},
        {"+5", 2, "5.00E+00"},
        {"5.", 2, "5.00E+00"},
        {"1.5E-120", 2, "1.50E-120"},
        {"12E-3", 0, "1E-02"},
        // leading zeros are not significant: 12.5 stays 12.5
        {"0012.5", 2, "1.25E+01"},
        {"00123", 2, "1.23E+02"},
        {"-000.5", 2, "-5.00E-01"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(zandrel::normalizedExponentialText(QString::fromLatin1(c.text), c.decimals),
                  QString::fromLatin1(c.expected));
    }
}

TEST(ExponentialText, RefusesTextsThatAreNoNumber)
{
    // Unlike a bare E, an E with only a sign after it is refused. The last text would need the
    // exponent 2147483648, one more than a 32-bit integer holds.
    const char *const refused[] = {"", "-", "+", "E5", "1.5E+", "1.5Ex", "1,5", "1.2.3", "1.5E3.0", "1 5", "abc",
                                   "1.5E99999999999", "10E2147483647"};
    for (const char *text : refused) {
        SCOPED_TRACE(text);
        EXPECT_EQ(zandrel::normalizedExponentialText(QString::fromLatin1(text), 2), std::nullopt);
    }
}

TEST(ExponentialText, TextToExponentialNormalisesBeforeReading)
{
    // Read directly, 0.00123 would have become 0.00E+00, because that reader never shifts to the
    // right. Normalising first keeps the digits. Surrounding blanks are dropped on the way.
    const zandrel::TExponential small = zandrel::TextToExponential(QStringLiteral(" 0.00123 "), 2, 2);
    EXPECT_EQ(small.value, 123);
    EXPECT_EQ(small.exponent, -3);
    EXPECT_EQ(small.ToString(), QStringLiteral("1.23E-03"));
    EXPECT_EQ(zandrel::TextToExponential(QStringLiteral("12345"), 2, -1).ToString(), QStringLiteral("1.23E+4"));
    EXPECT_EQ(zandrel::TextToExponential(QStringLiteral("0"), 2, 2).ToString(), QStringLiteral("0.00E+00"));

    for (const char *text : {"", "  ", "abc", "1.5E+"}) {
        SCOPED_TRACE(text);
        // A refused text gives an empty number that still has the requested decimals and exponent
        // width.
        const zandrel::TExponential x = zandrel::TextToExponential(QString::fromLatin1(text), 3, -1);
        EXPECT_TRUE(x.IsEmpty());
        EXPECT_EQ(x.decimals, 3);
        EXPECT_EQ(x.exponentWidth, -1);
    }
}

TEST(CellValidation, DecimalCells)
{
    struct Case { const char *cell; bool allowNegative; bool accepted; const char *after; };
    // Decimal cells round, so 1.235 becomes 1.24, where exponential texts are cut. The sign is
    // judged after rounding: -0.001 turns into 0.00 and passes even where negatives are not
    // allowed. A blank cell is accepted and becomes empty.
    const Case cases[] = {
        {" 3.14159 ", false, true, "3.14"},
        {"1.235", false, true, "1.24"},
        {"   ", false, true, ""},
        {"-3", true, true, "-3.00"},
        {"-3", false, false, "prev"},
        {"-0.001", false, true, "0.00"},
        {"abc", false, false, "prev"},
        // a text that is no number is refused also where negatives are allowed: the cell keeps its number
        {"abc", true, false, "prev"},
        {"1e5", true, false, "prev"},
        {"99999999999", true, false, "prev"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.cell << " negatives " << c.allowNegative);
        QString cell = QString::fromUtf8(c.cell);
        EXPECT_EQ(zandrel::NormalizeDecimalText(cell, QStringLiteral("prev"), 2, c.allowNegative), c.accepted);
        EXPECT_EQ(cell, QString::fromLatin1(c.after));
    }
}

// A digit beyond a field's decimals is told by the number rule's reading, an exponent worked in: 1.2345678e1 has
// seven decimals, not one; a text that is no number is for the field's own check.
TEST(CellValidation, DecimalsAndTheirMessageFollowTheNumberRule)
{
    struct Case { const char *text; int decimals; bool holds; const char *message; };
    // The value counts, not the typing: 25.30 fits one decimal because its last zero adds nothing,
    // and 1.25e1 is 12.5, which does not fit zero decimals. Full-width digits are read as well.
    // The message about decimals appears only when the digits do not fit; otherwise the general
    // one is returned, even for a valid number.
    const Case cases[] = {
        {"25.30", 1, true, "水位に入力できる数値ではありません"},
        {"25.32", 1, false, "水位には小数第1位までの数値を入力してください"},
        {"1.2345678e1", 5, false, "水位には小数第5位までの数値を入力してください"},
        {"1.2e1", 0, true, "水位に入力できる数値ではありません"},
        {"1.25e1", 0, false, "水位には整数を入力してください"},
        {"１．２５", 1, false, "水位には小数第1位までの数値を入力してください"},
        {"abc", 1, true, "水位に入力できる数値ではありません"},
        {"12,5", 1, true, "水位に入力できる数値ではありません"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(zandrel::HoldsDecimals(text, c.decimals), c.holds);
        EXPECT_EQ(zandrel::NumberRefusalMessage(QStringLiteral("水位"), text, c.decimals), QString::fromUtf8(c.message));
    }
}

TEST(CellValidation, ExponentialCells)
{
    struct Case { const char *cell; bool accepted; const char *after; };
    // Blank cells are valid and end up empty, whereas refused ones get the previous text back.
    const Case cases[] = {
        {" 0.00123 ", true, "1.23E-03"},
        {"", true, ""},
        {" \t", true, ""},
        {"1.5e3", true, "1.50E+03"},
        {"1,5", false, "prev"},
        {"1.5E+", false, "prev"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cell);
        QString cell = QString::fromLatin1(c.cell);
        EXPECT_EQ(zandrel::ValidateTextOrRestore(cell, QStringLiteral("prev"), 2), c.accepted);
        EXPECT_EQ(cell, QString::fromLatin1(c.after));
    }

    QString cell = QStringLiteral("x1");
    // This function takes no previous text, so on refusal the cell simply stays as typed.
    EXPECT_FALSE(zandrel::NormalizeExpText(cell, 2));
    EXPECT_EQ(cell, QStringLiteral("x1"));
    cell = QStringLiteral("12345");
    EXPECT_TRUE(zandrel::NormalizeExpText(cell, 2));
    EXPECT_EQ(cell, QStringLiteral("1.23E+04"));
}

} // namespace
