/*
 * Checks how single settings and groups of settings travel to and from XML elements and JSON
 * members, and what becomes of the held value when the input is missing, unreadable or of the
 * wrong kind. A parameter pairs a name with a value: writing adds a child or member under that
 * name, and reading looks it up there. The returned bool and the value are checked separately,
 * because a read can succeed and leave the value alone, or fail and still change it. Enum
 * parameters take their texts from a specialised functor, while a group runs the same calls on its
 * fields from inside its overridden body methods.
 */
#include "foundation/params/basicobjectparam.h"
#include "foundation/params/basicsetparam.h"
#include "foundation/params/depthparam.h"
#include "foundation/params/floatparam.h"
#include "foundation/json/jsonparse.h"
#include "foundation/json/jsonvalue.h"
#include "foundation/values/novalue.h"
#include "foundation/params/param.h"
#include "foundation/params/paramxmlread.h"
#include "foundation/xml/xmldata.h"

#include "xmltestsupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

using namespace zandrel::param;
using zandrel::TJsonObject;
using zandrel::TXmlNode;

// Returns the parent, not the new child, because ReadXml searches the children of the element it
// is given. The caller owns the tree and must keep the pointer for as long as it uses a reference
// into it.
std::unique_ptr<TXmlNode> elementWith(const QString &name, const QString &text)
{
    auto parent = std::make_unique<TXmlNode>();
    parent->name = QStringLiteral("settings");
    parent->AddChild(name, text);
    return parent;
}

TEST(Param, MissingMemberOrElementKeepsTheValueAndFailsOnlyWhenRequired)
{
    // A missing entry is a success when it is optional and a failure when it is required, so the
    // expected result in each check is simply !required.
    for (const bool required : {false, true}) {
        SCOPED_TRACE(required);
        TXmlNode parent;
        parent.AddChild(QStringLiteral("other"), QStringLiteral("5"));
        TJsonObject object;
        object.AddInteger(QStringLiteral("other"), 5);

        TParam<qint32> number(QStringLiteral("count"), 3);
        EXPECT_EQ(number.ReadXml(parent, required), !required);
        EXPECT_EQ(number.ReadJson(object, required), !required);
        EXPECT_EQ(number.value, 3);

        TParam<QString> text(QStringLiteral("name"), QStringLiteral("x"));
        EXPECT_EQ(text.ReadXml(parent, required), !required);
        EXPECT_EQ(text.value, QStringLiteral("x"));

        TFloatParam real(QStringLiteral("size"), 1.5);
        // JSON has to be read before XML here: the required XML read replaces 1.5 with no value,
        // after which the check that JSON kept 1.5 could not hold.
        EXPECT_EQ(real.ReadJson(object, required), !required);
        EXPECT_EQ(real.value, 1.5);
        EXPECT_EQ(real.ReadXml(parent, required), !required);
        // The one exception: a required float that is missing becomes no value.
        EXPECT_EQ(real.value, required ? zandrel::NoValueDouble : 1.5);
    }
}

