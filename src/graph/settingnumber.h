#pragma once

#include "platform/numberfield.h"

#include <optional>

// What a number setting of the settings sheet states of the text typed into it, the one number rule
// (platform/numberfield.h) put to the setting: its decimals and the range it holds. The value adapters read
// every text through it; the caption is the row's, given when the row asks.
namespace zandrel::graph {

// The range a setting states; no end means any number the stored value can hold.
struct TSettingRange
{
    std::optional<double> minimum;
    std::optional<double> maximum;
    bool minimumExcluded = false;

    static TSettingRange atLeast(double minimum) { return {minimum, std::nullopt, false}; }
    static TSettingRange moreThan(double minimum) { return {minimum, std::nullopt, true}; }
};

// The setting's field: its decimals and stated range.
platform::NumberField StatedNumberField(int decimals, const TSettingRange &range);
// The same with the ends of the stored value where the setting states none (or states one beyond them). Where
// those ends are only what the stored value holds (storageEnds; not a range of the adapter's own), a refusal
// names only the end the text went beyond.
platform::NumberField StoredNumberField(int decimals, const TSettingRange &range, double lowest, double highest,
                                       bool storageEnds = true);
// Reads text against the stated field, then against what can be stored; the first refusal, else the reading
// (a number or the empty text).
platform::NumberReading ReadSettingNumber(const platform::NumberField &stated, const platform::NumberField &stored,
                                          const QString &text);

} // namespace zandrel::graph
