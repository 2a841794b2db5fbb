#pragma once

#include "sheetmodelsteps.h"
#include "sheetrecordmodel.h"

#include "document/boring.h"

#include <QByteArray>
#include <QHash>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class TGrundoraMainForm;
class TGrundoraSettingData;
class TPreviewForm;
class QAction;
class QLineEdit;

namespace platform {
class DataGrid;
}

namespace grundora::test {

class RecordingBackends;

// What a step broke: which check ("store", "modified", "undo", "drawing") and how.
struct ModelFault
{
    std::string check;
    std::string text;
};

// Runs steps on a shown main window with an open preview and keeps the model the window is checked against:
// for each sheet, the states it had before each of its recorded steps (undo puts back the latest), the survey as
// last seen (a change marks it modified) and the drawings the boring's states give. After every step: the preview
// shows a fresh drawing of the boring, the survey is marked exactly when it changed, storing the sheets changes
// nothing, an undo restores the recorded state and the survey saved and opened again draws the same chart.
class SheetModelRun
{
public:
    // The window must show its survey, the preview drawing it, recording every drawing; saveAndReopen saves the
    // survey to a file and opens that file in the window.
    // changeUnit changes the permeability unit in the settings, to centimetres or to metres, as the user does.
    SheetModelRun(TGrundoraMainForm &form, RecordingBackends &recording, std::function<void()> saveAndReopen,
                  std::function<void(bool centimetre)> changeUnit);
    ~SheetModelRun();
    SheetModelRun(const SheetModelRun &) = delete;
    SheetModelRun &operator=(const SheetModelRun &) = delete;

    // Runs the step and checks the window; the first fault found, if any.
    std::optional<ModelFault> run(const ModelStep &step);

private:
    struct SheetState
    {
        QString grid;
        std::shared_ptr<TBoring> boring;
        std::vector<SheetRecordModel::Row> rows; // the record model's
    };

    platform::DataGrid *sheet(ModelSheet which) const;
    // The grid row of a step's row (a row code on the laboratory sheet); -1 when the sheet has no such row.
    int gridRow(const ModelStep &step) const;
    void showPage(ModelSheet which) const;
    void focusArea(const ModelStep &step) const;
    // Gives the sheet the focus unless it or its editor holds it.
    void focusSheetKeepingEditor(ModelSheet which) const;
    void apply(const ModelStep &step);
    // The window's part of the mouse gestures and of the row commands by the row headers (sheetmodelgestures.h).
    void applyGesture(const ModelStep &step);
    void applyHeaderRows(const ModelStep &step);
    // The steps of keys after clicks, of read-only cells and of sample columns (sheetmodelkeys.cpp).
    void applyKeys(const ModelStep &step);
    void applyReadOnly(const ModelStep &step);
    void applyColumn(const ModelStep &step);
    // Whether the window has what the step needs (a cell of another sheet, a sample column to take).
    bool canRun(const ModelStep &step) const;
    // The steps of edit commands in editors and on tabs, of header drags, of clicks after a commit in a scrolled
    // view and of closes after a refused text (sheetmodeledits.cpp), and what they do to the records.
    void applyEdits(const ModelStep &step);
    void applyEditorCommand(const ModelStep &step);
    void applyTabCommand(const ModelStep &step);
    void applyHeaderSelect(const ModelStep &step);
    void applyScrolledClick(const ModelStep &step);
    void applyRefusedClose(const ModelStep &step);
    void applySelectAllCopy(const ModelStep &step);
    // A header field's step (sheetmodelheader.cpp); its refused text and store refused (false: a fault noted); the
    // text typed, with the step's menu opened and closed by Escape before its last character.
    void applyHeaderCommand(const ModelStep &step);
    bool refuseHeaderText(const ModelStep &step, QLineEdit &field);
    void typeEscapingMenu(const ModelStep &step, const QString &text);
    bool focusCameBack(const ModelStep &step);
    // The step's edit command given by its key or the Edit menu to what holds the focus; false when the menu has
    // no item for it, or the item cannot be chosen (no fault: the user gives none).
    bool giveEdit(const ModelStep &step);
    bool giveEditByPopup(const ModelStep &step, platform::DataGrid &grid, int row);
    bool giveEditByMenuKeys(const ModelStep &step, QAction &item);
    bool giveEditByFieldPopup(const ModelStep &step, QLineEdit &field);
    std::optional<ModelFault> applyEditsToModel(const ModelStep &step);
    // A gesture's start: the cell current and, for one after an edit, its editor open with the step's text; false
    // (a fault of the run) when F2 opens no editor there.
    bool startGesture(const ModelStep &step);
    // What the step should do to the records, told the model; a fault when the window cannot be told apart from
    // the model any more (a paste's rows).
    std::optional<ModelFault> applyToModel(const ModelStep &step, const QString &clipboard);
    int pressedRow(const ModelStep &step);
    bool isWholeRows(const ModelStep &step) const;
    // The grid rows of a step's cell area on the laboratory sheet, as row codes.
    std::vector<int> areaRowCodes(const ModelStep &step) const;
    SheetState capture(ModelSheet which) const;
    std::optional<ModelFault> checkUndo(const ModelStep &step, const std::array<QString, kModelSheetCount> &before,
                                        const TBoring &boringBefore);
    std::optional<ModelFault> checkWindow();
    // checkWindow, then the boring's records and the sheets' rows against the record model.
    std::optional<ModelFault> checkAll();
    bool saveSurvey(QByteArray &xml, QByteArray &json) const;
    QStringList latestDrawing();
    QStringList freshDrawing(const QString &boringText);
    QStringList reopenedDrawing(const QByteArray &xml, const QByteArray &json);

