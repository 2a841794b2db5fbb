#pragma once

#include "foundation/params/param.h"
#include "graph/fontparam.h"
#include "graph/graphenums.h"
#include "graph/paramgroup.h"

namespace zandrel::graph {

// The chart title: members "show" (false), "text" (""), "font" (10.5 pt, height 370), "pos" (right_bottom: the
// title stands at the foot of the chart; left_top puts it at the head). A "pos" name that is not known fails
// the read and leaves 0.
class TTitle : public TSettingGroup<TTitle>
{
public:
    explicit TTitle(const QString &key);

    param::TParam<bool> show;
    param::TParam<QString> text;
    TFontParam font;
    TGraphItemPosParam pos;

private:
    friend class TSettingGroup<TTitle>;
    template <typename Self>
    static auto members(Self &self)
    {
        return memberList<Self>(self.show, self.text, self.font, self.pos);
    }
};

} // namespace zandrel::graph
