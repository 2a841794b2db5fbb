// The line passes of the N-value graph. Each pass is a table of rules read top down: the first rule whose
// condition holds for the point draws its steps and leaves the pen up or down.

#include "chart/basicdrawsptgraph.h"

#include "chart/sptgraphpoint.h"
#include "draw/drawif.h"

#include <cmath>
#include <limits>
#include <span>

namespace zandrel::draw {

// The rules and passes are named, not anonymous: TSPTLinePass, which the class names, holds them, and a type with
// linkage must not hold a type of an anonymous namespace.
namespace sptline {

// What a rule sees: the point being joined and the point joined before it.
struct TLineCase
{
    qint32 N;
    qint32 pN;
    qint32 limit;
    qint32 blows;
    qint32 pBlows;
    bool penDown;

    // A test stopped at 50 blows before the full penetration.
    bool just50() const { return blows == 50 && N >= 51; }
    bool previousJust50() const { return pBlows == 50 && pN >= 51; }
    // In the just-50 "fixed" pass: the line left the graph at the point before.
    bool previousAbove() const { return pN > limit || previousJust50(); }
};

enum class TStepKind { None, Move, Draw, Continue }; // Continue: draw with the pen down, move with it up
enum class TAcross { N, Limit, Fifty };
// The point's depth; where the line between the two points crosses the limit or N 50; the previous point's
// depth moved down by the fixed pitch; the point's depth moved up by it.
enum class TDown { Depth, LimitCrossing, FiftyCrossing, PreviousLowered, Raised };
enum class TPen { Down, Up, Unchanged };

struct TStep
{
    TStepKind kind = TStepKind::None;
    TAcross across = TAcross::N;
    TDown down = TDown::Depth;
};

constexpr TStep moveTo(TAcross across, TDown down)
{
    return {TStepKind::Move, across, down};
}
constexpr TStep drawTo(TAcross across, TDown down)
{
    return {TStepKind::Draw, across, down};
}
constexpr TStep continueTo(TAcross across, TDown down)
{
    return {TStepKind::Continue, across, down};
}

struct TLineRule
{
    bool (*holds)(const TLineCase &);
    TStep first;
    TStep second;
    TPen pen;
};

using C = TLineCase;
using enum TAcross;
using enum TDown;
constexpr TStep Nothing;
constexpr TPen Down = TPen::Down;
constexpr TPen Up = TPen::Up;

constexpr TLineRule NormalRules[] = {
    {[](const C &c) { return c.N <= c.limit && c.penDown; }, drawTo(N, Depth), Nothing, Down},
    {[](const C &c) { return c.N <= c.limit && c.pN > c.limit; }, moveTo(Limit, LimitCrossing), drawTo(N, Depth),
     Down},
    {[](const C &c) { return c.N <= c.limit; }, moveTo(N, Depth), Nothing, Down},
    {[](const C &c) { return c.pN < c.limit && c.penDown; }, drawTo(Limit, LimitCrossing), Nothing, Up},
    {[](const C &) { return true; }, Nothing, Nothing, Up},
};

constexpr TLineRule FixedRules[] = {
    {[](const C &c) { return c.pN > c.limit && c.N < c.limit; }, moveTo(Limit, PreviousLowered), drawTo(N, Depth),
     Down},
    {[](const C &c) { return c.pN > c.limit && c.N == c.limit; }, moveTo(Limit, Depth), Nothing, Down},
    {[](const C &c) { return c.pN > c.limit; }, Nothing, Nothing, TPen::Unchanged},
    {[](const C &c) { return c.N > c.limit && c.penDown; }, drawTo(Limit, Raised), Nothing, Up},
    {[](const C &c) { return c.N > c.limit; }, Nothing, Nothing, Up},
    {[](const C &) { return true; }, continueTo(N, Depth), Nothing, Down},
};

// The line never breaks but at tests without data: a point beyond the limit is joined on the limit line.
constexpr TLineRule LimitRules[] = {
    {[](const C &c) { return c.N > c.limit; }, continueTo(Limit, Depth), Nothing, Down},
    {[](const C &) { return true; }, continueTo(N, Depth), Nothing, Down},
};

constexpr TLineRule Just50LimitRules[] = {
    {[](const C &c) { return c.just50(); }, continueTo(Fifty, Depth), Nothing, Down},
};

// Followed by the rules of "normal".
constexpr TLineRule Just50NormalRules[] = {
    {[](const C &c) { return c.previousJust50() && (c.N > c.limit || c.just50()); }, Nothing, Nothing, Up},
    {[](const C &c) { return c.previousJust50() && c.N < 50; }, moveTo(Fifty, FiftyCrossing), drawTo(N, Depth), Down},
    {[](const C &c) { return c.previousJust50(); }, moveTo(N, Depth), Nothing, Down},
    {[](const C &c) { return c.just50() && c.pN <= 49 && c.penDown; }, drawTo(Fifty, FiftyCrossing), Nothing, Up},
    {[](const C &c) { return c.just50(); }, Nothing, Nothing, Up},
};

constexpr TLineRule Just50FixedRules[] = {
    {[](const C &c) { return c.previousAbove() && c.N < c.limit && c.blows == 50 && c.N == 50 && c.pBlows == 50; },
     moveTo(Fifty, Depth), Nothing, Down},
    {[](const C &c) { return c.previousAbove() && c.N < c.limit && c.blows == 50 && c.N == 50; },
     moveTo(Limit, PreviousLowered), drawTo(Fifty, Depth), Down},
    {[](const C &c) { return c.previousAbove() && c.N < c.limit && c.blows == 50 && c.N >= 51; }, Nothing, Nothing,
     Up},
    {[](const C &c) { return c.previousAbove() && c.N < c.limit && c.pBlows == 50 && c.N < 50; },
     moveTo(Fifty, PreviousLowered), drawTo(N, Depth), Down},
    {[](const C &c) { return c.previousAbove() && c.N < c.limit && c.pBlows == 50; }, moveTo(N, Depth), Nothing,
     Down},
    {[](const C &c) { return c.previousAbove() && c.N < c.limit; }, moveTo(Limit, PreviousLowered),
     drawTo(N, Depth), Down},
    {[](const C &c) { return c.previousAbove() && c.blows != 50 && c.N == c.limit; }, moveTo(Limit, Depth),
     Nothing, Down},
    {[](const C &c) { return c.previousAbove(); }, Nothing, Nothing, Up},
    {[](const C &c) { return c.N > c.limit && c.penDown && c.blows == 50 && c.pN < 50; }, drawTo(Fifty, Raised),
     Nothing, Up},
    {[](const C &c) { return c.N > c.limit && c.penDown && c.blows != 50; }, drawTo(Limit, Raised), Nothing, Up},
    {[](const C &c) { return c.N > c.limit; }, Nothing, Nothing, Up},
    {[](const C &c) { return !c.just50(); }, continueTo(N, Depth), Nothing, Down},
    {[](const C &c) { return c.penDown && c.pN < 50; }, drawTo(Fifty, Raised), Nothing, Up},
    {[](const C &) { return true; }, Nothing, Nothing, Up},
};

const TLineRule &ruleFor(const TLineCase &c, std::span<const TLineRule> rules, std::span<const TLineRule> otherwise)
{
    for (const TLineRule &rule : rules) {
        if (rule.holds(c))
            return rule;
    }
    for (const TLineRule &rule : otherwise) {
        if (rule.holds(c))
            return rule;
    }
    return otherwise.back();
}

qint32 negated(qint32 n)
{
    return n == std::numeric_limits<qint32>::min() ? std::numeric_limits<qint32>::max() : -n;
}

} // namespace sptline

struct TSPTLinePass
{
    std::span<const sptline::TLineRule> rules;
    std::span<const sptline::TLineRule> otherwise; // the rules of the pass this one builds on; every case holds in one
    bool just50 = false;                   // marks the tests stopped at 50 blows for the point pass
};

namespace sptline {

constexpr TSPTLinePass NormalPass{{}, NormalRules};
constexpr TSPTLinePass FixedPass{{}, FixedRules};
constexpr TSPTLinePass LimitPass{{}, LimitRules};
constexpr TSPTLinePass Just50NormalPass{Just50NormalRules, NormalRules, true};
constexpr TSPTLinePass Just50FixedPass{{}, Just50FixedRules, true};
constexpr TSPTLinePass Just50LimitPass{Just50LimitRules, LimitRules, true};

// The pass of the over50 mode; a value without a name joins as "normal".
const TSPTLinePass &passFor(ecSPTOver50 mode, const TSPTLinePass &normal, const TSPTLinePass &fixed,
                            const TSPTLinePass &limit)
{
    return mode == SPTOver50Limit ? limit : mode == SPTOver50Fixed ? fixed : normal;
}

} // namespace sptline

void TBasicDrawSPTGraph::DrawLines(std::vector<TSPTGraphPoint> &points, int limit, const TDepth &bottom)
{
    runLinePass(points, limit, bottom,
                sptline::passFor(mSetting.over50.value, sptline::NormalPass, sptline::FixedPass, sptline::LimitPass));
    PlotPoints(points, limit);
}

void TBasicDrawSPTGraph::DrawLinesJust50(std::vector<TSPTGraphPoint> &points, int limit, const TDepth &bottom)
{
    runLinePass(points, limit, bottom,
                sptline::passFor(mSetting.over50.value, sptline::Just50NormalPass, sptline::Just50FixedPass,
                                 sptline::Just50LimitPass));
    PlotPointsWithNegative(points, limit);
}

void TBasicDrawSPTGraph::DrawLinesNormal(std::vector<TSPTGraphPoint> &points, int limit, const TDepth &bottom)
{
    runLinePass(points, limit, bottom, sptline::NormalPass);
}

void TBasicDrawSPTGraph::DrawLinesFixed(std::vector<TSPTGraphPoint> &points, int limit, const TDepth &bottom)
{
    runLinePass(points, limit, bottom, sptline::FixedPass);
}

void TBasicDrawSPTGraph::DrawLinesLimit(std::vector<TSPTGraphPoint> &points, int limit, const TDepth &bottom)
{
    runLinePass(points, limit, bottom, sptline::LimitPass);
}

void TBasicDrawSPTGraph::DrawLinesJust50Normal(std::vector<TSPTGraphPoint> &points, int limit, const TDepth &bottom)
{
    runLinePass(points, limit, bottom, sptline::Just50NormalPass);
}

void TBasicDrawSPTGraph::DrawLinesJust50Fixed(std::vector<TSPTGraphPoint> &points, int limit, const TDepth &bottom)
{
    runLinePass(points, limit, bottom, sptline::Just50FixedPass);
}

void TBasicDrawSPTGraph::DrawLinesJust50Limit(std::vector<TSPTGraphPoint> &points, int limit, const TDepth &bottom)
{
    runLinePass(points, limit, bottom, sptline::Just50LimitPass);
}

// The pass starts at N 0 on depth 0 and ends at the first point below bottom. A test without data (0 blows in
// 0 mm, or one the graph leaves out) lifts the pen and is otherwise passed over.
void TBasicDrawSPTGraph::runLinePass(std::vector<TSPTGraphPoint> &points, int limit, const TDepth &bottom,
                                     const TSPTLinePass &pass)
{
    using namespace sptline;
    // The fixed pitch on paper, whatever the scale.
    const std::int64_t pitch = IsNoValue(mSetting.fix_pitch.value) ? 0 : mSetting.fix_pitch.value;
    const std::int64_t off = pitch * 100 / mScale;

    qint32 pN = 0;
    qint32 pBlows = 0;
    TMeter previousDepth(0);
    bool penDown = false;
    mDrawIF->MoveTo(mOriginX, TMeter(0));
    for (TSPTGraphPoint &point : points) {
        if (point.depth > bottom)
            break;
        if ((point.blows == 0 && point.penetration == 0) || point.depth.IsEmpty() || hasNoData(point)) {
            penDown = false;
            continue;
        }
        const TLineCase c{point.N, pN, limit, point.blows, pBlows, penDown};
        // Where the line between the two points crosses the value v; the rules ask only where they lie on
        // either side of it.
        const auto crossing = [&](double v) {
            if (c.pN == c.N)
                return TMeter(point.depth.value);
            const double depth = point.depth.value;
            return TMeter(qint32(std::trunc(depth + (previousDepth.value - depth) * (v - c.N) / (double(c.pN) - c.N))));
        };
        const auto stepTo = [&](const TStep &step) {
            if (step.kind == TStepKind::None)
                return;
            const int x = step.across == N ? xOf(c.N) : xOf(step.across == Limit ? limit : 50);
            TMeter y = point.depth;
            if (step.down == LimitCrossing)
                y = crossing(limit);
            else if (step.down == FiftyCrossing)
                y = crossing(50);
            else if (step.down == PreviousLowered)
                y = mDrawIF->ToMeter(previousDepth, held(off));
            else if (step.down == Raised)
                y = mDrawIF->ToMeter(point.depth, held(-off));
            if (step.kind == TStepKind::Draw || (step.kind == TStepKind::Continue && penDown))
                mDrawIF->LineTo(x, y);
            else
                mDrawIF->MoveTo(x, y);
        };
        const TLineRule &rule = ruleFor(c, pass.rules, pass.otherwise);
        stepTo(rule.first);
        stepTo(rule.second);
        if (rule.pen != TPen::Unchanged)
            penDown = rule.pen == Down;

        pN = point.N;
        pBlows = point.blows;
        previousDepth = point.depth;
        if (pass.just50 && point.blows == 50 && point.penetration <= 299)
            point.N = negated(point.N);
    }
}

} // namespace zandrel::draw
