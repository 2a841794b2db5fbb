// A survey whose samples hold no laboratory value draws no number for them: the chart of the test boring with such
// samples draws the texts it draws without them, and the samples' names, nothing else (no empty marker's digits,
// no scaled marker, no "0"), on the recording back-end and in a DXF file.

#include "chart/grundoragraph.h"

#include "charttestsupport.h"
#include "draw/backendfactory.h"
#include "foundation/values/novalue.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

using namespace graph_;
using namespace grundora::test;

namespace {

// The test boring's samples with their names and depths only.
std::vector<TSoilPropertyData> emptiedSamples()
{
    std::vector<TSoilPropertyData> emptied;
    for (const TSoilPropertyData &sample : testSamples()) {
        TSoilPropertyData empty;
        empty.sample_name = sample.sample_name;
        empty.st_depth = sample.st_depth;
        empty.ed_depth = sample.ed_depth;
        emptied.push_back(empty);
    }
    return emptied;
}

// Draws the test boring's chart with the samples at 1:100 on a facade of the target.
void drawTestChart(zandrel::TDrawIF &draw, const std::vector<TSoilPropertyData> &samples)
{
    ChartInputs inputs = chartInputsOf(testBoring(), samples);
    TGrundoraGraph chart;
    chart.auto_scale.value = false;
    chart.scale.value = 100;
    const THachSet set = shippedHatchSet();
    chart.SetDrawIF(&draw);
    chart.PrepareHatchCorrection(set);
    chart.Layout(inputs.depth, chart.GetChartHeight(inputs.depth));
    draw.BeginDraw();
    drawChart(chart, inputs);
    draw.EndDraw();
    chart.SetDrawIF(nullptr);
}

// The texts of the recorded calls that write one (the quoted last argument).
std::set<QString> recordedTexts(const std::vector<TSoilPropertyData> &samples)
{
    RecordingBackends backends;
    backends.log().characterWidth = 100;
    zandrel::TDrawIF draw(zandrel::draw::TargetMetafile, 0);
    drawTestChart(draw, samples);
    std::set<QString> texts;
    for (const QString &call : backends.takeCalls()) {
        if (!call.startsWith(QStringLiteral("TextOut")))
            continue;
        const qsizetype open = call.indexOf(u'"');
        texts.insert(call.mid(open + 1, call.lastIndexOf(u'"') - open - 1));
    }
    return texts;
}

// The text values (group codes 1 and 3) of the DXF file the chart is saved as.
std::set<QString> dxfTexts(const std::vector<TSoilPropertyData> &samples)
{
    zandrel::TDrawIF draw(zandrel::draw::TargetDxf, 0);
    drawTestChart(draw, samples);
    QTemporaryDir temporary;
    const QString path = keptOrTemporary(temporary, QStringLiteral("chart"))
                         + (samples.empty() ? QStringLiteral("/no_samples.dxf") : QStringLiteral("/empty_samples.dxf"));
    EXPECT_TRUE(draw.SaveToFile(path));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    // Both drawings go through the same writer: its bytes are compared, whatever their encoding.
    const QStringList lines = QString::fromLatin1(file.readAll()).split(QRegularExpression(QStringLiteral("\r?\n")));
    std::set<QString> texts;
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        const QString code = lines[i].trimmed();
        if (code == QStringLiteral("1") || code == QStringLiteral("3"))
            texts.insert(lines[i + 1]);
    }
    return texts;
}

TEST(EmptySamplesChart, DrawsNoNumberTheSamplesDoNotHold)
{
    const struct
    {
        const char *backEnd;
        std::function<std::set<QString>(const std::vector<TSoilPropertyData> &)> texts;
    } cases[] = {{"recording", recordedTexts}, {"dxf", dxfTexts}};
    const std::vector<TSoilPropertyData> samples = emptiedSamples();
    std::set<QString> names;
    for (const TSoilPropertyData &sample : samples)
        names.insert(sample.sample_name);
    // The empty marker's digits, in any scale or form.
    const QRegularExpression marker(QStringLiteral("2147483640|[eE]-3[0-9][0-9]|0\\.0{12}"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.backEnd);
        const std::set<QString> without = c.texts({});
        const std::set<QString> with = c.texts(samples);
        ASSERT_FALSE(without.empty());
        // The samples as held draw texts of their own, so the comparison sees what samples add.
        const std::set<QString> held = c.texts(testSamples());
        EXPECT_TRUE(std::any_of(held.begin(), held.end(), [&](const QString &text) {
            return without.count(text) == 0 && names.count(text) == 0;
        }));
        for (const QString &text : with) {
            EXPECT_FALSE(marker.match(text).hasMatch()) << text.toStdString();
            EXPECT_TRUE(without.count(text) == 1 || names.count(text) == 1) << text.toStdString();
        }
    }
}

} // namespace
