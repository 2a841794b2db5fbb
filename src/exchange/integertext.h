#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

// value in decimal, zero-filled to at least minDigits digits after its sign: the text platform::formatInteger
// gives (and QString::number, for minDigits 1).
QString IntegerText(std::int64_t value, int minDigits = 1);

// True when IntegerText(value, minDigits) gives text; the text is not made.
bool IsIntegerText(std::int64_t value, int minDigits, QStringView text);
