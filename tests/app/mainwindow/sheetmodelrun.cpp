#include "sheetmodelrun.h"

#include "app/mainwindow/boringchange.h"
#include "app/mainwindow/grundoramainform.h"
#include "app/preview/previewform.h"
#include "app/sheets/testsheetrows.h"
#include "document/grundorasettingdata.h"
#include "drawrecorder.h"
#include "foundation/widgets/advstringgridundoset.h"
#include "platform/widgets/datagrid.h"
#include "previewdrawing.h"
#include "sheetfixture.h"
#include "sheetmodelgestures.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QStringDecoder>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace grundora::test {
namespace {

using platform::DataGrid;

QString modelBoringText(const TBoring &boring)
{
    QString text;
    BoringFileText(boring, text);
    return text;
}

std::shared_ptr<TBoring> modelBoringCopy(const TBoring &boring)
{
    auto copy = std::make_shared<TBoring>();
    TGrundoraMainForm::CopyBoring(*copy, boring);
    return copy;
}

// The records a sheet shows and stores, taken from one boring into another.
void takeModelSheetRecords(TBoring &to, const TBoring &from, ModelSheet sheet)
{
    TBoringLogData &data = to.log.data;
    const TBoringLogData &source = from.log.data;
    switch (sheet) {
    case ModelSheet::Soil:
        data.rockSoils = source.rockSoils;
        break;
    case ModelSheet::Water:
        data.poreWaterLevels = source.poreWaterLevels;
        break;
    case ModelSheet::Permeability:
        data.permeabilities = source.permeabilities;
        break;
    case ModelSheet::Spt:
        data.spts = source.spts;
        break;
    case ModelSheet::Test:
        to.samples = from.samples;
        break;
    }
}

// The first line where two texts part, both sides shown; lines are a grid's rows or a boring's XML lines.
std::string modelFirstDifference(const QString &actual, const QString &expected)
{
    const QStringList a = actual.split(QLatin1Char('\n'));
    const QStringList e = expected.split(QLatin1Char('\n'));
    qsizetype i = 0;
    while (i < a.size() && i < e.size() && a[i] == e[i])
        ++i;
    return "line " + std::to_string(i + 1) + ": \"" + a.value(i).toStdString() + "\" instead of \""
           + e.value(i).toStdString() + "\"";
}

// The step narrowed to one cell of its row.
ModelStep modelOneCell(const ModelStep &step, int column)
{
    ModelStep cell = step;
    cell.column = column;
    cell.rows = 1;
    cell.columns = 1;
    return cell;
}

// A saved survey (its XML entry as the file holds it, the settings after it) as text to compare line by line.
QString surveyText(const QByteArray &saved)
{
    const std::optional<QStringConverter::Encoding> encoding = QStringConverter::encodingForData(saved);
    QStringDecoder decoder(encoding.value_or(QStringConverter::Utf8));
    return decoder.decode(saved);
}

bool isModelUndo(ModelCommand command)
{
    return command == ModelCommand::UndoMenu || command == ModelCommand::UndoKey;
}

// Whether the command works at the step's row (the others act on the sheet or the window as they stand).
bool addressesRow(ModelCommand command)
{
    return command != ModelCommand::SwitchBoring && command != ModelCommand::Calculate && !isModelUndo(command);
}

bool isModelCopy(ModelCommand command)
{
    return command == ModelCommand::CopyCells || command == ModelCommand::CopyRows;
}

bool isModelGesture(ModelCommand command)
{
    return command == ModelCommand::DoubleClick || command == ModelCommand::RightClick || command == ModelCommand::Drag;
}

// Steps of two edits, each an undo step of its own: the one a click commits, or a cut, and the one after it.
bool isTwoEditStep(ModelCommand command)
{
    return command == ModelCommand::ClickAway || command == ModelCommand::TakeRows || isModelGesture(command)
           || command == ModelCommand::HeaderClickKeys || command == ModelCommand::ClickKeys
           || command == ModelCommand::RefusedThenSheet || command == ModelCommand::TakeColumn
           || command == ModelCommand::ScrolledClickAway;
}

// A sheet's text (modelGridText) as it was before a row was appended at its end.
QString withoutLastRow(const QString &gridText)
{
    QString text = gridText.left(gridText.lastIndexOf(QLatin1Char('\n')));
    const qsizetype size = text.indexOf(QLatin1Char('x'));
    const int rows = text.left(size).toInt();
    return QString::number(rows - 1) + text.mid(size);
}

} // namespace

QString modelGridText(const DataGrid &grid)
{
    QString text = QStringLiteral("%1x%2").arg(grid.rowCount()).arg(grid.columnCount());
    for (int row = 0; row < grid.rowCount(); ++row) {
        text += QLatin1Char('\n') + QString::number(row) + QLatin1Char(':');
        for (int column = 0; column < grid.columnCount(); ++column) {
            text += QLatin1Char('|') + grid.cellText(row, column);
            if (grid.hasCheckBox(row, column))
                text += grid.isChecked(row, column) ? QStringLiteral("[x]") : QStringLiteral("[ ]");
        }
    }
    return text;
}

