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

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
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
                             std::function<void()> saveAndReopen)
    : mForm(form)
    , mRecording(recording)
    , mSaveAndReopen(std::move(saveAndReopen))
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

// With automatic scaling the chart keeps the scale its last layout chose, and the file with it: a drawing of
// another boring changes that, no edit of the survey (opened again, the layout chooses anew). The file compared
// holds no such scale.
bool SheetModelRun::saveSurvey(QByteArray &xml, QByteArray &json) const
{
    graph_::TGrundoraGraph &chart = mForm.settingData.chart;
    const qint32 laidOut = chart.scale.value;
    if (chart.auto_scale.value)
        chart.scale.value = 0;
    const bool saved = mForm.settingData.SaveToEntries(xml, json);
    chart.scale.value = laidOut;
    return saved;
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
        // The user got to the cell by a click or the keys, which leave no other cell selected: a click into a
        // cell still selected from an earlier step would open its editor only after the double-click time, and
        // the F2 below would open none.
        grid->clearSelection();
        grid->setCurrentCell(row, step.column);
        QTest::keyClick(grid, Qt::Key_F2);
        auto *line = qobject_cast<QLineEdit *>(grid->inplaceEditor());
        // Both cells are text cells: a missing editor means the run no longer does what the model does.
        if (!line) {
            mApplyFault = ModelFault{"click", "F2 opened no editor in the cell before the click"};
            break;
        }
        line->setText(step.text);
        // The cell clicked is in view, where the user sees it.
        const QModelIndex clicked = grid->model()->index(step.clickRow, step.clickColumn);
        static_cast<QAbstractItemView *>(grid)->scrollTo(clicked);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(clicked).center());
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
    }
    // A refused text that keeps its editor open is given up, as the user does with Escape.
    for (int s = 0; s < kModelSheetCount; ++s) {
        if (QWidget *editor = sheet(ModelSheet(s))->inplaceEditor(); editor && editor->isVisible())
            QTest::keyClick(editor, Qt::Key_Escape);
    }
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
    case ModelCommand::ClickAway: {
        // The click chose the record its row showed then, wherever the first text moves the rows.
        const auto &rows = model.rows(step.sheet);
        const std::size_t clicked = std::size_t(step.clickRow - 1);
        const int id = clicked < rows.size() ? rows[clicked].id : 0;
        model.type(step.sheet, step.row, step.column, step.text);
        mClickMiddle.rows = model.rows(step.sheet);
        const int row = id > 0 ? model.gridRowOf(step.sheet, id) : step.clickRow;
        model.type(step.sheet, row > 0 ? row : step.clickRow, step.clickColumn, step.clickText);
        break;
    }
    case ModelCommand::InsertRow:
        model.insertRow(step.sheet, step.row);
        break;
    case ModelCommand::DeleteRow:
        model.deleteRows(step.sheet, step.row, step.rows);
        break;
    case ModelCommand::CutCells:
    case ModelCommand::DeleteCells:
        if (step.sheet == ModelSheet::Test) {
            for (int code : areaRowCodes(step)) {
                for (int c = step.column; c < step.column + step.columns && c < grid.columnCount(); ++c)
                    model.edit(step.sheet, code, c, QString());
            }
        } else {
            for (int r = step.row; r < step.row + step.rows && r < grid.rowCount(); ++r) {
                for (int c = step.column; c < step.column + step.columns && c < grid.columnCount(); ++c)
                    model.edit(step.sheet, r, c, QString());
            }
            model.sortRows(step.sheet);
        }
        break;
    case ModelCommand::Paste:
    case ModelCommand::PasteText: {
        QStringList lines = clipboard.split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        int fields = 1;
        for (const QString &line : lines)
            fields = std::max<int>(fields, int(line.count(QLatin1Char('\t'))) + 1);
        const std::optional<std::string> fault =
            step.sheet == ModelSheet::Test
                ? model.adoptAfterPaste(step.sheet, grid, *mForm.currentBoring, step.column, fields)
                : model.adoptAfterPaste(step.sheet, grid, *mForm.currentBoring, step.row, int(lines.size()));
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
    default:
        break;
    }
    return std::nullopt;
}

SheetModelRun::SheetState SheetModelRun::capture(ModelSheet which) const
{
    return {modelGridText(*sheet(which)), modelBoringCopy(*mForm.currentBoring), {}};
}

std::optional<ModelFault> SheetModelRun::run(const ModelStep &step)
{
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
    if (step.command == ModelCommand::ClickAway
        && (step.clickRow >= sheet(step.sheet)->rowCount() || step.clickColumn >= sheet(step.sheet)->columnCount()))
        return std::nullopt;
    const std::vector<SheetRecordModel::Row> modelBefore = mModel->rows(step.sheet);

    mClickAppendedRow = false;
    mEditsMayCancel = false;
    mApplyFault.reset();
    apply(step);
    if (mApplyFault)
        return mApplyFault;
    if (std::optional<ModelFault> fault = applyToModel(step, QApplication::clipboard()->text()))
        return fault;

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
    if (isModelUndo(step.command)) {
        if (std::optional<ModelFault> fault = checkUndo(step, before, *boringBefore))
            return fault;
        return checkAll();
    }
    for (int s = 0; s < kModelSheetCount; ++s) {
        if (ModelSheet(s) != step.sheet && modelGridText(*sheet(ModelSheet(s))) != before[std::size_t(s)])
            return ModelFault{"undo", "a command of one sheet changed another sheet"};
    }
    const QString after = modelGridText(*sheet(step.sheet));
    if (step.command == ModelCommand::ClickAway)
        mEditsMayCancel = mClickMiddle.grid != before[std::size_t(step.sheet)];
    if (after != before[std::size_t(step.sheet)]) {
        if (isModelCopy(step.command))
            return ModelFault{"undo", "a copy changed the sheet"};
        // A command that changed the sheet is one step back in its history, the oldest beyond the depth dropped.
        auto &states = mUndoStates[std::size_t(step.sheet)];
        if (step.command != ModelCommand::ClickAway) {
            states.push_back({before[std::size_t(step.sheet)], boringBefore, modelBefore});
        } else {
            // Two edits, each its own step: the one the click committed, then the one typed after it.
            if (mClickMiddle.grid != before[std::size_t(step.sheet)])
                states.push_back({before[std::size_t(step.sheet)], boringBefore, modelBefore});
            // The row a Return in the last row appends is a step of its own, after the second edit's, and it
            // is appended after a refused text too (the cell then keeps what it showed: no step of its edit).
            const QString edited = mClickAppendedRow ? withoutLastRow(after) : after;
            if (edited != mClickMiddle.grid)
                states.push_back(mClickMiddle);
            if (mClickAppendedRow)
                states.push_back({edited, modelBoringCopy(*mForm.currentBoring), mModel->rows(step.sheet)});
        }
        auto *set = zandrel::advstringgrid::undo::undoSetOf(sheet(step.sheet));
        const std::size_t depth = set ? set->GetUndoRedo()->maxDepth() : 0;
        while (states.size() > depth)
            states.pop_front();
    }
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
    return test::latestDrawing(mRecording, mShown);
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
