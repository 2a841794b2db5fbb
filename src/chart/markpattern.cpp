/*
 * Supplies the fixed patterns of the quality and admixture marks, each a tile of drawing commands
 * with the numbers for its layout. buildMarks fills one table for both sets, marks keeps it, and
 * the two lookups at the end return a pointer into that shared table, or null for a flag without a
 * mark.
 */
#include "chart/markpattern.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace zandrel::draw {
namespace {

using enum THachCommand::Type;

THachCommand command(qint32 type, qint32 p1 = 0, qint32 p2 = 0, qint32 p3 = 0, qint32 p4 = 0, qint32 p5 = 0)
{
    THachCommand result(type);
    result.numbers = {p1, p2, p3, p4, p5};
    return result;
}

// A move to the first point and lines through the others.
void addPolyline(THachPattern &tile, std::initializer_list<std::pair<qint32, qint32>> points)
{
    bool first = true;
    for (const auto &[x, y] : points) {
        tile.AddCommand(command(first ? Move : Line, x, y));
        first = false;
    }
}

// A wave from (0, 0) to (61, 0), reaching y -11 in its first half and y 10 in its second, so both
// ends are at the same height.
void addArc(THachPattern &tile)
{
    addPolyline(tile, {{0, 0}, {3, -5}, {7, -9}, {11, -11}, {18, -11}, {24, -7}, {29, -2}, {32, 3}, {37, 8},
                       {41, 10}, {51, 10}, {56, 7}, {61, 0}});
}

// Two parallel strokes 20 apart; lean shifts both far ends alike, so 0 makes them upright.
void addUprightPair(THachPattern &tile, qint32 lean)
{
    tile.AddCommand(command(Move, 0, 0));
    tile.AddCommand(command(Line, lean, 30));
    tile.AddCommand(command(Move, 20, 0));
    tile.AddCommand(command(Line, 20 + lean, 30));
}

// Leaves the tile for the caller to fill. All six arguments have one type, so a swapped pair would
// still compile.
TMarkPattern mark(qint32 step, qint32 groupDx, qint32 groupDy, qint32 advance, qint32 groupSize, qint32 share)
{
    TMarkPattern result;
    result.step = step;
    result.groupDx = groupDx;
    result.groupDy = groupDy;
    result.advance = advance;
    result.groupSize = groupSize;
    result.pitchShare = share;
    return result;
}

// Quality marks by flag (0, 7, 8 and 9 unused), then admixture marks by flag (10 unused).
struct MarkTable
{
    std::array<TMarkPattern, 11> quality;
    std::array<TMarkPattern, 11> admixture;
};

MarkTable buildMarks()
{
    MarkTable t;
    auto &q = t.quality;
    q[1] = mark(-40, 30, 37, 200, 3, 220);
    q[1].tile.AddCommand(command(Circle, 0, 0, 15, 0));
    q[2] = mark(-41, 38, 23, 100, 3, 120);
    q[2].tile.AddCommand(command(Circle, 0, 0, 8, 1));
    q[3] = mark(-100, 18, 24, 90, 3, 110);
    addPolyline(q[3].tile, {{0, 0}, {-80, 64}});
    q[4] = mark(0, 0, 42, 120, 3, 150);
    q[4].tile.AddCommand(command(Sline));
    q[5] = mark(-54, 50, 10, 45, 2, 60);
    addUprightPair(q[5].tile, 0);
    q[6] = mark(-62, 23, 45, 60, 3, 80);
    addArc(q[6].tile);
    // These strokes spread from 20 apart at y 0 to 40 apart at y 30, which addUprightPair cannot
    // draw with its single lean.
    q[10] = mark(-54, 50, 10, 45, 2, 60);
    q[10].tile.AddCommand(command(Move, 0, 0));
    q[10].tile.AddCommand(command(Line, -10, 30));
    q[10].tile.AddCommand(command(Move, 20, 0));
    q[10].tile.AddCommand(command(Line, 30, 30));

    // Both group offsets are zero in all of these, while each quality mark has at least one that
    // is not.
    auto &a = t.admixture;
    a[0] = mark(-59, 0, 0, 50, 3, 70);
    addPolyline(a[0].tile, {{0, 0}, {1, -6}, {5, -13}, {12, -21}, {20, -26}, {28, -31}, {35, -33}, {44, -34},
                            {50, -31}, {53, -26}, {53, -20}, {49, -13}, {45, -7}, {39, -1}, {29, 4}, {19, 7},
                            {10, 8}, {2, 6}, {0, 0}});
    a[1] = mark(-40, 0, 0, 40, 3, 50);
    a[1].tile.AddCommand(command(Circle, 0, 0, 15, 1));
    a[2] = mark(-41, 0, 0, 32, 3, 40);
    a[2].tile.AddCommand(command(Circle, 0, 0, 8, 1));
    a[3] = mark(-100, 0, 0, 40, 3, 50);
    addPolyline(a[3].tile, {{0, 0}, {-80, 64}});
    a[4] = mark(0, 0, 0, 40, 3, 60);
    a[4].tile.AddCommand(command(Sline));
    a[5] = mark(-54, 0, 0, 40, 3, 50);
    addUprightPair(a[5].tile, 0);
    a[6] = mark(-62, 0, 0, 50, 3, 70);
    addArc(a[6].tile);
    a[7] = mark(-80, 0, 0, 80, 3, 100);
    // Mirrored about x 0 and left open between (-13, 7) and (13, 7), so points have to change in
    // pairs.
    addPolyline(a[7].tile, {{-13, 7}, {-19, -9}, {-20, -24}, {-17, -34}, {-10, -41}, {-4, -44}, {0, -45}, {4, -44},
                            {10, -41}, {17, -34}, {20, -24}, {19, -9}, {13, 7}});
    a[7].tile.AddCommand(command(Circle, 0, 0, 15, 1));
    // No command is added to this tile, yet flag 8 still yields a pointer.
    a[8] = mark(-600, 0, 0, 5, 3, 20);
    a[9] = mark(-59, 0, 0, 50, 3, 60);
    a[9].tile.AddCommand(command(Triangle, 0, 0, 50, 43, 0));
    return t;
}

// Built once, on first use; never written again.
const MarkTable &marks()
{
    // A local static is initialised once even when threads arrive together, and it never moves, so
    // pointers handed out stay valid while the program runs.
    static const MarkTable table = buildMarks();
    return table;
}

} // namespace

// The flag is tested before the cast, so a negative one never becomes a huge index. Flag 0 gives
// null here but a mark in AdmixtureMark; 10 is the other way round.
const TMarkPattern *QualityMark(int flag)
{
    const bool drawn = (flag >= 1 && flag <= 6) || flag == 10;
    return drawn ? &marks().quality[size_t(flag)] : nullptr;
}

const TMarkPattern *AdmixtureMark(int flag)
{
    return flag >= 0 && flag <= 9 ? &marks().admixture[size_t(flag)] : nullptr;
}

} // namespace zandrel::draw
