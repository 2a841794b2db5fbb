// The abuse set of the soil property chart's element: every cut of a written chart reads without harm, a chart
// read back writes the same text again, and columns with extreme widths, steps and line counts lay out and draw
// the test boring in bounded time.

#include "chart/grundoragraph.h"

#include "charttestsupport.h"
#include "classification/hachset.h"
#include "countingrecorder.h"
#include "foundation/errors/errorlist.h"
#include "foundation/values/novalue.h"
#include "foundation/xml/xmldata.h"

#include <gtest/gtest.h>

#include <climits>

using namespace graph_;
using namespace graph_::grundora_graph;
using grundora::test::ChartInputs;
using grundora::test::WrittenChart;
using grundora::test::chartText;

namespace {

// Every drawing of the test boring, whatever the columns say, stays well below this many points and shapes.
constexpr std::int64_t MostStrokes = 5000000;

// A chart away from its defaults in every part, with markup characters in its text.
TGrundoraGraph writtenChart()
{
    // Each call builds a new chart, so the columns edited below belong to that chart alone. Copies
    // of one chart would share them.
    TGrundoraGraph chart;
    chart.SetBinaryPressure(true);
    chart.SetPaperSizeA3(true);
    chart.auto_scale.value = false;
    chart.scale.value = 250;
    chart.level_text.value = QStringLiteral("<T.P. & \"基準\">");
    // Depths count hundred-thousandths of a metre, so -12345 is -0.12345 m.
    chart.level_diff.SetValue(zandrel::TDepth(-12345));
    chart.user_level.value = UserLevelUser;
    chart.SetSymbolSize(180);
    chart.e50.pen.style = zandrel::PenDashDot;
    // Four valid entries with 2 in it twice: a full list is taken as it stands on reading, so the
    // duplicate has to survive the round trip.
    chart.priorities = {2, 2, 1, 4};
    chart.SetParticleSizeColors({0x112233, 0, 0xFFFFFF, 0x7F7F7F, 1, 2, 3, 4, 5, 6, 7, 8});
    chart.graph_setting.fix_pitch.value = -250;
    chart.graph_setting.sixty_line.value = SPT60LineSSL50;
    chart.spt_max_n.value = SPTMaxN60;
    chart.columns[5]->SetLineCount(9);
    chart.columns[5]->param1.subdecimals.value = 3;
    chart.show_number.value = true;
    return chart;
}

// The element is written below a node named root, the same node the cut test looks up before it
// calls ReadXml.
QString xmlText(const TGrundoraGraph &chart)
{
    zandrel::TXmlData data;
    chart.WriteXml(*data.document.AddChild(QStringLiteral("root")));
    QString text;
    data.ToText(text, QString(), true);
    return text;
}

const THachSet &hatchSet()
{
    // Loaded at the first call and kept for the whole run, because the tests below draw hundreds
    // of charts with it.
    static const THachSet set = grundora::test::shippedHatchSet();
    return set;
}

// Lays the test boring out and draws it as a preview would; returns how much was drawn.
std::int64_t layOutAndDraw(TGrundoraGraph &chart, int target = zandrel::draw::TargetMetafile)
{
    // The counting backends are made before the facade and, as locals go in reverse order, outlive
    // it. The count is taken only after EndDraw.
    grundora::test::CountingBackends backends;
    zandrel::TDrawIF draw(target, 0);
    ChartInputs inputs = grundora::test::chartInputsOf(grundora::test::testBoring());
    chart.SetDrawIF(&draw);
    chart.PrepareHatchCorrection(hatchSet());
    chart.Layout(inputs.depth, 29700);
    draw.BeginDraw();
    grundora::test::drawChart(chart, inputs);
    chart.DrawHeaderBand();
    chart.DrawPageBreakLine(chart.GetTotalHeight());
    draw.EndDraw();
    // The facade is a local of this function while the chart lives on in the caller, which may
    // measure it or draw it again. Without this line the chart would keep a dangling pointer.
    chart.SetDrawIF(nullptr);
    return backends.take().total();
}

} // namespace

TEST(GrundoraGraphAbuse, EveryCutOfTheElementReadsWithoutHarm)
{
    const QString whole = xmlText(writtenChart());
    // The range takes in both ends: cut 0 is an empty text, and the last cut is the whole text,
    // the only one that must parse and read.
    for (qsizetype cut = 0; cut <= whole.size(); ++cut) {
        zandrel::TErrorCapture errors;
        zandrel::TXmlData data;
        const bool parsed = data.Parse(whole.left(cut), zandrel::TXmlData::Utf16LE);
        TGrundoraGraph chart;
        bool read = false;
        // The root is looked up even when parsing failed, so whatever part of the tree a cut
        // leaves behind goes through ReadXml as well.
        if (zandrel::TXmlNode *root = data.document.FindChild(u"root"))
            read = chart.ReadXml(*root, false);
        if (cut == whole.size()) {
            EXPECT_TRUE(parsed && read);
            EXPECT_EQ(chartText(chart), chartText(writtenChart()));
        }
        // Every cut is read, but only cuts 0, 1009, 2018 and so on and the whole text are drawn,
        // which keeps the run short. A chart whose read stopped halfway must still lay out and
        // draw.
        if (cut % 1009 == 0 || cut == whole.size()) {
            EXPECT_LT(layOutAndDraw(chart), MostStrokes) << "cut at " << cut;
        }
    }
}

