// The settings sheet's answers to its grid and its handling of edits, combo choices, colour picks, buttons,
// double clicks and pastes.

#include "graph/widgets/basicgraphsettingmanager.h"

#include "draw/qtcolor.h"
#include "graph/combolistdefine.h"
#include "graph/valuedefine.h"
#include "platform/messages.h"
#include "platform/text.h"
#include "platform/widgets/datagrid.h"

#include <QStringList>

#include <utility>

namespace zandrel::graph {

using platform::DataGrid;
using platform::GridEditor;

namespace {

const QColor ReadOnlyFill(0xC0, 0xC0, 0xC0);

// The value cell's editor by row kind.
GridEditor editorOfKind(int kind)
{
    switch (kind) {
    case 1: return GridEditor::None;
    case 2: return GridEditor::Numeric;
    case 3: return GridEditor::PositiveNumeric;
    case 4:
    case 5:
    case 6: return GridEditor::Float;
    case 7: return GridEditor::Date;
    case 8: return GridEditor::Time;
    case 9: return GridEditor::Normal;
    case 10: return GridEditor::ComboList;
    case 11: return GridEditor::ComboEdit;
    case 12:
    case 13: return GridEditor::Button;
    case 14: return GridEditor::ColorPicker;
    default: return GridEditor::None;
    }
}

// The kinds whose value cells take text.
bool takesText(int kind)
{
    switch (kind) {
    case 2:
    case 3:
    case 4:
    case 5:
    case 9:
    case 10:
    case 11:
    case 14: return true;
    default: return false;
    }
}

enum class TextOutcome { Unchanged, Taken, Refused };

// Trims text in place and offers it to the row: the row's own text changes nothing, other text is taken or
// refused. A text taken becomes the row's text: the cell shows what the setting holds (a value typed with more
// decimals than it keeps shows as kept), never the text typed. Another way of writing the value the row holds
// (45.0 for 45) is taken and changes nothing either.
TextOutcome offerText(TBasicItemDefine &item, QString &text)
{
    text = platform::trimmed(text);
    const QString held = item.GetText();
    if (text == held)
        return TextOutcome::Unchanged;
    if (takesText(item.kind()) && item.SetTextChecked(text)) {
        text = item.GetText();
        return text == held ? TextOutcome::Unchanged : TextOutcome::Taken;
    }
    return TextOutcome::Refused;
}

} // namespace

void TBasicGraphSettingManager::SheetKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift)
{
    mBehaviour.GridKeyDown(sender, key, shift);
}

void TBasicGraphSettingManager::SheetMouseMove(QObject *sender, Qt::KeyboardModifiers shift, const QPoint &position)
{
    mBehaviour.GridMouseMove(sender, shift, position);
}

void TBasicGraphSettingManager::SheetMouseUp(QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                             const QPoint &position)
{
    mBehaviour.GridMouseUp(sender, button, shift, position);
}

void TBasicGraphSettingManager::SheetClickCell(QObject *sender, int, int)
{
    mBehaviour.GridClick(sender);
}

void TBasicGraphSettingManager::SheetEnter(QObject *sender)
{
    mBehaviour.GridEnter(sender);
}

void TBasicGraphSettingManager::SheetExit(QObject *sender)
{
    mBehaviour.GridExit(sender);
}

void TBasicGraphSettingManager::SheetSelectCell(QObject *sender, int column, int row)
{
    HideFrame();
    mBehaviour.GridSelectCell(sender, column, row);
}

// A choice moved on by a double click goes into the cell at once; the grid passes the new text on to a drop-down
// that the same double click opened, so that closing it keeps the new choice.
void TBasicGraphSettingManager::SheetDblClickCell(QObject *sender, int column, int row)
{
    TBasicItemDefine *item = rowAt(row);
    if (!item)
        return;
    if (item->kind() == ItemKindColor) {
        EditColor(sender, column, row, item);
        return;
    }
    auto *choice = dynamic_cast<TBasicComboListDefine *>(item);
    if (column != valueColumn() || !choice)
        return;
    const int index = choice->SelectNext();
    if (index == -1)
        return;
    mGrid->setComboIndex(row, column, index);
    NotifyChange(sender, column, row);
}

