/*
 * Gives the grid tests a real window in which keys, mouse and focus act as they do for a user. The
 * constructor builds the grid, wires its handlers and signals to the behaviour object, then shows
 * and activates the window. Tests drive it through press, type and click and read the result from
 * the grid.
 */
#pragma once

#include "foundation/widgets/zandreladvstringgrid.h"
#include "platform/widgets/datagrid.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace grundora::test {

// A shown, active window holding one data grid whose events are forwarded to an editing behaviour object, the way
// the program's sheets wire theirs. Normal cells start at (1, 1).
struct GridTestWindow
{
    QWidget window;
    // Created without a parent; adding it to the window's layout makes the window its owner, so
    // nothing here deletes it.
    platform::DataGrid *grid = new platform::DataGrid;
    zandrel::advstringgrid::TZandrelAdvStringGrid behaviour;

    explicit GridTestWindow(int rows = 4, int columns = 4)
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(grid);
        grid->setRowCount(rows);
        grid->setColumnCount(columns);
        grid->setFixedRows(1);
        grid->setFixedCols(1);
        // Wired before the window is shown and focused, so that signals raised by those steps
        // already reach the behaviour.
        wire(behaviour);
        window.resize(420, 300);
        window.show();
        // QApplication::focusWidget() is null while no window of the program is active, and
        // keyTarget() depends on it.
        window.activateWindow();
        grid->setFocus();
        (void)QTest::qWaitForWindowActive(&window);
    }

    // Keeps only a pointer to target, which must therefore live as long as the grid can raise
    // events. Connections add up: after a second call with another target, both receive the grid's
    // signals.
    void wire(zandrel::advstringgrid::TZandrelAdvStringGrid &target)
    {
        using platform::DataGrid;
        auto *g = grid;
        auto *b = &target;
        // The key goes by reference, so a value the behaviour writes to it is seen by the grid.
        grid->setKeyDownHandler([g, b](int &key, Qt::KeyboardModifiers shift) { b->GridKeyDown(g, key, shift); });
        grid->setKeyPressHandler(
            [b](QWidget *sender, int &key, Qt::KeyboardModifiers shift) { b->GridKeyPress(sender, key, shift); });
        grid->setAlignmentHandler([g, b](int row, int column, Qt::Alignment &h, Qt::Alignment &v) {
            b->GridGetAlignment(g, row, column, h, v);
        });
        // The order changes here: the signal gives row then column, GridSelectCell takes column
        // then row. Cell (2, 3) arrives as 3, 2.
        QObject::connect(grid, &DataGrid::selectCell, grid,
                         [g, b](int row, int column) { b->GridSelectCell(g, column, row); });
        QObject::connect(grid, &DataGrid::gridEnter, grid, [g, b] { b->GridEnter(g); });
        QObject::connect(grid, &DataGrid::gridExit, grid, [g, b] { b->GridExit(g); });
        QObject::connect(grid, &DataGrid::gridMouseDown, grid,
                         [g, b](Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint &at) {
                             b->GridMouseDown(g, button, shift, at);
                         });
        QObject::connect(grid, &DataGrid::gridMouseMove, grid,
                         [g, b](Qt::KeyboardModifiers shift, const QPoint &at) { b->GridMouseMove(g, shift, at); });
        QObject::connect(grid, &DataGrid::gridMouseUp, grid,
                         [g, b](Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint &at) {
                             b->GridMouseUp(g, button, shift, at);
                         });
        QObject::connect(grid, &DataGrid::clipboardPasteDone, grid,
                         [g, b](const QRect &pasted) { b->GridClipboardPasteDone(g, pasted); });
    }

    // Where keys go: the focused widget (an open editor), else the grid.
    QWidget *keyTarget() const
    {
        // Asked anew for each call, so once an editor has taken the focus the next press goes
        // there.
        QWidget *focus = QApplication::focusWidget();
        return focus ? focus : grid;
    }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(keyTarget(), static_cast<Qt::Key>(key), modifiers);
    }
    // The target is looked up once for the whole text; characters after the first go to the same
    // widget even if the focus moves meanwhile.
    void type(const QString &text) { QTest::keyClicks(keyTarget(), text); }

    // Points of the grid widget inside a cell (normal cells, then the fixed areas).
    QPoint cellPoint(int row, int column) const
    {
        // visualRect() answers in viewport coordinates, so the point is mapped to the grid widget.
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        return grid->viewport()->mapTo(grid, cell.center());
    }
    void click(int row, int column)
    {
        // No mapping here, because the click is sent to the viewport itself.
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }
    platform::GridCell current() const { return {grid->currentRow(), grid->currentColumn()}; }
};

} // namespace grundora::test
