#pragma once

#include "boringdata/simplerecords.h"
#include "boringdata/sortrecords.h"
#include "exchange/recordfamily.h"
#include "foundation/values/sint.h"

#include <algorithm>
#include <cstdint>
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

// The key under which an entry keeps the text of its value element, whatever the family calls it.
inline const QString kDepthValueKey = QStringLiteral("値");
// The key of the text of its depth element ("<name>_下端深度" in every family): a depth the writer's two decimals
// cannot give back ("1.505") is written as the file had it while it is unedited.
inline const QString kDepthValueDepthKey = QStringLiteral("下端深度");

// Appends every element of family to list. A missing optional value leaves the value empty. An entry keeps the
// value's text where the value cannot give it back, and an empty kept text where the value is empty, so that an
// element that gives a depth alone is written again.
bool ReadDepthValues(TCoreContext &context, zandrel::TXmlChildReader &coreReader, const TDepthValueFamily &family,
                     std::vector<zandrel::TDepthIntObject> &list);
// Sorts list by depth and writes one element per entry, with its kept text where the value was not edited.
void WriteDepthValues(TCoreContext &context, zandrel::TXmlNode &coreNode, const TDepthValueFamily &family,
                      std::vector<zandrel::TDepthIntObject> &list);

// The owner a merged value gets: it was set by the merge, not read as it stands.
inline constexpr std::int32_t kMergedOwner = 1;

namespace depthvalues {
// The key under which a merged record keeps the depth text of the entry whose value goes under key: each of the two
// elements of a depth states it.
inline QString depthKeyOf(const QString &key)
{
    return key + u'_' + kDepthValueDepthKey;
}
// Moves the kept texts of an entry's value and depth to key of record, and back.
inline void keepInRecord(zandrel::TKeptTexts &record, const QString &key, const zandrel::TDepthIntObject &entry)
{
    if (entry.kept.empty())
        return;
    if (const zandrel::TKeptText *kept = entry.kept.Find(kDepthValueKey))
        record.Keep({key, kept->text, kept->written, kept->version});
    if (const zandrel::TKeptText *kept = entry.kept.Find(kDepthValueDepthKey))
        record.Keep({depthKeyOf(key), kept->text, kept->written, kept->version});
}
inline void keepInEntry(zandrel::TDepthIntObject &entry, const zandrel::TKeptTexts &record, const QString &key)
{
    if (record.empty())
        return;
    if (const zandrel::TKeptText *kept = record.Find(key))
        entry.kept.Keep({kDepthValueKey, kept->text, kept->written, kept->version});
    if (const zandrel::TKeptText *kept = record.Find(depthKeyOf(key)))
        entry.kept.Keep({kDepthValueDepthKey, kept->text, kept->written, kept->version});
}
} // namespace depthvalues

// A field of a merged record with the key its kept text goes under.
template <typename Record>
struct TMergedField
{
    zandrel::TSInt Record::*field;
    QString key;
};

// Rebuilds list from two temporary lists: one record per entry of firsts, in order; then each entry of seconds goes
// to the earliest record of its depth that has not taken a second value yet, or, when there is none, starts a
// record of its own. So no value is lost, however often a depth repeats. The list ends sorted by depth. The
// entries' kept texts go with their values.
template <typename Record>
void MergeByDepth(std::vector<Record> &list, const std::vector<zandrel::TDepthIntObject> &firsts,
                  const TMergedField<Record> &firstField, const std::vector<zandrel::TDepthIntObject> &seconds,
                  const TMergedField<Record> &secondField)
{
    zandrel::TSInt Record::*const first = firstField.field;
    zandrel::TSInt Record::*const second = secondField.field;
    // The records of firsts ordered by depth, ties in list order, so that the records of one depth stand together
    // and the earliest comes first; a depth's first slot counts how many of them took a second value. One buffer
    // for the whole merge rather than a list per depth.
    struct Slot
    {
        std::int32_t depth;
        std::uint32_t record;
        std::uint32_t taken = 0;
    };
    std::vector<Slot> ordered;
    ordered.reserve(firsts.size());
    list.clear();
    list.reserve(firsts.size() + seconds.size());
    for (const zandrel::TDepthIntObject &entry : firsts) {
        ordered.push_back({entry.depth.value, std::uint32_t(list.size())});
        Record &record = list.emplace_back();
        record.depth = entry.depth;
        record.*first = zandrel::TSInt(entry.value, kMergedOwner);
        depthvalues::keepInRecord(record.kept, firstField.key, entry);
    }
    const auto byDepth = [](const Slot &slot, const Slot &other) { return slot.depth < other.depth; };
    if (!std::is_sorted(ordered.begin(), ordered.end(), byDepth))
        std::stable_sort(ordered.begin(), ordered.end(), byDepth);
    for (const zandrel::TDepthIntObject &entry : seconds) {
        const std::int32_t depth = entry.depth.value;
        const auto group = std::lower_bound(ordered.begin(), ordered.end(), depth,
                                            [](const Slot &slot, std::int32_t value) { return slot.depth < value; });
        Record *record = nullptr;
        if (group != ordered.end() && group->depth == depth) {
            const auto waiting = group + group->taken;
            if (waiting != ordered.end() && waiting->depth == depth) {
                record = &list[waiting->record];
                ++group->taken;
            }
        }
        if (!record) {
            record = &list.emplace_back();
            record->depth = entry.depth;
        }
        record->*second = zandrel::TSInt(entry.value, kMergedOwner);
        depthvalues::keepInRecord(record->kept, secondField.key, entry);
    }
    // The records of firsts and those that seconds started after them are mostly each in depth order: two such
    // runs are merged (stable, as the sort is) rather than sorted again.
    const auto started = list.begin() + std::ptrdiff_t(firsts.size());
    if (std::is_sorted(list.begin(), started) && std::is_sorted(started, list.end()))
        std::inplace_merge(list.begin(), started, list.end());
    else
        SortRecords(list);
}

// Fills the two temporary lists from list: an entry for every value that is not empty or has a kept text (an
// element read without a value), in list order.
template <typename Record>
void SplitByDepth(const std::vector<Record> &list, const TMergedField<Record> &firstField,
                  std::vector<zandrel::TDepthIntObject> &firsts, const TMergedField<Record> &secondField,
                  std::vector<zandrel::TDepthIntObject> &seconds)
{
    firsts.clear();
    seconds.clear();
    const auto add = [](std::vector<zandrel::TDepthIntObject> &to, const Record &record,
                        const TMergedField<Record> &field) {
        const zandrel::TSInt &value = record.*field.field;
        if (value.IsEmpty() && !record.kept.Find(field.key))
            return;
        zandrel::TDepthIntObject &entry = to.emplace_back();
        entry.depth = record.depth;
        entry.value = value.value;
        depthvalues::keepInEntry(entry, record.kept, field.key);
    };
    for (const Record &record : list) {
        add(firsts, record, firstField);
        add(seconds, record, secondField);
    }
}