    TGrundoraMainForm &mForm;
    RecordingBackends &mRecording;
    std::function<void()> mSaveAndReopen;
    std::function<void(bool centimetre)> mChangeUnit;
    int mTargetColumn = 0; // the column a TakeColumn step pasted at
    // An EditorCommand step's editor committed, with this text; a HeaderSelect step's cells deleted; a
    // ScrolledClickAway step with the grid rows it edited and clicked (none when the view had no such rows).
    std::optional<QString> mEditorCommit;
    QRect mDeleted;
    std::optional<ModelStep> mResolved;
    bool mTwoEdits = false; // the step made two edits, each a step of history (isTwoEditStep)
    bool mActedAsUndo = false; // the step's command was the sheet's undo (isModelUndo)
    std::unique_ptr<SheetRecordModel> mModel;
    SheetState mClickMiddle; // a ClickAway step's state between its two edits, or a gesture's after its press
    // A TakeRows step pasted into the other boring: mClickMiddle is the sheet as that boring showed it.
    bool mSwitched = false;
    bool mCarriedPaste = false; // the step pasted whole rows with their records: a step of history in any case
    int mRowsTaken = 0; // the rows a CutRows or TakeRows step selected by their headers
    int mDragEndRow = 0; // the row under the pointer when a drag let go, as the view showed its rows then
    std::optional<ModelFault> mApplyFault; // a step the run could not do as the user does
    bool mClickAppendedRow = false; // the Return that closed a ClickAway step's second edit appended a row
    // A ClickAway step whose two edits each changed the sheet: the second may undo the first, and the survey is
    // then marked modified though it ends as it was (two edits were made, each an undo step).
    bool mEditsMayCancel = false;
    std::array<std::deque<SheetState>, kModelSheetCount> mUndoStates;
    QByteArray mLastSurvey;
    QStringList mShown;
    QHash<QString, QStringList> mFreshDrawings;
    QHash<QByteArray, QStringList> mReopenedDrawings;
    std::unique_ptr<TGrundoraSettingData> mReopened;
    std::unique_ptr<TPreviewForm> mReopenedPreview;
};

// The text of what a grid shows: its size, every cell's text and its check boxes.
QString modelGridText(const platform::DataGrid &grid);

} // namespace grundora::test
