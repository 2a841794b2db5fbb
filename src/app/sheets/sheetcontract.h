#pragma once

#include "boringdata/sortrecords.h"
#include "foundation/widgets/advstringgridhelper.h"
#include "platform/widgets/datagrid.h"

#include <QString>
#include <QVariant>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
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
// as the number format and numbers aligned right; whole rows copied or cut carry their records (CarriedRecord).
void SetupRecordSheet(platform::DataGrid &sheet, const std::vector<SheetColumn> &columns, int rows);

// Widens the column, where it is narrower, to show the widest of texts whole in the sheet's face.
void FitColumnToTexts(platform::DataGrid &sheet, int column, const QStringList &texts);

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

// Which record of the kept list a row stands for: its index there, kept as the row's data (DataGrid::rowData),
// which moves with the row when rows are inserted, deleted or put in order and which the grid's undo snapshots
// hold with the cells. Load and store mark every row; a row the grid inserted or appended, or one that gave no
// record, stands for none. Nothing when the row stands for no record of a list of count records.
std::optional<std::size_t> RowRecordIndex(const platform::DataGrid &sheet, int row, std::size_t count);
void MarkRowRecord(platform::DataGrid &sheet, int row, std::optional<std::size_t> index);

// What a whole row carries to the clipboard (DataGrid::setRowCarryHandler, set by SetupRecordSheet): the records
// the sheet kept when the row was copied and the index of the row's record among them. A paste of the row as a
// whole row gives the pasted row this as its data, so that it stands for a copy of that record (the record itself
// after a cut), in the same boring or another, until the store marks it with its place in the list.
struct CarriedRecord {
    QVariant records;
    std::size_t index = 0;
};

// The record a row's carried data names, when it is one of this kind.
template <typename Record>
std::optional<Record> CarriedRowRecord(const platform::DataGrid &sheet, int row)
{
    const QVariant data = sheet.rowData(row);
    if (data.metaType() != QMetaType::fromType<CarriedRecord>())
        return std::nullopt;
    const auto carried = data.value<CarriedRecord>();
    if (!carried.records.canConvert<KeptSheetRecords<Record>>())
        return std::nullopt;
    const KeptSheetRecords<Record> kept = carried.records.value<KeptSheetRecords<Record>>();
    if (!kept || carried.index >= kept->size())
        return std::nullopt;
    return (*kept)[carried.index];
}

// Empties the normal cells, sizes the sheet for the records and writes record i into normal row i (the first
// record into the first normal row) with writeRow(row, record); keeps the records (KeepSheetRecords) and marks
// each row with the record it shows (MarkRowRecord).
template <typename Record, typename WriteRow>
void LoadSheetRecords(platform::DataGrid &sheet, const std::vector<Record> &records, WriteRow writeRow)
{
    KeepSheetRecords(sheet, records);
    sheet.clearNormalCells();
    sheet.setRowCount(LoadedRowCount(sheet.fixedRows(), records.size()));
    for (int row = sheet.fixedRows(); row < sheet.rowCount(); ++row) {
        const auto index = static_cast<std::size_t>(row - sheet.fixedRows());
        MarkRowRecord(sheet, row, index < records.size() ? std::optional<std::size_t>(index) : std::nullopt);
    }
    int row = sheet.fixedRows();
    for (const Record &record : records)
        writeRow(row++, record);
}

// How one sheet reads its rows back into records.
template <typename Record>
struct StoreRule {
    // A default record filled from the row's cells.
    std::function<Record(int row)> read;
    // Takes the cells that no longer show the record into a copy of the record the row stands for: key cells and
    // value cells alike, every field the sheet does not show left as it is; fromRow is what read made of the row.
    // None keeps the record as it is.
    std::function<void(int row, const Record &fromRow, Record &kept)> update;
    // Whether a new row's record is stored; it may complete the record first. None: always.
    std::function<bool(Record &fresh)> admit;
    // True for a record whose loaded row holds no text at all (the water-level sheet's empty reading of a file);
    // none: every record shows some text.
    std::function<bool(const Record &record)> showsNothing;
    // Writes the record into its row as the load writes it. A row pasted with the record it carried is written so
    // by the store: its cells held the texts of the copy's moment (a coefficient in the unit of then, a date in
    // the era form of then), which a later store would read as typed. None: the cells stay as pasted.
    std::function<void(int row, const Record &record)> show;
};

