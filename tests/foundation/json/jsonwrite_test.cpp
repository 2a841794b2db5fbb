#include "foundation/json/jsonparse.h"
#include "foundation/json/jsonvalue.h"
#include "foundation/values/novalue.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using zandrel::TJsonParse;

QByteArray saved(const TJsonParse &document)
{
    QByteArray stream("left over");
    EXPECT_TRUE(document.SaveToStream(stream));
    return stream;
}

TEST(JsonWrite, IndentedTextWithCrLfAndNoFinalLineBreak)
{
    TJsonParse document;
    document.root.AddInteger(QStringLiteral("file_version"), 1);
    auto rocks = std::make_shared<zandrel::TJsonArray>(QStringLiteral("rocks"));
    document.root.Add(rocks);
    zandrel::TJsonObject *rock = rocks->AddObjectItem();
    rock->AddInteger(QStringLiteral("code"), 10);
    rock->AddString(QStringLiteral("name"), QString());
    rock->AddBoolean(QStringLiteral("enabled"), true);
    rocks->AddObjectItem();
    document.root.Add(std::make_shared<zandrel::TJsonArray>(QStringLiteral("patterns")));

    EXPECT_EQ(saved(document), QByteArray("{\r\n"
                                          "  \"file_version\": 1,\r\n"
                                          "  \"rocks\": [\r\n"
                                          "    {\r\n"
                                          "      \"code\": 10,\r\n"
                                          "      \"name\": \"\",\r\n"
                                          "      \"enabled\": true\r\n"
                                          "    },\r\n"
                                          "    {}\r\n"
                                          "  ],\r\n"
                                          "  \"patterns\": []\r\n"
                                          "}"));
    EXPECT_EQ(saved(TJsonParse()), QByteArray("{}"));
}

