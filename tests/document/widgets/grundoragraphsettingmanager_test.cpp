/*
 * Drives the chart settings sheet through its grid and checks three things together: what the
 * chart holds, what the cell shows, and whether a change was notified. Each test builds its own
 * ChartSheetWindow, which binds a default chart, shows a page and then clears the notifications,
 * so counts start at zero. Rows are looked up by caption path with gridRow, then typed into,
 * pasted into, double-clicked or pressed. ShowPage builds the rows anew, so a value set directly
 * on the chart may not show until the page is shown again.
 */
#include "chartsheetwindow.h"

#include "document/widgets/particlesizecolorsetupdialog.h"
#include "platform/messages.h"

#include <QPushButton>

using grundora::test::ChartSheetWindow;
using namespace graph_::grundora_graph;

namespace {

// The particle-size colour dialog's runner for one test.
class DialogRunner
{
public:
    // Setting a runner returns the one it replaces, which is kept for the destructor to put back.
    explicit DialogRunner(graph_::TParticleSizeColorDialogRunner runner)
        : mPrevious(graph_::SetParticleSizeColorDialogRunner(std::move(runner)))
    {
    }
    // Restores the earlier runner at the end of the scope, so a dialog opened later does not run
    // through a lambda whose captures are gone.
    ~DialogRunner() { graph_::SetParticleSizeColorDialogRunner(std::move(mPrevious)); }

private:
    graph_::TParticleSizeColorDialogRunner mPrevious;
};

} // namespace

// Showing a page replaces the rows of the one before; it must not add to them. Tabs outside 0 to 2
// still give a page.
TEST(ChartSettingSheet, EachPageOnceWhateverTheTab)
{
    ChartSheetWindow w(3);
    EXPECT_EQ(w.grid->rowCount(), 1 + 11);
    EXPECT_EQ(w.grid->cellText(1, 1), "用紙");
    w.sheet.ShowPage(-1);
    EXPECT_EQ(w.grid->rowCount(), 1 + 11);
    w.sheet.ShowPage(1);
    // Shown twice on purpose: rows that were added instead of replaced would make 96 items, not
    // 48. The grid has one more row than the sheet has items, for its header.
    w.sheet.ShowPage(1);
    EXPECT_EQ(w.sheet.items().size(), 48u);
    EXPECT_EQ(w.grid->rowCount(), 1 + 48);
    EXPECT_EQ(w.value(w.gridRow({"試料番号"})), "表示する");
    EXPECT_EQ(w.grid->currentRow(), 1) << "the first value is selected";
    EXPECT_TRUE(w.notifications.isEmpty());
}

// Headings are the sheet's read-only rows, and only they are silver.
TEST(ChartSettingSheet, EveryValueCellIsEditableAndNoneIsSilver)
{
    ChartSheetWindow w(0);
    for (const int tab : {0, 1, 2}) {
        w.sheet.ShowPage(tab);
        for (int row = 1; row < w.grid->rowCount(); ++row) {
            const auto &item = *w.sheet.items()[std::size_t(row - 1)];
            SCOPED_TRACE(item.caption().toStdString());
            QColor background;
            QFont font;
            // A default QColor is invalid, and it stays so unless the sheet sets a colour. That is
            // how a row without a background of its own is told from a heading.
            w.sheet.SheetGetCellColor(2, row, background, font);
            const bool heading = item.kind() == zandrel::graph::ItemKindNode;
            EXPECT_EQ(background.isValid(), heading);
            EXPECT_EQ(w.grid->editorType(row, 2) == platform::GridEditor::None, heading);
        }
    }
}

// One notification at the end covers all four entries: " 150 " is the held value with spaces
// around it, "abc" and "-1" are refused, and only "180" changes the chart.
TEST(ChartSettingSheet, TheSameTextIsNoChangeAndLettersAreNoInteger)
{
    ChartSheetWindow w(0);
    const int symbolSize = w.gridRow({"記号サイズ"});
    w.enter(symbolSize, " 150 ");
    EXPECT_TRUE(w.notifications.isEmpty());
    w.enter(symbolSize, "abc");
    EXPECT_TRUE(w.notifications.isEmpty());
    EXPECT_EQ(w.value(symbolSize), "150");
    EXPECT_EQ(w.chart.symbol_size.value, 150);
    w.enter(symbolSize, "-1");
    EXPECT_EQ(w.value(symbolSize), "150") << "no negative size";
    w.enter(symbolSize, "180");
    EXPECT_EQ(w.notifications.size(), 1);
    // The size of e50 must follow the symbol size, so the new value is looked for there as well.
    EXPECT_EQ(w.chart.e50.size.value, 180);
}

