/*
 * Keeps a vector of values aligned with a table's lines by repeating each structural change of the
 * table on the vector. Positions outside the lines are ignored or clipped instead of failing.
 */
#include "platform/linevalues.h"

#include <algorithm>

namespace platform {

QVariant LineValues::value(int line) const
{
    return line >= 0 && line < count() ? mValues[static_cast<std::size_t>(line)] : QVariant();
}

void LineValues::setValue(int line, const QVariant &value)
{
    if (line >= 0 && line < count())
        mValues[static_cast<std::size_t>(line)] = value;
}

void LineValues::insertLines(int first, int count)
{
    first = std::clamp(first, 0, this->count());
    if (count > 0)
        mValues.insert(mValues.begin() + first, static_cast<std::size_t>(count), QVariant());
}

void LineValues::removeLines(int first, int count)
{
    if (first < 0 || first >= this->count() || count <= 0)
        return;
    const int last = std::min(first + count, this->count());
    mValues.erase(mValues.begin() + first, mValues.begin() + last);
}

void LineValues::moveLines(int first, int last, int destination)
{
    if (first < 0 || last < first || last >= count() || destination < 0 || destination > count())
        return;
    const auto begin = mValues.begin();
    if (destination < first)
        std::rotate(begin + destination, begin + first, begin + last + 1);
    else if (destination > last + 1)
        std::rotate(begin + first, begin + last + 1, begin + destination);
}

void LineValues::rearrange(const std::vector<int> &movedTo, int newCount)
{
    // Built apart, since targets may overlap lines not yet read. If two lines name one target, the
    // later wins; lines beyond movedTo's end are dropped.
    std::vector<QVariant> moved(static_cast<std::size_t>(std::max(newCount, 0)));
    for (std::size_t line = 0; line < movedTo.size() && line < mValues.size(); ++line) {
        if (movedTo[line] >= 0 && movedTo[line] < newCount)
            moved[static_cast<std::size_t>(movedTo[line])] = std::move(mValues[line]);
    }
    mValues = std::move(moved);
}

void LineValues::resize(int count)
{
    mValues.resize(static_cast<std::size_t>(std::max(count, 0)));
}

} // namespace platform
