// Water levels crowded on a real boring's chart, drawn as the preview draws them and measured on the page in its
// fonts: one level on many days, levels a few centimetres apart, many readings near the ground, readings at the
// ground and at the bottom, both kinds of water at one level. The column of each is kept as a picture
// (chart-water-marks/<case>.png, 20 pixels a millimetre).

#include "chart/chartliterals.h"
#include "realfilechart.h"
#include "watermarkboxes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace graph_;
using namespace graph_::grundora_graph;
using namespace grundora::test;

namespace {

class ChartRealFilesWaterMarks : public RealFileChartTest
{
};

constexpr int ClearKind = 10;
constexpr int MuddyKind = 20;

TPoreWaterLevel readingAt(const zandrel::TDepth &depth, int kind)
{
    TPoreWaterLevel level;
    level.waterLevel = depth;
    level.levelKindCode.value = kind;
    return level;
}

// n readings of the kind from the depth (metres) on, step metres apart.
std::vector<TPoreWaterLevel> readingsFrom(double depth, int n, double step, int kind = ClearKind)
{
    std::vector<TPoreWaterLevel> levels;
    for (int i = 0; i < n; ++i)
        levels.push_back(readingAt(zandrel::TDepth(QString::number(depth + i * step, 'f', 2)), kind));
    return levels;
}

std::vector<TPoreWaterLevel> levelsOf(std::initializer_list<std::vector<TPoreWaterLevel>> parts)
{
    std::vector<TPoreWaterLevel> levels;
    for (const std::vector<TPoreWaterLevel> &part : parts)
        levels.insert(levels.end(), part.begin(), part.end());
    return levels;
}

TEST_F(ChartRealFilesWaterMarks, CrowdedLevelsStayLegibleAndCounted)
{
    // 31 m at 1:150: a metre is 667 units, a mark 145 high.
    const ChartInputs boring = inputsOf(ownFolder() + QStringLiteral("/CBRDB_BEDCB53360693004.xml"));
    const struct
    {
        const char *name;
        std::vector<TPoreWaterLevel> levels;
        int marks;  // drawn
        int counts; // count lines drawn
    } cases[] = {
        {"one-level-on-eight-days", readingsFrom(4.80, 8, 0), 1, 1},
        {"levels-centimetres-apart", levelsOf({readingsFrom(2.50, 3, 0.02), readingsFrom(2.70, 1, 0)}), 4, 0},
        {"forty-daily-readings-near-the-ground", readingsFrom(0.00, 40, 0.01), 2, 2},
        {"at-the-ground-and-the-bottom",
         {readingAt(zandrel::TDepth(QStringLiteral("0.00")), ClearKind), readingAt(boring.depth, MuddyKind),
          readingAt(boring.depth, MuddyKind)},
         2, 1},
        {"both-kinds-at-one-level",
         levelsOf({readingsFrom(3.00, 2, 0, ClearKind), readingsFrom(3.00, 3, 0, MuddyKind)}), 2, 2},
        {"both-kinds-crowded",
         levelsOf({readingsFrom(5.00, 12, 0.01, ClearKind), readingsFrom(5.00, 12, 0.01, MuddyKind)}), 2, 2},
    };
    QTemporaryDir temporary;
    const QString out = keptOrTemporary(temporary, QStringLiteral("chart-water-marks"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ChartInputs inputs = boring;
        inputs.waterLevels = c.levels;
        DrawnPage page;
        QRect column;
        {
            TextBoxBackends backends;
            TGrundoraGraph chart;
            zandrel::TDrawIF draw(zandrel::draw::TargetMetafile, 0);
            drawPage(chart, draw, inputs);
            page = backends.take();
            const TGrundoraGraph::TColumnPtr water = shownColumnOf(chart, ColumnWaterLevel);
            ASSERT_TRUE(water);
            column = QRect(chart.graph_org.x + water->left.value, bodyTopOf(chart), water->width.value,
                           chart.BodyHeight());
            ASSERT_EQ(shownWaterReadings(chart, inputs.waterLevels), int(c.levels.size()));
        }
        const WaterColumnSeen seen = expectLegibleWaterColumn(page, column, int(c.levels.size()));
        EXPECT_EQ(seen.marks, c.marks);
        EXPECT_EQ(seen.counts, c.counts);
        EXPECT_TRUE(
            saveWaterColumnPicture(inputs, column, out + u'/' + QLatin1String(c.name) + QStringLiteral(".png")));
    }
}

} // namespace
