#include "chart/basicdrawsptgraph.h"

#include "chart/sptgraphpoint.h"
#include "chart/spttext.h"
#include "draw/drawif.h"
#include "graph/drawingint.h"

#include <algorithm>

namespace zandrel::draw {

namespace {

// A test the graph leaves out altogether: one without data, or one without a depth to stand at.
bool isLeftOut(const TSPTGraphPoint &point)
{
    return point.depth.IsEmpty() || hasNoData(point);
}

// A refusal is drawn as what it is: no penetration at all.
void storeRefusals(std::vector<TSPTGraphPoint> &points)
{
    for (TSPTGraphPoint &point : points) {
        if (isRefusal(point)) {
            point.penetration = 0;
            point.convertedN = 1500.0;
            point.N = 1500;
        }
    }
}

} // namespace

TBasicDrawSPTGraph::TBasicDrawSPTGraph(int arrowHead)
    : mArrowHead(arrowHead)
    , mLabelWidth(NoValueInt)
    , mGraphWidth(NoValueInt)
{
}

TBasicDrawSPTGraph::~TBasicDrawSPTGraph() = default;

void TBasicDrawSPTGraph::Setup(TDrawIF *draw, int scale, bool millimetres, int textHeight, bool showLabels,
                               int maximum, const TSPTGraphSetting &setting)
{
    mDrawIF = draw;
    // Depths are divided by the scale; the chart's own rule for an unusable one.
    mScale = scale < 1 ? 100 : scale;
    mMillimetres = millimetres;
    mTextHeight = textHeight;
    mShowLabels = showLabels;
    mMaximum = maximum;
    mCharacterWidth = textHeight / 2;
    mSetting.Assign(setting);
}

int TBasicDrawSPTGraph::SetScale(int labelWidth, int direction)
{
    mLabelWidth = labelWidth;
    mDirection = direction;
    mMaximum = mMaximum == 60 ? 60 : 50;
    mXPerN = double(mGraphWidth) / mMaximum;
    mScaledXPerN = mXPerN * mSign;
    return mMaximum;
}

// The last point with a depth is the bottom of the clip rectangle and of the line pass; points without one are
// left out, so that they do not pull the bottom to the empty depth.
void TBasicDrawSPTGraph::Draw(std::vector<TSPTGraphPoint> &points, int limit)
{
    if (!mDrawIF)
        return;
    const auto last = std::find_if(points.rbegin(), points.rend(),
                                   [](const TSPTGraphPoint &point) { return !point.depth.IsEmpty(); });
    if (last == points.rend())
        return;
    storeRefusals(points);
    const TDepth bottom = last->depth;

    const int bottomY = bottom.value / mScale;
    const std::int64_t right = std::int64_t(mOriginX) + (mDirection == 1 ? mLabelWidth : 0);
    const std::int64_t left = std::int64_t(mOriginX) - (mDirection == 1 ? 0 : mLabelWidth);
    mDrawIF->SetClipRect({held(left), 0, held(right), bottomY});
    mDrawIF->SetFontHeight(mTextHeight);
    mDrawIF->SetPenColor(mSetting.color.color);

    // A 60 graph in the "over50" mode has no drawing of its own: it draws as "ssl60" rather than not at all.
    const ecSPT60Line sixtyLine = mMaximum == 60 ? mSetting.sixty_line.value : SPT60LineSSL60;
    if (sixtyLine == SPT60LineJust50)
        DrawLinesJust50(points, limit, bottom);
    else if (sixtyLine == SPT60LineSSL50)
        DrawLines(points, 50, bottom);
    else
        DrawLines(points, limit, bottom);
}

void TBasicDrawSPTGraph::SplitLabel(const QString &label, QString &first, QString &second)
{
    first = label;
    second.clear();
}

void TBasicDrawSPTGraph::PlotPoints(const std::vector<TSPTGraphPoint> &points, int limit)
{
    for (const TSPTGraphPoint &point : points) {
        if (isLeftOut(point))
            continue;
        if (point.N > limit)
            PlotOver(xOf(limit), point.depth, point.label);
        else
            PlotOne(xOf(point.N), point.depth, point.label, graph::drawingInt(point.N * mXPerN, mDrawIF));
    }
}

void TBasicDrawSPTGraph::PlotPointsWithNegative(const std::vector<TSPTGraphPoint> &points, int limit)
{
    for (const TSPTGraphPoint &point : points) {
        if (isLeftOut(point))
            continue;
        if (point.N < 0)
            PlotOver(xOf(50), point.depth, point.label);
        else if (point.N > limit)
            PlotOver(xOf(limit), point.depth, point.label);
        else
            PlotOne(xOf(point.N), point.depth, point.label, graph::drawingInt(point.N * mXPerN, mDrawIF));
    }
}

QString TBasicDrawSPTGraph::GetResultText(const TSPT &test)
{
    return MakeSPTText(test, mMillimetres, mSetting);
}

// The label goes right of the point when the point lies in the left half or the text still fits before the
// label width ends.
void TBasicDrawSPTGraph::PlotOne(int x, const TMeter &depth, const QString &label, int distance)
{
    mDrawIF->Circle(x, depth, mSetting.circle_size.value, true);
    if (!mShowLabels)
        return;
    const std::int64_t textEnd = std::int64_t(distance) + label.size() * std::int64_t(mCharacterWidth) + 100;
    if (2 * std::int64_t(distance) < mLabelWidth || textEnd <= mLabelWidth)
        drawLabel(held(x + 100 * std::int64_t(mSign)), depth, mRightAlignment, label);
    else
        drawLabel(held(x - 100 * std::int64_t(mSign)), depth, mLeftAlignment, label);
}

void TBasicDrawSPTGraph::PlotOver(int x, const TMeter &depth, const QString &label)
{
    const std::int64_t sign = mSign;
    const std::int64_t circle = mSetting.circle_size.value;
    std::int64_t anchor = x;
    std::int64_t start = x;
    if (mSetting.over50.value == SPTOver50Limit) {
        PlotOne(x, depth, QString(), 0);
        anchor = x - circle * sign;
        start = x + (circle - 50) * sign;
    }
    const std::int64_t head = mArrowHead;
    const ecSPTArrow arrow = mSetting.arrow.value;
    if (arrow == SPTArrowNone) {
        drawLabel(held(anchor), depth, mLeftAlignment, label);
    } else if (arrow == SPTArrowInside) {
        mDrawIF->MoveTo(held(anchor - 200 * sign), depth);
        mDrawIF->LineTo(held(anchor), depth);
        mDrawIF->LineTo(held(anchor - head * sign), shallower(depth, head));
        drawLabel(held(anchor - 200 * sign), depth, mLeftAlignment, label);
    } else {
        // Any other value draws as "outside", the name it is stored under.
        const std::int64_t tip = start + 200 * sign;
        mDrawIF->MoveTo(held(start), depth);
        mDrawIF->LineTo(held(tip), depth);
        mDrawIF->LineTo(held(tip - head * sign), shallower(depth, head));
        if (!mShowLabels)
            return;
        QString first;
        QString second;
        SplitLabel(label, first, second);
        drawLabel(held(anchor), depth, mLeftAlignment, first);
        if (!second.isEmpty())
            drawLabel(held(tip - 150 * sign), shallower(depth, 120 + head), mRightAlignment, second);
    }
}

int TBasicDrawSPTGraph::xOf(double v) const
{
    return graph::drawingInt(v * mScaledXPerN + mOriginX, mDrawIF);
}

int TBasicDrawSPTGraph::held(std::int64_t v) const
{
    return graph::drawingInt(double(v), mDrawIF);
}

TMeter TBasicDrawSPTGraph::shallower(const TMeter &depth, std::int64_t offset) const
{
    return mDrawIF->ToMeter(depth, held(-offset));
}

void TBasicDrawSPTGraph::drawLabel(int x, const TMeter &depth, int alignment, const QString &text)
{
    if (mShowLabels)
        mDrawIF->TextOut(x, depth, alignment, text);
}

} // namespace zandrel::draw
