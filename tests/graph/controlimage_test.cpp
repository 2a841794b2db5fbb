/*
 * Checks the comparison of an image with a stored control picture, by its result, its message and
 * the files it leaves. The fixture gives each test a temporary folder, points the output there
 * through an environment variable and clears the update switch on both sides of the test, since
 * the environment is shared by the whole process. A test saves a control, or leaves it out, and
 * compares a 20 x 10 picture with it; the pictures of a failure are then looked for under
 * out/check, where check is the group name passed in the call.
 */
#include "controlimage.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using grundora::test::ImageTolerance;
using grundora::test::matchesControlImage;

namespace {

QImage picture(QColor fill)
{
    QImage image(20, 10, QImage::Format_ARGB32);
    image.fill(fill);
    return image;
}

class ControlImage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        qputenv("GRUNDORA_TEST_OUT_DIR", QFile::encodeName(folder.filePath(QStringLiteral("out"))));
        // With the switch inherited from the caller's environment, a comparison would write its
        // picture as the new control and pass, so the tests that expect a failure could not get
        // one.
        qunsetenv(grundora::test::UpdateControlImagesVariable);
    }
    void TearDown() override
    {
        qunsetenv("GRUNDORA_TEST_OUT_DIR");
        qunsetenv(grundora::test::UpdateControlImagesVariable);
    }
    QString control() const { return folder.filePath(QStringLiteral("control.png")); }
    QString output(const char *name) const { return folder.filePath(QStringLiteral("out/check/")) + QLatin1String(name); }

    QTemporaryDir folder;
};

TEST_F(ControlImage, PassesWithinTheChannelToleranceAndTheCountOfDifferingPixels)
{
    ASSERT_TRUE(picture(QColor(100, 100, 100)).save(control()));
    // The channels differ by +10, -10 and 0, each just within the tolerance of 10, so no pixel
    // counts as differing and the allowance of 0 holds.
    EXPECT_TRUE(matchesControlImage(picture(QColor(110, 90, 100)), control(), QStringLiteral("check"),
                                    ImageTolerance{10, 0}));

    QImage twoPixels = picture(QColor(100, 100, 100));
    twoPixels.setPixelColor(0, 0, Qt::black);
    twoPixels.setPixelColor(19, 9, Qt::white);
    // Black is 100 and white 155 away from the grey on each channel, so exactly two pixels differ,
    // in opposite corners, and the allowance of 2 is used up.
    EXPECT_TRUE(matchesControlImage(twoPixels, control(), QStringLiteral("check"), ImageTolerance{10, 2}));
    EXPECT_FALSE(QFile::exists(output("control.actual.png")));
}

TEST_F(ControlImage, AFailureWritesTheActualAndTheDifferenceAndNamesThem)
{
    ASSERT_TRUE(picture(QColor(100, 100, 100)).save(control()));
    QImage changed = picture(QColor(100, 100, 100));
    // One pixel outside the tolerance with an allowance of 0 is the smallest possible failure, and
    // its place is looked up again in both written pictures.
    changed.setPixelColor(3, 4, Qt::black);
    const ::testing::AssertionResult result =
        matchesControlImage(changed, control(), QStringLiteral("check"), ImageTolerance{10, 0});
    ASSERT_FALSE(result);
    const std::string message = result.message();
    EXPECT_NE(message.find("1 pixels differ"), std::string::npos) << message;
    EXPECT_NE(message.find(output("control.actual.png").toStdString()), std::string::npos) << message;
    EXPECT_NE(message.find(output("control.difference.png").toStdString()), std::string::npos) << message;
    EXPECT_EQ(QImage(output("control.actual.png")).pixelColor(3, 4), QColor(Qt::black));
    // The difference picture marks a differing pixel red and leaves a matching one white, whatever
    // their colours were.
    const QImage difference(output("control.difference.png"));
    EXPECT_EQ(difference.pixelColor(3, 4), QColor(Qt::red));
    EXPECT_EQ(difference.pixelColor(0, 0), QColor(Qt::white));
}

TEST_F(ControlImage, AMissingControlOrAnotherSizeFails)
{
    const ::testing::AssertionResult missing =
        matchesControlImage(picture(Qt::white), control(), QStringLiteral("check"));
    ASSERT_FALSE(missing);
    EXPECT_NE(std::string(missing.message()).find("no control image"), std::string::npos);
    EXPECT_TRUE(QFile::exists(output("control.actual.png")));

    // The control now exists but is 10 pixels wide against 20, so the comparison must fail on the
    // size.
    ASSERT_TRUE(QImage(10, 10, QImage::Format_ARGB32).save(control()));
    EXPECT_FALSE(matchesControlImage(picture(Qt::white), control(), QStringLiteral("check")));
}

TEST_F(ControlImage, TheUpdateSwitchWritesTheNewControl)
{
    qputenv(grundora::test::UpdateControlImagesVariable, "1");
    // The folder data does not exist yet, so the update has to create it before it can save.
    const QString nested = folder.filePath(QStringLiteral("data/new.png"));
    EXPECT_TRUE(matchesControlImage(picture(Qt::blue), nested, QStringLiteral("check")));
    // With the switch off again, the last comparison really reads the control just written instead
    // of replacing it.
    qunsetenv(grundora::test::UpdateControlImagesVariable);
    EXPECT_EQ(QImage(nested).pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_TRUE(matchesControlImage(picture(Qt::blue), nested, QStringLiteral("check")));
}

} // namespace
