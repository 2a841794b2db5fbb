/*
 * Chooses between plain and exponent notation for an axis and writes its tick texts. The caller
 * passes the choice in as a flag, so one decision made from the axis ends can serve all its ticks.
 */
#include "graph/ticklabels.h"

#include "foundation/values/floattext.h"
#include "graph/axis.h"
#include "platform/numberformat.h"
#include "platform/text.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace zandrel::graph {

bool usesExponentLabels(const TAxis &axis, double first, double last)
{
    if (axis.exponential.value)
        return true;
    const double larger = std::max(std::abs(first), std::abs(last));
    const double smaller = std::min(std::abs(first), std::abs(last));
    // An end at 0 does not force exponents: from 0 to 50 neither test holds, while from -200000 to
    // 10 the larger magnitude is 200000.
    return larger >= 100000 || (smaller > DBL_EPSILON && smaller <= 0.000001);
}

QString tickLabelText(const TAxis &axis, double value, bool exponent)
{
    const int decimals = axis.sub_decimals.value;
    if (!exponent)
        return FloatToTextAuto(value, decimals, false);
    if (decimals < 0)
        return FloatToTextTrim(value, -1);
    QString text = platform::formatExponential(value, std::min(decimals, 8), 2);
    // Where the locale uses a comma, 2.50E+05 becomes 2,50E+05.
    const QChar separator = platform::localeDecimalSeparator();
    if (separator != u'.')
        text.replace(u'.', separator);
    return text;
}

QString measuredTickLabelText(const TAxis &axis, double value, bool exponent)
{
    return exponent ? FloatToTextTrim(value, axis.sub_decimals.value) : tickLabelText(axis, value, false);
}

} // namespace zandrel::graph
