#include "app/mainwindow/grundoramainform.h"

#include "app/mainwindow/boringchange.h"
#include "app/sheets/sheetcontract.h"
#include "document/boring.h"
#include "foundation/widgets/advstringgridhelper.h"
#include "platform/messages.h"
#include "platform/widgets/datagrid.h"
#include "platform/widgets/menubarfocus.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QKeySequence>
#include <QMenu>

// The handlers the sheets share, the row commands and the sequence of an accepted cell edit.

namespace {

using platform::DataGrid;
using zandrel::advstringgrid::FindAdvStringGrid;
using zandrel::advstringgrid::TZandrelAdvStringGrid;
using zandrel::advstringgrid::undo::undoSetOf;

DataGrid *gridOf(QObject *sender)
{
    return qobject_cast<DataGrid *>(sender);
}

// True when the typed key is one of the shortcuts of action, the standard ones of the platform included.
bool typesShortcut(const QAction *action, QKeySequence::StandardKey standard, const QKeySequence &typed)
{
    if (action->shortcut() == typed)
        return true;
    return standard != QKeySequence::UnknownKey && QKeySequence::keyBindings(standard).contains(typed);
}

} // namespace

void TGrundoraMainForm::SetupSheets()
{
    SetupSoilSheet();
    SetupWaterLevelSheet();
    SetupSitePermeabilitySheet();
    SetupSptSheet();
    SetupTestSheet();
}

void TGrundoraMainForm::ReleaseSheets()
{
    for (DataGrid *sheet : Sheets()) {
        sheet->blockSignals(true);
        sheet->setIsFixedCellHandler({});
        sheet->setAlignmentHandler({});
        sheet->setEditorTypeHandler({});
        sheet->setNumberFieldHandler({});
        sheet->setEditorPropHandler({});
        sheet->setFloatFormatHandler({});
        sheet->setCellColorHandler({});
        sheet->setHintHandler({});
        sheet->setCellValidateHandler({});
        sheet->setKeyDownHandler({});
        sheet->setKeyPressHandler({});
        sheet->setColorSelectedHandler({});
        sheet->setRowCarryHandler({});
        sheet->setColumnCarryHandler({});
    }
}

void TGrundoraMainForm::ConnectSheetHandlers(DataGrid *sheet, int bindings)
{
    connect(sheet, &DataGrid::clickCell, this, [this, sheet] { SheetClick(sheet); });
    if (bindings & SheetBindEnterExit) {
        connect(sheet, &DataGrid::gridEnter, this, [this, sheet] { SheetEnter(sheet); });
        connect(sheet, &DataGrid::gridExit, this, [this, sheet] { SheetExit(sheet); });
    }
    sheet->setKeyDownHandler(
        [this, sheet](int &key, Qt::KeyboardModifiers shift) { SheetKeyDown(sheet, key, shift); });
    sheet->setKeyPressHandler([this](QWidget *sender, int &key, Qt::KeyboardModifiers modifiers) {
        SheetKeyPress(sender, key, modifiers);
    });
    connect(sheet, &DataGrid::gridMouseDown, this,
            [this, sheet](Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint &position) {
                SheetMouseDown(sheet, button, shift, position);
            });
    connect(sheet, &DataGrid::gridMouseUp, this,
            [this, sheet](Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint &position) {
                SheetMouseUp(sheet, button, shift, position);
            });
    connect(sheet, &DataGrid::gridMouseMove, this, [this, sheet](Qt::KeyboardModifiers shift, const QPoint &position) {
        SheetMouseMove(sheet, shift, position);
    });
    if (bindings & SheetBindHeaderAlignment) {
        sheet->setAlignmentHandler(
            [this, sheet](int row, int column, Qt::Alignment &horizontal, Qt::Alignment &vertical) {
                SheetGetAlignment(sheet, row, column, horizontal, vertical);
            });
    }
    connect(sheet, &DataGrid::clipboardPasteDone, this,
            [this, sheet](const QRect &pasted) { SheetClipboardPasteDone(sheet, pasted); });
    if (bindings & SheetBindAutoAddRowStep)
        connect(sheet, &DataGrid::autoAddRow, this, [this, sheet] { SheetAutoAddRow(sheet); });
}

