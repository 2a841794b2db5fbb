/*
 * Checks how the rows of a settings sheet turn values into text and typed text back into values.
 * Rows are made by the Add functions, which register them with a sheet, and are driven through
 * WriteRow, GetText and SetTextChecked; the callbacks given to them write to local variables, so a
 * test can see whether a value was really stored. Text is passed by reference, and several tests
 * check what a row leaves in it after accepting or refusing. A recording grid shows which cells a
 * row writes.
 */
#include "graph/basicsettingsheet.h"
#include "graph/combolistdefine.h"
#include "graph/sheetgrid.h"
#include "graph/valuedefine.h"

#include "foundation/values/int.h"
#include "foundation/values/novalue.h"

#include <QMap>
#include <gtest/gtest.h>

using namespace zandrel;
using namespace zandrel::graph;

namespace {

// The cells rows write, by "column,row".
struct CellLog : TSheetGrid
{
    // A key that is absent means the cell was never written, which is how the tests tell a button
    // or swatch from a text cell.
    QMap<QString, QString> cells;
    QMap<QString, TColor> colors;
    QMap<QString, QString> buttons;

    static QString at(int column, int row) { return QStringLiteral("%1,%2").arg(column).arg(row); }
    void SetCells(int column, int row, const QString &text) override { cells[at(column, row)] = text; }
    void SetColors(int column, int row, TColor color) override { colors[at(column, row)] = color; }
    void AddButton(int column, int row, const QString &caption) override { buttons[at(column, row)] = caption; }
};

// A colour row over a plain variable, counting its stores. The starting value 0x0000FF reads as 赤
// (red), so red is in the lowest byte and 0x00FFFF is yellow.
struct ColorRow
{
    TBasicSettingSheet sheet;
    TColor value = 0x0000FF;
    int sets = 0;

    // The callbacks capture this, so the fixture must stay in place while the row is used. The
    // returned reference outlives the local handle because the sheet keeps the row registered.
    TColorDefine &make(const TColorList *colors = nullptr)
    {
        const auto row = AddColorDefine(
            sheet, QStringLiteral("線色"), QStringLiteral("  線色"), QStringLiteral("hint"), 0xFFFFFF,
            [this] { return value; },
            [this](TColor color) {
                ++sets;
                value = color;
                return true;
            },
            colors, false);
        return static_cast<TColorDefine &>(*row);
    }
};

} // namespace

TEST(ItemDefine, AHeadingShowsItsCaptionAndADashAndRefusesText)
{
    TBasicSettingSheet sheet;
    const auto row = AddNodeDefine(sheet, QStringLiteral("軸"), QStringLiteral("  軸"), QStringLiteral("h"), 0xC0FFC0,
                                   true);
    EXPECT_EQ(sheet.FindItem(row.get()), row) << "registered with its sheet";
    EXPECT_EQ(row->manager(), &sheet);
    EXPECT_EQ(row->kind(), ItemKindNode);
    CellLog grid;
    // The caption goes to the column given and the value to the next one, here columns 1 and 2 of
    // row 3.
    EXPECT_TRUE(row->WriteRow(grid, 1, 3));
    EXPECT_EQ(grid.cells, (QMap<QString, QString>{{"1,3", "  軸"}, {"2,3", "-"}}));
    QString text = QStringLiteral("5");
    // A heading empties the text it refuses, unlike the depth row further down, which leaves
    // refused text as typed.
    EXPECT_FALSE(row->SetTextChecked(text));
    EXPECT_EQ(text, QString());
    EXPECT_TRUE(row->readOnly());
}

TEST(ItemDefine, AButtonRowHasNoHintAndRunsItsAction)
{
    TBasicSettingSheet sheet;
    int clicks = 0;
    // The action answers true on the first click and false on the second, so the two Click checks
    // prove that its answer is passed on.
    const auto row = AddButtonDefine(sheet, QStringLiteral("列"), QStringLiteral("列"), QStringLiteral("初期化"),
                                     0xFFFFFF, [&clicks](TButtonDefine &) { return ++clicks == 1; }, false);
    auto &button = static_cast<TButtonDefine &>(*row);
    EXPECT_EQ(button.hint(), QString());
    EXPECT_EQ(button.kind(), ItemKindButton);
    CellLog grid;
    button.WriteRow(grid, 1, 1);
    EXPECT_EQ(grid.buttons.value("2,1"), QStringLiteral("初期化"));
    EXPECT_FALSE(grid.cells.contains("2,1")) << "the button, no text";
    EXPECT_TRUE(button.Click());
    EXPECT_FALSE(button.Click());
    EXPECT_FALSE(TButtonDefine(&sheet, {}, {}, {}, 0, {}, false).Click()) << "no action";
}

