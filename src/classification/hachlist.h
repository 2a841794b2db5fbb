#pragma once

#include "classification/hachentry.h"

#include <vector>

// The hatch entries of one component in reading order; the first entry with a code is the one lookups find.
class THachList
{
public:
    void Append(const THachEntry &entry) { entries.push_back(entry); }
    qint32 Count() const { return qint32(entries.size()); }

    std::vector<THachEntry> entries;
};