void TGrundoraMainForm::SheetClick(QObject *sender)
{
    sheetByUndo.GridClick(sender);
}

void TGrundoraMainForm::SheetEnter(QObject *sender)
{
    sheetByUndo.GridEnter(sender);
    sheetByUndo.rowHeaderSelect = true;
    sheetByUndo.colHeaderSelect = false;
}

void TGrundoraMainForm::SheetExit(QObject *sender)
{
    sheetByUndo.GridExit(sender);
}

void TGrundoraMainForm::SheetKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift)
{
    // The grid's own clipboard keys would change it without an undo step; while its editor is open the keys
    // belong to the editor.
    DataGrid *grid = gridOf(sender);
    const auto modifiers = shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QKeySequence typed(key != 0 ? QKeyCombination(modifiers, Qt::Key(key)) : QKeyCombination());
    // An editor without a change of its own (the one Tab or Enter opened, or one left as it was) has nothing to
    // take back: Ctrl+Z there is the sheet's undo, or the user would need a second one.
    if (grid && grid->isEditing() && !grid->editorHoldsChange() && key != 0
        && typesShortcut(aUndo1, QKeySequence::UnknownKey, typed)) {
        key = 0;
        aUndo1->trigger();
        return;
    }
    if (grid && !grid->isEditing() && key != 0) {
        const std::pair<QAction *, QKeySequence::StandardKey> editKeys[] = {
            {aCut1, QKeySequence::Cut},
            {aCopy1, QKeySequence::Copy},
            {aPaste1, QKeySequence::Paste},
            {aDelete1, QKeySequence::UnknownKey},
            {aUndo1, QKeySequence::UnknownKey},
        };
        for (const auto &[action, standard] : editKeys) {
            if (typesShortcut(action, standard, typed)) {
                key = 0;
                action->trigger();
                return;
            }
        }
    }
    sheetByUndo.GridKeyDown(sender, key, shift);
}

void TGrundoraMainForm::SheetKeyPress(QObject *sender, int &key, Qt::KeyboardModifiers modifiers)
{
    sheetByUndo.GridKeyPress(sender, key, modifiers);
}

void TGrundoraMainForm::SheetMouseDown(QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                       const QPoint &position)
{
    sheetByUndo.GridMouseDown(sender, button, shift, position);
}

void TGrundoraMainForm::SheetMouseUp(QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                     const QPoint &position)
{
    sheetByUndo.GridMouseUp(sender, button, shift, position);
}

// Over a row header the row commands, over a column header the column commands, elsewhere the edit commands.
void TGrundoraMainForm::ShowPopupItemsFor(bool rowZone, bool columnZone)
{
    for (QAction *item : {pmCut, pmCopy, pmPaste, pmDelete, pmUndo})
        item->setVisible(!rowZone && !columnZone);
    pmInsertRow->setVisible(rowZone);
    pmDeleteRow->setVisible(rowZone);
    pmInsertColumn->setVisible(columnZone);
    pmDeleteColumn->setVisible(columnZone);
}

void TGrundoraMainForm::SheetMouseMove(QObject *sender, Qt::KeyboardModifiers shift, const QPoint &position)
{
    if (!sheetByUndo.GridMouseMove(sender, shift, position))
        return;
    const bool rowZone = sheetByUndo.overRowHeader;
    const bool columnZone = sheetByUndo.overColHeader;
    ShowPopupItemsFor(rowZone, columnZone);
}

void TGrundoraMainForm::SheetGetAlignment(QObject *sender, int row, int column, Qt::Alignment &horizontal,
                                          Qt::Alignment &vertical)
{
    sheetByUndo.GridGetAlignment(sender, row, column, horizontal, vertical);
}

void TGrundoraMainForm::SheetClipboardPasteDone(QObject *sender, const QRect &pasted)
{
    sheetByUndo.GridClipboardPasteDone(sender, pasted);
}

void TGrundoraMainForm::SheetAutoAddRow(QObject *sender)
{
    DataGrid *grid = gridOf(sender);
    // The rows a paste appends belong to the paste's one step.
    if (grid && grid->isPasting())
        return;
    if (auto *set = undoSetOf(grid))
        set->GetUndoRedo()->Record(grid);
}

