#include "app/mainwindow/grundoramainform.h"

#include "foundation/widgets/advstringgridundoset.h"
#include "platform/messages.h"
#include "platform/widgets/datagrid.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>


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

// Everything a grid shows that an edit command can change: its size, texts and check boxes.
QString gridContents(const platform::DataGrid &grid)
{
    QString contents = QStringLiteral("%1x%2").arg(grid.rowCount()).arg(grid.columnCount());
    for (int row = 0; row < grid.rowCount(); ++row) {
        for (int column = 0; column < grid.columnCount(); ++column) {
            contents += QChar(0x1F) + grid.cellText(row, column);
            if (grid.hasCheckBox(row, column))
                contents += grid.isChecked(row, column) ? QChar(u'1') : QChar(u'0');
        }
    }
    return contents;
}

} // namespace

QString TGrundoraMainForm::focusedContents() const
{
    QWidget *focused = QApplication::focusWidget();
    if (const platform::DataGrid *grid = platform::DataGrid::owningGrid(focused)) {
        // An open editor's own text is part of what the command may change.
        QString contents = gridContents(*grid);
        if (const auto *edit = qobject_cast<const QLineEdit *>(focused))
            contents += QChar(0x1E) + edit->text();
        return contents;
    }
    if (const auto *edit = qobject_cast<const QLineEdit *>(focused))
        return edit->text();
    if (const auto *combo = qobject_cast<const QComboBox *>(focused))
        return combo->currentText();
    return {};
}

void TGrundoraMainForm::aCutExecute()
{
    const QString before = focusedContents();
    onFocused(sheetByUndo, &TAdvStringGridByUndo::Cut, controlByUndo, &TControlByUndo::Cut);
    if (focusedContents() != before)
        editCommandChanged();
}

void TGrundoraMainForm::aCopyExecute()
{
    onFocused(sheetByUndo, &TAdvStringGridByUndo::Copy, controlByUndo, &TControlByUndo::Copy);
}

// Pasted cells go through the sheet's own checks, as typed ones do (the grid's paste sends them), and the paste as
// a whole is one undo step; what was refused or left out is told once.
void TGrundoraMainForm::aPasteExecute()
{
    const QString before = focusedContents();
    platform::DataGrid *grid = platform::DataGrid::owningGrid(QApplication::focusWidget());
    const bool intoCells = grid && !grid->isEditing();
    onFocused(sheetByUndo, &TAdvStringGridByUndo::Paste, controlByUndo, &TControlByUndo::Paste);
    if (focusedContents() != before)
        editCommandChanged();
    if (intoCells)
        reportPaste(*grid);
}

void TGrundoraMainForm::reportPaste(const platform::DataGrid &grid)
{
    QStringList parts;
    if (grid.lastPasteRefusedCells() > 0) {
        parts << QStringLiteral("入力できない値のため、%1個のセルは元の値のままです")
                     .arg(grid.lastPasteRefusedCells());
    }
    if (grid.lastPasteLeftOutLines() > 0) {
        parts << QStringLiteral("最終行を超えた%1行は貼り付けられませんでした").arg(grid.lastPasteLeftOutLines());
    }
    if (!parts.isEmpty())
        platform::showMessage(parts.join(QLatin1Char('\n')));
}

void TGrundoraMainForm::aDeleteExecute()
{
    const QString before = focusedContents();
    onFocused(sheetByUndo, &TAdvStringGridByUndo::DeleteCells, controlByUndo, &TControlByUndo::Delete);
    if (focusedContents() != before)
        editCommandChanged();
}

void TGrundoraMainForm::aUndoExecute()
{
    const QString before = focusedContents();
    platform::DataGrid *grid = platform::DataGrid::owningGrid(QApplication::focusWidget());
    auto *set = zandrel::advstringgrid::undo::undoSetOf(grid);
    const int position = set ? set->GetUndoRedo()->position() : 0;
    onFocused(sheetByUndo, &TAdvStringGridByUndo::Undo, controlByUndo, &TControlByUndo::Undo);
    if (set && set->GetUndoRedo()->position() != position)
        TakeUndoneRecords(grid);
    // An undo may take back the rows the unconfined-compression command added to the laboratory sheet.
    syncTestSheetRows();
    if (focusedContents() != before)
        editCommandChanged();
}

// The commands change the control only (a pasted cell stores nothing on its own): the boring takes what it shows
// at once, so that the preview and every later store see the same, an undo too.
void TGrundoraMainForm::editCommandChanged()
{
    SetModified();
    storeFocusedControl();
    UpdatePreview();
}
