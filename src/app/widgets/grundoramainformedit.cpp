#include "app/widgets/grundoramainform.h"

#include <QApplication>

namespace {

using zandrel::advstringgrid::undo::TAdvStringGridByUndo;
using zandrel::undo::TControlByUndo;

// An edit command acts on the focused control: a grid (or a grid's in-place editor) through the grid command,
// any other control through the edit-control command.
template <typename GridEditing>
void onFocused(TAdvStringGridByUndo &grids, platform::DataGrid *(GridEditing::*gridCommand)(QWidget *),
               TControlByUndo &controls, QWidget *(TControlByUndo::*controlCommand)(QWidget *))
{
    QWidget *focused = QApplication::focusWidget();
    if (!(grids.*gridCommand)(focused))
        (controls.*controlCommand)(focused);
}

} // namespace

void TGrundoraMainForm::aCutExecute()
{
    onFocused(sheetByUndo, &TAdvStringGridByUndo::Cut, controlByUndo, &TControlByUndo::Cut);
}

void TGrundoraMainForm::aCopyExecute()
{
    onFocused(sheetByUndo, &TAdvStringGridByUndo::Copy, controlByUndo, &TControlByUndo::Copy);
}

void TGrundoraMainForm::aPasteExecute()
{
    onFocused(sheetByUndo, &TAdvStringGridByUndo::Paste, controlByUndo, &TControlByUndo::Paste);
}

void TGrundoraMainForm::aDeleteExecute()
{
    onFocused(sheetByUndo, &TAdvStringGridByUndo::DeleteCells, controlByUndo, &TControlByUndo::Delete);
}

void TGrundoraMainForm::aUndoExecute()
{
    onFocused(sheetByUndo, &TAdvStringGridByUndo::Undo, controlByUndo, &TControlByUndo::Undo);
    // An undo may take back the rows the unconfined-compression command added to the laboratory sheet.
    syncTestSheetRows();
}