void TGrundoraMainForm::SheetSelectCell(QObject *sender, int column, int row)
{
    sheetByUndo.GridSelectCell(sender, column, row);
}

void TGrundoraMainForm::RunCellEdit(DataGrid *sheet, int row, int column, QString &text,
                                    bool (TGrundoraMainForm::*store)())
{
    // A pasted cell that passed its checks is written by the paste, which is one command as a whole.
    if (sheet->isPasting())
        return;
    const BoringChange change(currentBoring);
    // The grid writes the accepted text only after the validation; the store must read it already. The step is
    // recorded after the store, so that it holds the records the store made with the cell.
    sheet->setCellText(row, column, text);
    mStoreMovedRows = false;
    (this->*store)();
    // A cell left as it was (an editor committed unchanged by Tab or Enter) is no step: the next undo would seem
    // to do nothing.
    auto *set = undoSetOf(sheet);
    if (set && (change.happened() || mStoreMovedRows || !set->GetUndoRedo()->ShowsLatest(sheet))) {
        // Rows the store put in order are more than the one cell: the step holds the grid as it stands.
        if (mStoreMovedRows)
            set->GetUndoRedo()->Record(sheet);
        else
            set->GetUndoRedo()->RecordCell(sheet, row, column, text);
    }
    text = sheet->cellText(row, column);
    if (change.happened())
        SetModified();
    UpdatePreview();
}

bool TGrundoraMainForm::ReadNumberCell(DataGrid &sheet, int row, int column, QString &text)
{
    const std::optional<platform::NumberField> field = sheet.numberField(row, column);
    if (!field)
        return true;
    const platform::NumberReading reading = platform::readNumberField(*field, text);
    if (reading.isRefused()) {
        RefuseCell(sheet, row, column, text, reading.refusal);
        return false;
    }
    text = reading.plain;
    return true;
}

void TGrundoraMainForm::RefuseCell(DataGrid &sheet, int row, int column, QString &text, const QString &message)
{
    // The grid leaves a refused cell as it is: the text it had is what the record holds.
    text = sheet.cellText(row, column);
    if (sheet.isPasting()) {
        sheet.tellPasteRefusal(message);
        return;
    }
    // Not from inside the cell's validation: a box taking the focus there would commit the editor once more.
    QMetaObject::invokeMethod(this, [message] { platform::showMessage(message); }, Qt::QueuedConnection);
}

// The row commands work in the four record sheets; the laboratory sheet's rows are fixed by its layout.
namespace {

struct RecordSheet {
    DataGrid *grid = nullptr;
    bool (TGrundoraMainForm::*store)() = nullptr;
};

RecordSheet recordSheetOf(const TGrundoraMainForm &form, const DataGrid *grid)
{
    const RecordSheet sheets[] = {
        {form.SoilSheet, &TGrundoraMainForm::StoreSoilSheet},
        {form.WaterLevelSheet, &TGrundoraMainForm::StoreWaterLevelSheet},
        {form.SitePermeabilitySheet, &TGrundoraMainForm::StoreSitePermeabilitySheet},
        {form.SptSheet, &TGrundoraMainForm::StoreSptSheet},
    };
    for (const RecordSheet &sheet : sheets) {
        if (grid && sheet.grid == grid)
            return sheet;
    }
    return {};
}

} // namespace

void TGrundoraMainForm::storeSheet(const DataGrid &grid)
{
    if (&grid == TestSheet)
        StoreTestSheet();
    else if (const RecordSheet sheet = recordSheetOf(*this, &grid); sheet.grid)
        (this->*sheet.store)();
}

void TGrundoraMainForm::storeFocusedControl()
{
    if (!currentBoring)
        return;
    QWidget *focused = QApplication::focusWidget();
    if (const DataGrid *grid = FindAdvStringGrid(focused)) {
        storeSheet(*grid);
        return;
    }
    storeHeaderEdit(focused);
}

void TGrundoraMainForm::storeHeaderEdit(const QWidget *edit)
{
    if (!currentBoring)
        return;
    TBoringLogInfo &info = currentBoring->log.info;
    // A text that is no height stays in the edit until it is left, which says so then.
    if (edit == ElevationEdit)
        takeElevationEdit(info.height);
    else if (edit == StDateEdit)
        takeDateEdit(*StDateEdit, info.surveyStart);
    else if (edit == EdDateEdit)
        takeDateEdit(*EdDateEdit, info.surveyEnd);
    // The other header edits store every change of their text themselves.
}

