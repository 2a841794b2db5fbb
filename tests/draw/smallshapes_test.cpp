/*
 * Compares paintSmallOutlinedPolygon and paintThinSegment with Qt's own stroking of the same shape
 * and pen. Each function returns whether it took the shape, so a test checks that answer first and
 * then the pixels of two images painted under the same scale. The last test covers the other
 * answer: after false the image has to be unchanged, so that the stroker can still paint the shape
 * from the beginning.
 */
#include "controlimage.h"
#include "draw/gdishapes.h"
#include "draw/smallshapes.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <gtest/gtest.h>

#include <functional>

using grundora::test::compareOpaqueImages;
using grundora::test::ImageDifference;

namespace zandrel::draw {
namespace {

// The tolerance of the chart's control pictures: a channel may differ this much and still count as the same.
// Where the stroker rounds a corner a little differently a pixel or two of a shape differs by more: at most one
// in 25 of its pixels may, as the control pictures allow a few hundred of a page.
constexpr int ChannelTolerance = 48;
constexpr int InkedPerDifferingPixel = 25;

// Gives both sides of a comparison the same white image, hints and transform, so that a difference
// comes from what paint does.
QImage painted(qreal scale, QPointF shift, const std::function<void(QPainter &)> &paint)
{
    QImage image(48, 48, QImage::Format_RGB32);
    // A new QImage has undefined content, so it is filled before anything is painted.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    // Translating after scaling makes the shift count in drawing units, not in pixels.
    painter.translate(shift);
    paint(painter);
    return image;
}


QPen chartPen(QColor color, int width, Qt::PenCapStyle cap)
{
    // The width is in drawing units and grows with the painter's scale; a width of 0 makes the pen
    // cosmetic, one pixel wide at whatever scale.
    return QPen(color, width, Qt::SolidLine, cap, Qt::RoundJoin);
}

QPolygon octagon(int x, int y, int r)
{
    // The radius has to stay small: circleMarker answers 50 with the rectangle of an ellipse, and
    // std::get would throw.
    return std::get<QPolygon>(circleMarker(x, y, r));
}

QPolygon square(int x, int y, int side)
{
    // The first corner is not repeated at the end, unlike in the triangle case below, so both ways
    // of listing corners are tested.
    return QPolygon({QPoint(x, y), QPoint(x + side, y), QPoint(x + side, y + side), QPoint(x, y + side)});
}

struct PolygonCase
{
    const char *name;
    QPolygon polygon;
    int penWidth;
    QColor pen;
    bool filled;
    QColor fill;
    // Pixels per drawing unit. Times penWidth it gives the pen's width in pixels, such as 13 *
    // 0.0378 = 0.49 or 5 * 0.2 = 1.
    qreal scale;
};

// The filled hatch dots and markers where their pens are at most a pixel wide: at the preview's 100 % (0.0378 pixels a
// unit), at a tenth and larger.
const PolygonCase polygonCases[] = {
    {"dot_filled_at_100_percent", octagon(300, 300, 30), 13, Qt::black, true, Qt::black, 0.0378},
    {"large_dot_at_100_percent", octagon(300, 300, 49), 25, Qt::black, true, Qt::black, 0.0378},
    {"dot_other_fill_larger", octagon(100, 100, 45), 3, Qt::black, true, QColor(255, 192, 128), 0.3},
    {"square_marker_white_inside", square(60, 60, 80), 5, Qt::black, true, Qt::white, 0.2},
    {"triangle_marker", QPolygon({QPoint(50, 150), QPoint(100, 50), QPoint(150, 150), QPoint(50, 150)}), 5,
     Qt::red, true, Qt::red, 0.2},
};

class SmallOutlinedPolygon : public testing::TestWithParam<PolygonCase>
{
};

TEST_P(SmallOutlinedPolygon, PaintsAsTheStrokerDoes)
{
    const PolygonCase &c = GetParam();
    const QPen pen = chartPen(c.pen, c.penWidth, Qt::RoundCap);
    const QPointF shift(0, 0);
    bool handled = false;
    const QImage fast = painted(c.scale, shift, [&](QPainter &painter) {
        // The answer leaves the lambda by reference, since painted returns just the image.
        handled = paintSmallOutlinedPolygon(painter, c.polygon, pen, c.filled, c.fill);
    });
    ASSERT_TRUE(handled);
    const QImage stroked = painted(c.scale, shift, [&](QPainter &painter) {
        // The picture to compare with: Qt fills and strokes the same polygon with the same pen.
        painter.setPen(pen);
        painter.setBrush(c.filled ? QBrush(c.fill) : QBrush(Qt::NoBrush));
        painter.drawPolygon(c.polygon, Qt::OddEvenFill);
    });
    const ImageDifference difference = compareOpaqueImages(fast, stroked, ChannelTolerance);
    // Two blank images would agree as well, so some ink is required.
    EXPECT_GT(difference.inked, 0);
    // Multiplying avoids a rounded quotient: 100 inked pixels allow 4 differing ones (4 * 25 =
    // 100) but not 5, and fewer than 25 allow none.
    EXPECT_LE(difference.beyondTolerance * InkedPerDifferingPixel, difference.inked)
        << "largest channel difference " << difference.largest << ", inked " << difference.inked;
}

INSTANTIATE_TEST_SUITE_P(Cases, SmallOutlinedPolygon, testing::ValuesIn(polygonCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct SegmentCase
{
    const char *name;
    QPoint start;
    QPoint end;
    // Not limited to a pixel as for the polygons: the wide round end comes to 35 * 0.4 = 14
    // pixels.
    int penWidth;
    Qt::PenCapStyle cap;
    qreal scale;
};

// Gauge ticks and rules: short and long, across, down and slanting, with each end.
const SegmentCase segmentCases[] = {
    {"tick_across_square_end", QPoint(50, 100), QPoint(250, 100), 13, Qt::SquareCap, 0.0378 * 4},
    {"tick_down_square_end", QPoint(100, 20), QPoint(100, 400), 18, Qt::SquareCap, 0.1},
    {"slanting_square_end", QPoint(30, 30), QPoint(400, 300), 25, Qt::SquareCap, 0.1},
    {"slanting_flat_end", QPoint(30, 30), QPoint(400, 300), 25, Qt::FlatCap, 0.1},
    {"slanting_round_end", QPoint(30, 30), QPoint(400, 300), 35, Qt::RoundCap, 0.1},
    {"wide_round_end", QPoint(40, 60), QPoint(120, 90), 35, Qt::RoundCap, 0.4},
    {"long_rule_at_100_percent", QPoint(0, 500), QPoint(21000, 500), 13, Qt::SquareCap, 0.0378 / 16},
};

class ThinSegment : public testing::TestWithParam<SegmentCase>
{
};

TEST_P(ThinSegment, PaintsAsTheStrokerDoes)
{
    const SegmentCase &c = GetParam();
    const QPen pen = chartPen(Qt::black, c.penWidth, c.cap);
    // One lineTo makes this a single segment; a path with two is refused in the last test.
    QPainterPath path(c.start);
    path.lineTo(c.end);
    bool handled = false;
    const QImage fast = painted(c.scale, QPointF(), [&](QPainter &painter) {
        handled = paintThinSegment(painter, path, pen);
    });
    ASSERT_TRUE(handled);
    const QImage stroked = painted(c.scale, QPointF(), [&](QPainter &painter) { painter.strokePath(path, pen); });
    const ImageDifference difference = compareOpaqueImages(fast, stroked, ChannelTolerance);
    EXPECT_GT(difference.inked, 0);
    // Stricter than for polygons: a single segment has no corners to be rounded differently, so
    // not one pixel may exceed the tolerance.
    EXPECT_EQ(difference.beyondTolerance, 0) << "largest channel difference " << difference.largest;
}

INSTANTIATE_TEST_SUITE_P(Cases, ThinSegment, testing::ValuesIn(segmentCases),
                         [](const auto &info) { return std::string(info.param.name); });

// What the filled outline cannot stand for is left to the stroker: nothing is painted and false comes back.
TEST(SmallShapes, LeaveToTheStrokerWhatTheyCannotStandFor)
{
    const QPolygon dot = octagon(300, 300, 30);
    // The corner at (50, 30) points inwards, which makes this polygon concave.
    const QPolygon notch({QPoint(0, 0), QPoint(100, 0), QPoint(50, 30), QPoint(100, 100), QPoint(0, 100)});
    QPainterPath twoSegments(QPointF(0, 0));
    twoSegments.lineTo(100, 0);
    twoSegments.lineTo(100, 100);
    QPainterPath line(QPointF(0, 0));
    line.lineTo(100, 0);
    QPen dashed = chartPen(Qt::black, 13, Qt::SquareCap);
    dashed.setStyle(Qt::DashLine);
    QPen cosmetic = chartPen(Qt::black, 0, Qt::SquareCap);
    QPen translucent = chartPen(QColor(0, 0, 0, 128), 13, Qt::SquareCap);
    const QPen solid = chartPen(Qt::black, 13, Qt::SquareCap);
    const auto untouched = [](qreal rotation, const std::function<bool(QPainter &)> &paint) {
        // Starts as true so that a refusal counts only when paint really returned false.
        bool handled = true;
        const QImage image = painted(0.1, QPointF(), [&](QPainter &painter) {
            painter.rotate(rotation);
            handled = paint(painter);
        });
        // QImage's comparison also looks at size and format, so the white image takes both from
        // the painted one.
        QImage white(image.size(), image.format());
        white.fill(Qt::white);
        // Both halves matter: a false after partial painting would leave remains under what the
        // stroker then paints.
        return !handled && image == white;
    };
    EXPECT_TRUE(untouched(0, [&](QPainter &p) { return paintSmallOutlinedPolygon(p, dot, dashed, true, Qt::black); }));
    EXPECT_TRUE(
        untouched(0, [&](QPainter &p) { return paintSmallOutlinedPolygon(p, dot, cosmetic, true, Qt::black); }));
    EXPECT_TRUE(
        untouched(0, [&](QPainter &p) { return paintSmallOutlinedPolygon(p, dot, translucent, true, Qt::black); }));
    EXPECT_TRUE(untouched(0, [&](QPainter &p) { return paintSmallOutlinedPolygon(p, notch, solid, true, Qt::black); }));
    EXPECT_TRUE(untouched(30, [&](QPainter &p) { return paintSmallOutlinedPolygon(p, dot, solid, true, Qt::black); }));
    // An outline without a fill is refused even though a fill colour is passed.
    EXPECT_TRUE(untouched(0, [&](QPainter &p) { return paintSmallOutlinedPolygon(p, dot, solid, false, Qt::white); }));
    // tick_down_square_end has the same width and scale and is taken as a segment, so this width
    // is too much for polygons only.
    const QPen wide = chartPen(Qt::black, 18, Qt::SquareCap); // 1.8 pixels at a tenth
    EXPECT_TRUE(untouched(0, [&](QPainter &p) { return paintSmallOutlinedPolygon(p, dot, wide, true, Qt::black); }));
    EXPECT_TRUE(untouched(0, [&](QPainter &p) { return paintThinSegment(p, twoSegments, solid); }));
    EXPECT_TRUE(untouched(0, [&](QPainter &p) { return paintThinSegment(p, line, dashed); }));
    EXPECT_TRUE(untouched(30, [&](QPainter &p) { return paintThinSegment(p, line, solid); }));
}

} // namespace
} // namespace zandrel::draw
