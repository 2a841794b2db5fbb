// Chart settings from any text: read as a chart's JSON object and as its XML element into a chart, which is then
// laid out and drawn on the recording back-end with a few plotted values and its marked-up texts.

#include "fuzzsupport.h"

#include "draw/backendfactory.h"
#include "draw/drawif.h"
#include "drawrecorder.h"
#include "foundation/json/jsonparse.h"
#include "foundation/xml/xmldata.h"
#include "graph/basicgraph.h"
#include "graph/markuptext.h"
#include "graph/textmeasure.h"
#include "platform/designedexception.h"

namespace {

using zandrel::graph::TBasicGraph;

// Texts measure by their length, as a screen would by their glyphs, so that the layout takes its measuring path.
class LengthMeasure : public zandrel::graph::TTextMeasure
{
public:
    bool Prepare() override { return true; }
    int TextWidth(const QString &text) const override { return int(text.size()) * 7; }
    int ReferenceHeight() const override { return 12; }
    bool Release() override { return true; }
};

void drawChart(TBasicGraph &chart, int target, int scale)
{
    grundora::test::RecordingBackends backends;
    zandrel::TDrawIF draw(target, 0);
    draw.SetScale(scale);
    draw.SetOrigin(-500, 700);
    chart.SetDrawIF(&draw);
    chart.ApplyPlotArea();
    chart.SelectScales();
    chart.BeginPlot();
    chart.DrawLegend();
    for (const double value : {-1e300, -1.0, 0.0, 1e-7, 0.5, 3.0, 250.0, 1e300}) {
        chart.PlotSymbol(value, value, 150);
        chart.LineToValue(value, -value);
        chart.HLineValue(value, value, value);
        chart.DrawText(value, value, 17, chart.title.text.value);
    }
    chart.DrawSymbol(1000, 1000, 1e300, 8, true);
    for (const zandrel::graph::TAxis *axis : {&chart.vert_axis_scale.left_top_axis, &chart.horz_axis_scale.right_bottom_axis})
        zandrel::graph::DrawMarkupText(draw, 100, 100, axis->label.value + axis->unit.value);
    chart.SetDrawIF(nullptr);
}

void exercise(TBasicGraph &chart)
{
    drawChart(chart, zandrel::draw::TargetMetafile, 1);
    drawChart(chart, zandrel::draw::TargetDxf, 4000);
    const std::shared_ptr<TBasicGraph> clone = chart.Clone();
    clone->AssignValues(chart);
    clone->horz_axis_scale.SwapAxes();
    zandrel::TJsonParse written;
    clone->WriteJson(written.root);
    zandrel::TXmlData writtenXml;
    clone->WriteXml(writtenXml.document);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    grundora::fuzz::InputScope scope;
    zandrel::graph::SetTextMeasureFactory([](const zandrel::TFontSet &) { return std::make_unique<LengthMeasure>(); });
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));

    zandrel::TJsonParse json;
    json.Parse(input);
    TBasicGraph fromJson(QStringLiteral("graph"));
    // The groups read by the settings readers throw the designed false for a member that is an object or an
    // array where a value belongs; the document's loaders catch it, as here.
    try {
        fromJson.ReadJsonBody(json.root);
        fromJson.ReadJson(json.root, false);
    } catch (platform::DesignedException) {
    }
    exercise(fromJson);

    zandrel::TXmlData xml;
    xml.Parse(QString::fromUtf8(input), zandrel::TXmlData::Utf8);
    TBasicGraph fromXml(QStringLiteral("graph"));
    for (const zandrel::TXmlNodePtr &node : xml.document.children) {
        if (node->kind == zandrel::TXmlNode::Element) {
            fromXml.ReadXmlBody(*node);
            fromXml.ReadXml(*node, false);
            break;
        }
    }
    exercise(fromXml);
    return 0;
}