// The two readers lean opposite ways on unknown text. The parameter is true only for "true" in any
// case, so "1" and "yes" give false; XmlReadBool is false only for "false" in any case and "0", so
// "yes", " true" and even empty text give true.
TEST(Param, BooleanTextsOfTheParameterAndOfXmlReadBoolDiffer)
{
    const struct
    {
        const char *text;
        bool parameter;
        bool xmlReadBool;
    } cases[] = {
        {"true", true, true},   {"TRUE", true, true},  {"True", true, true},    {"1", false, true},
        {"yes", false, true},   {"false", false, false}, {"FALSE", false, false}, {"0", false, false},
        {"", false, true},      {" true", false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        auto parentNode = elementWith(QStringLiteral("show"), QString::fromLatin1(c.text));
        TXmlNode &parent = *parentNode;
        // Starts from the opposite of the expected value, so a read that merely kept the old value
        // would fail. The default passed to XmlReadBool below is inverted for the same reason.
        TParam<bool> flag(QStringLiteral("show"), !c.parameter);
        EXPECT_TRUE(flag.ReadXml(parent, true));
        EXPECT_EQ(flag.value, c.parameter);
        EXPECT_EQ(XmlReadBool(parent, QStringLiteral("show"), !c.xmlReadBool), c.xmlReadBool);
    }
}

// Text that cannot be read as a 32-bit integer leaves the 7 in place, yet ReadXml still returns
// true because the element exists. "99999999999" falls in this group by overflow and "1.5" by its
// fraction, while the blanks around " -4 " are accepted. A caller cannot tell from the result
// whether the value was taken.
TEST(Param, IntegerTextsThatAreNoNumberKeepTheValue)
{
    const struct
    {
        const char *text;
        qint32 expected;
    } cases[] = {
        {"12", 12}, {" -4 ", -4}, {"abc", 7}, {"", 7}, {"1.5", 7}, {"99999999999", 7},
        // The empty integer's own number is a whole number like any other: it reads as the empty integer.
        {"-2147483640", zandrel::NoValueInt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        auto parentNode = elementWith(QStringLiteral("count"), QString::fromLatin1(c.text));
        TXmlNode &parent = *parentNode;
        TParam<qint32> number(QStringLiteral("count"), 7);
        EXPECT_TRUE(number.ReadXml(parent, true));
        EXPECT_EQ(number.value, c.expected);
    }

    // The empty integer writes an empty element, which reads back as no change.
    TXmlNode parent;
    TParam<qint32> empty(QStringLiteral("count"), zandrel::NoValueInt);
    EXPECT_TRUE(empty.WriteXml(parent));
    EXPECT_EQ(grundora::test::dumpXmlTree(parent), QStringLiteral("0 count\n"));
    TParam<qint32> reader(QStringLiteral("count"), 9);
    EXPECT_TRUE(reader.ReadXml(parent, true));
    EXPECT_EQ(reader.value, 9);

    // JSON differs from XML here: the empty integer is written as a real integer member holding
    // its own number, so it survives a round trip, whereas the empty XML element left the reader's
    // 9 unchanged.
    TJsonObject object;
    EXPECT_TRUE(empty.WriteJson(object));
    EXPECT_EQ(object.Find(QStringLiteral("count"))->kind, zandrel::JsonIntegerKind);
    EXPECT_EQ(object.GetInt(QStringLiteral("count"), 0), zandrel::NoValueInt);
}

TEST(Param, ValuesRoundTripThroughXmlAndJson)
{
    TXmlNode parent;
    TJsonObject object;
    const TParam<bool> flag(QStringLiteral("show_label"), true);
    const TParam<qint32> number(QStringLiteral("circle_size"), -42);
    const TParam<QString> text(QStringLiteral("title"), QStringLiteral("土質 <試験> & \"x\""));
    // The writes go through base class pointers, so this also checks that each type's own form is
    // reached by virtual dispatch.
    for (const TBasicParam *p : std::initializer_list<const TBasicParam *>{&flag, &number, &text}) {
        EXPECT_TRUE(p->WriteXml(parent));
        EXPECT_TRUE(p->WriteJson(object));
    }
    EXPECT_EQ(grundora::test::dumpXmlTree(parent),
              QStringLiteral("0 show_label \"true\"\n0 circle_size \"-42\"\n0 title \"土質 <試験> & \"x\"\"\n"));

    TParam<bool> flagBack(QStringLiteral("show_label"), false);
    TParam<qint32> numberBack(QStringLiteral("circle_size"), 0);
    TParam<QString> textBack(QStringLiteral("title"), QString());
    EXPECT_TRUE(flagBack.ReadXml(parent, true) && numberBack.ReadXml(parent, true) && textBack.ReadXml(parent, true));
    EXPECT_EQ(flagBack.value, true);
    EXPECT_EQ(numberBack.value, -42);
    EXPECT_EQ(textBack.value, text.value);

    // The values are reset to something other than what was written; otherwise the results of the
    // XML read would satisfy the JSON checks below.
    flagBack.value = false;
    numberBack.value = 0;
    textBack.value.clear();
    EXPECT_TRUE(flagBack.ReadJson(object, true) && numberBack.ReadJson(object, true) &&
                textBack.ReadJson(object, true));
    EXPECT_EQ(flagBack.value, true);
    EXPECT_EQ(numberBack.value, -42);
    EXPECT_EQ(textBack.value, text.value);
    EXPECT_EQ(object.Find(QStringLiteral("show_label"))->kind, zandrel::JsonBooleanKind);
    EXPECT_EQ(object.Find(QStringLiteral("title"))->kind, zandrel::JsonStringKind);
}

TEST(Param, ItemsAreReadFromArrayElementsAndNamedElements)
{
    zandrel::TJsonArray array;
    const TParam<qint32> number(QStringLiteral("n"), 5);
    // Items in an array carry no key, so the parameter's name "n" is dropped and only its value is
    // stored.
    EXPECT_TRUE(number.WriteJsonItem(array));
    const TParam<QString> text(QStringLiteral("t"), QStringLiteral("x"));
    EXPECT_TRUE(text.WriteJsonItem(array));
    ASSERT_EQ(array.Count(), 2);
    EXPECT_TRUE(array.GetItem(0)->key.isEmpty());
    // A string parameter accepts an integer item and takes its text, so the 5 written by the
    // integer parameter arrives as "5".
    TParam<QString> fromNumber(QStringLiteral("t"), QString());
    EXPECT_TRUE(fromNumber.ReadJsonItem(*array.GetItem(0)));
    EXPECT_EQ(fromNumber.value, QStringLiteral("5"));

    TXmlNode element;
    element.name = QStringLiteral("n");
    element.text = QStringLiteral("8");
    TParam<qint32> matching(QStringLiteral("n"), 0);
    EXPECT_TRUE(matching.ReadXmlItemOrDefault(element, 3));
    EXPECT_EQ(matching.value, 8);
    // The item is matched by element name. With "m" against an element "n" the call returns false
    // but still sets the value to the default 3, so a false result does not mean the value was
    // kept.
    TParam<qint32> other(QStringLiteral("m"), 0);
    EXPECT_FALSE(other.ReadXmlItemOrDefault(element, 3));
    EXPECT_EQ(other.value, 3);
    EXPECT_FALSE(other.ReadXmlItem(element));
}

// Writing does not look for an existing element of the same name. After 1 and then 2 are written
// the parent has two children, and the reader gets 1, so updating a value in place needs a fresh
// parent or removal of the old child.
TEST(Param, WritingTwiceAppendsAndReadingTakesTheFirst)
{
    TXmlNode parent;
    TParam<qint32> number(QStringLiteral("n"), 1);
    number.WriteXml(parent);
    number.value = 2;
    number.WriteXml(parent);
    EXPECT_EQ(parent.children.size(), 2u);
    TParam<qint32> reader(QStringLiteral("n"), 0);
    EXPECT_TRUE(reader.ReadXml(parent, true));
    EXPECT_EQ(reader.value, 1);
}

// A member that is an object or array is an error and not a missing member, so these reads fail
// although required is false. Compare the group test below, where a string in place of an object
// does count as missing.
TEST(Param, MembersThatAreContainersFailTheReadAndKeepTheValue)
{
    for (const char *text : {R"({"v": {"a": 1}})", R"({"v": [1]})"}) {
        SCOPED_TRACE(text);
        zandrel::TJsonParse document;
        ASSERT_TRUE(document.Parse(text));
        // The tree belongs to the document, so this reference is valid only while the document
        // lives.
        const TJsonObject &object = document.root;
        TParam<qint32> number(QStringLiteral("v"), 4);
        TParam<bool> flag(QStringLiteral("v"), true);
        TParam<QString> words(QStringLiteral("v"), QStringLiteral("w"));
        TFloatParam real(QStringLiteral("v"), 2.5);
        EXPECT_FALSE(number.ReadJson(object, false));
        EXPECT_FALSE(flag.ReadJson(object, false));
        EXPECT_FALSE(words.ReadJson(object, false));
        EXPECT_FALSE(real.ReadJson(object, false));
        EXPECT_FALSE(real.ReadJsonItem(*object.Find(QStringLiteral("v"))));
        EXPECT_EQ(number.value, 4);
        EXPECT_TRUE(flag.value);
        EXPECT_EQ(words.value, QStringLiteral("w"));
        EXPECT_EQ(real.value, 2.5);
    }
}

TEST(FloatParam, TextFormInXmlAndJsonAlike)
{
    const struct
    {
        double value;
        const char *text;
    } cases[] = {{12.5, "12.5"}, {2.0, "2"}, {-0.125, "-0.125"}, {zandrel::NoValueDouble, ""}};
    // Each value is written to both formats and must give the same text: 2.0 becomes "2" and no
    // value becomes empty text. The readers start at 99.0, so the empty text is seen to set no
    // value instead of leaving the old number.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        TFloatParam real(QStringLiteral("size"), c.value);
        TXmlNode parent;
        TJsonObject object;
        EXPECT_TRUE(real.WriteXml(parent));
        EXPECT_TRUE(real.WriteJson(object));
        EXPECT_EQ(parent.FindChild(QStringLiteral("size"))->text, QString::fromLatin1(c.text));
        const zandrel::TBasicJsonObject *member = object.Find(QStringLiteral("size"));
        EXPECT_EQ(member->kind, zandrel::JsonStringKind) << "never a JSON number";
        EXPECT_EQ(member->AsString(), QString::fromLatin1(c.text));

        TFloatParam fromXml(QStringLiteral("size"), 99.0);
        EXPECT_TRUE(fromXml.ReadXml(parent, true));
        EXPECT_EQ(fromXml.value, c.value);
        TFloatParam fromJson(QStringLiteral("size"), 99.0);
        EXPECT_TRUE(fromJson.ReadJson(object, true));
        EXPECT_EQ(fromJson.value, c.value);
    }

    // Unreadable text turns a float into no value, where an integer parameter would have kept its
    // old one. The read still reports success.
    auto parentNode = elementWith(QStringLiteral("size"), QStringLiteral("abc"));
    TXmlNode &parent = *parentNode;
    TFloatParam real(QStringLiteral("size"), 1.0);
    EXPECT_TRUE(real.ReadXml(parent, true));
    EXPECT_EQ(real.value, zandrel::NoValueDouble);

    TXmlNode element;
    element.name = QStringLiteral("other");
    element.text = QStringLiteral("3");
    // Reset to a real number first, since the read above left no value and the next check could
    // then pass without the item read doing anything.
    real.value = 1.0;
    EXPECT_TRUE(real.ReadXmlItem(element)) << "true even for another name";
    EXPECT_EQ(real.value, zandrel::NoValueDouble);
    element.name = QStringLiteral("size");
    EXPECT_TRUE(real.ReadXmlItem(element));
    EXPECT_EQ(real.value, 3.0);

    // The value is 3.0 from the read just above, so the item's text is "3", the same form as in a
    // named member.
    zandrel::TJsonArray array;
    EXPECT_TRUE(real.WriteJsonItem(array));
    EXPECT_EQ(array.GetItem(0)->AsString(), QStringLiteral("3"));
}

// Unnamed has no text in the functor below and exists to drive the path where a value cannot be
// written.
enum class Mark { Circle, Square, Unnamed };

} // namespace

