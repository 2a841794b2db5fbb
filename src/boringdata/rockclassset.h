#pragma once

#include "boringdata/rockclass.h"

#include <vector>

// The components of one rock group of a layer: a single component, alternating layers (one entry per part, in
// name order) or a mixed rock.
class TRockClassSet
{
public:
    enum Kind { Single = 1, Alternating = 2, Mixed = 3 };

    // Kind single with one default entry.
    TRockClassSet();

    // Empties the entries, sets kind single and returns a new default entry.
    TRockClass &Reset();
    // The entry at index; out of range shows "error rockclass access" and throws a plain false.
    TRockClass &At(int index);
    const TRockClass &At(int index) const;
    int Count() const;
    // Appends a default entry and returns it.
    TRockClass &AddDefault();
    // Appends a copy of entry (which may be an entry of this set) and returns it.
    TRockClass &Add(const TRockClass &entry);
    // Replaces the entries by a copy of entry, kind single when resetKind; returns the new entry.
    TRockClass &Assign(const TRockClass &entry, bool resetKind);

    int kind = Single; // an exchange file may carry other codes, kept as read
    std::vector<TRockClass> classes;
};
