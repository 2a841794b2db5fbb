/*
 * Checks how single settings (font, pen, point, colour and graph symbol) are written to XML and
 * JSON and read back. A setting is stored under its key inside a parent element, so the tests
 * build a small document, read it through the root and compare the fields. Much of the coverage is
 * about incomplete or malformed input, where the types differ: a missing member may keep its
 * value, take a fixed default or become the empty integer. The second argument of a read tells
 * whether the setting itself must be present.
 */
#include "graph/colorparam.h"
#include "graph/fontparam.h"
#include "graph/graphsymbol.h"
#include "graph/penparam.h"
#include "graph/pointparam.h"

#include "foundation/json/jsonnode.h"
#include "foundation/values/novalue.h"
#include "settingstext.h"

#include <gtest/gtest.h>

using namespace zandrel::graph;
using grundora::test::JsonText;
using grundora::test::jsonOf;
using grundora::test::XmlText;
using grundora::test::xmlOf;
using zandrel::NoValueInt;

namespace {

// A font that differs from the defaults in everything that is stored.
TFontParam changedFont()
{
    // SetPoint is used instead of assigning the point field because the height has to follow: 12
    // points are 12 * 2540 / 72 = 423 units, the value the read test expects.
    TFontParam font(QStringLiteral("font"));
    font.face = QStringLiteral("IPAGothic");
    font.SetPoint(12);
    font.color = 0x0000FF;
    font.bold = true;
    font.italic = true;
    font.underline = true;
    return font;
}

} // namespace

TEST(FontParam, WritesItsSixMembersInOrder)
{
    const TFontParam font(QStringLiteral("font"));
    EXPECT_EQ(xmlOf(font), QStringLiteral("<r><font><face_name>ＭＳ ゴシック</face_name><point>10.5</point>"
                                          "<color>0</color><bold>false</bold><italic>false</italic>"
                                          "<under_line>false</under_line></font></r>"));
    EXPECT_EQ(jsonOf(font), QStringLiteral(R"({"font":{"face_name":"ＭＳ ゴシック","point":10.5,"color":0,)"
                                           R"("bold":false,"italic":false,"under_line":false}})"));
}

TEST(FontParam, ReadsBackWhatItWrote)
{
    // Both formats are read into fresh fonts that start from the defaults, so a member that was
    // not stored or not read shows up as a default value.
    const TFontParam written = changedFont();
    XmlText xml(xmlOf(written));
    JsonText json(grundora::test::jsonFileOf(written));
    TFontParam fromXml(QStringLiteral("font"));
    TFontParam fromJson(QStringLiteral("font"));
    ASSERT_TRUE(fromXml.ReadXml(xml.root(), true));
    ASSERT_TRUE(fromJson.ReadJson(json.data.root, true));
    for (const TFontParam *font : {&fromXml, &fromJson}) {
        EXPECT_EQ(font->face, QStringLiteral("IPAGothic"));
        EXPECT_EQ(font->point.ToString(), QStringLiteral("12.0"));
        EXPECT_EQ(font->height, 423);
        EXPECT_EQ(font->color, 0x0000FF);
        EXPECT_TRUE(font->bold && font->italic && font->underline);
    }
}

// Missing members keep their values, except the colour, which becomes black; the height always follows the
// point size.
TEST(FontParam, AnElementWithOnlyTheFaceKeepsThePointSizeButRecomputesTheHeight)
{
    XmlText xml(QStringLiteral("<r><font><face_name>IPAMincho</face_name></font></r>"));
    JsonText json(R"({"font": {"face_name": "IPAMincho"}})");
    for (const bool fromXml : {true, false}) {
        SCOPED_TRACE(fromXml ? "xml" : "json");
        TFontParam font(QStringLiteral("font"));
        // Grey and bold are set first so that the two rules can be told apart: the colour is reset
        // to 0 by the read, while bold stays true.
        font.color = 0x808080;
        font.bold = true;
        // A new font starts at a height of 310, which does not match its 10.5 points. Reading it
        // brings the two together, 10.5 * 2540 / 72 = 370, even though the document has no point
        // size.
        ASSERT_EQ(font.height, 310);
        ASSERT_TRUE(fromXml ? font.ReadXml(xml.root(), true) : font.ReadJson(json.data.root, true));
        EXPECT_EQ(font.face, QStringLiteral("IPAMincho"));
        EXPECT_EQ(font.point.ToString(), QStringLiteral("10.5"));
        EXPECT_EQ(font.height, 370);
        EXPECT_EQ(font.color, 0);
        EXPECT_TRUE(font.bold);
        EXPECT_FALSE(font.italic);
    }
}

