#pragma once

#include "boringdata/boringlog.h"
#include "chart/chartpaper.h"
#include "chart/grundoragraph.h"
#include "charttestsupport.h"
#include "classification/rockformdatas.h"
#include "document/boring.h"
#include "draw/displaylist.h"
#include "draw/metafileexport.h"
#include "exchange/bedfile.h"
#include "testenvironment.h"
#include "textboxrecorder.h"

#include <gtest/gtest.h>

// Public boring files read as the program reads them, with the rock-form database it loads at start-up, and drawn
// as the preview draws them. Suites on this fixture run in the process of the real-file entry (their names begin
// with ChartRealFiles).
namespace grundora::test {

// The page height the preview offers on A4.
constexpr int A4Height = 29700;

class RealFileChartTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static const bool loaded = zandrel::TRockFormDatas::Instance().LoadRockFormData(
            QStringLiteral(GRUNDORA_SHIPPED_DATA_DIR "/RockFormData2.dat"));
        ASSERT_TRUE(loaded);
    }

    static QString folder() { return publicDataDir(QStringLiteral("boring-xml"), "GRUNDORA_TEST_XML_DIR"); }
    // The project's own copy, for the tests of one named file, which another folder need not hold.
    static QString ownFolder() { return publicDataDir(QStringLiteral("boring-xml")); }

    // The file's inputs as the survey document makes them, with the samples.
    static ChartInputs inputsOf(const QString &path, const std::vector<TSoilPropertyData> &samples = {})
    {
        grundora::TBoring boring;
        EXPECT_TRUE(LoadBedFile(path, boring.log)) << path.toStdString();
        boring.samples = samples;
        ChartInputs inputs;
        extractInto(boring, inputs);
        return inputs;
    }

    // One pass as the preview runs it: the hatch lookup, the layout for an A4 page with its automatic scale.
    static void drawPage(graph_::TGrundoraGraph &chart, zandrel::TDrawIF &draw, ChartInputs inputs)
    {
        chart.SetDrawIF(&draw);
        chart.PrepareHatchCorrection(hatchSet());
        chart.Layout(inputs.depth, A4Height);
        draw.BeginDraw();
        drawChart(chart, inputs);
        draw.EndDraw();
        chart.SetDrawIF(nullptr);
    }

    // The page drawn once more as a picture (a recording back-end leaves no drawing to show), its water column with
    // the header above it and the legend below saved to path at 20 pixels a millimetre; false when that fails.
    static bool saveWaterColumnPicture(const ChartInputs &inputs, const QRect &column, const QString &path)
    {
        graph_::TGrundoraGraph chart;
        zandrel::TDrawIF draw(zandrel::draw::TargetMetafile, 0);
        drawPage(chart, draw, inputs);
        if (!draw.GetMetafile())
            return false;
        constexpr int UnitsAPixel = 5; // 508 dpi
        const QImage page = zandrel::draw::metafileToImage(*draw.GetMetafile(), 2540 / UnitsAPixel);
        const QRect around(QPoint(column.left() - 1500, column.top() - 3100) / UnitsAPixel,
                           QPoint(column.right() + 100, column.bottom() + 400) / UnitsAPixel);
        return page.copy(around).save(path);
    }

    static const THachSet &hatchSet()
    {
        static const THachSet set = shippedHatchSet();
        return set;
    }
};

// Three samples taken one after another below 2 m, their names as long as site names get.
inline std::vector<TSoilPropertyData> closeSamples()
{
    std::vector<TSoilPropertyData> samples;
    const char *ranges[][2] = {{"2.00", "2.30"}, {"2.30", "2.60"}, {"2.60", "3.50"}};
    int number = 17;
    for (const auto &range : ranges) {
        TSoilPropertyData sample = sampleAt(range[0], range[1]);
        sample.sample_name = QStringLiteral("No.2-P-%1").arg(number++);
        samples.push_back(sample);
    }
    return samples;
}

// The texts drawn inside the shown column of that type (by their box's middle), within the body.
inline std::vector<DrawnText> textsOfColumn(const graph_::TGrundoraGraph &chart, const DrawnPage &page,
                                            graph_::grundora_graph::ecColumnType type, int bodyTop)
{
    std::vector<DrawnText> found;
    for (const graph_::TGrundoraGraph::TColumnPtr &column : chart.columns) {
        if (!column->show.value || column->param1.type.value != type)
            continue;
        const int left = chart.graph_org.x + column->left.value;
        for (const DrawnText &text : page.texts) {
            const QPoint middle = text.box.center();
            if (middle.x() > left && middle.x() < left + column->width.value && middle.y() > bodyTop
                && middle.y() < bodyTop + chart.BodyHeight())
                found.push_back(text);
        }
    }
    return found;
}

// The first shown column of that type (param1), or none.
inline graph_::TGrundoraGraph::TColumnPtr shownColumnOf(const graph_::TGrundoraGraph &chart,
                                                       graph_::grundora_graph::ecColumnType type)
{
    for (const graph_::TGrundoraGraph::TColumnPtr &column : chart.columns) {
        if (column->show.value && column->param1.type.value == type)
            return column;
    }
    return {};
}

// The page y of the body's top after a drawPage on A4.
inline int bodyTopOf(const graph_::TGrundoraGraph &chart)
{
    return chart.graph_org.y + chart.GetTotalHeight() - chart.BodyHeight()
           - graph_::grundora_graph::PaperMetrics[chart.PaperIndex()].belowBody;
}

} // namespace grundora::test
