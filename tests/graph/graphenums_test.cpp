/*
 * Checks how the enumerations of the chart settings are stored as names, in XML and in JSON, and
 * how they are read back. The conversion functions are tested first, by one template for all four
 * enumerations, then the parameter classes that use them for named members and for single items.
 * The rule to keep apart throughout is what a failed read does to the value: an unknown name
 * stores the fallback, while a missing member or one of the wrong kind leaves the value as it was.
 */
#include "graph/graphenums.h"

#include "foundation/json/jsonnode.h"
#include "foundation/params/param.h"
#include "settingstext.h"

#include <gtest/gtest.h>

using namespace zandrel::graph;
using grundora::test::JsonText;
using grundora::test::jsonOf;
using grundora::test::XmlText;
using grundora::test::xmlOf;

namespace {

// Every name of an enumeration converts to its value and back; an unknown name stores the fallback and fails;
// a value without a name writes the name of 0.
template <typename E>
void checkNames(bool (*toValue)(const QString &, E &), bool (*toText)(E, QString &), QStringList names, E fallback)
{
    // The position in the list is the expected value, so the names must be given in the order of
    // the enumeration, from 0 and without gaps.
    for (qsizetype i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i].toStdString());
        // Starts outside the names, so a conversion that returns true without storing anything is
        // noticed.
        E value = E(-1);
        EXPECT_TRUE(toValue(names[i], value));
        EXPECT_EQ(value, E(i));
        QString text;
        EXPECT_TRUE(toText(E(i), text));
        EXPECT_EQ(text, names[i]);
    }
    // Names must match exactly: for the axis types these are "BOTH", an empty text and "none" with
    // a space after it.
    for (const QString &unknown : {names.last().toUpper(), QString(), names[0] + u' '}) {
        SCOPED_TRACE(unknown.toStdString());
        // 1 is not the fallback of any enumeration tested here, so the check below shows that the
        // fallback was really stored.
        E value = E(1);
        EXPECT_FALSE(toValue(unknown, value));
        EXPECT_EQ(value, fallback);
    }
    // The first value past the end, one further out and a negative one: writing still succeeds, so
    // a stored chart gets a readable name in each case.
    for (const int unnamed : {int(names.size()), 7, -1}) {
        QString text;
        EXPECT_TRUE(toText(E(unnamed), text));
        EXPECT_EQ(text, names[0]);
    }
}

} // namespace

TEST(GraphEnums, NamesValuesAndFallbacks)
{
    {
        SCOPED_TRACE("ecGraphItemPos");
        checkNames(TextToGraphItemPos, GraphItemPosToText, {"undefined", "left_top", "right_bottom"},
                   GraphItemUndefined);
    }
    {
        SCOPED_TRACE("ecAxisType");
        checkNames(TextToAxisType, AxisTypeToText, {"none", "inner", "outer", "both"}, AxisTypeNone);
    }
    {
        SCOPED_TRACE("ecGraphPosType");
        checkNames(TextToGraphPosType, GraphPosTypeToText, {"automatic", "manual"}, GraphPosAutomatic);
    }
    {
        SCOPED_TRACE("ecLegendPos");
        // The one enumeration here whose fallback is not the value 0: an unknown name reads as
        // right, but a value without a name is written as user-defined.
        checkNames(TextToLegendPos, LegendPosToText, {"user-defined", "left", "top", "right", "bottom"}, LegendRight);
    }
}

TEST(GraphEnums, SettingsWriteAndReadTheirNames)
{
    TAxisTypeParam type(QStringLiteral("type"), AxisTypeBoth);
    EXPECT_EQ(xmlOf(type), QStringLiteral("<r><type>both</type></r>"));
    type.value = ecAxisType(7);
    EXPECT_EQ(xmlOf(type), QStringLiteral("<r><type>none</type></r>"));

    TGraphPosTypeParam posType(QStringLiteral("graph_pos_type"), GraphPosManual);
    EXPECT_EQ(jsonOf(posType), QStringLiteral(R"({"graph_pos_type":"manual"})"));
    // One past manual, the last named value.
    posType.value = ecGraphPosType(2);
    EXPECT_EQ(jsonOf(posType), QStringLiteral(R"({"graph_pos_type":"automatic"})"));

    XmlText legend(QStringLiteral("<r><pos>Bottom</pos></r>"));
    TLegendPosParam pos(QStringLiteral("pos"), LegendBottom);
    // The capital letter makes the name unknown. The element is there, so the read fails even
    // though it is not required, and the old value gives way to the fallback.
    EXPECT_FALSE(pos.ReadXml(legend.root(), false));
    EXPECT_EQ(pos.value, LegendRight);

    XmlText sides(QStringLiteral("<r><scale_side>left_top</scale_side><empty></empty></r>"));
    TGraphItemPosParam side(QStringLiteral("scale_side"), GraphItemRightBottom);
    EXPECT_TRUE(side.ReadXml(sides.root(), true));
    EXPECT_EQ(side.value, GraphItemLeftTop);
    TGraphItemPosParam empty(QStringLiteral("empty"), GraphItemRightBottom);
    // An empty element counts as an unknown name and not as a missing one, so the value does not
    // stay at right_bottom.
    EXPECT_FALSE(empty.ReadXml(sides.root(), true));
    EXPECT_EQ(empty.value, GraphItemUndefined);
}

