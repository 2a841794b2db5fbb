/*
 * Checks the free helpers that sheets use around a data grid: building its colour palette,
 * scanning rows and columns for data, finding the grid behind an editor, handing over combo items,
 * copying fonts and setting the input method mode. Helpers that need only the grid's stored state
 * are tested on a bare DataGrid or on plain values. Those that depend on the focus or an open
 * in-place editor use GridTestWindow, which must be shown and active first.
 */
#include "foundation/widgets/advstringgridhelper.h"
#include "foundation/widgets/colorpick.h"
#include "gridtestwindow.h"
#include "platform/widgets/gridcolorpicker.h"

#include <QFont>
#include <QLineEdit>
#include <gtest/gtest.h>

using grundora::test::GridTestWindow;
using namespace zandrel::advstringgrid;
using platform::DataGrid;
using platform::GridEditor;
using platform::ImeMode;

// The 249 entries are 10 rows of 24 hues (240) followed by 9 basic colours at indexes 240 to 248.
// Row r therefore starts at r * 24: index 96 opens the fifth row and index 120 the sixth.
TEST(GridColorPick, paletteHas249ColoursIn24Columns)
{
    DataGrid grid;
    SetGridColorPickerDiscrete(&grid);
    FillGridColorPickerPalette(&grid);
    const platform::GridColorPicker &picker = grid.colorPicker();
    EXPECT_EQ(picker.selectionStyle, platform::ColorSelectionStyle::Discrete);
    EXPECT_EQ(picker.columnCount, 24);
    // Asserted rather than expected, since the lines below index up to 248.
    ASSERT_EQ(picker.palette.size(), 249);
    EXPECT_EQ(picker.palette[0], QColor(76, 0, 0));      // colour index 18: darkest full red
    EXPECT_EQ(picker.palette[4 * 24], QColor(255, 0, 0)); // shade 0 row
    EXPECT_EQ(picker.palette[5 * 24], QColor(255, 127, 127));
    EXPECT_EQ(picker.palette[240], QColor(255, 0, 0)); // the basic colours close the palette
    EXPECT_EQ(picker.palette[248], QColor(192, 192, 192));
    // A null grid must be accepted; returning from these two calls is the whole check.
    SetGridColorPickerDiscrete(nullptr);
    FillGridColorPickerPalette(nullptr);
}

// Rows of 24 hues, shades 8, 6, 4, 2, 0 (full saturation) then 1, 3, 5, 7, 9 (half), then the basic colours.
TEST(GridColorPick, paletteOrder)
{
    struct Case
    {
        int index;
        QColor colour;
    };
    // An index is row * 24 + hue. Index 61 is 2 * 24 + 13, so row 2 (shade 4) and hue 13; index
    // 182 is 7 * 24 + 14, so row 7 (shade 5) and hue 14.
    const Case cases[] = {
        {1, QColor(76, 19, 0)},       {5, QColor(57, 76, 0)},       {23, QColor(76, 0, 19)},
        {24, QColor(127, 0, 0)},      {30, QColor(63, 127, 0)},     {47, QColor(127, 0, 31)},
        {48, QColor(153, 0, 0)},      {61, QColor(0, 114, 153)},    {72, QColor(204, 0, 0)},
        {95, QColor(204, 0, 51)},     {100, QColor(255, 255, 0)},   {119, QColor(255, 0, 63)},
        {131, QColor(127, 255, 223)}, {143, QColor(255, 127, 159)}, {144, QColor(204, 102, 102)},
        {150, QColor(153, 204, 102)}, {167, QColor(204, 102, 127)}, {168, QColor(153, 76, 76)},
        {182, QColor(76, 114, 153)},  {191, QColor(153, 76, 95)},   {192, QColor(127, 63, 63)},
        {205, QColor(63, 111, 127)},  {215, QColor(127, 63, 79)},   {216, QColor(76, 38, 38)},
        {229, QColor(38, 66, 76)},    {239, QColor(76, 38, 47)},    {246, QColor(255, 255, 255)},
    };
    const QList<QColor> palette = GridColorPickerPalette();
    ASSERT_EQ(palette.size(), 249);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(palette[c.index], c.colour);
    }
}

// From 10 on, a colour index is 10 + hue * 10 + shade: 13 is hue 0 with shade 3, and 249 is hue 23
// with shade 9, the same colour as palette entry 239. Indexes 1 to 9 are the basic colours, so 7
// matches palette entry 246.
TEST(GridColorPick, colourIndexValues)
{
    struct Case
    {
        int aci;
        QColor colour;
    };
    // The last two cases lie just outside the range on either side, 0 and 250, and must give an
    // invalid QColor rather than black.
    const Case cases[] = {
        {1, QColor(255, 0, 0)},     {7, QColor(255, 255, 255)}, {9, QColor(192, 192, 192)},
        {10, QColor(255, 0, 0)},    {11, QColor(255, 127, 127)}, {13, QColor(204, 102, 102)},
        {20, QColor(255, 63, 0)},   {21, QColor(255, 159, 127)}, {50, QColor(255, 255, 0)},
        {90, QColor(0, 255, 0)},    {130, QColor(0, 255, 255)},  {170, QColor(0, 0, 255)},
        {210, QColor(255, 0, 255)}, {249, QColor(76, 38, 47)},   {0, QColor()},
        {250, QColor()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.aci);
        EXPECT_EQ(AciColor(c.aci), c.colour);
    }
}

