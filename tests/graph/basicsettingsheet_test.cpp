/*
 * Checks the settings sheet that holds the rows of a settings list: index conversions, colour
 * lists, the change notice and the typed Add methods. Rows are added through the sheet and point
 * back to it through manager(). NotifyChange runs the callback first and then tells the headings
 * in row order. The test of the typed rows finds them by position, so its tables and casts have to
 * be kept in step with the Add calls.
 */
#include "graph/basicsettingsheet.h"

#include "foundation/params/depthparam.h"
#include "foundation/params/param.h"
#include "graph/combolistdefine.h"
#include "graph/valuedefine.h"

#include <gtest/gtest.h>

using namespace zandrel;
using namespace zandrel::graph;

namespace {

// A heading that counts what it hears.
class CountingNode : public TNodeDefine
{
public:
    CountingNode(TBasicSettingSheet *sheet, QStringList &log)
        : TNodeDefine(sheet, {}, {}, {}, 0, true)
        , mLog(log)
    {
    }
    void AfterChange() override { mLog << QStringLiteral("after"); }

private:
    // Refers to the test's own list, which the sheet's callback also writes to, so that one list
    // shows who ran first.
    QStringList &mLog;
};

} // namespace

TEST(BasicSettingSheet, IndentCaption)
{
    EXPECT_EQ(TBasicSettingSheet::IndentCaption(0, QStringLiteral("幅")), QStringLiteral("幅"));
    EXPECT_EQ(TBasicSettingSheet::IndentCaption(1, QStringLiteral("幅")), QStringLiteral("  幅"));
    // Two spaces per level, but at most 12; level 7 would give 14. INT_MAX has to be capped before
    // it is doubled, which would overflow an int.
    EXPECT_EQ(TBasicSettingSheet::IndentCaption(7, QStringLiteral("幅")), QString(12, u' ') + QStringLiteral("幅"));
    EXPECT_EQ(TBasicSettingSheet::IndentCaption(-3, QStringLiteral("幅")), QStringLiteral("幅"));
    EXPECT_EQ(TBasicSettingSheet::IndentCaption(INT_MAX, QString()), QString(12, u' '));
}

