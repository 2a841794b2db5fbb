// Cell text as outside input: long texts cut at every length, digit runs beyond 64 bits, full-width digits, "$"
// colour texts of every length, NUL characters and lone surrogates, offered to one row of every kind.

#include "settingtextcheck.h"

#include <gtest/gtest.h>

using grundora::test::SettingTextRows;

namespace {

// The rows keep their values from one text to the next, so each offer starts from whatever the
// last accepted text left behind.
void offerEach(SettingTextRows &rows, const QStringList &texts)
{
    for (const QString &text : texts) {
        const QStringList failures = rows.offer(text);
        EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
    }
}

QStringList prefixes(const QString &text)
{
    QStringList cuts;
    // The end is inclusive: "abc" would give "", "a", "ab" and "abc". Cuts fall between UTF-16
    // units.
    for (qsizetype n = 0; n <= text.size(); ++n)
        cuts << text.left(n);
    return cuts;
}

} // namespace

TEST(SettingTextAbuse, EveryPrefixOfLongTexts)
{
    const QString texts[] = {
        QStringLiteral("  -2147483639.123456789e5  "),
        QStringLiteral(" +0000000000000000000000000000000000000000000000012.50000 "),
        QStringLiteral("$00FF00$FFFFFF 黄 緑"),
        QStringLiteral(" 破線 点線 実線"),
        QString(300, u'9') + QStringLiteral(".5"),
    };
    // The decimals are fixed when the rows are built, so each count gets a fresh set; the same
    // prefix can be storable with 5 decimals and have too many digits with 2.
    for (std::uint16_t decimals = 0; decimals <= 8; ++decimals) {
        SettingTextRows rows(decimals);
        for (const QString &text : texts)
            offerEach(rows, prefixes(text));
    }
}

TEST(SettingTextAbuse, DigitRunsBeyondSixtyFourBits)
{
    SettingTextRows rows;
    QStringList texts;
    for (int n = 1; n <= 45; ++n) {
        const QString digits(n, u'9');
        // For n = 2 this adds 99, -99, +99, 001, 100, 0.99 and 99.99. From n = 19 on the run of
        // nines is beyond a signed 64-bit integer.
        texts << digits << u'-' + digits << u'+' + digits << QString(n, u'0') + u'1' << u'1' + QString(n, u'0')
              << QStringLiteral("0.") + digits << digits + QStringLiteral(".") + digits;
    }
    // Neighbours of the 32-bit and 64-bit limits. The depth row counts 100000 units to 1.00, so
    // 21474.83647 would be 2147483647 units, and 1000.00001 is one unit above that row's upper
    // bound of 100000000.
    texts << QStringLiteral("2147483647") << QStringLiteral("2147483648") << QStringLiteral("-2147483648")
          << QStringLiteral("-2147483640") << QStringLiteral("-2147483639") << QStringLiteral("9223372036854775807")
          << QStringLiteral("9223372036854775808") << QStringLiteral("-9223372036854775809")
          << QStringLiteral("21474.83647") << QStringLiteral("-21474.83648") << QStringLiteral("1000.00001");
    offerEach(rows, texts);
}

TEST(SettingTextAbuse, FullWidthDigitsAndBlanks)
{
    SettingTextRows rows;
    // No text here is expected to be taken or refused in particular; offer() only demands that a
    // refusal changes nothing and that an accepted value survives being shown and read again.
    offerEach(rows, {QStringLiteral("１２３"), QStringLiteral("－１"), QStringLiteral("１．５"), QStringLiteral("\u3000１"),
                     QStringLiteral("\u30001\u3000"), QStringLiteral("\u00a01"), QStringLiteral("１2"),
                     QStringLiteral("٣"), QStringLiteral("\t5\r\n"), QStringLiteral("＄00FF00"), QStringLiteral("赤\u3000")});
}

TEST(SettingTextAbuse, DollarColorTextsOfEveryLength)
{
    SettingTextRows rows;
    const QString digits = QStringLiteral("0123456789abcdefABCDEF");
    QStringList texts;
    for (qsizetype n = 0; n <= digits.size(); ++n) {
        // For n = 3 this adds "$012", "$DEF", " $345 " and "$012g"; the last has a letter that is
        // no hexadecimal digit. Near the end mid() simply returns the fewer digits that are left.
        texts << u'$' + digits.left(n) << u'$' + digits.right(n) << QStringLiteral(" $") + digits.mid(3, n) + u' '
              << u'$' + digits.left(n) + u'g';
    }
    texts << QStringLiteral("$$") << QStringLiteral("$-1") << QStringLiteral("$+1") << QStringLiteral("$ 1")
          << QStringLiteral("$0x12") << QStringLiteral("$１");
    offerEach(rows, texts);
}

TEST(SettingTextAbuse, NulAndLoneSurrogates)
{
    SettingTextRows rows;
    // A QChar is a single UTF-16 unit, so half of a surrogate pair can be put into a text without
    // its partner.
    const QChar nul(u'\0');
    const QChar high(char16_t(0xD800));
    const QChar low(char16_t(0xDC00));
    QStringList texts;
    // Each unit stands alone, behind, before and between digits, inside a colour text, and inside
    // and behind a list entry.
    for (const QChar odd : {nul, high, low}) {
        texts << QString(odd) << QStringLiteral("12") + odd << odd + QStringLiteral("12")
              << QStringLiteral("1") + odd + QStringLiteral("2") << QStringLiteral("$00") + odd + QStringLiteral("FF00")
              << QStringLiteral("破") + odd + QStringLiteral("線") << QStringLiteral("実線") + odd;
    }
    texts << QString(1000, nul) << QString(1000, high);
    offerEach(rows, texts);
}
