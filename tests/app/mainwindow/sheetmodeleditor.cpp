// The model run's steps of edit commands given with an editor open, and the edit commands by key or by the Edit
// menu that the other steps of sheetmodeledits.cpp give: every key and click goes through the main window.
#include "sheetmodelrun.h"

#include "app/mainwindow/grundoramainform.h"
#include "platform/widgets/datagrid.h"
#include "sheetmodelgestures.h"

#include <QApplication>
#include <QCoreApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace grundora::test {

using platform::DataGrid;

namespace {

struct EditKey
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

EditKey editKey(ModelEdit edit)
{
    switch (edit) {
    case ModelEdit::Delete:
        return {Qt::Key_Delete, Qt::NoModifier};
    case ModelEdit::Cut:
        return {Qt::Key_X, Qt::ControlModifier};
    case ModelEdit::Copy:
        return {Qt::Key_C, Qt::ControlModifier};
    case ModelEdit::Paste:
        return {Qt::Key_V, Qt::ControlModifier};
    case ModelEdit::SelectAll:
        return {Qt::Key_A, Qt::ControlModifier};
    case ModelEdit::Undo:
        return {Qt::Key_Z, Qt::ControlModifier};
    }
    return {Qt::Key_Delete, Qt::NoModifier};
}

// The item of an editor's own popup for the command, found by its text as the line editor names it (in the
// translation the program has installed). Its key after the tab is no guide: Qt leaves it out for a key the window
// holds as a shortcut.
QAction *standardItem(const QMenu &menu, ModelEdit edit)
{
    const char *const texts[] = {"Delete", "Cu&t", "&Copy", "&Paste", "Select All", "&Undo"};
    const QString wanted = QCoreApplication::translate("QLineEdit", texts[int(edit)]);
    for (QAction *item : menu.actions()) {
        if (item->text().section(QLatin1Char('\t'), 0, 0) == wanted)
            return item;
    }
    return nullptr;
}

// The first line where a grid's text (modelGridText) parts from what it was.
std::string gridChange(const QString &now, const QString &before)
{
    const QStringList a = now.split(QLatin1Char('\n'));
    const QStringList b = before.split(QLatin1Char('\n'));
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    return "\"" + a.value(i).toStdString() + "\" instead of \"" + b.value(i).toStdString() + "\"";
}

} // namespace

bool SheetModelRun::giveEdit(const ModelStep &step)
{
    if (step.way == ModelWay::Key) {
        const EditKey key = editKey(step.edit);
        keyAtWindow(mForm, key.key, key.modifiers);
        return true;
    }
    QAction *const items[] = {mForm.aDelete1, mForm.aCut1, mForm.aCopy1, mForm.aPaste1, nullptr, mForm.aUndo1};
    QAction *item = items[int(step.edit)];
    if (!item)
        return false;
    if (step.way == ModelWay::MenuKeys)
        return giveEditByMenuKeys(step, *item);
    if (!openMenuBarMenu(mForm, *mForm.mEdit)) {
        mApplyFault = ModelFault{"click", "a click on 編集 opened no menu"};
        return false;
    }
    return chooseMenuItem(*mForm.mEdit, item);
}

