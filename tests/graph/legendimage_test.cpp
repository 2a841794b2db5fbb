// Legends drawn to the screen image and compared with their reviewed control pictures (data/legend_*.png, the
// 6000 x 4500 page reduced to a sixth). Each page holds the chart's border and its plot area's grid and axes, so
// the legend's place beside them shows:
// - legend_bottom.png: four entries on one row, centred under the plot area: a blue filled circle, a red square,
//   a green triangle and a black cross, captioned "礫分", "砂分", "シルト", "粘土", in a grey-bordered box with a
//   light yellow background;
// - legend_right.png: the same entries one under the other in a box at the right edge, centred vertically, the
//   square on a thick red line sample (whose pen width the markers after it keep);
// - legend_wrapped.png: twelve entries ("試料1" to "試料12", the eight markers in turn, orange and dark blue) at
//   the bottom of a chart too narrow for one row, wrapped row by row into six rows of two inside the border.

#include "graph/basicgraph.h"

#include "controlimage.h"
#include "draw/backendfactory.h"
#include "draw/drawif.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace zandrel::graph;

namespace {

constexpr int LegendPageWidth = 6000;
constexpr int LegendPageHeight = 4500;
constexpr int Reduction = 6;

TLegendEntry pictureEntry(int symbol, TColor color, const QString &text, bool line = false)
{
    TLegendEntry e;
    e.symbol = symbol;
    e.symbolSize = 150;
    e.penColor = color;
    e.fillColor = color;
    e.filled = symbol != GraphSymbolSquare;
    e.showLine = line;
    e.linePen.widthIndex = 4;
    e.linePen.color = color;
    e.text = text;
    return e;
}

struct LegendPicture
{
    const char *name;
    ecLegendPos pos;
    int chartWidth;
    int entryCount; // 0: the four soil fractions
    bool lineSample; // the second fraction shows a line sample
};

void setUpLegend(TBasicGraph &chart, const LegendPicture &picture)
{
    chart.size.SetValue(QPoint(picture.chartWidth, LegendPageHeight));
    chart.border_style.widthIndex = 5;
    chart.axis_font.SetPoint(3);
    chart.legend.show.value = true;
    chart.legend.pos.value = picture.pos;
    chart.legend.font.SetPoint(3);
    chart.legend.show_background.value = true;
    chart.legend.background_color.color = 0xE0FFFF;
    chart.legend.border_style.widthIndex = 3;
    if (picture.entryCount == 0) {
        chart.legend.entries = {pictureEntry(GraphSymbolCircle, 0xC00000, QStringLiteral("礫分")),
                                pictureEntry(GraphSymbolSquare, 0x0000C0, QStringLiteral("砂分"), picture.lineSample),
                                pictureEntry(GraphSymbolTriangleUp, 0x008000, QStringLiteral("シルト")),
                                pictureEntry(GraphSymbolCross, 0x000000, QStringLiteral("粘土"))};
    } else {
        for (int i = 0; i < picture.entryCount; ++i) {
            chart.legend.entries.push_back(pictureEntry(GraphSymbolCircle + i % 8, i % 2 ? 0x804000 : 0x0040C0,
                                                        QStringLiteral("試料%1").arg(i + 1)));
        }
    }
    chart.LayoutLegend();
}

QImage drawPage(TBasicGraph &chart)
{
    zandrel::TDrawIF draw(zandrel::draw::TargetScreen, 0);
    draw.SetPageSize(LegendPageWidth, LegendPageHeight);
    draw.BeginDraw();
    chart.SetDrawIF(&draw);
    EXPECT_TRUE(chart.BeginPlot());
    EXPECT_TRUE(chart.DrawLegend());
    draw.EndDraw();
    const QImage *page = draw.GetBitmap();
    return page ? page->scaled(LegendPageWidth / Reduction, LegendPageHeight / Reduction, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                : QImage();
}

class LegendImage : public testing::TestWithParam<LegendPicture>
{
};

TEST_P(LegendImage, MatchesItsControlPicture)
{
    const LegendPicture &picture = GetParam();
    TBasicGraph chart(QStringLiteral("graph"));
    setUpLegend(chart, picture);
    const QImage page = drawPage(chart);
    ASSERT_FALSE(page.isNull());
    const QString control = QStringLiteral(GRUNDORA_TEST_DATA_DIR "/legend_%1.png").arg(QLatin1String(picture.name));
    EXPECT_TRUE(grundora::test::matchesControlImage(page, control, QStringLiteral("graph"), {48, 300}));
}

INSTANTIATE_TEST_SUITE_P(Legends, LegendImage,
                         testing::Values(LegendPicture{"bottom", LegendBottom, LegendPageWidth, 0, false},
                                         LegendPicture{"right", LegendRight, LegendPageWidth, 0, true},
                                         LegendPicture{"wrapped", LegendBottom, 4200, 12, false}),
                         [](const testing::TestParamInfo<LegendPicture> &info) { return info.param.name; });

} // namespace
