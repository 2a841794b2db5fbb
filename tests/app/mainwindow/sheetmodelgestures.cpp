/*
 * Plays a user's pointer, keyboard and input method on a window that holds a data grid. Cells are
 * turned into window points first, and mouse events go to the native window, so Qt finds the
 * widget under the pointer itself; the window must therefore have been created. A cell out of view
 * makes a gesture report failure, so callers of the plain clicks and drags scroll first, with
 * showRows or scrollToEnd. The header selections scroll by themselves and compare the grid's
 * selection with the one expected. Text goes as key clicks or as input method events to the focus
 * object, and menus are worked by clicks at their items' places.
 */
#include "sheetmodelgestures.h"

#include "platform/widgets/datagrid.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <algorithm>

namespace grundora::test {
namespace {

// A real pointer comes to the point before it presses there: the grid's owner follows it over the headers.
void hoverAtWindow(const platform::DataGrid &grid, const QPoint &at)
{
    QTest::mouseMove(grid.window()->windowHandle(), at);
}

} // namespace

// Gives the middle of the cell in window coordinates, or nothing if the indexes are out of range
// or that point cannot be seen. A fixed column stands for the row header, where the point is half
// of column 0's width from the left.
std::optional<QPoint> windowPointOfCell(const platform::DataGrid &grid, int row, int column)
{
    if (row < grid.fixedRows() || row >= grid.rowCount() || column < 0 || column >= grid.columnCount())
        return std::nullopt;
    // The row's place as the view shows it now; the row header lies over the viewport's left edge.
    const QRect cell = grid.visualRect(grid.model()->index(row, std::max(column, grid.fixedCols())));
    const QPoint inViewport(column < grid.fixedCols() ? grid.columnWidth(0) / 2 : cell.center().x(), cell.center().y());
    const QRect shown = grid.viewport()->rect();
    // Being inside the viewport is not enough, as the headers cover its left and top edges. With a
    // row header 40 wide, a cell scrolled so that its middle is at 30 is turned down, since a
    // click there would hit the header.
    if (!shown.contains(inViewport) || (column >= grid.fixedCols() && inViewport.x() < grid.columnWidth(0))
        || inViewport.y() < grid.rowHeight(0))
        return std::nullopt;
    return grid.viewport()->mapTo(grid.window(), inViewport);
}

// Scrolls to the last row and then to the first, so the first row wins if the view cannot hold
// both. Out-of-range rows are clamped, which needs at least one row below the fixed ones.
void showRows(platform::DataGrid &grid, int first, int last)
{
    auto &view = static_cast<QAbstractItemView &>(grid);
    const int column = grid.fixedCols();
    view.scrollTo(grid.model()->index(std::clamp(last, grid.fixedRows(), grid.rowCount() - 1), column));
    view.scrollTo(grid.model()->index(std::clamp(first, grid.fixedRows(), grid.rowCount() - 1), column));
}


// Leaves the view at the chosen end only if the given row can be seen there. Otherwise the old
// scroll position is put back, so a false result changes nothing.
bool scrollToEnd(platform::DataGrid &grid, bool bottom, int row)
{
    QScrollBar *bar = grid.verticalScrollBar();
    const int was = bar->value();
    bar->setValue(bottom ? bar->maximum() : bar->minimum());
    if (windowPointOfCell(grid, row, grid.fixedCols()))
        return true;
    bar->setValue(was);
    return false;
}

bool clickAtWindow(const platform::DataGrid &grid, int row, int column, Qt::MouseButton button,
                   Qt::KeyboardModifiers modifiers)
{
    const std::optional<QPoint> at = windowPointOfCell(grid, row, column);
    if (!at)
        return false;
    hoverAtWindow(grid, *at);
    QTest::mouseClick(grid.window()->windowHandle(), button, modifiers, *at);
    return true;
}

bool doubleClickAtWindow(const platform::DataGrid &grid, int row, int column)
{
    const std::optional<QPoint> at = windowPointOfCell(grid, row, column);
    if (!at)
        return false;
    hoverAtWindow(grid, *at);
    QTest::mouseDClick(grid.window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, *at);
    return true;
}

std::optional<int> dragAtWindow(const platform::DataGrid &grid, int fromRow, int fromColumn, int toRow, int toColumn)
{
    // Both points are worked out before the press, so both cells must be in view at once, and
    // nothing is sent if one is not.
    const std::optional<QPoint> from = windowPointOfCell(grid, fromRow, fromColumn);
    const std::optional<QPoint> to = windowPointOfCell(grid, toRow, toColumn);
    if (!from || !to)
        return std::nullopt;
    QWindow *window = grid.window()->windowHandle();
    hoverAtWindow(grid, *from);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, *from);
    // The pointer passes over each row between, as a hand's drag does.
    const int steps = std::max(1, std::abs(toRow - fromRow));
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(window, *from + (*to - *from) * i / steps);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, *to);
    // Asks for the row under the pointer after the release, which may differ from toRow if the
    // view scrolled during the drag.
    return grid.rowAt(grid.viewport()->mapFrom(grid.window(), *to).y());
}

