/*
 * Keeps a pattern's commands in the order added and tells whether a number it needs is the empty
 * integer.
 */
#include "classification/hachpattern.h"

#include "foundation/values/novalue.h"

#include <algorithm>

void THachPattern::AddCommand(const THachCommand &command)
{
    commands.push_back(command);
}

const THachCommand &THachPattern::GetCommand(qint32 index) const
{
    Q_ASSERT(index >= 0 && size_t(index) < commands.size());
    return commands[size_t(index)];
}

qint32 THachPattern::CommandCount() const
{
    return qint32(commands.size());
}

bool THachPattern::HoldsNoValue() const
{
    const auto none = [](qint32 value) { return value == zandrel::NoValueInt; };
    // The tile numbers and commands of a reference are passed over, so an empty moveX there does
    // not count.
    if (referFlag)
        return none(refer);
    const std::array<qint32, 5> own{offsetX, offsetY, moveX, moveY, slide};
    // Tests the whole of numbers whatever the command's type.
    const auto commandHoldsNone = [&](const THachCommand &command) {
        return std::any_of(command.numbers.begin(), command.numbers.end(), none);
    };
    return std::any_of(own.begin(), own.end(), none) || std::any_of(commands.begin(), commands.end(), commandHoldsNone);
}
