/*
 * Checks the settings page that lists the chart's items as rows: what it shows for a chart and
 * what typing into a row stores. The fixture builds the page, and the tests reach a row by the
 * captions leading to it, read it with text, type with enter, and compare with the fields of the
 * chart, in both directions. A row shows the chart's present value, but which sections exist is
 * settled when the page is built, so a test that changes the column layout calls show(2) again.
 * The dump helpers write a row as indented caption, kind, text, hint and background colour,
 * separated by bars.
 */
#include "settingpagetestsupport.h"

#include "chart/grundoragraph.h"
#include "foundation/values/novalue.h"
#include "graph/nodedefine.h"

using grundora::test::SettingPageTest;
using namespace graph_::grundora_graph;

namespace {

// Builds the page in its constructor, so a test begins with finished rows on a default chart, and
// adds shortcuts to the columns and to the colour button.
class ItemsPage : public SettingPageTest
{
protected:
    ItemsPage() { show(2); }

    // The level-0 captions in order.
    QStringList sections() const
    {
        QStringList captions;
        for (const auto &item : sheet.items()) {
            // The indent is part of indentedCaption, so the two captions agree just for a row at
            // level 0.
            if (item->indentedCaption() == item->caption())
                captions << item->caption();
        }
        return captions;
    }
    // The result is dereferenced at once, so the column has to be in the chart; a test that
    // removes columns must not ask for them here.
    TColumn &column(ecColumnType type) { return *chart.FindColumn(type, false); }
    TColumn &permeability() { return column(ColumnPermeability); }
    bool pressButton()
    {
        // The cast gives null for a row of another kind, and the function then returns false, as
        // it does when the click changes nothing.
        auto *button = dynamic_cast<zandrel::graph::TButtonDefine *>(row({"粒度組成", "背景色設定"}));
        return button && button->Click();
    }
};

// The three rows of a symbol: its marker, fill and colour, each with its hint.
QStringList symbolRows(const QString &marker, const QString &fill, const QString &color, const QString &rgb)
{
    // Four spaces stand for level 2: these rows lie below a show row or a heading of level 1.
    return {"    記号|list|" + marker + "|表示記号を選択します|" + rgb,
            "    塗り潰し|list|" + fill + "|記号を塗りつぶすか指定します|" + rgb,
            "    色|color|" + color + "|色を指定します|" + rgb};
}

QStringList showRow(const QString &caption, bool shown, const QString &rgb)
{
    // A row at level 1 that both switches the item and serves as parent of its symbol rows, which
    // is why a path can name it alone or go on below it.
    return {"  " + caption + "|list|" + (shown ? "表示する" : "表示しない") + "|項目を表示するか指定します|" + rgb};
}

QStringList scalePair(const QString &min, const QString &max, const QString &rgb, const QString &kind = "float")
{
    return {"    最小値|" + kind + "|" + min + "|最小値を指定します|" + rgb,
            "    最大値|" + kind + "|" + max + "|最大値を指定します|" + rgb};
}

QStringList heading(int level, const QString &caption, const QString &rgb)
{
    // Two spaces for each level. A heading has no value, so its text is a dash and its hint is
    // empty.
    return {QString(2 * level, u' ') + caption + "|node|-||" + rgb};
}

// Pins the whole page for a default chart, row by row. A change of a caption, a hint, a default or
// a colour shows here first, and the order of the rows counts as well.
TEST_F(ItemsPage, RowsInOrderWithOnePressureColumn)
{
    // The %1 is filled with the state of the section, as the colouring is off for one and on for
    // the other.
    const QString background = "|list|%1|背景を色分けするか指定します|";
    QStringList expected;
    expected << heading(0, "土質模様", "#d99694") << "  背景色分け" + background.arg("しない") + "#f2dcdb"
             << heading(0, "地盤材料の工学的分類", "#b2a2c7")
             << "  表示方法|list|工学的分類|工学的分類の表示方法を指定します|#e5e0ec"
             << heading(0, "粒度組成", "#938953") << "  背景色分け" + background.arg("する") + "#ddd9c3"
             << "  背景色設定|button|-||#ddd9c3" << heading(0, "N値", "#938953")
             << "  最大打撃回数|numbers|50回|最大打撃回数を選択します|#ddd9c3"
             << "  線色|color|黒|色を指定します|#ddd9c3";
    expected << heading(0, "液塑性・自然含水比", "#548dd4")
             << "  液塑性の表示方法|list|個別|液性限界・塑性限界の表現方法を設定します|#8db3e2"
             << heading(1, "目盛り", "#8db3e2") << scalePair("0", "100", "#c2ceda")
             << showRow("液性限界", true, "#8db3e2") << symbolRows("○", "しない", "黒", "#c2ceda")
             << showRow("塑性限界", true, "#8db3e2") << symbolRows("○", "する", "黒", "#c2ceda")
             << showRow("自然含水比", true, "#8db3e2") << symbolRows("×", "しない", "黒", "#c2ceda");
    // The density column holds two graphs: this one and the void ratio below. Both scales are
    // stored as tenths, so 1.2 to 2.8 is 12 to 28.
    expected << heading(0, "密度", "#c3d69b") << heading(1, "目盛り", "#d7e3bc")
             << scalePair("1.2", "2.8", "#ebf1dd") << showRow("土粒子の密度", false, "#d7e3bc")
             << symbolRows("□", "しない", "黒", "#ebf1dd") << showRow("湿潤密度", true, "#d7e3bc")
             << symbolRows("○", "する", "黒", "#ebf1dd") << showRow("乾燥密度", true, "#d7e3bc")
             << symbolRows("○", "しない", "黒", "#ebf1dd");
    // The symbol stands below a plain heading here and not below a show row, so the page offers no
    // switch to hide it.
    expected << heading(0, "間隙比", "#938953") << heading(1, "目盛り", "#c4bd97")
             << scalePair("1.2", "3.2", "#ddd9c3") << heading(1, "間隙比", "#c4bd97")
             << symbolRows("×", "しない", "黒", "#ddd9c3");
    // The three decimals belong to MN/m2. The chart stores 500 for the maximum of 0.500.
    expected << heading(0, "地中圧力", "#d99694") << heading(1, "目盛り", "#e5b9b7")
             << scalePair("0.000", "0.500", "#f2dcdb") << showRow("一軸圧縮強さ", true, "#e5b9b7")
             << symbolRows("○", "しない", "黒", "#f2dcdb") << showRow("圧密降伏応力", true, "#e5b9b7")
             << symbolRows("○", "する", "黒", "#f2dcdb");
    expected << heading(0, "圧縮指数", "#d99694") << heading(1, "目盛り", "#e5b9b7")
             << scalePair("0.6", "1.6", "#f2dcdb") << heading(1, "圧縮指数", "#e5b9b7")
             << symbolRows("×", "しない", "黒", "#f2dcdb");
    // Total and effective stress carry the same captions here and in the next section, so a path
    // to them needs the section in front.
    expected << heading(0, "せん断抵抗角", "#fac08f") << heading(1, "目盛り", "#fbd5b5")
             << scalePair("0", "50", "#fdeada") << heading(1, "全応力", "#fbd5b5")
             << symbolRows("○", "する", "黒", "#fdeada") << heading(1, "有効応力", "#fbd5b5")
             << symbolRows("○", "する", "赤", "#fdeada");
    expected << heading(0, "粘着力", "#fac08f") << heading(1, "目盛り", "#fbd5b5")
             << scalePair("0", "100", "#fdeada") << heading(1, "全応力", "#fbd5b5")
             << symbolRows("○", "しない", "黒", "#fdeada") << heading(1, "有効応力", "#fbd5b5")
             << symbolRows("○", "しない", "赤", "#fdeada");
    // The scale rows are written out instead of using scalePair, because their captions name the
    // exponent and their kind is a whole number.
    expected << heading(0, "透水係数", "#bfbfbf") << heading(1, "目盛り", "#d8d8d8")
             << "    最小値(指数E?)|int|-5|最小値を指定します|#f2f2f2"
             << "    最大値(指数E?)|int|-1|最大値を指定します|#f2f2f2" << showRow("透水係数(実測)", true, "#d8d8d8")
             << symbolRows("○", "する", "青", "#f2f2f2") << showRow("透水係数(推定)", false, "#d8d8d8")
             << symbolRows("○", "しない", "黒", "#f2f2f2");
    EXPECT_EQ(dump(), expected);
}

// With separate pressure columns, the shared pressure and compression index sections give way to
// one for uniaxial compression and one for consolidation. The sections before and after them stay
// the same.
TEST_F(ItemsPage, SeparatePressureColumnsHaveSectionsOfTheirOwn)
{
    const QStringList common = {"土質模様", "地盤材料の工学的分類", "粒度組成", "N値", "液塑性・自然含水比", "密度",
                                "間隙比"};
    const QStringList after = {"せん断抵抗角", "粘着力", "透水係数"};
    EXPECT_EQ(sections(), common + QStringList({"地中圧力", "圧縮指数"}) + after);

    chart.SetBinaryPressure(true);
    EXPECT_EQ(sections(), common + QStringList({"地中圧力", "圧縮指数"}) + after) << "until the page is built again";
    show(2);
    EXPECT_EQ(sections(), common + QStringList({"一軸圧縮", "圧密"}) + after);

    QStringList middle;
    const QStringList lines = dump();
    // Searched as a complete line, so that the section heading is found and not the strength row,
    // whose caption begins alike.
    const qsizetype first = lines.indexOf("一軸圧縮|node|-||#d99694");
    // Without the heading the index would be -1, and the loop below would read before the start of
    // the list.
    ASSERT_GE(first, 0);
    // Gathers the two pressure sections: from the first heading up to the one of the shear angle,
    // which follows them.
    for (qsizetype i = first; i < lines.size() && !lines[i].startsWith("せん断抵抗角|"); ++i)
        middle << lines[i];
    QStringList expected;
    // The scale rows follow the show row directly, without a scale heading in between, because
    // each graph of this section has a scale of its own.
    expected << heading(0, "一軸圧縮", "#d99694") << showRow("一軸圧縮強さ", true, "#e5b9b7")
             << scalePair("0.000", "0.500", "#f2dcdb") << symbolRows("○", "しない", "黒", "#f2dcdb")
             << showRow("E50", true, "#e5b9b7") << scalePair("0", "50", "#f2dcdb")
             << symbolRows("×", "しない", "黒", "#f2dcdb");
    expected << heading(0, "圧密", "#b2a2c7") << showRow("圧密降伏応力", true, "#ccc1d9")
             << scalePair("0.000", "0.500", "#e5e0ec") << symbolRows("○", "する", "黒", "#e5e0ec")
             << heading(1, "圧縮指数", "#b2a2c7") << scalePair("0.6", "1.6", "#e5e0ec")
             << symbolRows("×", "しない", "黒", "#e5e0ec");
    EXPECT_EQ(middle, expected);
}

// The page shows MN/m2, while the scale keeps whole kN/m2: 0.25 typed is 250 stored.
TEST_F(ItemsPage, PressuresInMegaNewtonsKeepTheirKiloNewtonIntegers)
{
    EXPECT_EQ(text({"地中圧力", "最大値"}), "0.500");
    ASSERT_TRUE(enter({"地中圧力", "最大値"}, "0.25"));
    EXPECT_EQ(column(ColumnPressure).param1.max.value, 250);
    EXPECT_EQ(column(ColumnPressure).param1.step.value, 50) << "the steps follow: 250 in 5";

    chart.SetBinaryPressure(true);
    show(2);
    // The two columns keep separate scales. The same entry goes into both, and both fields are
    // checked afterwards.
    for (const QString &section : {QStringLiteral("一軸圧縮"), QStringLiteral("圧密")}) {
        ASSERT_TRUE(enter({section, "最小値"}, "0.1")) << section.toStdString();
        // 0.1 typed comes back as 0.100: the text is made from the stored 100 and is not the text
        // that was typed.
        EXPECT_EQ(text({section, "最小値"}), "0.100");
    }
    EXPECT_EQ(column(ColumnUniaxial).param1.min.value, 100);
    EXPECT_EQ(column(ColumnCompression).param1.min.value, 100);
}

TEST_F(ItemsPage, PressuresInKiloNewtonsAreWholeNumbers)
{
    chart.pressure_unit.value = zandrel::PressureKiloNewton;
    // Built again after the change of unit, so that the rows are made for kN/m2.
    show(2);
    EXPECT_EQ(text({"地中圧力", "最大値"}), "500");
    ASSERT_TRUE(enter({"地中圧力", "最大値"}, "250"));
    EXPECT_EQ(column(ColumnPressure).param1.max.value, 250);
    // Kept to show that the refused entry below leaves the field unchanged.
    const int minimum = column(ColumnPressure).param1.min.value;
    EXPECT_FALSE(enter({"地中圧力", "最小値"}, "12.6")) << "a fraction a whole number cannot hold is refused, not cut";
    EXPECT_EQ(column(ColumnPressure).param1.min.value, minimum);
    // Whether a number is whole is decided by its value and not by its form, so a fraction of zero
    // is accepted.
    ASSERT_TRUE(enter({"地中圧力", "最小値"}, "12.0"));
    EXPECT_EQ(column(ColumnPressure).param1.min.value, 12);
}

// A column can carry two graphs, the first with its scale in param1 and the lower one in param2.
// The void ratio is the lower graph of the density column, so its entries must change param2 and
// leave param1 alone.
TEST_F(ItemsPage, ScalesOfALowerGraph)
{
    EXPECT_EQ(text({"間隙比", "最小値"}), "1.2");
    // Stored in tenths: 0.4 becomes 4, and the step is worked out anew from the stored ends.
    ASSERT_TRUE(enter({"間隙比", "最小値"}, "0.4"));
    const TColumn &density = column(ColumnDensity);
    EXPECT_EQ(density.param2.min.value, 4);
    EXPECT_EQ(density.param1.min.value, 12) << "the density's own scale stays";
    EXPECT_EQ(density.param2.step.value, 7) << "(32 - 4) / 4";
    EXPECT_EQ(text({"密度", "最大値"}), "2.8");
    // A number without a decimal is scaled in the same way: 3 becomes 30.
    ASSERT_TRUE(enter({"密度", "最大値"}, "3"));
    EXPECT_EQ(density.param1.max.value, 30);
}

// A scale's end is typed with the decimals of its scale, never rounded, and lies below (a minimum) or above (a
// maximum) the other end; a refused text keeps the end as it was, with the row's message. In order, from the
// defaults: 密度 1.2 to 2.8, 地中圧力 0.000 to 0.500 MN/m², 透水係数 E-5 to E-1.
TEST_F(ItemsPage, AScaleEndIsTypedWithItsDecimalsAndLiesOnItsSideOfTheOtherEnd)
{
    // The rows of this table depend on their order, since they share one chart. The maximum goes
    // to 100.5 and then to 100.0, so a minimum of 120 is refused as above it and one of 100 as
    // equal to it. After that a maximum of 1.2 is refused because it equals the minimum, which is
    // still at its default.
    const struct
    {
        QStringList path;
        const char *typed;
        const char *shown;   // the row's text after it
        const char *message; // empty: taken
    } cases[] = {
        {{"密度", "最大値"}, "100.55", "2.8", "密度の最大値には小数第1位までの数値を入力してください"},
        {{"密度", "最大値"}, "100.5", "100.5", ""},
        {{"密度", "最大値"}, "1e2", "100.0", ""},
        {{"密度", "最小値"}, "120", "1.2", "密度の最小値には最大値より小さい数値を入力してください"},
        {{"密度", "最小値"}, "100", "1.2", "密度の最小値には最大値より小さい数値を入力してください"},
        {{"密度", "最大値"}, "1.2", "100.0", "密度の最大値には最小値より大きい数値を入力してください"},
        {{"密度", "最小値"}, "-1.5", "-1.5", ""},
        {{"密度", "最小値"}, "99.9", "99.9", ""},
        {{"地中圧力", "最大値"}, "12.34567", "0.500", "地中圧力の最大値には小数第3位までの数値を入力してください"},
        {{"地中圧力", "最大値"}, "12.345", "12.345", ""},
        {{"地中圧力", "最小値"}, "12.345", "0.000", "地中圧力の最小値には最大値より小さい数値を入力してください"},
        {{"圧縮指数", "最大値"}, "0.6", "1.6", "圧縮指数の最大値には最小値より大きい数値を入力してください"},
        {{"せん断抵抗角", "最小値"}, "50", "0", "せん断抵抗角の最小値には最大値より小さい数値を入力してください"},
        {{"透水係数", "最小値(指数E?)"}, "-1", "-5", "透水係数の最小値には最大値より小さい数値を入力してください"},
        {{"透水係数", "最大値(指数E?)"}, "-6", "-1", "透水係数の最大値には最小値より大きい数値を入力してください"},
        {{"透水係数", "最小値(指数E?)"}, "-2.5", "-5", "透水係数の最小値には整数を入力してください"},
        {{"透水係数", "最小値(指数E?)"}, "-2", "-2", ""},
    };
    for (const auto &c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        SCOPED_TRACE((c.path.join(u'/') + " " + typed).toStdString());
        // An empty message marks an entry that has to be accepted, so one field gives both the
        // expected result and the expected text.
        const bool taken = *c.message == 0;
        EXPECT_EQ(enter(c.path, typed), taken);
        // After an accepted entry the row shows the number in its own format, such as 100.0 for
        // 1e2; after a refusal it shows the former one.
        EXPECT_EQ(text(c.path), QString::fromUtf8(c.shown));
        if (!taken) {
            // Asked with the refused text, because the reason depends on it: too many decimals and
            // the wrong side of the other end give different messages.
            EXPECT_EQ(row(c.path)->RefusalMessage(typed), QString::fromUtf8(c.message));
        }
    }
    // An empty end has no order to keep: the other end takes any number.
    column(ColumnDensity).param1.max.value = zandrel::NoValueInt;
    // 500 would lie far above the former maximum, so it passes just because that end is empty.
    EXPECT_TRUE(enter({"密度", "最小値"}, "500"));
}

// The columns are removed after the page was built, so the rows remain with nothing behind them.
// They have to show an empty text and refuse an entry instead of reaching for a column that is
// gone.
TEST_F(ItemsPage, AScaleWithoutItsGraphShowsNothingAndTakesNothing)
{
    // The compression index is the lower graph of the pressure column. Removing that column takes
    // the pressure scale with it, which is why the pressure rows are empty below as well.
    std::erase_if(chart.columns, [](const auto &c) { return c->param2.type.value == ColumnCompressionIndex; });
    EXPECT_EQ(text({"圧縮指数", "最小値"}), "");
    EXPECT_FALSE(enter({"圧縮指数", "最小値"}, "0.5"));
    EXPECT_EQ(text({"地中圧力", "最大値"}), "");
    EXPECT_FALSE(enter({"地中圧力", "最大値"}, "0.5"));
    std::erase_if(chart.columns, [](const auto &c) { return c->param1.type.value == ColumnPermeability; });
    EXPECT_EQ(text({"透水係数", "最小値(指数E?)"}), "");
    EXPECT_FALSE(enter({"透水係数", "最小値(指数E?)"}, "-4"));
}

// Exponents are stored for metres. In centimetres the same permeability is 100 times the number,
// so the page adds 2 to show an exponent and subtracts 2 to store one; the automatic unit shows
// them as they are stored.
TEST_F(ItemsPage, PermeabilityExponentsInTheChartsUnit)
{
    const QStringList minimum = {"透水係数", "最小値(指数E?)"};
    const QStringList maximum = {"透水係数", "最大値(指数E?)"};
    const struct
    {
        ecPermeabilityUnit unit;
        const char *shown;
        // What typing -4 has to store: -6 in centimetres, since -4 less 2 is -6, and -4 in the
        // other two.
        qint32 storedOfMinus4;
    } cases[] = {{PermeabilityCentimeter, "-5", -6}, {PermeabilityAutomatic, "-7", -4}, {PermeabilityMeter, "-7", -4}};
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.unit));
        chart.permeability_unit.value = c.unit;
        // Set again for each unit, because the entry at the end of the previous round changed it.
        permeability().param1.min.value = -7;
        EXPECT_EQ(text(minimum), c.shown);
        ASSERT_TRUE(enter(minimum, "-4"));
        EXPECT_EQ(permeability().param1.min.value, c.storedOfMinus4);
    }

    // Either end recomputes the gauge steps of three lines.
    chart.permeability_unit.value = PermeabilityCentimeter;
    ASSERT_TRUE(enter(minimum, "-9"));
    EXPECT_EQ(permeability().param1.step.value, 2) << "-11 to -3 in 4 steps";
    // 3 in centimetres is stored as 1. From -11 to 1 are 12 exponents, and four steps make 3 of
    // each.
    ASSERT_TRUE(enter(maximum, "3"));
    EXPECT_EQ(permeability().param1.max.value, 1);
    EXPECT_EQ(permeability().param1.step.value, 3);
}

