/*
 * Compares a rendered picture pixel by pixel, either with a control PNG on disk or with another
 * picture in memory. The control check first normalises the format, then either writes the control
 * and stops, or loads it and goes through missing control, size mismatch and pixel comparison in
 * that order. Its failing comparisons save their pictures before building the message, which
 * quotes the paths. The in-memory comparison returns plain counts, writes no files and leaves the
 * verdict to the caller.
 */
#include "controlimage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <cstdlib>

namespace grundora::test {

namespace {

// Takes the worst channel rather than a sum: differences of 10, 3, 0 and 40 give 40, so the
// tolerance applies to each channel separately.
int largestChannelDifference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

struct Comparison
{
    qsizetype differing = 0;
    int largest = 0;
    QImage difference;
};

// Both pictures must have the same size and 32-bit pixels, because rows are read as QRgb and the
// control is indexed with actual's coordinates. The caller ensures this by converting both to
// ARGB32 and comparing sizes first.
Comparison compare(const QImage &actual, const QImage &control, int tolerance)
{
    Comparison result;
    result.difference = QImage(actual.size(), QImage::Format_RGB32);
    for (int y = 0; y < actual.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(actual.constScanLine(y));
        const auto *c = reinterpret_cast<const QRgb *>(control.constScanLine(y));
        auto *d = reinterpret_cast<QRgb *>(result.difference.scanLine(y));
        for (int x = 0; x < actual.width(); ++x) {
            const int delta = largestChannelDifference(a[x], c[x]);
            result.largest = std::max(result.largest, delta);
            // The limit itself still passes: with a tolerance of 48, a difference of 48 is drawn
            // grey and 49 is counted and drawn red.
            if (delta > tolerance) {
                ++result.differing;
                d[x] = qRgb(255, 0, 0);
            } else {
                // Small differences are amplified four times to be visible: 0 gives white, 10
                // gives 215, and 64 or more gives black.
                const int grey = 255 - std::min(255, delta * 4);
                d[x] = qRgb(grey, grey, grey);
            }
        }
    }
    return result;
}

// Returns text for the failure message: the path, or a note that saving failed, so a write error
// does not hide the comparison's own result.
QString writeBeside(const QImage &image, const QString &kind, const QString &fileName)
{
    const QString folder = testOutputDir(kind);
    QDir().mkpath(folder);
    const QString path = folder + u'/' + fileName;
    return image.save(path, "PNG") ? path : QStringLiteral("(could not write %1)").arg(path);
}

} // namespace

ImageDifference compareOpaqueImages(const QImage &actualImage, const QImage &expectedImage, int tolerance)
{
    // The conversion makes every pixel's alpha 255, which lets the white test below compare whole
    // QRgb values.
    const QImage actual = actualImage.convertToFormat(QImage::Format_RGB32);
    const QImage expected = expectedImage.convertToFormat(QImage::Format_RGB32);
    ImageDifference difference;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb a = actual.pixel(x, y);
            const QRgb e = expected.pixel(x, y);
            const int channel = std::max({std::abs(qRed(a) - qRed(e)), std::abs(qGreen(a) - qGreen(e)),
                                          std::abs(qBlue(a) - qBlue(e))});
            difference.largest = std::max(difference.largest, channel);
            // The comparison adds 1 or 0, so a pixel counts once however many of its channels are
            // beyond the tolerance.
            difference.beyondTolerance += channel > tolerance;
            difference.inked += e != qRgb(255, 255, 255);
        }
    }
    return difference;
}

QString testOutputDir(const QString &kind)
{
    // A variable set to an empty string counts as unset. This function only names the folder;
    // writeBeside creates it.
    const QString root = qEnvironmentVariableIsEmpty("GRUNDORA_TEST_OUT_DIR")
                             ? QDir::tempPath() + QStringLiteral("/grundora-test-out")
                             : QFile::decodeName(qgetenv("GRUNDORA_TEST_OUT_DIR"));
    return root + u'/' + kind;
}

::testing::AssertionResult matchesControlImage(const QImage &actual, const QString &controlPath,
                                               const QString &kind, ImageTolerance tolerance)
{
    const QImage actualArgb = actual.convertToFormat(QImage::Format_ARGB32);
    // Only the exact value "1" switches to writing; any other value leaves the comparison on. This
    // branch returns before the old control is loaded, so a missing one is no obstacle.
    if (qgetenv(UpdateControlImagesVariable) == "1") {
        QDir().mkpath(QFileInfo(controlPath).absolutePath());
        if (!actualArgb.save(controlPath, "PNG"))
            return ::testing::AssertionFailure() << "could not write the control image " << controlPath.toStdString();
        return ::testing::AssertionSuccess() << "wrote the control image " << controlPath.toStdString();
    }

    const QString name = QFileInfo(controlPath).completeBaseName();
    const QImage control = QImage(controlPath).convertToFormat(QImage::Format_ARGB32);
    // A file that is absent or cannot be decoded loads as a null image and stays null through the
    // conversion, so this one test covers both.
    if (control.isNull()) {
        const QString actualPath = writeBeside(actualArgb, kind, name + QStringLiteral(".actual.png"));
        return ::testing::AssertionFailure() << "no control image at " << controlPath.toStdString()
                                             << "; the actual picture is " << actualPath.toStdString() << " (set "
                                             << UpdateControlImagesVariable << "=1 to take it as the control)";
    }
    // Must precede compare, which assumes equal sizes; no difference picture can be made here.
    if (control.size() != actualArgb.size()) {
        const QString actualPath = writeBeside(actualArgb, kind, name + QStringLiteral(".actual.png"));
        return ::testing::AssertionFailure()
               << "the picture is " << actualArgb.width() << "x" << actualArgb.height() << ", the control "
               << control.width() << "x" << control.height() << " (" << controlPath.toStdString()
               << "); the actual picture is " << actualPath.toStdString();
    }
    const Comparison result = compare(actualArgb, control, tolerance.channel);
    if (result.differing <= tolerance.differingPixels)
        return ::testing::AssertionSuccess();
    const QString actualPath = writeBeside(actualArgb, kind, name + QStringLiteral(".actual.png"));
    const QString differencePath = writeBeside(result.difference, kind, name + QStringLiteral(".difference.png"));
    return ::testing::AssertionFailure()
           << result.differing << " pixels differ from " << controlPath.toStdString() << " by more than "
           << tolerance.channel << " in a channel (at most " << tolerance.differingPixels
           << " may; the largest difference is " << result.largest << "); the actual picture is "
           << actualPath.toStdString() << ", the difference " << differencePath.toStdString();
}

} // namespace grundora::test