void TBasicGraphSettingManager::SheetButtonClick(QObject *sender, int column, int row)
{
    TBasicItemDefine *item = rowAt(row);
    if (column != valueColumn() || !item || (item->kind() != 12 && item->kind() != 13))
        return;
    auto *button = dynamic_cast<TButtonDefine *>(item);
    if (button && button->Click())
        NotifyChange(sender, column, row);
}

void TBasicGraphSettingManager::SheetGetAlignment(int column, int row, Qt::Alignment &horizontal, Qt::Alignment &)
{
    const TBasicItemDefine *item = rowAt(row);
    if (column != valueColumn() || !item)
        return;
    const int kind = item->kind();
    if (kind == 1 || (kind >= 7 && kind <= 14))
        horizontal = Qt::AlignHCenter;
    else if (kind >= 2 && kind <= 6)
        horizontal = Qt::AlignRight;
    else
        horizontal = Qt::AlignLeft;
}

void TBasicGraphSettingManager::SheetGetCellColor(int column, int row, QColor &background, QFont &)
{
    const TBasicItemDefine *item = rowAt(row);
    if (!item)
        return;
    if (column == mCaptionColumn)
        background = draw::toQColor(item->captionColor());
    else if (column > mCaptionColumn && item->readOnly())
        background = ReadOnlyFill;
}

void TBasicGraphSettingManager::SheetGetEditorProp(int column, int row)
{
    const TBasicItemDefine *item = rowAt(row);
    if (column != valueColumn() || !item || (item->kind() != 10 && item->kind() != 11))
        return;
    if (const auto *choice = dynamic_cast<const TBasicComboListDefine *>(item); choice && choice->adapter())
        mGrid->setComboItems(*choice->adapter()->GetList());
    else if (const auto *combo = dynamic_cast<const TBasicComboDefine *>(item))
        mGrid->setComboItems(*combo->list());
}

void TBasicGraphSettingManager::SheetGetEditorType(int column, int row, GridEditor &editor)
{
    if (column != valueColumn()) {
        editor = GridEditor::None;
        return;
    }
    if (const TBasicItemDefine *item = rowAt(row))
        editor = item->readOnly() ? GridEditor::None : editorOfKind(item->kind());
}

// Only the normal cells are asked about: the grid's own fixed rows and columns stay fixed.
void TBasicGraphSettingManager::SheetIsFixedCell(int column, int row, bool &fixed)
{
    if (!mGrid || row < mGrid->fixedRows() || column < mGrid->fixedCols())
        return;
    if (column == mCaptionColumn || rowAt(row))
        fixed = false;
}

std::optional<platform::NumberField> TBasicGraphSettingManager::SheetNumberField(int column, int row) const
{
    const TBasicItemDefine *item = rowAt(row);
    if (column != valueColumn() || !item || item->readOnly())
        return std::nullopt;
    return item->numberField();
}

void TBasicGraphSettingManager::SheetGetFloatFormat(int column, int row, bool &isFloat, QString &format)
{
    if (column != valueColumn()) {
        isFloat = false;
        return;
    }
    const TBasicItemDefine *item = rowAt(row);
    if (!item)
        return;
    const auto *fixed = dynamic_cast<const TFixFloatDefine *>(item);
    if (item->kind() == 2 || item->kind() == 3) {
        isFloat = true;
        format = QStringLiteral("0");
    } else if (item->kind() == ItemKindFloat && fixed && fixed->adapter()) {
        isFloat = true;
        format = QStringLiteral("0.") + QString(qMin<int>(fixed->adapter()->decimals(), 8), u'0');
    } else {
        isFloat = false;
    }
}

void TBasicGraphSettingManager::SheetGridHint(int, int row, QString &hint)
{
    if (const TBasicItemDefine *item = rowAt(row))
        hint = item->hint();
}

void TBasicGraphSettingManager::SheetComboChange(QObject *sender, int column, int row, int, const QString &text)
{
    TBasicItemDefine *item = rowAt(row);
    if (!item || text == item->GetText())
        return;
    const int kind = item->kind();
    if (kind != 10 && kind != 11 && kind != 14)
        return;
    item->SetText(text);
    NotifyChange(sender, column, row);
}

