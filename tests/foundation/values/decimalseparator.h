#pragma once

#include "platform/text.h"

// Puts a locale decimal separator in place for one test and the previous one back afterwards, so that results do
// not depend on the locale of the machine running the tests.
class DecimalSeparator
{
public:
    explicit DecimalSeparator(QChar separator)
        : mPrevious(platform::localeDecimalSeparator())
    {
        platform::setLocaleDecimalSeparatorForTesting(separator);
    }
    ~DecimalSeparator() { platform::setLocaleDecimalSeparatorForTesting(mPrevious); }
    DecimalSeparator(const DecimalSeparator &) = delete;
    DecimalSeparator &operator=(const DecimalSeparator &) = delete;

private:
    QChar mPrevious;
};