// No fixed counts are set here, so the test also relies on a new grid having row 0 and column 0
// fixed.
TEST(GridHelpers, dataInRowsAndColumnsCountsNormalCellsOnly)
{
    DataGrid grid;
    grid.setRowCount(4);
    grid.setColumnCount(4);
    grid.setCellText(2, 0, "header");
    grid.setCellText(0, 2, "header");
    EXPECT_FALSE(RowHasData(&grid, 2));
    EXPECT_FALSE(ColHasData(&grid, 2));
    grid.setCellText(2, 3, "x");
    EXPECT_TRUE(RowHasData(&grid, 2));
    EXPECT_TRUE(ColHasData(&grid, 3));
    // A row beyond the last one and a null grid both answer false instead of failing.
    EXPECT_FALSE(RowHasData(&grid, 9));
    EXPECT_FALSE(ColHasData(nullptr, 1));
}

TEST(GridHelpers, findsTheGridOfAnEditor)
{
    GridTestWindow w;
    w.grid->setCurrentCell(1, 1);
    w.grid->edit(w.grid->currentIndex());
    ASSERT_NE(w.grid->inplaceEditor(), nullptr);
    EXPECT_EQ(FindAdvStringGrid(w.grid->inplaceEditor()), w.grid);
    EXPECT_EQ(FindAdvStringGrid(w.grid), w.grid);
    // The window contains the grid, yet the answer is null: the search does not look down into
    // children.
    EXPECT_EQ(FindAdvStringGrid(&w.window), nullptr);
    EXPECT_EQ(FindAdvStringGrid(nullptr), nullptr);
}

TEST(GridHelpers, comboItemsReachTheEditor)
{
    DataGrid grid;
    AssignGridComboItems(&grid, std::make_shared<QStringList>(QStringList{"回復法", "注水法"}));
    EXPECT_EQ(grid.comboItems(), (QStringList{"回復法", "注水法"}));
    // A null shared list leaves the items as they were, so the two from before remain.
    AssignGridComboItems(&grid, std::shared_ptr<QStringList>());
    EXPECT_EQ(grid.comboItems().size(), 2);
    // A new list replaces the old items; it is not appended.
    AssignGridComboItems(&grid, QStringList{"清水位"});
    EXPECT_EQ(grid.comboItems(), QStringList{"清水位"});
}

TEST(GridHelpers, copyGridFontTakesFamilyAndSizeAndAddsBold)
{
    QFont source("IPAGothic", 11);
    QFont target("Serif", 8);
    // Italic is set on the target alone, to show that style the helper doesn't copy survives.
    target.setItalic(true);
    CopyGridFont(source, target, false);
    EXPECT_EQ(target.family(), "IPAGothic");
    EXPECT_EQ(target.pointSize(), 11);
    EXPECT_FALSE(target.bold());
    EXPECT_TRUE(target.italic());
    CopyGridFont(source, target, true);
    EXPECT_TRUE(target.bold());
}

TEST(GridHelpers, imeModeFollowsTheFocusIntoLaterEditors)
{
    GridTestWindow w;
    w.grid->setCurrentCell(1, 1);
    // The mode is applied through the focused widget, so without this focus the checks below would
    // say nothing about the grid.
    ASSERT_EQ(QApplication::focusWidget(), w.grid);
    SetFocusedImeMode(ImeMode::Disable);
    EXPECT_FALSE(w.grid->testAttribute(Qt::WA_InputMethodEnabled));
    // The editor doesn't exist yet when the mode is set; it has to take the mode from the grid as
    // it opens.
    w.grid->edit(w.grid->currentIndex());
    QWidget *editor = w.grid->inplaceEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->testAttribute(Qt::WA_InputMethodEnabled));

    SetFocusedImeMode(ImeMode::Close); // focus is in the editor now
    // Close differs from Disable: the input method stays enabled and Latin input is only
    // preferred.
    EXPECT_TRUE(editor->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_TRUE(editor->inputMethodHints().testFlag(Qt::ImhPreferLatin));
    SetFocusedImeMode(ImeMode::Open);
    EXPECT_FALSE(editor->inputMethodHints().testFlag(Qt::ImhPreferLatin));
    // The mode set while the editor had the focus is also stored in the grid, for editors opened
    // later.
    EXPECT_EQ(w.grid->imeMode(), ImeMode::Open);

    // Declared after w, so it is destroyed first and leaves its parent window before the window
    // deletes its children.
    QLineEdit outside(&w.window);
    outside.show();
    outside.setFocus();
    SetFocusedImeMode(ImeMode::Disable);
    EXPECT_FALSE(outside.testAttribute(Qt::WA_InputMethodEnabled));
}