TEST(ItemDefine, ValueRowsGoThroughTheirAdapter)
{
    TBasicSettingSheet sheet;
    int width = 3;
    const auto row = AddIntDefine(
        sheet, QStringLiteral("幅"), QStringLiteral("幅"), QString(), 0, [&width] { return width; },
        [&width](int v) {
            width = v;
            return true;
        },
        NoValueInt, false);
    EXPECT_EQ(row->kind(), ItemKindInt);
    CellLog grid;
    row->WriteRow(grid, 0, 0);
    EXPECT_EQ(grid.cells.value("1,0"), QStringLiteral("3"));
    // The adapter trims the text to "8" and hands 8 to the setter. The unreadable "x" afterwards
    // stores nothing, so the width is still 8.
    QString text = QStringLiteral(" 8 ");
    EXPECT_TRUE(row->SetTextChecked(text));
    EXPECT_EQ(text, QStringLiteral("8")) << "rewritten by the adapter";
    row->SetText(QStringLiteral("x"));
    EXPECT_EQ(width, 8);

    // Without an adapter there is nothing to read or write: the text is empty and setting is
    // refused.
    const TIntDefine bare(&sheet, {}, {}, {}, 0, false, nullptr);
    EXPECT_EQ(bare.GetText(), QString());
    text = QStringLiteral("1");
    EXPECT_FALSE(const_cast<TIntDefine &>(bare).SetTextChecked(text)) << "no adapter";

    // 150000 is shown as 1.50, so one displayed unit is 100000 stored ones. The upper limit of
    // 1000000 is therefore 10, and "11" is out of range.
    TDepth depth(150000);
    const auto depthRow = AddDepthDefine(sheet, QStringLiteral("深度"), QStringLiteral("深度"), {}, 0, &depth,
                                         NoValueInt, 0, 1000000, false);
    EXPECT_EQ(depthRow->kind(), ItemKindFloat);
    EXPECT_EQ(depthRow->GetText(), QStringLiteral("1.50"));
    text = QStringLiteral("11");
    EXPECT_FALSE(depthRow->SetTextChecked(text));
    EXPECT_EQ(text, QStringLiteral("11")) << "depth and fixed-point rows leave refused text alone";
}

TEST(ItemDefine, AColorRowShowsNamesOrHexadecimal)
{
    ColorRow fixture;
    TColorDefine &row = fixture.make();
    EXPECT_EQ(row.kind(), ItemKindColor);
    EXPECT_EQ(row.GetText(), QStringLiteral("赤"));
    fixture.value = 0x123456;
    EXPECT_EQ(row.GetText(), QStringLiteral("$123456"));
    // Colours without a name are padded with zeros to six digits. That is a minimum width, so
    // ColorNone below still shows its eight digits.
    fixture.value = 0x00000A;
    EXPECT_EQ(row.GetText(), QStringLiteral("$00000A"));
    fixture.value = ColorNone;
    EXPECT_EQ(row.GetText(), QStringLiteral("$1FFFFFFF"));

    CellLog grid;
    fixture.value = 0x808080;
    row.WriteRow(grid, 1, 2);
    EXPECT_EQ(grid.colors.value("2,2"), 0x808080);
    EXPECT_FALSE(grid.cells.contains("2,2")) << "the swatch, no text";
    EXPECT_EQ(grid.cells.value("1,2"), QStringLiteral("  線色"));
}