// What one row of a store gives: the record it stands for, or a new record of its own.
template <typename Record>
struct StoredRow {
    int row = 0;
    Record record;
    // The row was pasted with the record it carried, which it gives whole.
    bool carried = false;
    // The record of the list the store started from that the row stands for.
    std::optional<std::size_t> kept;
};

// The rows that give records, each with its record, in row order (StoreSheetRecords: the records alone, the list
// the rows give): every normal row holding text. A row that stands for a record of current (RowRecordIndex) gives
// a copy of that record with the rule's update, whichever of its cells were edited, so what the sheet does not
// show survives and no other row can take it; keys are never compared. A row a whole row pasted from the
// clipboard carried a record to (CarriedRowRecord) gives that record whole: its texts are the copy's, which may
// stand for other values now (another unit of the coefficient since the copy). Any other row (typed into an
// empty row, inserted, pasted as text, appended) gives a record of its own when the rule admits it. An empty row
// that stands for a record that shows nothing keeps it, since no edit can have reached it. Records no row stands
// for are left out. A record of current reaches one row only: a second row marked with it is a new one. The update
// follows its row's read at once (a rule may keep the row's cells between the two).
template <typename Record>
std::vector<StoredRow<Record>> StoreSheetRows(const platform::DataGrid &sheet, const std::vector<Record> &current,
                                              const StoreRule<Record> &rule)
{
    std::vector<StoredRow<Record>> rows;
    std::vector<bool> taken(current.size(), false);
    for (int row = sheet.fixedRows(); row < sheet.rowCount(); ++row) {
        std::optional<std::size_t> shown = RowRecordIndex(sheet, row, current.size());
        if (shown && taken[*shown])
            shown.reset();
        const std::optional<Record> carried = shown ? std::nullopt : CarriedRowRecord<Record>(sheet, row);
        const Record *held = shown ? &current[*shown] : (carried ? &*carried : nullptr);
        if (!zandrel::advstringgrid::RowHasData(&sheet, row)) {
            if (held && rule.showsNothing && rule.showsNothing(*held)) {
                if (shown)
                    taken[*shown] = true;
                rows.push_back({row, *held, carried.has_value(), shown});
            }
            continue;
        }
        if (carried) {
            rows.push_back({row, *carried, true, std::nullopt});
            continue;
        }
        Record fromRow = rule.read(row);
        if (shown) {
            taken[*shown] = true;
            Record kept = current[*shown];
            if (rule.update)
                rule.update(row, fromRow, kept);
            rows.push_back({row, std::move(kept), false, shown});
        } else if (!rule.admit || rule.admit(fromRow)) {
            rows.push_back({row, std::move(fromRow), false, std::nullopt});
        }
    }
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

// Writes each row pasted with the record it carried as the load writes its record (the rule's show).
template <typename Record>
void ShowCarriedRows(platform::DataGrid &sheet, const std::vector<StoredRow<Record>> &rows,
                     const StoreRule<Record> &rule)
{
    if (!rule.show)
        return;
    platform::DataGrid::UpdateGuard guard(sheet);
    for (const StoredRow<Record> &stored : rows) {
        if (stored.carried)
            rule.show(stored.row, stored.record);
    }
}

// Marks the rows with the records they gave: rows[k].row with recordIndex[k], every other normal row with none.
void MarkStoredRows(platform::DataGrid &sheet, const std::vector<int> &rows,
                    const std::vector<std::size_t> &recordIndex);

template <typename Record>
std::vector<int> StoredRowPlaces(const std::vector<StoredRow<Record>> &rows)
{
    std::vector<int> places;
    places.reserve(rows.size());
    for (const StoredRow<Record> &stored : rows)
        places.push_back(stored.row);
    return places;
}

// The list the rows give, in row order (StoreSheetRows); the rows are marked with their records' places in it.
template <typename Record>
std::vector<Record> StoreSheetRecords(platform::DataGrid &sheet, const std::vector<Record> &current,
                                      const StoreRule<Record> &rule)
{
    std::vector<StoredRow<Record>> rows = StoreSheetRows(sheet, current, rule);
    ShowCarriedRows(sheet, rows, rule);
    std::vector<std::size_t> indices(rows.size());
    std::iota(indices.begin(), indices.end(), std::size_t(0));
    MarkStoredRows(sheet, StoredRowPlaces(rows), indices);
    return TakeRowRecords(rows);
}

// Puts the rows that gave records into the order of their records, among the places they hold (rows[k] ascending
// gets the cells and the row data that rows[order[k]] held); rows between them that gave no record stay where they
// are. The current cell goes with its row, and so does a selection within one row; a selection over rows that
// moved apart shrinks to the current cell. While the sheet's editor is open at another cell than the current one
// (a click committing the editor), the current cell is the user's choice: it, too, goes with its row, once the
// editor has closed, so the click lands on the record clicked.
void PlaceSheetRows(platform::DataGrid &sheet, const std::vector<int> &rows, const std::vector<std::size_t> &order);

// StoreSheetRecords, the records then in the order the boring's files keep (SortedRecordOrder: each record's own
// ordering, rows of equal keys in row order), and the sheet showing them in that order at once (PlaceSheetRows),
// so that what the sheet shows, the boring holds and a save writes is one list in one order; every row is marked
// with its record's place in that list. A record whose key is empty (a layer without its depth, a reading without
// its date, a test without its bottom) goes first in the list, as the files keep it. Its row goes first among the
// rows that move, as a load shows it, when the store emptied the key (Delete, Cut, a paste, an emptied cell); a
// record still without its key (typed into an empty row, not given one yet) keeps its row where it is being
// typed until the key is there. moved tells whether rows moved.
template <typename Record>
std::vector<Record> StoreSortedSheetRecords(platform::DataGrid &sheet, const std::vector<Record> &current,
                                            const StoreRule<Record> &rule, bool &moved)
{
    std::vector<StoredRow<Record>> rows = StoreSheetRows(sheet, current, rule);
    ShowCarriedRows(sheet, rows, rule);
    const std::vector<int> rowPlaces = StoredRowPlaces(rows);
    // Rows whose record had its key before this store.
    std::vector<bool> keyedBefore;
    keyedBefore.reserve(rows.size());
    for (const StoredRow<Record> &result : rows)
        keyedBefore.push_back(result.kept && Record{} < current[*result.kept]);
    std::vector<Record> stored = TakeRowRecords(rows);
    std::vector<std::size_t> order = SortedRecordOrder(stored);
    moved = false;
    if (order.empty()) {
        order.resize(stored.size());
        std::iota(order.begin(), order.end(), std::size_t(0));
    }
    // The rows that move, keyed or keyed before, their records in their sorted order, as indices among the rows
    // that move (the sorted order of a part of a list is its part of the list's sorted order).
    const Record keyless{};
    std::vector<std::size_t> keyedIndex(stored.size(), stored.size());
    std::vector<std::size_t> movingRecord;
    std::vector<int> places;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        if (keyless < stored[i] || keyedBefore[i]) {
            keyedIndex[i] = places.size();
            movingRecord.push_back(i);
            places.push_back(rowPlaces[i]);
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
    // The row each record ends in; records of equal keys (those without a key among them) take the list's order
    // from those rows, so that the list is the one the sheet gives when stored again.
    std::vector<int> endRow = rowPlaces;
    for (std::size_t k = 0; k < placeOrder.size(); ++k)
        endRow[movingRecord[placeOrder[k]]] = places[k];
    if (moved) {
        std::stable_sort(order.begin(), order.end(),
                         [&endRow](std::size_t a, std::size_t b) { return endRow[a] < endRow[b]; });
        std::stable_sort(order.begin(), order.end(),
                         [&stored](std::size_t a, std::size_t b) { return stored[a] < stored[b]; });
    }
    // Each row's record's place in the sorted list, marked before the rows move, so the marks move with them.
    std::vector<std::size_t> sortedIndex(stored.size());
    for (std::size_t position = 0; position < order.size(); ++position)
        sortedIndex[order[position]] = position;
    MarkStoredRows(sheet, rowPlaces, sortedIndex);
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

// Sets field from the cell, unless the cell still shows the field as loaded.
template <typename Field, typename FromText>
void TakeChangedCell(Field &field, const QString &cell, const QString &loadedText, FromText fromText)
{
    if (!CellShowsField(cell, loadedText))
        field = fromText(cell);
}

} // namespace sheetcontract
