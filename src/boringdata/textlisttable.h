#pragma once

#include "boringdata/boringlogtable.h"

#include <QStringList>

#include <vector>

// One fracture degree or rock grade judgement table: its item names ("_項目名") and its judgement rows
// ("_判定"), both in file order. Never sorted.
class TTextListTable
{
public:
    QStringList itemNames;
    std::vector<TTextListEntry> entries;
};