// The flag text is compared without regard to case, and anything other than "0" or "false" counts
// as true, including "no" and an empty element.
TEST(FontParam, XmlFlagsAreFalseOnlyForZeroAndFalse)
{
    const struct
    {
        const char *element;
        bool bold;
    } cases[] = {
        {"<bold>FALSE</bold>", false}, {"<bold>0</bold>", false}, {"<bold>false</bold>", false},
        {"<bold>no</bold>", true},     {"<bold>yes</bold>", true}, {"<bold></bold>", true},
        {"", true}, // missing: kept
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.element);
        XmlText xml(QStringLiteral("<r><font>%1</font></r>").arg(QLatin1String(c.element)));
        TFontParam font(QStringLiteral("font"));
        // Starting from true means that a false result can come only from the element's text.
        font.bold = true;
        ASSERT_TRUE(font.ReadXml(xml.root(), false));
        EXPECT_EQ(font.bold, c.bold);
    }
}

TEST(FontParam, EmptyOrMalformedValuesInXml)
{
    XmlText xml(QStringLiteral("<r><font><face_name></face_name><point>big</point><color>red</color></font></r>"));
    // The changed font has 12 points and a colour other than black, so a kept value and a value
    // reset to the default give different results below.
    TFontParam font = changedFont();
    ASSERT_TRUE(font.ReadXml(xml.root(), false));
    EXPECT_EQ(font.face, QString()) << "an empty element is taken as it is";
    EXPECT_EQ(font.point.ToString(), QStringLiteral("12.0")) << "no number: the point size is kept";
    EXPECT_EQ(font.color, 0);
}

// The exception is a plain bool, which a handler for std::exception does not catch. Callers that
// read fonts from JSON have to catch that type or let it pass.
TEST(FontParam, AJsonMemberThatIsAnObjectThrowsOutOfTheRead)
{
    JsonText json(R"({"font": {"face_name": "IPAMincho", "color": {"r": 1}}})");
    TFontParam font(QStringLiteral("font"));
    EXPECT_THROW(font.ReadJson(json.data.root, true), bool);
}

