#include "graph/axis.h"

#include <cmath>

namespace zandrel::graph {

namespace {
// Below this the powers of ten are no longer normal doubles; a maximum under it (or not a number) finds no
// decade and the range starts at 0, which no tick computation accepts.
constexpr int LowestDecade = -308;
} // namespace

TAxis::TAxis(const QString &key, bool show, ecGraphItemPos side)
    : TSettingGroup(key)
    , show(QStringLiteral("show"), show)
    , label(QStringLiteral("label"), QString())
    , show_label(QStringLiteral("show_label"), false)
    , unit(QStringLiteral("unit"), QString())
    , show_unit(QStringLiteral("show_unit"), false)
    , side(QStringLiteral("side"), side)
    , sub_decimals(QStringLiteral("sub_decimals"), -1)
    , exponential(QStringLiteral("exponential"), false)
    , min_value(QStringLiteral("min_value"), 0.0)
    , max_value(QStringLiteral("max_value"), 10.0)
    , invert_axis(QStringLiteral("invert_axis"), false)
    , log_scale(QStringLiteral("log_scale"), false)
    , type(QStringLiteral("type"), AxisTypeOuter)
    , primary_pen(QStringLiteral("primary_pen"), 3, 0xA5A5A5, PenSolid)
    , primary_step(QStringLiteral("primary_step"), 1.0)
    , primary_width(QStringLiteral("primary_width"), 120)
    , show_auxiliary(QStringLiteral("show_auxiliary"), false)
    , auxiliary_pen(QStringLiteral("Auxiliary_pen"), 1, 0xBFBFBF, PenSolid)
    , auxiliary_step(QStringLiteral("Auxiliary_step"), 0.2)
    , auxiliary_width(QStringLiteral("Auxiliary_width"), 90)
{
    UpdateRange();
}

bool TAxis::membersRead()
{
    UpdateRange();
    return true;
}

// The decade search is bounded: a maximum that is not a number would otherwise never end it.
void TAxis::UpdateRange()
{
    const double minimum = min_value.value;
    const double maximum = max_value.value;
    range_min = minimum;
    range_max = maximum;
    if (!log_scale.value)
        return;
    if (maximum <= 0) {
        range_min = 0.1;
        range_max = 1.0;
        return;
    }
    if (minimum <= 0) {
        range_min = 0;
        if (maximum > 0.1) {
            range_min = 0.1;
        } else {
            for (int e = -2; e >= LowestDecade; --e) {
                const double power = std::pow(10.0, e);
                if (power < maximum) {
                    range_min = power;
                    break;
                }
            }
        }
    } else {
        range_min = std::pow(10.0, std::floor(std::log10(minimum)));
    }
    range_max = std::pow(10.0, std::ceil(std::log10(maximum)));
}

void TAxis::SwapWith(TAxis &other)
{
    const TAxis mine = *this;
    const auto takeValues = [](TAxis &target, const TAxis &source) {
        const QString key = target.key;
        const ecGraphItemPos side = target.side.value;
        target = source;
        target.key = key;
        target.side.value = side;
    };
    takeValues(*this, other);
    takeValues(other, mine);
}

} // namespace zandrel::graph
