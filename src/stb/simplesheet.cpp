#include "stb/simplesheet.h"

namespace zandrel {

unsigned TSimpleSheet::RowCount() const
{
    return columns.empty() || !columns.front() ? 0 : columns.front()->RowCount();
}

// The row count is the first column's; a shorter column is asked only for the rows it has.
QString TSimpleSheet::GetCell(unsigned column, unsigned row) const
{
    if (column >= columns.size() || !columns[column] || row >= columns[column]->RowCount())
        return {};
    return columns[column]->GetText(row);
}

} // namespace zandrel
