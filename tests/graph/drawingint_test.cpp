/*
 * Checks drawingInt, which turns a computed double into an int that the drawing facade can still
 * multiply without overflow. It drops the fraction, turns NaN into 0 and holds large values at
 * DrawingIntLimit divided by the multiplier. The first test gives the multiplier directly, the
 * second lets it come from a facade, and the third sends a clamped point through a facade and
 * reads what reaches the back-end.
 */
#include "graph/drawingint.h"

#include "draw/backendfactory.h"
#include "draw/drawif.h"
#include "drawrecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using zandrel::TDrawIF;
using zandrel::graph::drawingInt;
using zandrel::graph::DrawingIntLimit;

namespace {

struct TruncationCase
{
    const char *name;
    double value;
    // Narrows the limit only and does not scale the value: 300000.4 with 100 still gives 300000,
    // since 30000000 is well inside the limit.
    int multiplier;
    int expected;
};

// With a limit of 1073741824 and a multiplier of 4000, the bound is 268435, which multiplied back
// gives 1073740000 and so stays inside. A multiplier of 0 must count as 1, or the division would
// fail.
const TruncationCase kCases[] = {
    {"positive_fraction_toward_zero", 123.9, 1, 123},
    {"negative_fraction_toward_zero", -123.9, 1, -123},
    {"below_one", 0.999, 1, 0},
    {"nan", std::nan(""), 1, 0},
    {"huge", 1e300, 1, DrawingIntLimit},
    {"huge_negative", -1e300, 1, -DrawingIntLimit},
    {"infinity", std::numeric_limits<double>::infinity(), 1, DrawingIntLimit},
    {"at_the_limit", 1073741824.0, 1, DrawingIntLimit},
    {"dxf_scale_100", 1e300, 100, DrawingIntLimit / 100},
    {"dxf_scale_4000", -1e300, 4000, -(DrawingIntLimit / 4000)},
    {"boring_of_300_m_at_1_to_100", 300000.4, 100, 300000},
    {"multiplier_below_one", 1e300, 0, DrawingIntLimit},
};

} // namespace

TEST(DrawingInt, TruncatesTowardZeroAndHoldsInsideTheLimit)
{
    for (const TruncationCase &c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(drawingInt(c.value, c.multiplier), c.expected);
    }
}

TEST(DrawingInt, TakesTheMultiplierOfTheFacade)
{
    grundora::test::RecordingBackends backends;
    // Without a facade the multiplier counts as 1 and the full limit applies.
    EXPECT_EQ(drawingInt(1e300, static_cast<const TDrawIF *>(nullptr)), DrawingIntLimit);

    TDrawIF page(zandrel::draw::TargetMetafile, 0);
    page.SetScale(100);
    // The scale alone does not decide: a metafile page at scale 100 keeps the multiplier 1, while
    // the DXF target below takes 100.
    EXPECT_EQ(zandrel::graph::drawingMultiplier(&page), 1);
    EXPECT_EQ(drawingInt(1e300, &page), DrawingIntLimit);

    TDrawIF dxf(zandrel::draw::TargetDxf, 1);
    dxf.SetScale(100);
    EXPECT_EQ(zandrel::graph::drawingMultiplier(&dxf), 100);
    EXPECT_EQ(drawingInt(-1e300, &dxf), -(DrawingIntLimit / 100));
}

// The facade multiplies a clamped value and adds its origin: the result stays exact, inside the int range.
TEST(DrawingInt, AClampedPointReachesTheBackEndUnchangedWithTheOrigin)
{
    struct FacadeCase
    {
        const char *name;
        int target;
        int scale;
    };
    const FacadeCase cases[] = {
        {"page", zandrel::draw::TargetMetafile, 1},
        {"dxf_scale_100", zandrel::draw::TargetDxf, 100},
        {"dxf_scale_4000", zandrel::draw::TargetDxf, 4000},
    };
    for (const FacadeCase &c : cases) {
        SCOPED_TRACE(c.name);
        grundora::test::RecordingBackends backends;
        TDrawIF draw(c.target, 0);
        draw.SetScale(c.scale);
        draw.SetOrigin(5000, 7000);
        int originX = 0;
        int originY = 0;
        draw.GetDeviceOrigin(originX, originY);
        // Drops the calls made during the set-up, so that the first one taken below is the MoveTo.
        backends.takeCalls();

        const int x = drawingInt(1e300, &draw);
        const int y = drawingInt(-1e300, &draw);
        draw.MoveTo(x, y);
        draw.LineTo(x, y);
        draw.FlushPath(false, false, true);
        // The expected coordinates are worked out in 64 bits, so this sum cannot itself overflow
        // and hide a wrong result.
        const qint64 m = draw.GetMultiplier();
        const QString expected = QStringLiteral("MoveTo(%1, %2)").arg(qint64(x) * m + originX).arg(qint64(y) * m + originY);
        // value(0) gives an empty text when nothing was recorded, so a missing call fails the
        // comparison instead of reading outside the list.
        EXPECT_EQ(backends.takeCalls().value(0), expected);
        EXPECT_LT(qint64(x) * m + originX, qint64(std::numeric_limits<int>::max()));
    }
}