TEST(BasicSettingSheet, ListIndexConversions)
{
    const TBasicSettingSheet sheet;
    struct Case
    {
        int x;
        int to0to9;
        int toShifted;
        int fromShifted;
        int to0to3;
        bool toBool;
    };
    // Input out of range falls back to a fixed index: 1 for 0to9 and 2 for 0to3.
    // ToListIndexShifted adds one to 0 to 3 and gives 1 otherwise; FromListIndexShifted takes one
    // off 1 to 4 and gives 0 otherwise, so 3 goes to 4 and back. INT_MIN has to be caught before
    // the subtraction, which would overflow.
    const Case cases[] = {
        {-1, 1, 1, 0, 2, true}, {0, 0, 1, 0, 0, true}, {1, 1, 2, 0, 1, false}, {2, 2, 3, 1, 2, true},
        {3, 3, 4, 2, 3, true},  {4, 4, 1, 3, 2, true}, {5, 5, 1, 0, 2, true},  {9, 9, 1, 0, 2, true},
        {10, 1, 1, 0, 2, true}, {INT_MIN, 1, 1, 0, 2, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(sheet.ToListIndex0to9(c.x), c.to0to9);
        EXPECT_EQ(sheet.FromListIndex0to9(c.x), c.to0to9);
        EXPECT_EQ(sheet.ToListIndexShifted(c.x), c.toShifted);
        EXPECT_EQ(sheet.FromListIndexShifted(c.x), c.fromShifted);
        EXPECT_EQ(sheet.ToListIndex0to3(c.x), c.to0to3);
        EXPECT_EQ(sheet.FromListIndex0to3(c.x), c.to0to3);
        EXPECT_EQ(sheet.ListIndexToBool(c.x), c.toBool);
    }
    // ListIndexToBool reads 1 as false and other indexes as true, so both results convert back to
    // the same flag.
    EXPECT_EQ(sheet.BoolToListIndex(false), 1);
    EXPECT_EQ(sheet.BoolToListIndex(true), 2);
}

TEST(BasicSettingSheet, ColorLists)
{
    TBasicSettingSheet sheet;
    EXPECT_TRUE(sheet.basicColors().isEmpty());
    sheet.BasicColorListWithWhite();
    EXPECT_TRUE(sheet.basicColors().isEmpty()) << "each builder fills its own list";
    sheet.BasicColorList();
    // A second build does not append: the list still has four colours.
    sheet.BasicColorList();
    // The low byte is red: 赤 is 0x0000FF and 青 is 0xFF0000. The outer parentheses keep the macro
    // from splitting its arguments at the commas inside the braces.
    EXPECT_EQ(sheet.basicColors(), (TColorList{{"黒", 0x000000}, {"赤", 0x0000FF}, {"青", 0xFF0000}, {"緑", 0x008000}}));
    EXPECT_EQ(sheet.basicColorsWithWhite(),
              (TColorList{{"白", 0xFFFFFF}, {"黒", 0x000000}, {"赤", 0x0000FF}, {"青", 0xFF0000}, {"緑", 0x008000}}));
}

TEST(BasicSettingSheet, NotifyChangeCallsTheCallbackThenEveryHeadingAndButton)
{
    TBasicSettingSheet sheet;
    QStringList log;
    // With no callback and no rows yet, the notice leaves no trace in the log.
    sheet.NotifyChange(nullptr, 1, 2);
    sheet.SetOnChange([&log](QObject *, int column, int row) { log << QStringLiteral("change %1 %2").arg(column).arg(row); });
    sheet.AddItem(std::make_shared<CountingNode>(&sheet, log));
    // A value row between the headings adds nothing to the log, so two entries follow the
    // callback's.
    sheet.AddInt(0, QStringLiteral("幅"), {}, 0, [] { return 1; }, [](int) { return true; }, NoValueInt);
    sheet.AddItem(std::make_shared<CountingNode>(&sheet, log));
    sheet.NotifyChange(nullptr, 2, 5);
    EXPECT_EQ(log, QStringList({"change 2 5", "after", "after"}));
}

TEST(BasicSettingSheet, TypedAddsBuildIndentedRowsOfTheirKind)
{
    TBasicSettingSheet sheet;
    sheet.BasicColorList();
    param::TDepthParam depth(QStringLiteral("depth"));
    param::TParam<bool> flag(QStringLiteral("flag"), true);
    const QStringList texts = {QStringLiteral("a"), QStringLiteral("b")};
    sheet.AddNode(0, QStringLiteral("見出し"), 0xC0C0FF);
    sheet.AddInt(1, QStringLiteral("整数"), QStringLiteral("ヒント"), 0, nullptr, nullptr, 7);
    sheet.AddFixFloat(1, QStringLiteral("小数"), {}, 0, nullptr, nullptr, 2, NoValueInt);
    sheet.AddDepth(1, QStringLiteral("深度"), {}, 0, depth, NoValueInt, -2147483639, 2147483640);
    sheet.AddBool(2, QStringLiteral("真偽"), {}, 0, flag, std::make_shared<QStringList>(texts));
    sheet.AddFuncBool(2, QStringLiteral("関数"), {}, 0, nullptr, nullptr, &texts);
    sheet.AddList(2, QStringLiteral("一覧"), {}, 0, nullptr, nullptr, &texts, false);
    sheet.AddColor(1, QStringLiteral("色"), {}, 0, nullptr, nullptr, &sheet.basicColors());
    sheet.AddButton(1, QStringLiteral("ボタン"), QStringLiteral("押す"), 0, nullptr);
    const auto &rows = sheet.items();
    ASSERT_EQ(rows.size(), 9u);
    // Different rows can share a kind: the depth row has 4 like the fixed decimals, and both bool
    // rows have 10 like the list. The kind alone does not tell which Add method made a row.
    const int kinds[] = {1, 2, 4, 4, 10, 10, 10, 14, 12};
    const int levels[] = {0, 1, 1, 1, 2, 2, 2, 1, 1};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->kind(), kinds[i]);
        EXPECT_EQ(rows[i]->indentedCaption(), TBasicSettingSheet::IndentCaption(levels[i], rows[i]->caption()));
        EXPECT_EQ(rows[i]->readOnly(), i == 0);
        EXPECT_EQ(rows[i]->manager(), &sheet);
    }
    EXPECT_EQ(rows[0]->captionColor(), 0xC0C0FF);
    EXPECT_EQ(rows[1]->hint(), QStringLiteral("ヒント"));
    // These casts are unchecked and hold just as long as the rows keep the order of the Add calls
    // above.
    EXPECT_EQ(static_cast<TIntDefine &>(*rows[1]).adapter()->GetDefault(), 7);
    EXPECT_EQ(static_cast<TFixFloatDefine &>(*rows[2]).adapter()->decimals(), 2);
    EXPECT_EQ(rows[4]->GetText(), QStringLiteral("a")) << "index 0 is true";
    EXPECT_FALSE(static_cast<TListDefine &>(*rows[6]).allowEmpty());
    EXPECT_EQ(static_cast<TColorDefine &>(*rows[7]).colorList().size(), 4);
    // The third argument of AddButton does not become the hint, unlike that of AddInt.
    EXPECT_EQ(rows[8]->hint(), QString());

    QString text = QStringLiteral("3");
    // The typed number is stored times 100000, so 3 becomes 300000, and it goes straight into
    // depth without a setter being passed.
    EXPECT_TRUE(rows[3]->SetTextChecked(text));
    EXPECT_EQ(depth.value.value, 300000) << "the depth row edits the setting's value";

    sheet.ClearItems();
    EXPECT_TRUE(sheet.items().empty());
    EXPECT_EQ(sheet.FindItem(nullptr), nullptr);
}