// An exponent beside the ends of the integer range has no form in the other unit: nothing wraps.
TEST_F(ItemsPage, PermeabilityExponentsAtTheEndsOfTheRange)
{
    const QStringList minimum = {"透水係数", "最小値(指数E?)"};
    // The maximum empty: an end has no other to keep below.
    permeability().param1.max.value = zandrel::NoValueInt;
    // Shown in centimetres this would need 2 more and pass the largest integer, so the row stays
    // empty.
    permeability().param1.min.value = INT32_MAX - 1;
    EXPECT_EQ(text(minimum), "");
    permeability().param1.min.value = zandrel::NoValueInt;
    EXPECT_EQ(text(minimum), "") << "the empty value stays empty";
    // At the lower end adding 2 is possible, and the value is shown like any other.
    permeability().param1.min.value = INT32_MIN;
    EXPECT_EQ(text(minimum), "-2147483646");

    // Storing subtracts 2, which here would go below the smallest integer.
    EXPECT_FALSE(enter(minimum, "-2147483647"));
    EXPECT_FALSE(enter(minimum, "-2147483638")) << "would land on the empty value";
    EXPECT_EQ(permeability().param1.min.value, INT32_MIN);
    // The largest integer can be typed, since subtracting 2 leads back into the range.
    EXPECT_TRUE(enter(minimum, "2147483647"));
    EXPECT_EQ(permeability().param1.min.value, 2147483645);
}

