// The model run's steps of edit commands given with a tab bar focused, of drags over the row headers, of clicks at
// once after a commit in a view scrolled to an end, and of closes after a refused text (those with an editor open:
// sheetmodeleditor.cpp): every key and click goes through the main window as the window system gives it.
//
// What they hold to: the program lives; a command acts on what the focused widget holds (a text editor's
// selection, a list editor's text or nothing, a tab bar nothing); a click acts on the row under the pointer; a drag
// over the row headers selects the rows dragged over, and a Ctrl+click selects nothing the user did not point at;
// a close never leaves the window half closed.
#include "sheetmodelrun.h"

#include "app/mainwindow/grundoramainform.h"
#include "app/preview/previewform.h"
#include "platform/widgets/datagrid.h"
#include "sheetfixture.h"
#include "sheetmodelgestures.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <algorithm>

namespace grundora::test {

using platform::DataGrid;

namespace {

// The rows wholly in view below the header row, from the top.
std::vector<int> rowsInView(const DataGrid &grid)
{
    std::vector<int> rows;
    const int top = grid.rowHeight(0);
    const int bottom = grid.viewport()->height();
    for (int r = grid.fixedRows(); r < grid.rowCount(); ++r) {
        const QRect cell = grid.visualRect(grid.model()->index(r, grid.fixedCols()));
        if (cell.top() >= top && cell.bottom() < bottom)
            rows.push_back(r);
    }
    return rows;
}

QRect wholeRows(const DataGrid &grid, int first, int last)
{
    return QRect(grid.fixedCols(), std::min(first, last), grid.columnCount() - grid.fixedCols(), std::abs(last - first) + 1);
}

std::string rectText(const QRect &cells)
{
    return "rows " + std::to_string(cells.top()) + "-" + std::to_string(cells.bottom()) + ", columns "
           + std::to_string(cells.left()) + "-" + std::to_string(cells.right());
}

} // namespace

void SheetModelRun::applyEdits(const ModelStep &step)
{
    mEditorCommit.reset();
    mDeleted = QRect();
    mResolved.reset();
    switch (step.command) {
    case ModelCommand::EditorCommand:
        applyEditorCommand(step);
        break;
    case ModelCommand::TabCommand:
        applyTabCommand(step);
        break;
    case ModelCommand::HeaderSelect:
        applyHeaderSelect(step);
        break;
    case ModelCommand::ScrolledClickAway:
        applyScrolledClick(step);
        break;
    case ModelCommand::RefusedClose:
        applyRefusedClose(step);
        break;
    case ModelCommand::SelectAllCopy:
        applySelectAllCopy(step);
        break;
    case ModelCommand::HeaderCommand:
        applyHeaderCommand(step);
        break;
    default:
        break;
    }
}

// The focus in a cell, a click on a tab; a tab bar that took the focus gets the command, which changes nothing.
void SheetModelRun::applyTabCommand(const ModelStep &step)
{
    DataGrid &grid = *sheet(step.sheet);
    showPage(step.sheet);
    grid.setFocus();
    grid.clearSelection();
    showRows(grid, step.row, step.row);
    grid.setCurrentCell(step.row, step.column);
    QTabBar *bar = mForm.BoringTabs;
    int index = mForm.BoringTabs->currentIndex();
    if (step.tab == ModelTab::OtherBoring) {
        index = mForm.currentBoringIndex == 0 ? 1 : 0;
    } else if (step.tab == ModelTab::OtherPage) {
        bar = mForm.BoringPages->tabBar();
        index = mForm.BoringPages->currentIndex() == 0 ? 1 : 0;
    }
    const QPoint at = bar->mapTo(&mForm, bar->tabRect(index).center());
    QTest::mouseMove(mForm.windowHandle(), at);
    QTest::mouseClick(mForm.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    if (step.tab == ModelTab::OtherBoring) {
        mSwitched = true;
        mClickMiddle = capture(step.sheet);
    }
    if (!qobject_cast<QTabBar *>(QApplication::focusWidget()))
        return;
    std::array<QString, kModelSheetCount> before;
    for (int s = 0; s < kModelSheetCount; ++s)
        before[std::size_t(s)] = modelGridText(*sheet(ModelSheet(s)));
    const QString clipboard = QApplication::clipboard()->text();
    giveEdit(step);
    for (int s = 0; s < kModelSheetCount; ++s) {
        if (modelGridText(*sheet(ModelSheet(s))) != before[std::size_t(s)]) {
            mApplyFault = ModelFault{"tab", "with a tab bar focused the command changed sheet " + std::to_string(s)
                                                + ": " + describeStep(step)};
            return;
        }
    }
    if (QApplication::clipboard()->text() != clipboard)
        mApplyFault = ModelFault{"tab", "with a tab bar focused the command changed the clipboard: " + describeStep(step)};
}

// A press on a row header, the pointer over the headers, the release; the click after it; Delete over what is
// selected, once it is what the user pointed at.
void SheetModelRun::applyHeaderSelect(const ModelStep &step)
{
    DataGrid &grid = *sheet(step.sheet);
    showPage(step.sheet);
    grid.setFocus();
    grid.clearSelection();
    showRows(grid, std::min(step.row, step.endRow), std::max(step.row, step.endRow));
    // Rows the view cannot show wholly at once are no drag of the user's (a click on a row partly shown scrolls).
    const std::vector<int> shown = rowsInView(grid);
    const auto wholly = [&](int row) { return std::find(shown.begin(), shown.end(), row) != shown.end(); };
    if (!wholly(step.row) || !wholly(step.endRow))
        return;
    if (!dragAtWindow(grid, step.row, 0, step.endRow, 0)) {
        mApplyFault = ModelFault{"click", "a row header of the drag is not in view"};
        return;
    }
    QRect expected = wholeRows(grid, step.row, step.endRow);
    const auto selects = [&](const QRect &cells) {
        return grid.selectedCells() == cells && grid.selectedRanges().size() == 1;
    };
    if (!selects(expected)) {
        mApplyFault = ModelFault{"selection", "a drag over the row headers selected " + rectText(grid.selectedCells())
                                                  + " instead of " + rectText(expected) + ": " + describeStep(step)};
        leaveRowHeaders(grid);
        return;
    }
    if (step.follow != ModelFollow::None) {
        const bool header = step.follow != ModelFollow::CtrlCell;
        const int column = header ? 0 : step.clickColumn;
        showRows(grid, step.clickRow, step.clickRow);
        const std::optional<QPoint> at = windowPointOfCell(grid, step.clickRow, column);
        if (!at) {
            mApplyFault = ModelFault{"click", "the cell clicked after the drag is not in view"};
            leaveRowHeaders(grid);
            return;
        }
        const Qt::KeyboardModifiers modifiers =
            step.follow == ModelFollow::ShiftHeader ? Qt::ShiftModifier : Qt::ControlModifier;
        QTest::mouseMove(mForm.windowHandle(), *at);
        QTest::mouseClick(mForm.windowHandle(), Qt::LeftButton, modifiers, *at);
        // Shift extends from the row pressed first; Ctrl with a header clicks it; Ctrl at a cell selects nothing
        // beyond that cell (or its row, while the headers select rows).
        if (step.follow == ModelFollow::ShiftHeader)
            expected = wholeRows(grid, step.row, step.clickRow);
        else
            expected = wholeRows(grid, step.clickRow, step.clickRow);
        const QRect cell(step.clickColumn, step.clickRow, 1, 1);
        if (step.follow == ModelFollow::CtrlCell && selects(cell))
            expected = cell;
        if (!selects(expected)) {
            mApplyFault = ModelFault{"selection", "the click after the drag selected " + rectText(grid.selectedCells())
                                                      + " in " + std::to_string(grid.selectedRanges().size())
                                                      + " block(s) instead of " + rectText(expected) + ": "
                                                      + describeStep(step)};
            leaveRowHeaders(grid);
            return;
        }
    }
    mDeleted = expected;
    keyAtWindow(mForm, Qt::Key_Delete);
    leaveRowHeaders(grid);
}

// The view scrolled to an end, an edit in a row in view, a click at once into another row in view (which commits
// the edit, maybe moving rows and changing the scroll range), keys typed there.
void SheetModelRun::applyScrolledClick(const ModelStep &step)
{
    DataGrid &grid = *sheet(step.sheet);
    showPage(step.sheet);
    grid.setFocus();
    grid.clearSelection();
    QScrollBar *bar = grid.verticalScrollBar();
    bar->setValue(step.scrollEnd ? bar->maximum() : bar->minimum());
    const std::vector<int> shown = rowsInView(grid);
    // The n-th row in view (from 1) counted from the end scrolled to.
    const auto inView = [&](int counted) {
        if (counted < 1 || counted > int(shown.size()))
            return -1;
        return step.scrollEnd ? shown[shown.size() - std::size_t(counted)] : shown[std::size_t(counted) - 1];
    };
    ModelStep resolved = step;
    resolved.command = ModelCommand::ClickAway;
    resolved.row = inView(step.row);
    resolved.clickRow = inView(step.clickRow);
    if (resolved.row < 0 || resolved.clickRow < 0)
        return;
    grid.setCurrentCell(resolved.row, step.column);
    keyAtWindow(mForm, Qt::Key_F2);
    auto *line = qobject_cast<QLineEdit *>(grid.inplaceEditor());
    if (!line) {
        mApplyFault = ModelFault{"click", "F2 opened no editor in the cell before the click"};
        return;
    }
    keyAtWindow(mForm, Qt::Key_A, Qt::ControlModifier);
    if (step.text.isEmpty())
        keyAtWindow(mForm, Qt::Key_Backspace);
    else
        typeAtWindow(mForm, step.text, step.typedBy);
    if (!clickAtWindow(grid, resolved.clickRow, step.clickColumn, Qt::LeftButton)) {
        mApplyFault = ModelFault{"click", "the cell clicked is not in view"};
        return;
    }
    mResolved = resolved;
    mClickMiddle = capture(step.sheet);
    typeAtWindow(mForm, step.clickText, step.typedBy);
    const int rows = grid.rowCount();
    keyAtWindow(mForm, Qt::Key_Return);
    mClickAppendedRow = grid.rowCount() > rows;
}

// A refused text in an editor, then the window's close: the close goes through whole, or the window stays whole.
// A window closed is shown again (its preview with it) for the steps after.
void SheetModelRun::applyRefusedClose(const ModelStep &step)
{
    DataGrid &grid = *sheet(step.sheet);
    showPage(step.sheet);
    grid.setFocus();
    grid.clearSelection();
    showRows(grid, step.row, step.row);
    grid.setCurrentCell(step.row, step.column);
    keyAtWindow(mForm, Qt::Key_F2);
    if (!qobject_cast<QLineEdit *>(grid.inplaceEditor())) {
        mApplyFault = ModelFault{"editor", "F2 opened no editor in the cell of the refused text"};
        return;
    }
    keyAtWindow(mForm, Qt::Key_A, Qt::ControlModifier);
    typeAtWindow(mForm, step.text, step.typedBy);
    const bool previewShown = PreviewForm() && PreviewForm()->isVisible();
    switch (step.way) {
    case ModelWay::Key:
        keyAtWindow(mForm, Qt::Key_Q, Qt::ControlModifier);
        break;
    case ModelWay::Menu:
        if (!openMenuBarMenu(mForm, *mForm.mFile)) {
            mApplyFault = ModelFault{"click", "a click on ファイル opened no menu"};
            return;
        }
        chooseMenuItem(*mForm.mFile, mForm.mfClose);
        break;
    case ModelWay::Popup:
    case ModelWay::MenuKeys: // not drawn for a close
        mForm.windowHandle()->close();
        break;
    }
    QApplication::processEvents();
    const bool open = mForm.isVisible();
    bool editing = false;
    for (int s = 0; s < kModelSheetCount; ++s)
        editing = editing || isGridEditorOpen(*sheet(ModelSheet(s)));
    if (!open && editing) {
        mApplyFault = ModelFault{"close", "the window closed with an editor still open: " + describeStep(step)};
        return;
    }
    if (open && previewShown && !(PreviewForm() && PreviewForm()->isVisible())) {
        mApplyFault = ModelFault{"close", "the close was refused but the preview closed: " + describeStep(step)};
        return;
    }
    if (open)
        return;
    mForm.show();
    mForm.activateWindow();
    if (!QTest::qWaitForWindowActive(&mForm)) {
        mApplyFault = ModelFault{"close", "the window closed could not be shown again"};
        return;
    }
    if (!PreviewForm()) {
        mForm.mpGrundoraClick();
        mForm.activateWindow();
        if (!QTest::qWaitForWindowActive(&mForm))
            mApplyFault = ModelFault{"close", "the window shown again with its preview is not active"};
    }
}

// A click at a cell, select all by its key, a copy: the clipboard holds the sheet's cells, no header caption; a
// paste at the first cell puts them back where they were. mRowsTaken: the rows copied (the sample columns on the
// laboratory sheet).
void SheetModelRun::applySelectAllCopy(const ModelStep &step)
{
    DataGrid &grid = *sheet(step.sheet);
    showPage(step.sheet);
    focusCells(&grid, QRect(step.column, gridRow(step), 1, 1));
    keyAtWindow(mForm, Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText(QString());
    if (!giveEdit(step)) {
        if (!mApplyFault)
            mApplyFault = ModelFault{"copy", "the copy could not be given: " + describeStep(step)};
        return;
    }
    QStringList lines;
    for (int r = grid.fixedRows(); r < grid.rowCount(); ++r) {
        QStringList cells;
        for (int c = grid.fixedCols(); c < grid.columnCount(); ++c)
            cells << grid.cellText(r, c);
        lines << cells.join(QLatin1Char('\t'));
    }
    // The grid ends its clipboard lines with CR LF, as other desktop programs read them.
    QString copied = QApplication::clipboard()->text();
    copied.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (copied.endsWith(QLatin1Char('\n')))
        copied.chop(1);
    if (copied != lines.join(QLatin1Char('\n'))) {
        mApplyFault = ModelFault{"copy", "a copy of the whole sheet holds \"" + copied.section(QLatin1Char('\n'), 0, 0).toStdString()
                                             + "\" first, not the first row \"" + lines.value(0).toStdString() + "\" ("
                                             + std::to_string(copied.count(QLatin1Char('\n')) + 1) + " lines for "
                                             + std::to_string(lines.size()) + " rows): " + describeStep(step)};
        return;
    }
    mRowsTaken = step.sheet == ModelSheet::Test ? grid.columnCount() - grid.fixedCols() : int(lines.size());
    focusCells(&grid, QRect(grid.fixedCols(), grid.fixedRows(), 1, 1));
    keyAtWindow(mForm, Qt::Key_V, Qt::ControlModifier);
}

std::optional<ModelFault> SheetModelRun::applyEditsToModel(const ModelStep &step)
{
    SheetRecordModel &model = *mModel;
    switch (step.command) {
    case ModelCommand::EditorCommand:
        if (mResolved)
            return applyToModel(*mResolved, QApplication::clipboard()->text());
        if (mEditorCommit)
            model.type(step.sheet, step.row, step.column, *mEditorCommit);
        break;
    case ModelCommand::TabCommand:
        if (step.tab == ModelTab::OtherBoring)
            model.switchBoring();
        mClickMiddle.rows = model.rows(step.sheet);
        break;
    case ModelCommand::HeaderSelect:
        if (mDeleted.isEmpty())
            break;
        for (int r = mDeleted.top(); r <= mDeleted.bottom(); ++r) {
            for (int c = mDeleted.left(); c <= mDeleted.right(); ++c)
                model.edit(step.sheet, r, c, QString());
        }
        model.sortRows(step.sheet);
        break;
    case ModelCommand::SelectAllCopy: {
        const QString clipboard = QApplication::clipboard()->text();
        if (step.sheet == ModelSheet::Test) {
            // The copy put the sample columns on the clipboard in place of any rows copied before: a paste into a
            // record sheet now pastes their text.
            model.forgetCopiedRows();
            model.copyAllColumns();
            const DataGrid &grid = *sheet(step.sheet);
            if (std::optional<std::string> fault = model.adoptAfterPaste(step.sheet, grid, *mForm.currentBoring,
                                                                         grid.fixedCols(), mRowsTaken))
                return ModelFault{"record", *fault};
            // Select all takes whole sample columns, which the paste gives copies of their samples: a step of the
            // history even where every text is as it was (an inserted empty column among them).
            mCarriedPaste = true;
            break;
        }
        model.copyRows(step.sheet, 1, mRowsTaken);
        mCarriedPaste = model.paste(step.sheet, 1, 1, clipboard);
        break;
    }
    case ModelCommand::ScrolledClickAway:
        if (mResolved)
            model.type(step.sheet, pressedRow(*mResolved), step.clickColumn, step.clickText);
        else
            mClickMiddle = {capture(step.sheet).grid, capture(step.sheet).boring, model.rows(step.sheet)};
        break;
    default:
        break;
    }
    return std::nullopt;
}

} // namespace grundora::test
