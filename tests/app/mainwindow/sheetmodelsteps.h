#pragma once

#include "sheetmodelgestures.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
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
    // The steps of sheetmodeledits.cpp, each through the window:
    EditorCommand,     // F2 at a cell (text, number, date or list editor), text typed (selected: selection), an edit
                       // command (edit) given by the way, the editor left by leaveKey
    TabCommand,        // a click on a tab (tab), then an edit command (edit) given by the way
    HeaderSelect,      // a press on the header of row, the pointer over the headers to endRow, released there; then
                       // follow (a Shift or Ctrl click at clickRow, clickColumn), then Delete
    ScrolledClickAway, // the view scrolled to an end (scrollEnd), F2 at a cell in view (row counted from that end),
                       // text typed, a click into a cell in view (clickRow from that end), clickText typed, Enter
    RefusedClose,      // F2 at a water level, a level it refuses typed, the window closed (way)
    SelectAllCopy,     // a click at a cell, Ctrl+A, a copy (way), a click at the first cell, Ctrl+V
    HeaderCommand,     // a click into a header field (headerField), text typed over its own, clickText put on the
                       // clipboard by another program, then each of fieldCommands after Ctrl+A, the field left by Tab
    // Two that run as the steps they extend (modelRunStep):
    RefusedHeader, // a HeaderCommand step in 標高 or a survey date whose text comes after refusedText, pasted over the
                   // field's own, and 孔の追加 (way: the Edit menu by a click or by Alt+E) refused with its message
    MenuEscape,    // a ClickKeys step (inField: a HeaderCommand step) with a menu opened (escapedMenu) and closed by
                   // Escape before the text's last character
};
inline constexpr ModelCommand kLastModelCommand = ModelCommand::MenuEscape;

// The edit commands of the Edit menu and their keys (select all by its key alone).
enum class ModelEdit { Delete, Cut, Copy, Paste, SelectAll, Undo };
// How a command is given: its key, the Edit menu (終了: the File menu), the sheet's popup (a right-click at the
// cell; the close box for a close), the Edit menu opened by its keys (Alt+E, or F10 and the arrows: byF10) and its
// item chosen by the item's access key.
enum class ModelWay { Key, Menu, Popup, MenuKeys };
// What the text of an editor has selected when a command comes: nothing (the cursor at its end), all of it by
// Ctrl+A, or by Shift+Home (an arrow key would commit the editor and move).
enum class ModelSelection { None, All, ShiftHome };
// The tab a TabCommand clicks.
enum class ModelTab { ThisBoring, OtherBoring, OtherPage };
// The click after a header drag.
enum class ModelFollow { None, ShiftHeader, CtrlHeader, CtrlCell };

// The boring's header fields: 孔番, 標高, 調査開始日, 調査終了日.
enum class ModelHeaderField { BoringName, Elevation, StartDate, EndDate };
// An edit command given in a header field, by its way.
struct ModelFieldCommand
{
    ModelEdit edit = ModelEdit::Copy;
    ModelWay way = ModelWay::Key;
};
// What a header field holds after a HeaderCommand step's commands, each after Ctrl+A: its text, the clipboard's,
// and whether the last command changed the text (what an undo then gives back: undone).
struct ModelFieldState
{
    QString text;
    QString clipboard;
    QString undone;
    bool changed = false;
};

// How a MenuEscape step opens its menu: Alt+E, F10 (the menu bar takes the keys) or a click on 編集.
enum class ModelMenuOpening { AltE, F10, Click };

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
    // The steps of sheetmodeledits.cpp.
    ModelEdit edit = ModelEdit::Delete;
    ModelWay way = ModelWay::Key;
    ModelSelection selection = ModelSelection::None;
    ModelTab tab = ModelTab::ThisBoring;
    ModelFollow follow = ModelFollow::None;
    bool scrollEnd = false; // ScrolledClickAway: scrolled to the last rows, else to the first
    bool byF10 = false;     // ModelWay::MenuKeys: the menu bar reached by F10, else by Alt+E
    ModelHeaderField headerField = ModelHeaderField::BoringName;
    std::vector<ModelFieldCommand> fieldCommands;
    // RefusedHeader: the text the field refuses. MenuEscape: the menu opened, and where (a header field, else a cell).
    QString refusedText;
    std::optional<ModelMenuOpening> escapedMenu;
    bool inField = false;
    // How the step's texts are typed.
    TypedBy typedBy = TypedBy::Keys;
};

// A cell that takes typed text, with texts it takes (the empty text among them) and texts it refuses; column is
// the row code on the laboratory sheet.
struct ModelCellTexts
{
    int column = 1;
    QStringList texts;
    QStringList refused;
};

// The text cells of a sheet the steps type into.
std::vector<ModelCellTexts> modelTypedCells(ModelSheet sheet);
// The fields of a step of sheetmodeledits.cpp (its command drawn), drawn by below (0 .. n - 1), and its line.
void drawEditStep(ModelStep &step, const std::function<int(int)> &below);
std::string describeEditStep(const ModelStep &step);

// The header field's state after the step's typing and its commands (an undo only last, after a change).
ModelFieldState modelFieldState(const ModelStep &step);

// The step a RefusedHeader or MenuEscape step runs as (HeaderCommand or ClickKeys, its own fields kept); any
// other step as it is.
ModelStep modelRunStep(const ModelStep &step);

// A readable line for a step ("soil: typed \"粘土\" at row 2, column 2").
std::string describeStep(const ModelStep &step);
// The numbered lines of a sequence with its seed, as a failure prints them.
std::string describeSequence(std::uint32_t seed, const std::vector<ModelStep> &steps);
// count steps drawn from seed; the same seed gives the same steps on every machine.
std::vector<ModelStep> randomSteps(std::uint32_t seed, int count);

} // namespace grundora::test
