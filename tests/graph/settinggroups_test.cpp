/*
 * Checks the settings that are made of several members: axes, pairs of axes, legend and title.
 * Members are read in the order in which they are written, and one that cannot be accepted ends
 * the read with false, leaving the earlier members changed and the later ones as they were. An
 * axis also holds range_min and range_max, which are not stored but derived by UpdateRange from
 * the limits and the logarithmic flag. A successful read does this itself; code that assigns the
 * fields has to call it.
 */
#include "graph/axisscale.h"
#include "graph/legend.h"
#include "graph/title.h"

#include "foundation/values/novalue.h"
#include "settingstext.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zandrel::graph;
using grundora::test::JsonText;
using grundora::test::XmlText;
using grundora::test::xmlOf;

namespace {

QStringList childNames(const zandrel::TXmlNode &node)
{
    QStringList names;
    for (const zandrel::TXmlNodePtr &child : node.children)
        names << child->name;
    return names;
}

TAxis logAxis(double minimum, double maximum)
{
    TAxis axis(QStringLiteral("axis"), true, GraphItemLeftTop);
    axis.min_value.value = minimum;
    axis.max_value.value = maximum;
    axis.log_scale.value = true;
    // The range is derived from the three values above and does not follow them by itself, so this
    // call has to come last.
    axis.UpdateRange();
    return axis;
}

} // namespace

TEST(Axis, ADefaultAxisWritesItsTwentyMembersInOrder)
{
    const TAxis axis(QStringLiteral("axis"), true, GraphItemLeftTop);
    XmlText xml(xmlOf(axis));
    const zandrel::TXmlNode &element = *xml.root().FindChild(u"axis");
    EXPECT_EQ(childNames(element),
              QStringList({"show", "label", "show_label", "unit", "show_unit", "side", "sub_decimals", "exponential",
                           "min_value", "max_value", "invert_axis", "log_scale", "type", "primary_pen",
                           "primary_step", "primary_width", "show_auxiliary", "Auxiliary_pen", "Auxiliary_step",
                           "Auxiliary_width"}));
    // The indexes follow the list above, counted from 0: 12 is "type" and 5 is "side". A member
    // added before them shifts both.
    EXPECT_EQ(element.children[12]->text, QStringLiteral("outer"));
    EXPECT_EQ(element.children[5]->text, QStringLiteral("left_top"));
    // The capital letter in "Auxiliary_pen" belongs to the stored name; the grid of an axis pair
    // writes the same kind of member as "auxiliary_pen".
    EXPECT_EQ(xmlOf(axis.auxiliary_pen),
              QStringLiteral("<r><Auxiliary_pen><width>1</width><color>12566463</color><style>solid</style>"
                             "</Auxiliary_pen></r>"));
    EXPECT_EQ(axis.range_min, 0);
    EXPECT_EQ(axis.range_max, 10);
}

// The minimum goes down and the maximum up to a power of ten, and an exact power stays: 3 to 450
// gives 1 to 1000, but 5 to 100 ends at 100. A minimum of zero or less has no logarithm, so the
// range starts at 0.1, or lower if the maximum requires it: both 0.05 and 0.1 as maximum give
// 0.01. Limits in the wrong order are not swapped: 20 to 10 becomes 10 to 10.
TEST(Axis, ALogarithmicRangeSpansWholeDecades)
{
    const struct
    {
        double minimum, maximum, rangeMin, rangeMax;
    } cases[] = {
        {3, 450, 1, 1000},   {0, 50, 0.1, 100},   {0, 0.05, 0.01, 0.1}, {5, 8, 1, 10},     {5, 100, 1, 100},
        {0, -3, 0.1, 1},     {-2, 0.1, 0.01, 0.1}, {0.5, 0.5, 0.1, 1},  {20, 10, 10, 10},  {0.002, 7, 0.001, 10},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.minimum << " to " << c.maximum);
        const TAxis axis = logAxis(c.minimum, c.maximum);
        // Powers of ten such as 0.001 are not exact in binary, so a difference of a few rounding
        // steps is allowed here.
        EXPECT_DOUBLE_EQ(axis.range_min, c.rangeMin);
        EXPECT_DOUBLE_EQ(axis.range_max, c.rangeMax);
    }
    TAxis linear = logAxis(3, 450);
    // Without the logarithmic flag the limits are taken over unrounded, which shows that the
    // entered 3 and 450 were not overwritten by the decades.
    linear.log_scale.value = false;
    linear.UpdateRange();
    EXPECT_EQ(linear.range_min, 3);
    EXPECT_EQ(linear.range_max, 450);
}

