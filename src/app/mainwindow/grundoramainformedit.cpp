#include "app/mainwindow/grundoramainform.h"

#include "app/mainwindow/boringchange.h"
#include "foundation/widgets/advstringgridhelper.h"
#include "foundation/widgets/advstringgridundoset.h"
#include "platform/messages.h"
#include "platform/widgets/datagrid.h"
#include "platform/widgets/editcommand.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

#include <algorithm>
#include <array>
#include <utility>

namespace {

using platform::DataGrid;
using zandrel::advstringgrid::FindAdvStringGrid;
using zandrel::advstringgrid::TZandrelAdvStringGrid;
using zandrel::undo::TControlByUndo;

// Everything a grid shows that an edit command can change: its size, texts and check boxes.
QString gridContents(const DataGrid &grid)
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
    if (const auto *edit = qobject_cast<const QLineEdit *>(focused))
        return edit->text();
    if (const auto *combo = qobject_cast<const QComboBox *>(focused))
        return combo->currentText();
    return {};
}

// In a header edit every way of giving a command (its key, the Edit menu, the edit's own popup) does what its key
// does, through the edit's own slots: Delete takes the selection or else the character after the cursor. Undo takes
// back the edit's own last change; once it has none left (the program set its text, as a date is written in its
// form when left) the change recorded when it was last left, where that is the shared history's latest step: an
// undo never changes an edit the user is not in. The menu's commands store what the edit then shows at once.
bool TGrundoraMainForm::runHeaderCommand(platform::EditCommand command)
{
    return runHeaderCommand(qobject_cast<QLineEdit *>(QApplication::focusWidget()), command);
}

bool TGrundoraMainForm::runHeaderCommand(QLineEdit *edit, platform::EditCommand command)
{
    const std::array<QLineEdit *, 6> header = {SurveyEdit,    ElevationTextEdit, BoringEdit,
                                               ElevationEdit, StDateEdit,        EdDateEdit};
    if (!edit || std::find(header.begin(), header.end(), edit) == header.end())
        return false;
    const QString before = edit->text();
    if (command == platform::EditCommand::Undo && !edit->isUndoAvailable()) {
        if (headerUndoAvailable(edit))
            controlUndoSet.GetUndoRedo()->Undo();
    } else {
        platform::runEditCommand(edit, command);
    }
    // The edit given, which a popup that just closed may have left without the focus for a moment.
    if (edit->text() != before) {
        SetModified();
        storeHeaderEdit(edit);
        UpdatePreview();
    }
    return true;
}

bool TGrundoraMainForm::headerUndoAvailable(const QLineEdit *edit)
{
    if (edit->isUndoAvailable())
        return true;
    auto *undoRedo = controlUndoSet.GetUndoRedo();
    const int position = undoRedo->position();
    const auto &history = undoRedo->history();
    return position >= 0 && position < int(history.size()) && history[std::size_t(position)].before
           && history[std::size_t(position)].before->target == edit;
}

// The toolkit's popup of the edit, whose commands that change the text go where the Edit menu's go, so that they
// store what the edit then shows at once and an undo reaches the change recorded when the edit was last left.
void TGrundoraMainForm::popupHeaderMenu(QLineEdit *edit, const QPoint &globalPosition)
{
    QMenu *menu = edit->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The toolkit's items, by the texts it gives them (its shortcut follows a tab).
    const std::pair<const char *, platform::EditCommand> commands[] = {
        {"&Undo", platform::EditCommand::Undo},
        {"Cu&t", platform::EditCommand::Cut},
        {"&Paste", platform::EditCommand::Paste},
        {"Delete", platform::EditCommand::Delete},
    };
    const QList<QAction *> items = menu->actions();
    for (const auto &[text, command] : commands) {
        const QString wanted = QCoreApplication::translate("QLineEdit", text);
        const auto found = std::find_if(items.begin(), items.end(), [&](const QAction *item) {
            return item->text().section(QLatin1Char('\t'), 0, 0) == wanted;
        });
        if (found == items.end())
            continue;
        QAction *item = *found;
        QObject::disconnect(item, &QAction::triggered, nullptr, nullptr);
        connect(item, &QAction::triggered, this, [this, edit = QPointer<QLineEdit>(edit), command = command] {
            if (edit)
                runHeaderCommand(edit, command);
        });
        if (command == platform::EditCommand::Undo)
            item->setEnabled(headerUndoAvailable(edit));
    }
    menu->popup(globalPosition);
}

// A cell command (cut, paste, delete) on the focused control. In a sheet whose editor is closed gridCommand (the
// grid's own command, which records no step) changes cells, and the sheet command's ending stores and records
// them. With the editor open it works in the editor, whose text becomes an edit only when the editor commits it.
void TGrundoraMainForm::runCellCommand(const std::function<DataGrid *(QWidget *)> &gridCommand,
                                       QWidget *(TControlByUndo::*controlCommand)(QWidget *))
{
    QWidget *focused = QApplication::focusWidget();
    DataGrid *grid = FindAdvStringGrid(focused);
    if (!grid) {
        const QString before = focusedContents();
        (controlByUndo.*controlCommand)(focused);
        if (focusedContents() != before)
            editCommandChanged();
        return;
    }
    if (grid->isEditing()) {
        gridCommand(focused);
        return;
    }
    const QString before = gridContents(*grid);
    const BoringChange change(currentBoring);
    gridCommand(focused);
    // Rows or columns pasted with the records they carried changed what they stand for, even where their text is as
    // it was.
    const bool carried =
        controlCommand == &TControlByUndo::Paste && grid->lastPasteCarried() != DataGrid::CarriedLines::None;
    if (carried || gridContents(*grid) != before)
        finishSheetCommand(*grid, change);
}

