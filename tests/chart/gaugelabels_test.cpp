// Gauge labels in columns of every width: where a column is too narrow for every label, labels are left out (the
// end ones kept while they fit) rather than printed over each other, measured in the fonts the page is drawn in.

#include "chart/chartpaper.h"
#include "chart/gaugedivisions.h"
#include "chart/grundoragraph.h"
#include "charttestsupport.h"
#include "textboxrecorder.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

#include <gtest/gtest.h>

using namespace graph_;
using namespace graph_::grundora_graph;
using namespace grundora::test;

namespace {

struct ChoiceCase
{
    const char *name;
    std::vector<TGaugeLabelSpan> spans;
    std::int64_t gap;
    std::vector<std::size_t> shown;
};

} // namespace

TEST(GaugeLabelChoice, LabelsThatWouldMeetAreLeftOutEndsFirstKept)
{
    const ChoiceCase cases[] = {
        {"no labels", {}, 10, {}},
        {"one label", {{0, 10}}, 10, {0}},
        {"every one clear", {{0, 10}, {20, 30}, {40, 50}}, 10, {0, 1, 2}},
        {"touching without a gap", {{0, 10}, {10, 20}, {20, 30}}, 0, {0, 1, 2}},
        {"closer than the gap: every second", {{0, 10}, {15, 25}, {30, 40}, {45, 55}, {60, 70}}, 10, {0, 2, 4}},
        {"the inner label that meets the last gives way", {{0, 10}, {15, 25}, {30, 40}, {45, 55}, {60, 70}, {68, 80}},
         5, {0, 1, 2, 3, 5}},
        {"the first meets its neighbour", {{0, 20}, {15, 25}, {30, 40}, {45, 55}, {60, 70}}, 0, {0, 2, 4}},
        {"only the ends keep clear", {{0, 30}, {20, 40}, {30, 50}, {40, 60}}, 0, {0, 3}},
        {"a wide first label reaches past its neighbours", {{0, 100}, {20, 30}, {50, 60}, {110, 120}}, 0, {0, 3}},
        {"even the ends meet: the first alone", {{0, 30}, {10, 40}}, 0, {0}},
        // A column of no width: labels of no width on either side of each other.
        {"no widths and no gap", {{50, 50}, {-50, -50}}, 0, {0, 1}},
        {"no widths at one point with a gap", {{50, 50}, {50, 50}, {50, 50}}, 1, {0}},
    };
    for (const ChoiceCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShownGaugeLabels(c.spans, c.gap), c.shown);
    }
}