// A specialisation must be declared in a namespace that encloses its template, so the unnamed
// namespace is closed before it and reopened after it. It must also come before the first use of
// TBasicSetParam<Mark>, which would otherwise instantiate the general template.
template <>
struct zandrel::param::TSetParamFuncObject<Mark, QString>
{
    bool ValueToName(Mark value, QString &name) const
    {
        // Returning false leaves name untouched and is what makes the parameter's write fail.
        if (value == Mark::Unnamed)
            return false;
        name = value == Mark::Circle ? QStringLiteral("circle") : QStringLiteral("square");
        return true;
    }
    // Compares names exactly, case included, and leaves value as it was when the name is unknown;
    // a failed read therefore keeps the parameter's earlier value.
    bool NameToValue(const QString &name, Mark &value) const
    {
        if (name == QLatin1String("circle"))
            value = Mark::Circle;
        else if (name == QLatin1String("square"))
            value = Mark::Square;
        else
            return false;
        return true;
    }
};

namespace {

TEST(SetParam, NamesAreWrittenAndConvertedBack)
{
    TXmlNode parent;
    TJsonObject object;
    TBasicSetParam<Mark> mark(QStringLiteral("mark"), Mark::Square);
    EXPECT_TRUE(mark.WriteXml(parent));
    EXPECT_TRUE(mark.WriteJson(object));
    EXPECT_EQ(parent.FindChild(QStringLiteral("mark"))->text, QStringLiteral("square"));
    EXPECT_EQ(object.GetString(QStringLiteral("mark"), QString()), QStringLiteral("square"));

    TBasicSetParam<Mark> back(QStringLiteral("mark"), Mark::Circle);
    EXPECT_TRUE(back.ReadXml(parent, true));
    EXPECT_EQ(back.value, Mark::Square);
    back.value = Mark::Circle;
    EXPECT_TRUE(back.ReadJson(object, true));
    EXPECT_EQ(back.value, Mark::Square);

    // Only the capital C differs from a known name. The read fails even with required false,
    // because the element is there and its text is wrong.
    auto unknownNode = elementWith(QStringLiteral("mark"), QStringLiteral("Circle"));
    TXmlNode &unknown = *unknownNode;
    EXPECT_FALSE(back.ReadXml(unknown, false)) << "names compare exactly";
    EXPECT_EQ(back.value, Mark::Square);

    TBasicSetParam<Mark> unnamed(QStringLiteral("mark"), Mark::Unnamed);
    TXmlNode nothing;
    TJsonObject none;
    zandrel::TJsonArray array;
    // The name is looked up before anything is added, so a failed write leaves the element, the
    // object and the array empty.
    EXPECT_FALSE(unnamed.WriteXml(nothing));
    EXPECT_FALSE(unnamed.WriteJson(none));
    EXPECT_FALSE(unnamed.WriteJsonItem(array));
    EXPECT_TRUE(nothing.children.empty());
    EXPECT_EQ(none.Count(), 0);
    EXPECT_EQ(array.Count(), 0);
}

// A group with one of each kind, as the chart settings are built.
class Axis : public TBasicObjectParam
{
public:
    Axis()
        : TBasicObjectParam(QStringLiteral("axis"))
    {
    }

