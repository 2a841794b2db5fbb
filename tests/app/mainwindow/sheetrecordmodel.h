#pragma once

#include "sheetmodelsteps.h"

#include "document/boring.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class DataGrid;
}

namespace grundora::test {

// What the records of a boring should be after each step of the sheets' model test, every field included: the
// model's own statement of the sound behaviour, never read back from the window. A row of a record sheet stays the
// record it showed whatever cell of it changed (hidden fields kept, derived ones derived again), a new row that
// shows enough makes a new record, a refused text changes nothing, the store sorts records in their files' order
// and rows that hold no record stay where they are. A laboratory column is its sample.
class SheetRecordModel
{
public:
    // The records of one boring as the sheets show them: a row (a column on the laboratory sheet) with or without a
    // record; a row without a record keeps the texts typed into it.
    struct Row
    {
        std::optional<zandrel::TRockSoil> layer;
        std::optional<TPoreWaterLevel> reading;
        std::optional<zandrel::TPermeability> permeability;
        std::optional<zandrel::TSPT> spt;
        std::optional<TSoilPropertyData> sample;
        QStringList cells; // of a row without a record
        // The texts given to a row without a record while it shows givenShown: a depth keeps the decimals its cell
        // does not show, which the record the row becomes takes.
        QStringList givenCells;
        QStringList givenShown;
        int id = 0;        // of its record, one for each record the model made or loaded
        bool keyed = false; // its record had its key at the last store
        bool emptied = false; // a sample column whose text was all taken away, which the store removes
    };
    struct Boring
    {
        std::array<std::vector<Row>, kModelSheetCount> sheets;
    };

    // The records of the survey's borings as loaded; centimetre tells the permeability sheet's unit.
    SheetRecordModel(const std::vector<const TBoring *> &borings, bool centimetre);

    Boring &current() { return mBorings[std::size_t(mCurrent)]; }
    std::vector<Row> &rows(ModelSheet sheet) { return current().sheets[std::size_t(sheet)]; }

    // A text typed into a cell (grid row, column; a row code and grid column on the laboratory sheet) and the
    // store after it; false when the text is refused or changes nothing.
    bool type(ModelSheet sheet, int row, int column, const QString &text);
    // The same without the store's sort, for commands that change several cells before one store; sortRows
    // then stores.
    bool edit(ModelSheet sheet, int row, int column, const QString &text);
    void sortRows(ModelSheet sheet);
    // The grid row of the record id, or -1.
    int gridRowOf(ModelSheet sheet, int id);
    void setCurrent(int boring) { mCurrent = boring; }
    // Whether the cell would take the text (the empty text always).
    bool takes(ModelSheet sheet, int column, const QString &text) const;
    bool insertRow(ModelSheet sheet, int row);
    void deleteRows(ModelSheet sheet, int row, int count);
    void insertColumn(int column);
    void deleteColumn(int column);
    // 計算: the derived values a sample lacks, columns without a sample gone.
    void calculate();
    // The other boring shown (the sheets loaded afresh: rows without records gone), or the survey opened again.
    void switchBoring();
    void reopen();
    // Whole rows of a record sheet (every column of them) put on the clipboard by a copy, or by a cut, which
    // empties them as deleting their cells does; the clipboard holds them until forgetCopiedRows (another text
    // put there).
    void copyRows(ModelSheet sheet, int row, int count);
    void cutRows(ModelSheet sheet, int row, int count);
    void forgetCopiedRows()
    {
        mCopied.reset();
        mCopiedColumns.reset();
    }
    // A sample column (grid column) copied, or cut (its column left empty): its sample, which the clipboard then
    // holds as a whole column. pasteColumn puts a copy of a sample into a column, in place of what it held.
    TSoilPropertyData takeColumn(int column, bool cut);
    void pasteColumn(int column, const TSoilPropertyData &sample);
    // Every column of the laboratory sheet copied whole (select all, copy): the clipboard holds them as whole
    // columns, whose samples the window gives.
    void copyAllColumns() { mCopiedColumns = CopiedColumns{}; }
    // Whether the clipboard holds whole sample columns, which a paste from the first field lays out as their
    // samples; the one column's sample where one was taken by its header.
    bool holdsCopiedColumns() const { return mCopiedColumns.has_value(); }
    std::optional<TSoilPropertyData> copiedSample() const
    {
        return mCopiedColumns ? mCopiedColumns->sample : std::nullopt;
    }
    // The permeability unit changed in the settings: the sheets shown again in the other unit.
    void changeUnit();
    bool centimetre() const { return mCentimetre; }
    // A paste of the clipboard's text at a cell of a record sheet. Whole rows of the sheet's kind, pasted from its
    // first column into this boring or the other, give each row a copy of its source's record, every field with
    // it (after a cut the record itself, which is the same), in place of the record the row held; a source row
    // without a record gives a row of its texts alone, as typed into an empty row. Any other text (another program's, some cells of rows) edits the cells it
    // lands on as typing does, one store after: each row keeps its record and what no sheet shows, a row that
    // held nothing makes a new record, a text a cell refuses changes nothing. True for whole rows, a step of the
    // sheet's history even where no text changed.
    bool paste(ModelSheet sheet, int row, int column, const QString &text);
    // The sheet's rows given up for what the window holds after a command the model does not state field by field
    // (a paste into rowCount rows from firstRow, or columns on the laboratory sheet); the records of the other
    // rows are checked to be still there, whole.
    std::optional<std::string> adoptAfterPaste(ModelSheet sheet, const platform::DataGrid &grid, const TBoring &boring,
                                               int firstRow, int rowCount);

    // The first difference between the window's boring and grids and the model, if any.
    std::optional<std::string> check(const TBoring &boring,
                                     const std::array<platform::DataGrid *, kModelSheetCount> &grids) const;

    // The texts a record sheet's row shows; a column the model does not state is "*".
    QStringList shownCells(ModelSheet sheet, const Row &row) const;

private:
    struct CopiedRows
    {
        ModelSheet sheet;
        std::vector<Row> rows;
    };

    bool mCentimetre;
    std::vector<Boring> mBorings;
    std::optional<CopiedRows> mCopied;
    struct CopiedColumns
    {
        std::optional<TSoilPropertyData> sample;
    };
    std::optional<CopiedColumns> mCopiedColumns;
    int mCurrent = 0;
    int mLastId = 0;

    void number(std::vector<Row> &rows);
    // edit without its settling: the record of the row is kept whatever the cell leaves it showing.
    bool editCell(ModelSheet sheet, int row, int column, const QString &text);
    void settleRow(ModelSheet sheet, int row);
    static void reload(Boring &boring);
};

// A boring's element as the survey file holds it, with the kept texts of every record after it: every field.
QString modelRecordsText(const TBoring &boring);

} // namespace grundora::test
