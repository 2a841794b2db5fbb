/*
 * Writes a chart's settings as XML and JSON and reads them back, fixing the member order, the text
 * of the values and what a failed read leaves behind. The chart is looked up by its name under the
 * root, and its members are then read in the order in which they are written. Absent members keep
 * their value, while a bad placement ends the read. Most tests run the same steps for both forms,
 * so the two readers have to agree.
 */
#include "graph/basicgraph.h"

#include "settingstext.h"

#include <gtest/gtest.h>

using namespace zandrel::graph;
using grundora::test::JsonText;
using grundora::test::jsonFileOf;
using grundora::test::jsonOf;
using grundora::test::XmlText;
using grundora::test::xmlOf;

namespace {

// Both forms are compared with this list position by position, so a member that is added, renamed
// or moved has to change here too.
const QStringList kMemberKeys = {"org",  "size",           "graph_pos_type", "graph_org",   "graph_size",
                                 "title", "axis_font",      "axis_label_font", "vert_axis_scale",
                                 "horz_axis_scale", "legend", "show_border", "border_style", "show_background",
                                 "background_color", "clip"};

// A chart that differs from a new one in one value of every member.
TBasicGraph changedChart()
{
    TBasicGraph chart(QStringLiteral("graph"));
    chart.org.SetValue(QPoint(100, 200));
    chart.size.SetValue(QPoint(21000, 29700));
    chart.graph_pos_type.value = GraphPosManual;
    chart.graph_org.SetValue(QPoint(900, 7000));
    chart.graph_size.SetValue(QPoint(5000, 4000));
    chart.title.text.value = QStringLiteral("粒径加積曲線");
    chart.axis_font.SetPoint(7);
    chart.axis_label_font.bold = true;
    chart.vert_axis_scale.left_top_axis.label.value = QStringLiteral("深さ");
    // Just the flag changes, without UpdateRange; the read-back test checks that reading
    // recomputes the range.
    chart.horz_axis_scale.right_bottom_axis.log_scale.value = true;
    chart.legend.pos.value = LegendBottom;
    chart.show_border.value = false;
    chart.border_style.style = 2;
    chart.show_background.value = true;
    chart.background_color.color = 0x00FFFF;
    chart.clip.value = true;
    return chart;
}

} // namespace

TEST(BasicGraphSettings, SixteenMembersInOrder)
{
    const TBasicGraph chart(QStringLiteral("graph"));
    XmlText xml(xmlOf(chart));
    QStringList names;
    for (const zandrel::TXmlNodePtr &child : xml.root().FindChild(u"graph")->children)
        names << child->name;
    EXPECT_EQ(names, kMemberKeys);

    JsonText json(jsonFileOf(chart));
    const zandrel::TJsonObject *object = json.data.root.FindObject(QStringLiteral("graph"));
    // Ends the test here, because the loop below goes through the pointer.
    ASSERT_NE(object, nullptr);
    names.clear();
    for (const zandrel::TJsonNodePtr &member : object->children)
        names << member->key;
    EXPECT_EQ(names, kMemberKeys);
    // The placement is stored as a word and the colour as a decimal number: 16777215 is 0xFFFFFF,
    // white.
    EXPECT_TRUE(jsonOf(chart).contains(QStringLiteral(R"("graph_pos_type":"automatic","graph_org":)")));
    EXPECT_TRUE(jsonOf(chart).contains(QStringLiteral(R"("background_color":16777215,"clip":false})")));
}

TEST(BasicGraphSettings, ReadsBackWhatItWroteInBothForms)
{
    const TBasicGraph written = changedChart();
    XmlText xml(xmlOf(written));
    JsonText json(jsonFileOf(written));
    for (const bool fromXml : {true, false}) {
        SCOPED_TRACE(fromXml ? "xml" : "json");
        TBasicGraph chart(QStringLiteral("graph"));
        ASSERT_TRUE(fromXml ? chart.ReadXml(xml.root(), true) : chart.ReadJson(json.data.root, true));
        // The XML text stands for the whole state, after a JSON read too. A member that was not
        // read would keep its default and so differ from the changed chart.
        EXPECT_EQ(xmlOf(chart), xmlOf(written));
        // The minimum is still the default 0, which has no logarithm, so the range starts at 0.1
        // instead.
        EXPECT_DOUBLE_EQ(chart.horz_axis_scale.right_bottom_axis.range_min, 0.1) << "the range follows the read";
    }
}

