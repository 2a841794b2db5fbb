#pragma once

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

// The order SortRecords puts list in, as indices: position i of the sorted list holds list[order[i]]. Records
// that compare equal keep their order (as std::stable_sort does). Empty when the list is in order already. Those
// who must move something else along with the records (the rows of a sheet) take this order, so the rule of the
// order is stated once.
template <typename Record>
std::vector<std::size_t> SortedRecordOrder(const std::vector<Record> &list)
{
    if (std::is_sorted(list.begin(), list.end()))
        return {};
    std::vector<std::size_t> order(list.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&list](std::size_t first, std::size_t second) { return list[first] < list[second]; });
    return order;
}

// Sorts list by its records' order, records that compare equal keeping theirs. A list that an earlier write or the
// reader left in order is left as it is, untouched.
template <typename Record>
void SortRecords(std::vector<Record> &list)
{
    const std::vector<std::size_t> order = SortedRecordOrder(list);
    if (order.empty())
        return;
    std::vector<Record> sorted;
    sorted.reserve(list.size());
    for (std::size_t index : order)
        sorted.push_back(std::move(list[index]));
    list = std::move(sorted);
}