// The Edit menu opened by its keys, as the user opens it without the mouse: Alt+E, or F10 (the menu bar takes the
// keys) and the arrows to 編集, Down to open it; then the item's access key. False when the item cannot be chosen
// (no fault: the user gives none); a fault when the keys open no menu.
bool SheetModelRun::giveEditByMenuKeys(const ModelStep &step, QAction &item)
{
    QMenu &menu = *mForm.mEdit;
    QMenuBar &bar = *mForm.menuBar();
    if (step.byF10) {
        keyAtWindow(mForm, Qt::Key_F10);
        for (int i = 0; i < bar.actions().size() && bar.activeAction() && bar.activeAction() != menu.menuAction(); ++i)
            keyAtWindow(mForm, Qt::Key_Right);
        if (bar.activeAction() != menu.menuAction()) {
            if (bar.activeAction())
                keyAtWindow(mForm, Qt::Key_Escape);
            mApplyFault = ModelFault{"keys", "F10 and the arrows did not reach the Edit menu: " + describeStep(step)};
            return false;
        }
        keyAtWindow(mForm, Qt::Key_Down);
    } else {
        keyAtWindow(mForm, Qt::Key_E, Qt::AltModifier);
    }
    QApplication::processEvents();
    if (!menu.isVisible()) {
        mApplyFault = ModelFault{"keys", "the keys opened no Edit menu: " + describeStep(step)};
        return false;
    }
    const QKeySequence access = QKeySequence::mnemonic(item.text());
    if (access.isEmpty()) {
        menu.close();
        mApplyFault = ModelFault{"keys", "the Edit menu's item has no access key: " + item.text().toStdString()};
        return false;
    }
    if (!item.isEnabled()) {
        menu.close();
        QApplication::processEvents();
        return false;
    }
    keyAtWindow(mForm, Qt::Key(access[0].key()));
    QApplication::processEvents();
    if (menu.isVisible()) {
        menu.close();
        mApplyFault = ModelFault{"keys", "the item's access key left the Edit menu open: " + describeStep(step)};
        return false;
    }
    return true;
}

// A right-click into a line field of the window (a header field) and the command's item of its popup; false when
// the item cannot be chosen, a fault when the popup has no such item.
bool SheetModelRun::giveEditByFieldPopup(const ModelStep &step, QLineEdit &field)
{
    const QPoint at = field.mapTo(&mForm, field.rect().center());
    QTest::mouseMove(mForm.windowHandle(), at);
    QTest::mouseClick(mForm.windowHandle(), Qt::RightButton, Qt::NoModifier, at);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu) {
        mApplyFault = ModelFault{"click", "the right-click into the field opened no popup menu: " + describeStep(step)};
        return false;
    }
    QAction *item = standardItem(*menu, step.edit);
    if (!item) {
        menu->close();
        mApplyFault = ModelFault{"click", "the field's popup has no item for the command: " + describeStep(step)};
        return false;
    }
    return chooseMenuItem(*menu, item);
}

// A right-click at the cell of an open editor: the editor's own popup, whose item acts on the editor (a list editor
// has none, and nothing happens); or the sheet's, the press having committed the editor, whose item acts on the cell as after any right-click (a step of
// the gestures, resolved into mResolved). False when no item was given.
bool SheetModelRun::giveEditByPopup(const ModelStep &step, DataGrid &grid, int row)
{
    auto *line = qobject_cast<QLineEdit *>(grid.inplaceEditor());
    auto *combo = qobject_cast<QComboBox *>(grid.inplaceEditor());
    const QString shown = line ? line->text() : combo ? combo->currentText() : QString();
    if (!clickAtWindow(grid, row, step.column, Qt::RightButton)) {
        mApplyFault = ModelFault{"click", "the cell right-clicked is not in view"};
        return false;
    }
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    // A list editor has no popup of its own and keeps the right-click: it stays open, its choice as it was.
    if (!menu && combo && isGridEditorOpen(grid))
        return false;
    if (!menu) {
        mApplyFault = ModelFault{"click", "the right-click opened no popup menu"};
        return false;
    }
    QAction *const items[] = {mForm.pmDelete, mForm.pmCut, mForm.pmCopy, mForm.pmPaste, nullptr, mForm.pmUndo};
    QAction *item = menu == mForm.SheetPopupMenu ? items[int(step.edit)] : standardItem(*menu, step.edit);
    if (isGridEditorOpen(grid)) {
        // The editor's own popup has an item for every command: one not found is a fault, not a command the user
        // does not give.
        if (!item && menu != mForm.SheetPopupMenu) {
            menu->close();
            mApplyFault = ModelFault{"click", "the editor's popup has no item for the command: " + describeStep(step)};
            return false;
        }
        return chooseMenuItem(*menu, item);
    }
    mClickMiddle = capture(step.sheet);
    ModelStep resolved = step;
    resolved.command = ModelCommand::RightClick;
    resolved.editorOpen = true;
    resolved.text = shown;
    resolved.clickRow = row;
    const ModelPopupItem popupItems[] = {ModelPopupItem::Delete, ModelPopupItem::Cut, ModelPopupItem::Copy,
                                         ModelPopupItem::Paste, ModelPopupItem::Delete, ModelPopupItem::Delete};
    resolved.popupItem = popupItems[int(step.edit)];
    mResolved = resolved;
    mTwoEdits = true;
    if (menu != mForm.SheetPopupMenu)
        menu->close();
    if (menu != mForm.SheetPopupMenu || !chooseMenuItem(*menu, item))
        mApplyFault = ModelFault{"click", "the sheet's popup after the editor's commit does not show the item: "
                                              + describeStep(step)};
    return false;
}

