// The abuse set of the chart settings: every cut of a written chart, in both stored forms, reads without harm and
// draws; a chart read back writes the same text again.

#include "graph/basicgraph.h"

#include "foundation/errors/errorlist.h"
#include "foundation/json/jsonparse.h"
#include "foundation/xml/xmldata.h"
#include "graphtestsupport.h"

#include <gtest/gtest.h>

using namespace zandrel::graph;

namespace {

// A chart with every group away from its defaults, Japanese text and markup included.
TBasicGraph writtenChart()
{
    // A setting left at its default would look the same whether it was stored or lost, so a new
    // setting should get another value here to be covered by the tests below.
    TBasicGraph chart(QStringLiteral("graph"));
    chart.size.SetValue(QPoint(18000, 12000));
    chart.graph_pos_type.value = GraphPosManual;
    chart.title.show.value = true;
    // XML has to escape the angle bracket and the ampersand, and JSON the quotation marks, so the
    // cuts also fall inside escapes.
    chart.title.text.value = QStringLiteral("<透水係数 & \"k\">");
    chart.title.pos.value = GraphItemLeftTop;
    TAxis &bottom = chart.horz_axis_scale.right_bottom_axis;
    bottom.log_scale.value = true;
    // A logarithmic axis needs limits above 0; these span four decades and also test that very
    // small numbers survive being written as text.
    bottom.min_value.value = 1e-7;
    bottom.max_value.value = 1e-3;
    bottom.label.value = QStringLiteral("k");
    bottom.unit.value = QStringLiteral("m/s");
    bottom.show_unit.value = true;
    bottom.show_label.value = true;
    TAxis &left = chart.vert_axis_scale.left_top_axis;
    left.invert_axis.value = true;
    left.max_value.value = 25.5;
    left.primary_step.value = 5;
    left.auxiliary_step.value = 2.5;
    left.type.value = AxisTypeBoth;
    chart.vert_axis_scale.scale.show_auxiliary.value = true;
    chart.legend.show.value = true;
    chart.legend.pos.value = LegendBottom;
    chart.legend.org.SetValue(QPoint(2000, 10500));
    chart.border_style.style = zandrel::PenDashDot;
    chart.show_background.value = true;
    chart.background_color.color = 0xF0F0F0;
    return chart;
}

QString xmlText(const TBasicGraph &chart)
{
    // The chart is written below a node named root, which the tests look up again after parsing.
    zandrel::TXmlData data;
    chart.WriteXml(*data.document.AddChild(QStringLiteral("root")));
    QString text;
    data.ToText(text, QString(), true);
    return text;
}

QByteArray jsonText(const TBasicGraph &chart)
{
    zandrel::TJsonParse data;
    chart.WriteJson(data.root);
    QByteArray text;
    data.SaveToStream(text);
    return text;
}

// Lays the chart out and draws it with a few plotted values, as a preview would.
void draw(TBasicGraph &chart)
{
    // The facade belongs to this local object and ends with the function, so the chart's pointer
    // to it is reset in the last step.
    grundora::test::RecordedChart recorded;
    chart.SetDrawIF(recorded.draw.get());
    chart.ApplyPlotArea();
    chart.UpdateTransform();
    chart.BeginPlot();
    // The values lie within the axes of writtenChart, 1e-5 being the middle of its four decades. A
    // chart read from a cut may have other limits, so the results are not checked here, only that
    // the calls return.
    chart.PlotSymbol(1e-5, 10, 150);
    chart.MoveToValue(1e-6, 0);
    chart.LineToValue(1e-4, 20);
    chart.SetDrawIF(nullptr);
}

} // namespace

TEST(GraphSettingsAbuse, EveryCutOfTheXmlFormReadsWithoutHarm)
{
    grundora::test::FixedTextMeasures measures(10, 100);
    const QString whole = xmlText(writtenChart());
    // Runs from the empty text up to and including the whole one, which is the only round where
    // success is required.
    for (qsizetype cut = 0; cut <= whole.size(); ++cut) {
        zandrel::TErrorCapture errors;
        zandrel::TXmlData data;
        const bool parsed = data.Parse(whole.left(cut), zandrel::TXmlData::Utf16LE);
        // An early cut may leave no root node. The chart then keeps its initial settings and can
        // still be drawn.
        zandrel::TXmlNode *root = data.document.FindChild(u"root");
        TBasicGraph chart(QStringLiteral("graph"));
        if (root) {
            // A cut inside a stored name loads but leaves an unknown name: only the whole text must read.
            const bool read = chart.ReadXml(*root, false);
            if (cut == whole.size()) {
                EXPECT_TRUE(parsed && read);
            }
        }
        // The length need not be a multiple of 7, so the whole text is named separately: 100
        // characters would be drawn at 0, 7 and so on up to 98, and at 100.
        if (cut % 7 == 0 || cut == whole.size())
            draw(chart);
    }
}

TEST(GraphSettingsAbuse, EveryCutOfTheJsonFormReadsWithoutHarm)
{
    grundora::test::FixedTextMeasures measures(10, 100);
    // These are bytes, not characters as in the XML test, so a cut may also split a character
    // stored in several bytes.
    const QByteArray whole = jsonText(writtenChart());
    for (qsizetype cut = 0; cut <= whole.size(); ++cut) {
        zandrel::TErrorCapture errors;
        zandrel::TJsonParse data;
        const bool parsed = data.Parse(whole.left(cut));
        TBasicGraph chart(QStringLiteral("graph"));
        bool read = false;
        // The chart reads from the root whatever the parser returned, so it must cope with a
        // partly filled tree. The result is declared outside because the assignment happens inside
        // the macro.
        EXPECT_NO_THROW(read = chart.ReadJson(data.root, false)) << "cut at " << cut;
        if (cut == whole.size()) {
            EXPECT_TRUE(parsed && read);
        }
        if (cut % 7 == 0 || cut == whole.size())
            draw(chart);
    }
}

TEST(GraphSettingsAbuse, ASecondWriteOfAReadChartGivesTheSameText)
{
    const TBasicGraph written = writtenChart();
    const QString xml = xmlText(written);
    zandrel::TXmlData xmlData;
    ASSERT_TRUE(xmlData.Parse(xml, zandrel::TXmlData::Utf16LE));
    TBasicGraph fromXml(QStringLiteral("graph"));
    // Missing settings are not accepted here, in contrast to the cut tests, where they are to be
    // expected.
    ASSERT_TRUE(fromXml.ReadXml(*xmlData.document.FindChild(u"root"), true));
    // Comparing the texts covers each setting that is written, without a list of fields to keep up
    // to date.
    EXPECT_EQ(xmlText(fromXml), xml);

    const QByteArray json = jsonText(written);
    zandrel::TJsonParse jsonData;
    ASSERT_TRUE(jsonData.Parse(json));
    TBasicGraph fromJson(QStringLiteral("graph"));
    ASSERT_TRUE(fromJson.ReadJson(jsonData.root, true));
    EXPECT_EQ(jsonText(fromJson), json);
    // A setting lost only in the JSON form would come back as its default and show up as a
    // difference in this XML text.
    EXPECT_EQ(xmlText(fromJson), xml) << "the two forms carry the same settings";
}
