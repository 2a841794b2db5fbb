#include "exchange/depthtext.h"

#include "foundation/values/depth.h"
#include "foundation/values/fixfloat.h"

#include <gtest/gtest.h>

namespace {

// A depth goes out with every digit it holds and two decimals at least, never rounded nor cut: a layer ending at
// 3.999 m above one ending at 4.00 m keeps its thickness. Both sides of the shared texts of the first hundred metres.
TEST(DepthText, EveryDigitHeldTwoDecimalsAtLeast)
{
    struct Case
    {
        std::int32_t scaled; // units of 0.00001 m
        const char *text;
    };
    const Case cases[] = {
        {0, "0.00"},
        {400000, "4.00"},
        {450000, "4.50"},
        {399900, "3.999"},
        {155500, "1.555"},
        {114900, "1.149"},
        {10, "0.0001"},
        {1, "0.00001"},
        {1234567, "12.34567"},
        {149999, "1.49999"},
        {9999000, "99.99"},     // the last shared text
        {9999500, "99.995"},
        {10000000, "100.00"},
        {123456789, "1234.56789"},
        {-50000, "-0.50"},
        {-500, "-0.005"},
        {-1, "-0.00001"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DepthText(zandrel::TDepth(c.scaled)), QString::fromLatin1(c.text)) << c.scaled;
    EXPECT_TRUE(DepthText(zandrel::TDepth()).isEmpty());
}

// Values of other decimals than a depth's, and fewer usual decimals (1.10's loading test depth has one).
TEST(DepthText, OtherDecimalsAndFewerUsualDecimals)
{
    EXPECT_EQ(DepthText(zandrel::TFixFloat(2, 150)), "1.50");
    EXPECT_EQ(DepthText(zandrel::TFixFloat(3, 1505)), "1.505");
    EXPECT_EQ(DepthText(zandrel::TFixFloat(3, 1500)), "1.50");
    EXPECT_EQ(DepthText(zandrel::TFixFloat(1, 15)), "1.50");
    EXPECT_EQ(DepthText(zandrel::TFixFloat(0, 7)), "7.00");
    EXPECT_EQ(DepthText(zandrel::TFixFloat(8, 2147483647)), "21.47483647");
    EXPECT_EQ(DepthText(zandrel::TDepth(1000000), 1), "10.0");
    EXPECT_EQ(DepthText(zandrel::TDepth(1050000), 1), "10.5");
    EXPECT_EQ(DepthText(zandrel::TDepth(1005000), 1), "10.05");
    EXPECT_EQ(DepthText(zandrel::TDepth(1234500), 1), "12.345");
    EXPECT_TRUE(DepthText(zandrel::TDepth(), 1).isEmpty());
}

// A reader keeps a file's depth text unless the writer gives it back; IsDepthText, which answers without making
// the text, must agree with DepthText for every text a file may state for a depth.
TEST(DepthText, IsDepthTextAgreesWithDepthText)
{
    const std::int32_t depths[] = {0, 500000, 150000, 149500, 9999499, 9999500, 123456789, -50000, -499, 5, 399900};
    const char16_t *const texts[] = {
        u"5.00", u"5.0", u"5", u"5.000", u"05.00", u"+5.00", u" 5.00", u"5.00 ", u"５.００", u"0.00", u"-0.00",
        u"0", u"1.50", u"1.5", u"100.00", u"1234.57", u"-0.50", u"-.50", u"0.01", u"", u"5,00", u"1.495",
        u"1.4950", u"1.50", u"99.995", u"1234.56789", u"-0.00499", u"0.00005", u"3.999", u"4.00", u"3.9990",
    };
    for (const std::int32_t scaled : depths) {
        const zandrel::TDepth depth(scaled);
        EXPECT_TRUE(IsDepthText(depth, DepthText(depth))) << scaled;
        for (const char16_t *text : texts) {
            const QString file = QString::fromUtf16(text);
            EXPECT_EQ(IsDepthText(depth, file), DepthText(depth) == file) << scaled << " " << file.toStdString();
        }
    }
    // Other scales and depths past the shared texts, as other fields' depths and long holes give them.
    const zandrel::TFixFloat others[] = {
        zandrel::TFixFloat(2, 0),       zandrel::TFixFloat(2, 9999),      zandrel::TFixFloat(2, 10000),
        zandrel::TFixFloat(2, 123456),  zandrel::TFixFloat(3, 99995),     zandrel::TFixFloat(3, 1005),
        zandrel::TFixFloat(8, 2147483647), zandrel::TFixFloat(1, 15),     zandrel::TFixFloat(0, 7),
        zandrel::TFixFloat(4, 2147483647), zandrel::TFixFloat(2, 100),    zandrel::TFixFloat(3, -1505),
    };
    const char16_t *const otherTexts[] = {
        u"0.00", u"99.99", u"100.00", u"1234.56", u"100.00", u"1.01", u"21.47", u"1.50", u"7.00",
        u"214748.36", u"214748.37", u"1.00", u"-1.51", u"01.00", u".00", u"1.5", u"1234.560", u"", u"1.00 ",
        u"1.005", u"99.995", u"21.47483647", u"-1.505", u"214748.3647", u"1234.56",
    };
    for (const zandrel::TFixFloat &depth : others) {
        EXPECT_TRUE(IsDepthText(depth, DepthText(depth))) << depth.value << " " << depth.decimals;
        for (const char16_t *text : otherTexts) {
            const QString file = QString::fromUtf16(text);
            EXPECT_EQ(IsDepthText(depth, file), DepthText(depth) == file)
                << depth.value << " " << depth.decimals << " " << file.toStdString();
        }
    }
    for (const std::int32_t scaled : {1000000, 1050000, 1005000, 0}) {
        const zandrel::TDepth depth(scaled);
        for (const char16_t *text : {u"10.0", u"10.00", u"10.5", u"10.50", u"10.05", u"0.0", u"0.00", u"10"}) {
            const QString file = QString::fromUtf16(text);
            EXPECT_EQ(IsDepthText(depth, file, 1), DepthText(depth, 1) == file) << scaled << " " << file.toStdString();
        }
    }
    EXPECT_TRUE(IsDepthText(zandrel::TDepth(), u""));
    EXPECT_FALSE(IsDepthText(zandrel::TDepth(), u"0.00"));
    EXPECT_TRUE(IsDepthText(zandrel::TFixFloat(3, 1505), u"1.505"));
    EXPECT_FALSE(IsDepthText(zandrel::TFixFloat(3, 1505), u"1.51"));
}

// The depths of the first hundred metres are told from their digits: every one of them against its own text,
// its neighbours' and its text with a leading zero.
TEST(DepthText, IsDepthTextAgreesForEverySharedDepth)
{
    for (std::int32_t hundredths = 0; hundredths < 10000; ++hundredths) {
        const zandrel::TFixFloat depth(2, hundredths);
        const QString own = DepthText(depth);
        EXPECT_TRUE(IsDepthText(depth, own)) << hundredths;
        EXPECT_FALSE(IsDepthText(depth, u'0' + own)) << hundredths;
        for (const std::int32_t other : {hundredths - 1, hundredths + 1, hundredths + 10, hundredths + 100,
                                         hundredths + 1000}) {
            if (other >= 0) {
                EXPECT_FALSE(IsDepthText(depth, DepthText(zandrel::TFixFloat(2, other)))) << hundredths << " " << other;
            }
        }
    }
}

} // namespace
