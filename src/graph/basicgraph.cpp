#include "graph/basicgraph.h"

#include "graph/drawingint.h"

#include <cmath>

namespace zandrel::graph {

TBasicGraph::TBasicGraph(const QString &key)
    : TSettingGroup(key)
    , org(QStringLiteral("org"), 0, 0)
    , size(QStringLiteral("size"), 10000, 7500)
    , graph_pos_type(QStringLiteral("graph_pos_type"), GraphPosAutomatic)
    , graph_org(QStringLiteral("graph_org"), 800, 6900)
    , graph_size(QStringLiteral("graph_size"), 8700, 6400)
    , title(QStringLiteral("title"))
    , axis_font(QStringLiteral("axis_font"))
    , axis_label_font(QStringLiteral("axis_label_font"))
    , vert_axis_scale(QStringLiteral("vert_axis_scale"), true, false)
    , horz_axis_scale(QStringLiteral("horz_axis_scale"), false, true)
    , legend(QStringLiteral("legend"))
    , show_border(QStringLiteral("show_border"), true)
    , border_style(QStringLiteral("border_style"))
    , show_background(QStringLiteral("show_background"), false)
    , background_color(QStringLiteral("background_color"), ColorWhite)
    , clip(QStringLiteral("clip"), false)
{
    axis_font.SetPoint(8);
    axis_label_font.SetPoint(9);
}

TBasicGraph::TBasicGraph(const TBasicGraph &other) = default;
TBasicGraph &TBasicGraph::operator=(const TBasicGraph &other) = default;
TBasicGraph::~TBasicGraph() = default;

TBasicGraph &TBasicGraph::AssignValues(const TBasicGraph &other)
{
    return *this = other;
}

std::shared_ptr<TBasicGraph> TBasicGraph::Clone() const
{
    return std::make_shared<TBasicGraph>(*this);
}

void TBasicGraph::SetOrigin(int x, int y)
{
    org.x = x;
    org.y = y;
    UpdateTransform();
}

void TBasicGraph::SetDrawIF(TDrawIF *draw)
{
    mDrawIF = draw;
    UpdateTransform();
}

// A horizontal scale_side outside left_top selects the bottom axis (never no axis), so the selection is always
// complete and UpdateTransform below does not come back here.
void TBasicGraph::SelectScales()
{
    mHorzAxisRole = horz_axis_scale.scale_side.value == GraphItemLeftTop ? GraphItemLeftTop : GraphItemRightBottom;
    mVertAxisRole = vert_axis_scale.scale_side.value == GraphItemRightBottom ? GraphItemRightBottom : GraphItemLeftTop;
    UpdateTransform();
}

namespace {

TAxis *axisInRole(TAxisScale &pair, ecGraphItemPos role)
{
    switch (role) {
    case GraphItemLeftTop:
        return &pair.left_top_axis;
    case GraphItemRightBottom:
        return &pair.right_bottom_axis;
    default:
        return nullptr;
    }
}

} // namespace

TAxis *TBasicGraph::horzAxis()
{
    return axisInRole(horz_axis_scale, mHorzAxisRole);
}

TAxis *TBasicGraph::vertAxis()
{
    return axisInRole(vert_axis_scale, mVertAxisRole);
}

double TBasicGraph::plotCornerX() const
{
    return double(org.x) + graph_org.x;
}

double TBasicGraph::plotCornerY() const
{
    return double(org.y) + graph_org.y;
}

int TBasicGraph::toInt(double value) const
{
    return drawingInt(value, mDrawIF);
}

namespace {

// The minimum and the drawing units per value unit (per decade when logarithmic) of one axis.
void axisMapping(const TAxis &axis, double length, double &minimum, double &factor)
{
    const bool logarithmic = axis.log_scale.value;
    minimum = logarithmic ? std::log10(axis.range_min) : axis.range_min;
    const double span = (logarithmic ? std::log10(axis.range_max) : axis.range_max) - minimum;
    factor = span == 0 ? 0 : length / span;
}

} // namespace

// The stored ranges are used as they are: a changed min/max maps stale until a read or UpdateRange. The axes are
// selected before anything is computed: the selection runs this computation once itself, and an inverted axis
// must not move the origin of that run a second time.
void TBasicGraph::UpdateTransform()
{
    if (!horzAxis() || !vertAxis())
        SelectScales();
    mOriginX = plotCornerX();
    mOriginY = plotCornerY();
    const TAxis &horizontal = *horzAxis();
    const TAxis &vertical = *vertAxis();
    mHorzLog = horizontal.log_scale.value;
    mVertLog = vertical.log_scale.value;
    axisMapping(horizontal, graph_size.x, mHorzMin, mHorzFactor);
    axisMapping(vertical, graph_size.y, mVertMin, mVertFactor);
    mVertFactor = -mVertFactor; // values grow upwards on the page
    if (horizontal.invert_axis.value) {
        mOriginX += graph_size.x;
        mHorzFactor = -mHorzFactor;
    }
    if (vertical.invert_axis.value) {
        mOriginY -= graph_size.y;
        mVertFactor = -mVertFactor;
    }
}

bool TBasicGraph::ValueToX(double value, double &x) const
{
    if (mHorzLog) {
        if (!(value > 0))
            return false;
        value = std::log10(value);
    }
    x = (value - mHorzMin) * mHorzFactor + mOriginX;
    return true;
}

bool TBasicGraph::ValueToY(double value, double &y) const
{
    if (mVertLog) {
        if (!(value > 0))
            return false;
        value = std::log10(value);
    }
    y = (value - mVertMin) * mVertFactor + mOriginY;
    return true;
}

bool TBasicGraph::mapped(double x, double y, int &drawX, int &drawY) const
{
    double mappedX = 0;
    double mappedY = 0;
    if (!ValueToX(x, mappedX) || !ValueToY(y, mappedY))
        return false;
    drawX = toInt(mappedX);
    drawY = toInt(mappedY);
    return true;
}

} // namespace zandrel::graph