// Names are matched exactly, case and hyphen included. A name that matches none is read as 1,
// solid, and the conversion still returns true, so the caller cannot tell a fallback from a real
// "solid". The name "unknown" is a value of its own, 0, and survives the round trip.
TEST(PenParam, StyleNames)
{
    const struct
    {
        const char *name;
        int style;
        const char *written;
    } cases[] = {
        {"solid", 1, "solid"}, {"dash", 2, "dash"},       {"dot", 3, "dot"},   {"dash_dot", 4, "dash_dot"},
        {"unknown", 0, "unknown"}, {"Dash", 1, "solid"}, {"", 1, "solid"},    {"dash-dot", 1, "solid"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The value -1 is no style, so it would show if the conversion left its output untouched.
        int style = -1;
        EXPECT_TRUE(TextToPenStyle(QString::fromLatin1(c.name), style));
        EXPECT_EQ(style, c.style);
        QString text;
        EXPECT_TRUE(PenStyleToText(style, text));
        EXPECT_EQ(text, QLatin1String(c.written));
    }
    // In the other direction the fallback differs: a number without a name is written as
    // "unknown", not as "solid".
    QString text;
    PenStyleToText(7, text);
    EXPECT_EQ(text, QStringLiteral("unknown"));
}

TEST(PenParam, ReadsAndWritesItsThreeMembers)
{
    TPenParam pen(QStringLiteral("pen"), 5, 0x00FF00, 0);
    EXPECT_EQ(xmlOf(pen), QStringLiteral("<r><pen><width>5</width><color>65280</color><style>unknown</style></pen></r>"));
    EXPECT_EQ(jsonOf(pen), QStringLiteral(R"({"pen":{"width":5,"color":65280,"style":"unknown"}})"));

    XmlText xml(xmlOf(pen));
    TPenParam back(QStringLiteral("pen"));
    ASSERT_TRUE(back.ReadXml(xml.root(), true));
    EXPECT_EQ(back.widthIndex, 5);
    EXPECT_EQ(back.color, 0x00FF00);
    EXPECT_EQ(back.style, 0) << "unknown stays unknown";

    // The empty integer is written as an empty element, so the member keeps its place in the file
    // without a number in it.
    pen.widthIndex = NoValueInt;
    EXPECT_EQ(xmlOf(pen), QStringLiteral("<r><pen><width /><color>65280</color><style>unknown</style></pen></r>"));
}

TEST(PenParam, MissingMembersGiveBlackAndSolidButKeepTheWidth)
{
    XmlText xml(QStringLiteral("<r><pen/></r>"));
    JsonText json(R"({"pen": {}})");
    for (const bool fromXml : {true, false}) {
        SCOPED_TRACE(fromXml ? "xml" : "json");
        // None of the three starting values is a fallback, so the kept width can be told from the
        // colour and style that the read replaces: 0xA5A5A5 becomes 0 and style 3 becomes 1.
        TPenParam pen(QStringLiteral("pen"), 6, 0xA5A5A5, 3);
        ASSERT_TRUE(fromXml ? pen.ReadXml(xml.root(), true) : pen.ReadJson(json.data.root, true));
        EXPECT_EQ(pen.widthIndex, 6);
        EXPECT_EQ(pen.color, 0);
        EXPECT_EQ(pen.style, 1);
    }
}

TEST(PenParam, AssigningAPenValueKeepsTheKey)
{
    TPenParam pen(QStringLiteral("border_style"));
    zandrel::TPenSet value;
    value.widthIndex = 8;
    value.color = 0x123456;
    value.style = 2;
    // The cast selects the assignment of the base class, which copies width, colour and style but
    // not the key. With a key lost or replaced, the pen would be stored under another name.
    static_cast<zandrel::TPenSet &>(pen) = value;
    EXPECT_EQ(pen.key, QStringLiteral("border_style"));
    EXPECT_EQ(pen.widthIndex, 8);
    EXPECT_EQ(pen.style, 2);
}

// Unlike a pen's width, a missing coordinate does not keep its old value: the 6 passed to the
// constructor is replaced by NoValueInt. Writing that gives an empty element, and reading the
// empty element gives NoValueInt again, so the state survives a round trip.
TEST(PointParam, AMissingCoordinateBecomesTheEmptyIntegerAndIsWrittenEmpty)
{
    XmlText xml(QStringLiteral("<r><org><x>120</x></org></r>"));
    JsonText json(R"({"org": {"x": 120}})");
    for (const bool fromXml : {true, false}) {
        SCOPED_TRACE(fromXml ? "xml" : "json");
        TPointParam point(QStringLiteral("org"), 5, 6);
        ASSERT_TRUE(fromXml ? point.ReadXml(xml.root(), true) : point.ReadJson(json.data.root, true));
        EXPECT_EQ(point.x, 120);
        EXPECT_EQ(point.y, NoValueInt);
        EXPECT_EQ(xmlOf(point), QStringLiteral("<r><org><x>120</x><y /></org></r>"));

        XmlText again(xmlOf(point));
        TPointParam back(QStringLiteral("org"), 0, 0);
        ASSERT_TRUE(back.ReadXml(again.root(), true));
        EXPECT_EQ(back.y, NoValueInt);
    }
}

TEST(PointParam, MalformedXmlCoordinatesAndSetValue)
{
    // A text that is no number has the same effect as a missing coordinate, and the read still
    // succeeds. Negative coordinates are accepted as they are.
    XmlText xml(QStringLiteral("<r><size><x>wide</x><y>-40</y></size></r>"));
    TPointParam size(QStringLiteral("size"), 1, 2);
    ASSERT_TRUE(size.ReadXml(xml.root(), true));
    EXPECT_EQ(size.x, NoValueInt);
    EXPECT_EQ(size.y, -40);
    size.SetValue(QPoint(800, 600));
    EXPECT_EQ(jsonOf(size), QStringLiteral(R"({"size":{"x":800,"y":600}})"));
}

// A colour is a single value without members of its own, so the flag decides the result when its
// key is absent: false if required, true if not. The stored colour is untouched both ways, whereas
// a colour missing inside a font or pen becomes black.
TEST(ColorParam, MissingMembersKeepTheColourAndFailOnlyWhenRequired)
{
    XmlText xml(QStringLiteral("<r><other>1</other></r>"));
    JsonText json(R"({"other": 1})");
    TColorParam color(QStringLiteral("background_color"), 0xFFFFFF);
    EXPECT_TRUE(color.ReadXml(xml.root(), false));
    EXPECT_FALSE(color.ReadXml(xml.root(), true));
    EXPECT_TRUE(color.ReadJson(json.data.root, false));
    EXPECT_FALSE(color.ReadJson(json.data.root, true));
    EXPECT_EQ(color.color, 0xFFFFFF);
}

TEST(ColorParam, ValuesAndMalformedMembers)
{
    TColorParam color(QStringLiteral("c"), 0xFFFFFF);
    EXPECT_EQ(xmlOf(color), QStringLiteral("<r><c>16777215</c></r>"));
    EXPECT_EQ(jsonOf(color), QStringLiteral(R"({"c":16777215})"));

    // Malformed XML text counts as present, so the read returns true even though the colour is
    // required and was not taken over.
    XmlText notANumber(QStringLiteral("<r><c>white</c></r>"));
    EXPECT_TRUE(color.ReadXml(notANumber.root(), true));
    EXPECT_EQ(color.color, 0xFFFFFF) << "a text that is no integer keeps the colour";

    // A JSON value of the wrong kind is stricter than that: the read returns false even for an
    // optional colour, and without the exception a font throws.
    JsonText object(R"({"c": {"r": 255}})");
    EXPECT_FALSE(color.ReadJson(object.data.root, false));
    EXPECT_EQ(color.color, 0xFFFFFF);

    JsonText number(R"({"c": 255})");
    EXPECT_TRUE(color.ReadJson(number.data.root, true));
    EXPECT_EQ(color.color, 255);
}

// Array items carry no key in JSON, so the item read takes the value as it comes. The XML item
// read does check the element's name against the key "c" and refuses "d", leaving the colour at
// 99.
TEST(ColorParam, ItemsOfAnArrayAndNamedElements)
{
    TColorParam color(QStringLiteral("c"), 0x0000FF);
    zandrel::TJsonArray array;
    ASSERT_TRUE(color.WriteJsonItem(array));
    // The colour is cleared first, so the value checked below can come only from the array.
    color.Assign(0);
    ASSERT_TRUE(color.ReadJsonItem(*array.GetItem(0)));
    EXPECT_EQ(color.color, 0x0000FF);

    XmlText xml(QStringLiteral("<r><c>99</c><d>5</d></r>"));
    EXPECT_TRUE(color.ReadXmlItem(*xml.root().FindChild(u"c")));
    EXPECT_EQ(color.color, 99);
    EXPECT_FALSE(color.ReadXmlItem(*xml.root().FindChild(u"d")));
    EXPECT_EQ(color.color, 99);
}

TEST(GraphSymbol, NamesAndTheirFallbacks)
{
    // The position in this list is the symbol's number. The texts are the stored names, "xross"
    // included, and have to match the conversion functions letter for letter.
    const char *names[] = {"undefined", "circle",    "square", "rhombus", "triangle_u",
                           "triangle_d", "xross", "cross",  "asterisk"};
    for (int value = 0; value <= 8; ++value) {
        SCOPED_TRACE(names[value]);
        ecGraphSymbol symbol = GraphSymbolAsterisk;
        EXPECT_TRUE(TextToGraphSymbol(QString::fromLatin1(names[value]), symbol));
        EXPECT_EQ(symbol, value);
        QString text;
        EXPECT_TRUE(GraphSymbolToText(ecGraphSymbol(value), text));
        EXPECT_EQ(text, QLatin1String(names[value]));
    }
    // A name without a match gives the circle and still returns true; "star" is such a name.
    // Numbers outside 0 to 8 are written as "undefined" instead, so the two directions fall back
    // to different symbols.
    ecGraphSymbol symbol = GraphSymbolUndefined;
    EXPECT_TRUE(TextToGraphSymbol(QStringLiteral("Circle"), symbol));
    EXPECT_EQ(symbol, GraphSymbolCircle);
    EXPECT_TRUE(TextToGraphSymbol(QStringLiteral("star"), symbol));
    EXPECT_EQ(symbol, GraphSymbolCircle);
    QString text;
    EXPECT_TRUE(GraphSymbolToText(ecGraphSymbol(9), text));
    EXPECT_EQ(text, QStringLiteral("undefined"));
    EXPECT_TRUE(GraphSymbolToText(ecGraphSymbol(-1), text));
    EXPECT_EQ(text, QStringLiteral("undefined"));
}