// The chart knows two counts, 50 and 60. Any other stored number here is shown as 50, and typing
// may store one of these two or nothing.
TEST_F(ItemsPage, MaximumBlows)
{
    for (const qint32 stored : {50, 60, 0, 70, -60}) {
        chart.spt_max_n.value = ecSPTMaxN(stored);
        EXPECT_EQ(text({"最大打撃回数"}), stored == 60 ? "60回" : "50回") << stored;
    }
    ASSERT_TRUE(enter({"最大打撃回数"}, "60回"));
    EXPECT_EQ(chart.spt_max_n.value, SPTMaxN60);
    ASSERT_TRUE(enter({"最大打撃回数"}, "50回"));
    EXPECT_EQ(chart.spt_max_n.value, SPTMaxN50);

    // Typed: a count the chart knows, however written, or nothing stored. Each text starts from 50.
    const struct
    {
        // The text is judged by the number it makes, so a sign, blanks, an exponent and full-width
        // digits are accepted if the result is 50 or 60. Text left over behind the number, as in
        // 60回目, is refused.
        const char *typed;
        qint32 stored; // 0: refused
    } typed[] = {{"60", 60},  {" 60.0 ", 60}, {"+60", 60},  {"060", 60}, {"50", 50},  {"45.5", 0}, {"55", 0},
                 {"-0", 0},   {"600", 0},     {"6e1", 60},  {"abc", 0},  {"60回目", 0}, {"回", 0},    {"", 0},
                 {"６０", 60}, {"6.0e1", 60},  {"6.05e1", 0},
                 {"99999999999999999999", 0}};
    for (const auto &c : typed) {
        // Starting from 50 shows that a refused text stores nothing. For the entry 50 itself the
        // field does not change either, so there the returned value decides.
        chart.spt_max_n.value = SPTMaxN50;
        EXPECT_EQ(enter({"最大打撃回数"}, QString::fromUtf8(c.typed)), c.stored != 0) << c.typed;
        EXPECT_EQ(chart.spt_max_n.value, c.stored != 0 ? c.stored : SPTMaxN50) << c.typed;
    }
    EXPECT_EQ(row({"最大打撃回数"})->RefusalMessage(), "最大打撃回数に入力できる数値ではありません");
}

