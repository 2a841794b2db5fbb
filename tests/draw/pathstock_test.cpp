/*
 * Checks a path store that is filled with points and Bezier segments and then read back step by
 * step. The store keeps the read cursor itself: BeginIterate gives the start and sets the cursor
 * behind it, Next hands out the following point or the three points of a Bezier, and AtEnd ends
 * the loop. Some tests compare a whole reading through walk; the others call the cursor methods by
 * hand.
 */
#include "draw/pathstock.h"

#include <gtest/gtest.h>

namespace {

// The path as its reader sees it: "start x,y", then "line x,y" or "bezier x,y x,y x,y" per step.
QStringList walk(TPathStock &path)
{
    QStringList steps;
    const auto text = [](QPoint p) { return QStringLiteral("%1,%2").arg(p.x()).arg(p.y()); };
    // Without a start no step is written.
    if (const std::optional<QPoint> start = path.BeginIterate())
        steps << QStringLiteral("start ") + text(*start);
    while (!path.AtEnd()) {
        bool isBezier = false;
        // The span does not own its points, so they are turned into text before the path is
        // touched again.
        const std::span<const QPoint> points = path.Next(isBezier);
        QStringList coordinates;
        for (QPoint p : points)
            coordinates << text(p);
        steps << (isBezier ? QStringLiteral("bezier ") : QStringLiteral("line ")) + coordinates.join(u' ');
    }
    return steps;
}

} // namespace

TEST(PathStock, EmptyAndSinglePointPathsYieldNothing)
{
    TPathStock path;
    EXPECT_FALSE(path.BeginIterate().has_value());
    EXPECT_TRUE(path.AtEnd());
    path.Close();
    EXPECT_TRUE(path.Points().empty());

    path.AddPoint(1, 2);
    // One point is a start without a segment, so there is nothing to iterate.
    EXPECT_FALSE(path.BeginIterate().has_value());
    EXPECT_TRUE(path.AtEnd());
    // Set to true beforehand so that a write of false at the end of the path would show.
    bool isBezier = true;
    EXPECT_TRUE(path.Next(isBezier).empty());
    EXPECT_TRUE(isBezier) << "untouched at the end";
    path.Close();
    EXPECT_EQ(path.Points().size(), 1u);
}

TEST(PathStock, StraightAndBezierSegmentsComeOutInOrder)
{
    TPathStock path;
    path.AddPoint(0, 0);
    path.AddPoint(10, 0);
    // The curve starts at the point before it, (10, 0), so only its two control points and its end
    // are added.
    path.AddBezier({QPoint(10, 5), QPoint(5, 10), QPoint(0, 10)});
    path.AddPoint(0, 5);
    EXPECT_EQ(walk(path), (QStringList{"start 0,0", "line 10,0", "bezier 10,5 5,10 0,10", "line 0,5"}));

    TPathStock bezierOnly;
    bezierOnly.AddPoint(0, 0);
    bezierOnly.AddBezier({QPoint(1, 1), QPoint(2, 2), QPoint(3, 0)});
    EXPECT_EQ(walk(bezierOnly), (QStringList{"start 0,0", "bezier 1,1 2,2 3,0"}));
    EXPECT_TRUE(bezierOnly.AtEnd());
}

// Without a point before it the segment has no start: its first control point becomes the start.
TEST(PathStock, ABezierAddedToAnEmptyStoreIsReadAsStraightSegments)
{
    TPathStock path;
    path.AddBezier({QPoint(1, 1), QPoint(2, 2), QPoint(3, 0)});
    EXPECT_EQ(walk(path), (QStringList{"start 1,1", "line 2,2", "line 3,0"}));
}

TEST(PathStock, CloseAddsTheStartOnlyWhenTheLastPointDiffers)
{
    TPathStock path;
    path.AddPoint(0, 0);
    path.AddPoint(10, 0);
    path.Close();
    EXPECT_EQ(walk(path), (QStringList{"start 0,0", "line 10,0", "line 0,0"}));
    path.Close();
    EXPECT_EQ(path.Points().size(), 3u) << "already closed";

    TPathStock curve;
    curve.AddPoint(0, 0);
    // The end (0, 0) equals the start, so the count stays at 1 + 3 points.
    curve.AddBezier({QPoint(5, 5), QPoint(-5, 5), QPoint(0, 0)});
    curve.Close();
    EXPECT_EQ(curve.Points().size(), 4u) << "a segment that ends on the start closes the path";

    // x is 0 at both ends, so comparing x alone would take the path as closed and leave 2 points.
    TPathStock sameX;
    sameX.AddPoint(0, 0);
    sameX.AddPoint(0, 7);
    sameX.Close();
    EXPECT_EQ(sameX.Points().size(), 3u) << "y alone differs";
}

TEST(PathStock, ClearEmptiesTheStore)
{
    TPathStock path;
    path.AddPoint(0, 0);
    path.AddBezier({QPoint(1, 1), QPoint(2, 2), QPoint(3, 3)});
    path.Clear();
    EXPECT_TRUE(path.Points().empty());
    // The second and third points take places that Bezier points held before Clear, and still have
    // to read as lines.
    path.AddPoint(5, 5);
    path.AddPoint(6, 6);
    path.AddPoint(7, 7);
    EXPECT_EQ(walk(path), (QStringList{"start 5,5", "line 6,6", "line 7,7"})) << "no Bezier start is left over";
}

// The cursor stays where it was: what is added behind it is read next, a point as the straight segment it is.
TEST(PathStock, PointsAddedDuringIterationAreReadNext)
{
    TPathStock path;
    path.AddPoint(0, 0);
    path.AddPoint(1, 0);
    ASSERT_TRUE(path.BeginIterate().has_value());
    // Preset to true, since Next has to write false for a straight segment.
    bool isBezier = true;
    ASSERT_EQ(path.Next(isBezier).size(), 1u);
    ASSERT_TRUE(path.AtEnd());

    path.AddPoint(2, 0);
    EXPECT_FALSE(path.AtEnd());
    const std::span<const QPoint> line = path.Next(isBezier);
    ASSERT_EQ(line.size(), 1u);
    EXPECT_FALSE(isBezier);
    EXPECT_EQ(line[0], QPoint(2, 0));

    path.AddBezier({QPoint(3, 1), QPoint(4, 1), QPoint(5, 0)});
    const std::span<const QPoint> curve = path.Next(isBezier);
    EXPECT_TRUE(isBezier);
    ASSERT_EQ(curve.size(), 3u);
    EXPECT_EQ(curve[2], QPoint(5, 0));
    EXPECT_TRUE(path.AtEnd());
}

TEST(PathStock, APointAddedAfterAnEmptyIterationIsAStraightSegment)
{
    TPathStock path;
    path.AddPoint(0, 0);
    // No start comes back, yet the cursor is set behind it: the next read gives (4, 4) and not (0,
    // 0).
    EXPECT_FALSE(path.BeginIterate().has_value());
    path.AddPoint(4, 4);
    bool isBezier = true;
    const std::span<const QPoint> next = path.Next(isBezier);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_FALSE(isBezier);
    EXPECT_EQ(next[0], QPoint(4, 4));
}
