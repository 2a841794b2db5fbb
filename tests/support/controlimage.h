#pragma once

#include <QString>
#include <gtest/gtest.h>

class QImage;

// Checking a rendered picture against a reviewed control PNG kept beside a test's fixtures. Anti-aliasing and
// font hinting differ a little between machines, so pixels are compared per channel with a tolerance and a few
// pixels may differ beyond it; a missing font or a moved line does not pass.
namespace grundora::test {

struct ImageTolerance
{
    int channel = 48;              // largest difference of one channel (0-255) that still counts as the same
    qsizetype differingPixels = 0; // how many pixels may differ by more
};

// Set to 1, the check writes the actual picture as the new control (for review before it is committed) and
// passes.
inline constexpr char UpdateControlImagesVariable[] = "GRUNDORA_UPDATE_CONTROL_IMAGES";

// The folder where a failed check leaves its pictures: $GRUNDORA_TEST_OUT_DIR/<kind>, or <temp>/grundora-test-out/
// <kind> when that is not set.
QString testOutputDir(const QString &kind);

// Success when actual has the control's size and at most tolerance.differingPixels pixels differ in some channel
// (alpha included) by more than tolerance.channel. On failure, and when the control is missing or unreadable, the
// actual picture (<name>.actual.png) and, for a size match, a difference picture (<name>.difference.png: red where
// a pixel differs beyond the tolerance, grey where it differs within it) are written to testOutputDir(kind) and
// the message names them.
// How far an opaque picture is from the one expected, compared per colour channel (alpha left out) over the
// expected picture's size: the largest difference, how many pixels differ by more than tolerance, and how many of
// the expected picture's pixels are not white (so that a test can tell an empty drawing from a matching one).
struct ImageDifference
{
    int largest = 0;
    qsizetype beyondTolerance = 0;
    qsizetype inked = 0;
};
ImageDifference compareOpaqueImages(const QImage &actual, const QImage &expected, int tolerance);

::testing::AssertionResult matchesControlImage(const QImage &actual, const QString &controlPath,
                                               const QString &kind, ImageTolerance tolerance = {});

} // namespace grundora::test
