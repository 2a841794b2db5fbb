// The test boring's chart as the DXF export writes it (1:100, automatic scale off), read back with ezdxf
// (tests/draw/dxfcheck.py): it passes the audit and holds the chart's texts.

#include "chart/grundoragraph.h"

#include "chart/chartpaper.h"

#include "charttestsupport.h"
#include "controlimage.h"
#include "draw/backendfactory.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace graph_;
using namespace grundora::test;

namespace {

// Debian's own interpreter, where python3-ezdxf installs; another python3 may come first on PATH.
const QString kPython = QStringLiteral("/usr/bin/python3");

// One TEXT or MTEXT read back: where it stands in the drawing's units and what it says.
struct DxfText
{
    double x;
    double y;
    QString text;
};

} // namespace

TEST(ChartDxf, TheTestBoringsDrawingPassesTheAuditAndHoldsItsTexts)
{
    QProcess probe;
    probe.start(kPython, {QStringLiteral("-c"), QStringLiteral("import ezdxf")});
    if (!probe.waitForFinished(60000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        GTEST_SKIP() << "no ezdxf for " << kPython.toStdString()
                     << ": the drawing is not read back (install python3-ezdxf, as scripts/setup.sh does)";

    ChartInputs inputs = chartInputsOf(testBoring(), testSamples());
    TGrundoraGraph chart;
    chart.auto_scale.value = false;
    chart.scale.value = 100;
    zandrel::TDrawIF draw(zandrel::draw::TargetDxf, 0);
    const THachSet set = shippedHatchSet();
    chart.SetDrawIF(&draw);
    chart.PrepareHatchCorrection(set);
    chart.Layout(inputs.depth, chart.GetChartHeight(inputs.depth));
    draw.BeginDraw();
    drawChart(chart, inputs);
    draw.EndDraw();
    chart.SetDrawIF(nullptr);
    QTemporaryDir temporary;
    const QString path = keptOrTemporary(temporary, QStringLiteral("chart")) + QStringLiteral("/test_boring.dxf");
    ASSERT_TRUE(draw.SaveToFile(path));

    QProcess check;
    check.start(kPython, {QStringLiteral(GRUNDORA_DXFCHECK), QStringLiteral("--texts"), path});
    ASSERT_TRUE(check.waitForFinished(120000));
    const QString problems = QString::fromUtf8(check.readAllStandardError());
    EXPECT_EQ(check.exitCode(), 0) << problems.toStdString();
    std::vector<DxfText> texts;
    for (const QString &line : QString::fromUtf8(check.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u'\t');
        ASSERT_EQ(fields.size(), 3) << line.toStdString();
        texts.push_back({fields[0].toDouble(), fields[1].toDouble(), fields[2]});
    }
    const auto holds = [&](const QString &text) {
        return std::any_of(texts.begin(), texts.end(), [&](const DxfText &t) { return t.text == text; });
    };
    for (const char16_t *text : {u"土       性       図", u"(NP)", u"清水", u"泥水"})
        EXPECT_TRUE(holds(QString::fromUtf16(text))) << QString::fromUtf16(text).toStdString();

    // The drawing is in metres at 1:100, a page unit of 0.01 mm being a millimetre, y upwards: the depth scale's
    // numbers stand left of the scale column's right edge, below the body's top.
    const TGrundoraGraph::TColumnPtr scale = chart.FindColumn(grundora_graph::ColumnScale, true);
    ASSERT_TRUE(scale);
    const double scaleRight = (chart.graph_org.x + scale->left.value + scale->width.value) / 1000.0;
    const double bodyTop =
        -(chart.graph_org.y + chart.GetTotalHeight() - chart.BodyHeight() - grundora_graph::PaperMetrics[0].belowBody) /
        1000.0;
    QStringList depths;
    for (const DxfText &t : texts) {
        if (t.x < scaleRight && t.y < bodyTop)
            depths << t.text;
    }
    QStringList metres;
    for (int m = 1; m <= 12; ++m)
        metres << QString::number(m);
    EXPECT_EQ(depths, metres) << "13 m, the body's bottom, has no number";
}