// With a minimum of 0 a decade below the maximum has to be looked for. No comparison with NaN is
// true, and 1e-320 lies below the normal range of a double, so a search that only waits for a
// fitting decade might not end. In both cases it gives 0, and code that takes the logarithm of
// range_min has to expect that.
TEST(Axis, AMaximumThatIsNoNumberEndsTheDecadeSearch)
{
    const TAxis axis = logAxis(0, std::nan(""));
    EXPECT_EQ(axis.range_min, 0);
    // NaN is not equal to itself, so an equality check could not confirm it.
    EXPECT_TRUE(std::isnan(axis.range_max));
    const TAxis tiny = logAxis(0, 1e-320);
    EXPECT_EQ(tiny.range_min, 0);
}

TEST(Axis, AReadRecomputesTheRange)
{
    XmlText xml(QStringLiteral("<r><axis><max_value>50</max_value><log_scale>true</log_scale></axis></r>"));
    // The maximum is a string in this JSON and is still read as a number.
    JsonText json(R"({"axis": {"max_value": "50", "log_scale": true}})");
    for (const bool fromXml : {true, false}) {
        SCOPED_TRACE(fromXml ? "xml" : "json");
        TAxis axis(QStringLiteral("axis"), true, GraphItemLeftTop);
        ASSERT_TRUE(fromXml ? axis.ReadXml(xml.root(), true) : axis.ReadJson(json.data.root, true));
        // The entered minimum stays 0; only the derived range moves to 0.1.
        EXPECT_EQ(axis.min_value.value, 0);
        EXPECT_DOUBLE_EQ(axis.range_min, 0.1);
        EXPECT_DOUBLE_EQ(axis.range_max, 100);
    }
}

// Type names are matched exactly, so "Outer" is not "outer". The type is set to AxisTypeNone and
// the read fails, which leaves a mixed state: the new maximum of 40 beside the old range that ends
// at 10. A caller that goes on using the axis has to reckon with both.
TEST(Axis, AnUnknownTypeFailsTheReadAndKeepsTheOldRange)
{
    XmlText xml(QStringLiteral("<r><axis><max_value>40</max_value><type>Outer</type><primary_width>9</primary_width>"
                               "</axis></r>"));
    TAxis axis(QStringLiteral("axis"), true, GraphItemLeftTop);
    EXPECT_FALSE(axis.ReadXml(xml.root(), true));
    EXPECT_EQ(axis.type.value, AxisTypeNone);
    EXPECT_EQ(axis.max_value.value, 40) << "members before the failure are read";
    EXPECT_EQ(axis.primary_width.value, 120) << "members after it are not";
    EXPECT_EQ(axis.range_max, 10) << "the range is not recomputed";
}

TEST(Axis, EmptyAndWrongValues)
{
    // In XML an empty number becomes the empty value and a malformed count of decimals becomes -1,
    // and neither fails the read.
    XmlText xml(QStringLiteral("<r><axis><max_value></max_value><sub_decimals>x</sub_decimals></axis></r>"));
    TAxis axis(QStringLiteral("axis"), true, GraphItemLeftTop);
    ASSERT_TRUE(axis.ReadXml(xml.root(), true));
    EXPECT_EQ(axis.max_value.value, zandrel::NoValueDouble);
    EXPECT_EQ(axis.sub_decimals.value, -1);

    // JSON is stricter about kinds: the object given for "show_label" ends the read, so "label"
    // before it is taken and "unit" after it is not.
    JsonText json(R"({"axis": {"label": "深さ", "show_label": {"on": true}, "unit": "m"}})");
    EXPECT_FALSE(axis.ReadJson(json.data.root, true)) << "a member of the wrong kind fails the read";
    EXPECT_EQ(axis.label.value, QStringLiteral("深さ"));
    EXPECT_EQ(axis.unit.value, QString());
}

