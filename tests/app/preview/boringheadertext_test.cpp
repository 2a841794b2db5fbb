#include "app/preview/boringheadertext.h"

#include <gtest/gtest.h>

namespace {

TEST(BoringHeaderText, EmptyNameHasTheUnnamedCaption)
{
    EXPECT_EQ(BoringTabCaption(QString()), QStringLiteral("(名称未設定)"));
    EXPECT_EQ(BoringTabCaption(QStringLiteral("A-1")), QStringLiteral("A-1"));
}

// Every character but Enter is taken, also those no height is written with: a key kept out as it is typed changed
// the height without a word; the edit's exit refuses what it cannot hold, with its message.
TEST(BoringHeaderText, ElevationKeys)
{
    struct Case
    {
        char16_t typed;
        ElevationKey expected;
    };
    const Case cases[] = {
        {u'0', ElevationKey::Accept}, {u'.', ElevationKey::Accept},  {u'\b', ElevationKey::Accept},
        {u'-', ElevationKey::Accept}, {u'+', ElevationKey::Accept},  {u'e', ElevationKey::Accept},
        {u'a', ElevationKey::Accept}, {u',', ElevationKey::Accept},  {u'\uff11', ElevationKey::Accept}, // full-width 1
        {u' ', ElevationKey::Accept}, {u'\r', ElevationKey::NextControl},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ElevationKeyRule(QChar(c.typed)), c.expected) << "character " << int(c.typed);
}

TEST(BoringHeaderText, HoleMouthElevationIsHeightLessCorrection)
{
    struct Case
    {
        std::int32_t height;
        std::int32_t correction;
        std::int32_t expected;
    };
    const Case cases[] = {
        {1250000, 30000, 1220000},    // 12.5 - 0.3 = 12.2
        {-50000, 30000, -80000},      // below the datum
        {30000, 30000, 0},
        {INT32_MAX, -1, zandrel::NoValueInt}, // would wrap
        {INT32_MIN + 9, 1, zandrel::NoValueInt}, // lands on the empty marker
    };
    for (const Case &c : cases)
        EXPECT_EQ(HoleMouthElevation(zandrel::TMeter(c.height), zandrel::TMeter(c.correction)).value, c.expected)
            << c.height << " - " << c.correction;
}

} // namespace