TEST(ItemDefine, AColorRowReadsNamesAndDollarTexts)
{
    struct Case
    {
        const char *text;
        bool accepted;
        TColor color;
    };
    // Names are trimmed and must match whole, so 青い is refused although 青 is listed, and 白 is not
    // in the default list. After the dollar sign only hexadecimal digits count, with no space or
    // sign; fewer than six are enough, and digits past the sixth are dropped, so $1234567 gives
    // 0x123456.
    const Case cases[] = {
        {"$00FF00", true, 0x00FF00}, {"黄", true, 0x00FFFF},     {" 緑 ", true, 0x008000},  {"$12", true, 0x12},
        {"$abcdef", true, 0xABCDEF}, {"$1234567", true, 0x123456}, {"", false, 0},          {"$", false, 0},
        {"$GG", false, 0},           {"$ 12", false, 0},          {"青い", false, 0},        {"0x00FF00", false, 0},
        {"$-1", false, 0},           {"白", false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // A new fixture for each case, so a refusal must leave the starting colour and a store
        // count of 0.
        ColorRow fixture;
        TColorDefine &row = fixture.make();
        QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(row.SetTextChecked(text), c.accepted);
        EXPECT_EQ(fixture.value, c.accepted ? c.color : 0x0000FF);
        EXPECT_EQ(fixture.sets, c.accepted ? 1 : 0);
    }
}

TEST(ItemDefine, AColorRowTakesItsListOrTheDefault)
{
    const TColorList empty;
    const QStringList defaults = {"黒", "赤", "青", "黄", "緑", "紫", "灰"};
    // A null list and an empty one both lead to the default list of seven names.
    for (const TColorList *colors : {static_cast<const TColorList *>(nullptr), &empty}) {
        ColorRow fixture;
        TColorDefine &row = fixture.make(colors);
        EXPECT_EQ(row.colorList(), DefaultColorList());
        EXPECT_EQ(*row.list(), defaults);
    }
    ColorRow fixture;
    fixture.sheet.BasicColorList();
    // The sheet's basic list has four names, so 黄, which a row on the default list accepts, is
    // refused here.
    TColorDefine &row = fixture.make(&fixture.sheet.basicColors());
    EXPECT_EQ(*row.list(), QStringList({"黒", "赤", "青", "緑"}));
    QString text = QStringLiteral("黄");
    EXPECT_FALSE(row.SetTextChecked(text)) << "not in this row's list";
}

// Sources are added from the weakest to the strongest: the stored number, the getter and setter,
// the TInt object, then the plain int. Each one added takes over reading from those before it. The
// stored number alone can be read but not set.
TEST(ItemDefine, TheColorSourceUsesTheFirstThatIsSet)
{
    TIntValueSource source;
    source.stored = 5;
    EXPECT_EQ(source.Get(), 5);
    EXPECT_FALSE(source.Set(6));
    TColor fromSetter = 0;
    source.getter = [] { return TColor(7); };
    source.setter = [&fromSetter](TColor c) {
        fromSetter = c;
        return false;
    };
    EXPECT_EQ(source.Get(), 7);
    EXPECT_TRUE(source.Set(8)) << "the setter's answer is not asked";
    EXPECT_EQ(fromSetter, 8);
    TInt object(9);
    source.intObject = &object;
    EXPECT_EQ(source.Get(), 9);
    int plain = 10;
    source.intValue = &plain;
    EXPECT_EQ(source.Get(), 10);
    EXPECT_TRUE(source.Set(11));
    EXPECT_EQ(plain, 11);
    // With both pointers set only the plain int is written, so the object keeps its 9.
    EXPECT_EQ(object.value, 9);

    ColorRow fixture;
    TColorDefine &row = fixture.make();
    row.source().setter = nullptr;
    QString text = QStringLiteral("黒");
    EXPECT_FALSE(row.SetTextChecked(text)) << "no setter";
}

TEST(ItemDefine, AListRowMayAllowTheEmptyText)
{
    for (const bool allowEmpty : {true, false}) {
        SCOPED_TRACE(allowEmpty);
        TBasicSettingSheet sheet;
        int index = 1;
        int sets = 0;
        const QStringList texts = {QStringLiteral("実線"), QStringLiteral("破線")};
        const auto row = AddListDefine(
            sheet, QStringLiteral("線種"), QStringLiteral("線種"), {}, 0, [&index] { return index; },
            [&](int v) {
                ++sets;
                index = v;
                return true;
            },
            &texts, allowEmpty, false);
        // Blank text is trimmed to empty in both runs. If empty is allowed it is stored as index
        // -1; otherwise the setter is not called and the index stays 1.
        QString text = QStringLiteral("  ");
        EXPECT_EQ(row->SetTextChecked(text), allowEmpty);
        EXPECT_EQ(text, QString());
        EXPECT_EQ(index, allowEmpty ? -1 : 1);
        EXPECT_EQ(sets, allowEmpty ? 1 : 0);
        text = QStringLiteral(" 実線");
        EXPECT_TRUE(row->SetTextChecked(text));
        EXPECT_EQ(index, 0);
        // Stepping on from index 0, just set by the text, gives 1.
        EXPECT_EQ(static_cast<TListDefine &>(*row).SelectNext(), 1);
    }
}

TEST(ItemDefine, ABoolRowOverCallbacksCopiesItsTexts)
{
    TBasicSettingSheet sheet;
    bool shown = false;
    QStringList texts = {QStringLiteral("表示しない"), QStringLiteral("表示する")};
    const auto row = AddFuncBoolDefine(
        sheet, QStringLiteral("表示"), QStringLiteral("表示"), {}, 0, [&shown] { return shown; },
        [&shown](bool v) {
            shown = v;
            return true;
        },
        &texts, false);
    // The caller's list is emptied after the row is made; the row still shows its first text, so
    // it holds its own copy. Text 0 stands for false and text 1 for true.
    texts.clear();
    EXPECT_EQ(row->kind(), ItemKindComboList);
    EXPECT_EQ(row->GetText(), QStringLiteral("表示しない"));
    EXPECT_EQ(static_cast<TBoolDefine &>(*row).SelectNext(), 1);
    EXPECT_TRUE(shown);
}
