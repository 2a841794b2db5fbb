#pragma once

#include "foundation/params/param.h"
#include "graph/paramgroup.h"
#include "graph/penparam.h"

namespace zandrel::graph {

// The grid drawn across the plot area at the ticks of one axis: "show" (true), "primary_pen" (width 3, 0xD8D8D8),
// "show_auxiliary" (false), "auxiliary_pen" (width 1, 0xF2F2F2; all lower case, unlike the axis's).
class TScale : public TSettingGroup<TScale>
{
public:
    explicit TScale(const QString &key);

    param::TParam<bool> show;
    TPenParam primary_pen;
    param::TParam<bool> show_auxiliary;
    TPenParam auxiliary_pen;

private:
    friend class TSettingGroup<TScale>;
    template <typename Self>
    static auto members(Self &self)
    {
        return memberList<Self>(self.show, self.primary_pen, self.show_auxiliary, self.auxiliary_pen);
    }
};

} // namespace zandrel::graph
