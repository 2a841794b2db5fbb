// A page over a chart's own settings, one row of each kind, edited the way a user edits it: typing, choosing in
// the drop-down, double-clicking and picking a colour each change the chart and tell the owner once. The page
// is left as a screenshot (settingsheet_demo.png in the test output folder "graph_widgets") for looking at.

#include "sheetwindow.h"

#include "controlimage.h"
#include "foundation/params/depthparam.h"
#include "foundation/values/novalue.h"
#include "graph/valuedefine.h"
#include "platform/messages.h"
#include "platform/widgets/gridcolorpicker.h"

#include <QComboBox>
#include <QDir>
#include <gtest/gtest.h>

using namespace zandrel;
using namespace zandrel::graph;
using grundora::test::SheetWindow;

namespace {

// AddBool takes the text for true first: once the legend is shown, its cell reads する, entry 0 of
// this list.
const QStringList YesNo = {QStringLiteral("する"), QStringLiteral("しない")};
// AddFuncBool counts the other way, entry 0 standing for false. Exchanging this list with the one
// above would make both rows show the opposite of what the chart holds.
const QStringList HideShow = {QStringLiteral("表示しない"), QStringLiteral("表示する")};
// An index into this list is cast straight to ecLegendPos, so the entries must keep that enum's
// order: entry 4, 下, is LegendBottom.
const QStringList Positions = {QStringLiteral("ユーザー定義"), QStringLiteral("左"), QStringLiteral("上"),
                               QStringLiteral("右"), QStringLiteral("下")};

// Grid rows, counted from 1 because row 0 is the grid's fixed row. The order has to match the Add
// calls in the constructor; a row added in one place alone would shift the later checks.
// Background is 9, which is why picking a colour is expected to report "2,9" (column, then row).
enum Row { LegendHeading = 1, Shown, Position, FrameHeading, Width, Point, Depth, Title, Background, Reset, Size };

struct DemoPage : SheetWindow
{
    // The row edits this very object, so it is a member that lives as long as the page, and the
    // test reads the result back from it.
    param::TDepthParam depth{QStringLiteral("depth")};

    DemoPage()
    {
        TBasicGraph &c = chart;
        // A depth of 100000 is shown as 1, so this one stands for 2.5.
        depth.value = TDepth(250000);
        sheet.AddNode(0, QStringLiteral("凡例"), 0xE0E0FF);
        sheet.AddBool(1, QStringLiteral("凡例を表示"), QStringLiteral("凡例を描くかどうか"), 0xFFFFFF, c.legend.show,
                      std::make_shared<QStringList>(YesNo));
        sheet.AddList(1, QStringLiteral("位置"), {}, 0xFFFFFF, [&c] { return int(c.legend.pos.value); },
                      [&c](int v) {
                          c.legend.pos.value = ecLegendPos(v);
                          return true;
                      },
                      &Positions, false);
        sheet.AddNode(0, QStringLiteral("枠"), 0xE0E0FF);
        sheet.AddInt(1, QStringLiteral("線の太さ"), {}, 0xFFFFFF, [&c] { return c.border_style.widthIndex; },
                     [&c](int v) {
                         c.border_style.widthIndex = v;
                         return v >= 0 && v <= 10;
                     },
                     NoValueInt);
        // The getter reads the point size while the setter goes through SetPoint, which also
        // brings the font's height into line; the test checks that height.
        sheet.AddFixFloat(1, QStringLiteral("表題の大きさ"), {}, 0xFFFFFF, [&c] { return c.title.font.point; },
                          [&c](TFixFloat v) {
                              c.title.font.SetPoint(v.AsDouble());
                              return true;
                          },
                          1, NoValueInt);
        // The limits are in stored units: 0 to 10000000 is the 0 to 100 the refusal message speaks
        // of.
        sheet.AddDepth(2, QStringLiteral("基準の深さ"), {}, 0xFFFFFF, depth, NoValueInt, 0, 10000000);
        sheet.AddFuncBool(1, QStringLiteral("表題"), {}, 0xFFFFFF, [&c] { return c.title.show.value; },
                          [&c](bool v) {
                              c.title.show.value = v;
                              return true;
                          },
                          &HideShow);
        // TColor keeps red in the lowest byte and blue in the highest, so picking QColor(0, 0,
        // 255) stores 0xFF0000. The sheet's basic colours are filled by the window's constructor
        // before this runs.
        sheet.AddColor(1, QStringLiteral("背景色"), {}, 0xD0FFD0, [&c] { return c.background_color.color; },
                       [&c](TColor v) {
                           c.background_color.color = v;
                           return true;
                       },
                       &sheet.basicColors());
        // Returning true reports a change, which is what makes the click notify the owner.
        sheet.AddButton(1, QStringLiteral("枠の既定値"), QStringLiteral("戻す"), 0xFFFFFF, [&c](TButtonDefine &) {
            c.border_style.widthIndex = 3;
            return true;
        });
        // With no setter and the last argument true the row is read-only; it just shows the
        // chart's width.
        AddIntDefine(sheet, QStringLiteral("幅 (0.01 mm)"), TBasicSettingSheet::IndentCaption(1, "幅 (0.01 mm)"),
                     {}, 0xFFFFFF, [&c] { return c.size.x; }, nullptr, NoValueInt, true);
        window.resize(260, 300);
        // Comes after the rows are added: no Refresh follows, yet the test reads cell texts
        // straight after construction.
        sheet.SetGraph(&chart, false);
    }

