#include "chartsheetwindow.h"

#include "document/widgets/particlesizecolorsetupdialog.h"

#include <QPushButton>

using grundora::test::ChartSheetWindow;
using namespace graph_::grundora_graph;

namespace {

// The particle-size colour dialog's runner for one test.
class DialogRunner
{
public:
    explicit DialogRunner(graph_::TParticleSizeColorDialogRunner runner)
        : mPrevious(graph_::SetParticleSizeColorDialogRunner(std::move(runner)))
    {
    }
    ~DialogRunner() { graph_::SetParticleSizeColorDialogRunner(std::move(mPrevious)); }

private:
    graph_::TParticleSizeColorDialogRunner mPrevious;
};

} // namespace

TEST(ChartSettingSheet, EachPageOnceWhateverTheTab)
{
    ChartSheetWindow w(3);
    EXPECT_EQ(w.grid->rowCount(), 1 + 11);
    EXPECT_EQ(w.grid->cellText(1, 1), "用紙");
    w.sheet.ShowPage(-1);
    EXPECT_EQ(w.grid->rowCount(), 1 + 11);
    w.sheet.ShowPage(1);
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
            w.sheet.SheetGetCellColor(2, row, background, font);
            const bool heading = item.kind() == zandrel::graph::ItemKindNode;
            EXPECT_EQ(background.isValid(), heading);
            EXPECT_EQ(w.grid->editorType(row, 2) == platform::GridEditor::None, heading);
        }
    }
}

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
    EXPECT_EQ(w.chart.e50.size.value, 180);
}

TEST(ChartSettingSheet, AFixedScaleOnlyAfterTheAutomaticOneIsOff)
{
    ChartSheetWindow w(0);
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
    for (const char *refused : {"0", "-5"}) {
        w.enter(scale, refused);
        EXPECT_EQ(w.value(scale), "200") << refused;
    }
    EXPECT_EQ(w.chart.scale.value, 200);
    EXPECT_EQ(w.notifications.size(), 2);
}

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

TEST(ChartSettingSheet, PressureDecimalsFollowOnlyTheNextPage)
{
    ChartSheetWindow w(2);
    const auto maximum = [&w] { return w.grid->displayText(w.gridRow({"地中圧力", "最大値"}), 2); };
    EXPECT_EQ(maximum(), "0.500");

    w.chart.pressure_unit.value = zandrel::PressureKiloNewton;
    EXPECT_EQ(maximum(), "0.500") << "the page is not built again";
    w.sheet.SetPressureDecimals(w.chart.pressure_unit.value);
    w.sheet.ShowPage(2);
    EXPECT_EQ(maximum(), "500");
    w.enter(w.gridRow({"地中圧力", "最大値"}), "250");
    EXPECT_EQ(w.chart.FindColumn(ColumnPressure, true)->param1.max.value, 250);
}

TEST(ChartSettingSheet, HidingAColumnShowsOnTheRebuiltPage)
{
    ChartSheetWindow w(1);
    w.doubleClick(w.gridRow({"試料番号"}), 2);
    EXPECT_FALSE(w.chart.FindColumn(ColumnSampleId, true)->show.value);
    EXPECT_EQ(w.notifications.size(), 1);
    EXPECT_EQ(w.value(w.gridRow({"試料番号", "幅"})), "800") << "not rebuilt by an edit";
    w.sheet.ShowPage(1);
    EXPECT_EQ(w.value(w.gridRow({"試料番号", "幅"})), "");
}

TEST(ChartSettingSheet, TheColourButtonNotifiesOnlyAChange)
{
    ChartSheetWindow w(2);
    const int button = w.gridRow({"粒度組成", "背景色設定"});
    ASSERT_TRUE(w.grid->hasButton(button, 2));
    QWidget *owner = nullptr;
    {
        DialogRunner cancel([&owner](graph_::TParticleSizeColorSetupDialog &dialog) {
            owner = dialog.parentWidget();
            dialog.cancelButton().click();
            return dialog.result();
        });
        emit w.grid->buttonClick(button, 2);
    }
    EXPECT_EQ(owner, &w.window);
    {
        DialogRunner unchanged([](graph_::TParticleSizeColorSetupDialog &dialog) {
            dialog.okButton().click();
            return dialog.result();
        });
        emit w.grid->buttonClick(button, 2);
    }
    EXPECT_TRUE(w.notifications.isEmpty());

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
