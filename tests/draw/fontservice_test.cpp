/*
 * Checks text measuring by the font service and the size query for the primary screen. The service
 * measures only between Prepare and Release, and its widths come in the units of the font height,
 * so a full-width character is as wide as the font is high.
 */
#include "draw/fontservice.h"
#include "draw/fontset.h"
#include "draw/gdifontrecord.h"

#include "drawtestsupport.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

using grundora::test::fontOf;

// The rounded cell height (ascent plus descent) of the face, which can differ from the requested
// height; it is the expected value for the service's referenceHeight.
int gothicCellHeight(int height)
{
    TFontRecord record;
    record.face = QStringLiteral("ＭＳ ゴシック");
    record.height = height;
    return qRound(QFontMetricsF(zandrel::draw::makeFont(record, 100)).height());
}

TEST(FontService, MeasuresWithTheHeightNotThePointSize)
{
    zandrel::TFontSet font; // 10.5 pt with height 310
    TFontService service(font);
    ASSERT_TRUE(service.Prepare());
    // Two full-width characters of 310 each. Measured by the 10.5 points, whose height is 370,
    // they would give 740.
    EXPECT_EQ(service.TextWidth(QStringLiteral("あい")), 620);
    EXPECT_EQ(service.referenceHeight, gothicCellHeight(310));
    EXPECT_TRUE(service.Release());
}

TEST(FontService, IgnoresTheWidthRatioAndTheAngle)
{
    zandrel::TFontSet font = fontOf(QStringLiteral("ＭＳ ゴシック"), 400);
    font.widthRatio = 50;
    font.angle = 90;
    TFontService service(font);
    service.Prepare();
    // Three characters of 400; applying the ratio of 50 would halve this to 600.
    EXPECT_EQ(service.TextWidth(QStringLiteral("あいう")), 1200);
}

TEST(FontService, PreparesOnceAndReleasesAnyTime)
{
    TFontService service(fontOf(QStringLiteral("ＭＳ 明朝"), 300));
    // Unprepared, the service answers 0 instead of failing, and does so again after Release.
    EXPECT_EQ(service.TextWidth(QStringLiteral("あ")), 0);
    EXPECT_TRUE(service.Prepare());
    EXPECT_FALSE(service.Prepare());
    EXPECT_EQ(service.TextWidth(QString()), 0);
    EXPECT_TRUE(service.Release());
    EXPECT_TRUE(service.Release());
    EXPECT_EQ(service.TextWidth(QStringLiteral("あ")), 0);
    EXPECT_TRUE(service.Prepare());
    EXPECT_EQ(service.TextWidth(QStringLiteral("あ")), 300);
}

TEST(ScreenMetrics, GivesThePrimaryScreenInHundredthsOfAMillimetreAndPixels)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(GetDesktopDC(), screen);
    double width = 0;
    double widthPixels = 0;
    double height = 0;
    double heightPixels = 0;
    EXPECT_TRUE(GetScreenMetrics(nullptr, width, widthPixels, height, heightPixels));
    // The physical size is rounded to whole millimetres before scaling, so the result is a
    // multiple of 100.
    EXPECT_EQ(width, std::round(screen->physicalSize().width()) * 100.0);
    EXPECT_EQ(height, std::round(screen->physicalSize().height()) * 100.0);
    EXPECT_EQ(widthPixels, screen->geometry().width() * screen->devicePixelRatio());
    EXPECT_EQ(heightPixels, screen->geometry().height() * screen->devicePixelRatio());
    EXPECT_GT(width, 0.0);
}

} // namespace