// While the automatic scale is on, a typed scale is dropped without a notification. Turning it off
// is a change in itself, so the accepted 200 brings the count to two.
TEST(ChartSettingSheet, AFixedScaleOnlyAfterTheAutomaticOneIsOff)
{
    ChartSheetWindow w(0);
    // The heading and the number row under it share a caption. The path names it twice because the
    // second search starts after the row found by the first.
    const int scale = w.gridRow({"尺度", "尺度"});
    w.enter(scale, "200");
    EXPECT_EQ(w.value(scale), "100");
    EXPECT_EQ(w.chart.scale.value, 100);
    EXPECT_TRUE(w.notifications.isEmpty());

    w.doubleClick(w.gridRow({"自動尺度"}), 2);
    EXPECT_EQ(w.value(w.gridRow({"自動尺度"})), "しない");
    EXPECT_FALSE(w.chart.auto_scale.value);
    ASSERT_EQ(w.notifications.size(), 1);

    w.enter(scale, "200");
    EXPECT_EQ(w.chart.scale.value, 200);
    EXPECT_EQ(w.notifications.size(), 2);
    w.select(w.gridRow({"記号サイズ"}));
    // A scale has to be at least 1, so zero is refused like a negative number. The held 200 and
    // the count of two both stay.
    for (const char *refused : {"0", "-5"}) {
        w.enter(scale, refused);
        EXPECT_EQ(w.value(scale), "200") << refused;
    }
    EXPECT_EQ(w.chart.scale.value, 200);
    EXPECT_EQ(w.notifications.size(), 2);
}

// The size and origin are copied before the fit and compared after it, with a view whose shape is
// unlike the paper's. The fit has to report success and still count as no change of the settings.
TEST(ChartSettingSheet, FittingToTheViewLeavesThePaperAlone)
{
    ChartSheetWindow w(0);
    w.chart.Layout(zandrel::TDepth(1230000), 29700);
    const QPoint size(w.chart.size.x, w.chart.size.y);
    const QPoint origin(w.chart.graph_org.x, w.chart.graph_org.y);
    QWidget view;
    view.resize(123, 45);
    w.sheet.SetViewControl(&view, true);
    w.sheet.SetGraph(&w.chart, true);
    EXPECT_TRUE(w.sheet.FitGraphToView());
    EXPECT_EQ(QPoint(w.chart.size.x, w.chart.size.y), size);
    EXPECT_EQ(QPoint(w.chart.graph_org.x, w.chart.graph_org.y), origin);
    EXPECT_EQ(w.chart.BodyHeight(), 13000);
    EXPECT_TRUE(w.notifications.isEmpty());
}

// The decimals of the pressure rows are fixed when the page is built. After a change of unit,
// SetPressureDecimals has to come before ShowPage, or the page is built with the old number of
// decimals.
TEST(ChartSettingSheet, PressureDecimalsFollowOnlyTheNextPage)
{
    ChartSheetWindow w(2);
    // Looks the row up on each call, since the page is built again between calls.
    const auto maximum = [&w] { return w.grid->displayText(w.gridRow({"地中圧力", "最大値"}), 2); };
    EXPECT_EQ(maximum(), "0.500");

    w.chart.pressure_unit.value = zandrel::PressureKiloNewton;
    EXPECT_EQ(maximum(), "0.500") << "the page is not built again";
    w.sheet.SetPressureDecimals(w.chart.pressure_unit.value);
    w.sheet.ShowPage(2);
    EXPECT_EQ(maximum(), "500");
    w.enter(w.gridRow({"地中圧力", "最大値"}), "250");
    // With the new unit in force, the typed 250 is held as 250, with no conversion back to the
    // earlier unit.
    EXPECT_EQ(w.chart.FindColumn(ColumnPressure, true)->param1.max.value, 250);
}

// Hiding a column changes only its show flag. Its width row remains on the page, before and after
// a rebuild, and keeps 800.
TEST(ChartSettingSheet, HidingAColumnShowsOnTheRebuiltPage)
{
    ChartSheetWindow w(1);
    w.doubleClick(w.gridRow({"試料番号"}), 2);
    EXPECT_FALSE(w.chart.FindColumn(ColumnSampleId, true)->show.value);
    EXPECT_EQ(w.notifications.size(), 1);
    EXPECT_EQ(w.value(w.gridRow({"試料番号", "幅"})), "800") << "not rebuilt by an edit";
    w.sheet.ShowPage(1);
    EXPECT_EQ(w.value(w.gridRow({"試料番号", "幅"})), "800") << "the width the hidden column keeps for when it shows";
}

