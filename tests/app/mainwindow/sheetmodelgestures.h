#pragma once

#include <QPoint>
#include <Qt>

#include <optional>

class QAction;
class QMainWindow;
class QMenu;
class QString;
class QWidget;

namespace platform {
class DataGrid;
}

namespace grundora::test {

// The mouse of the sheets' model test as the window system gives it: each event goes to the grid's top-level
// window at a point of a cell, and the application delivers it as it delivers a real one (the widget under the
// pointer, the focus the press moves, a double-click made of two presses, the context menu of a right press, the
// popup grabbing the mouse). An event sent to the widget itself skips all of that: a double-click sent there opens
// no editor, and hides what a real one does.

// The point of a cell in its window, or nothing when the cell is out of view; column 0 is the row header.
std::optional<QPoint> windowPointOfCell(const platform::DataGrid &grid, int row, int column);
// A click with the button (and the modifiers) at the cell; false when the cell is out of view.
bool clickAtWindow(const platform::DataGrid &grid, int row, int column, Qt::MouseButton button,
                   Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A double-click at the cell: press, release, press and release, which the window turns into press, release,
// double-click and release.
bool doubleClickAtWindow(const platform::DataGrid &grid, int row, int column);
// Scrolls the grid so that the rows first to last are in view, as the user scrolls to see them.
void showRows(platform::DataGrid &grid, int first, int last);
// Scrolls the grid to the top (or the bottom) of its range, where the row stays in view; false, the view as it
// was, when it would not.
bool scrollToEnd(platform::DataGrid &grid, bool bottom, int row);
// A press at one cell, the pointer moved over the rows to another with the button held, released there: the row
// under the pointer at the release, as the view shows its rows then (the press may have scrolled it), or nothing
// when a cell is out of view.
std::optional<int> dragAtWindow(const platform::DataGrid &grid, int fromRow, int fromColumn, int toRow, int toColumn);
// Rows selected as the user selects them by their headers: a click on the first row's header (which selects it),
// then a drag from it over the headers to the last; or that drag alone (pressDrag). False when the grid does not
// then select those rows whole.
bool selectRowsByHeaders(platform::DataGrid &grid, int row, int count, bool pressDrag = false);
// The pointer moved off the row headers onto a cell in view, and the header selection a header click turned on
// ended, as the user's next release over a cell ends it.
void leaveRowHeaders(platform::DataGrid &grid);
// A click on a column header of a grid whose headers select columns (the laboratory sheet's), which selects the
// column; false when it is out of view or the grid does not then select the column whole.
bool selectColumnByHeader(platform::DataGrid &grid, int column);
// The pointer moved off the column headers onto a cell in view, the header selection ended.
void leaveColumnHeaders(platform::DataGrid &grid);
// How a text is typed: by keys (each character a key gives as a key press and release, a run of the others
// committed at once as an input method commits it); the whole text committed at once by an input method; or shown
// as the method's preedit, a character more each time, then committed. Where the focus takes no input method (a
// number cell) the user's keys arrive as keys, as by Keys.
enum class TypedBy { Keys, Commit, Composed };
inline constexpr const char *kTypedByNames[] = {"keys", "an input method's commit", "an input method's preedit"};

// Text typed into the window that has the focus, sent where the window system sends it: keys to the window, an
// input method's events to the object that has the focus (none receives them without one).
void typeAtWindow(QWidget &window, const QString &text, TypedBy by = TypedBy::Keys);
void keyAtWindow(QWidget &window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// A left click on an item of an open popup menu, at the item, through the popup's window; false when the item is
// not shown.
bool clickMenuItem(QMenu &menu, QAction *item);
// The same for an item that may not be there to choose (hidden, disabled, none): false, and the menu closed.
bool chooseMenuItem(QMenu &menu, QAction *item);
// A menu of the window's menu bar opened by a click on its title; false when it did not open.
bool openMenuBarMenu(QMainWindow &window, QMenu &menu);
// Whether the grid's in-place editor is open.
bool isGridEditorOpen(const platform::DataGrid &grid);

} // namespace grundora::test
