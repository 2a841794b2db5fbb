#include "app/sheets/sheetkeyindex.h"

#include <QtGlobal>

namespace sheetcontract {

namespace {

// Every combination of one way per field, each as one text; the lengths keep the parts apart whatever they hold.
// A key without fields gives one empty combination, which every such key shares.
std::vector<QString> combinedKeys(const KeyFields &fields)
{
    std::vector<QString> keys{QString()};
    for (const KeyField &field : fields) {
        std::vector<QString> next;
        next.reserve(keys.size() * field.size());
        for (const QString &key : keys) {
            for (const QString &way : field)
                next.push_back(key + QString::number(way.size()) + u':' + way);
        }
        keys = std::move(next);
    }
    return keys;
}

} // namespace

QString ValueKey(const QString &value)
{
    return u'v' + value;
}

QString TextKey(const QString &text)
{
    return u't' + text;
}

SheetKeyIndex::SheetKeyIndex(const std::vector<KeyFields> &recordKeys)
    : count(recordKeys.size())
{
    for (std::size_t i = 0; i < recordKeys.size(); ++i) {
        for (const QString &key : combinedKeys(recordKeys[i])) {
            std::vector<std::size_t> &records = buckets[key].records;
            // Two ways of a field may read alike (a date shown the same in either form): the record once.
            if (records.empty() || records.back() != i)
                records.push_back(i);
        }
    }
}

// The same choice as trying every record in order, made among the records the row's keys meet: a record outside
// them cannot match.
std::size_t SheetKeyIndex::match(const KeyFields &rowKeys, const std::vector<bool> &taken,
                                 const std::function<bool(std::size_t record)> &matches)
{
    Q_ASSERT(taken.size() == count);
    std::vector<Bucket *> met;
    for (const QString &key : combinedKeys(rowKeys)) {
        const auto found = buckets.find(key);
        if (found != buckets.end())
            met.push_back(&found.value());
    }
    std::size_t best = count;
    for (Bucket *bucket : met) {
        const std::vector<std::size_t> &records = bucket->records;
        while (bucket->firstFree < records.size() && taken[records[bucket->firstFree]])
            ++bucket->firstFree;
        for (std::size_t j = bucket->firstFree; j < records.size() && records[j] < best; ++j) {
            if (!taken[records[j]] && matches(records[j])) {
                best = records[j];
                break;
            }
        }
    }
    if (best != count)
        return best;
    for (Bucket *bucket : met) {
        for (std::size_t j = 0; j < bucket->records.size() && bucket->records[j] < best; ++j) {
            if (matches(bucket->records[j])) {
                best = bucket->records[j];
                break;
            }
        }
    }
    return best;
}

} // namespace sheetcontract