TEST(GrundoraGraphAbuse, AReadChartWritesTheSameTextAgain)
{
    std::vector<std::unique_ptr<WrittenChart>> elements;
    elements.push_back(std::make_unique<WrittenChart>());
    elements.push_back(std::make_unique<WrittenChart>(writtenChart()));
    elements.push_back(std::make_unique<WrittenChart>(writtenChart()));
    // The reference stays valid because the vector holds pointers; the element itself does not
    // move.
    WrittenChart &odd = *elements.back();
    odd.set("scale", "0");
    odd.set("symbol_size", "-2147483648");
    odd.set("level_diff", "x");
    // 9 is no component and drops out. The list is then filled up in the order 3, 4, 1, 2 without
    // repeating the 3, which gives 3, 4, 1, 2.
    odd.setList("priorities", "priority", {"9", "3"});
    odd.setList("particle_size_colors", "particle_size_color", {"-1", "2147483647", "blue"});
    zandrel::TXmlNode &column = *odd.child("columns").children[2];
    column.FindChild(u"param1")->FindChild(u"subdecimals")->text = QStringLiteral("12");
    column.FindChild(u"line_count")->text = QStringLiteral("-1");
    column.FindChild(u"width")->text = QStringLiteral("-2147483648");
    for (const std::unique_ptr<WrittenChart> &element : elements) {
        TGrundoraGraph first;
        // The comparison starts from the chart read first, not from the stored text: reading
        // already replaces odd entries such as priority 9, so only what is written after that has
        // to stay the same.
        ASSERT_TRUE(element->readInto(first));
        WrittenChart again(first);
        TGrundoraGraph second;
        ASSERT_TRUE(again.readInto(second));
        EXPECT_EQ(chartText(second), chartText(first));
        EXPECT_LT(layOutAndDraw(second), MostStrokes);
    }
}

// Runs 3 graph types with 7 values in each of 8 members, 168 charts in all.
TEST(GrundoraGraphAbuse, ExtremeColumnsLayOutAndDrawInBoundedTime)
{
    const QList<qint32> extremes = {INT_MIN, zandrel::NoValueInt, -1, 0, 1, 7, INT_MAX};
    const QStringList members = {"left", "width", "line_count"};
    const QStringList graphMembers = {"subdecimals", "min", "max", "step_max", "step"};
    for (const QString &type : {QStringLiteral("permeability"), QStringLiteral("n_value"), QStringLiteral("log")}) {
        for (const qint32 value : extremes) {
            for (const QString &member : members + graphMembers) {
                SCOPED_TRACE(type.toStdString() + " " + member.toStdString() + " " + std::to_string(value));
                WrittenChart element;
                // The value goes into every column at once, so sums over the columns grow extreme
                // too: two widths of INT_MAX already exceed an int.
                for (const zandrel::TXmlNodePtr &column : element.child("columns").children) {
                    zandrel::TXmlNode &graph = *column->FindChild(u"param1");
                    graph.FindChild(u"type")->text = type;
                    // left, width and line_count belong to the column itself, the other five
                    // members to its first graph.
                    zandrel::TXmlNode &holder = graphMembers.contains(member) ? graph : *column;
                    holder.FindChild(member)->text = QString::number(value);
                }
                TGrundoraGraph chart;
                ASSERT_TRUE(element.readInto(chart));
                // The columns are placed on A4 first and then meet the change to A3, so both steps
                // work on the extreme numbers before the full layout does.
                chart.LayoutColumns();
                chart.SetPaperSizeA3(true);
                EXPECT_LT(layOutAndDraw(chart), MostStrokes);
            }
        }
    }
}

TEST(GrundoraGraphAbuse, ExtremeScalesAndPapers)
{
    for (const qint32 scale : {INT_MIN, -1, 0, 1, 199, 4000, INT_MAX}) {
        for (const bool automatic : {false, true}) {
            SCOPED_TRACE(std::to_string(scale) + (automatic ? " automatic" : " fixed"));
            TGrundoraGraph chart = writtenChart();
            chart.auto_scale.value = automatic;
            // Under the automatic scale this value must not matter to the drawing; with a fixed
            // scale, values below 1 draw at 1:100.
            chart.scale.value = scale;
            EXPECT_LT(layOutAndDraw(chart), MostStrokes);
            EXPECT_LT(layOutAndDraw(chart, zandrel::draw::TargetDxf), MostStrokes);
            // At 1:1 the height for INT_MAX would pass the int range once the header is added. A
            // sum that wrapped round would come out negative and fail here.
            EXPECT_GT(chart.GetChartHeight(zandrel::TDepth(INT_MAX)), 0);
            EXPECT_GT(chart.GetTotalHeight(), 0);
        }
    }
}