void TBasicGraphSettingManager::SheetCellValidate(QObject *sender, int column, int row, QString &value, bool &valid)
{
    if (column != valueColumn()) {
        valid = true;
        return;
    }
    TBasicItemDefine *item = rowAt(row);
    if (!item) {
        valid = false;
        value = mBehaviour.selectedCellText;
        return;
    }
    const QString typed = value;
    switch (offerText(*item, value)) {
    case TextOutcome::Unchanged: return;
    case TextOutcome::Taken:
        valid = true;
        // A paste is told of once, when it is done, from its first row taken.
        if (mGrid && mGrid->isPasting()) {
            if (mPasteFirstTaken < 0 || row < mPasteFirstTaken)
                mPasteFirstTaken = row;
            return;
        }
        NotifyChange(sender, column, row);
        return;
    case TextOutcome::Refused:
        valid = false;
        value = mBehaviour.selectedCellText;
        // A paste keeps the cells it could not fill as they were, without a word for each.
        if (mGrid && mGrid->isPasting()) {
            mPasteRefusedText = typed;
            return;
        }
        tellRefusal(item->RefusalMessage(typed));
        return;
    }
}

// The cells the grid kept as they were, told once the paste is done: one value cell says why as a typed text
// would, more are counted in the words of the main window's paste; then what the grid left out beyond the last
// row or column, in the grid's words.
void TBasicGraphSettingManager::tellPasteRefusals(const QRect &pasted, const QString &refusedText)
{
    QStringList parts;
    if (const int refused = mGrid->lastPasteRefusedCells(); refused > 0) {
        // Only value cells take a paste: one line with one refusal is its value cell.
        const TBasicItemDefine *item = pasted.height() == 1 && refused == 1 ? rowAt(pasted.top()) : nullptr;
        // A text the grid kept from the row (one no number editor takes) is no number.
        QString message = item ? (refusedText.isNull() ? item->RefusalMessage() : item->RefusalMessage(refusedText))
                               : QString();
        if (message.isEmpty())
            message = QStringLiteral("入力できない値のため、%1個のセルは元の値のままです").arg(refused);
        parts << message;
    }
    if (const QString leftOut = mGrid->lastPasteLeftOutMessage(); !leftOut.isEmpty())
        parts << leftOut;
    tellRefusal(parts.join(u'\n'));
}

// Not from inside the cell's validation: a message box taking the focus there would commit the editor once more.
void TBasicGraphSettingManager::tellRefusal(const QString &message)
{
    if (message.isEmpty())
        return;
    QMetaObject::invokeMethod(
        mConnections.get(), [message] { platform::showMessage(message); }, Qt::QueuedConnection);
}

void TBasicGraphSettingManager::SheetColorSelected(QObject *sender, int column, int row, QColor &color)
{
    auto *item = dynamic_cast<TColorDefine *>(rowAt(row));
    if (column != valueColumn() || !item || item->kind() != ItemKindColor)
        return;
    const TColor chosen = draw::fromQColor(color);
    if (chosen != item->source().Get() && item->source().Set(chosen))
        NotifyChange(sender, column, row);
}

// The grid has offered each pasted value cell to its row through SheetCellValidate and written only what a row
// took; each pasted row's cell is offered once more (a refused one gets its row's text back), so that the sheet
// never shows a value the chart did not take. Colour cells show their colour, never text. Rows outside the paste
// are left alone.
void TBasicGraphSettingManager::SheetPasteDone(QObject *sender, const QRect &pasted)
{
    int firstTaken = std::exchange(mPasteFirstTaken, -1);
    const QString refusedText = std::exchange(mPasteRefusedText, QString());
    const int column = valueColumn();
    if (!mGrid)
        return;
    tellPasteRefusals(pasted, refusedText);
    if (column < pasted.left() || column > pasted.right())
        return;
    DataGrid &grid = *mGrid;
    {
        DataGrid::UpdateGuard guard(grid);
        for (int row = pasted.top(); row <= pasted.bottom(); ++row) {
            TBasicItemDefine *item = rowAt(row);
            if (!item)
                continue;
            QString text = grid.cellText(row, column);
            const TextOutcome outcome = offerText(*item, text);
            if (outcome == TextOutcome::Taken && (firstTaken < 0 || row < firstTaken))
                firstTaken = row;
            if (outcome == TextOutcome::Refused)
                text = item->GetText();
            if (auto *colorRow = dynamic_cast<TColorDefine *>(item)) {
                text.clear();
                grid.setCellColor(row, column, draw::toQColor(colorRow->source().Get()));
            }
            grid.setCellText(row, column, text);
        }
    }
    if (firstTaken >= 0)
        NotifyChange(sender, column, firstTaken);
}

} // namespace zandrel::graph