// With pressDrag the rows are taken by one press and drag; without it a click on the first header
// comes before the drag. A single row is always clicked. The result is true only if the grid's
// selection is exactly those whole rows.
bool selectRowsByHeaders(platform::DataGrid &grid, int row, int count, bool pressDrag)
{
    // Cut off at the grid's end: row 5 with a count of 3 ends at row 7, or at the last row if that
    // comes sooner. The count should be at least 1.
    const int last = std::min(row + count, grid.rowCount()) - 1;
    showRows(grid, row, last);
    if ((!pressDrag || last == row) && !clickAtWindow(grid, row, 0, Qt::LeftButton))
        return false;
    if (last > row && !dragAtWindow(grid, row, 0, last, 0))
        return false;
    return grid.selectedCells()
           == QRect(grid.fixedCols(), row, grid.columnCount() - grid.fixedCols(), last - row + 1);
}

// Moves the pointer off the headers to a cell of the current row, or of the first row below the
// header if that one is out of view. Row selection is switched off even if neither can be seen.
void leaveRowHeaders(platform::DataGrid &grid)
{
    const int row = std::max(grid.currentRow(), grid.fixedRows());
    std::optional<QPoint> at = windowPointOfCell(grid, row, grid.fixedCols());
    if (!at)
        at = windowPointOfCell(grid, grid.fixedRows(), grid.fixedCols());
    if (at)
        hoverAtWindow(grid, *at);
    grid.setMouseRowSelect(false);
}

