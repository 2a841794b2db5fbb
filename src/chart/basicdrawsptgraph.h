#pragma once

#include "chart/sptgraphsetting.h"
#include "foundation/values/meter.h"

#include <QString>

#include <cstdint>
#include <vector>

struct TSPTGraphPoint;

namespace zandrel {
class TDepth;
class TDrawIF;
class TSPT;
} // namespace zandrel

namespace zandrel::draw {

// The rules of one line pass, defined with the passes.
struct TSPTLinePass;

// The N values of one boring's penetration tests as a depth-down graph: a circle per test at its depth and N,
// joined in list order by a line, with an arrow for a test beyond the graph's limit (50, or 60) and, on a 60
// graph, for a test stopped at 50 blows. x is in model units (N 0 at the x origin); depths go to the facade as
// TMeter values, which it maps with its own scale.
//
// Draw writes into the caller's point list: the just-50 passes negate N, and a refusal (blows over an empty
// penetration) is stored as no penetration (N 1500). Every drawing needs a freshly built list.
class TBasicDrawSPTGraph
{
public:
    explicit TBasicDrawSPTGraph(int arrowHead);
    virtual ~TBasicDrawSPTGraph();
    TBasicDrawSPTGraph(const TBasicDrawSPTGraph &) = delete;
    TBasicDrawSPTGraph &operator=(const TBasicDrawSPTGraph &) = delete;

    // Label width per character = textHeight / 2; maximum is the N at the graph's right edge (60, else 50). A
    // scale below 1 counts as 100.
    virtual void Setup(TDrawIF *draw, int scale, bool millimetres, int textHeight, bool showLabels, int maximum,
                       const TSPTGraphSetting &setting);
    // Stores both and works out x per N from the graph width; returns the maximum, 50 or 60.
    int SetScale(int labelWidth, int direction);
    // Nothing without a facade, a point or a point with a depth.
    void Draw(std::vector<TSPTGraphPoint> &points, int limit);

    // The line passes: joining the points down to bottom, then the point pass with the same limit.
    void DrawLines(std::vector<TSPTGraphPoint> &points, int limit, const TDepth &bottom);
    void DrawLinesJust50(std::vector<TSPTGraphPoint> &points, int limit, const TDepth &bottom);
    void DrawLinesNormal(std::vector<TSPTGraphPoint> &points, int limit, const TDepth &bottom);
    void DrawLinesFixed(std::vector<TSPTGraphPoint> &points, int limit, const TDepth &bottom);
    void DrawLinesLimit(std::vector<TSPTGraphPoint> &points, int limit, const TDepth &bottom);
    void DrawLinesJust50Normal(std::vector<TSPTGraphPoint> &points, int limit, const TDepth &bottom);
    void DrawLinesJust50Fixed(std::vector<TSPTGraphPoint> &points, int limit, const TDepth &bottom);
    void DrawLinesJust50Limit(std::vector<TSPTGraphPoint> &points, int limit, const TDepth &bottom);

    // The whole label as the first line, an empty second one.
    virtual void SplitLabel(const QString &label, QString &first, QString &second);
    // A symbol per point: a circle, or an arrow beyond the limit.
    virtual void PlotPoints(const std::vector<TSPTGraphPoint> &points, int limit);
    // As PlotPoints; a point the just-50 pass marked (N below 0) is an arrow at N 50.
    virtual void PlotPointsWithNegative(const std::vector<TSPTGraphPoint> &points, int limit);
    // MakeSPTText with this drawer's millimetre flag and settings.
    virtual QString GetResultText(const TSPT &test);

    // A circle at (x, depth) and, when labels are on, the label on the side it fits; distance is the point's
    // distance from N 0.
    void PlotOne(int x, const TMeter &depth, const QString &label, int distance);
    // A point beyond the limit at x: an arrow as the settings say, with a circle on the limit line in the
    // "limit" mode.
    void PlotOver(int x, const TMeter &depth, const QString &label);

protected:
    TDrawIF *mDrawIF = nullptr;
    int mScale = 100;
    int mTextHeight = 7;
    int mCharacterWidth = 120;
    int mArrowHead;
    int mLabelWidth;
    int mGraphWidth;
    bool mMillimetres = false;
    int mMaximum = 50;
    int mDirection = 1;   // 1: the graph lies right of the x origin, 0: left of it
    int mSign = 1;        // multiplies every horizontal offset and the x per N
    int mOriginX = 0;     // x of N 0
    double mScaledXPerN = 0;
    double mXPerN = 0;
    bool mShowLabels = false;
    int mRightAlignment = 17; // a label right of its point: left-aligned, centred on the depth
    int mLeftAlignment = 20;  // a label left of its point: right-aligned, centred on the depth
    TSPTGraphSetting mSetting;

private:
    // The x of N v.
    int xOf(double v) const;
    // An offset position held within what the facade takes.
    int held(std::int64_t v) const;
    TMeter shallower(const TMeter &depth, std::int64_t offset) const;
    void drawLabel(int x, const TMeter &depth, int alignment, const QString &text);
    void runLinePass(std::vector<TSPTGraphPoint> &points, int limit, const TDepth &bottom, const TSPTLinePass &pass);
};

} // namespace zandrel::draw
