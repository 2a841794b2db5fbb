#pragma once

#include "foundation/widgets/zandreladvstringgrid.h"
#include "graph/basicsettingsheet.h"
#include "platform/widgets/datagrid.h"

#include <QPointer>

#include <functional>
#include <memory>

class QColorDialog;
class QWidget;

namespace zandrel::graph {

// Runs the colour dialog; true when the user confirmed a colour. Tests put in one that runs no modal loop.
using TColorDialogRunner = std::function<bool(QColorDialog &dialog)>;
// Replaces the runner and returns the one in place before; an empty runner counts every dialog as cancelled.
TColorDialogRunner SetColorDialogRunner(TColorDialogRunner runner);
// Runs the dialog through the runner in place; false when it was cancelled or there is no runner.
bool RunColorDialog(QColorDialog &dialog);

// The chart settings sheet on a data grid: its rows fill the grid below the fixed rows, the caption in the first
// normal column and the value right of it, and the grid's questions and edits reach the rows through the
// handlers below, which take the column before the row. After every accepted edit the owner's change callback
// runs; the grid is not rebuilt by an edit.
//
// Grid, view control and colour dialog belong to the owner; the sheet forgets any of them that is destroyed.
class TBasicGraphSettingManager : public TBasicSettingSheet
{
public:
    TBasicGraphSettingManager();
    ~TBasicGraphSettingManager() override;

    // Takes the grid's fixed columns as the caption column and its fixed rows as the first row of the sheet,
    // and gives its colour drop-down the palette style.
    void SetGrid(platform::DataGrid *grid);
    // Connects the grid's handlers and signals to the handlers of this sheet (swapping row and column); the
    // connections end with the sheet. Pasted value cells are validated as typed ones are.
    void ConnectGrid(platform::DataGrid &grid);
    // The control whose size FitGraphToView gives the chart; fits at once when fit is set.
    void SetViewControl(QWidget *control, bool fit);
    void SetColorDialog(QColorDialog *dialog);
    // Stores the chart here and in every row, fits it to the view when fit is set, rebuilds the grid; true.
    virtual bool SetGraph(TBasicGraph *chart, bool fit);
    // Forgets chart, grid, view control, colour dialog and change callback; the rows stay.
    virtual void Clear();
    // With rows: closes the grid's editor, empties its normal cells and releases the rows.
    void ClearItems() override;
    // RebuildGrid; true.
    virtual bool Refresh();
    // Writes every row into the grid, then selects the first row's value cell.
    void RebuildGrid();
    // Gives the chart the view control's size in 0.01 mm on the screen, moves a manual plot area and the legend
    // with the change or lays an automatic one out anew, and notifies the change. False, changing nothing,
    // without view control, chart or screen.
    virtual bool FitGraphToView();

    // Grid handlers (column, row). The cell handlers answer only for the cells they serve and leave the other
    // answers as the grid gave them.
    void SheetKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void SheetMouseMove(QObject *sender, Qt::KeyboardModifiers shift, const QPoint &position);
    void SheetMouseUp(QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint &position);
    void SheetClickCell(QObject *sender, int column, int row);
    // The value of a choice row moves to its next entry, a colour row opens the colour dialog.
    void SheetDblClickCell(QObject *sender, int column, int row);
    void SheetButtonClick(QObject *sender, int column, int row);
    void SheetEnter(QObject *sender);
    void SheetExit(QObject *sender);
    void SheetGetAlignment(int column, int row, Qt::Alignment &horizontal, Qt::Alignment &vertical);
    void SheetGetCellColor(int column, int row, QColor &background, QFont &font);
    void SheetGetEditorProp(int column, int row);
    void SheetGetEditorType(int column, int row, platform::GridEditor &editor);
    void SheetIsFixedCell(int column, int row, bool &fixed);
    // The field of an editable number row's value cell (platform/numberfield.h); nullopt for any other cell.
    std::optional<platform::NumberField> SheetNumberField(int column, int row) const;
    void SheetGetFloatFormat(int column, int row, bool &isFloat, QString &format);
    void SheetGridHint(int column, int row, QString &hint);
    void SheetSelectCell(QObject *sender, int column, int row);
    void SheetComboChange(QObject *sender, int column, int row, int index, const QString &text);
    // Trims the value; a value equal to the row's text passes untouched, otherwise the row takes it (valid, the
    // value becomes the row's text, notified, or during a paste kept for SheetPasteDone's one notification) or it
    // is refused (the cell gets back the text it had when it was selected, and once the edit is over the row's
    // RefusalMessage for the text is shown; a pasted cell keeps its text, told once the paste is done).
    void SheetCellValidate(QObject *sender, int column, int row, QString &value, bool &valid);
    void SheetColorSelected(QObject *sender, int column, int row, QColor &color);
    // Every pasted value cell goes through the rule of SheetCellValidate, a refused one showing its row's text;
    // one notification for the paste, at its first row taken, and one message for the cells it left as they were
    // (the row's RefusalMessage for a single value cell, else their count).
    void SheetPasteDone(QObject *sender, const QRect &pasted);
    // The colour dialog over the row's colour; a confirmed colour is stored, painted into the cell and notified.
    void EditColor(QObject *sender, int column, int row, TBasicItemDefine *item);
    // The movable frame over the view is not part of this program; nothing to hide.
    void HideFrame() {}

    platform::DataGrid *grid() const { return mGrid; }
    int captionColumn() const { return mCaptionColumn; }
    int valueColumn() const { return mCaptionColumn + 1; }
    int firstRow() const { return mFirstRow; }
    advstringgrid::TZandrelAdvStringGrid &behaviour() { return mBehaviour; }

protected:
    // The row shown in a grid row (counted below the grid's current fixed rows); null without grid or row.
    TBasicItemDefine *rowAt(int gridRow) const;

private:
    // Shows the message once the event loop turns (dropped when the sheet goes first); nothing for an empty one.
    void tellRefusal(const QString &message);
    // refusedText: the text of the cell the validation refused last; null when it refused none.
    void tellPasteRefusals(const QRect &pasted, const QString &refusedText);

    QPointer<platform::DataGrid> mGrid;
    QPointer<QWidget> mViewControl;
    QPointer<QColorDialog> mColorDialog;
    advstringgrid::TZandrelAdvStringGrid mBehaviour;
    int mCaptionColumn = 0;
    int mFirstRow = 0;
    // The first grid row a running paste's validation let a row take; -1 when none.
    int mPasteFirstTaken = -1;
    // The text of the last cell a running paste's validation refused, for its message.
    QString mPasteRefusedText;
    // The context of the grid connections, so that they end with the sheet (declared last, destroyed first).
    std::unique_ptr<QObject> mConnections;
};

} // namespace zandrel::graph