TEST(JsonWrite, FloatsHaveFifteenDigitsAndExponentsAtTheExtremes)
{
    const struct
    {
        double value;
        const char *text;
    } cases[] = {
        {2.0, "2"},
        {1.5e-7, "1.5E-7"},
        {zandrel::NoValueDouble, "1.6E-307"},
        {1e15, "1E15"},
        {-1.25e20, "-1.25E20"},
        {123456789012345.0, "123456789012345"},
        {999999999999999.9, "1E15"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {0.00001, "1E-5"},
        {-0.5, "-0.5"},
        {0.1 + 0.2, "0.3"},
        {1234.5678, "1234.5678"},
        {1.0 / 3.0, "0.333333333333333"},
        {0.0, "0"},
        {-0.0, "0"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        TJsonParse document;
        document.root.AddFloat(QStringLiteral("x"), c.value);
        EXPECT_EQ(saved(document), QByteArray("{\r\n  \"x\": ") + c.text + "\r\n}");
    }
}

TEST(JsonWrite, StringsAndNamesAreEscapedOnlyWhereNeeded)
{
    TJsonParse document;
    document.root.AddString(QStringLiteral("a\"b"),
                            QStringLiteral("\t\"\\\u2028\u2029\u0085\u0001\b\f\n\r/地層"));
    document.root.AddInteger(QStringLiteral("n"), zandrel::NoValueInt);
    document.root.AddInteger(QStringLiteral("m"), -7);
    document.root.AddBoolean(QStringLiteral("f"), false);
    EXPECT_EQ(saved(document), QByteArray("{\r\n  \"a\\\"b\": "
                                          "\"\\t\\\"\\\\\\u2028\\u2029\\u0085\\u0001\\b\\f\\n\\r/") +
                                   QStringLiteral("地層").toUtf8() +
                                   "\",\r\n  \"n\": -2147483640,\r\n  \"m\": -7,\r\n  \"f\": false\r\n}");
}

// An integer the tree cannot hold (beyond 32 bits, or the empty integer's own number) reads as the empty
// integer and is written back as the text stated it; the empty integer added in code is written as its number.
TEST(JsonWrite, AnIntegerBeyondTheTreeIsWrittenBackAsStated)
{
    const QByteArray text = "{\r\n  \"a\": 2147483648,\r\n  \"b\": -2147483640,\r\n  \"c\": -9223372036854775808,"
                            "\r\n  \"d\": 2147483647\r\n}";
    TJsonParse document;
    ASSERT_TRUE(document.Parse(text));
    EXPECT_EQ(document.root.GetInt(QStringLiteral("a"), 0), zandrel::NoValueInt);
    EXPECT_EQ(document.root.GetInt(QStringLiteral("d"), 0), 2147483647);
    EXPECT_EQ(saved(document), text);
}

// A whole number beyond 64 bits reads as a double; it was written back as that double's form (1E+20), or as the
// empty double beyond the double range.
TEST(JsonWrite, AWholeNumberBeyond64BitsIsWrittenBackAsStatedUntilItIsSet)
{
    const QByteArray huge = "1" + QByteArray(400, '0');
    const QByteArray text = "{\r\n  \"a\": 100000000000000000000,\r\n  \"b\": -9223372036854775809,\r\n  \"c\": "
                            + huge + ",\r\n  \"d\": 1.5\r\n}";
    TJsonParse document;
    ASSERT_TRUE(document.Parse(text));
    EXPECT_EQ(document.root.GetFloat(QStringLiteral("a"), 0.0), 1e20);
    EXPECT_EQ(saved(document), text);
    static_cast<zandrel::TJsonFloat &>(*document.root.Find(QStringLiteral("a"))).value = 2.5;
    EXPECT_TRUE(saved(document).contains("\"a\": 2.5,")) << "a value set since is written";
}

// A decimal that no 32-bit reading gives (the hatch set's colour 1e10) goes back as the text stated it, so that a
// reader which keeps it as stated can write it in its form; it was written as 10000000000, which reads back as an
// integer. A decimal within the range keeps the writer's own form.
TEST(JsonWrite, ADecimalBeyond32BitsIsWrittenBackAsStatedUntilItIsSet)
{
    const QByteArray text = "{\r\n  \"a\": 1e10,\r\n  \"b\": -2.5E+12,\r\n  \"c\": 2147483648.5,\r\n  \"d\": 1.50\r\n}";
    TJsonParse document;
    ASSERT_TRUE(document.Parse(text));
    EXPECT_EQ(document.root.GetFloat(QStringLiteral("a"), 0.0), 1e10);
    EXPECT_EQ(saved(document), QByteArray(text).replace("1.50", "1.5"));
    static_cast<zandrel::TJsonFloat &>(*document.root.Find(QStringLiteral("a"))).value = 2e10;
    EXPECT_TRUE(saved(document).contains("\"a\": 20000000000,")) << "a value set since is written";
}

// A string read from "\ud800" holds a lone surrogate, which UTF-8 cannot carry: it is written escaped, so that a
// save and a load give it back; a whole pair is written as its character.
TEST(JsonWrite, LoneSurrogatesAreEscapedAndSurviveALoad)
{
    TJsonParse document;
    ASSERT_TRUE(document.Parse(QByteArray(R"({"s": "a\ud800b\udc00\ud83d\ude00"})")));
    const QByteArray text = saved(document);
    EXPECT_EQ(text, QByteArray("{\r\n  \"s\": \"a\\uD800b\\uDC00") + QStringLiteral("\U0001F600").toUtf8() + "\"\r\n}");
    TJsonParse reloaded;
    ASSERT_TRUE(reloaded.Parse(text));
    EXPECT_EQ(reloaded.root.GetString(QStringLiteral("s"), QString()),
              QStringView(u"a\xD800" u"b\xDC00\xD83D\xDE00").toString());
}

TEST(JsonWrite, TreesThatHaveNoTextFormFailAndLeaveTheStreamEmpty)
{
    const struct
    {
        const char *name;
        void (*build)(TJsonParse &);
    } cases[] = {
        {"keyed_object_in_an_array",
         [](TJsonParse &d) {
             auto array = std::make_shared<zandrel::TJsonArray>(QStringLiteral("a"));
             d.root.Add(array);
             array->AddObject(QStringLiteral("keyed"));
         }},
        {"object_member_without_a_key", [](TJsonParse &d) { d.root.AddObjectItem(); }},
        {"value_member_without_a_key", [](TJsonParse &d) { d.root.AddInteger(QString(), 1); }},
        {"keyed_root", [](TJsonParse &d) { d.root.key = QStringLiteral("top"); }},
        {"nested_too_deep",
         [](TJsonParse &d) {
             zandrel::TJsonObject *object = &d.root;
             for (int i = 0; i < TJsonParse::MaximumDepth; ++i)
                 object = object->AddObject(QStringLiteral("o"));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TJsonParse document;
        c.build(document);
        QByteArray stream("old");
        EXPECT_FALSE(document.SaveToStream(stream));
        EXPECT_TRUE(stream.isEmpty());
    }
}

TEST(JsonWrite, ArraysRefuseKeysWithAMessage)
{
    platform::MessageRecorder messages;
    zandrel::TJsonArray array(QStringLiteral("list"));
    EXPECT_TRUE(array.AddInteger(QStringLiteral("oops"), 5));
    EXPECT_TRUE(array.AddInteger(QString(), 6));
    EXPECT_EQ(messages.messages(), QStringList{QStringLiteral("JsonArrayの子オブジェクトはKeyを設定できません")});
    ASSERT_EQ(array.Count(), 2);
    EXPECT_TRUE(array.GetItem(0)->key.isEmpty());
    EXPECT_EQ(array.GetItem(0)->parent, &array);
    EXPECT_EQ(array.GetItem(2), nullptr);
    EXPECT_EQ(array.GetItem(-1), nullptr);
    EXPECT_FALSE(array.Add(nullptr));
}

} // namespace
