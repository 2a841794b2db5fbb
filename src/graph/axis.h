#pragma once

#include "foundation/params/floatparam.h"
#include "foundation/params/param.h"
#include "graph/graphenums.h"
#include "graph/paramgroup.h"
#include "graph/penparam.h"

namespace zandrel::graph {

// One axis of a chart: its look, its value range and its ticks. Members in stored order: "show", "label",
// "show_label", "unit", "show_unit", "side", "sub_decimals" (-1: automatic decimals), "exponential",
// "min_value" (0), "max_value" (10), "invert_axis", "log_scale", "type" (outer), "primary_pen", "primary_step" (1),
// "primary_width" (120), "show_auxiliary", "Auxiliary_pen", "Auxiliary_step" (0.2), "Auxiliary_width" (90); the
// three keys with the capital A are the ones stored files hold.
//
// range_min and range_max, not stored, are the range actually drawn (UpdateRange). A read in which every member
// succeeded recomputes them; a failed read (a "side" or "type" name that is not known: the value becomes 0)
// leaves them as they were.
class TAxis : public TSettingGroup<TAxis>
{
public:
    TAxis(const QString &key, bool show, ecGraphItemPos side);

    // range_min/range_max := min_value/max_value; on a logarithmic axis widened to whole decades: a maximum of
    // 0 or less gives 0.1 to 1; a minimum of 0 or less starts at 0.1, or below a maximum of 0.1 or less at the
    // largest power of ten under it; a positive minimum starts at its decade; the end is the power of ten at or
    // above the maximum.
    void UpdateRange();
    // Exchanges every stored value but "side", and the range, with other; both keep their keys and sides.
    virtual void SwapWith(TAxis &other);

    param::TParam<bool> show;
    param::TParam<QString> label;
    param::TParam<bool> show_label;
    param::TParam<QString> unit;
    param::TParam<bool> show_unit;
    TGraphItemPosParam side;
    param::TParam<qint32> sub_decimals;
    param::TParam<bool> exponential;
    param::TFloatParam min_value;
    param::TFloatParam max_value;
    param::TParam<bool> invert_axis;
    param::TParam<bool> log_scale;
    TAxisTypeParam type;
    TPenParam primary_pen;
    param::TFloatParam primary_step;
    param::TParam<qint32> primary_width;
    param::TParam<bool> show_auxiliary;
    TPenParam auxiliary_pen;
    param::TFloatParam auxiliary_step;
    param::TParam<qint32> auxiliary_width;

    double range_min = 0;
    double range_max = 0;

    // True when tick marks stand outside the plot area (type outer or both).
    bool hasOuterTicks() const { return type.value == AxisTypeOuter || type.value == AxisTypeBoth; }

private:
    friend class TSettingGroup<TAxis>;
    template <typename Self>
    static auto members(Self &self)
    {
        return memberList<Self>(self.show, self.label, self.show_label, self.unit, self.show_unit, self.side,
                                self.sub_decimals, self.exponential, self.min_value, self.max_value,
                                self.invert_axis, self.log_scale, self.type, self.primary_pen, self.primary_step,
                                self.primary_width, self.show_auxiliary, self.auxiliary_pen, self.auxiliary_step,
                                self.auxiliary_width);
    }
    bool membersRead();
};

} // namespace zandrel::graph