// A stored number beyond the list, like 12 or -1, is shown as a circle, while 0 and 9 give an
// empty text.
TEST_F(ItemsPage, SymbolsOutsideTheListShowACircle)
{
    const QStringList marker = {"液性限界", "記号"};
    const struct
    {
        qint32 stored;
        const char *shown;
    } cases[] = {{1, "○"}, {8, "＊"}, {0, ""}, {12, "○"}, {-1, "○"}, {9, ""}};
    for (const auto &c : cases) {
        // The cast lets the field hold numbers that are not in the marker list.
        chart.liquid_limit.symbol.value = zandrel::graph::ecGraphSymbol(c.stored);
        EXPECT_EQ(text(marker), c.shown) << c.stored;
    }
    // The field holds 12 but already shows a circle. Choosing the circle must still write its real
    // value, not be passed over as no change.
    chart.liquid_limit.symbol.value = zandrel::graph::ecGraphSymbol(12);
    ASSERT_TRUE(enter(marker, "○"));
    EXPECT_EQ(chart.liquid_limit.symbol.value, zandrel::graph::GraphSymbolCircle);
    ASSERT_TRUE(enter(marker, "▽"));
    EXPECT_EQ(chart.liquid_limit.symbol.value, zandrel::graph::GraphSymbolTriangleDown);
    // A filled circle is not a marker of its own: filling is set in the row below.
    EXPECT_FALSE(enter(marker, "●"));
}