TEST(BasicGraphSettings, AnEmptyObjectChangesNothing)
{
    JsonText json(R"({"graph": {}})");
    XmlText xml(QStringLiteral("<r><graph/></r>"));
    const TBasicGraph written = changedChart();
    for (const bool fromXml : {true, false}) {
        SCOPED_TRACE(fromXml ? "xml" : "json");
        // Starts from changed values, because a reader that reset absent members would go
        // unnoticed on a new chart.
        TBasicGraph chart = changedChart();
        ASSERT_TRUE(fromXml ? chart.ReadXml(xml.root(), true) : chart.ReadJson(json.data.root, true));
        EXPECT_EQ(xmlOf(chart), xmlOf(written));
    }
}

TEST(BasicGraphSettings, AnUnknownPlacementFailsTheReadAndStopsIt)
{
    JsonText json(R"({"graph": {"size": {"x": 5, "y": 6}, "graph_pos_type": "fixed", "graph_org": {"x": 1, "y": 2}}})");
    XmlText xml(QStringLiteral("<r><graph><size><x>5</x><y>6</y></size><graph_pos_type>fixed</graph_pos_type>"
                               "<graph_org><x>1</x><y>2</y></graph_org></graph></r>"));
    for (const bool fromXml : {true, false}) {
        SCOPED_TRACE(fromXml ? "xml" : "json");
        TBasicGraph chart(QStringLiteral("graph"));
        // Manual beforehand, so that falling back to automatic can be told from leaving the value
        // alone.
        chart.graph_pos_type.value = GraphPosManual;
        EXPECT_FALSE(fromXml ? chart.ReadXml(xml.root(), true) : chart.ReadJson(json.data.root, true));
        EXPECT_EQ(chart.graph_pos_type.value, GraphPosAutomatic);
        EXPECT_EQ(chart.size.x, 5) << "read before the failure";
        EXPECT_EQ(chart.graph_org.x, 800) << "not read after it";
    }
}

TEST(BasicGraphSettings, FlagsAndTheBackgroundColour)
{
    // A colour that is no integer keeps the colour, as every integer setting does; an absent one too.
    XmlText xml(QStringLiteral("<r><graph><show_border>yes</show_border><background_color>blue</background_color>"
                               "<clip>TRUE</clip></graph></r>"));
    TBasicGraph chart(QStringLiteral("graph"));
    chart.background_color.color = 0x123456;
    ASSERT_TRUE(chart.ReadXml(xml.root(), true));
    EXPECT_FALSE(chart.show_border.value) << "only \"true\" is true";
    EXPECT_EQ(chart.background_color.color, 0x123456);
    // Case does not matter for the word, so TRUE counts.
    EXPECT_TRUE(chart.clip.value);

    JsonText wrongKind(R"({"graph": {"show_background": "true", "clip": [true]}})");
    // A string is accepted for a flag, an array is not. show_background comes first and is already
    // set when clip fails; clip is still true from the XML read.
    EXPECT_FALSE(chart.ReadJson(wrongKind.data.root, true));
    EXPECT_TRUE(chart.show_background.value);
    EXPECT_TRUE(chart.clip.value) << "an array has no value; the read fails there";

    JsonText colorObject(R"({"graph": {"background_color": {"r": 1}}})");
    // Unlike the XML text that is no integer, an object in place of the colour fails the read. The
    // colour is kept either way.
    EXPECT_FALSE(chart.ReadJson(colorObject.data.root, true));
    EXPECT_EQ(chart.background_color.color, 0x123456);
}

TEST(BasicGraphSettings, AMissingChartIsAFailureOnlyWhenRequired)
{
    XmlText xml(QStringLiteral("<r><other/></r>"));
    TBasicGraph chart(QStringLiteral("graph"));
    // The second argument says whether the chart has to be present; without it a missing chart
    // counts as success.
    EXPECT_TRUE(chart.ReadXml(xml.root(), false));
    EXPECT_FALSE(chart.ReadXml(xml.root(), true));
}
