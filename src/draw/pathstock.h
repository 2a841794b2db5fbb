#pragma once

#include <QPoint>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The pending path of a back-end: integer points in back-end units, some runs of three of which are cubic Bezier
// segments (control 1, control 2, end point) from the point before them. It stores and hands back; drawing is
// the owner's.
//
// Reading: BeginIterate; when it gave a start point move there; then while not AtEnd, Next gives the end of a
// straight segment, or with isBezier set the three points of a segment.
class TPathStock
{
public:
    // A straight segment from the previous point, or the start point of an empty path.
    void AddPoint(int x, int y);
    // Control 1, control 2, end point. A segment added to an empty store is never read as one: its control 1
    // becomes the start point and its other two points straight segments.
    void AddBezier(const std::array<QPoint, 3> &segment);
    // Appends a copy of the first point when there are two or more and the last differs from it.
    void Close();
    void Clear();

    // The start point; none (and AtEnd at once) when fewer than two points are stored.
    std::optional<QPoint> BeginIterate();
    // The end of the next straight segment (one point), or the three points of the next Bezier segment with
    // isBezier set; nothing at the end (isBezier then untouched). Points added meanwhile are read too. The points
    // stay valid until the store changes.
    std::span<const QPoint> Next(bool &isBezier);
    bool AtEnd() const;

    const std::vector<QPoint> &Points() const { return mPoints; }

private:
    std::uint32_t pointCount() const { return std::uint32_t(mPoints.size()); }
    bool cursorOnBezierStart() const;

    std::vector<QPoint> mPoints;
    std::vector<std::uint32_t> mBezierStarts; // index of each segment's control 1, ascending
    std::uint32_t mCursor = 0;                // the point Next hands out
    std::uint32_t mBezierPosition = 0;        // the entry of mBezierStarts still to come
};
