#pragma once

#include <algorithm>
#include <vector>

// Sorts list by its records' order, records that compare equal keeping theirs (as std::stable_sort does). A list
// that an earlier write or the reader left in order is left as it is: the merge sort would still take a buffer
// and move every record through it.
template <typename Record>
void SortRecords(std::vector<Record> &list)
{
    if (!std::is_sorted(list.begin(), list.end()))
        std::stable_sort(list.begin(), list.end());
}
