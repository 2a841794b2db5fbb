/*
 * Checks how the settings of the N-value graph are written to XML and JSON and read back. Each
 * test builds its own TSPTGraphSetting and mostly compares it through the text it writes, so a
 * value that was not restored, copied or read shows up as a difference in that text. Reading
 * changes an existing object: what the input lacks or spells wrongly keeps the value it had, which
 * is why several tests set a value other than the default before they read.
 */
#include "chart/sptgraphsetting.h"

#include "foundation/values/novalue.h"
#include "settingstext.h"

#include <gtest/gtest.h>

using grundora::test::JsonText;
using grundora::test::XmlText;
using grundora::test::jsonOf;
using grundora::test::xmlOf;

namespace {

// The empty fix_pitch is written as an element without text, while JSON writes the empty integer
// itself, -2147483640.
const QString DefaultXml = QStringLiteral(
    "<r><graph_setting><color>0</color><round_conversion>false</round_conversion>"
    "<show_conversion>true</show_conversion><always_denominator>false</always_denominator>"
    "<show_sucide>false</show_sucide><show_no_length>true</show_no_length><sixty_line>just50</sixty_line>"
    "<over50>normal</over50><arrow>inside</arrow><fix_pitch /><circle_size>50</circle_size>"
    "</graph_setting></r>");

// The setting read from the body of a "graph_setting" element.
bool readBody(TSPTGraphSetting &setting, const QString &body)
{
    XmlText xml(QStringLiteral("<r><graph_setting>") + body + QStringLiteral("</graph_setting></r>"));
    return setting.ReadXml(xml.root(), false);
}

} // namespace

TEST(SPTGraphSetting, ANewSettingWritesItsElevenDefaultsInOrder)
{
    EXPECT_EQ(xmlOf(TSPTGraphSetting()), DefaultXml);
    EXPECT_EQ(jsonOf(TSPTGraphSetting()),
              QStringLiteral("{\"graph_setting\":{\"color\":0,\"round_conversion\":false,\"show_conversion\":true,"
                             "\"always_denominator\":false,\"show_sucide\":false,\"show_no_length\":true,"
                             "\"sixty_line\":\"just50\",\"over50\":\"normal\",\"arrow\":\"inside\","
                             "\"fix_pitch\":-2147483640,\"circle_size\":50}}"));
}

TEST(SPTGraphSetting, SetDefaultRestoresEveryValue)
{
    TSPTGraphSetting setting;
    // Each of the eleven values differs from its default, so the comparison after SetDefault
    // covers them all. TRUE reads as true, and no leaves show_no_length false.
    ASSERT_TRUE(readBody(setting, QStringLiteral(
        "<color>255</color><round_conversion>true</round_conversion><show_conversion>false</show_conversion>"
        "<always_denominator>TRUE</always_denominator><show_sucide>true</show_sucide>"
        "<show_no_length>no</show_no_length><sixty_line>ssl50</sixty_line><over50>limit</over50>"
        "<arrow>none</arrow><fix_pitch>-30</fix_pitch><circle_size>80</circle_size>")));
    EXPECT_EQ(xmlOf(setting),
              QStringLiteral("<r><graph_setting><color>255</color><round_conversion>true</round_conversion>"
                             "<show_conversion>false</show_conversion><always_denominator>true</always_denominator>"
                             "<show_sucide>true</show_sucide><show_no_length>false</show_no_length>"
                             "<sixty_line>ssl50</sixty_line><over50>limit</over50><arrow>none</arrow>"
                             "<fix_pitch>-30</fix_pitch><circle_size>80</circle_size></graph_setting></r>"));
    setting.SetDefault();
    EXPECT_EQ(xmlOf(setting), DefaultXml);
}

TEST(SPTGraphSetting, AnXmlReadChangesOnlyWhatItUnderstands)
{
    TSPTGraphSetting setting;
    ASSERT_TRUE(readBody(setting, QStringLiteral("<over50>limit</over50>")));
    EXPECT_EQ(setting.over50.value, SPTOver50Limit);
    // Only this value is put back by hand, so the default text comes out again only if the read
    // left the other ten alone.
    setting.over50.value = SPTOver50Normal;
    EXPECT_EQ(xmlOf(setting), DefaultXml);

    // Unknown names (compared exactly) and malformed numbers keep the values.
    setting.sixty_line.value = SPT60LineOver50;
    // SSL50 differs from ssl50 in case, left is no arrow name, and big and 1.5 are no integers.
    // All four are skipped, and the read still succeeds.
    ASSERT_TRUE(readBody(setting, QStringLiteral("<sixty_line>SSL50</sixty_line><arrow>left</arrow>"
                                                 "<circle_size>big</circle_size><fix_pitch>1.5</fix_pitch>")));
    EXPECT_EQ(setting.sixty_line.value, SPT60LineOver50);
    EXPECT_EQ(setting.arrow.value, SPTArrowInside);
    EXPECT_EQ(setting.circle_size.value, 50);
    EXPECT_EQ(setting.fix_pitch.value, zandrel::NoValueInt);

    // A missing element keeps everything and succeeds unless required.
    XmlText none(QStringLiteral("<r/>"));
    // The root has no graph_setting element; the second argument says whether that is an error.
    EXPECT_TRUE(setting.ReadXml(none.root(), false));
    EXPECT_FALSE(setting.ReadXml(none.root(), true));
}

