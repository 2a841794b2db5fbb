// The column header row as the page shows it, measured in the fonts it is drawn in: on A4 and A3, with the
// default columns and with the second pressure graph, no two texts print on each other and none runs over a
// ruled line of the row.

#include "chart/chartpaper.h"
#include "chart/grundoragraph.h"
#include "charttestsupport.h"
#include "textboxrecorder.h"

#include <gtest/gtest.h>

using namespace graph_;
using namespace graph_::grundora_graph;
using namespace grundora::test;

namespace {

// Lines shorter than this are marks (ticks, legend symbols), not rules of the row.
constexpr int ShortestRule = 200;
// Glyph boxes that meet over less than this (0.15 mm) touch at most at a corner: a script beside its letter.
constexpr int TouchingOverlap = 15;

struct HeaderBandCase
{
    const char *name;
    bool a3;
    bool binaryPressure;
};

const HeaderBandCase HeaderBandCases[] = {
    {"a4", false, false},
    {"a3", true, false},
    {"a4_binary_pressure", false, true},
    {"a3_binary_pressure", true, true},
};

// True when the line passes through the inside of the box (its edges do not count).
bool crosses(const QLine &line, const QRect &box)
{
    const QRect inside = box.adjusted(1, 1, -1, -1);
    if (line.y1() == line.y2()) {
        const int y = line.y1();
        return y > inside.top() && y < inside.bottom() && std::max(line.x1(), line.x2()) > inside.left()
               && std::min(line.x1(), line.x2()) < inside.right();
    }
    if (line.x1() == line.x2()) {
        const int x = line.x1();
        return x > inside.left() && x < inside.right() && std::max(line.y1(), line.y2()) > inside.top()
               && std::min(line.y1(), line.y2()) < inside.bottom();
    }
    return false;
}

} // namespace

TEST(HeaderBandTexts, TextsOfTheHeaderRowKeepClearOfEachOtherAndOfItsRules)
{
    for (const HeaderBandCase &row : HeaderBandCases) {
        SCOPED_TRACE(row.name);
        TextBoxBackends backends;
        TGrundoraGraph chart;
        chart.SetPaperSizeA3(row.a3);
        chart.SetBinaryPressure(row.binaryPressure);
        zandrel::TDrawIF draw(zandrel::draw::TargetMetafile, 0);
        ChartInputs inputs = chartInputsOf(testBoring(), testSamples());
        chart.SetDrawIF(&draw);
        chart.Layout(inputs.depth, row.a3 ? 42000 : 29700);
        draw.BeginDraw();
        drawChart(chart, inputs);
        draw.EndDraw();
        chart.SetDrawIF(nullptr);
        const DrawnPage page = backends.take();

        const int bodyTop =
            chart.graph_org.y + chart.GetTotalHeight() - chart.BodyHeight() - PaperMetrics[chart.PaperIndex()].belowBody;
        const int rowTop = bodyTop - chart.GetHeaderRowHeight();
        std::vector<DrawnText> texts;
        for (const DrawnText &text : page.texts) {
            if (text.box.center().y() > rowTop && text.box.center().y() < bodyTop)
                texts.push_back(text);
        }
        ASSERT_GT(texts.size(), std::size_t(40));
        EXPECT_EQ(overlappingTexts(texts, TouchingOverlap), QStringList());
        for (const DrawnText &text : texts) {
            EXPECT_GE(text.box.top(), rowTop) << text.text.toStdString();
            EXPECT_LE(text.box.bottom(), bodyTop) << text.text.toStdString();
            for (const QLine &line : page.lines) {
                const bool rule = std::abs(line.dx()) + std::abs(line.dy()) >= ShortestRule;
                EXPECT_FALSE(rule && crosses(line, text.box))
                    << text.text.toStdString() << " " << text.box.x() << "," << text.box.y() << " "
                    << text.box.width() << "x" << text.box.height() << " / line " << line.x1() << "," << line.y1()
                    << "-" << line.x2() << "," << line.y2();
            }
        }
    }
}