bool selectColumnByHeader(platform::DataGrid &grid, int column)
{
    if (column < grid.fixedCols() || column >= grid.columnCount() || grid.fixedRows() < 1)
        return false;
    auto &view = static_cast<QAbstractItemView &>(grid);
    // The current row is used so that the scrolling is mainly sideways and the view stays near the
    // user's place.
    view.scrollTo(grid.model()->index(std::max(grid.currentRow(), grid.fixedRows()), column));
    // Only the horizontal middle is taken from this cell, so it does not matter if its row is
    // scrolled out of view.
    const QRect cell = grid.visualRect(grid.model()->index(grid.fixedRows(), column));
    // The header row lies over the viewport's top edge.
    const QPoint inViewport(cell.center().x(), grid.rowHeight(0) / 2);
    if (!grid.viewport()->rect().contains(inViewport) || inViewport.x() < grid.columnWidth(0))
        return false;
    const QPoint at = grid.viewport()->mapTo(grid.window(), inViewport);
    hoverAtWindow(grid, at);
    QTest::mouseClick(grid.window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    return grid.selectedCells() == QRect(column, grid.fixedRows(), 1, grid.rowCount() - grid.fixedRows());
}

void leaveColumnHeaders(platform::DataGrid &grid)
{
    const int column = std::max(grid.currentColumn(), grid.fixedCols());
    // Only the first row below the header is tried. If it is out of view the pointer stays where
    // it is, and the mode is still switched off below.
    std::optional<QPoint> at = windowPointOfCell(grid, grid.fixedRows(), column);
    if (at)
        hoverAtWindow(grid, *at);
    grid.setMouseColumnSelect(false);
}

namespace {
void sendToFocusObject(QInputMethodEvent &event)
{
    if (QObject *focus = QGuiApplication::focusObject())
        QCoreApplication::sendEvent(focus, &event);
}

// With no focus object at all the input method's text is lost, as a real one's is: no keys stand in for it.
bool focusRefusesInputMethod()
{
    QObject *focus = QGuiApplication::focusObject();
    if (!focus)
        return false;
    // A focus object that does not answer the query leaves an invalid value, which reads as false
    // and counts as refusing.
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(focus, &query);
    return !query.value(Qt::ImEnabled).toBool();
}
} // namespace

// Sends the text by input method if asked to and the focus takes one; otherwise it falls back to
// key clicks. For a composed 孔内 the focus object sees the preedit 孔, then 孔内, then the commit;
// without composing there is just the commit.
void typeAtWindow(QWidget &window, const QString &text, TypedBy by)
{
    if (by != TypedBy::Keys && !text.isEmpty() && !focusRefusesInputMethod()) {
        for (qsizetype shown = 1; by == TypedBy::Composed && shown <= text.size(); ++shown) {
            QInputMethodEvent preedit(text.left(shown), {});
            sendToFocusObject(preedit);
        }
        QInputMethodEvent commit;
        commit.setCommitString(text);
        sendToFocusObject(commit);
        return;
    }
    QWindow *handle = window.windowHandle();
    // Printable ASCII goes as single key clicks, and each run of other characters as one commit:
    // "B孔内1" becomes the key B, the commit 孔内 and the key 1. Taking whole runs also keeps
    // surrogate pairs together.
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text.at(i);
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
            QTest::keyClick(handle, char(c.unicode()));
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && !(text.at(end).unicode() >= 0x20 && text.at(end).unicode() < 0x7f))
            ++end;
        QInputMethodEvent commit;
        commit.setCommitString(text.mid(i, end - i));
        sendToFocusObject(commit);
        i = end;
    }
}

void keyAtWindow(QWidget &window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window.windowHandle(), key, modifiers);
}

// The item must not be null; chooseMenuItem checks that before the call. A hidden menu or an item
// without a place in it gives false, with no event sent.
bool clickMenuItem(QMenu &menu, QAction *item)
{
    if (!menu.isVisible() || !item->isVisible() || !menu.windowHandle())
        return false;
    const QRect place = menu.actionGeometry(item);
    if (place.isEmpty())
        return false;
    QTest::mouseMove(menu.windowHandle(), place.center());
    QTest::mouseClick(menu.windowHandle(), Qt::LeftButton, Qt::NoModifier, place.center());
    return true;
}

bool chooseMenuItem(QMenu &menu, QAction *item)
{
    // A popup that deletes itself when it closes (a line editor's own) may be gone after the click.
    const QPointer<QMenu> shown(&menu);
    // The checks run from left to right, so a null item is never dereferenced and a disabled one
    // is not clicked.
    const bool chosen = item && item->isEnabled() && item->isVisible() && clickMenuItem(menu, item);
    // The menu is closed after a failed choice too, so no popup is left to catch the next click.
    // It is reached through the guarded pointer, which turns null if the menu was deleted.
    if (shown && shown->isVisible())
        shown->close();
    QApplication::processEvents();
    return chosen;
}

bool openMenuBarMenu(QMainWindow &form, QMenu &menu)
{
    QMenuBar *bar = form.menuBar();
    // Empty if the menu is not in this form's bar or its title is not shown; then nothing is
    // clicked.
    const QRect place = bar->actionGeometry(menu.menuAction());
    if (place.isEmpty())
        return false;
    const QPoint at = bar->mapTo(&form, place.center());
    QTest::mouseMove(form.windowHandle(), at);
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    return menu.isVisible();
}

// An editor that exists but is hidden counts as closed.
bool isGridEditorOpen(const platform::DataGrid &grid)
{
    return grid.inplaceEditor() && grid.inplaceEditor()->isVisible();
}

} // namespace grundora::test
