/*
 * Reads and writes element families that hold one whole number per depth, turning a family's
 * description into a record table that the generic record code works from. Reading fills a local
 * list whose values start empty and then appends it to the caller's list; writing sorts the
 * caller's list and takes the elements from it. In the caller's list the kept text of a value
 * stands under a neutral key, so both directions translate it from and to the family's own key.
 * The tables live as long as the program and are guarded by a mutex.
 */
#include "exchange/depthvalues.h"
#include "exchange/recordchildren.h"

#include "exchange/measuredchildren.h"

#include <memory>
#include <mutex>

using zandrel::TDepthIntObject;

namespace {

// A value child that is missing means nobody gave the value: it stays empty rather than reading as 0.
struct UnsetValue : TDepthIntObject
{
    UnsetValue() { value = zandrel::NoValueInt; }
};

// One body serves both record types, because a pointer to a member of TDepthIntObject also applies
// to UnsetValue, which derives from it.
template <typename Record>
TRecordFamily<Record> recordFamily(const TDepthValueFamily &family)
{
    TRecordChild<Record> value =
        recordchild::integer<Record>(family.valueName, family.valueNeed, &TDepthIntObject::value);
    value.requiredBy = family.valueRequiredBy;
    // Speeds, recoveries, core lengths and RQD are measured numbers in every version (4.00 renames the speed).
    value.keptAcrossVersions = true;
    if (family.unmeasuredEmpty)
        value = recordchild::unmeasuredEmptyInStandard(std::move(value), &TDepthIntObject::value);
    return {family.name,
            {
                recordchild::depth<Record>(family.name + "_下端深度", TChildNeed::Required, &TDepthIntObject::depth),
                std::move(value),
            },
            {}};
}

// Compares every field of the description. A new field must be added here too, or two families
// that differ only in it would share one table.
bool sameFamily(const TDepthValueFamily &first, const TDepthValueFamily &second)
{
    return first.name == second.name && first.valueName == second.valueName && first.valueNeed == second.valueNeed
        && first.valueRequiredBy.low == second.valueRequiredBy.low
        && first.valueRequiredBy.high == second.valueRequiredBy.high
        && first.valueRequiredBy.form == second.valueRequiredBy.form
        && first.unmeasuredEmpty == second.unmeasuredEmpty;
}

// The table of a family for Record, made once: every file's read and write asks for the same few families.
template <typename Record>
const TRecordFamily<Record> &madeFamily(const TDepthValueFamily &family)
{
    struct Made
    {
        TDepthValueFamily family;
        TRecordFamily<Record> table;
    };
    static std::mutex guard;
    // Held by pointer, so that a growing vector moves only the pointers and the table references
    // given out earlier stay valid after the lock is released.
    static std::vector<std::unique_ptr<const Made>> made;
    const std::lock_guard lock(guard);
    for (const auto &entry : made) {
        if (sameFamily(entry->family, family))
            return entry->table;
    }
    made.push_back(std::make_unique<const Made>(Made{family, recordFamily<Record>(family)}));
    return made.back()->table;
}

} // namespace

bool ReadDepthValues(TCoreContext &context, zandrel::TXmlChildReader &coreReader, const TDepthValueFamily &family,
                     std::vector<TDepthIntObject> &list)
{
    std::vector<UnsetValue> read;
    ReadRecordFamily(context, coreReader, madeFamily<UnsetValue>(family), read);
    QString key; // made for the first entry that needs it: most entries keep nothing and have their value
    list.reserve(list.size() + read.size());
    for (UnsetValue &entry : read) {
        if (entry.value == zandrel::NoValueInt || !entry.kept.empty()) {
            if (key.isNull())
                key = zandrel::KeptTextKey(family.name, family.valueName);
            // A text read from the file goes before the empty one, which only marks a value that
            // was not given.
            const zandrel::TKeptText *kept = entry.kept.Find(key);
            zandrel::TKeptTexts texts;
            if (kept)
                texts.Keep({kDepthValueKey, kept->text, kept->written, kept->version});
            else if (entry.value == zandrel::NoValueInt)
                texts.Keep({kDepthValueKey, {}, {}, context.versionCode()});
            if (const zandrel::TKeptText *depth = entry.kept.Find(kDepthValueDepthKey))
                texts.Keep(*depth);
            entry.kept = std::move(texts);
        }
        // Only the TDepthIntObject part is moved on; UnsetValue has no members of its own, so
        // nothing is lost.
        list.push_back(std::move(entry));
    }
    return true;
}

void WriteDepthValues(TCoreContext &context, zandrel::TXmlNode &coreNode, const TDepthValueFamily &family,
                      std::vector<TDepthIntObject> &list)
{
    const QString key = zandrel::KeptTextKey(family.name, family.valueName);
    for (TDepthIntObject &entry : list) {
        if (const zandrel::TKeptText *kept = entry.kept.Find(kDepthValueKey)) {
            zandrel::TKeptTexts texts;
            // Copied first, because kept points into entry.kept, which is replaced below.
            zandrel::TKeptText renamed = *kept;
            renamed.key = key;
            texts.Keep(std::move(renamed));
            if (const zandrel::TKeptText *depth = entry.kept.Find(kDepthValueDepthKey))
                texts.Keep(*depth);
            entry.kept = std::move(texts);
        }
    }
    WriteSortedRecordFamily(context, coreNode, madeFamily<TDepthIntObject>(family), list);
}