// The same captions repeat under many items, so an entry has to land in the symbol its path names.
// The neighbours with equal captions are checked to be unchanged.
TEST_F(ItemsPage, SymbolRowsReachTheirOwnSymbol)
{
    ASSERT_TRUE(enter({"乾燥密度"}, "表示しない"));
    ASSERT_TRUE(enter({"乾燥密度", "塗り潰し"}, "する"));
    ASSERT_TRUE(enter({"乾燥密度", "色"}, "緑"));
    EXPECT_FALSE(chart.dry_density.show.value);
    EXPECT_TRUE(chart.dry_density.fill.value);
    // Colours keep red in the lowest byte: green is 0x008000, and red is 0x0000FF.
    EXPECT_EQ(chart.dry_density.pen.color, 0x008000);
    EXPECT_TRUE(chart.wet_density.show.value);
    EXPECT_EQ(chart.wet_density.pen.color, 0);

    ASSERT_TRUE(enter({"粘着力", "有効応力", "色"}, "黒"));
    EXPECT_EQ(chart.shear_effect_strength.pen.color, 0);
    // The shear angle section has an effective stress colour too, which stays red after the one of
    // the cohesion was set to black.
    EXPECT_EQ(chart.shear_effect_angle.pen.color, 0x0000FF);
}

