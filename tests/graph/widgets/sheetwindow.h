#pragma once

#include "graph/basicgraph.h"
#include "graph/widgets/basicgraphsettingmanager.h"
#include "platform/widgets/datagrid.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace grundora::test {

// A shown window with the settings dialog's grid (one fixed row; a narrow fixed column, the caption column and
// the value column) and a settings sheet of the kind Sheet connected to it, counting the change notifications.
template <typename Sheet>
struct SheetWindowOf
{
    QWidget window;
    platform::DataGrid *grid = new platform::DataGrid;
    QColorDialog *dialog = new QColorDialog(&window);
    Sheet sheet;
    QStringList notifications;

    SheetWindowOf()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(grid);
        grid->setColumnCount(3);
        grid->setRowCount(2);
        grid->setFixedRows(1);
        grid->setFixedCols(1);
        grid->setColumnWidth(0, 10);
        grid->setColumnWidth(1, 140);
        grid->setColumnWidth(2, 84);
        grid->setRowHeight(0, 10);
        sheet.BasicColorList();
        sheet.BasicColorListWithWhite();
        sheet.SetGrid(grid);
        sheet.ConnectGrid(*grid);
        sheet.SetColorDialog(dialog);
        sheet.SetOnChange([this](QObject *, int column, int row) {
            notifications << QStringLiteral("%1,%2").arg(column).arg(row);
        });
        window.resize(320, 420);
        window.show();
        window.activateWindow();
        grid->setFocus();
        (void)QTest::qWaitForWindowActive(&window);
    }

    // The cell text of the value column at a grid row.
    QString value(int row) const { return grid->cellText(row, 2); }
    void select(int row, int column = 2) { grid->setCurrentCell(row, column); }

    // Types text into the value cell of a grid row through its text editor, as a user would, and leaves it.
    void enter(int row, const QString &text)
    {
        select(row);
        grid->edit(grid->model()->index(row, 2));
        auto *line = qobject_cast<QLineEdit *>(grid->inplaceEditor());
        ASSERT_NE(line, nullptr) << "no text editor on row " << row;
        line->setText(text);
        grid->hideInplaceEdit();
    }
    // Opens the value cell's editor by F2, types text over its text key by key and presses Return, as a user
    // would; the event loop then turns, so that a message the refusal queued is shown.
    void typeAndReturn(int row, const QString &text)
    {
        grid->setFocus();
        select(row);
        QTest::keyClick(grid, Qt::Key_F2);
        auto *line = qobject_cast<QLineEdit *>(grid->inplaceEditor());
        ASSERT_NE(line, nullptr) << "no text editor on row " << row;
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Delete);
        // One event a character: QTest::keyClicks types only ASCII.
        for (const QChar character : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
            QApplication::sendEvent(line, &press);
        }
        ASSERT_EQ(line->text(), text);
        QTest::keyClick(line, Qt::Key_Return);
        QCoreApplication::processEvents();
        ASSERT_EQ(grid->inplaceEditor(), nullptr) << "Return closes the editor";
    }
    // The text put on the clipboard and pasted by Ctrl+V on the value cell of a grid row; the event loop turns.
    void pasteByKeys(int row, const QString &text)
    {
        grid->setFocus();
        select(row);
        QApplication::clipboard()->setText(text);
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
    QPoint cellCentre(int row, int column) const
    {
        return grid->visualRect(grid->model()->index(row, column)).center();
    }
    // Press, release, double click and release, as the window system delivers a double click.
    void doubleClick(int row, int column)
    {
        const QPointF at(cellCentre(row, column));
        const QPointF global = grid->viewport()->mapToGlobal(at);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                        QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(type, at, global, Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(grid->viewport(), &event);
        }
    }
};

// The base sheet over a plain chart.
struct SheetWindow : SheetWindowOf<zandrel::graph::TBasicGraphSettingManager>
{
    zandrel::graph::TBasicGraph chart{QStringLiteral("graph")};
};

} // namespace grundora::test
