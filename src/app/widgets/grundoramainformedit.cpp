#include "app/widgets/grundoramainform.h"

#include <QApplication>

// The edit commands act on the focused control: a grid (or a grid's in-place editor) through the grid commands,
// any other control through the edit-control commands.

void TGrundoraMainForm::aCutExecute()
{
    QWidget *focused = QApplication::focusWidget();
    if (!sheetByUndo.Cut(focused))
        controlByUndo.Cut(focused);
}

void TGrundoraMainForm::aCopyExecute()
{
    QWidget *focused = QApplication::focusWidget();
    if (!sheetByUndo.Copy(focused))
        controlByUndo.Copy(focused);
}

void TGrundoraMainForm::aPasteExecute()
{
    QWidget *focused = QApplication::focusWidget();
    if (!sheetByUndo.Paste(focused))
        controlByUndo.Paste(focused);
}

void TGrundoraMainForm::aDeleteExecute()
{
    QWidget *focused = QApplication::focusWidget();
    if (!sheetByUndo.DeleteCells(focused))
        controlByUndo.Delete(focused);
}

void TGrundoraMainForm::aUndoExecute()
{
    QWidget *focused = QApplication::focusWidget();
    if (!sheetByUndo.Undo(focused))
        controlByUndo.Undo(focused);
}