TEST(GaugeLabelText, ThousandsShowOneDecimalOrAsManyAsTheValueHas)
{
    const struct {
        std::int64_t value;
        int decimals;
        bool thousands;
        const char *text;
    } cases[] = {
        {0, 0, true, "0.0"},      {100, 0, true, "0.1"},    {300, 0, true, "0.3"},   {60, 0, true, "0.06"},
        {120, 0, true, "0.12"},   {1250, 0, true, "1.25"},  {5, 0, true, "0.005"},   {-60, 0, true, "-0.06"},
        {2000, 0, true, "2.0"},   {605, 1, true, "0.0605"}, {12, 1, false, "1.2"},   {60, 0, false, "60"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(GaugeLabel(c.value, c.decimals, c.thousands), QString::fromUtf8(c.text));
    }
}

TEST(GaugeLabelChoice, ManyCrowdedLabelsAreThinnedEvenly)
{
    // 1001 labels 10 wide, 5 apart: every third keeps a gap of 5 between neighbours.
    std::vector<TGaugeLabelSpan> spans;
    for (std::int64_t i = 0; i <= 1000; ++i)
        spans.push_back({i * 5 - 5, i * 5 + 5});
    const std::vector<std::size_t> shown = ShownGaugeLabels(spans, 5);
    ASSERT_GE(shown.size(), std::size_t(3));
    EXPECT_EQ(shown[1], std::size_t(3));
    EXPECT_EQ(shown.back(), std::size_t(1000));
    for (std::size_t k = 1; k < shown.size(); ++k)
        EXPECT_GE(spans[shown[k]].left, spans[shown[k - 1]].right + 5) << shown[k];
}

namespace {

struct WidthCase
{
    const char *name;
    bool a3;
    qint32 width;
    // The labels of the row's graphs as drawn, left to right, the upper graphs' row before the lower ones'.
    const char *labels;
};

// Every graph with a gauge, each in a column of the case's width, with the ranges of the chart pictures' tests.
void setColumns(TGrundoraGraph &chart, qint32 width)
{
    chart.columns.clear();
    qint32 left = 0;
    chart.AddColumn(left, 500, false, ColumnScale, ColumnUnknown, true);
    chart.AddColumn(left, width, true, ColumnLiquidPlastic, ColumnUnknown, true);
    chart.AddColumn(left, width, true, ColumnPressure, ColumnUnknown, true);
    chart.AddColumn(left, width, true, ColumnDensity, ColumnVoidRatio, true);
    chart.AddColumn(left, width, true, ColumnShearResistanceAngle, ColumnViscosity, true);
    chart.AddColumn(left, width, true, ColumnPermeability, ColumnUnknown, true);
    chart.AddColumn(left, width, true, ColumnParticleSize, ColumnNValue, true);
    const std::pair<ecColumnType, std::array<qint32, 3>> ranges[] = {
        {ColumnDensity, {1, 12, 28}},  {ColumnVoidRatio, {1, 12, 32}}, {ColumnShearResistanceAngle, {0, 0, 50}},
        {ColumnViscosity, {0, 0, 100}}, {ColumnPermeability, {0, -7, -3}}, {ColumnPressure, {0, 0, 300}},
    };
    for (const auto &[type, range] : ranges) {
        TColumnParam &graph = *chart.FindColumnParam(type, false);
        graph.subdecimals.value = range[0];
        graph.min.value = range[1];
        graph.max.value = range[2];
    }
    for (const auto &column : chart.columns)
        column->UpdateSteps();
}

bool isGaugeLabel(const QString &text)
{
    static const QRegularExpression label(QStringLiteral("^(-?[0-9]+(\\.[0-9]+)?|E[-+]?[0-9]+)$"));
    return label.match(text).hasMatch();
}

} // namespace

TEST(GaugeLabels, NoTwoLabelsOfTheHeaderRowMeetInNarrowOrNormalColumns)
{
    const WidthCase cases[] = {
        // Columns: liquid limit, pressure (in thousands, each with the decimals it needs: 0.06, 0.12), density over
        // void ratio, shear angle over cohesion, permeability, particle size over N value. The labels before
        // the right end's 100 would end within 0.15 mm of it.
        {"a4_normal", false, 2000,
         "0 20 40 60 100 | 0.0 0.12 0.3 | 1.2 1.6 2.0 2.4 2.8 / 1.2 1.7 2.2 2.7 3.2 | 0 10 20 30 40 50 / "
         "0 20 40 60 100 | E-5 E-4 E-3 E-2 E-1 | 0 20 40 60 100 / 0 10 20 30 40 50"},
        // The larger font of A3 leaves every second label.
        {"a3_normal", true, 2000,
         "0 20 40 60 100 | 0.0 0.12 0.3 | 1.2 2.0 2.8 / 1.2 2.2 3.2 | 0 10 20 30 50 / 0 20 40 60 100 | "
         "E-5 E-3 E-1 | 0 20 40 60 100 / 0 10 20 30 50"},
        {"a4_narrow", false, 1000,
         "0 40 100 | 0.0 0.3 | 1.2 2.0 2.8 / 1.2 2.2 3.2 | 0 20 50 / 0 40 100 | E-5 E-3 E-1 | 0 40 100 / 0 20 50"},
        {"a3_narrow", true, 1000,
         "0 40 100 | 0.0 0.3 | 1.2 2.8 / 1.2 3.2 | 0 20 50 / 0 40 100 | E-5 E-1 | 0 40 100 / 0 20 50"},
        // Only the ends, then the first label alone.
        {"a4_very_narrow", false, 500, "0 100 | 0.0 | 1.2 / 1.2 | 0 50 / 0 100 | E-5 | 0 100 / 0 50"},
        {"a3_very_narrow", true, 500, "0 | 0.0 | 1.2 / 1.2 | 0 50 / 0 | E-5 | 0 / 0 50"},
    };
    for (const WidthCase &row : cases) {
        SCOPED_TRACE(row.name);
        TextBoxBackends backends;
        TGrundoraGraph chart;
        chart.SetPaperSizeA3(row.a3);
        setColumns(chart, row.width);
        zandrel::TDrawIF draw(zandrel::draw::TargetMetafile, 0);
        ChartInputs inputs = chartInputsOf(testBoring(), testSamples());
        chart.SetDrawIF(&draw);
        chart.Layout(inputs.depth, row.a3 ? 42000 : 29700);
        draw.BeginDraw();
        drawChart(chart, inputs);
        draw.EndDraw();
        chart.SetDrawIF(nullptr);
        const DrawnPage page = backends.take();

        const int bodyTop = chart.graph_org.y + chart.GetTotalHeight() - chart.BodyHeight()
                            - PaperMetrics[chart.PaperIndex()].belowBody;
        const int rowTop = bodyTop - chart.GetHeaderRowHeight();
        // The labels are the numbers of the row in the labels' font, the one the permeability's first label has
        // (a unit's superscript is a number too).
        int labelHeight = 0;
        for (const DrawnText &text : page.texts) {
            if (text.text == QStringLiteral("E-5"))
                labelHeight = text.height;
        }
        ASSERT_GT(labelHeight, 0);
        std::vector<DrawnText> labels;
        for (const DrawnText &text : page.texts) {
            if (text.box.center().y() > rowTop && text.box.center().y() < bodyTop && text.height == labelHeight
                && isGaugeLabel(text.text))
                labels.push_back(text);
        }
        EXPECT_EQ(overlappingTexts(labels), QStringList());

        // Each graph column's labels left to right, the upper graph's before the lower one's.
        std::sort(labels.begin(), labels.end(), [](const DrawnText &a, const DrawnText &b) {
            return std::pair(a.box.bottom(), a.box.left()) < std::pair(b.box.bottom(), b.box.left());
        });
        QStringList columns;
        for (std::size_t c = 1; c < chart.columns.size(); ++c) {
            const int left = chart.graph_org.x + chart.columns[c]->left.value;
            QStringList texts;
            int bottom = 0;
            for (const DrawnText &label : labels) {
                if (label.box.center().x() < left || label.box.center().x() >= left + row.width)
                    continue;
                if (!texts.isEmpty() && label.box.bottom() - bottom > 50)
                    texts << QStringLiteral("/");
                bottom = label.box.bottom();
                texts << label.text;
            }
            columns << texts.join(u' ');
        }
        EXPECT_EQ(columns.join(QStringLiteral(" | ")), QLatin1String(row.labels));
    }
}