    // Fields are read with required false, so those missing from the object keep their current
    // values. The && chain stops at the first failure: if ticks holds an array, label has already
    // been changed while width and top are not read.
    bool ReadJsonBody(const TJsonObject &object) override
    {
        return label.ReadJson(object, false) && ticks.ReadJson(object, false) && width.ReadJson(object, false) &&
               top.ReadJson(object, false);
    }
    // The two flags let a test choose how the body fails. They are tested before any field is
    // written, so the object receives no members in either case.
    bool WriteJsonBody(TJsonObject &object) const override
    {
        if (failWrite)
            throw false; // a body that cannot be written; WriteJson turns it into false
        if (faultyWrite)
            throw std::logic_error("a fault of our own");
        return label.WriteJson(object) && ticks.WriteJson(object) && width.WriteJson(object) &&
               top.WriteJson(object);
    }
    // Reads the fields in the order the XML write adds them, though lookup is by name. Missing
    // elements are tolerated, and a failure part way leaves the earlier fields changed.
    bool ReadXmlBody(TXmlNode &element) override
    {
        return label.ReadXml(element, false) && ticks.ReadXml(element, false) && width.ReadXml(element, false) &&
               top.ReadXml(element, false);
    }
    bool WriteXmlBody(TXmlNode &element) const override
    {
        return label.WriteXml(element) && ticks.WriteXml(element) && width.WriteXml(element) && top.WriteXml(element);
    }

