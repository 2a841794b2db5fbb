/*
 * Checks the geometry of the marker, triangle and arc helpers against points worked out by hand.
 * circleMarker answers with either a polygon or the rectangle of an ellipse, depending on the
 * radius, so the tests read it through a variant. The arcs are judged by points along the returned
 * path and by its length, in coordinates where y grows downwards.
 */
#include "draw/gdishapes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zandrel::draw {
namespace {

TEST(CircleMarker, SmallRadiusIsAnOctagonInsideTheBox)
{
    // The diagonal offset is 0.7071 * 49 = 34.65, so 134.65 and 65.35 lose their fractions and
    // become 134 and 65.
    const auto marker = circleMarker(100, 100, 49);
    ASSERT_TRUE(std::holds_alternative<QPolygon>(marker));
    const QPolygon octagon = std::get<QPolygon>(marker);
    const QPolygon expected{{{149, 100}, {134, 65}, {100, 51}, {65, 65}, {51, 100}, {65, 134}, {100, 149}, {134, 134}}};
    EXPECT_EQ(octagon, expected);
    EXPECT_TRUE(QRect(QPoint(51, 51), QPoint(150, 150)).contains(octagon.boundingRect()));
}

TEST(CircleMarker, LargeRadiusIsTheEllipseOfTheShrunkBox)
{
    // One unit more than the octagon's 49 already gives the ellipse.
    const auto marker = circleMarker(100, 100, 50);
    ASSERT_TRUE(std::holds_alternative<QRectF>(marker));
    EXPECT_EQ(std::get<QRectF>(marker), QRectF(QPointF(51, 51), QPointF(150, 150)));
}

TEST(CircleMarker, NegativeCoordinatesTruncateTowardZero)
{
    const QPolygon octagon = std::get<QPolygon>(circleMarker(-10, -10, 3));
    // -10 + 0.7071 * 3 = -7.88 -> -7; -10 - 2.12 = -12.12 -> -12.
    EXPECT_EQ(octagon.at(1), QPoint(-7, -12));
}

TEST(TrianglePoints, HalfWidthTruncatesTowardZero)
{
    EXPECT_EQ(trianglePoints(10, 100, 5, 40).at(1), QPoint(12, 60));
    // -5 / 2 is -2 and gives 8; rounding down would give 7.
    EXPECT_EQ(trianglePoints(10, 100, -5, 40).at(1), QPoint(8, 60));
    EXPECT_EQ(trianglePoints(10, 100, 6, 40).last(), QPoint(10, 100));
}

TEST(ArcPath, RunsCounterClockwiseBetweenTheRays)
{
    // From the ray to the right to the ray upwards: the upper right quarter.
    const QPainterPath quarter = arcPath(0, 0, 200, 100, 300, 50, 100, -20);
    EXPECT_NEAR(quarter.pointAtPercent(0).x(), 200, 0.01);
    EXPECT_NEAR(quarter.pointAtPercent(0).y(), 50, 0.01);
    EXPECT_NEAR(quarter.pointAtPercent(1).x(), 100, 0.01);
    EXPECT_NEAR(quarter.pointAtPercent(1).y(), 0, 0.01);
    // Halfway has to lie right of and above the centre (100, 50), which rules out the long way
    // round between the same ends.
    EXPECT_GT(quarter.pointAtPercent(0.5).x(), 100);
    EXPECT_LT(quarter.pointAtPercent(0.5).y(), 50);
    // Swapped rays take the other three quarters.
    EXPECT_GT(arcPath(0, 0, 200, 100, 100, -20, 300, 50).length(), 2.5 * quarter.length());
}

TEST(ArcPath, StartsWhereTheRayMeetsTheEllipse)
{
    // The ray from the centre (100, 50) through the box corner (200, 0) meets the ellipse at 45 degrees of its
    // parameter, (170.7, 14.6), which lies on that ray.
    const QPointF start = arcPath(0, 0, 200, 100, 200, 0, 0, 50).pointAtPercent(0);
    EXPECT_NEAR(start.x(), 100 + 100 * std::sqrt(0.5), 0.01);
    EXPECT_NEAR(start.y(), 50 - 50 * std::sqrt(0.5), 0.01);
}

TEST(ArcPath, CoincidingRaysGiveTheWholeEllipse)
{
    const QPainterPath whole = arcPath(0, 0, 100, 100, 100, 50, 100, 50);
    // An empty sweep would have length 0; the full circle of diameter 100 is about 314.16 long.
    EXPECT_NEAR(whole.length(), M_PI * 100, 1.0);
}

} // namespace
} // namespace zandrel::draw
