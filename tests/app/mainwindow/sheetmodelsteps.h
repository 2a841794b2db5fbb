#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace grundora::test {

// The five sheets of a boring, in the order of the window's sheet undo sets.
enum class ModelSheet { Soil, Water, Permeability, Spt, Test };
inline constexpr int kModelSheetCount = 5;

// The commands a user gives the sheets, each as the menu, the keys or the mouse give it.
enum class ModelCommand {
    Typed,           // a text typed into a cell's editor, closed with Enter
    UnchangedEditor, // F2 on a cell, then the editor left by leaveKey without a change
    InsertRow,
    DeleteRow,
    CutCells,
    CopyCells,
    CopyRows,
    Paste,           // whatever the clipboard holds, at the cell
    PasteText,       // text put on the clipboard (from another program), pasted at the cell
    DeleteCells,
    SwitchBoring,    // the other boring's tab, and back on a later step
    Calculate,       // 計算 on the laboratory sheet
    UndoMenu,        // 元に戻す from the Edit menu
    UndoKey,         // Ctrl+Z to whatever holds the focus
    ClickAway,       // F2 on a cell, text typed, a mouse click into a cell of another row, a text typed there
    Combo,           // an item chosen in a combo cell
    InsertColumn,    // 列挿入 on the laboratory sheet
    DeleteColumn,    // 列削除 on the laboratory sheet
    SaveReopen,      // the survey saved, and the file opened again
    CutRows,         // rows selected by a drag over their headers, cut
    PasteRows,       // a row header clicked, whatever the clipboard holds pasted there
    TakeRows,        // rows dragged over, copied or cut, pasted at a row header of this boring or the other
    // The mouse gestures, sent through the window as the window system gives them, each after an edit left open
    // with a change (editorOpen) or on a sheet without one: a double-click into a cell, a text typed into the editor
    // it opens, Enter; a right-click into a cell or a row header and an item of its popup menu; a drag over cells,
    // then Delete.
    DoubleClick,
    RightClick,
    Drag,
    // The keys, each sent through the window as the window system gives it (a text no key gives, as an input
    // method commits it):
    HeaderClickKeys,  // a click on a row header (clickRow), a click on the cell, its text typed, Enter
    ClickKeys,        // a click on the cell the cursor is on, at once its text typed (or F2, the editor's text
                      // selected, the text typed), Enter
    RefusedThenSheet, // F2 on a cell, a text it refuses typed, a click into a cell of another sheet (clickSheet,
                      // clickRow, clickColumn), then clickText typed, Enter
    ClearReadOnly,    // a drag over the laboratory sheet's shear rows, then Delete (or Ctrl+X: cut)
    TakeColumn,       // a sample column selected by its header, copied or cut, pasted at the header of column
                      // clickColumn of this boring or the other
    HeaderThenCell,   // a click on a row header (row), a click with Shift or Ctrl (shiftClick) on a cell (clickRow,
                      // clickColumn), then Delete
};
inline constexpr ModelCommand kLastModelCommand = ModelCommand::HeaderThenCell;

// Where a ClickAway step's view stands when the click comes: scrolled to show the cell clicked, or at the top or the
// bottom of its range (where the cell clicked stays in view).
enum class ModelScroll { Near, Top, Bottom };

// The items of the sheets' popup menu a right-click step chooses: the row items over a row header, the others
// over a cell.
enum class ModelPopupItem { InsertRow, DeleteRow, Cut, Copy, Paste, Delete };

// One step of a sequence, complete in itself: dropping the steps before it leaves it meaningful, so that a failing
// sequence can be shrunk. Rows and columns are grid cells; on the laboratory sheet row is a row code, turned into
// its grid row when the step runs.
struct ModelStep
{
    ModelCommand command = ModelCommand::Typed;
    ModelSheet sheet = ModelSheet::Soil;
    int row = 1;
    int column = 1;
    int rows = 1;
    int columns = 1;
    QString text;
    int leaveKey = 0; // Qt::Key of UnchangedEditor
    // ClickAway and the gestures: the cell clicked (column 0: the row header) and the text then typed into it.
    int clickRow = 1;
    int clickColumn = 1;
    QString clickText;
    // The gestures: whether an editor at row, column holds text when the gesture comes; where a drag ends; the item
    // a right-click chooses.
    bool editorOpen = false;
    int endRow = 1;
    int endColumn = 1;
    ModelPopupItem popupItem = ModelPopupItem::Delete;
    // TakeRows, TakeColumn: a cut (else a copy), and the paste into the other boring (which the step leaves
    // shown); TakeRows: the permeability unit changed in the settings between the copy and the paste.
    bool cut = false;
    bool otherBoring = false;
    bool unitChange = false;
    // ClickKeys: F2 before the text.
    bool f2 = false;
    // ClickAway: where the view stands when the click comes.
    ModelScroll scroll = ModelScroll::Near;
    // CutRows, TakeRows: the rows selected by a press on the first one's header dragged to the last, no click first.
    bool pressDrag = false;
    // HeaderThenCell: Shift with the click on the cell, else Ctrl.
    bool shiftClick = false;
    // RefusedThenSheet: the sheet clicked.
    ModelSheet clickSheet = ModelSheet::Soil;
};

// A readable line for a step ("soil: typed \"粘土\" at row 2, column 2").
std::string describeStep(const ModelStep &step);
// The numbered lines of a sequence with its seed, as a failure prints them.
std::string describeSequence(std::uint32_t seed, const std::vector<ModelStep> &steps);
// count steps drawn from seed; the same seed gives the same steps on every machine.
std::vector<ModelStep> randomSteps(std::uint32_t seed, int count);

} // namespace grundora::test