    TParam<QString> label{QStringLiteral("label"), QStringLiteral("深度")};
    TParam<qint32> ticks{QStringLiteral("ticks"), 5};
    TFloatParam width{QStringLiteral("width"), 0.25};
    // Unlike its neighbours, this field takes part in the JSON calls without producing a member;
    // only XML carries it.
    TDepthParam top{QStringLiteral("top")};
    bool failWrite = false;
    bool faultyWrite = false;
};

TEST(ObjectParam, GroupRoundTripsThroughXmlAndJsonTexts)
{
    // Every field is given a value other than the one a new Axis starts with, so the groups read
    // back below cannot pass on their defaults. For width that means no value against 0.25, which
    // also checks that empty text is carried through both formats.
    Axis axis;
    axis.label.value = QStringLiteral("標高");
    axis.ticks.value = 10;
    axis.width.value = zandrel::NoValueDouble;
    axis.top.SetValue(zandrel::TDepth(QStringLiteral("12.34")));

    // The group is written under a root element and not straight into the document node, and the
    // read below has to start from that same root.
    zandrel::TXmlData xml;
    TXmlNode *root = xml.document.AddChild(QStringLiteral("root"));
    ASSERT_TRUE(axis.WriteXml(*root));
    QString xmlText;
    xml.ToText(xmlText, QStringLiteral("  "), true);
    zandrel::TJsonParse json;
    ASSERT_TRUE(axis.WriteJson(json.root));
    QByteArray jsonText;
    ASSERT_TRUE(json.SaveToStream(jsonText));
    EXPECT_FALSE(jsonText.contains("top")) << "a depth has no JSON form";

    zandrel::TXmlData xmlBack;
    ASSERT_TRUE(xmlBack.Parse(xmlText, zandrel::TXmlData::Utf16LE));
    Axis fromXml;
    ASSERT_TRUE(fromXml.ReadXml(*xmlBack.document.FindChild(QStringLiteral("root")), true));
    EXPECT_EQ(fromXml.label.value, QStringLiteral("標高"));
    EXPECT_EQ(fromXml.ticks.value, 10);
    EXPECT_EQ(fromXml.width.value, zandrel::NoValueDouble);
    EXPECT_EQ(fromXml.top.value.ToString(), QStringLiteral("12.34"));

    zandrel::TJsonParse jsonBack;
    ASSERT_TRUE(jsonBack.Parse(jsonText));
    Axis fromJson;
    ASSERT_TRUE(fromJson.ReadJson(jsonBack.root, true));
    EXPECT_EQ(fromJson.label.value, QStringLiteral("標高"));
    EXPECT_EQ(fromJson.ticks.value, 10);
    // The empty string member was read and replaced the initial 0.25; had it been skipped as
    // missing, 0.25 would remain.
    EXPECT_EQ(fromJson.width.value, zandrel::NoValueDouble);
    EXPECT_TRUE(fromJson.top.value.IsEmpty()) << "untouched by a JSON read";
}

TEST(ObjectParam, MissingOrNonObjectMembersAndItems)
{
    zandrel::TJsonParse document;
    ASSERT_TRUE(document.Parse(R"({"axis": "not an object", "list": [{"label": "a"}, {"label": "b"}]})"));
    Axis axis;
    EXPECT_TRUE(axis.ReadJson(document.root, false)) << "a string member counts as missing";
    EXPECT_FALSE(axis.ReadJson(document.root, true));
    EXPECT_EQ(axis.label.value, QStringLiteral("深度"));

    const zandrel::TJsonArray *list = document.root.FindArray(QStringLiteral("list"));
    ASSERT_NE(list, nullptr);
    // Item 0 is an object and ReadJsonItem still throws a bool, so group items in a list are read
    // with ReadJsonObject on the result of GetObject, as the next line does.
    EXPECT_THROW(axis.ReadJsonItem(*list->GetItem(0)), bool);
    EXPECT_TRUE(axis.ReadJsonObject(*list->GetObject(1)));
    EXPECT_EQ(axis.label.value, QStringLiteral("b"));

    TXmlNode parent;
    EXPECT_TRUE(axis.ReadXml(parent, false));
    EXPECT_FALSE(axis.ReadXml(parent, true));
    TXmlNode element;
    element.name = QStringLiteral("other");
    // A group refuses an element with another name, whereas a float parameter's ReadXmlItem
    // returns true for one.
    EXPECT_FALSE(axis.ReadXmlItem(element));
}

// The body signals failure by throwing a bool, and the write calls turn that into a false result,
// so callers need no handler for it.
TEST(ObjectParam, WritesThatRaiseGiveFalse)
{
    Axis axis;
    axis.failWrite = true;
    TJsonObject object;
    zandrel::TJsonArray array;
    EXPECT_FALSE(axis.WriteJson(object));
    EXPECT_FALSE(axis.WriteJsonItem(array));
    axis.failWrite = false;
    EXPECT_TRUE(axis.WriteJsonItem(array));
    // The group just written is at index 1, because the failed WriteJsonItem before it had already
    // added an item that stays in the array. A false result from a group write thus does not mean
    // the target is unchanged, in contrast to the enum parameter above.
    EXPECT_TRUE(array.GetItem(1)->key.isEmpty());
}

// Only the designed false becomes false: a fault of our own (or running out of memory) is not a group that
// cannot be written, and passes on.
TEST(ObjectParam, OtherExceptionsPassThrough)
{
    Axis axis;
    axis.faultyWrite = true;
    TJsonObject object;
    zandrel::TJsonArray array;
    // A std::logic_error does not match a handler for bool, so both write calls must let it reach
    // the caller.
    EXPECT_THROW(axis.WriteJson(object), std::logic_error);
    EXPECT_THROW(axis.WriteJsonItem(array), std::logic_error);
}

// The default covers more than a missing child: the numeric readers also return it for text they
// cannot read, so "x" gives 1 and 2.5 below. Text and bool readers take whatever is present, so
// the empty child "t" yields an empty string instead of "d", and true instead of the default
// false.
TEST(XmlRead, FreeFunctionsGiveTheDefaultOnlyForAMissingChild)
{
    TXmlNode parent;
    parent.AddChild(QStringLiteral("t"), QString());
    parent.AddChild(QStringLiteral("i"), QStringLiteral(" -3 "));
    parent.AddChild(QStringLiteral("bad"), QStringLiteral("x"));
    parent.AddChild(QStringLiteral("f"), QStringLiteral("1.5e2"));
    EXPECT_EQ(XmlReadText(parent, QStringLiteral("t"), QStringLiteral("d")), QString());
    EXPECT_EQ(XmlReadText(parent, QStringLiteral("none"), QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_EQ(XmlReadInt(parent, QStringLiteral("i"), 1), -3);
    EXPECT_EQ(XmlReadInt(parent, QStringLiteral("bad"), 1), 1);
    EXPECT_EQ(XmlReadInt(parent, QStringLiteral("none"), 1), 1);
    // Exponent notation is accepted: "1.5e2" is 1.5 times 100, hence 150.
    EXPECT_EQ(XmlReadFloat(parent, QStringLiteral("f"), 0), 150.0);
    EXPECT_EQ(XmlReadFloat(parent, QStringLiteral("bad"), 2.5), 2.5);
    EXPECT_TRUE(XmlReadBool(parent, QStringLiteral("t"), false));
    EXPECT_FALSE(XmlReadBool(parent, QStringLiteral("none"), false));
}

} // namespace
