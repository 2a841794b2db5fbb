#pragma once

#include "app/sheets/sheetkeyindex.h"
#include "boringdata/sortrecords.h"
#include "foundation/widgets/advstringgridhelper.h"
#include "platform/widgets/datagrid.h"

#include <QString>
#include <QVariant>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

// What every record sheet of the main window shares between the boring's record lists and its grid: how a list is
// laid into the rows and how the rows are read back into a list. Each sheet supplies its own columns and
// conversions; the rules here hold for all of them.
namespace sheetcontract {

// A column of a record sheet: its header and width.
struct SheetColumn {
    QString header;
    int width = 64;
};

// The layout the record sheets share: one fixed header row (22 high) and a fixed column 15 wide without text,
// columns from 1 on as given, rows normal rows below the header, Down on the last row appending one, two decimals
// as the number format and numbers aligned right.
void SetupRecordSheet(platform::DataGrid &sheet, const std::vector<SheetColumn> &columns, int rows);

// The water-level sheet's column of display check boxes, which its row commands keep ticked for new rows.
inline constexpr int WaterLevelDrawColumn = 4;

// A loaded sheet shows at least this many normal rows, empty ones below the records.
inline constexpr int MinimumLoadedRows = 9;

// The row count of a sheet holding count records.
int LoadedRowCount(int fixedRows, std::size_t count);

// The records a record sheet's rows stand for, as its last load or store left them, kept as the data of its fixed
// column, which the grid's undo snapshots hold with the cells: an undo gives back the records of its moment whole
// (codes, symbols, every field the sheet does not show), not what a store would make of the cells.
template <typename Record>
using KeptSheetRecords = std::shared_ptr<const std::vector<Record>>;

template <typename Record>
void KeepSheetRecords(platform::DataGrid &sheet, const std::vector<Record> &records)
{
    sheet.setColumnData(0, QVariant::fromValue(KeptSheetRecords<Record>(std::make_shared<const std::vector<Record>>(records))));
}

// Puts the kept records into records; false, changing nothing, when the sheet keeps none of this kind.
template <typename Record>
bool TakeKeptSheetRecords(const platform::DataGrid &sheet, std::vector<Record> &records)
{
    const QVariant data = sheet.columnData(0);
    if (!data.canConvert<KeptSheetRecords<Record>>())
        return false;
    const KeptSheetRecords<Record> kept = data.value<KeptSheetRecords<Record>>();
    if (!kept)
        return false;
    records = *kept;
    return true;
}

// Empties the normal cells, sizes the sheet for the records and writes record i into normal row i (the first
// record into the first normal row) with writeRow(row, record); keeps the records (KeepSheetRecords).
template <typename Record, typename WriteRow>
void LoadSheetRecords(platform::DataGrid &sheet, const std::vector<Record> &records, WriteRow writeRow)
{
    KeepSheetRecords(sheet, records);
    sheet.clearNormalCells();
    sheet.setRowCount(LoadedRowCount(sheet.fixedRows(), records.size()));
    int row = sheet.fixedRows();
    for (const Record &record : records)
        writeRow(row++, record);
}

// How one sheet reads its rows back into records.
template <typename Record>
struct StoreRule {
    // A default record filled from the row's cells.
    std::function<Record(int row)> read;
    // True when existing has the row's key fields; fromRow is what read made of the row.
    std::function<bool(int row, const Record &fromRow, const Record &existing)> sameKey;
    // The key fields of a kept record and of a row (fromRow is what read made of it): every record sameKey accepts
    // for a row must share a way of each field with it. None: sameKey is tried on every record.
    std::function<KeyFields(const Record &existing)> recordKeys;
    std::function<KeyFields(int row, const Record &fromRow)> rowKeys;
    // Updates the fields the sheet takes from the row in the kept copy of a matched record; none keeps it as is.
    std::function<void(int row, const Record &fromRow, Record &kept)> update;
    // True when existing is the record a row stands for although not all its key cells match it: the row still
    // shows enough of it that the others were edited (a layer whose depth was changed). Tried only for rows that
    // match no record on all their keys, among the records no row took, each field's keys narrowing the search;
    // the record is then updated as a matched one. None: such a row is a record of its own.
    std::function<bool(int row, const Record &fromRow, const Record &existing)> sameRecord;
    // Whether a row's record that matches none is stored; it may complete the record first. None: always.
    std::function<bool(Record &fresh)> admit;
    // True for a record whose loaded row holds no text at all (the water-level sheet's empty reading of a file);
    // none: every record shows some text.
    std::function<bool(const Record &record)> showsNothing;
};

// What one row of a store gives: the record it stands for, or its own record, which the rule may still admit.
template <typename Record>
struct StoredRow {
    int row = 0;
    Record record;
    bool own = false;   // the row matched no kept record
    KeyFields keys;     // an own row's keys
};

// The second look of StoreSheetRecords: each row that matched no record on all keys takes the first record no
// row took that the rule's sameRecord accepts, among the records sharing a way of one key field with it, and the
// rule's update makes the record.
template <typename Record>
void MatchEditedRows(std::vector<StoredRow<Record>> &rows, const std::vector<Record> &current,
                     const std::vector<KeyFields> &currentKeys, std::vector<bool> &taken, const StoreRule<Record> &rule)
{
    const std::size_t fields = currentKeys.empty() ? 0 : currentKeys.front().size();
    // One index per key field; without keys a single one that meets every record.
    std::vector<SheetKeyIndex> byField;
    for (std::size_t field = 0; field < std::max<std::size_t>(fields, 1); ++field) {
        std::vector<KeyFields> keys(current.size());
        for (std::size_t i = 0; i < current.size() && fields > 0; ++i)
            keys[i] = {currentKeys[i][field]};
        byField.emplace_back(keys);
    }
    const std::size_t none = current.size();
    for (StoredRow<Record> &stored : rows) {
        if (!stored.own)
            continue;
        std::size_t best = none;
        for (std::size_t field = 0; field < byField.size(); ++field) {
            const KeyFields rowKeys = fields > 0 && field < stored.keys.size() ? KeyFields{stored.keys[field]}
                                                                             : KeyFields();
            const std::size_t found = byField[field].match(rowKeys, taken, [&](std::size_t i) {
                return i < best && !taken[i] && rule.sameRecord(stored.row, stored.record, current[i]);
            });
            if (found < best && !taken[found])
                best = found;
        }
        if (best == none)
            continue;
        taken[best] = true;
        Record kept = current[best];
        if (rule.update)
            rule.update(stored.row, stored.record, kept);
        stored.record = std::move(kept);
        stored.own = false;
    }
}

// The rows that give records, each with its record, in row order (StoreSheetRecords: the records alone, the list
// the rows give): every normal row holding text. A row whose key fields match a record of
// current gives a copy of that record with the rule's updates, so what the sheet does not show survives; the
// first match no earlier row took is used, so records with equal keys each keep their own row, else the first
// match. A row matching none may then stand for a record no row took that it partly shows (the rule's
// sameRecord): a record whose key cells were edited stays that record. Any other row gives its own record when
// the rule admits it. An empty row still in the place where the load put a record that shows nothing keeps that
// record, which no edit can have reached. Records no row matched are left out. The rule's keys only spare trying
// records a row cannot match (`SheetKeyIndex`): a paste of n rows over n records costs about n, not n squared,
// with the same result. A full match is updated right after its row was read (a rule may keep the row's cells
// between the two); sameRecord, the update of a record it finds, and admit get the row and its record only.
template <typename Record>
std::vector<StoredRow<Record>> StoreSheetRows(const platform::DataGrid &sheet, const std::vector<Record> &current,
                                              const StoreRule<Record> &rule)
{
    std::vector<StoredRow<Record>> rows;
    std::vector<bool> taken(current.size(), false);
    std::vector<KeyFields> currentKeys(current.size());
    if (rule.recordKeys) {
        for (std::size_t i = 0; i < current.size(); ++i)
            currentKeys[i] = rule.recordKeys(current[i]);
    }
    SheetKeyIndex index(currentKeys);
    bool unmatched = false;
    for (int row = sheet.fixedRows(); row < sheet.rowCount(); ++row) {
        if (!zandrel::advstringgrid::RowHasData(&sheet, row)) {
            const std::size_t loaded = static_cast<std::size_t>(row - sheet.fixedRows());
            if (rule.showsNothing && loaded < current.size() && !taken[loaded] && rule.showsNothing(current[loaded])) {
                taken[loaded] = true;
                rows.push_back({row, current[loaded], false, {}});
            }
            continue;
        }
        Record fromRow = rule.read(row);
        KeyFields rowKeys = rule.recordKeys ? rule.rowKeys(row, fromRow) : KeyFields();
        const std::size_t match = index.match(rowKeys, taken, [&](std::size_t i) {
            return rule.sameKey(row, fromRow, current[i]);
        });
        if (match != current.size()) {
            taken[match] = true;
            Record kept = current[match];
            if (rule.update)
                rule.update(row, fromRow, kept);
            rows.push_back({row, std::move(kept), false, {}});
        } else {
            unmatched = true;
            rows.push_back({row, std::move(fromRow), true, std::move(rowKeys)});
        }
    }
    // Only after every full match: a row edited above an unchanged one never takes the record the unchanged one
    // shows whole.
    if (unmatched && rule.sameRecord)
        MatchEditedRows(rows, current, currentKeys, taken, rule);
    std::erase_if(rows, [&rule](StoredRow<Record> &result) {
        return result.own && rule.admit && !rule.admit(result.record);
    });
    return rows;
}

// The records of rows, in their order, moved out.
template <typename Record>
std::vector<Record> TakeRowRecords(std::vector<StoredRow<Record>> &rows)
{
    std::vector<Record> records;
    records.reserve(rows.size());
    for (StoredRow<Record> &result : rows)
        records.push_back(std::move(result.record));
    return records;
}

// The list the rows give, in row order (StoreSheetRows).
template <typename Record>
std::vector<Record> StoreSheetRecords(const platform::DataGrid &sheet, const std::vector<Record> &current,
                                      const StoreRule<Record> &rule)
{
    std::vector<StoredRow<Record>> rows = StoreSheetRows(sheet, current, rule);
    return TakeRowRecords(rows);
}

// Puts the rows that gave records into the order of their records, among the places they hold (rows[k] ascending
// gets the cells that rows[order[k]] held); rows between them that gave no record stay where they are. The current
// cell goes with its row, and so does a selection within one row; a selection over rows that moved apart shrinks
// to the current cell. While the sheet's editor is open at another cell than the current one (the current cell
// changed and commits the editor), the current cell and the selection stay: they are the move under way.
void PlaceSheetRows(platform::DataGrid &sheet, const std::vector<int> &rows, const std::vector<std::size_t> &order);

// StoreSheetRecords, the records then in the order the boring's files keep (SortedRecordOrder: each record's own
// ordering, rows of equal keys in row order), and the sheet showing them in that order at once (PlaceSheetRows),
// so that what the sheet shows, the boring holds and a save writes is one list in one order. A record whose key is
// still empty (a layer without its depth, a reading without its date, a test without its bottom) goes first in the
// list, as the files keep it, but its row stays where it is being typed until the key is there. moved tells
// whether rows moved.
template <typename Record>
std::vector<Record> StoreSortedSheetRecords(platform::DataGrid &sheet, const std::vector<Record> &current,
                                            const StoreRule<Record> &rule, bool &moved)
{
    std::vector<StoredRow<Record>> rows = StoreSheetRows(sheet, current, rule);
    std::vector<Record> stored = TakeRowRecords(rows);
    const std::vector<std::size_t> order = SortedRecordOrder(stored);
    moved = false;
    if (order.empty())
        return stored;
    // The keyed records in their sorted order, as indices among the keyed rows (the sorted order of a part of a
    // list is its part of the list's sorted order).
    const Record keyless{};
    std::vector<std::size_t> keyedIndex(stored.size(), stored.size());
    std::vector<int> places;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        if (keyless < stored[i]) {
            keyedIndex[i] = places.size();
            places.push_back(rows[i].row);
        }
    }
    std::vector<std::size_t> placeOrder;
    placeOrder.reserve(places.size());
    for (std::size_t index : order) {
        if (keyedIndex[index] != stored.size())
            placeOrder.push_back(keyedIndex[index]);
    }
    for (std::size_t k = 0; k < placeOrder.size() && !moved; ++k)
        moved = placeOrder[k] != k;
    if (moved)
        PlaceSheetRows(sheet, places, placeOrder);
    std::vector<Record> sorted;
    sorted.reserve(stored.size());
    for (std::size_t index : order)
        sorted.push_back(std::move(stored[index]));
    return sorted;
}

// A cell the user has not changed still holds the text the load writes for the record's present value, whatever
// format the value came in; such a cell counts as equal to the field, so a store never rewrites what was not
// edited. The comparison is made with the record as it is now, never with a text kept from the load.
inline bool CellShowsField(const QString &cell, const QString &loadedText)
{
    return cell == loadedText;
}

// A key cell matches a field when the values are equal or the cell still shows the field.
inline bool KeyCellMatches(bool equalValues, const QString &cell, const QString &loadedText)
{
    return equalValues || CellShowsField(cell, loadedText);
}

// Sets field from the cell, unless the cell still shows the field as loaded.
template <typename Field, typename FromText>
void TakeChangedCell(Field &field, const QString &cell, const QString &loadedText, FromText fromText)
{
    if (!CellShowsField(cell, loadedText))
        field = fromText(cell);
}

} // namespace sheetcontract