// F2 at the cell, the text typed and selected as the step says, the command, the editor left by its key. A text
// editor's command works on its selection (the cursor stands at the end of the text); a list editor's on its
// text or on nothing; neither changes a cell of the sheet while the editor is open.
void SheetModelRun::applyEditorCommand(const ModelStep &step)
{
    DataGrid &grid = *sheet(step.sheet);
    const int row = gridRow(step);
    showPage(step.sheet);
    grid.setFocus();
    grid.clearSelection();
    showRows(grid, row, row);
    grid.setCurrentCell(row, step.column);
    const QString before = modelGridText(grid);
    keyAtWindow(mForm, Qt::Key_F2);
    QApplication::processEvents();
    auto *line = qobject_cast<QLineEdit *>(grid.inplaceEditor());
    auto *combo = qobject_cast<QComboBox *>(grid.inplaceEditor());
    if (!isGridEditorOpen(grid) || (!line && !combo)) {
        mApplyFault = ModelFault{"editor", "F2 opened no text or list editor"};
        return;
    }
    if (line) {
        keyAtWindow(mForm, Qt::Key_A, Qt::ControlModifier);
        if (step.text.isEmpty())
            keyAtWindow(mForm, Qt::Key_Backspace);
        else
            typeAtWindow(mForm, step.text, step.typedBy);
        if (line->text() != step.text) {
            mApplyFault = ModelFault{"keys", "the editor took \"" + line->text().toStdString() + "\" of the keys \""
                                                 + step.text.toStdString() + "\""};
            return;
        }
        if (step.selection == ModelSelection::All)
            keyAtWindow(mForm, Qt::Key_A, Qt::ControlModifier);
        else if (step.selection == ModelSelection::ShiftHome)
            keyAtWindow(mForm, Qt::Key_Home, Qt::ShiftModifier);
        if (modelGridText(grid) != before || !isGridEditorOpen(grid)) {
            mApplyFault = ModelFault{"keys", "typing into the editor, or selecting its text, changed the sheet's cells "
                                                 "or closed the editor: " + describeStep(step) + ", "
                                                 + gridChange(modelGridText(grid), before)};
            return;
        }
    }
    if (step.edit == ModelEdit::Paste)
        QApplication::clipboard()->setText(step.clickText);
    const QString clipboard = QApplication::clipboard()->text();
    const QString text = line ? line->text() : combo->currentText();
    const QString selected = line ? line->selectedText() : QString();
    // An editor without a change of its own (a list as it opened, a text box that took nothing back) has nothing
    // to take back: an undo there is the sheet's, and closes the editor.
    const bool heldChange = line && (line->isUndoAvailable() || line->text() != grid.cellText(row, step.column));
    const bool given = step.way == ModelWay::Popup ? giveEditByPopup(step, grid, row) : giveEdit(step);
    if (mApplyFault || mResolved)
        return;
    const std::string command = describeStep(step);
    if (step.edit == ModelEdit::Undo && given && !heldChange) {
        if (isGridEditorOpen(grid))
            mApplyFault = ModelFault{"editor", "an undo in an editor without a change left it open: " + command};
        mActedAsUndo = true;
        return;
    }
    if (modelGridText(grid) != before) {
        // A list editor's Delete or cut may empty it and close it: its text, which is the cell's now.
        const bool emptied = combo && !isGridEditorOpen(grid) && grid.cellText(row, step.column).isEmpty()
                             && (step.edit == ModelEdit::Delete || step.edit == ModelEdit::Cut);
        if (!emptied) {
            mApplyFault = ModelFault{"editor", "with an editor open the command changed the sheet's cells: "
                                                   + command + ", " + gridChange(modelGridText(grid), before)};
            return;
        }
        mEditorCommit = QString();
        return;
    }
    if (!isGridEditorOpen(grid)) {
        mApplyFault = ModelFault{"editor", "the command closed the editor: " + command};
        return;
    }
    if (line && given) {
        // What the text and the clipboard should hold: the text before the selection kept (the selection ends
        // the text), the selection as the command leaves it.
        const QString kept = text.left(text.size() - selected.size());
        QString expected = text;
        QString clipped = clipboard;
        switch (step.edit) {
        case ModelEdit::Delete:
            expected = kept;
            break;
        case ModelEdit::Cut:
            expected = kept;
            clipped = selected.isEmpty() ? clipboard : selected;
            break;
        case ModelEdit::Copy:
            clipped = selected.isEmpty() ? clipboard : selected;
            break;
        case ModelEdit::Paste:
            expected = kept + clipboard;
            break;
        case ModelEdit::SelectAll:
            if (line->selectedText() != text)
                mApplyFault = ModelFault{"editor", "select all left \"" + line->selectedText().toStdString()
                                                       + "\" selected of \"" + text.toStdString() + "\""};
            break;
        case ModelEdit::Undo:
            // Undone typing: no more than the editor held since it opened.
            expected = line->text();
            break;
        }
        if (line->text() != expected)
            mApplyFault = ModelFault{"editor", "the editor holds \"" + line->text().toStdString() + "\" instead of \""
                                                   + expected.toStdString() + "\" after " + command};
        else if (QApplication::clipboard()->text() != clipped)
            mApplyFault = ModelFault{"editor", "the clipboard holds \"" + QApplication::clipboard()->text().toStdString()
                                                   + "\" instead of \"" + clipped.toStdString() + "\" after " + command};
        if (mApplyFault)
            return;
    }
    if (combo && given && (step.edit == ModelEdit::Copy || step.edit == ModelEdit::Cut)) {
        const QString now = QApplication::clipboard()->text();
        if (now != clipboard && now != text)
            mApplyFault = ModelFault{"editor", "the clipboard holds \"" + now.toStdString()
                                                   + "\", neither what it held nor the list's text, after " + command};
    }
    if (QApplication::clipboard()->text() != clipboard)
        mModel->forgetCopiedRows();
    if (step.edit == ModelEdit::Paste)
        mModel->forgetCopiedRows();
    // Return in the last row would append a row: that row's editor is left by Escape.
    if (step.leaveKey == Qt::Key_Return && row < grid.rowCount() - 1) {
        const QString committed = line ? line->text() : combo->currentText();
        // The commit may move the row to the last one (the record's place in order), the cursor with it: Return
        // then appends a row there, a step of its own after the edit's.
        mClickMiddle = capture(step.sheet);
        mClickMiddle.rows = mModel->rows(step.sheet);
        const int rows = grid.rowCount();
        keyAtWindow(mForm, Qt::Key_Return);
        if (!isGridEditorOpen(grid))
            mEditorCommit = committed;
        else if (combo)
            keyAtWindow(mForm, Qt::Key_Return); // the first closed the list it had dropped down
        if (combo && !isGridEditorOpen(grid))
            mEditorCommit = committed;
        mClickAppendedRow = grid.rowCount() > rows;
        mTwoEdits = mClickAppendedRow;
    } else {
        keyAtWindow(mForm, Qt::Key_Escape);
        if (combo && isGridEditorOpen(grid))
            keyAtWindow(mForm, Qt::Key_Escape);
    }
}

} // namespace grundora::test
