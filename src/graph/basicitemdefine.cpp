#include "graph/basicitemdefine.h"

#include "graph/sheetgrid.h"

namespace zandrel::graph {

TBasicItemDefine::TBasicItemDefine(TBasicSettingSheet *manager, int kind, const QString &caption,
                                   const QString &indentedCaption, const QString &hint, TColor captionColor,
                                   bool readOnly)
    : mManager(manager)
    , mKind(kind)
    , mCaption(caption)
    , mIndentedCaption(indentedCaption)
    , mHint(hint)
    , mCaptionColor(captionColor)
    , mReadOnly(readOnly)
{
}

bool TBasicItemDefine::WriteRow(TSheetGrid &grid, int column, int row)
{
    grid.SetCells(column, row, mIndentedCaption);
    grid.SetCells(column + 1, row, GetText());
    return true;
}

} // namespace zandrel::graph