SheetModelRun::SheetModelRun(TGrundoraMainForm &form, RecordingBackends &recording,
                             std::function<void()> saveAndReopen, std::function<void(bool centimetre)> changeUnit)
    : mForm(form)
    , mRecording(recording)
    , mSaveAndReopen(std::move(saveAndReopen))
    , mChangeUnit(std::move(changeUnit))
{
    std::vector<const TBoring *> borings;
    for (const auto &boring : mForm.settingData.data.borings)
        borings.push_back(boring.get());
    // The permeability sheet shows the coefficient in centimetres when its first test's cell is not the stored
    // text.
    const auto &tests = mForm.currentBoring->log.data.permeabilities;
    const bool centimetre = !tests.empty()
                            && sheet(ModelSheet::Permeability)->cellText(1, 4) != tests.front().coefficient.ToString();
    mModel = std::make_unique<SheetRecordModel>(borings, centimetre);
    mModel->setCurrent(mForm.currentBoringIndex);
    QByteArray xml;
    QByteArray json;
    saveSurvey(xml, json);
    mLastSurvey = xml + json;
    mForm.SetModified(false);
    latestDrawing();
}

SheetModelRun::~SheetModelRun() = default;

// A drawing (the preview's, at every step) changes nothing the survey saves: the file is compared as it is.
bool SheetModelRun::saveSurvey(QByteArray &xml, QByteArray &json) const
{
    return mForm.settingData.SaveToEntries(xml, json);
}

DataGrid *SheetModelRun::sheet(ModelSheet which) const
{
    return mForm.Sheets()[std::size_t(which)];
}

int SheetModelRun::gridRow(const ModelStep &step) const
{
    if (step.sheet != ModelSheet::Test)
        return step.row;
    for (std::size_t i = 0; i < mForm.testSheetRows.size(); ++i) {
        if (mForm.testSheetRows[i] == step.row)
            return int(i) + mForm.TestSheet->fixedRows();
    }
    return -1;
}

void SheetModelRun::showPage(ModelSheet which) const
{
    mForm.BoringPages->setCurrentWidget(which == ModelSheet::Test ? mForm.TestTab : mForm.GeneralTab);
}

void SheetModelRun::focusArea(const ModelStep &step) const
{
    showPage(step.sheet);
    focusCells(sheet(step.sheet), QRect(step.column, gridRow(step), step.columns, step.rows));
}

void SheetModelRun::focusSheetKeepingEditor(ModelSheet which) const
{
    showPage(which);
    DataGrid *grid = sheet(which);
    if (DataGrid::owningGrid(QApplication::focusWidget()) == grid)
        return;
    ModelStep first;
    first.sheet = which;
    first.row = which == ModelSheet::Test ? int(testsheet::SampleName) : 1;
    const int row = gridRow(first);
    focusCells(grid, QRect(which == ModelSheet::Test ? 4 : 1, row, 1, 1));
}

