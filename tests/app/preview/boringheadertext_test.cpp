#include "app/preview/boringheadertext.h"

#include <gtest/gtest.h>

namespace {

TEST(BoringHeaderText, EmptyNameHasTheUnnamedCaption)
{
    EXPECT_EQ(BoringTabCaption(QString()), QStringLiteral("(名称未設定)"));
    EXPECT_EQ(BoringTabCaption(QStringLiteral("A-1")), QStringLiteral("A-1"));
}

TEST(BoringHeaderText, ElevationKeys)
{
    struct Case
    {
        char16_t typed;
        int caret;
        ElevationKey expected;
    };
    const Case cases[] = {
        {u'0', 0, ElevationKey::Accept},      {u'9', 3, ElevationKey::Accept},
        {u'.', 2, ElevationKey::Accept},      {u'\b', 1, ElevationKey::Accept},
        {u'-', 0, ElevationKey::Accept},      {u'-', 1, ElevationKey::Refuse},
        {u'\r', 2, ElevationKey::NextControl}, {u'a', 0, ElevationKey::Refuse},
        {u'+', 0, ElevationKey::Refuse},      {u',', 1, ElevationKey::Refuse},
        {u' ', 0, ElevationKey::Refuse},      {u'\uff11', 0, ElevationKey::Refuse}, // full-width 1
        {u'e', 1, ElevationKey::Refuse},      {u'\x16', 0, ElevationKey::Refuse},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ElevationKeyRule(QChar(c.typed), c.caret), c.expected)
            << "character " << int(c.typed) << " at " << c.caret;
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
