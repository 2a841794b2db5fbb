#pragma once

#include "boringdata/simplerecords.h"
#include "exchange/recordfamily.h"
#include "foundation/values/sint.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

// The standard form's families of one value per depth: drilling speeds, core recoveries, maximum core lengths and
// RQD. Each is an element with a depth child and a value child. The boring keeps them merged two by two into the
// drilling list (speed and recovery) and the core length list (maximum length and RQD); they pass through the
// context's temporary lists on the way.

struct TDepthValueFamily
{
    QString name;                           // the element; its children are name + "_下端深度" and valueName
    QString valueName;
    TChildNeed valueNeed = TChildNeed::Required;
    TVersionSpan valueRequiredBy = NoVersion; // where a missing value child adds "<valueName>は必須です"
    bool unmeasuredEmpty = false;           // -1 is written without text
};

// Appends every element of family to list. A missing optional value leaves the value empty.
bool ReadDepthValues(TCoreContext &context, zandrel::TXmlChildReader &coreReader, const TDepthValueFamily &family,
                     std::vector<zandrel::TDepthIntObject> &list);
// Sorts list by depth and writes one element per entry.
void WriteDepthValues(TCoreContext &context, zandrel::TXmlNode &coreNode, const TDepthValueFamily &family,
                      std::vector<zandrel::TDepthIntObject> &list);

// The owner a merged value gets: it was set by the merge, not read as it stands.
inline constexpr std::int32_t kMergedOwner = 1;

// Rebuilds list from two temporary lists: one record per entry of firsts, in order; then each entry of seconds goes
// to the earliest record of its depth that has not taken a second value yet, or, when there is none, starts a
// record of its own. So no value is lost, however often a depth repeats. The list ends sorted by depth.
template <typename Record>
void MergeByDepth(std::vector<Record> &list, const std::vector<zandrel::TDepthIntObject> &firsts,
                  zandrel::TSInt Record::*first, const std::vector<zandrel::TDepthIntObject> &seconds,
                  zandrel::TSInt Record::*second)
{
    struct Waiting
    {
        std::vector<size_t> records;
        size_t next = 0;
    };
    std::unordered_map<std::int32_t, Waiting> waiting;
    list.clear();
    list.reserve(firsts.size() + seconds.size());
    for (const zandrel::TDepthIntObject &entry : firsts) {
        waiting[entry.depth.value].records.push_back(list.size());
        Record &record = list.emplace_back();
        record.depth = entry.depth;
        record.*first = zandrel::TSInt(entry.value, kMergedOwner);
    }
    for (const zandrel::TDepthIntObject &entry : seconds) {
        const auto found = waiting.find(entry.depth.value);
        Record *record = nullptr;
        if (found != waiting.end() && found->second.next < found->second.records.size())
            record = &list[found->second.records[found->second.next++]];
        if (!record) {
            record = &list.emplace_back();
            record->depth = entry.depth;
        }
        record->*second = zandrel::TSInt(entry.value, kMergedOwner);
    }
    std::stable_sort(list.begin(), list.end());
}

// Fills the two temporary lists from list: an entry for every value that is not empty, in list order.
template <typename Record>
void SplitByDepth(const std::vector<Record> &list, zandrel::TSInt Record::*first,
                  std::vector<zandrel::TDepthIntObject> &firsts, zandrel::TSInt Record::*second,
                  std::vector<zandrel::TDepthIntObject> &seconds)
{
    firsts.clear();
    seconds.clear();
    const auto add = [](std::vector<zandrel::TDepthIntObject> &to, const Record &record, const zandrel::TSInt &value) {
        if (value.IsEmpty())
            return;
        zandrel::TDepthIntObject &entry = to.emplace_back();
        entry.depth = record.depth;
        entry.value = value.value;
    };
    for (const Record &record : list) {
        add(firsts, record, record.*first);
        add(seconds, record, record.*second);
    }
}