TEST_F(ItemsPage, StylesOfTheClassificationAndTheLimits)
{
    // A style outside the known ones is shown as the engineering classification, and the row can
    // still be changed from there.
    chart.engineer_style.value = ecEngineerStyle(5);
    EXPECT_EQ(text({"表示方法"}), "工学的分類");
    ASSERT_TRUE(enter({"表示方法"}, "両方"));
    EXPECT_EQ(chart.engineer_style.value, EngineerStyleBoth);
    ASSERT_TRUE(enter({"液塑性の表示方法"}, "範囲"));
    EXPECT_EQ(chart.liquid_plastic_type.value, LiquidPlasticRange);
    // Two sections have a row with this caption, so the path starts with the section.
    ASSERT_TRUE(enter({"粒度組成", "背景色分け"}, "しない"));
    EXPECT_FALSE(chart.particle_size_coloring.value);
    ASSERT_TRUE(enter({"土質模様", "背景色分け"}, "する"));
    EXPECT_TRUE(chart.hach_coloring.value);
    ASSERT_TRUE(enter({"N値", "線色"}, "赤"));
    EXPECT_EQ(chart.graph_setting.color.color, 0x0000FF);
}

// The button hands a copy of the colours to an editor set from outside and writes them back only
// if the editor returns true. Without an editor the click has no effect.
TEST_F(ItemsPage, TheColourButtonStoresOnlyWhatTheDialogChanged)
{
    EXPECT_FALSE(pressButton()) << "no dialog";

    std::vector<TColor> before;
    chart.GetParticleSizeColors(before);
    int seenType = -1;
    std::vector<TColor> seenColors;
    pages.SetParticleSizeColorEditor([&](std::vector<TColor> &colors, int type) {
        seenType = type;
        // Copied before the change below, so that the colours handed in can be compared with those
        // of the chart.
        seenColors = colors;
        // The list is changed although false is returned, which proves that the result decides and
        // not the content of the list. It needs at least ten colours for this index.
        colors[9] = 0x123456;
        return false;
    });
    chart.particle_size_type.value = ParticleSizeType2;
    EXPECT_FALSE(pressButton()) << "cancelled, or confirmed without a change";
    // The editor is told the type as a number, which is 3 for the type set above.
    EXPECT_EQ(seenType, 3);
    EXPECT_EQ(seenColors, before);
    std::vector<TColor> after;
    chart.GetParticleSizeColors(after);
    EXPECT_EQ(after, before);

    // Replaces the former editor with one that makes the same change and confirms it.
    pages.SetParticleSizeColorEditor([](std::vector<TColor> &colors, int) {
        colors[9] = 0x123456;
        return true;
    });
    EXPECT_TRUE(pressButton());
    chart.GetParticleSizeColors(after);
    // The expected list is the former one with a single colour exchanged, so the other colours are
    // checked to be untouched.
    before[9] = 0x123456;
    EXPECT_EQ(after, before);
}

} // namespace