TEST(GraphEnums, MissingMembersAndMembersOfTheWrongKind)
{
    JsonText json(R"({"other": "manual", "object": {"a": 1}})");
    XmlText xml(QStringLiteral("<r><other>manual</other></r>"));
    TGraphPosTypeParam missing(QStringLiteral("graph_pos_type"), GraphPosManual);
    // The second argument says whether the member is required: its absence is accepted with false
    // and reported with true, and neither read touches the value.
    EXPECT_TRUE(missing.ReadJson(json.data.root, false));
    EXPECT_FALSE(missing.ReadJson(json.data.root, true));
    EXPECT_TRUE(missing.ReadXml(xml.root(), false));
    EXPECT_FALSE(missing.ReadXml(xml.root(), true));
    EXPECT_EQ(missing.value, GraphPosManual);

    TGraphPosTypeParam object(QStringLiteral("object"), GraphPosManual);
    // A member of the wrong kind fails even when it is not required, but in contrast to an unknown
    // name it does not bring in the fallback.
    EXPECT_FALSE(object.ReadJson(json.data.root, false));
    EXPECT_EQ(object.value, GraphPosManual);
}

TEST(GraphEnums, ItemOperations)
{
    TLegendPosParam pos(QStringLiteral("pos"), LegendTop);
    zandrel::TJsonArray array;
    ASSERT_TRUE(pos.WriteJsonItem(array));
    array.AddString(QString(), QStringLiteral("center"));
    array.AddObjectItem();
    // Moved away from the written value, so that the read has to bring top back.
    pos.value = LegendLeft;
    EXPECT_TRUE(pos.ReadJsonItem(*array.GetItem(0)));
    EXPECT_EQ(pos.value, LegendTop);
    EXPECT_FALSE(pos.ReadJsonItem(*array.GetItem(1)));
    EXPECT_EQ(pos.value, LegendRight);
    pos.value = LegendLeft;
    EXPECT_FALSE(pos.ReadJsonItem(*array.GetItem(2))) << "an object has no text";
    EXPECT_EQ(pos.value, LegendLeft);

    XmlText xml(QStringLiteral("<r><pos>bottom</pos><side>bottom</side></r>"));
    // An item read from XML must carry the name of the setting. The element side holds a valid
    // name too, but it is refused below and the value stays.
    EXPECT_TRUE(pos.ReadXmlItem(*xml.root().FindChild(u"pos")));
    EXPECT_EQ(pos.value, LegendBottom);
    EXPECT_FALSE(pos.ReadXmlItem(*xml.root().FindChild(u"side")));
    EXPECT_EQ(pos.value, LegendBottom);
}

// The text setting that titles, labels and units use.
TEST(TextParam, ItemsAndTheDefaultForAnElementOfAnotherName)
{
    zandrel::param::TParam<QString> text(QStringLiteral("label"), QStringLiteral("深さ"));
    XmlText xml(QStringLiteral("<r><label>標高</label><unit>m</unit></r>"));
    EXPECT_TRUE(text.ReadXmlItemOrDefault(*xml.root().FindChild(u"label"), QStringLiteral("x")));
    EXPECT_EQ(text.value, QStringLiteral("標高"));
    // Here a wrong element name stores the given default, where ReadXmlItem of the enumerations
    // keeps the old value.
    EXPECT_FALSE(text.ReadXmlItemOrDefault(*xml.root().FindChild(u"unit"), QStringLiteral("x")));
    EXPECT_EQ(text.value, QStringLiteral("x"));

    zandrel::TJsonArray array;
    ASSERT_TRUE(text.WriteJsonItem(array));
    // Cleared first, so the "x" found below can only come from the array.
    text.value.clear();
    EXPECT_TRUE(text.ReadJsonItem(*array.GetItem(0)));
    EXPECT_EQ(text.value, QStringLiteral("x"));
}
