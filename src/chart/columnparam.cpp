/*
 * Holds one graph's range as scaled integers and divides it into gauge steps. The getters apply
 * the clamped decimals, while UpdateSteps works on the raw integers, so changing subdecimals alone
 * does not alter the steps.
 */
#include "chart/columnparam.h"

#include "foundation/values/novalue.h"

#include <algorithm>

namespace graph_::grundora_graph {

TColumnParam::TColumnParam(const QString &key, ecColumnType type)
    : TSettingGroup(key)
    , type(QStringLiteral("type"), type)
    , subdecimals(QStringLiteral("subdecimals"), 0)
    , min(QStringLiteral("min"), 0)
    , max(QStringLiteral("max"), 100)
    , step_max(QStringLiteral("step_max"), 100)
    , step(QStringLiteral("step"), 20)
{
}

std::uint16_t TColumnParam::Decimals() const
{
    return std::uint16_t(std::clamp(subdecimals.value, 0, zandrel::MaxDecimals));
}

zandrel::TFixFloat TColumnParam::GetMin() const
{
    return zandrel::TFixFloat(Decimals(), min.value);
}

zandrel::TFixFloat TColumnParam::GetMax() const
{
    return zandrel::TFixFloat(Decimals(), max.value);
}

// Worked out in 64 bits: ends and line counts come from files.
void TColumnParam::UpdateSteps(qint32 lineCount)
{
    // A count of -1 would make the divisor below zero.
    if (zandrel::IsNoValue(min.value) || zandrel::IsNoValue(max.value) || lineCount == -1)
        return;
    const std::int64_t steps = std::int64_t(lineCount) + 1;
    // With 0 to 100, 4 lines give step 20 and step_max 100; 2 lines give 33 and 99, short of max.
    const std::int64_t newStep = (std::int64_t(max.value) - min.value) / steps;
    const std::int64_t newStepMax = min.value + steps * newStep;
    // Both results are tested before either is stored, so step and step_max stay a matching pair.
    if (!zandrel::fitsStoredInt(newStep) || !zandrel::fitsStoredInt(newStepMax))
        return;
    step.value = qint32(newStep);
    step_max.value = qint32(newStepMax);
}

} // namespace graph_::grundora_graph