void TGrundoraMainForm::aCutExecute()
{
    if (runHeaderCommand(platform::EditCommand::Cut))
        return;
    runCellCommand([this](QWidget *control) { return sheetByUndo.TZandrelAdvStringGrid::Cut(control); },
                   &TControlByUndo::Cut);
}

void TGrundoraMainForm::aCopyExecute()
{
    QWidget *focused = QApplication::focusWidget();
    if (!sheetByUndo.Copy(focused))
        controlByUndo.Copy(focused);
}

// Pasted cells go through the sheet's own checks, as typed ones do (the grid's paste sends them), and the paste as
// a whole is one undo step; what was refused or left out (rows and columns beyond the sheet) is told once.
void TGrundoraMainForm::aPasteExecute()
{
    if (runHeaderCommand(platform::EditCommand::Paste))
        return;
    DataGrid *grid = FindAdvStringGrid(QApplication::focusWidget());
    const bool intoCells = grid && !grid->isEditing();
    runCellCommand([this](QWidget *control) { return sheetByUndo.TZandrelAdvStringGrid::Paste(control); },
                   &TControlByUndo::Paste);
    if (intoCells)
        reportPaste(*grid);
}

void TGrundoraMainForm::reportPaste(const DataGrid &grid)
{
    QStringList parts;
    if (!grid.lastPasteRefusal().isEmpty())
        parts << grid.lastPasteRefusal();
    // What each refused cell's field says, as it says it when typed, before how many cells kept their value.
    parts << grid.lastPasteRefusals();
    if (grid.lastPasteRefusedCells() > 0) {
        parts << QStringLiteral("入力できない値のため、%1個のセルは元の値のままです")
                     .arg(grid.lastPasteRefusedCells());
    }
    if (const QString leftOut = grid.lastPasteLeftOutMessage(); !leftOut.isEmpty())
        parts << leftOut;
    if (!parts.isEmpty())
        platform::showMessage(parts.join(QLatin1Char('\n')));
}

void TGrundoraMainForm::aDeleteExecute()
{
    if (runHeaderCommand(platform::EditCommand::Delete))
        return;
    runCellCommand([this](QWidget *control) { return sheetByUndo.TZandrelAdvStringGrid::DeleteCells(control); },
                   &TControlByUndo::Delete);
}

// A sheet's undo puts back the grid of an earlier moment with the records it stood for; the boring takes them and
// the sheet is stored again, so that the boring, the sheet and the preview agree whatever the grid's text did.
void TGrundoraMainForm::aUndoExecute()
{
    if (runHeaderCommand(platform::EditCommand::Undo))
        return;
    QWidget *focused = QApplication::focusWidget();
    DataGrid *grid = FindAdvStringGrid(focused);
    if (!grid) {
        const QString before = focusedContents();
        controlByUndo.Undo(focused);
        if (focusedContents() != before)
            editCommandChanged();
        return;
    }
    // An editor holding a change of its own takes the undo back in its text, as Ctrl+Z there does: the sheet is not
    // undone under the text it would then commit. A list's choice stays as it is.
    if (grid->isEditing() && grid->editorHoldsChange()) {
        platform::runEditCommand(grid->isAncestorOf(focused) ? focused : grid->inplaceEditor(),
                                 platform::EditCommand::Undo);
        return;
    }
    auto *set = zandrel::advstringgrid::undo::undoSetOf(grid);
    if (!set)
        return;
    // An editor left open without a change would commit its cell's old text over what the undo puts back.
    if (!grid->editorHoldsChange())
        grid->cancelInplaceEdit();
    const BoringChange change(currentBoring);
    const int position = set->GetUndoRedo()->position();
    sheetByUndo.Undo(grid);
    if (set->GetUndoRedo()->position() == position)
        return;
    TakeUndoneRecords(grid);
    // An undo may take back the rows the unconfined-compression command added to the laboratory sheet.
    syncTestSheetRows();
    storeSheet(*grid);
    if (change.happened())
        SetModified();
    UpdatePreview();
}

// A sheet command changed the grid: the boring takes what the sheet shows, and only then is the step recorded, so
// that the step holds the records of its moment for an undo to put back. The survey is marked when the boring
// changed, not for an empty row or a text that stands for what the record already held.
void TGrundoraMainForm::finishSheetCommand(DataGrid &grid, const BoringChange &change)
{
    storeSheet(grid);
    if (auto *set = zandrel::advstringgrid::undo::undoSetOf(&grid))
        set->GetUndoRedo()->Record(&grid);
    if (change.happened())
        SetModified();
    UpdatePreview();
}

// An edit command changed the focused header edit: the document takes what it shows.
void TGrundoraMainForm::editCommandChanged()
{
    SetModified();
    storeFocusedControl();
    UpdatePreview();
}
