/*
 * Checks how a settings sheet fills its grid and how it fits a chart to the size of a view. Most
 * tests use a SheetWindow, which brings grid, sheet, chart and recorded notifications together;
 * they add rows to the sheet and call Refresh before reading cells. Row 0 of the grid is fixed,
 * captions stand in column 1 and values in column 2. The last test builds grid and sheet itself,
 * so that one can outlive the other.
 */
#include "sheetwindow.h"

#include "draw/fontservice.h"
#include "foundation/values/novalue.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zandrel::graph;
using grundora::test::SheetWindow;

namespace {

// Both callbacks hold a reference to the caller's int, which must outlive every use of the row.
// The row is added at level 1, so its caption appears indented by two blanks.
void addIntRow(TBasicSettingSheet &sheet, const QString &caption, int &value)
{
    sheet.AddInt(1, caption, QStringLiteral("ヒント"), 0xFFFFFF, [&value] { return value; },
                 [&value](int v) {
                     value = v;
                     return true;
                 },
                 zandrel::NoValueInt);
}

} // namespace

TEST(SettingManager, AnEmptySheetKeepsOneEmptyRow)
{
    SheetWindow w;
    // More rows than needed and an old text are planted, so Refresh has to shrink the grid and
    // empty what remains.
    w.grid->setRowCount(6);
    w.grid->setCellText(3, 2, QStringLiteral("old"));
    EXPECT_TRUE(w.sheet.Refresh());
    // The fixed row and one empty row below it, which also becomes the current one.
    EXPECT_EQ(w.grid->rowCount(), 2);
    EXPECT_EQ(w.value(1), QString());
    EXPECT_EQ(w.grid->currentRow(), 1);
    EXPECT_EQ(w.grid->currentColumn(), 2);
}

TEST(SettingManager, RebuildWritesCaptionsAndValuesBelowTheFixedRow)
{
    SheetWindow w;
    int width = 3;
    int count = 12;
    w.sheet.AddNode(0, QStringLiteral("線"), 0xC0FFC0);
    addIntRow(w.sheet, QStringLiteral("幅"), width);
    addIntRow(w.sheet, QStringLiteral("本数"), count);
    w.sheet.Refresh();
    // The fixed row and one for each of the three items; the node counts as a row and shows "-" as
    // its value.
    EXPECT_EQ(w.grid->rowCount(), 4);
    EXPECT_EQ(w.grid->cellText(1, 1), QStringLiteral("線"));
    EXPECT_EQ(w.value(1), QStringLiteral("-"));
    EXPECT_EQ(w.grid->cellText(2, 1), QStringLiteral("  幅"));
    EXPECT_EQ(w.value(2), QStringLiteral("3"));
    EXPECT_EQ(w.value(3), QStringLiteral("12"));
    EXPECT_EQ(w.grid->cellText(0, 1), QString()) << "the fixed row is left alone";
    EXPECT_TRUE(w.notifications.isEmpty());
}

TEST(SettingManager, ClearItemsOnAnEmptySheetLeavesTheCells)
{
    SheetWindow w;
    w.grid->setCellText(1, 2, QStringLiteral("kept"));
    // With no items there is nothing to clear, so the cell keeps its text. Further down the same
    // call, made with a row present, empties it.
    w.sheet.ClearItems();
    EXPECT_EQ(w.value(1), QStringLiteral("kept"));

    int width = 3;
    addIntRow(w.sheet, QStringLiteral("幅"), width);
    w.sheet.Refresh();
    w.sheet.ClearItems();
    EXPECT_TRUE(w.sheet.items().empty());
    EXPECT_EQ(w.value(1), QString());
}

TEST(SettingManager, ClearKeepsTheRowsForTheNextGrid)
{
    SheetWindow w;
    int width = 3;
    addIntRow(w.sheet, QStringLiteral("幅"), width);
    w.sheet.SetGraph(&w.chart, false);
    EXPECT_EQ(w.sheet.items()[0]->graph(), &w.chart);
    // Drops the chart, the grid and the notification callback but keeps the items, so setting a
    // grid again is enough to show them.
    w.sheet.Clear();
    EXPECT_EQ(w.sheet.graph(), nullptr);
    EXPECT_EQ(w.sheet.grid(), nullptr);
    w.sheet.NotifyChange(nullptr, 0, 0);
    EXPECT_TRUE(w.notifications.isEmpty()) << "the callback is forgotten";
    // Emptied by hand, so a Refresh that still wrote to this grid would give itself away by
    // putting the 3 back.
    w.grid->setCellText(1, 2, QString());
    w.sheet.Refresh();
    EXPECT_EQ(w.value(1), QString()) << "no grid to write into";

    w.sheet.SetGrid(w.grid);
    w.sheet.Refresh();
    EXPECT_EQ(w.value(1), QStringLiteral("3"));
}