TEST(AxisScale, SwappingTheAxesKeepsKeysSidesAndTheGrid)
{
    // The two flags say which axis is shown, left or top first, and the grid's side starts on the
    // axis that is shown.
    TAxisScale pair(QStringLiteral("vert_axis_scale"), true, false);
    EXPECT_EQ(pair.scale_side.value, GraphItemLeftTop);
    pair.left_top_axis.unit.value = QStringLiteral("mm");
    pair.left_top_axis.max_value.value = 50;
    pair.left_top_axis.UpdateRange();
    pair.scale.show.value = false;

    // What a user sets on an axis changes places, including visibility, unit and the derived
    // range. Key and side belong to the position and stay; otherwise an axis would be written
    // under the other's name. The grid and its side belong to the pair and are not touched.
    pair.SwapAxes();
    EXPECT_FALSE(pair.left_top_axis.show.value);
    EXPECT_EQ(pair.left_top_axis.unit.value, QString());
    EXPECT_EQ(pair.left_top_axis.range_max, 10);
    EXPECT_TRUE(pair.right_bottom_axis.show.value);
    EXPECT_EQ(pair.right_bottom_axis.unit.value, QStringLiteral("mm"));
    EXPECT_EQ(pair.right_bottom_axis.range_max, 50);
    EXPECT_EQ(pair.left_top_axis.key, QStringLiteral("left_top_axis"));
    EXPECT_EQ(pair.right_bottom_axis.key, QStringLiteral("right_bottom_axis"));
    EXPECT_EQ(pair.left_top_axis.side.value, GraphItemLeftTop);
    EXPECT_EQ(pair.right_bottom_axis.side.value, GraphItemRightBottom);
    EXPECT_EQ(pair.scale_side.value, GraphItemLeftTop);
    EXPECT_FALSE(pair.scale.show.value);

    const TAxisScale horizontal(QStringLiteral("horz_axis_scale"), false, true);
    EXPECT_EQ(horizontal.scale_side.value, GraphItemRightBottom);
    XmlText xml(xmlOf(horizontal));
    EXPECT_EQ(childNames(*xml.root().FindChild(u"horz_axis_scale")),
              QStringList({"left_top_axis", "right_bottom_axis", "scale_side", "scale"}));
    EXPECT_EQ(xmlOf(horizontal.scale),
              QStringLiteral("<r><scale><show>true</show><primary_pen><width>3</width><color>14211288</color>"
                             "<style>solid</style></primary_pen><show_auxiliary>false</show_auxiliary>"
                             "<auxiliary_pen><width>1</width><color>15921906</color><style>solid</style>"
                             "</auxiliary_pen></scale></r>"));
}

TEST(Legend, AnUnknownPositionStopsTheRead)
{
    JsonText json(R"({"legend": {"show": true, "pos": "center", "org": {"x": 5, "y": 6}}})");
    TLegend legend(QStringLiteral("legend"));
    // A position other than the fallback is set first, so the result shows that the failed read
    // did change it to LegendRight.
    legend.pos.value = LegendTop;
    EXPECT_FALSE(legend.ReadJson(json.data.root, true));
    EXPECT_TRUE(legend.show.value);
    EXPECT_EQ(legend.pos.value, LegendRight);
    EXPECT_EQ(legend.org.x, 0) << "read no further";

    XmlText xml(QStringLiteral("<r><legend><pos>Bottom</pos></legend></r>"));
    // The position is set again because the JSON read above has already left it at the fallback.
    legend.pos.value = LegendTop;
    EXPECT_FALSE(legend.ReadXml(xml.root(), true));
    EXPECT_EQ(legend.pos.value, LegendRight);
}

