// The model run's steps of keys after clicks, of the laboratory sheet's read-only cells and of its sample columns:
// every key and click goes through the main window as the window system gives it.
#include "sheetmodelrun.h"

#include "app/mainwindow/grundoramainform.h"
#include "app/sheets/testsheetrows.h"
#include "platform/widgets/datagrid.h"
#include "sheetmodelgestures.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>

#include <algorithm>

namespace grundora::test {

using platform::DataGrid;

// Asked by run() after its own checks of the step's row and column and before anything is touched:
// false leaves the step out without a fault, so each case tests only the rows and columns those
// checks do not cover.
bool SheetModelRun::canRun(const ModelStep &step) const
{
    switch (step.command) {
    case ModelCommand::HeaderClickKeys:
        return step.clickRow < sheet(step.sheet)->rowCount();
    // The row and column clicked belong to clickSheet, so they are measured against that sheet and
    // not against the step's own.
    case ModelCommand::RefusedThenSheet:
        return step.clickRow < sheet(step.clickSheet)->rowCount()
               && step.clickColumn < sheet(step.clickSheet)->columnCount();
    // Test sheet rows are codes that gridRow() looks up in the layout. run() has looked up the
    // first, so the last is left: code 5 with 3 rows asks for code 7, and -1 means the layout
    // lacks it.
    case ModelCommand::ClearReadOnly: {
        ModelStep last = step;
        last.row = step.row + step.rows - 1;
        return gridRow(last) >= 0;
    }
    case ModelCommand::TakeColumn: {
        // A column that shows a sample.
        const auto &samples = mModel->rows(ModelSheet::Test);
        // With 4 fixed columns, column 6 is sample 2. A column among the fixed ones gives a
        // negative difference, which wraps to a huge index and fails the size test below.
        const std::size_t index = std::size_t(step.column - sheet(ModelSheet::Test)->fixedCols());
        return index < samples.size() && samples[index].sample;
    }
    case ModelCommand::HeaderSelect: {
        const int rows = sheet(step.sheet)->rowCount();
        return step.endRow < rows && step.clickRow < rows && step.clickColumn < sheet(step.sheet)->columnCount();
    }
    default:
        return true;
    }
}

// Brings the step's clicks and keys to the window and leaves what run() needs for the undo
// history: mClickMiddle and mClickAppendedRow. A gesture that fails sets mApplyFault and returns
// at once, so no later key lands in the wrong place.
void SheetModelRun::applyKeys(const ModelStep &step)
{
    DataGrid *grid = sheet(step.sheet);
    QWidget &window = *grid->window();
    showPage(step.sheet);
    grid->setFocus();
    // The user got to the cell by a click or the keys, which leave no other cell selected.
    grid->clearSelection();
    grid->setCurrentCell(gridRow(step), step.column);
    // Nothing is being edited: the state before the keys is the one between.
    mClickMiddle = capture(step.sheet);
    // capture() leaves the rows empty. The model has not taken the step yet, so these are the rows
    // from before the keys, which checkUndo() puts back into the model.
    mClickMiddle.rows = mModel->rows(step.sheet);
    const int row = gridRow(step);
    switch (step.command) {
    case ModelCommand::HeaderClickKeys:
        // Each in view when clicked, as the user scrolls between the two clicks.
        showRows(*grid, step.clickRow, step.clickRow);
        if (!clickAtWindow(*grid, step.clickRow, 0, Qt::LeftButton)) {
            mApplyFault = ModelFault{"click", "the row header clicked is not in view"};
            return;
        }
        showRows(*grid, row, row);
        if (!clickAtWindow(*grid, row, step.column, Qt::LeftButton)) {
            mApplyFault = ModelFault{"click", "the cell clicked is not in view"};
            return;
        }
        break;
    case ModelCommand::ClickKeys:
        showRows(*grid, row, row);
        if (!clickAtWindow(*grid, row, step.column, Qt::LeftButton)) {
            mApplyFault = ModelFault{"click", "the cell clicked is not in view"};
            return;
        }
        // Ctrl+A makes the typed text replace the cell's own. An empty text sends no key that
        // would replace it, so Backspace clears the cell.
        if (step.f2) {
            keyAtWindow(window, Qt::Key_F2);
            keyAtWindow(window, Qt::Key_A, Qt::ControlModifier);
            if (step.text.isEmpty())
                keyAtWindow(window, Qt::Key_Backspace);
        }
        break;
    case ModelCommand::RefusedThenSheet: {
        keyAtWindow(window, Qt::Key_F2);
        auto *line = qobject_cast<QLineEdit *>(grid->inplaceEditor());
        if (!line) {
            mApplyFault = ModelFault{"click", "F2 opened no editor in the cell of the refused text"};
            return;
        }
        keyAtWindow(window, Qt::Key_A, Qt::ControlModifier);
        typeAtWindow(window, step.text, step.typedBy);
        // Compared before the click, while the editor still holds the text: an editor that dropped
        // characters would make this a different step.
        if (line->text() != step.text) {
            mApplyFault = ModelFault{"keys", "the editor took \"" + line->text().toStdString() + "\" of the keys \""
                                                 + step.text.toStdString() + "\""};
            return;
        }
        DataGrid &other = *sheet(step.clickSheet);
        showRows(other, step.clickRow, step.clickRow);
        if (!clickAtWindow(other, step.clickRow, step.clickColumn, Qt::LeftButton)) {
            mApplyFault = ModelFault{"click", "the cell of the other sheet is not in view"};
            return;
        }
        // The message comes once the edit is over.
        QApplication::processEvents();
        break;
    }
    case ModelCommand::HeaderThenCell:
        showRows(*grid, row, row);
        if (!clickAtWindow(*grid, row, 0, Qt::LeftButton)) {
            mApplyFault = ModelFault{"click", "the row header clicked is not in view"};
            return;
        }
        showRows(*grid, step.clickRow, step.clickRow);
        if (!clickAtWindow(*grid, step.clickRow, step.clickColumn, Qt::LeftButton,
                           step.shiftClick ? Qt::ShiftModifier : Qt::ControlModifier)) {
            mApplyFault = ModelFault{"click", "the cell clicked is not in view"};
            return;
        }
        // One edit with no text and no Return: with Shift, a header at row 3 and a cell at row 5
        // clear rows 3 to 5, with Ctrl only the cell clicked.
        keyAtWindow(window, Qt::Key_Delete);
        leaveRowHeaders(*grid);
        return;
    default:
        return;
    }
    // The refused text has already been typed above, so what follows it is clickText, which
    // applyToModel() expects in the refused cell.
    const QString typed = step.command == ModelCommand::RefusedThenSheet ? step.clickText : step.text;
    typeEscapingMenu(step, typed);
    if (mApplyFault)
        return;
    // Counted before Return, as only the growth across that key tells an appended row.
    const int rows = grid->rowCount();
    keyAtWindow(window, Qt::Key_Return);
    // Return in the last row appends a row after the commit: a step of its own.
    mClickAppendedRow = grid->rowCount() > rows;
    if (step.command == ModelCommand::HeaderClickKeys)
        leaveRowHeaders(*grid);
}

// Drags over the cells and presses Delete or Ctrl+X. applyToModel() changes no record for it, so
// checkAll() finds a fault if the keys altered one.
void SheetModelRun::applyReadOnly(const ModelStep &step)
{
    DataGrid *grid = sheet(ModelSheet::Test);
    showPage(ModelSheet::Test);
    grid->setFocus();
    grid->clearSelection();
    ModelStep last = step;
    last.row = step.row + step.rows - 1;
    const int top = gridRow(step);
    const int bottom = gridRow(last);
    // The last column, inclusive: column 6 with 4 columns in a grid of 8 gives min(10, 8) - 1 = 7.
    const int right = std::min(step.column + step.columns, grid->columnCount()) - 1;
    showRows(*grid, top, bottom);
    if (!dragAtWindow(*grid, top, step.column, bottom, right)) {
        mApplyFault = ModelFault{"click", "a cell of the drag is not in view"};
        return;
    }
    if (step.cut)
        keyAtWindow(*grid->window(), Qt::Key_X, Qt::ControlModifier);
    else
        keyAtWindow(*grid->window(), Qt::Key_Delete);
}

// Two edits with mClickMiddle as the state between them: the column taken by Ctrl+X or Ctrl+C,
// then pasted by Ctrl+V. The middle state's rows are filled in by applyToModel(), once the model
// has taken the column.
void SheetModelRun::applyColumn(const ModelStep &step)
{
    DataGrid *grid = sheet(ModelSheet::Test);
    showPage(ModelSheet::Test);
    grid->setFocus();
    if (!selectColumnByHeader(*grid, step.column)) {
        mApplyFault = ModelFault{"click", "a click on the column header did not select the column"};
        return;
    }
    keyAtWindow(*grid->window(), step.cut ? Qt::Key_X : Qt::Key_C, Qt::ControlModifier);
    leaveColumnHeaders(*grid);
    mClickMiddle = capture(ModelSheet::Test);
    if (step.otherBoring) {
        mForm.BoringTabs->setCurrentIndex(mForm.currentBoringIndex == 0 ? 1 : 0);
        // Makes run() drop the undo states of the boring left behind. The middle state is captured
        // again for the same reason: the paste's undo step must hold the sheet and records of the
        // boring now shown.
        mSwitched = true;
        mClickMiddle = capture(ModelSheet::Test);
        showPage(ModelSheet::Test);
        grid->setFocus();
    }
    // The column pasted at is one the sheet shows (the other boring's may show fewer).
    mTargetColumn = std::min(step.clickColumn, grid->columnCount() - 1);
    // applyToModel() pastes at the same mTargetColumn, so the limit holds for the model too:
    // clickColumn 10 in a grid of 8 columns becomes 7 in both.
    if (!selectColumnByHeader(*grid, mTargetColumn)) {
        mApplyFault = ModelFault{"click", "a click on the column header did not select the column"};
        return;
    }
    keyAtWindow(*grid->window(), Qt::Key_V, Qt::ControlModifier);
    leaveColumnHeaders(*grid);
}

} // namespace grundora::test
