#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace zandrel {

// One column of a table of cells: the text of each row and how many rows it has. The table's reader provides it.
class TSimpleSheetColumn
{
public:
    virtual ~TSimpleSheetColumn() = default;
    virtual unsigned RowCount() const = 0;
    // Called only for rows below RowCount().
    virtual QString GetText(unsigned row) const = 0;
};

// A table of cells as an ordered list of columns, which may differ in length.
class TSimpleSheet
{
public:
    // The first column's row count; 0 without a column.
    unsigned RowCount() const;
    // "" for a column or row the sheet does not have.
    QString GetCell(unsigned column, unsigned row) const;

    std::vector<std::shared_ptr<TSimpleSheetColumn>> columns;
};

} // namespace zandrel