// The row commands record no step of their own: the water-level sheet's boxes of new rows and the records the
// store makes belong in the step.
void TGrundoraMainForm::aInsertRowExecute()
{
    QWidget *focused = QApplication::focusWidget();
    DataGrid *grid = recordSheetOf(*this, FindAdvStringGrid(focused)).grid;
    if (!grid)
        return;
    const BoringChange change(currentBoring);
    QRect rows;
    sheetByUndo.TZandrelAdvStringGrid::InsertRows(focused, rows);
    if (grid == WaterLevelSheet) {
        for (int row = rows.top(); row <= rows.bottom(); ++row)
            grid->addCheckBox(row, sheetcontract::WaterLevelDrawColumn, true);
    }
    finishSheetCommand(*grid, change);
}

void TGrundoraMainForm::aDeleteRowExecute()
{
    QWidget *focused = QApplication::focusWidget();
    DataGrid *grid = recordSheetOf(*this, FindAdvStringGrid(focused)).grid;
    if (!grid) {
        UpdatePreview();
        return;
    }
    const BoringChange change(currentBoring);
    const int lastRow = grid->rowCount() - 1;
    QRect rows;
    sheetByUndo.TZandrelAdvStringGrid::DeleteRows(focused, rows);
    if (grid == WaterLevelSheet && rows.top() == grid->fixedRows() && rows.bottom() == lastRow)
        grid->addCheckBoxColumn(sheetcontract::WaterLevelDrawColumn, true);
    finishSheetCommand(*grid, change);
}

// The records of the sheet's moment that an undo brought back (sheetcontract::KeepSheetRecords) go back into the
// boring whole.
void TGrundoraMainForm::TakeUndoneRecords(const DataGrid *grid)
{
    if (!currentBoring || !grid)
        return;
    TBoringLogData &data = currentBoring->log.data;
    if (grid == SoilSheet)
        sheetcontract::TakeKeptSheetRecords(*grid, data.rockSoils);
    else if (grid == WaterLevelSheet)
        sheetcontract::TakeKeptSheetRecords(*grid, data.poreWaterLevels);
    else if (grid == SitePermeabilitySheet)
        sheetcontract::TakeKeptSheetRecords(*grid, data.permeabilities);
    else if (grid == SptSheet)
        sheetcontract::TakeKeptSheetRecords(*grid, data.spts);
}

void TGrundoraMainForm::updateEditMenu()
{
    // Opened by its keys, the menu holds the focus while it shows.
    const bool rows = recordSheetOf(*this, FindAdvStringGrid(mMenuBarFocus->commandFocus())).grid != nullptr;
    meInsertRow->setEnabled(rows);
    meDeleteRow->setEnabled(rows);
}

// The items shown follow the zone under the pointer: the row commands over the fixed column of a record sheet,
// the sample-column commands over the laboratory sheet's fixed row, else the cell commands. The sheet gets the
// focus, and the row or column under the pointer becomes the one the command works on unless it is selected.
void TGrundoraMainForm::popupSheetMenu(DataGrid *sheet, const platform::GridCell &cell, const QPoint &globalPosition)
{
    const bool rowZone = recordSheetOf(*this, sheet).grid && cell.isValid() && cell.column < sheet->fixedCols()
                         && cell.row >= sheet->fixedRows();
    const bool columnZone = sheet == TestSheet && cell.isValid() && cell.row < sheet->fixedRows()
                            && cell.column >= sheet->fixedCols();
    if (QApplication::focusWidget() != sheet && DataGrid::owningGrid(QApplication::focusWidget()) != sheet)
        sheet->setFocus(Qt::PopupFocusReason);
    const QRect selected = sheet->selectedCells();
    if (rowZone && (cell.row < selected.top() || cell.row > selected.bottom()))
        sheet->selectRows(cell.row, 1);
    if (columnZone && (cell.column < selected.left() || cell.column > selected.right()))
        sheet->setCurrentCell(sheet->fixedRows(), cell.column);
    ShowPopupItemsFor(rowZone, columnZone);
    SheetPopupMenu->popup(globalPosition);
}
