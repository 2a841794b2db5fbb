#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

// Deciding whether a text is a number, and small conversions between texts and numbers with a default. Texts are
// trimmed of the characters up to U+0020 before they are read (TextToBool excepted); digits are ASCII only.
namespace zandrel {

// "true" or "false".
QString BoolToText(bool value);
// Empty text for NoValueInt, else the decimal text.
QString IntToTextOrEmpty(std::int32_t value);
// Empty text for NoValueInt, else the number zero-filled to the count of "0" characters of the pattern
// ("000": 5 gives "005", -1 gives "-001"); see TInt::Format.
QString FormatIntOrEmpty(const QString &pattern, std::int32_t value);
// NoValueInt for an empty base, 0 for a negative exponent, 1 for exponent 0; else the power in 32-bit
// arithmetic, which wraps around like the 32-bit integers it is used with.
std::int32_t IntPower(std::int32_t base, std::int32_t exponent);
// The text without its CR and LF characters.
QString RemoveLineBreaks(const QString &text);
// The first locale decimal separator in text turned into "."; unchanged when the separator is ".".
QString ToDotDecimal(const QString &text);

// An optional sign and one or more digits, nothing else; no length limit.
bool IsIntegerText(QStringView text);
// An optional sign, then digits with at most one "." and at least one digit ("5.", ".5", "-.5" pass; "+", ".",
// "+.", "1.2.3", "1e5" do not). No exponent.
bool IsNumberText(QStringView text);
// Not trimmed: "0" and every text that is "false" in lower case are false, everything else (the empty text
// included) is true.
bool TextToBool(const QString &text);
// The whole number of the text (platform::parseInt32 syntax); the default for an empty text, a text that is no
// whole number or does not fit 32 bits, NoValueInt itself, and with mode 1 a negative number.
std::int32_t TextToIntDef(const QString &text, std::int32_t defaultValue, int mode);
// The number of the text (platform::parseDouble syntax: sign, digits, one point, exponent); the default for an
// empty text and for every text that is not such a number ("-", ".", "1a", "abc", "1.5E", "1,5"). Never throws.
double TextToFloatDef(const QString &text, double defaultValue);
// The same function under a second name.
double TextToFloatDefault(const QString &text, double defaultValue);

} // namespace zandrel