void SheetModelRun::apply(const ModelStep &step)
{
    DataGrid *grid = sheet(step.sheet);
    const int row = gridRow(step);
    switch (step.command) {
    case ModelCommand::Typed:
        showPage(step.sheet);
        editCell(grid, row, step.column, step.text);
        break;
    case ModelCommand::UnchangedEditor: {
        showPage(step.sheet);
        grid->setFocus();
        grid->setCurrentCell(row, step.column);
        QTest::keyClick(grid, Qt::Key_F2);
        if (QWidget *editor = grid->inplaceEditor())
            QTest::keyClick(editor, Qt::Key(step.leaveKey));
        break;
    }
    case ModelCommand::InsertRow:
        focusArea(modelOneCell(step, 1));
        mForm.aInsertRowExecute();
        break;
    case ModelCommand::DeleteRow:
        showPage(step.sheet);
        grid->setFocus();
        grid->selectRows(row, step.rows);
        mForm.aDeleteRowExecute();
        break;
    case ModelCommand::CutCells:
        focusArea(step);
        mForm.aCutExecute();
        break;
    case ModelCommand::CopyCells:
        focusArea(step);
        mForm.aCopyExecute();
        break;
    case ModelCommand::CopyRows:
        showPage(step.sheet);
        grid->setFocus();
        grid->selectRows(row, step.rows);
        mForm.aCopyExecute();
        break;
    case ModelCommand::PasteText:
        QApplication::clipboard()->setText(step.text);
        [[fallthrough]];
    case ModelCommand::Paste:
        focusArea(modelOneCell(step, step.column));
        mForm.aPasteExecute();
        break;
    case ModelCommand::DeleteCells:
        focusArea(step);
        mForm.aDeleteExecute();
        break;
    case ModelCommand::SwitchBoring:
        mForm.BoringTabs->setCurrentIndex(mForm.currentBoringIndex == 0 ? 1 : 0);
        break;
    case ModelCommand::Calculate:
        focusSheetKeepingEditor(ModelSheet::Test);
        mForm.aCalcExecute();
        break;
    case ModelCommand::UndoMenu:
        focusSheetKeepingEditor(step.sheet);
        mForm.aUndoExecute();
        break;
    case ModelCommand::UndoKey:
        focusSheetKeepingEditor(step.sheet);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        break;
    case ModelCommand::ClickAway: {
        showPage(step.sheet);
        grid->setFocus();
        // The user gets to the cell by a click, the pointer brought there first (the grid follows the pointer
        // over its row headers; a cell made current by code leaves it over the header a step before clicked). No
        // other cell stays selected: a click into a cell still selected would open its editor only after the
        // double-click time, and the F2 below would open none.
        grid->clearSelection();
        showRows(*grid, row, row);
        if (!clickAtWindow(*grid, row, step.column, Qt::LeftButton)) {
            mApplyFault = ModelFault{"click", "the cell of the edit is not in view"};
            break;
        }
        QTest::keyClick(grid, Qt::Key_F2);
        auto *line = qobject_cast<QLineEdit *>(grid->inplaceEditor());
        // Both cells are text cells: a missing editor means the run no longer does what the model does.
        if (!line) {
            mApplyFault = ModelFault{"click", "F2 opened no editor in the cell before the click"};
            break;
        }
        line->setText(step.text);
        // The cell clicked is in view, where the user sees it; the view at an end of its range, where it is there.
        const QModelIndex clicked = grid->model()->index(step.clickRow, step.clickColumn);
        static_cast<QAbstractItemView *>(grid)->scrollTo(clicked);
        if (step.scroll != ModelScroll::Near)
            scrollToEnd(*grid, step.scroll == ModelScroll::Bottom, step.clickRow);
        const QPoint at = grid->viewport()->mapTo(&mForm, grid->visualRect(clicked).center());
        QTest::mouseMove(mForm.windowHandle(), at);
        QTest::mouseClick(mForm.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        // The click committed the first text: an undo step of its own.
        mClickMiddle = capture(step.sheet);
        QTest::keyClick(grid, Qt::Key_F2);
        if (auto *second = qobject_cast<QLineEdit *>(grid->inplaceEditor())) {
            second->setText(step.clickText);
            const int rows = grid->rowCount();
            QTest::keyClick(second, Qt::Key_Return);
            // Return in the last row appends a row after the commit: a step of its own.
            mClickAppendedRow = grid->rowCount() > rows;
        } else {
            mApplyFault = ModelFault{"click", "F2 after the click opened no editor in the cell clicked"};
        }
        break;
    }
    case ModelCommand::Combo:
        showPage(step.sheet);
        chooseComboItem(grid, row, step.column, step.text);
        break;
    case ModelCommand::InsertColumn:
    case ModelCommand::DeleteColumn:
        showPage(step.sheet);
        grid->setFocus();
        grid->setCurrentCell(row, step.column);
        if (step.command == ModelCommand::InsertColumn)
            mForm.aInsertTestColumnExecute();
        else
            mForm.aDeleteTestColumnExecute();
        break;
    case ModelCommand::SaveReopen:
        mSaveAndReopen();
        break;
    case ModelCommand::CutRows:
    case ModelCommand::PasteRows:
    case ModelCommand::TakeRows:
        applyHeaderRows(step);
        break;
    case ModelCommand::DoubleClick:
    case ModelCommand::RightClick:
    case ModelCommand::Drag:
        applyGesture(step);
        break;
    case ModelCommand::HeaderClickKeys:
    case ModelCommand::ClickKeys:
    case ModelCommand::RefusedThenSheet:
    case ModelCommand::HeaderThenCell:
        applyKeys(step);
        break;
    case ModelCommand::ClearReadOnly:
        applyReadOnly(step);
        break;
    case ModelCommand::TakeColumn:
        applyColumn(step);
        break;
    case ModelCommand::EditorCommand:
    case ModelCommand::TabCommand:
    case ModelCommand::HeaderSelect:
    case ModelCommand::ScrolledClickAway:
    case ModelCommand::RefusedClose:
    case ModelCommand::SelectAllCopy:
    case ModelCommand::HeaderCommand:
        applyEdits(step);
        break;
    case ModelCommand::RefusedHeader:
    case ModelCommand::MenuEscape:
        // Run as the steps they extend (modelRunStep).
        break;
    }
    // A refused text that keeps its editor open is given up, as the user does with Escape.
    for (int s = 0; s < kModelSheetCount; ++s) {
        if (QWidget *editor = sheet(ModelSheet(s))->inplaceEditor(); editor && editor->isVisible())
            QTest::keyClick(editor, Qt::Key_Escape);
    }
}

bool SheetModelRun::startGesture(const ModelStep &step)
{
    DataGrid *grid = sheet(step.sheet);
    showPage(step.sheet);
    grid->setFocus();
    // The user got to the cell by a click or the keys, which leave no other cell selected.
    grid->clearSelection();
    grid->setCurrentCell(step.row, step.column);
    if (!step.editorOpen)
        return true;
    QTest::keyClick(grid, Qt::Key_F2);
    auto *line = qobject_cast<QLineEdit *>(grid->inplaceEditor());
    if (!line) {
        mApplyFault = ModelFault{"click", "F2 opened no editor in the cell before the gesture"};
        return false;
    }
    line->setText(step.text);
    return true;
}

// A double-click, a right-click with an item of its popup, or a drag then Delete, each through the window.
void SheetModelRun::applyGesture(const ModelStep &step)
{
    DataGrid *grid = sheet(step.sheet);
    if (!startGesture(step))
        return;
    // Without an edit the press commits nothing: the state before it is the one between.
    if (!step.editorOpen)
        mClickMiddle = capture(step.sheet);
    // The cells pointed at are in view, where the user sees them.
    showRows(*grid, step.clickRow, step.command == ModelCommand::Drag ? step.endRow : step.clickRow);
    switch (step.command) {
    case ModelCommand::DoubleClick: {
        if (!doubleClickAtWindow(*grid, step.clickRow, step.clickColumn)) {
            mApplyFault = ModelFault{"click", "the cell double-clicked is not in view"};
            return;
        }
        mClickMiddle = capture(step.sheet);
        auto *line = qobject_cast<QLineEdit *>(grid->inplaceEditor());
        if (!line || !line->isVisible()) {
            mApplyFault = ModelFault{"click", "the double-click opened no editor"};
            return;
        }
        line->setText(step.clickText);
        const int rows = grid->rowCount();
        QTest::keyClick(line, Qt::Key_Return);
        mClickAppendedRow = grid->rowCount() > rows;
        break;
    }
    case ModelCommand::RightClick: {
        if (!clickAtWindow(*grid, step.clickRow, step.clickColumn, Qt::RightButton)) {
            mApplyFault = ModelFault{"click", "the cell right-clicked is not in view"};
            return;
        }
        QMenu &menu = *mForm.SheetPopupMenu;
        if (QApplication::activePopupWidget() != &menu) {
            mApplyFault = ModelFault{"click", "the right-click opened no popup menu"};
            return;
        }
        mClickMiddle = capture(step.sheet);
        QAction *const items[] = {mForm.pmInsertRow, mForm.pmDeleteRow,
                                  mForm.pmCut, mForm.pmCopy, mForm.pmPaste, mForm.pmDelete};
        QAction *item = items[int(step.popupItem)];
        const bool clicked = clickMenuItem(menu, item);
        if (menu.isVisible()) {
            menu.close();
            mApplyFault = ModelFault{"click", clicked ? "the popup stayed open after its item was clicked"
                                                      : "the popup does not show " + item->text().toStdString()};
            return;
        }
        if (step.clickColumn == 0)
            leaveRowHeaders(*grid);
        break;
    }
    case ModelCommand::Drag: {
        const std::optional<int> released = dragAtWindow(*grid, step.clickRow, step.clickColumn, step.endRow, step.endColumn);
        if (!released) {
            mApplyFault = ModelFault{"click", "a cell of the drag is not in view"};
            return;
        }
        mDragEndRow = *released;
        mClickMiddle = capture(step.sheet);
        QTest::keyClick(grid, Qt::Key_Delete);
        break;
    }
    default:
        break;
    }
}

// Rows by their row headers: selected and cut (by the Edit menu, or the keys), a header clicked and the clipboard
// pasted there (by the Edit menu, or the keys), in this boring or the other.
void SheetModelRun::applyHeaderRows(const ModelStep &step)
{
    DataGrid *grid = sheet(step.sheet);
    showPage(step.sheet);
    grid->setFocus();
    if (step.command != ModelCommand::PasteRows) {
        if (!selectRowsByHeaders(*grid, step.row, step.rows, step.pressDrag)) {
            mApplyFault = ModelFault{"click", "the drag over the row headers did not select the rows"};
            return;
        }
        mRowsTaken = std::min(step.row + step.rows, grid->rowCount()) - step.row;
        if (step.command == ModelCommand::CutRows) {
            mForm.aCutExecute();
            leaveRowHeaders(*grid);
            return;
        }
        QTest::keyClick(grid, step.cut ? Qt::Key_X : Qt::Key_C, Qt::ControlModifier);
        leaveRowHeaders(*grid);
        mClickMiddle = capture(step.sheet);
        if (step.unitChange) {
            // The settings load the sheets afresh, with histories of their own.
            mChangeUnit(!mModel->centimetre());
            mSwitched = true;
            mClickMiddle = capture(step.sheet);
        }
        if (step.otherBoring) {
            mForm.BoringTabs->setCurrentIndex(mForm.currentBoringIndex == 0 ? 1 : 0);
            mSwitched = true;
            mClickMiddle = capture(step.sheet);
        }
        showPage(step.sheet);
        grid->setFocus();
    }
    const int header = step.command == ModelCommand::PasteRows ? step.row : step.clickRow;
    showRows(*grid, header, header);
    if (!clickAtWindow(*grid, header, 0, Qt::LeftButton)) {
        mApplyFault = ModelFault{"click", "the row header clicked is not in view"};
        return;
    }
    if (step.command == ModelCommand::PasteRows)
        mForm.aPasteExecute();
    else
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    leaveRowHeaders(*grid);
}

// The record sheet row a gesture's press (or a click) landed on: the one whose record the pointer was over before
// the edit the press commits moved the rows; a row without a record stays where it is. The model takes the edit
// first, if the step made one.
int SheetModelRun::pressedRow(const ModelStep &step)
{
    SheetRecordModel &model = *mModel;
    const auto &rows = model.rows(step.sheet);
    const std::size_t pressed = std::size_t(step.clickRow - 1);
    const int id = pressed < rows.size() ? rows[pressed].id : 0;
    if (step.editorOpen || step.command == ModelCommand::ClickAway)
        model.type(step.sheet, step.row, step.column, step.text);
    mClickMiddle.rows = model.rows(step.sheet);
    const int row = id > 0 ? model.gridRowOf(step.sheet, id) : step.clickRow;
    return row > 0 ? row : step.clickRow;
}

// A cell area over every column of a record sheet's rows: whole rows, as a selection of the rows is.
bool SheetModelRun::isWholeRows(const ModelStep &step) const
{
    return step.sheet != ModelSheet::Test && step.column == 1
           && step.column + step.columns >= sheet(step.sheet)->columnCount();
}

std::vector<int> SheetModelRun::areaRowCodes(const ModelStep &step) const
{
    std::vector<int> codes;
    const int first = gridRow(step);
    for (int r = first; r < first + step.rows && r < sheet(ModelSheet::Test)->rowCount(); ++r) {
        const std::size_t index = std::size_t(r - mForm.TestSheet->fixedRows());
        if (index < mForm.testSheetRows.size())
            codes.push_back(mForm.testSheetRows[index]);
    }
    return codes;
}

std::optional<ModelFault> SheetModelRun::applyToModel(const ModelStep &step, const QString &clipboard)
{
    SheetRecordModel &model = *mModel;
    const DataGrid &grid = *sheet(step.sheet);
    switch (step.command) {
    case ModelCommand::Typed:
    case ModelCommand::Combo:
        model.type(step.sheet, step.row, step.column, step.text);
        break;
    case ModelCommand::ClickAway:
    case ModelCommand::DoubleClick:
        model.type(step.sheet, pressedRow(step), step.clickColumn, step.clickText);
        break;
    case ModelCommand::RightClick: {
        const int row = pressedRow(step);
        switch (step.popupItem) {
        case ModelPopupItem::InsertRow:
            model.insertRow(step.sheet, row);
            break;
        case ModelPopupItem::DeleteRow:
            model.deleteRows(step.sheet, row, 1);
            break;
        case ModelPopupItem::Copy:
            model.forgetCopiedRows();
            break;
        case ModelPopupItem::Paste:
            mCarriedPaste = model.paste(step.sheet, row, step.clickColumn, clipboard);
            break;
        case ModelPopupItem::Cut:
            model.forgetCopiedRows();
            [[fallthrough]];
        case ModelPopupItem::Delete:
            model.type(step.sheet, row, step.clickColumn, QString());
            break;
        }
        break;
    }
    case ModelCommand::Drag: {
        // From the record pressed on, wherever the commit moved it, to the cell under the pointer when the button
        // is let go, as the sheet shows its rows then.
        const int from = pressedRow(step);
        // A release over the row pressed (in another column) is over that record too.
        const int to = step.endRow == step.clickRow ? from : mDragEndRow;
        for (int r = std::min(from, to); r <= std::max(from, to); ++r) {
            for (int c = std::min(step.clickColumn, step.endColumn); c <= std::max(step.clickColumn, step.endColumn); ++c)
                model.edit(step.sheet, r, c, QString());
        }
        model.sortRows(step.sheet);
        break;
    }
    case ModelCommand::CutRows:
        model.cutRows(step.sheet, step.row, mRowsTaken);
        break;
    case ModelCommand::PasteRows:
        mCarriedPaste = model.paste(step.sheet, step.row, 1, clipboard);
        break;
    case ModelCommand::TakeRows:
        if (step.cut)
            model.cutRows(step.sheet, step.row, mRowsTaken);
        else
            model.copyRows(step.sheet, step.row, mRowsTaken);
        if (step.unitChange)
            model.changeUnit();
        if (step.otherBoring)
            model.switchBoring();
        mClickMiddle.rows = model.rows(step.sheet);
        mCarriedPaste = model.paste(step.sheet, step.clickRow, 1, clipboard);
        break;
    case ModelCommand::CopyRows:
        model.copyRows(step.sheet, step.row, std::min(step.row + step.rows, grid.rowCount()) - step.row);
        break;
    case ModelCommand::CopyCells:
        if (isWholeRows(step))
            model.copyRows(step.sheet, step.row, std::min(step.row + step.rows, grid.rowCount()) - step.row);
        else
            model.forgetCopiedRows();
        break;
    case ModelCommand::InsertRow:
        model.insertRow(step.sheet, step.row);
        break;
    case ModelCommand::DeleteRow:
        model.deleteRows(step.sheet, step.row, step.rows);
        break;
    case ModelCommand::CutCells:
        if (isWholeRows(step)) {
            model.cutRows(step.sheet, step.row, std::min(step.row + step.rows, grid.rowCount()) - step.row);
            break;
        }
        model.forgetCopiedRows();
        [[fallthrough]];
    case ModelCommand::DeleteCells:
        if (step.sheet == ModelSheet::Test) {
            for (int code : areaRowCodes(step)) {
                for (int c = step.column; c < step.column + step.columns && c < grid.columnCount(); ++c)
                    model.edit(step.sheet, code, c, QString());
            }
            model.sortRows(step.sheet);
        } else {
            for (int r = step.row; r < step.row + step.rows && r < grid.rowCount(); ++r) {
                for (int c = step.column; c < step.column + step.columns && c < grid.columnCount(); ++c)
                    model.edit(step.sheet, r, c, QString());
            }
            model.sortRows(step.sheet);
        }
        break;
    case ModelCommand::PasteText:
        model.forgetCopiedRows();
        [[fallthrough]];
    case ModelCommand::Paste: {
        if (step.sheet != ModelSheet::Test) {
            mCarriedPaste = model.paste(step.sheet, step.row, step.column, clipboard);
            break;
        }
        // Whole sample columns still on the clipboard, pasted from the first field: each a copy of its sample, a
        // step of the history even where every text is as it was (the same sample pasted over its copy).
        if (step.row == testsheet::SampleName && model.holdsCopiedColumns()) {
            mCarriedPaste = true;
            if (const std::optional<TSoilPropertyData> sample = model.copiedSample()) {
                model.pasteColumn(step.column, *sample);
                break;
            }
        }
        QStringList lines = clipboard.split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        int fields = 1;
        for (const QString &line : lines)
            fields = std::max<int>(fields, int(line.count(QLatin1Char('\t'))) + 1);
        const std::optional<std::string> fault =
            model.adoptAfterPaste(step.sheet, grid, *mForm.currentBoring, step.column, fields);
        if (fault)
            return ModelFault{"record", *fault};
        break;
    }
    case ModelCommand::SwitchBoring:
        model.switchBoring();
        break;
    case ModelCommand::Calculate:
        model.calculate();
        break;
    case ModelCommand::InsertColumn:
        model.insertColumn(step.column);
        break;
    case ModelCommand::DeleteColumn:
        model.deleteColumn(step.column);
        break;
    case ModelCommand::SaveReopen:
        model.reopen();
        model.setCurrent(mForm.currentBoringIndex);
        break;
    case ModelCommand::HeaderClickKeys:
    case ModelCommand::ClickKeys:
        model.type(step.sheet, step.row, step.column, step.text);
        break;
    case ModelCommand::RefusedThenSheet:
        // The refused text changes nothing, the click is refused with it: the keys go to the refused cell.
        model.type(step.sheet, step.row, step.column, step.clickText);
        break;
    case ModelCommand::HeaderThenCell: {
        // Shift takes in the whole rows from the header's to the cell's; Ctrl chooses the one cell.
        const int from = step.shiftClick ? std::min(step.row, step.clickRow) : step.clickRow;
        const int to = step.shiftClick ? std::max(step.row, step.clickRow) : step.clickRow;
        for (int r = from; r <= to; ++r) {
            for (int c = 1; c < grid.columnCount(); ++c) {
                if (step.shiftClick || c == step.clickColumn)
                    model.edit(step.sheet, r, c, QString());
            }
        }
        model.sortRows(step.sheet);
        break;
    }
    case ModelCommand::ClearReadOnly:
        // Cells the user cannot type into stay as they are; a cut still puts their text on the clipboard.
        if (step.cut)
            model.forgetCopiedRows();
        break;
    case ModelCommand::TakeColumn: {
        const TSoilPropertyData sample = model.takeColumn(step.column, step.cut);
        if (step.otherBoring)
            model.switchBoring();
        mClickMiddle.rows = model.rows(step.sheet);
        model.pasteColumn(mTargetColumn, sample);
        mCarriedPaste = true;
        break;
    }
    case ModelCommand::EditorCommand:
    case ModelCommand::TabCommand:
    case ModelCommand::HeaderSelect:
    case ModelCommand::ScrolledClickAway:
    case ModelCommand::RefusedClose:
    case ModelCommand::SelectAllCopy:
    case ModelCommand::HeaderCommand:
        return applyEditsToModel(step);
    default:
        break;
    }
    return std::nullopt;
}

SheetModelRun::SheetState SheetModelRun::capture(ModelSheet which) const
{
    return {modelGridText(*sheet(which)), modelBoringCopy(*mForm.currentBoring), {}};
}

std::optional<ModelFault> SheetModelRun::run(const ModelStep &given)
{
    const ModelStep step = modelRunStep(given);
    std::array<QString, kModelSheetCount> before;
    for (int s = 0; s < kModelSheetCount; ++s)
        before[std::size_t(s)] = modelGridText(*sheet(ModelSheet(s)));
    const std::shared_ptr<TBoring> boringBefore = modelBoringCopy(*mForm.currentBoring);
    // A step that gives no row of the sheet (a sample row the layout lacks, or a row that deleted rows took away)
    // is left out.
    if (addressesRow(step.command) && (gridRow(step) < 0 || gridRow(step) >= sheet(step.sheet)->rowCount()))
        return std::nullopt;
    if (addressesRow(step.command) && step.column >= sheet(step.sheet)->columnCount())
        return std::nullopt;
    // So is a click into a row or column the sheet no longer has: the user sees no such cell to click.
    const bool clicks = step.command == ModelCommand::ClickAway || isModelGesture(step.command)
                        || step.command == ModelCommand::HeaderThenCell
                        || (step.command == ModelCommand::TakeRows && !step.otherBoring);
    if (clicks && (step.clickRow >= sheet(step.sheet)->rowCount() || step.clickColumn >= sheet(step.sheet)->columnCount()))
        return std::nullopt;
    if (step.command == ModelCommand::Drag
        && (step.endRow >= sheet(step.sheet)->rowCount() || step.endColumn >= sheet(step.sheet)->columnCount()))
        return std::nullopt;
    if (!canRun(step))
        return std::nullopt;
    const std::vector<SheetRecordModel::Row> modelBefore = mModel->rows(step.sheet);

    mClickAppendedRow = false;
    mEditsMayCancel = false;
    mSwitched = false;
    mCarriedPaste = false;
    mTwoEdits = false;
    mActedAsUndo = false;
    mApplyFault.reset();
    apply(step);
    if (mApplyFault)
        return mApplyFault;
    if (std::optional<ModelFault> fault = applyToModel(step, QApplication::clipboard()->text()))
        return fault;
    // The chart draws in the units of the settings: drawings made before stand for no state of it now.
    if (step.command == ModelCommand::TakeRows && step.unitChange)
        mFreshDrawings.clear();

    if (step.command == ModelCommand::SwitchBoring || step.command == ModelCommand::SaveReopen) {
        // The other boring's sheets, or the survey's opened again, are loaded afresh, with histories of their own.
        for (auto &states : mUndoStates)
            states.clear();
        if (step.command == ModelCommand::SaveReopen) {
            // The chart opened lays itself out anew: drawings made before stand for no state of it now, and the
            // survey opened again for the comparisons starts anew too.
            mFreshDrawings.clear();
            mReopenedDrawings.clear();
            mReopenedPreview.reset();
            mReopened.reset();
            if (mForm.IsModified())
                return ModelFault{"modified", "the survey opened again is marked modified"};
            QByteArray xml;
            QByteArray json;
            saveSurvey(xml, json);
            mLastSurvey = xml + json;
        }
        return checkAll();
    }
    if (isModelUndo(step.command) || mActedAsUndo) {
        if (std::optional<ModelFault> fault = checkUndo(step, before, *boringBefore))
            return fault;
        return checkAll();
    }
    const QString after = modelGridText(*sheet(step.sheet));
    auto &states = mUndoStates[std::size_t(step.sheet)];
    if (mSwitched) {
        // Rows taken from one boring into the other: the sheets shown are the other boring's, with a history of
        // their own from the switch on, the paste its first step.
        for (auto &sheetStates : mUndoStates)
            sheetStates.clear();
        mEditsMayCancel = true;
        if (after != mClickMiddle.grid || mCarriedPaste)
            states.push_back(mClickMiddle);
        return checkAll();
    }
    for (int s = 0; s < kModelSheetCount; ++s) {
        if (ModelSheet(s) != step.sheet && modelGridText(*sheet(ModelSheet(s))) != before[std::size_t(s)])
            return ModelFault{"undo", "a command of one sheet changed sheet " + std::to_string(s) + ", "
                                          + modelFirstDifference(modelGridText(*sheet(ModelSheet(s))),
                                                                 before[std::size_t(s)])};
    }
    if (isTwoEditStep(step.command) || mTwoEdits) {
        // Two edits, each its own step: the one the press committed (or the cut), then the one after it; the
        // second may take back the first.
        mEditsMayCancel = mClickMiddle.grid != before[std::size_t(step.sheet)];
        if (mClickMiddle.grid != before[std::size_t(step.sheet)])
            states.push_back({before[std::size_t(step.sheet)], boringBefore, modelBefore});
        // The row a Return in the last row appends is a step of its own, after the second edit's, and it
        // is appended after a refused text too (the cell then keeps what it showed: no step of its edit).
        const QString edited = mClickAppendedRow ? withoutLastRow(after) : after;
        if (edited != mClickMiddle.grid || mCarriedPaste)
            states.push_back(mClickMiddle);
        if (mClickAppendedRow)
            states.push_back({edited, modelBoringCopy(*mForm.currentBoring), mModel->rows(step.sheet)});
    } else if (after != before[std::size_t(step.sheet)] || mCarriedPaste) {
        if (isModelCopy(step.command))
            return ModelFault{"undo", "a copy changed the sheet"};
        // A command that changed the sheet is one step back in its history.
        states.push_back({before[std::size_t(step.sheet)], boringBefore, modelBefore});
    }
    // The oldest steps beyond the history's depth are dropped.
    auto *set = zandrel::advstringgrid::undo::undoSetOf(sheet(step.sheet));
    const std::size_t depth = set ? set->GetUndoRedo()->maxDepth() : 0;
    while (states.size() > depth)
        states.pop_front();
    return checkAll();
}

std::optional<ModelFault> SheetModelRun::checkAll()
{
    if (std::optional<ModelFault> fault = checkWindow())
        return fault;
    if (std::optional<std::string> fault = mModel->check(*mForm.currentBoring, mForm.Sheets()))
        return ModelFault{"record", *fault};
    return std::nullopt;
}

// The undo takes back the sheet's latest recorded step: the sheet shows what it showed before that step and the
// boring holds that moment's records of the sheet, the other records as they are; with no step left, nothing
// changes.
std::optional<ModelFault> SheetModelRun::checkUndo(const ModelStep &step,
                                                   const std::array<QString, kModelSheetCount> &before,
                                                   const TBoring &boringBefore)
{
    for (int s = 0; s < kModelSheetCount; ++s) {
        if (ModelSheet(s) != step.sheet && modelGridText(*sheet(ModelSheet(s))) != before[std::size_t(s)])
            return ModelFault{"undo", "an undo of one sheet changed another sheet"};
    }
    auto &states = mUndoStates[std::size_t(step.sheet)];
    const QString shows = modelGridText(*sheet(step.sheet));
    const QString holds = modelBoringText(*mForm.currentBoring);
    if (states.empty()) {
        if (shows != before[std::size_t(step.sheet)])
            return ModelFault{"undo", "an undo without a recorded step changed the sheet, "
                                          + modelFirstDifference(shows, before[std::size_t(step.sheet)])};
        if (holds != modelBoringText(boringBefore))
            return ModelFault{"undo", "an undo without a recorded step changed the boring, "
                                          + modelFirstDifference(holds, modelBoringText(boringBefore))};
        return std::nullopt;
    }
    const SheetState state = states.back();
    states.pop_back();
    mModel->rows(step.sheet) = state.rows;
    if (shows != state.grid)
        return ModelFault{"undo", "the sheet is not as before the step undone, " + modelFirstDifference(shows, state.grid)};
    const std::shared_ptr<TBoring> expected = modelBoringCopy(boringBefore);
    takeModelSheetRecords(*expected, *state.boring, step.sheet);
    const QString expectedText = modelBoringText(*expected);
    if (holds != expectedText)
        return ModelFault{"undo", "the boring does not hold the records of before the step undone, "
                                      + modelFirstDifference(holds, expectedText)};
    return std::nullopt;
}

// The window's own checks, nothing stored first: the preview draws the boring as it is held, the survey is
// marked when it changed, the boring holds what the sheets show, and the survey as saved draws the same chart
// once opened again.
std::optional<ModelFault> SheetModelRun::checkWindow()
{
    const QStringList shown = latestDrawing();
    const QString held = modelBoringText(*mForm.currentBoring);
    const QStringList fresh = freshDrawing(held);
    if (const ::testing::AssertionResult same = sameDrawing(shown, fresh); !same)
        return ModelFault{"drawing", std::string("the preview differs from a fresh drawing: ") + same.message()};

    QByteArray xml;
    QByteArray json;
    if (!saveSurvey(xml, json))
        return ModelFault{"modified", "the survey cannot be saved"};
    const QByteArray survey = xml + json;
    const bool changed = survey != mLastSurvey;
    if (mForm.IsModified() != changed && !(mForm.IsModified() && mEditsMayCancel)) {
        return ModelFault{"modified", changed ? "the survey changed but is not marked modified, "
                                                    + modelFirstDifference(surveyText(survey), surveyText(mLastSurvey))
                                              : "the survey is marked modified but did not change"};
    }
    mLastSurvey = survey;
    mForm.SetModified(false);

    mForm.StoreBoring();
    const QString stored = modelBoringText(*mForm.currentBoring);
    if (stored != held)
        return ModelFault{"store", "storing the sheets changed the boring, " + modelFirstDifference(stored, held)};

    const QStringList reopened = reopenedDrawing(xml, json);
    if (const ::testing::AssertionResult same = sameDrawing(reopened, fresh); !same) {
        return ModelFault{"drawing",
                          std::string("the survey saved and opened again draws another chart: ") + same.message()};
    }
    return std::nullopt;
}

QStringList SheetModelRun::latestDrawing()
{
    QStringList drawing = test::latestDrawing(mRecording, mShown);
    // A back-end deleted after the drawing (the closed preview's, which a popup opened before an open leaves to a
    // later turn of the event loop) draws nothing.
    while (!drawing.isEmpty() && drawing.last() == QLatin1String("Delete()"))
        drawing.removeLast();
    return drawing;
}

// Drawn once for each state the boring comes to: the same boring text draws the same chart.
QStringList SheetModelRun::freshDrawing(const QString &boringText)
{
    const int index = mForm.BoringTabs->currentIndex();
    const QString key = QString::number(index) + QLatin1Char('\n') + boringText;
    const auto found = mFreshDrawings.constFind(key);
    if (found != mFreshDrawings.constEnd())
        return *found;
    UpdatePreviewForm(index);
    return mFreshDrawings.insert(key, latestDrawing()).value();
}

// The survey's two entries as a save writes them, opened into a document of their own and drawn by a preview of
// its own; drawn once for each survey.
QStringList SheetModelRun::reopenedDrawing(const QByteArray &xml, const QByteArray &json)
{
    const int index = mForm.BoringTabs->currentIndex();
    const QByteArray key = QByteArray::number(index) + '\n' + xml + json;
    const auto found = mReopenedDrawings.constFind(key);
    if (found != mReopenedDrawings.constEnd())
        return *found;
    if (!mReopened)
        mReopened = std::make_unique<TGrundoraSettingData>();
    if (!mReopened->LoadFromEntries(xml, json, QStringLiteral("model.gdx")))
        return mReopenedDrawings.insert(key, {QStringLiteral("the saved survey does not open")}).value();
    if (!mReopenedPreview)
        mReopenedPreview = std::make_unique<TPreviewForm>(nullptr, mReopened.get());
    mRecording.takeCalls();
    mReopenedPreview->SetBoringIndex(index);
    QStringList drawing;
    test::latestDrawing(mRecording, drawing);
    return mReopenedDrawings.insert(key, drawing).value();
}

} // namespace grundora::test
