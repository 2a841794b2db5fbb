/*
 * Keeps a chart's setting rows and a DataGrid in step. SetGraph attaches the chart, fits it to the
 * view control if asked, and has RebuildGrid write the rows through GridCells, item i at grid row
 * mFirstRow + i; rowAt finds the item for a grid row again. What the user does in the grid comes
 * back through the handlers and signals wired by ConnectGrid. SetGrid has to come before
 * RebuildGrid, which does nothing without a grid. FitGraphToView and EditColor store their values
 * first and then call NotifyChange.
 */
#include "graph/widgets/basicgraphsettingmanager.h"

#include "draw/fontservice.h"
#include "draw/qtcolor.h"
#include "graph/basicgraph.h"
#include "graph/drawingint.h"
#include "graph/sheetgrid.h"
#include "platform/widgets/datagrid.h"
#include "platform/widgets/gridcolorpicker.h"

#include <QColorDialog>

#include <utility>

namespace zandrel::graph {

using platform::DataGrid;

namespace {

TColorDialogRunner &colorDialogRunner()
{
    // Handed out by reference so that SetColorDialogRunner can exchange the one runner
    // RunColorDialog reads; until then the dialog runs its own modal loop.
    static TColorDialogRunner runner = [](QColorDialog &dialog) { return dialog.exec() == QDialog::Accepted; };
    return runner;
}

// The grid as the rows write into it, column first.
class GridCells : public TSheetGrid
{
public:
    explicit GridCells(DataGrid &grid)
        : mGrid(grid)
    {
    }
    // The rows name the column first and DataGrid the row first, so each of these calls swaps the
    // two.
    void SetCells(int column, int row, const QString &text) override { mGrid.setCellText(row, column, text); }
    void SetColors(int column, int row, TColor color) override
    {
        mGrid.setCellColor(row, column, draw::toQColor(color));
    }
    void AddButton(int column, int row, const QString &caption) override { mGrid.addButton(row, column, caption); }

private:
    DataGrid &mGrid;
};

} // namespace

TColorDialogRunner SetColorDialogRunner(TColorDialogRunner runner)
{
    return std::exchange(colorDialogRunner(), std::move(runner));
}

bool RunColorDialog(QColorDialog &dialog)
{
    const TColorDialogRunner &run = colorDialogRunner();
    // An empty std::function tests false and is not called; calling it would throw
    // std::bad_function_call.
    return run && run(dialog);
}

TBasicGraphSettingManager::TBasicGraphSettingManager()
    : mConnections(std::make_unique<QObject>())
{
}

TBasicGraphSettingManager::~TBasicGraphSettingManager() = default;

void TBasicGraphSettingManager::SetGrid(DataGrid *grid)
{
    // A null grid leaves the caption column and first row as they were. Both are read only here,
    // so a later change of the grid's fixed rows or columns reaches RebuildGrid only after another
    // SetGrid.
    mGrid = grid;
    if (!grid)
        return;
    mCaptionColumn = grid->fixedCols();
    mFirstRow = grid->fixedRows();
    grid->colorPicker().selectionStyle = platform::ColorSelectionStyle::Discrete;
}

// Call it once per grid: a second call would connect each signal again, and one click would then
// run its handler twice.
void TBasicGraphSettingManager::ConnectGrid(DataGrid &grid)
{
    DataGrid *g = &grid;
    QObject *context = mConnections.get();
    // The handlers are the grid's, not connections: they look whether the sheet still lives.
    const QPointer<QObject> alive(context);
    grid.setKeyDownHandler([this, g, alive](int &key, Qt::KeyboardModifiers shift) {
        if (alive)
            SheetKeyDown(g, key, shift);
    });
    grid.setAlignmentHandler([this, alive](int row, int column, Qt::Alignment &horizontal, Qt::Alignment &vertical) {
        if (alive)
            SheetGetAlignment(column, row, horizontal, vertical);
    });
    grid.setCellColorHandler([this, alive](int row, int column, QColor &background, QFont &font) {
        if (alive)
            SheetGetCellColor(column, row, background, font);
    });
    grid.setEditorPropHandler([this, alive](int row, int column) {
        if (alive)
            SheetGetEditorProp(column, row);
    });
    grid.setEditorTypeHandler([this, alive](int row, int column, platform::GridEditor &editor) {
        if (alive)
            SheetGetEditorType(column, row, editor);
    });
    // Without the sheet the answer is the one a cell with no number field gets. The handlers with
    // reference parameters leave them untouched instead, so the grid's own values stand.
    grid.setNumberFieldHandler([this, alive](int row, int column) -> std::optional<platform::NumberField> {
        if (!alive)
            return std::nullopt;
        return SheetNumberField(column, row);
    });
    grid.setIsFixedCellHandler([this, alive](int row, int column, bool &fixed) {
        if (alive)
            SheetIsFixedCell(column, row, fixed);
    });
    grid.setFloatFormatHandler([this, alive](int row, int column, bool &isFloat, QString &format) {
        if (alive)
            SheetGetFloatFormat(column, row, isFloat, format);
    });
    grid.setHintHandler([this, alive](int row, int column, QString &hint) {
        if (alive)
            SheetGridHint(column, row, hint);
    });
    grid.setCellValidateHandler([this, g, alive](int row, int column, QString &value, bool &valid) {
        if (alive)
            SheetCellValidate(g, column, row, value, valid);
    });
    grid.setColorSelectedHandler([this, g, alive](int row, int column, QColor &color) {
        if (alive)
            SheetColorSelected(g, column, row, color);
    });
    // From here on the context object is the receiver: Qt drops these connections when it is
    // destroyed, so the lambdas need no check of alive.
    QObject::connect(g, &DataGrid::selectCell, context, [this, g](int row, int column) { SheetSelectCell(g, column, row); });
    QObject::connect(g, &DataGrid::gridEnter, context, [this, g] { SheetEnter(g); });
    QObject::connect(g, &DataGrid::gridExit, context, [this, g] { SheetExit(g); });
    QObject::connect(g, &DataGrid::clickCell, context, [this, g](int row, int column) { SheetClickCell(g, column, row); });
    QObject::connect(g, &DataGrid::dblClickCell, context,
                     [this, g](int row, int column) { SheetDblClickCell(g, column, row); });
    QObject::connect(g, &DataGrid::buttonClick, context,
                     [this, g](int row, int column) { SheetButtonClick(g, column, row); });
    QObject::connect(g, &DataGrid::comboChange, context, [this, g](int row, int column, int index, const QString &text) {
        SheetComboChange(g, column, row, index, text);
    });
    QObject::connect(g, &DataGrid::gridMouseMove, context,
                     [this, g](Qt::KeyboardModifiers shift, const QPoint &at) { SheetMouseMove(g, shift, at); });
    QObject::connect(g, &DataGrid::gridMouseUp, context,
                     [this, g](Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint &at) {
                         SheetMouseUp(g, button, shift, at);
                     });
    QObject::connect(g, &DataGrid::clipboardPasteDone, context,
                     [this, g](const QRect &pasted) { SheetPasteDone(g, pasted); });
}

void TBasicGraphSettingManager::SetViewControl(QWidget *control, bool fit)
{
    // Stored before the fit, which reads the control's size from mViewControl.
    mViewControl = control;
    if (fit)
        FitGraphToView();
}

void TBasicGraphSettingManager::SetColorDialog(QColorDialog *dialog)
{
    mColorDialog = dialog;
}

bool TBasicGraphSettingManager::SetGraph(TBasicGraph *chart, bool fit)
{
    // The order matters: the fit works on the chart attached here, and the grid is rebuilt last so
    // that the rows are written after the fit has changed the sizes. A fit that fails does not
    // change the result.
    attachGraph(chart);
    if (fit)
        FitGraphToView();
    RebuildGrid();
    return true;
}

void TBasicGraphSettingManager::Clear()
{
    // The grid connections are not cut here; they last as long as the sheet. With mGrid null,
    // rowAt gives no row and RebuildGrid returns at once.
    attachGraph(nullptr);
    mGrid = nullptr;
    mViewControl = nullptr;
    HideFrame();
    mColorDialog = nullptr;
    SetOnChange(nullptr);
}

// Closing the editor commits what it holds, through the validation, while the rows are still there.
void TBasicGraphSettingManager::ClearItems()
{
    if (items().empty())
        return;
    if (mGrid) {
        mGrid->hideInplaceEdit();
        mGrid->clearNormalCells();
    }
    TBasicSettingSheet::ClearItems();
}

bool TBasicGraphSettingManager::Refresh()
{
    RebuildGrid();
    return true;
}

// The cells are written without signals; the selection comes after, so that the grid behaviour remembers the
// first value of the page as the text a refused entry returns to. The grid keeps the colours and buttons of
// cells it empties, so those of the page before are taken away first.
void TBasicGraphSettingManager::RebuildGrid()
{
    if (!mGrid)
        return;
    DataGrid &grid = *mGrid;
    const int valueColumn = mCaptionColumn + 1;
    {
        DataGrid::UpdateGuard guard(grid);
        grid.clearNormalCells();
        // Runs over the old row count, before setRowCount, so that rows about to be cut off also
        // lose their colours and buttons.
        for (int row = mFirstRow; row < grid.rowCount(); ++row) {
            for (const int column : {mCaptionColumn, valueColumn}) {
                grid.setCellColor(row, column, QColor());
                grid.removeButton(row, column);
            }
        }
        const int count = int(items().size());
        // A sheet without rows keeps one blank row, so that the cell selected below exists: with
        // mFirstRow 1, no items give 2 grid rows and 5 items give 6.
        grid.setRowCount(count + mFirstRow + (count == 0 ? 1 : 0));
        GridCells cells(grid);
        for (int i = 0; i < count; ++i)
            items()[size_t(i)]->WriteRow(cells, mCaptionColumn, mFirstRow + i);
    }
    grid.setCurrentCell(mFirstRow, valueColumn);
    // A cell that was current already reports no move, so the remembered text is taken here as well.
    if (grid.currentRow() == mFirstRow && grid.currentColumn() == valueColumn) {
        mBehaviour.curRow = mFirstRow;
        mBehaviour.curCol = valueColumn;
        mBehaviour.selectedCellText = grid.cellText(mFirstRow, valueColumn);
    }
}

// A screen of no size (none at all) gives no factor: the chart keeps its size rather than taking a size divided
// by zero.
bool TBasicGraphSettingManager::FitGraphToView()
{
    TBasicGraph *chart = graph();
    if (!mViewControl || !chart)
        return false;
    double width = 0;
    double widthPixels = 0;
    double height = 0;
    double heightPixels = 0;
    GetScreenMetrics(nullptr, width, widthPixels, height, heightPixels);
    if (widthPixels <= 0 || heightPixels <= 0)
        return false;
    const TDrawIF *draw = chart->GetDrawIF();
    // Pixels become drawing units by the screen's ratio: a view 960 pixels wide on a screen of
    // 1920 pixels and 48000 units gives 24000.
    const int newWidth = drawingInt(mViewControl->width() * width / widthPixels, draw);
    const int newHeight = drawingInt(mViewControl->height() * height / heightPixels, draw);
    // The differences have to be taken before SetValue overwrites the old size; going from 20000
    // to 24000 gives dx 4000.
    const double dx = double(newWidth) - chart->size.x;
    const double dy = double(newHeight) - chart->size.y;
    chart->size.SetValue(QPoint(newWidth, newHeight));
    if (chart->graph_pos_type.value == GraphPosManual) {
        // A manual plot area takes the whole change into its size. graph_org.x stays, while
        // graph_org.y moves along with graph_size.y: with dy 2000, an origin of 18000 and a height
        // of 15000 become 20000 and 17000, still 3000 apart. The legend only moves and keeps its
        // size.
        const auto moved = [draw](qint32 value, double by) { return drawingInt(value + by, draw); };
        chart->graph_org.y = moved(chart->graph_org.y, dy);
        chart->graph_size.x = moved(chart->graph_size.x, dx);
        chart->graph_size.y = moved(chart->graph_size.y, dy);
        chart->legend.org.x = moved(chart->legend.org.x, dx);
        chart->legend.org.y = moved(chart->legend.org.y, dy);
    } else {
        chart->LayoutLegend();
        chart->ApplyPlotArea();
    }
    // No sender and -1 for column and row, as the change comes from no cell. It is sent even when
    // the new size equals the old one.
    NotifyChange(nullptr, -1, -1);
    return true;
}

void TBasicGraphSettingManager::EditColor(QObject *sender, int column, int row, TBasicItemDefine *item)
{
    // The cast gives null for a null item as well as for a row of another kind; either way nothing
    // is opened.
    auto *colorRow = dynamic_cast<TColorDefine *>(item);
    if (!mColorDialog || !colorRow)
        return;
    const QColor held = draw::toQColor(colorRow->source().Get());
    mColorDialog->setCurrentColor(held);
    // OK on the colour the row shows changes nothing (a default colour stays the default).
    if (!RunColorDialog(*mColorDialog) || mColorDialog->currentColor() == held)
        return;
    colorRow->source().Set(draw::fromQColor(mColorDialog->currentColor()));
    // The colour is read back from the row, so the cell shows what was stored and not what the
    // dialog held.
    if (mGrid)
        mGrid->setCellColor(row, column, draw::toQColor(colorRow->source().Get()));
    NotifyChange(sender, column, row);
}

TBasicItemDefine *TBasicGraphSettingManager::rowAt(int gridRow) const
{
    if (!mGrid || gridRow < mGrid->fixedRows() || gridRow >= mGrid->rowCount())
        return nullptr;
    // The check above keeps the difference from being negative before the cast. With one fixed
    // row, grid row 3 is item 2; the blank row of an empty sheet gives index 0, which is not below
    // size 0, and so null.
    const size_t index = size_t(gridRow - mGrid->fixedRows());
    return index < items().size() ? items()[index].get() : nullptr;
}

} // namespace zandrel::graph
