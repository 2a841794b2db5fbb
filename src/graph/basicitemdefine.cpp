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

QString TBasicItemDefine::RefusalMessage(const QString &text) const
{
    if (mRefusalReason) {
        if (QString reason = mRefusalReason(); !reason.isEmpty())
            return reason;
    }
    if (QString refusal = TextRefusal(text); !refusal.isEmpty())
        return refusal;
    // An empty text the rule lets through is refused by a setting that cannot be empty: no number.
    if (mValueRefusal && !platform::readNumberField(platform::NumberField(), text).isEmpty()) {
        if (QString refusal = mValueRefusal(); !refusal.isEmpty())
            return refusal;
    }
    return RefusalMessage();
}

// The words of the main window's sheets, so that a refused number reads the same wherever it was typed.
QString TBasicItemDefine::RefusalMessage() const
{
    if (mRefusalReason) {
        if (QString reason = mRefusalReason(); !reason.isEmpty())
            return reason;
    }
    // Kinds 2 to 6 are the integer and decimal ones the sheet gives number editors; a list of numbers is typed into
    // as they are.
    if ((mKind >= ItemKindInt && mKind <= 6) || mKind == ItemKindNumberList)
        return fieldName() + QStringLiteral("に入力できる数値ではありません");
    return {};
}

} // namespace zandrel::graph
