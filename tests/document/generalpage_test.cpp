/*
 * Checks the setting page that tab 0 shows by driving its rows: enter offers a text to the row
 * found by its labels, text reads the row back, and RefusalMessage gives the reason for a refusal.
 * The results are then checked on the chart itself, which the rows write to. The fixture's tests
 * start with the page already shown and rely on the chart's initial values, above all an automatic
 * scale and a stored scale of 100. The last tests cover pages and rows without a chart.
 */
#include "settingpagetestsupport.h"

#include "chart/grundoragraph.h"
#include "foundation/values/depth.h"

using grundora::test::SettingPageTest;
using namespace graph_::grundora_graph;

namespace {

class GeneralPage : public SettingPageTest
{
protected:
    GeneralPage() { show(0); }
};

TEST_F(GeneralPage, RowsInOrder)
{
    // Each line is label, row kind, value, description and colour; the two leading spaces mark a
    // row below a node. The values are the initial ones the other tests start from.
    const QStringList expected = {
        "用紙|node|-||#548dd4",
        "  用紙幅|list|A4|用紙の幅を指定します|#c2ceda",
        "尺度|node|-||#c3d69b",
        "  自動尺度|list|する|定形用紙のサイズに合わせて尺度を自動で調整します|#ebf1dd",
        "  尺度|int|100|尺度を指定します。自動尺度を設定している場合は無効です|#ebf1dd",
        "標題|node|-||#d99694",
        "  業務名・期間|list|する|業務名・調査期間を表示するか設定します|#f2dcdb",
        "  元号表示|list|する|調査期間を元号表示するか設定します|#f2dcdb",
        "  罫線間隔|float|1.00|水平罫線の表示間隔をm単位で指定します|#fac08f",
        "  記号サイズ|int|150|記号のサイズを指定します|#c4bd97",
        "  ページ番号|list|表示しない|ページ番号を印刷するか設定します|#ccc1d9",
    };
    EXPECT_EQ(dump(), expected);
}

TEST_F(GeneralPage, TabsOutsideTheOthersShowTheGeneralPage)
{
    const QStringList general = dump();
    for (const int tab : {3, -1, INT_MIN}) {
        show(tab);
        EXPECT_EQ(dump(), general) << tab;
    }
}

// The row shows the scale the chart is drawn at; the survey keeps its own, so a drawing changes nothing it saves.
TEST_F(GeneralPage, AnAutomaticScaleShowsTheDrawnScaleAndKeepsTheStoredOne)
{
    // Laying out 25 m makes the automatic scale pick 150 while the stored 100 stays; with the
    // automatic scale off the row goes back to showing the stored 100.
    chart.Layout(zandrel::TDepth(25.0), 29700);
    show(0);
    EXPECT_EQ(text({"尺度", "尺度"}), "150");
    EXPECT_EQ(chart.scale.value, 100);

    ASSERT_TRUE(enter({"自動尺度"}, "しない"));
    show(0);
    EXPECT_EQ(text({"尺度", "尺度"}), "100");
}

TEST_F(GeneralPage, AScaleIsTakenOnlyWhenFixedAndAtLeastOne)
{
    EXPECT_FALSE(enter({"尺度", "尺度"}, "200")) << "automatic";
    EXPECT_EQ(chart.scale.value, 100);

    ASSERT_TRUE(enter({"自動尺度"}, "しない"));
    EXPECT_FALSE(chart.auto_scale.value);
    EXPECT_TRUE(enter({"尺度", "尺度"}, "200"));
    EXPECT_EQ(chart.scale.value, 200);
    EXPECT_EQ(text({"尺度", "尺度"}), "200");

    for (const char *refused : {"0", "-5", "-2147483647", "1/200", "abc", ""}) {
        EXPECT_FALSE(enter({"尺度", "尺度"}, refused)) << refused;
        EXPECT_EQ(chart.scale.value, 200) << refused;
    }
    EXPECT_TRUE(enter({"尺度", "尺度"}, " 1 "));
    EXPECT_EQ(chart.scale.value, 1);
}

TEST_F(GeneralPage, A3RescalesTheColumnWidthsAtOnce)
{
    ASSERT_TRUE(enter({"用紙幅"}, "A3"));
    EXPECT_TRUE(chart.paper_size_a3.value);
    EXPECT_EQ(chart.FindColumn(ColumnScale, true)->width.value, 890) << "600 x 27000 / 18200";
    // This column checks the rounding: cutting 1186.8 would give 1186, whereas the 890.1 of the
    // column above becomes 890 either way.
    EXPECT_EQ(chart.FindColumn(ColumnSampleId, true)->width.value, 1187) << "1186.8 rounded";
    EXPECT_EQ(text({"用紙幅"}), "A3");

    ASSERT_TRUE(enter({"用紙幅"}, "A4"));
    EXPECT_FALSE(chart.paper_size_a3.value);
    // The way back starts from the rounded 890, not from a kept 600, so rounding to the nearest is
    // what stops the width from shrinking to 599.
    EXPECT_EQ(chart.FindColumn(ColumnScale, true)->width.value, 600) << "890 x 18200 / 27000 = 599.9, rounded";
}

TEST_F(GeneralPage, PageNumbersShowAndStoreTheirFlag)
{
    chart.show_number.value = true;
    EXPECT_EQ(text({"ページ番号"}), "表示する");
    ASSERT_TRUE(enter({"ページ番号"}, "表示しない"));
    EXPECT_FALSE(chart.show_number.value);
    EXPECT_FALSE(enter({"ページ番号"}, "しない")) << "not an entry of this row";
    EXPECT_FALSE(chart.show_number.value);
}

TEST_F(GeneralPage, TitleFlagsAreStoredDirectly)
{
    ASSERT_TRUE(enter({"業務名・期間"}, "しない"));
    ASSERT_TRUE(enter({"元号表示"}, "しない"));
    EXPECT_FALSE(chart.show_subject.value);
    EXPECT_FALSE(chart.gengo.value);
    EXPECT_TRUE(chart.auto_scale.value);
}

// An interval is a depth of two decimals, more than 0: what is typed is held as typed or refused with the row's
// message, never rounded.
TEST_F(GeneralPage, TheRuledLineIntervalTakesAPositiveDepthOfTwoDecimals)
{
    const struct
    {
        const char *text;
        // In units of 1/100000 m, so 2.5 is 250000. 0 can mark a refusal because a depth of 0 is
        // itself refused. The highest depth of two decimals that fits in qint32 is 21474.83,
        // stored as 2147483000; 21474.84 would need 2147484000, above 2147483647.
        qint32 stored; // 0: refused, with the message
        const char *message;
    } cases[] = {{"2.5", 250000, ""},
                 {"1.00", 100000, ""},
                 {"2.5e1", 2500000, ""},
                 {"０.５", 50000, ""},
                 {"21474.83", 2147483000, ""},
                 {"0", 0, "罫線間隔には0より大きい数値を入力してください"},
                 {"-1.5", 0, "罫線間隔には0より大きい数値を入力してください"},
                 {"", 0, "罫線間隔に入力できる数値ではありません"},
                 {"  ", 0, "罫線間隔に入力できる数値ではありません"},
                 {"x", 0, "罫線間隔に入力できる数値ではありません"},
                 {"3.999", 0, "罫線間隔には小数第2位までの数値を入力してください"},
                 {"1.005", 0, "罫線間隔には小数第2位までの数値を入力してください"},
                 {"1.0049", 0, "罫線間隔には小数第2位までの数値を入力してください"},
                 {"1e-3", 0, "罫線間隔には小数第2位までの数値を入力してください"},
                 {"21474.84", 0, "罫線間隔には21474.8364以下の数値を入力してください"}};
    for (const auto &c : cases) {
        const bool taken = c.stored != 0;
        EXPECT_EQ(enter({"罫線間隔"}, c.text), taken) << c.text;
        EXPECT_EQ(chart.scale_step.value.value, taken ? c.stored : 250000) << c.text;
        if (taken) {
            // Read back as a depth and not compared as text, since 2.5e1 or full-width digits need
            // not be shown as typed.
            EXPECT_EQ(zandrel::TDepth(text({"罫線間隔"})).value, c.stored) << "shown as held: " << c.text;
        } else {
            EXPECT_EQ(row({"罫線間隔"})->RefusalMessage(QString::fromUtf8(c.text)), QString::fromUtf8(c.message))
                << c.text;
        }
        // Puts 2.5 back after each case, which is the 250000 a refused entry must leave untouched.
        chart.scale_step.value = zandrel::TDepth(250000);
    }
    // A depth a file holds with more decimals shows them all and is kept.
    chart.scale_step.value = zandrel::TDepth(399900);
    // The same 3.999 is refused above when typed; the limit of two decimals binds the entry, not
    // the value held.
    EXPECT_EQ(text({"罫線間隔"}), "3.999");
}

TEST_F(GeneralPage, ARefusedScaleSaysWhy)
{
    const auto message = [this] { return row({"尺度", "尺度"})->RefusalMessage(); };
    EXPECT_EQ(message(), "自動尺度を設定している場合は尺度を入力できません");
    // The reason depends on the chart at the moment of asking: the flag is set straight in the
    // chart, without showing the page again, and the message changes.
    chart.auto_scale.value = false;
    EXPECT_EQ(message(), "尺度に入力できる数値ではありません");
    EXPECT_EQ(row({"尺度", "尺度"})->RefusalMessage("0"), "尺度には1以上の数値を入力してください");
    EXPECT_EQ(row({"尺度", "尺度"})->RefusalMessage("1.5"), "尺度には整数を入力してください");
    EXPECT_EQ(row({"記号サイズ"})->RefusalMessage(), "記号サイズに入力できる数値ではありません");
    EXPECT_EQ(row({"記号サイズ"})->RefusalMessage("-1"), "記号サイズには0以上の数値を入力してください");
    EXPECT_EQ(row({"記号サイズ"})->RefusalMessage("3000000000"),
              "記号サイズには2147483647以下の数値を入力してください");
    EXPECT_EQ(row({"自動尺度"})->RefusalMessage(), "") << "a choice is never typed";
}

TEST_F(GeneralPage, TheSymbolSizeReachesEverySymbolAndIsNeverNegative)
{
    ASSERT_TRUE(enter({"記号サイズ"}, "200"));
    EXPECT_EQ(chart.symbol_size.value, 200);
    EXPECT_EQ(chart.liquid_limit.size.value, 200);
    EXPECT_EQ(chart.permeability_estimate.size.value, 200);

    EXPECT_FALSE(enter({"記号サイズ"}, "-1"));
    EXPECT_EQ(chart.symbol_size.value, 200);
    EXPECT_EQ(chart.e50.size.value, 200);
    EXPECT_TRUE(enter({"記号サイズ"}, "0"));
    EXPECT_EQ(chart.e50.size.value, 0);
}

TEST(SettingPages, NoChartNoRows)
{
    grundora::test::PlainSettingSheet sheet;
    graph_::TGrundoraGraphSettingPages pages(sheet);
    for (const int tab : {0, 1, 2})
        pages.BuildPage(tab);
    EXPECT_TRUE(sheet.items().empty());
}

// The rows stay after the host has let the chart go (until the next page is shown): they then read nothing and
// refuse every value.
TEST_F(GeneralPage, RowsWithoutTheirChartRefuseEverything)
{
    show(1);
    sheet.attachGraph(nullptr);
    EXPECT_EQ(text({"試料番号", "幅"}), "");
    // Without a chart a number row reads as empty, but a list row still shows one of its entries.
    EXPECT_EQ(text({"試料番号"}), "表示しない");
    EXPECT_FALSE(enter({"透水係数", "罫線の数"}, "2"));
    show(2);
    EXPECT_TRUE(sheet.items().empty());
    sheet.attachGraph(&chart);
    show(0);
    sheet.attachGraph(nullptr);
    EXPECT_FALSE(enter({"尺度", "尺度"}, "200"));
    // The scale alone would prove little, as the automatic scale refuses 200 anyway; a symbol size
    // of 10 is otherwise accepted, so its refusal comes from the detached chart.
    EXPECT_FALSE(enter({"記号サイズ"}, "10"));
    EXPECT_EQ(chart.symbol_size.value, 150);
}

} // namespace
