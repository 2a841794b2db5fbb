/*
 * Builds the field descriptions a number setting is checked against and runs a text past them. The
 * stated field carries the setting's own range, the stored field narrows it to what can be kept,
 * and reading tries them in that order.
 */
#include "graph/settingnumber.h"

namespace zandrel::graph {

platform::NumberField StatedNumberField(int decimals, const TSettingRange &range)
{
    platform::NumberField field = platform::NumberField::withDecimals(QString(), decimals, range.minimum, range.maximum);
    field.minimumExcluded = range.minimumExcluded;
    return field;
}

platform::NumberField StoredNumberField(int decimals, const TSettingRange &range, double lowest, double highest,
                                       bool storageEnds)
{
    platform::NumberField field = StatedNumberField(decimals, range);
    // With lowest at -100, a stated minimum of 0 stays, while one of -200 becomes -100.
    if (!field.minimum || *field.minimum < lowest) {
        field.minimum = lowest;
        // The exclusion belonged to the stated end; lowest itself is allowed.
        field.minimumExcluded = false;
        field.storageLimited = storageEnds;
    }
    if (!field.maximum || *field.maximum > highest) {
        field.maximum = highest;
        field.storageLimited = field.storageLimited || storageEnds;
    }
    return field;
}

platform::NumberReading ReadSettingNumber(const platform::NumberField &stated, const platform::NumberField &stored,
                                          const QString &text)
{
    const platform::NumberReading reading = platform::readNumberField(stated, text);
    if (!reading.isNumber())
        return reading;
    return platform::readNumberField(stored, text);
}

} // namespace zandrel::graph
