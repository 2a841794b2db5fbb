#pragma once

#include "graph/axis.h"
#include "graph/scale.h"

namespace zandrel::graph {

// A pair of opposite axes and the grid between them: "left_top_axis" (the left or the top axis),
// "right_bottom_axis" (the right or the bottom axis), "scale_side" (the axis whose ticks the grid follows:
// left_top when the first axis is shown at construction, else right_bottom) and "scale".
class TAxisScale : public TSettingGroup<TAxisScale>
{
public:
    TAxisScale(const QString &key, bool showLeftTop, bool showRightBottom);

    // The two axes exchange their contents (TAxis::SwapWith); "scale_side" and "scale" stay.
    virtual void SwapAxes();

    TAxis left_top_axis;
    TAxis right_bottom_axis;
    TGraphItemPosParam scale_side;
    TScale scale;

private:
    friend class TSettingGroup<TAxisScale>;
    template <typename Self>
    static auto members(Self &self)
    {
        return memberList<Self>(self.left_top_axis, self.right_bottom_axis, self.scale_side, self.scale);
    }
};

} // namespace zandrel::graph