    // Takes the notifications since the last look.
    QStringList changes() { return std::exchange(notifications, {}); }
};

} // namespace

TEST(SettingSheetDemo, EveryKindOfEditChangesTheChartOnce)
{
    DemoPage page;
    TBasicGraph &chart = page.chart;
    // Size is the last row, so this also shows that the enum and the Add calls agree before later
    // steps rely on them.
    ASSERT_EQ(page.value(Size), QStringLiteral("10000"));

    page.enter(Width, QStringLiteral("5"));
    EXPECT_EQ(chart.border_style.widthIndex, 5);
    EXPECT_EQ(page.changes(), QStringList({"2,5"})) << "typing";

    page.enter(Point, QStringLiteral("14"));
    EXPECT_EQ(chart.title.font.height, PointsToHeight(14));
    EXPECT_EQ(page.changes().size(), 1);

    page.select(Position);
    page.grid->edit(page.grid->model()->index(Position, 2));
    auto *combo = qobject_cast<QComboBox *>(page.grid->inplaceEditor());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText(), QStringLiteral("右"));
    // One step down from 右, entry 3, to 下, entry 4.
    QTest::keyClick(combo, Qt::Key_Down);
    page.grid->hideInplaceEdit();
    EXPECT_EQ(chart.legend.pos.value, LegendBottom);
    EXPECT_EQ(page.value(Position), QStringLiteral("下"));
    EXPECT_EQ(page.changes(), QStringList({"2,3"})) << "choosing";

    page.doubleClick(Shown, 2);
    page.grid->hideInplaceEdit();
    EXPECT_TRUE(chart.legend.show.value);
    EXPECT_EQ(page.value(Shown), QStringLiteral("する"));
    EXPECT_EQ(page.changes(), QStringList({"2,2"})) << "double-clicking";

    page.select(Background);
    page.grid->edit(page.grid->model()->index(Background, 2));
    // Lets the palette popup open before it is looked up among the grid's children.
    QApplication::processEvents();
    auto *popup = page.grid->findChild<platform::ColorPalettePopup *>();
    ASSERT_NE(popup, nullptr);
    // indexOf gives -1 for a colour the palette lacks, so the index is checked before a swatch is
    // asked for.
    const int blue = int(page.grid->colorPicker().palette.indexOf(QColor(0, 0, 255)));
    ASSERT_GE(blue, 0);
    QTest::mouseRelease(popup, Qt::LeftButton, Qt::NoModifier, popup->swatchRect(blue).center());
    QApplication::processEvents();
    EXPECT_EQ(chart.background_color.color, 0xFF0000);
    EXPECT_EQ(page.grid->cellColor(Background, 2), QColor(0, 0, 255));
    EXPECT_EQ(page.changes(), QStringList({"2,9"})) << "picking a colour";

    // The grid's signal takes the row first, then the column, the reverse of a notification's
    // text. The width is 5 from the typing step, so going back to 3 is a visible change.
    emit page.grid->buttonClick(Reset, 2);
    EXPECT_EQ(chart.border_style.widthIndex, 3);
    EXPECT_EQ(page.changes().size(), 1) << "the button";

    platform::MessageRecorder messages;
    // 101 would be 10100000, above the row's limit of 10000000, so the depth stays as it was.
    page.enter(Depth, QStringLiteral("101"));
    EXPECT_EQ(page.depth.value.value, 250000) << "beyond the range";
    EXPECT_TRUE(page.changes().isEmpty());
    // A refusal's message is queued, and reaches the recorder once the event loop turns.
    QApplication::processEvents();
    EXPECT_EQ(messages.messages(), QStringList({"基準の深さには0から100までの数値を入力してください"}));

    page.select(Width);
    QApplication::processEvents();
    const QString folder = grundora::test::testOutputDir(QStringLiteral("graph_widgets"));
    // Saving an image does not create missing folders.
    QDir().mkpath(folder);
    EXPECT_TRUE(page.window.grab().save(folder + QStringLiteral("/settingsheet_demo.png")));
}