TEST(SPTGraphSetting, AColourThatIsNoNumberKeepsTheColour)
{
    TSPTGraphSetting setting;
    setting.color.color = 0x123456;
    // The bad colour neither fails the read nor stops it: over50 after it is still taken.
    EXPECT_TRUE(readBody(setting, QStringLiteral("<color>red</color><over50>fixed</over50>")));
    EXPECT_EQ(setting.color.color, 0x123456);
    EXPECT_EQ(setting.over50.value, SPTOver50Fixed);
}

TEST(SPTGraphSetting, ValuesWithoutANameWriteTheFallbackNames)
{
    TSPTGraphSetting setting;
    // 7 has no name in any of the three types. The names written instead are not all the defaults:
    // arrow gives outside and sixty_line gives ssl60, where a new setting has inside and just50.
    setting.over50.value = ecSPTOver50(7);
    setting.arrow.value = ecSPTArrow(7);
    setting.sixty_line.value = ecSPT60Line(7);
    XmlText xml(xmlOf(setting));
    zandrel::TXmlNode &element = *xml.root().FindChild(u"graph_setting");
    EXPECT_EQ(element.FindChild(u"over50")->text, QStringLiteral("normal"));
    EXPECT_EQ(element.FindChild(u"arrow")->text, QStringLiteral("outside"));
    EXPECT_EQ(element.FindChild(u"sixty_line")->text, QStringLiteral("ssl60"));
}

TEST(SPTGraphSetting, AWrittenElementReadsBackEveryValue)
{
    TSPTGraphSetting written;
    written.color.color = 0x00FF00;
    written.round_conversion.value = true;
    written.show_no_length.value = false;
    written.sixty_line.value = SPT60LineOver50;
    written.over50.value = SPTOver50Fixed;
    written.arrow.value = SPTArrowOutside;
    written.circle_size.value = 75;
    const QString text = xmlOf(written);

    TSPTGraphSetting read;
    // The fix_pitch of written is empty, so its element has no text. Reading that keeps the 12,
    // and the value must be emptied again before the two texts can match.
    read.fix_pitch.value = 12;
    XmlText xml(text);
    ASSERT_TRUE(read.ReadXml(xml.root(), true));
    EXPECT_EQ(read.fix_pitch.value, 12) << "an empty number keeps the value";
    read.fix_pitch.value = zandrel::NoValueInt;
    EXPECT_EQ(xmlOf(read), text);
}

TEST(SPTGraphSetting, JsonReadsMembersPresentAndIgnoresSingleFailures)
{
    TSPTGraphSetting setting;
    // An object for color and an array for show_sucide have the wrong JSON type. Both members keep
    // their defaults, the others are still read, and the result is true although the element is
    // required.
    JsonText json(R"({"graph_setting":{"color":{"x":1},"over50":"limit","show_sucide":[1],"arrow":"none",
                     "fix_pitch":-40,"sixty_line":"ssl50"}})");
    EXPECT_TRUE(setting.ReadJson(json.data.root, true));
    EXPECT_EQ(setting.color.color, 0);
    EXPECT_FALSE(setting.show_sucide.value);
    EXPECT_EQ(setting.over50.value, SPTOver50Limit);
    EXPECT_EQ(setting.arrow.value, SPTArrowNone);
    EXPECT_EQ(setting.sixty_line.value, SPT60LineSSL50);
    EXPECT_EQ(setting.fix_pitch.value, -40);

    TSPTGraphSetting back;
    JsonText written(jsonOf(setting).toUtf8());
    ASSERT_TRUE(back.ReadJson(written.data.root, true));
    EXPECT_EQ(jsonOf(back), jsonOf(setting));
}

TEST(SPTGraphSetting, AssignCopiesValuesAndKeys)
{
    TSPTGraphSetting source;
    // The key is the name a value is written under, so copying it renames the elements of target:
    // other instead of graph_setting, size instead of circle_size.
    source.key = QStringLiteral("other");
    source.circle_size.key = QStringLiteral("size");
    source.circle_size.value = 99;
    source.arrow.value = SPTArrowNone;
    TSPTGraphSetting target;
    target.Assign(source);
    EXPECT_EQ(xmlOf(target), xmlOf(source));
    EXPECT_TRUE(xmlOf(target).contains(QStringLiteral("<other>")));
    EXPECT_TRUE(xmlOf(target).contains(QStringLiteral("<size>99</size>")));
}