TEST(SettingManager, ANewPageLeavesNoSwatchOrButtonOfThePageBefore)
{
    SheetWindow w;
    TColor color = 0x0000FF;
    w.sheet.AddColor(0, QStringLiteral("色"), {}, 0xFFFFFF, [&color] { return color; },
                     [&color](TColor c) {
                         color = c;
                         return true;
                     },
                     &w.sheet.basicColors());
    w.sheet.AddButton(0, QStringLiteral("既定値"), QStringLiteral("戻す"), 0xFFFFFF, nullptr);
    w.sheet.Refresh();
    // The lowest byte of a TColor is red, so 0x0000FF shows as pure red.
    EXPECT_EQ(w.grid->cellColor(1, 2), QColor(255, 0, 0));
    EXPECT_TRUE(w.grid->hasButton(2, 2));

    // The two new rows fall on the cells that held the swatch and the button, where anything left
    // over would show.
    w.sheet.ClearItems();
    int a = 1;
    int b = 2;
    addIntRow(w.sheet, QStringLiteral("a"), a);
    addIntRow(w.sheet, QStringLiteral("b"), b);
    w.sheet.Refresh();
    EXPECT_FALSE(w.grid->cellColor(1, 2).isValid());
    EXPECT_FALSE(w.grid->hasButton(2, 2));
    EXPECT_EQ(w.value(2), QStringLiteral("2"));
}

TEST(SettingManager, FitGraphToViewWithAManualLayoutMovesWithTheView)
{
    SheetWindow w;
    double width = 0;
    double widthPixels = 0;
    double height = 0;
    double heightPixels = 0;
    // Width over widthPixels is the factor from pixels to chart units that the size check below
    // uses.
    GetScreenMetrics(nullptr, width, widthPixels, height, heightPixels);
    ASSERT_GT(widthPixels, 0) << "the offscreen platform has a screen";
    QWidget view;
    view.resize(400, 300);
    TBasicGraph &chart = w.chart;
    chart.graph_pos_type.value = GraphPosManual;
    chart.graph_org.SetValue(QPoint(900, 5000));
    chart.graph_size.SetValue(QPoint(4000, 4000));
    chart.legend.org.SetValue(QPoint(6000, 100));

    EXPECT_FALSE(w.sheet.FitGraphToView()) << "no view control, no chart";
    w.sheet.SetViewControl(&view, false);
    EXPECT_FALSE(w.sheet.FitGraphToView()) << "no chart";
    // Setting the chart already fits it to the view, as the size checked next shows, without a
    // separate FitGraphToView call.
    w.sheet.SetGraph(&w.chart, true);
    EXPECT_EQ(chart.size.x, int(std::trunc(400 * width / widthPixels)));
    EXPECT_EQ(w.notifications, QStringList({"-1,-1"}));
    // Read after that first fit, so the differences below come from the resize alone.
    const int sizeX = chart.size.x;
    const int graphWidth = chart.graph_size.x;
    const int legendX = chart.legend.org.x;
    const int graphY = chart.graph_org.y;

    // Only the width grows. The plot area takes up the whole gain and the legend moves right by
    // the same amount, while the left edge of the plot area stays at 900.
    view.resize(500, 300);
    EXPECT_TRUE(w.sheet.FitGraphToView());
    const int dx = chart.size.x - sizeX;
    EXPECT_GT(dx, 0);
    EXPECT_EQ(chart.graph_size.x - graphWidth, dx);
    EXPECT_EQ(chart.legend.org.x - legendX, dx);
    EXPECT_EQ(chart.graph_org.x, 900);
    EXPECT_EQ(chart.graph_org.y, graphY) << "the height did not change";
}

TEST(SettingManager, FitGraphToViewLaysAnAutomaticChartOut)
{
    SheetWindow w;
    QWidget view;
    view.resize(600, 400);
    w.chart.legend.show.value = true;
    w.chart.legend.entries.resize(2);
    // A position that the automatic layout has to replace.
    w.chart.graph_org.SetValue(QPoint(1, 1));
    w.sheet.SetViewControl(&view, false);
    w.sheet.SetGraph(&w.chart, false);
    ASSERT_TRUE(w.sheet.FitGraphToView());
    // The legend ends 350 units before the right edge of the chart, and the plot area ends 300 +
    // 250 units before the legend begins.
    EXPECT_EQ(w.chart.legend.org.x + w.chart.legend.size.x, w.chart.size.x - 350) << "the legend laid out";
    EXPECT_EQ(w.chart.graph_org.x + w.chart.graph_size.x, w.chart.legend.org.x - 300 - 250)
        << "the plot area beside it";
}

// The grid may outlive its sheet: its handlers then answer nothing and change nothing.
TEST(SettingManager, AGridOutlivingItsSheet)
{
    platform::DataGrid grid;
    grid.setColumnCount(3);
    grid.setRowCount(3);
    // Declared outside the inner block, because it is read after the sheet is gone.
    int width = 3;
    {
        TBasicGraphSettingManager sheet;
        sheet.SetGrid(&grid);
        sheet.ConnectGrid(grid);
        addIntRow(sheet, QStringLiteral("幅"), width);
        sheet.Refresh();
        // While the sheet lives, its handler answers for the integer row; once it is destroyed,
        // the same question gets the plain editor.
        EXPECT_EQ(grid.editorType(1, 2), platform::GridEditor::Numeric);
    }
    EXPECT_EQ(grid.editorType(1, 2), platform::GridEditor::Normal);
    grid.setCurrentCell(2, 2);
    grid.pasteText(QStringLiteral("7"));
    EXPECT_EQ(width, 3);
}
