#pragma once

#include <QHash>
#include <QString>

#include <cstddef>
#include <functional>
#include <vector>

// Finds the kept record a sheet row stands for without trying every record: the records are indexed once per store
// by their key fields, so a paste of many rows costs in proportion to its rows.
namespace sheetcontract {

// The ways one key field can be told apart, each a tagged text (`ValueKey`, `TextKey`); a row's field meets a
// record's when the two share one way.
using KeyField = std::vector<QString>;
// The key fields of a record or a row, in the same order for both; a row's key meets a record's when every field
// meets.
using KeyFields = std::vector<KeyField>;

// A field told by its stored value (a number as text, a date as stored).
QString ValueKey(const QString &value);
// A field told by the text of its cell, or the text a load writes for it.
QString TextKey(const QString &text);

// The kept records of one store, indexed by their keys. A rule's keys must let a row meet every record its key
// match accepts; the match itself still decides, so keys that meet more records cost time, never a result.
class SheetKeyIndex
{
public:
    // Indexes record i under recordKeys[i]; records without key fields all meet every row.
    explicit SheetKeyIndex(const std::vector<KeyFields> &recordKeys);

    // The record a row with rowKeys takes: among the records it meets that matches says match, the first that taken
    // does not mark, else the first; the record count when none matches.
    std::size_t match(const KeyFields &rowKeys, const std::vector<bool> &taken,
                      const std::function<bool(std::size_t record)> &matches);

private:
    struct Bucket {
        // Ascending record indexes.
        std::vector<std::size_t> records;
        // Records before this one are all taken; taken only grows, so it only moves on.
        std::size_t firstFree = 0;
    };
    QHash<QString, Bucket> buckets;
    std::size_t count = 0;
};

} // namespace sheetcontract
