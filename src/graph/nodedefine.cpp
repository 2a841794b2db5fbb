/*
 * Implements the sheet rows that hold no setting: headings and push buttons. The two Add functions
 * build a row as a shared object, hand it to the sheet and return what the sheet's AddItem gives.
 * A button row writes its own cells and passes a click on to its callback.
 */
#include "graph/nodedefine.h"

#include "graph/basicsettingsheet.h"
#include "graph/sheetgrid.h"

namespace zandrel::graph {

QString TBasicNodeDefine::GetText() const
{
    return QStringLiteral("-");
}

bool TBasicNodeDefine::SetTextChecked(QString &text)
{
    // The caller's text ends up empty, not "-"; the text the row shows comes from GetText alone.
    text.clear();
    return false;
}

TNodeDefine::TNodeDefine(TBasicSettingSheet *manager, const QString &caption, const QString &indentedCaption,
                         const QString &hint, TColor captionColor, bool readOnly)
    : TBasicNodeDefine(manager, ItemKindNode, caption, indentedCaption, hint, captionColor, readOnly)
{
}

TButtonDefine::TButtonDefine(TBasicSettingSheet *manager, const QString &caption, const QString &indentedCaption,
                             const QString &buttonCaption, TColor captionColor, TButtonClick click, bool readOnly)
    : TBasicNodeDefine(manager, ItemKindButton, caption, indentedCaption, QString(), captionColor, readOnly)
    , mButtonCaption(buttonCaption)
    , mClick(std::move(click))
{
}

bool TButtonDefine::WriteRow(TSheetGrid &grid, int column, int row)
{
    grid.SetCells(column, row, indentedCaption());
    // The button goes one cell to the right of the caption: with column 0 the caption is in 0 and
    // the button in 1.
    grid.AddButton(column + 1, row, mButtonCaption);
    return true;
}

bool TButtonDefine::Click()
{
    // Calling an empty std::function throws, hence the test. The callback receives this row, so
    // one function can serve several buttons.
    return mClick ? mClick(*this) : false;
}

std::shared_ptr<TBasicItemDefine> AddNodeDefine(TBasicSettingSheet &manager, const QString &caption,
                                                const QString &indentedCaption, const QString &hint,
                                                TColor captionColor, bool readOnly)
{
    // The row gets the sheet as a plain pointer, which does not keep the sheet alive.
    return manager.AddItem(
        std::make_shared<TNodeDefine>(&manager, caption, indentedCaption, hint, captionColor, readOnly));
}

std::shared_ptr<TBasicItemDefine> AddButtonDefine(TBasicSettingSheet &manager, const QString &caption,
                                                  const QString &indentedCaption, const QString &buttonCaption,
                                                  TColor captionColor, TButtonClick click, bool readOnly)
{
    return manager.AddItem(std::make_shared<TButtonDefine>(&manager, caption, indentedCaption, buttonCaption,
                                                           captionColor, std::move(click), readOnly));
}

} // namespace zandrel::graph
