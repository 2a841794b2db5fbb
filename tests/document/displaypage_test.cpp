/*
 * Checks a settings page by acting as its user: a row is found by the captions of its group and
 * itself, read as text or typed into, and the effect is looked up in the chart's columns and pens.
 * Rows read the chart as it stands, so a test may also change a column directly and read the row
 * without building the page again. Calling show builds the page's rows anew from the chart, which
 * two tests do after the chart's set of columns has changed.
 */
#include "settingpagetestsupport.h"

#include "chart/grundoragraph.h"
#include "draw/penset.h"
#include "graph/valuedefine.h"

#include <algorithm>

using grundora::test::SettingPageTest;
using namespace graph_::grundora_graph;

namespace {

class DisplayPage : public SettingPageTest
{
protected:
    // GoogleTest makes a new fixture object for each test, so the rows of tab 1 are in place
    // before a test body runs.
    DisplayPage() { show(1); }

    // The type must have a column in the chart, since the result is dereferenced as it comes;
    // tests that expect none call FindColumn themselves. A hidden column is found too.
    TColumn &column(ecColumnType type) { return *chart.FindColumn(type, true); }
    TColumn &layerNames() { return column(ColumnLayerName); }
    // Drops every column of the type from the chart.
    void dropColumns(ecColumnType type)
    {
        std::erase_if(chart.columns, [type](const auto &c) { return c->param1.type.value == type; });
    }
};

// Widths are whole hundredths of a millimetre, as the hint tells the user: 600 is 6 mm.
const QString WidthHint = QStringLiteral("項目の幅を1/100mm単位で指定します");

TEST_F(DisplayPage, RowsInOrder)
{
    // A dumped row reads caption, kind, value, hint and colour, parted by bars, and two leading
    // spaces mark each level below the group. A node has "-" for its value and an empty hint.
    const QString show = "|list|表示する|欄を表示するか設定します|";
    const QString hidden = "|list|表示しない|欄を表示するか設定します|";
    // arg fills the lowest marker left, so the first call must give the width and the second the
    // colour.
    const QString width = "  幅|int|%1|" + WidthHint + "|%2";
    // The ruled-line rows of a group in its second and third colours, with a count when given one.
    const auto ruled = [](const QString &rowColor, const QString &lineColor, const QString &count = QString()) {
        QStringList rows = {"  罫線|node|-||" + rowColor, "    線色|color|$808080|罫線の色を指定します|" + lineColor,
                            "  線種|list|破線|罫線の線種を指定します|" + lineColor};
        // Only a null string leaves the count row out, which is how the N value group gets three
        // ruled-line rows and the others four.
        if (!count.isNull())
            rows << "  罫線の数|int|" + count + "|縦罫線の本数(左右端を除く)を指定します|" + lineColor;
        return rows;
    };
    QStringList expected = {
        "深度|node|-||#548dd4",
        width.arg(600).arg("#c2ceda"),
        "孔内水位|list|右端|水位の表示欄を設定します|#c3d69b",
        width.arg(500).arg("#ebf1dd"),
        "土質模様|node|-||#d99694",
        width.arg(800).arg("#f2dcdb"),
        "現場土質名|node|-||#fac08f",
        "  幅|node|-||#fdeada",
        "地盤材料の工学的分類" + show + "#b2a2c7",
        width.arg(1000).arg("#e5e0ec"),
        "試料番号" + show + "#92cddc",
        width.arg(800).arg("#dbeef3"),
    };
    expected << "粒度・N値" + show + "#938953" << width.arg(2500).arg("#c4bd97") << ruled("#c4bd97", "#ddd9c3");
    expected << "液塑性・自然含水比" + show + "#548dd4" << width.arg(3000).arg("#8db3e2")
             << ruled("#8db3e2", "#c2ceda", "4");
    expected << "密度・間隙比" + show + "#c3d69b" << width.arg(2500).arg("#d7e3bc") << ruled("#d7e3bc", "#ebf1dd", "3");
    expected << "地中圧力・圧縮指数" + show + "#d99694"
             << "  一軸と圧密を別に表示|list|しない|一軸圧縮試験関係と圧密試験関係は別の欄で表示するか設定します|#e5b9b7"
             << width.arg(3000).arg("#e5b9b7") << ruled("#e5b9b7", "#f2dcdb", "4");
    expected << "せん断抵抗角・粘着力" + show + "#fac08f" << width.arg(2500).arg("#fbd5b5")
             << ruled("#fbd5b5", "#fdeada", "4");
    // A hidden column shows the width it keeps for when it shows.
    expected << "透水係数" + hidden + "#bfbfbf" << width.arg(2500).arg("#d8d8d8") << ruled("#d8d8d8", "#f2f2f2", "3");
    EXPECT_EQ(dump(), expected);
    // The first six groups have 12 rows, the N value group 5, the pressure group 7 with its extra
    // choice, and the other four groups 6 each: 12 + 5 + 7 + 24 = 48.
    EXPECT_EQ(sheet.items().size(), 48u);
}

// Every group has a 幅 and most a 罫線の数, and every scale a 最小値 and a 最大値: a message names its row with its
// group, so that the user can tell which one it is about; no two number rows of the three pages share a name.
TEST_F(DisplayPage, EveryNumberRowIsNamedApartInItsMessages)
{
    // Three different refusals: a fraction where a whole number is due, text that is no number,
    // and a number below the least allowed.
    EXPECT_EQ(row({"深度", "幅"})->RefusalMessage("12.5"), "深度の幅には整数を入力してください");
    EXPECT_EQ(row({"試料番号", "幅"})->RefusalMessage("x"), "試料番号の幅に入力できる数値ではありません");
    EXPECT_EQ(row({"密度・間隙比", "罫線の数"})->RefusalMessage("-1"),
              "密度・間隙比の罫線の数には0以上の数値を入力してください");
    QStringList names;
    for (const int tab : {0, 1, 2}) {
        show(tab);
        // The names are gathered page by page, because the next show replaces the rows. Rows
        // without a number field give null and are passed over.
        for (const auto &item : sheet.items()) {
            if (item->numberField())
                names << item->numberField()->caption;
        }
    }
    QStringList repeated;
    for (const QString &name : names) {
        if (names.count(name) > 1 && !repeated.contains(name))
            repeated << name;
    }
    EXPECT_EQ(repeated, QStringList()) << names.join(u',').toStdString();
    // With no names gathered the check for repeats would pass for nothing. This name belongs to a
    // scale, which tab 1 does not have, so it also proves that the other pages were read.
    EXPECT_TRUE(names.contains("透水係数の最大値")) << names.join(u',').toStdString();
}

TEST_F(DisplayPage, ShowingAPageAgainLeavesOneCopyOfItsRows)
{
    // The constructor has already shown the page once; rows added to the old ones instead of
    // replacing them would make 96.
    show(1);
    EXPECT_EQ(sheet.items().size(), 48u);
}

TEST_F(DisplayPage, HidingAColumnLaysOutAtOnceAndItsWidthStillReachesIt)
{
    const qint32 before = layerNames().width.value;
    ASSERT_TRUE(enter({"試料番号"}, "表示しない"));
    EXPECT_FALSE(column(ColumnSampleId).show.value);
    // The layer name column takes up the room that others leave, so it grows by the 800 of the
    // hidden column.
    EXPECT_EQ(layerNames().width.value, before + 800);

    EXPECT_EQ(text({"試料番号", "幅"}), "800") << "the width the hidden column keeps";
    EXPECT_TRUE(enter({"試料番号", "幅"}, "900"));
    EXPECT_EQ(column(ColumnSampleId).width.value, 900);
    EXPECT_EQ(text({"試料番号", "幅"}), "900") << "what was typed is what the row shows";
    EXPECT_FALSE(column(ColumnSampleId).show.value);
    EXPECT_EQ(layerNames().width.value, before + 800) << "a hidden column takes no room";

    ASSERT_TRUE(enter({"試料番号"}, "表示する"));
    // The column returns with the 900 typed while it was hidden: before + 800 - 900 = before -
    // 100.
    EXPECT_EQ(layerNames().width.value, before - 100);
    EXPECT_EQ(text({"試料番号", "幅"}), "900");
}

TEST_F(DisplayPage, AWidthGoesIntoEveryColumnOfTheType)
{
    ASSERT_TRUE(enter({"孔内水位", "幅"}, "650"));
    // The chart has two water level columns, of which one is hidden by default. Looking up a
    // single column would not tell whether the other got the width, so the loop visits both.
    for (const auto &c : chart.columns) {
        if (c->param1.type.value == ColumnWaterLevel) {
            EXPECT_EQ(c->width.value, 650);
        }
    }
}

TEST_F(DisplayPage, WaterLevelPositions)
{
    // Gives the flags in chart order: the first column stands beside the depth, the second at the
    // right edge. The one row of the page sets both flags together, so at most one column shows
    // after an entry.
    const auto shown = [this] {
        QList<bool> flags;
        for (const auto &c : chart.columns) {
            if (c->param1.type.value == ColumnWaterLevel)
                flags << c->show.value;
        }
        return flags;
    };
    const QString position = QStringLiteral("孔内水位");
    EXPECT_EQ(shown(), (QList<bool>{false, true}));
    ASSERT_TRUE(enter({position}, "深度の右"));
    EXPECT_EQ(shown(), (QList<bool>{true, false}));
    EXPECT_EQ(text({position}), "深度の右");
    ASSERT_TRUE(enter({position}, "表示しない"));
    EXPECT_EQ(shown(), (QList<bool>{false, false}));
    EXPECT_EQ(text({position}), "表示しない");
    EXPECT_EQ(text({position, "幅"}), "500") << "kept by the hidden columns";
    ASSERT_TRUE(enter({position}, "右端"));
    EXPECT_EQ(shown(), (QList<bool>{false, true}));
    EXPECT_EQ(text({position}), "右端");

    // Both shown (a file may hold that): the first decides.
    chart.columns[1]->show.value = true;
    EXPECT_EQ(text({position}), "深度の右");
    // Only the column beside the depth is left, and the right edge hides it.
    chart.columns.pop_back();
    ASSERT_TRUE(enter({position}, "右端"));
    EXPECT_EQ(shown(), (QList<bool>{false}));
    // The entry is accepted though no column stands at the right edge to be shown; the row then
    // tells what the chart really shows.
    EXPECT_EQ(text({position}), "表示しない");
}

TEST_F(DisplayPage, AGroupWithoutItsColumnShowsNothingAndTakesNothing)
{
    dropColumns(ColumnPermeability);
    show(1);
    // The copy holds pointers to the same columns, so comparing it at the end finds a column
    // added, removed or replaced, but not a changed field. The loop over the widths is there for
    // that.
    const auto columnsBefore = chart.columns;
    const QString group = QStringLiteral("透水係数");
    // Without a column the rows fall back to fixed values: hidden, no width, black, a solid line
    // and no ruled lines.
    EXPECT_EQ(text({group}), "表示しない");
    EXPECT_EQ(text({group, "幅"}), "");
    EXPECT_EQ(text({group, "線色"}), "黒");
    EXPECT_EQ(text({group, "線種"}), "実線");
    EXPECT_EQ(text({group, "罫線の数"}), "0");

    // What the list and colour rows return is left open here; the texts read further down must
    // still be the fallbacks.
    enter({group}, "表示する");
    enter({group, "線色"}, "赤");
    enter({group, "線種"}, "点線");
    EXPECT_FALSE(enter({group, "罫線の数"}, "2"));
    EXPECT_FALSE(enter({group, "幅"}, "1234")) << "no column to keep it";
    EXPECT_TRUE(row({group, "幅"})->readOnly()) << "no editor opens on it";
    EXPECT_TRUE(row({group, "罫線の数"})->readOnly());
    // A group that still has its column stays editable, so the read-only state comes from the
    // missing column and not from the page.
    EXPECT_FALSE(row({"密度・間隙比", "幅"})->readOnly());
    EXPECT_EQ(text({group}), "表示しない");
    EXPECT_EQ(text({group, "線色"}), "黒");
    EXPECT_EQ(text({group, "線種"}), "実線");
    EXPECT_EQ(text({group, "幅"}), "");
    EXPECT_EQ(chart.columns, columnsBefore);
    for (const auto &c : chart.columns)
        EXPECT_NE(c->width.value, 1234);
}

TEST_F(DisplayPage, LineTypesAndPenStyles)
{
    const QString group = QStringLiteral("液塑性・自然含水比");
    const QStringList types = {"実線", "破線", "点線", "一点鎖線"};
    for (int index = 0; index < types.size(); ++index) {
        ASSERT_TRUE(enter({group, "線種"}, types[index]));
        // The styles count from 1 in the order of the list, as Qt::PenStyle does: solid 1, dashed
        // 2, dotted 3, dash-dotted 4.
        EXPECT_EQ(column(ColumnLiquidPlastic).scale_pen.style, index + 1) << types[index].toStdString();
        EXPECT_EQ(text({group, "線種"}), types[index]);
    }
    // Apart from 1, which is the solid line itself, these values have no entry in the list, and
    // the row must still name a line type.
    for (const int style : {0, 1, 5, -1, INT_MAX}) {
        column(ColumnLiquidPlastic).scale_pen.style = style;
        EXPECT_EQ(text({group, "線種"}), "実線") << style;
    }
}

TEST_F(DisplayPage, LineColoursByNameOrValue)
{
    const QString group = QStringLiteral("密度・間隙比");
    ASSERT_TRUE(enter({group, "線色"}, "青"));
    // Blue sits in the high byte of the value. The green below could not show this, as it reads
    // the same in either byte order.
    EXPECT_EQ(column(ColumnDensity).scale_pen.color, 0xFF0000);
    ASSERT_TRUE(enter({group, "線色"}, "$00FF00"));
    EXPECT_EQ(column(ColumnDensity).scale_pen.color, 0x00FF00);
    EXPECT_EQ(text({group, "線色"}), "$00FF00");
}

TEST_F(DisplayPage, ALineCountDividesBothScalesOfTheColumn)
{
    ASSERT_TRUE(enter({"液塑性・自然含水比", "罫線の数"}, "3"));
    const TColumn &limits = column(ColumnLiquidPlastic);
    EXPECT_EQ(limits.line_count.value, 3);
    EXPECT_EQ(limits.param1.step.value, 25) << "0 to 100 in 4 steps";
    EXPECT_EQ(limits.param1.step_max.value, 100);

    ASSERT_TRUE(enter({"密度・間隙比", "罫線の数"}, "1"));
    const TColumn &density = column(ColumnDensity);
    // One line makes two steps. The step is held in tenths here: (2.8 - 1.2) / 2 = 0.8 is 8, and
    // (3.2 - 1.2) / 2 = 1.0 is 10.
    EXPECT_EQ(density.param1.step.value, 8) << "1.2 to 2.8 in 2 steps";
    EXPECT_EQ(density.param2.step.value, 10) << "the void ratio's 1.2 to 3.2 in 2 steps";
}

TEST_F(DisplayPage, TheLayerNameGroupHasNoEditableRow)
{
    const auto &items = sheet.items();
    // The rows are walked by position: the group, its width row, then the next group. Each check
    // moves the iterator on, so their order matters.
    auto at = std::find_if(items.begin(), items.end(), [](const auto &r) { return r->caption() == "現場土質名"; });
    ASSERT_NE(at, items.end());
    EXPECT_EQ((*at)->kind(), zandrel::graph::ItemKindNode);
    EXPECT_EQ((*++at)->kind(), zandrel::graph::ItemKindNode);
    EXPECT_EQ((*++at)->caption(), "地盤材料の工学的分類");
}

TEST_F(DisplayPage, TheSeparatePressureColumnsWaitForTheNextBuild)
{
    ASSERT_TRUE(enter({"一軸と圧密を別に表示"}, "する"));
    EXPECT_TRUE(chart.binary_pressure.value);
    EXPECT_NE(chart.FindColumn(ColumnUniaxial, true), nullptr) << "the default columns of that layout";
    EXPECT_EQ(sheet.items().size(), 48u);
    // The group looks for the joint pressure column, which the new layout has replaced, so it
    // reads as hidden while its own choice still works.
    EXPECT_EQ(text({"地中圧力・圧縮指数"}), "表示しない") << "its type is gone";
    EXPECT_EQ(text({"地中圧力・圧縮指数", "一軸と圧密を別に表示"}), "する");

    show(1);
    EXPECT_EQ(sheet.items().size(), 48u);
    EXPECT_EQ(text({"地中圧力・圧縮指数", "幅"}), "");
    // The choice must stay usable without the group's column, or the user could not get back to
    // the joint layout.
    ASSERT_TRUE(enter({"地中圧力・圧縮指数", "一軸と圧密を別に表示"}, "しない"));
    EXPECT_NE(chart.FindColumn(ColumnPressure, true), nullptr);
}

} // namespace
