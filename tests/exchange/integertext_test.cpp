#include "exchange/integertext.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// A reader keeps a file's whole-number text unless the writer gives it back; IsIntegerText, which answers without
// making the text, must agree with IntegerText for every text a file may state for the number, with and without
// the zeros a pattern asks for.
TEST(IntegerText, IsIntegerTextAgreesWithIntegerText)
{
    const std::int64_t values[] = {0, 1, 5, 9, 10, 42, 999, 1000, 12345, -1, -5, -42, 2147483647,
                                   std::numeric_limits<std::int64_t>::min()};
    const char16_t *const texts[] = {
        u"0", u"00", u"000", u"1", u"01", u"001", u"+1", u" 1", u"1 ", u"１", u"1.0", u"5", u"05", u"00005",
        u"42", u"042", u"0042", u"-1", u"-01", u"-0", u"-5", u"-05", u"999", u"1000", u"01000", u"12345", u"",
        u"2147483647", u"-9223372036854775808", u"-042",
    };
    for (const int minDigits : {0, 1, 2, 3, 4, 5}) {
        for (const std::int64_t value : values) {
            const QString own = IntegerText(value, minDigits);
            EXPECT_TRUE(IsIntegerText(value, minDigits, own)) << value << " " << minDigits;
            for (const char16_t *text : texts) {
                const QString file = QString::fromUtf16(text);
                EXPECT_EQ(IsIntegerText(value, minDigits, file), own == file)
                    << value << " " << minDigits << " " << file.toStdString();
            }
        }
    }
}

} // namespace
