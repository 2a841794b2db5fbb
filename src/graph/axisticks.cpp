/*
 * Works out where the ticks of an axis lie and how wide their labels get. ComputeTicks expresses
 * direction and inversion as a start and a signed length, then lets the logarithmic or the linear
 * helper fill the primary ticks and the auxiliary positions. MaxTickLabelWidth needs no positions:
 * it lists the label values from the stored range, measures their texts and scales the widest to
 * the font height. Both paths check the tick count before they build a list.
 */
#include "graph/basicgraph.h"

#include "graph/textmeasure.h"
#include "graph/ticklabels.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace zandrel::graph {

namespace {

// Every count below is compared as "not within", so that a range or step that is not a number is refused too.
bool withinTickCount(double count)
{
    return count <= MaximumTickCount;
}

bool logarithmicTicks(double start, double length, const TAxis &axis, std::vector<TPrimaryTick> &primary,
                      std::vector<double> &auxiliary)
{
    const double lo = std::floor(std::log10(axis.range_min));
    const double hi = std::floor(std::log10(axis.range_max));
    if (!(hi > lo))
        return false;
    const double decades = hi - lo;
    // Checked before the casts to int: the infinite lo of a range starting at 0 is refused here. 1
    // to 1000 needs 4 primary and 24 auxiliary ticks, 28 in all.
    if (!withinTickCount(decades + 1 + 8 * decades))
        return false;
    const double decade = length / decades;
    const int first = int(lo);
    const int last = int(hi);
    for (int k = first; k <= last; ++k) {
        const double position = start + decade * (k - first);
        primary.push_back({std::pow(10.0, k), position});
        if (k == last)
            break;
        // m times the power of ten lies log10(m) into the decade: at 100 units per decade, 2
        // stands at 30.1 and 5 at 69.9.
        for (int m = 2; m <= 9; ++m)
            auxiliary.push_back(position + decade * std::log10(double(m)));
    }
    return true;
}

// True when a primary tick lies within one drawing unit of position. The ticks are evenly spaced by step, so only
// the two around the auxiliary's value offset can be nearest (the one beyond the last is looked at as well).
bool nearPrimary(const std::vector<TPrimaryTick> &primary, double valueOffset, double step, double position)
{
    const double estimate = std::floor(valueOffset / step);
    for (double i = estimate - 1; i <= estimate + 2; ++i) {
        // The bounds are tested on the double, because estimate - 1 can be negative and must not
        // be cast to an index.
        if (i >= 0 && i < double(primary.size()) && std::abs(position - primary[std::size_t(i)].position) <= 1)
            return true;
    }
    return false;
}

bool linearTicks(double start, double length, const TAxis &axis, std::vector<TPrimaryTick> &primary,
                 std::vector<double> &auxiliary)
{
    const double step = axis.primary_step.value;
    if (!(step > DBL_EPSILON))
        return false;
    const double minimum = axis.range_min;
    const double span = axis.range_max - minimum;
    if (!(span > DBL_EPSILON))
        return false;
    // 0 to 10 by 3 gives trunc(4.33) = 4 ticks: 0, 3, 6 and 9.
    const double count = std::trunc(span / step + 1);
    const double auxiliaryStep = axis.auxiliary_step.value;
    const bool withAuxiliary = auxiliaryStep > DBL_EPSILON;
    const double auxiliaryCount = withAuxiliary ? std::trunc(span / auxiliaryStep) + 1 : 0;
    // The extra 1 leaves room for the closing tick that may be added below.
    if (!withinTickCount(count + 1 + auxiliaryCount))
        return false;

    // Takes the sign of length: -6400 over a span of 10 gives -640, so a value 2 above the minimum
    // lies at start - 1280.
    const double unit = length / span;
    const int n = int(count);
    for (int i = 0; i < n; ++i)
        primary.push_back({minimum + i * step, start + unit * i * step});
    // The last tick lost to rounding: 0.3 / 0.1 is 2.9999999999999996.
    if ((minimum + n * step) - axis.range_max <= step * 0.01)
        primary.push_back({minimum + n * step, start + unit * n * step});

    if (!withAuxiliary)
        return true;
    // 0 to 10 by 0.2 gives 51 candidates, j = 0 to 50. With a primary step of 1, the 11 that fall
    // on primary ticks are dropped.
    const int m = int(auxiliaryCount) - 1;
    for (int j = 0; j <= m; ++j) {
        const double position = start + unit * auxiliaryStep * j;
        if (!nearPrimary(primary, auxiliaryStep * j, step, position))
            auxiliary.push_back(position);
    }
    return true;
}

} // namespace

bool TBasicGraph::ComputeTicks(double x0, double y0, TAxis &axis, std::vector<TPrimaryTick> &primary,
                               std::vector<double> &auxiliary, bool horizontal) const
{
    primary.clear();
    auxiliary.clear();
    double start = horizontal ? x0 : y0;
    double length = horizontal ? double(graph_size.x) : -double(graph_size.y);
    // The minimum moves to the opposite end: a vertical axis from 6900 with length -6400 becomes
    // one from 500 with length 6400.
    if (axis.invert_axis.value) {
        start += length;
        length = -length;
    }
    bool computed = false;
    if (axis.log_scale.value) {
        // Writes to the axis, and widens the range to whole decades so that the first power of ten
        // falls on start.
        axis.UpdateRange();
        computed = logarithmicTicks(start, length, axis, primary, auxiliary);
    } else {
        computed = linearTicks(start, length, axis, primary, auxiliary);
    }
    if (!computed) {
        primary.clear();
        auxiliary.clear();
    }
    return computed;
}

namespace {

// The values whose labels the layout measures, from the stored range; empty when there are none or too many.
std::vector<double> labelValues(const TAxis &axis)
{
    std::vector<double> values;
    if (axis.log_scale.value) {
        const double lo = std::floor(std::log10(axis.range_min));
        const double hi = std::floor(std::log10(axis.range_max));
        if (!(hi - lo + 1 <= MaximumTickCount))
            return values;
        // A range within one decade still gives its one value here, though ComputeTicks refuses
        // it.
        for (int k = int(lo); k <= int(hi); ++k)
            values.push_back(std::pow(10.0, k));
        return values;
    }
    const double step = axis.primary_step.value;
    if (!(step > DBL_EPSILON))
        return values;
    const double last = std::trunc((axis.range_max - axis.range_min) / step);
    if (!(last >= 0 && last + 1 <= MaximumTickCount))
        return values;
    for (int i = 0; i <= int(last); ++i)
        values.push_back(axis.range_min + i * step);
    return values;
}

} // namespace

int TBasicGraph::MaxTickLabelWidth(const TTextMeasure &measure, const TAxis &axis, int fontHeight) const
{
    const std::vector<double> values = labelValues(axis);
    const int referenceHeight = measure.ReferenceHeight();
    if (values.empty() || referenceHeight <= 0)
        return 0;
    // Decided once from the first and last value, so that all labels are measured in the same
    // form.
    const bool exponent = usesExponentLabels(axis, values.front(), values.back());
    int widest = 0;
    for (const double value : values)
        widest = std::max(widest, measure.TextWidth(measuredTickLabelText(axis, value, exponent)));
    // Multiplied as double before dividing: a width of 300 at reference height 100 becomes 846 for
    // a font height of 282.
    return toInt(double(fontHeight) * widest / referenceHeight);
}

} // namespace zandrel::graph
