// The command report dialog on its own: a long row read whole in the dialog's width.

#include "app/dialogs/commandreport.h"
#include "app/dialogs/commandreportdialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// A long row reads whole in the dialog's width, also when the dialog is made narrower: its text wraps in its cell
// and the row is as tall as the wrapped text, no column runs past the view; a list's line wraps across the row.
TEST(CommandReportDialog, ALongRowWrapsAtTheDialogsWidth)
{
    const QString reason =
        QStringLiteral("この記録は深度の値がファイルの定める範囲を超えているため読み込めませんでした。").repeated(6);
    const QString line = QStringLiteral("長い名前の読み込まなかったファイル、").repeated(10) + QStringLiteral("c.xml");
    TCommandReport report;
    report.files.push_back({QStringLiteral("/data/a.xml"), {{"標準貫入試験", "2.50", reason}}});
    report.lists.push_back({QStringLiteral("読み込まなかったファイル"), {line}});
    TCommandReportDialog dialog(nullptr, report);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTreeWidget &tree = *dialog.ReportTree;
    QTreeWidgetItem *row = tree.topLevelItem(0)->child(0)->child(0);
    QTreeWidgetItem *listLine = tree.topLevelItem(1)->child(0);
    EXPECT_EQ(row->toolTip(2), reason);
    // The height the text needs in a width: a lower bound for the cell, whose text has margins inside it.
    const QFontMetrics metrics(tree.font());
    const auto wrappedHeight = [&metrics](const QString &text, int width) {
        return metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text).height();
    };
    for (const int width : {640, 420}) {
        SCOPED_TRACE(width);
        dialog.resize(width, 400);
        QCoreApplication::processEvents();
        EXPECT_LE(tree.header()->length(), tree.viewport()->width()) << "a column runs past the view";
        EXPECT_EQ(tree.horizontalScrollBar()->maximum(), 0);
        const int rowHeight = tree.visualItemRect(row).height();
        EXPECT_GT(rowHeight, 2 * metrics.height()) << "the reason wraps";
        EXPECT_GE(rowHeight, wrappedHeight(reason, tree.columnWidth(2)));
        EXPECT_GE(tree.visualItemRect(listLine).height(), wrappedHeight(line, tree.header()->length()));
    }
}

} // namespace
