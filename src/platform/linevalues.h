#pragma once

#include <QVariant>

#include <vector>

namespace platform {

// A value per line (row or column) of a table, kept in step with its lines: an inserted line has none (an invalid
// QVariant), a removed line takes its value away, a moved or reordered line takes its value along. Reading or
// setting a line's value costs no search, whatever the number of lines.
class LineValues
{
public:
    int count() const { return static_cast<int>(mValues.size()); }
    // Invalid outside the lines.
    QVariant value(int line) const;
    // Nothing outside the lines.
    void setValue(int line, const QVariant &value);

    // count lines inserted at, or removed from, line first (clipped to the lines there are).
    void insertLines(int first, int count);
    void removeLines(int first, int count);
    // The lines first..last moved to stand before line destination (numbered as before the move), as a table
    // model's move reports it.
    void moveLines(int first, int last, int destination);
    // Every line reordered at once: the line that was at i is now at movedTo[i], or gone when that is negative or
    // past newCount; lines no old line went to have no value. newCount lines after it.
    void rearrange(const std::vector<int> &movedTo, int newCount);
    // count lines, those beyond the old count without a value, those beyond the new one dropped.
    void resize(int count);

private:
    std::vector<QVariant> mValues;
};

} // namespace platform
