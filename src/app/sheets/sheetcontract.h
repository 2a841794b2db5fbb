#pragma once

#include "app/sheets/sheetkeyindex.h"
#include "foundation/widgets/advstringgridhelper.h"
#include "platform/widgets/datagrid.h"

#include <QString>

#include <algorithm>
#include <cstddef>
#include <functional>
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

// Empties the normal cells, sizes the sheet for the records and writes record i into normal row i (the first
// record into the first normal row) with writeRow(row, record).
template <typename Record, typename WriteRow>
void LoadSheetRecords(platform::DataGrid &sheet, const std::vector<Record> &records, WriteRow writeRow)
{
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
    // Whether a row's record that matches none is stored; it may complete the record first. None: always.
    std::function<bool(Record &fresh)> admit;
    // True for a record whose loaded row holds no text at all (the water-level sheet's empty reading of a file);
    // none: every record shows some text.
    std::function<bool(const Record &record)> showsNothing;
};

// The list the rows give: every normal row holding text, in row order. A row whose key fields match a record of
// current gives a copy of that record with the rule's updates, so what the sheet does not show survives; the
// first match no earlier row took is used, so records with equal keys each keep their own row, else the first
// match. Any other row gives its own record when the rule admits it. An empty row still in the place where the
// load put a record that shows nothing keeps that record, which no edit can have reached. Records no row matched
// are left out. The rule's keys only spare trying records a row cannot match (`SheetKeyIndex`): a paste of n rows
// over n records costs about n, not n squared, with the same result.
template <typename Record>
std::vector<Record> StoreSheetRecords(const platform::DataGrid &sheet, const std::vector<Record> &current,
                                      const StoreRule<Record> &rule)
{
    std::vector<Record> stored;
    std::vector<bool> taken(current.size(), false);
    std::vector<KeyFields> currentKeys(current.size());
    if (rule.recordKeys) {
        for (std::size_t i = 0; i < current.size(); ++i)
            currentKeys[i] = rule.recordKeys(current[i]);
    }
    SheetKeyIndex index(currentKeys);
    for (int row = sheet.fixedRows(); row < sheet.rowCount(); ++row) {
        if (!zandrel::advstringgrid::RowHasData(&sheet, row)) {
            const std::size_t loaded = static_cast<std::size_t>(row - sheet.fixedRows());
            if (rule.showsNothing && loaded < current.size() && !taken[loaded] && rule.showsNothing(current[loaded])) {
                taken[loaded] = true;
                stored.push_back(current[loaded]);
            }
            continue;
        }
        Record fromRow = rule.read(row);
        const KeyFields rowKeys = rule.recordKeys ? rule.rowKeys(row, fromRow) : KeyFields();
        const std::size_t match = index.match(rowKeys, taken, [&](std::size_t i) {
            return rule.sameKey(row, fromRow, current[i]);
        });
        if (match != current.size()) {
            taken[match] = true;
            stored.push_back(current[match]);
            if (rule.update)
                rule.update(row, fromRow, stored.back());
        } else if (!rule.admit || rule.admit(fromRow)) {
            stored.push_back(std::move(fromRow));
        }
    }
    return stored;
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