// The refusal comes from the colour itself, which keeps its value, and the legend passes it on
// instead of skipping the member.
TEST(Legend, TheBackgroundColourOfTheWrongKindFailsTheRead)
{
    JsonText json(R"({"legend": {"background_color": [1, 2]}})");
    TLegend legend(QStringLiteral("legend"));
    EXPECT_FALSE(legend.ReadJson(json.data.root, true));
    EXPECT_EQ(legend.background_color.color, 0xFFFFFF);
}

TEST(Legend, ReadsBackWhatItWrote)
{
    TLegend legend(QStringLiteral("legend"));
    legend.show.value = true;
    legend.pos.value = LegendUserDefined;
    legend.org.SetValue(QPoint(100, 200));
    legend.size.SetValue(QPoint(3000, 1500));
    legend.font.face = QStringLiteral("IPAMincho");
    legend.show_border.value = false;
    legend.border_style.style = 3;
    legend.show_background.value = true;
    legend.background_color.color = 0x00FFFF;
    // Entries and row count are filled to show that they stay out of the file: they do not disturb
    // the comparison of the two XML texts, and the legend read back has no entries and its initial
    // row count of 1.
    legend.entries.resize(2);
    legend.row_count = 2;

    JsonText json(grundora::test::jsonFileOf(legend));
    XmlText xml(xmlOf(legend));
    for (const bool fromXml : {true, false}) {
        SCOPED_TRACE(fromXml ? "xml" : "json");
        TLegend back(QStringLiteral("legend"));
        ASSERT_TRUE(fromXml ? back.ReadXml(xml.root(), true) : back.ReadJson(json.data.root, true));
        // Comparing the written forms covers the stored members in one step, nested font, border
        // and colour included.
        EXPECT_EQ(xmlOf(back), xmlOf(legend));
        EXPECT_TRUE(back.entries.empty()) << "entries are not stored";
        EXPECT_EQ(back.row_count, 1);
    }
}

TEST(Title, ADefaultTitleWritesTenAndAHalfPointsAndDrawsAt370)
{
    const TTitle title(QStringLiteral("title"));
    // The title sets up its font so that height and point size agree from the start, while a plain
    // TFontParam begins at 310 and reaches 370 only after a read.
    EXPECT_EQ(title.font.height, 370);
    XmlText xml(xmlOf(title));
    zandrel::TXmlNode &element = *xml.root().FindChild(u"title");
    EXPECT_EQ(childNames(element), QStringList({"show", "text", "font", "pos"}));
    EXPECT_EQ(element.FindChild(u"font")->FindChild(u"point")->text, QStringLiteral("10.5"));
    EXPECT_EQ(element.FindChild(u"pos")->text, QStringLiteral("right_bottom"));
}

TEST(SettingGroups, CopiesCarryKeysRangesAndTheLegendEntries)
{
    TAxis axis = logAxis(3, 450);
    axis.label.value = QStringLiteral("透水係数");
    // The copy takes over the derived range as well, so range_max is 1000 without another
    // UpdateRange.
    const TAxis copy(axis);
    EXPECT_EQ(copy.key, QStringLiteral("axis"));
    EXPECT_EQ(copy.label.value, QStringLiteral("透水係数"));
    EXPECT_EQ(copy.range_max, 1000);

    TLegend legend(QStringLiteral("legend"));
    legend.entries.resize(3);
    legend.entries[1].text = QStringLiteral("自然含水比");
    legend.column_count = 2;
    TLegend target(QStringLiteral("other"));
    target.entries.resize(5);
    // Assignment replaces the key too, so the target is stored as "legend" from now on, and its
    // five entries give way to the three of the source. To change values but keep the key, the key
    // has to be preserved separately, as SwapAxes does.
    target = legend;
    EXPECT_EQ(target.key, QStringLiteral("legend"));
    ASSERT_EQ(target.entries.size(), 3u);
    EXPECT_EQ(target.entries[1].text, QStringLiteral("自然含水比"));
    EXPECT_EQ(target.column_count, 2);
}