TEST(ChartSettingSheet, TheColourButtonNotifiesOnlyAChange)
{
    ChartSheetWindow w(2);
    const int button = w.gridRow({"粒度組成", "背景色設定"});
    ASSERT_TRUE(w.grid->hasButton(button, 2));
    QWidget *owner = nullptr;
    {
        // Each runner clicks the dialog's own buttons and returns its result, so no one has to
        // answer it. This one also notes the parent, which must be the sheet's window. The block
        // ends the runner before the next one is set.
        DialogRunner cancel([&owner](graph_::TParticleSizeColorSetupDialog &dialog) {
            owner = dialog.parentWidget();
            dialog.cancelButton().click();
            return dialog.result();
        });
        emit w.grid->buttonClick(button, 2);
    }
    EXPECT_EQ(owner, &w.window);
    {
        // OK with nothing altered must stay as silent as Cancel.
        DialogRunner unchanged([](graph_::TParticleSizeColorSetupDialog &dialog) {
            dialog.okButton().click();
            return dialog.result();
        });
        emit w.grid->buttonClick(button, 2);
    }
    EXPECT_TRUE(w.notifications.isEmpty());

    // Moves one colour off its default first. Without this the reset below would give back the
    // colours already held, and there would be no change to notify. The colours are set on the
    // chart directly, which leaves the count at zero.
    std::vector<TColor> colors;
    w.chart.GetParticleSizeColors(colors);
    colors[9] = 0x112233;
    w.chart.SetParticleSizeColors(colors);
    {
        DialogRunner reset([](graph_::TParticleSizeColorSetupDialog &dialog) {
            dialog.initButton().click();
            dialog.okButton().click();
            return dialog.result();
        });
        emit w.grid->buttonClick(button, 2);
    }
    EXPECT_EQ(w.notifications.size(), 1);
    std::vector<TColor> defaults;
    graph_::SetDefaultParticleSizeColors(defaults);
    w.chart.GetParticleSizeColors(colors);
    EXPECT_EQ(colors, defaults);
}

