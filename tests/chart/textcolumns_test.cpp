// The layer-name and engineering classification columns, and the identity horizontal scale every text column of
// the body draws with.

#include "chart/grundoragraph.h"

#include "boringdata/porewaterlevel.h"
#include "boringdata/rocksoil.h"
#include "charttestsupport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>

using namespace graph_::grundora_graph;
using grundora::test::BodyDrawingTest;
using grundora::test::layerTo;
using grundora::test::sampleAt;

TEST_F(BodyDrawingTest, LayerNamesStandBetweenTheirBoundsAndEveryLayerWithADepthGetsItsLine)
{
    layOut(100, "12.30");
    TColumn column;
    column.width.value = 1000;
    std::vector<zandrel::TRockSoil> layers = {
        layerTo("1.20", QStringLiteral("表土"), 1, {{531211000, 0}}),
        layerTo("5.50", QString(), 1, {{532120000, 0}}),     // unnamed: its line only
        layerTo("", QStringLiteral("深度なし"), 1, {{0, 0}}), // no depth, no place
        layerTo("12.30", QStringLiteral("細砂・シルト互層"), 2, {{531211300, 0}, {532110000, 0}}),
    };
    chart.DrawLayerNameColumn(column, layers);
    // The back-end measures nothing here: each name keeps the font.
    EXPECT_EQ(strokes(), QStringList({"TextExtent(\"表土\")", "TextOutFit(500, 600, 980, 18, \"表土\")",
                                      "(0,1200)-(1000,1200)", "(0,5500)-(1000,5500)",
                                      "TextExtent(\"細砂・シルト互層\")",
                                      "TextOutFit(500, 8900, 980, 18, \"細砂・シルト互層\")",
                                      "(0,12300)-(1000,12300)"}));
}

// Texts measured 600 x 300 in a font of height 300: a layer lower than that takes a lower font for its name, one
// too thin for a legible name keeps only its line.
TEST_F(BodyDrawingTest, LayerNamesShrinkToTheirLayerOrAreLeftOut)
{
    layOut(100, "3.00");
    draw->SetFontHeight(300);
    backends.log().extentWidth = 600;
    backends.log().extentHeight = 300;
    TColumn column;
    column.width.value = 1000;
    chart.DrawLayerNameColumn(column, {layerTo("0.10", QStringLiteral("薄層"), 1, {}),
                                       layerTo("0.40", QStringLiteral("粘土"), 1, {}),
                                       layerTo("3.00", QStringLiteral("砂"), 1, {})});
    const QStringList drawn = strokes().filter(QRegularExpression(QStringLiteral("^TextOutFit|^SetFontHeight|^\\(")));
    EXPECT_EQ(drawn, QStringList({"SetFontHeight(300)", "(0,100)-(1000,100)", "SetFontHeight(266)",
                                  "TextOutFit(500, 250, 980, 18, \"粘土\")", "SetFontHeight(300)",
                                  "(0,400)-(1000,400)", "TextOutFit(500, 1700, 980, 18, \"砂\")",
                                  "(0,3000)-(1000,3000)"}));
}

TEST_F(BodyDrawingTest, TheEngineeringColumnShowsWhatItsStyleAsksForAtTheSamplesMiddle)
{
    const QString name = QStringLiteral("粘土(高液性限界)");
    const QString symbol = QStringLiteral("(CH)");
    const struct
    {
        int style;
        QString className, symbol;
        const char *bottom;
        QStringList expected;
    } cases[] = {
        {EngineerStyleEngineer, name, symbol, "2.50", {"TextOutFit(500, 2250, 1000, 18, \"粘土(高液性限界)\")"}},
        {EngineerStyleSymbol, name, symbol, "2.50", {"TextOutFit(500, 2250, 1000, 18, \"(CH)\")"}},
        {EngineerStyleBoth, name, symbol, "2.50",
         {"TextOutFit(500, 2225, 1000, 34, \"粘土(高液性限界)\")", "TextOutFit(500, 2275, 1000, 10, \"(CH)\")"}},
        {EngineerStyleBoth, QString(), symbol, "2.50", {"TextOutFit(500, 2250, 1000, 18, \"(CH)\")"}},
        {EngineerStyleBoth, name, QString(), "2.50", {"TextOutFit(500, 2250, 1000, 18, \"粘土(高液性限界)\")"}},
        {EngineerStyleBoth, QString(), QString(), "2.50", {}},
        {EngineerStyleEngineer, QString(), symbol, "2.50", {}},
        {3, name, symbol, "2.50", {}},                    // a style without a name
        {EngineerStyleEngineer, name, symbol, "", {}},     // no bottom depth: no place
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.style);
        layOut(100, "5.00");
        chart.engineer_style.value = ecEngineerStyle(c.style);
        TColumn column;
        column.width.value = 1000;
        TSoilPropertyData sample = sampleAt("2.00", c.bottom);
        sample.class_name = c.className;
        sample.symbol = c.symbol;
        chart.DrawEngineerColumn(column, {sample});
        EXPECT_EQ(strokes(), c.expected);
    }
}

// A laboratory column drawn before leaves its value scale on the chart; the body's text columns, the frame and
// the sample numbers draw as if it had not.
TEST_F(BodyDrawingTest, TextColumnsDrawTheSameAfterAGraphsValueScale)
{
    TColumn column;
    column.width.value = 1000;
    column.show_gauge.value = false;
    column.param1.type.value = ColumnSampleId;
    TSoilPropertyData sample = sampleAt("2.00", "2.50");
    sample.sample_name = QStringLiteral("T-1");
    sample.class_name = QStringLiteral("粘土");
    TPoreWaterLevel level;
    level.waterLevel = zandrel::TDepth(QStringLiteral("1.50"));
    // The whole pass also draws the head, which expects Layout's scale: only its sample number is compared.
    const struct
    {
        const char *name;
        std::function<void()> draw;
        bool numberOnly;
    } drawers[] = {
        {"frame", [&] { chart.DrawFrame(); }, false},
        {"scale", [&] { chart.DrawScaleColumn(column); }, false},
        {"layer names", [&] { chart.DrawLayerNameColumn(column, {layerTo("3.00", QStringLiteral("粘土"), 1, {})}); },
         false},
        {"engineering", [&] { chart.DrawEngineerColumn(column, {sample}); }, false},
        {"water levels", [&] { chart.DrawWaterLevelColumn(column, {level}); }, false},
        {"sample numbers",
         [&] {
             chart.columns = {std::make_shared<TColumn>(column)};
             grundora::test::ChartInputs inputs;
             inputs.samples = {sample};
             grundora::test::drawChart(chart, inputs);
         },
         true},
    };
    TColumnParam density(QStringLiteral("param1"), ColumnDensity);
    density.subdecimals.value = 1;
    density.min.value = 12;
    density.max.value = 28;
    for (const auto &c : drawers) {
        SCOPED_TRACE(c.name);
        const auto drawn = [&] { return c.numberOnly ? strokes().filter(QStringLiteral("\"T-1\"")) : strokes(); };
        layOut(100, "5.00");
        c.draw();
        const QStringList plain = drawn();
        EXPECT_FALSE(plain.filter(QRegularExpression(QStringLiteral("^\\(|^TextOut"))).isEmpty());
        layOut(100, "5.00");
        chart.SetValueScale(1000, density);
        c.draw();
        EXPECT_EQ(drawn(), plain);
    }
}