// Every number field of the three pages, typed and left by Return: the cell shows what the chart holds, and a text
// it cannot hold is told in the main window's words (or why the scale takes none) while the cell keeps the value.
TEST(ChartSettingSheet, AfterReturnEachNumberFieldShowsWhatTheChartHolds)
{
    struct Case
    {
        const char *name;
        int tab;
        QStringList path;
        bool fixedScale; // 自動尺度 off before typing
        const char *typed;
        // Null means the cell keeps the value it had before typing, for rows whose default is not
        // spelled out here.
        const char *shown;
        // Null means the entry is accepted and no message may appear.
        const char *message;
    };
    // A number with too many decimals is refused, never rounded: "3.999" leaves the interval at
    // 1.00, not 4.00. Other spellings of a valid number are accepted and shown in the field's own
    // form, so "2.5E-1" becomes 0.25 and "2e1" becomes 20.0.
    const Case cases[] = {
        {"scale_while_automatic", 0, {"尺度", "尺度"}, false, "250", "100",
         "自動尺度を設定している場合は尺度を入力できません"},
        {"scale_fixed", 0, {"尺度", "尺度"}, true, "250", "250", nullptr},
        {"scale_fixed_zero", 0, {"尺度", "尺度"}, true, "0", "100", "尺度には1以上の数値を入力してください"},
        {"scale_fixed_two_signs", 0, {"尺度", "尺度"}, true, "+-2", "100", "尺度に入力できる数値ではありません"},
        {"interval_third_decimal", 0, {"罫線間隔"}, false, "3.999", "1.00",
         "罫線間隔には小数第2位までの数値を入力してください"},
        {"interval_negative", 0, {"罫線間隔"}, false, "-1.5", "1.00", "罫線間隔には0より大きい数値を入力してください"},
        {"interval_exponent", 0, {"罫線間隔"}, false, "2.5E-1", "0.25", nullptr},
        {"interval_two_points", 0, {"罫線間隔"}, false, "1.2.3", "1.00", "罫線間隔に入力できる数値ではありません"},
        {"interval_empty", 0, {"罫線間隔"}, false, "", "1.00", "罫線間隔に入力できる数値ではありません"},
        {"symbol_size_leading_zero", 0, {"記号サイズ"}, false, "0180", "180", nullptr},
        {"symbol_size_negative", 0, {"記号サイズ"}, false, "-1", "150", "記号サイズには0以上の数値を入力してください"},
        {"width_with_two_signs", 1, {"試料番号", "幅"}, false, "85-0", "800",
         "試料番号の幅に入力できる数値ではありません"},
        {"line_count_leading_zero", 1, {"液塑性・自然含水比", "罫線の数"}, false, "04", "4", nullptr},
        {"density_scale_second_decimal", 2, {"密度", "最大値"}, false, "100.55", "2.8",
         "密度の最大値には小数第1位までの数値を入力してください"},
        {"density_scale_exponent", 2, {"密度", "最大値"}, false, "2e1", "20.0", nullptr},
        {"density_minimum_above_the_maximum", 2, {"密度", "最小値"}, false, "120", "1.2",
         "密度の最小値には最大値より小さい数値を入力してください"},
        {"density_maximum_equal_to_the_minimum", 2, {"密度", "最大値"}, false, "1.2", "2.8",
         "密度の最大値には最小値より大きい数値を入力してください"},
        {"pressure_scale_fourth_decimal", 2, {"地中圧力", "最大値"}, false, "12.34567", "0.500",
         "地中圧力の最大値には小数第3位までの数値を入力してください"},
        {"permeability_exponent_with_two_signs", 2, {"透水係数", "最小値(指数E?)"}, false, "-7-5", nullptr,
         "透水係数の最小値に入力できる数値ではありません"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each case, so a value accepted in one cannot become the starting value
        // of the next.
        ChartSheetWindow w(c.tab);
        w.chart.auto_scale.value = !c.fixedScale;
        const int row = w.gridRow(c.path);
        // gridRow gives -1 for a path that leads nowhere. Stopping here keeps a misspelt caption
        // from being used as a row.
        ASSERT_GT(row, 0);
        const QString before = w.value(row);
        platform::MessageRecorder messages;
        w.typeAndReturn(row, QString::fromUtf8(c.typed));
        EXPECT_EQ(w.value(row), c.shown ? QString::fromUtf8(c.shown) : before);
        EXPECT_EQ(w.grid->displayText(row, 2), w.value(row)) << "no number format adds or drops a digit";
        // Taking off the fixed rows undoes what gridRow added and leads back to the item behind
        // the cell.
        EXPECT_EQ(w.sheet.items()[std::size_t(row - w.grid->fixedRows())]->GetText(), w.value(row))
            << "the cell shows what the chart holds";
        EXPECT_EQ(messages.messages(), c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList());
        // The value held written anew ("04" for 4) is no change of the chart.
        EXPECT_EQ(w.notifications.size(), c.message || w.value(row) == before ? 0 : 1);
    }
}

// Letters pasted into a number cell are told as typed ones are.
TEST(ChartSettingSheet, APastedTextThatIsNoNumberIsTold)
{
    ChartSheetWindow w(0);
    const int interval = w.gridRow({"罫線間隔"});
    platform::MessageRecorder messages;
    w.pasteByKeys(interval, QStringLiteral("abc"));
    EXPECT_EQ(w.value(interval), "1.00");
    // The step is held in units of 1/100000, so 100000 is the 1.00 in the cell. Checking it shows
    // that the paste did not reach the chart either.
    EXPECT_EQ(w.chart.scale_step.value.value, 100000);
    EXPECT_EQ(messages.messages(), QStringList({"罫線間隔に入力できる数値ではありません"}));
    EXPECT_TRUE(w.notifications.isEmpty());

    messages.clear();
    w.pasteByKeys(interval, QStringLiteral("1.005"));
    EXPECT_EQ(w.value(interval), "1.00") << "a pasted number is refused by its decimals, as a typed one is";
    EXPECT_EQ(messages.messages(), QStringList({"罫線間隔には小数第2位までの数値を入力してください"}));
    EXPECT_TRUE(w.notifications.isEmpty());

    messages.clear();
    w.pasteByKeys(interval, QStringLiteral("1.25"));
    EXPECT_EQ(w.value(interval), "1.25");
    EXPECT_TRUE(messages.messages().isEmpty());
    // One in total for the three pastes, as the two refused ones added none.
    EXPECT_EQ(w.notifications.size(), 1);
}
