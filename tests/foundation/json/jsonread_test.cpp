#include "foundation/errors/errorlist.h"
#include "foundation/json/jsonparse.h"
#include "foundation/json/jsonvalue.h"
#include "foundation/values/novalue.h"
#include "platform/messages.h"
#include "refusedfiles.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using zandrel::TJsonParse;

bool parse(TJsonParse &document, const QByteArray &text)
{
    return document.Parse(text);
}

TEST(JsonRead, DuplicateMembersAreKeptAndTheFirstIsRead)
{
    TJsonParse document;
    ASSERT_TRUE(parse(document, R"({"a":1,"a":2})"));
    EXPECT_EQ(document.root.Count(), 2);
    EXPECT_EQ(document.root.GetInt(QStringLiteral("a"), 0), 1);
    QByteArray out;
    ASSERT_TRUE(document.SaveToStream(out));
    EXPECT_EQ(out, QByteArray("{\r\n  \"a\": 1,\r\n  \"a\": 2\r\n}"));
}

TEST(JsonRead, TextsThatAreNoObjectGiveFalseWithoutAnError)
{
    const char *cases[] = {"[1]", "", "  \r\n", "\xEF\xBB\xBF", "\"text\"", "abc", "/* note */ {}"};
    for (const char *text : cases) {
        SCOPED_TRACE(text);
        zandrel::TErrorCapture errors;
        TJsonParse document;
        EXPECT_FALSE(parse(document, text));
        EXPECT_EQ(document.root.Count(), 0);
        EXPECT_TRUE(errors.errors().isEmpty());
    }
}

TEST(JsonRead, MalformedTextGivesFalseAndAnErrorThatSaysWhere)
{
    const struct
    {
        const char *name;
        QByteArray text;
        const char *where;
    } cases[] = {
        {"truncated", "{\"a\":1", "(1行7列)"},
        {"missing_value", "{\"a\":}", "(1行6列)"},
        {"trailing_comma", "{\"a\":1,}", "(1行8列)"},
        {"missing_colon", "{\"a\" 1}", "(1行6列)"},
        {"leading_zero", "{\"a\":01}", "(1行6列)"},
        {"bad_literal", "{\"a\":tru}", "(1行6列)"},
        {"literal_with_tail", "{\"a\":nullx}", "(1行10列)"},
        {"unterminated_string", "{\"a\":\"x", "(1行6列)"},
        {"bad_escape", "{\"a\":\"\\q\"}", "(1行7列)"},
        {"short_unicode_escape", "{\"a\":\"\\u12\"}", "(1行7列)"},
        {"unterminated_comment", "{\"a\":1 /* x", "(1行8列)"},
        {"extra_text_after_root", "{}\r\n}", "(2行1列)"},
        {"wrong_closer", "{\"a\":[1}", "(1行8列)"},
        {"number_without_digits", "{\"a\":-}", "(1行6列)"},
        {"fraction_without_digits", "{\"a\":1.}", "(1行6列)"},
        {"unquoted_name", "{a:1}", "(1行2列)"},
        {"second_line", "{\n  \"a\": [1,\n  2 3]}", "(3行5列)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        zandrel::TErrorCapture errors;
        TJsonParse document;
        EXPECT_FALSE(parse(document, c.text));
        ASSERT_EQ(errors.errors().size(), 1);
        EXPECT_TRUE(errors.errors().front().startsWith(QStringLiteral("JSONテキストが正しくありません")));
        EXPECT_TRUE(errors.errors().front().contains(QString::fromUtf8(c.where))) << errors.errors().front().toStdString();
    }
}

TEST(JsonRead, EveryPrefixOfAGoodTextFailsExceptTheWhole)
{
    const QByteArray text = R"({"v": 1, "list": [1.5, "x\"y", true, null, {"k": []}], "o": {"z": -2e3}})";
    for (qsizetype length = 0; length <= text.size(); ++length) {
        zandrel::TErrorCapture errors;
        TJsonParse document;
        EXPECT_EQ(parse(document, text.first(length)), length == text.size()) << length;
    }
}

TEST(JsonRead, BadEncodingAndDeepNestingAreRefused)
{
    zandrel::TErrorCapture errors;
    TJsonParse document;
    EXPECT_FALSE(parse(document, "{\"a\":\"\xFF\xFE\x80\"}"));
    EXPECT_FALSE(parse(document, QByteArray("\xFF\xFE{\0}", 5)));
    EXPECT_FALSE(parse(document, QByteArray("{\"a\":") + QByteArray(TJsonParse::MaximumDepth, '[')));
    QByteArray deepest = QByteArray("{\"a\":") + QByteArray(TJsonParse::MaximumDepth - 2, '[') +
                         QByteArray(TJsonParse::MaximumDepth - 2, ']') + "}";
    TJsonParse fits;
    EXPECT_TRUE(parse(fits, deepest));
    EXPECT_EQ(errors.errors().size(), 3);
}

TEST(JsonRead, ByteOrderMarksSelectTheEncoding)
{
    const QString text = QStringLiteral("{\"名前\": \"粘土\"}");
    QStringEncoder le(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    QStringEncoder be(QStringConverter::Utf16BE, QStringConverter::Flag::WriteBom);
    const QByteArray inputs[] = {text.toUtf8(), "\xEF\xBB\xBF" + text.toUtf8(), le.encode(text), be.encode(text)};
    for (const QByteArray &bytes : inputs) {
        TJsonParse document;
        ASSERT_TRUE(parse(document, bytes));
        EXPECT_EQ(document.root.GetString(QStringLiteral("名前"), QString()), QStringLiteral("粘土"));
    }
}

// One more mark of the same encoding is passed over, as the platform's decoder does; it goes no further.
TEST(JsonRead, ASecondByteOrderMarkIsPassedOverAndAThirdIsNot)
{
    const QString text = QStringLiteral("{\"名前\": \"粘土\"}");
    QStringEncoder le(QStringConverter::Utf16LE);
    QStringEncoder be(QStringConverter::Utf16BE);
    const QByteArray utf8Mark("\xEF\xBB\xBF");
    const QByteArray leMark("\xFF\xFE");
    const QByteArray beMark("\xFE\xFF");
    const struct
    {
        const char *name;
        QByteArray bytes;
        bool read;
    } cases[] = {
        {"utf8_two_marks", utf8Mark + utf8Mark + text.toUtf8(), true},
        {"utf16le_two_marks", leMark + leMark + le.encode(text), true},
        {"utf16be_two_marks", beMark + beMark + be.encode(text), true},
        {"utf8_three_marks", utf8Mark + utf8Mark + utf8Mark + text.toUtf8(), false},
        {"utf16le_three_marks", leMark + leMark + leMark + le.encode(text), false},
        {"utf8_then_utf16le_mark", utf8Mark + leMark + text.toUtf8(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        zandrel::TErrorCapture errors;
        TJsonParse document;
        EXPECT_EQ(parse(document, c.bytes), c.read);
        if (c.read) {
            EXPECT_EQ(document.root.GetString(QStringLiteral("名前"), QString()), QStringLiteral("粘土"));
        }
    }
}

// Files of other programs may hold a raw tab or line break inside a string. Every control character is read as
// it stands, in names and values alike; the save escapes it, and that text reads back to the same strings.
TEST(JsonRead, RawControlCharactersInStringsAreReadAsTheyStandAndWrittenEscaped)
{
    for (char16_t u = 0; u < 0x20; ++u) {
        SCOPED_TRACE(int(u));
        const char raw = char(u);
        QByteArray text("{\"k");
        text.append(raw).append("\": \"a").append(raw).append("b\"}");
        TJsonParse document;
        ASSERT_TRUE(parse(document, text));
        ASSERT_EQ(document.root.Count(), 1);
        const QString name = QStringLiteral("k") + QChar(u);
        const QString value = QStringLiteral("a") + QChar(u) + QStringLiteral("b");
        EXPECT_EQ(document.root.GetString(name, QString()), value);

        QByteArray saved;
        ASSERT_TRUE(document.SaveToStream(saved));
        const QByteArray body = QByteArray(saved).replace("\r\n", "");
        EXPECT_FALSE(std::any_of(body.begin(), body.end(), [](char c) { return uchar(c) < 0x20; }))
            << saved.toStdString();
        TJsonParse reloaded;
        ASSERT_TRUE(parse(reloaded, saved));
        EXPECT_EQ(reloaded.root.GetString(name, QString()), value);
    }
}

TEST(JsonRead, TokensBecomeNodesOfTheirKind)
{
    TJsonParse document;
    ASSERT_TRUE(parse(document, R"({
        "i": -12, "big": 3000000000, "huge": 123456789012345678901234,
        "f": 2.5, "e": 1e3, "long": 0.12345678901234567, "over": 1e999,
        "s": "a\u00e9\/", "t": true, "n": null, "nan": NaN, "inf": -Infinity,
        // comments are passed over
        "arr": [ /* here too */ 1, "two" ], "obj": {}
    })"));
    const zandrel::TJsonObject &root = document.root;
    EXPECT_EQ(root.Count(), 13) << "the null adds nothing";
    EXPECT_EQ(root.Find(QStringLiteral("i"))->kind, zandrel::JsonIntegerKind);
    EXPECT_EQ(root.GetInt(QStringLiteral("i"), 0), -12);
    EXPECT_EQ(root.Find(QStringLiteral("big"))->kind, zandrel::JsonIntegerKind);
    EXPECT_EQ(root.GetInt(QStringLiteral("big"), 0), zandrel::NoValueInt);
    EXPECT_EQ(root.Find(QStringLiteral("huge"))->kind, zandrel::JsonFloatKind);
    EXPECT_EQ(root.GetFloat(QStringLiteral("e"), 0), 1000.0);
    EXPECT_EQ(root.Find(QStringLiteral("e"))->kind, zandrel::JsonFloatKind);
    EXPECT_EQ(root.GetFloat(QStringLiteral("long"), 0), 0.123456789012346);
    EXPECT_EQ(root.GetFloat(QStringLiteral("over"), 0), zandrel::NoValueDouble);
    EXPECT_EQ(root.GetString(QStringLiteral("s"), QString()), QStringLiteral("a\u00e9/"));
    EXPECT_TRUE(root.GetBool(QStringLiteral("t"), false));
    EXPECT_EQ(root.Find(QStringLiteral("n")), nullptr);
    EXPECT_TRUE(std::isnan(root.GetFloat(QStringLiteral("nan"), 0)));
    EXPECT_EQ(root.GetFloat(QStringLiteral("inf"), 0), -std::numeric_limits<double>::infinity());

    const zandrel::TJsonArray *arr = root.FindArray(QStringLiteral("arr"));
    ASSERT_NE(arr, nullptr);
    EXPECT_EQ(arr->parent, &root);
    ASSERT_EQ(arr->Count(), 2);
    EXPECT_EQ(arr->GetItem(1)->AsString(), QStringLiteral("two"));
    EXPECT_EQ(arr->GetItem(1)->parent, arr);
    EXPECT_NE(root.FindObject(QStringLiteral("obj")), nullptr);
    EXPECT_EQ(root.FindObject(QStringLiteral("arr")), nullptr);
    EXPECT_EQ(root.FindArray(QStringLiteral("obj")), nullptr);
    EXPECT_EQ(root.GetObject(0), nullptr);
}

TEST(JsonRead, ANullMemberLeavesNoNameForTheNextElement)
{
    platform::MessageRecorder messages;
    TJsonParse document;
    ASSERT_TRUE(parse(document, R"({"a":[{"x":null},5],"b":null,"c":3})"));
    EXPECT_TRUE(messages.messages().isEmpty());
    const zandrel::TJsonArray *a = document.root.FindArray(QStringLiteral("a"));
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->Count(), 2);
    EXPECT_EQ(a->GetObject(0)->Count(), 0);
    EXPECT_TRUE(a->GetItem(1)->key.isEmpty());
    EXPECT_EQ(document.root.GetInt(QStringLiteral("c"), 0), 3);
    EXPECT_EQ(document.root.Count(), 2);
}

// A read that keeps nulls gives each its node, as a member and as an array element, read as no value; the writer
// writes it back as null.
TEST(JsonRead, AReadThatKeepsNullsGivesEachItsNode)
{
    const QByteArray text = R"({"a":[{"x":null},null,5],"b":null,"c":3})";
    TJsonParse document;
    ASSERT_TRUE(document.Parse(text, zandrel::TJsonNulls::Kept));
    const zandrel::TJsonArray *a = document.root.FindArray(QStringLiteral("a"));
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->Count(), 3);
    const zandrel::TBasicJsonObject *x = a->GetObject(0)->Find(QStringLiteral("x"));
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->kind, zandrel::JsonNullKind);
    EXPECT_TRUE(x->isValue());
    EXPECT_EQ(a->GetItem(1)->kind, zandrel::JsonNullKind);
    EXPECT_TRUE(a->GetItem(1)->key.isEmpty());
    const zandrel::TBasicJsonObject *b = document.root.Find(QStringLiteral("b"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->AsString(), QString());
    EXPECT_EQ(b->AsInt(), zandrel::NoValueInt);
    EXPECT_EQ(b->AsFloat(), zandrel::NoValueDouble);
    EXPECT_FALSE(b->AsBool());
    EXPECT_EQ(document.root.GetInt(QStringLiteral("c"), 0), 3);

    QByteArray written;
    ASSERT_TRUE(document.SaveToStream(written));
    EXPECT_EQ(written, QByteArray("{\r\n  \"a\": [\r\n    {\r\n      \"x\": null\r\n    },\r\n    null,\r\n    5\r\n  ],\r\n"
                                  "  \"b\": null,\r\n  \"c\": 3\r\n}"));
}

TEST(JsonRead, ReadingsAcrossKinds)
{
    TJsonParse document;
    ASSERT_TRUE(parse(document, R"({"digits": "12", "letters": "abc", "yes": true, "caps": "TRUE",
                                    "neg": -2.7, "two": 2.0, "zero": 0.0, "int": 7, "obj": {}})"));
    const zandrel::TJsonObject &r = document.root;
    EXPECT_EQ(r.GetInt(QStringLiteral("digits"), 0), 12);
    EXPECT_EQ(r.GetFloat(QStringLiteral("digits"), 0), 12.0);
    EXPECT_EQ(r.GetInt(QStringLiteral("letters"), 0), zandrel::NoValueInt);
    EXPECT_EQ(r.GetFloat(QStringLiteral("letters"), 0), zandrel::NoValueDouble);
    EXPECT_FALSE(r.GetBool(QStringLiteral("letters"), true));
    EXPECT_EQ(r.GetString(QStringLiteral("yes"), QString()), QStringLiteral("true"));
    EXPECT_EQ(r.GetInt(QStringLiteral("yes"), 0), 1);
    EXPECT_EQ(r.GetFloat(QStringLiteral("yes"), 0), 1.0);
    EXPECT_TRUE(r.GetBool(QStringLiteral("caps"), false));
    EXPECT_EQ(r.GetInt(QStringLiteral("neg"), 0), -2);
    EXPECT_EQ(r.GetString(QStringLiteral("neg"), QString()), QStringLiteral("-2.7"));
    EXPECT_TRUE(r.GetBool(QStringLiteral("neg"), false));
    EXPECT_EQ(r.Find(QStringLiteral("two"))->kind, zandrel::JsonFloatKind);
    EXPECT_FALSE(r.GetBool(QStringLiteral("zero"), true));
    EXPECT_EQ(r.GetString(QStringLiteral("int"), QString()), QStringLiteral("7"));
    EXPECT_EQ(r.GetFloat(QStringLiteral("int"), 0), 7.0);
    EXPECT_EQ(r.GetString(QStringLiteral("missing"), QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_EQ(r.GetInt(QStringLiteral("missing"), 42), 42);
    EXPECT_THROW(r.GetInt(QStringLiteral("obj"), 0), bool);
    EXPECT_THROW(r.GetString(QStringLiteral("obj"), QString()), bool);

    zandrel::TJsonFloat nan(QString(), std::nan(""));
    EXPECT_EQ(nan.AsInt(), zandrel::NoValueInt);
    EXPECT_TRUE(nan.AsBool());
    EXPECT_EQ(zandrel::TJsonFloat(QString(), 1e12).AsInt(), zandrel::NoValueInt);
    // Beyond the double range a number reads as the empty double, which is no integer either (it was 0).
    TJsonParse huge;
    ASSERT_TRUE(parse(huge, R"({"huge": 1e400})"));
    EXPECT_EQ(huge.root.GetInt(QStringLiteral("huge"), 0), zandrel::NoValueInt);
    EXPECT_EQ(zandrel::TJsonInteger(QString(), zandrel::NoValueInt).AsString(), QStringLiteral("-2147483640"));

    // A float written as 2 comes back as an integer with the same readings.
    TJsonParse written;
    written.root.AddFloat(QStringLiteral("two"), 2.0);
    QByteArray text;
    ASSERT_TRUE(written.SaveToStream(text));
    TJsonParse reread;
    ASSERT_TRUE(parse(reread, text));
    EXPECT_EQ(reread.root.Find(QStringLiteral("two"))->kind, zandrel::JsonIntegerKind);
    EXPECT_EQ(reread.root.GetFloat(QStringLiteral("two"), 0), 2.0);
}

TEST(JsonRead, FileTypeAndVersion)
{
    const struct
    {
        const char *text;
        bool isHatch;
        int version;
    } cases[] = {
        {R"({"file_type": "hatch", "file_version": 3})", true, 3},
        {R"({"file_type": 5, "file_version": "3", "version": 2})", false, 2},
        {R"({"file_type": "Hatch", "file_version": "3"})", false, -1},
        {R"({"version": 4, "file_type": "hatch", "file_type": "x"})", true, 4},
        {R"({})", false, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        TJsonParse document;
        ASSERT_TRUE(parse(document, c.text));
        EXPECT_EQ(document.IsFileType(QStringLiteral("hatch")), c.isHatch);
        EXPECT_EQ(document.GetFileVersion(), c.version);
    }
}

TEST(JsonRead, WrittenTextReadsBackToTheSameText)
{
    TJsonParse first;
    ASSERT_TRUE(parse(first, R"({"name": "地層\t\"1\"", "list": [1, 2.5, -1.5e-9, false, [], {}, {"in": "x"}],
                                 "nan": NaN, "o": {"deep": {"deeper": [[]]}}})"));
    QByteArray once;
    ASSERT_TRUE(first.SaveToStream(once));
    TJsonParse second;
    ASSERT_TRUE(parse(second, once));
    QByteArray twice;
    ASSERT_TRUE(second.SaveToStream(twice));
    EXPECT_EQ(once, twice);
    EXPECT_EQ(second.root.GetString(QStringLiteral("name"), QString()), QStringLiteral("地層\t\"1\""));
}

TEST(JsonRead, LoadFromFile)
{
    QTemporaryDir dir;
    zandrel::TErrorCapture errors;
    TJsonParse missing;
    EXPECT_FALSE(missing.LoadFromFile(dir.filePath(QStringLiteral("none.json"))));
    EXPECT_TRUE(errors.errors().isEmpty());

    TJsonParse folder;
    EXPECT_FALSE(folder.LoadFromFile(dir.path()));
    EXPECT_EQ(errors.errors().size(), 1);

    QFile file(dir.filePath(QStringLiteral("bad.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\"a\": [1,}");
    file.close();
    TJsonParse bad;
    EXPECT_FALSE(bad.LoadFromFile(file.fileName()));
    ASSERT_EQ(errors.errors().size(), 2);
    EXPECT_TRUE(errors.errors().back().startsWith(file.fileName())) << "the message names the file";

    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("{\"岩\": 1}").toUtf8());
    file.close();
    TJsonParse good;
    ASSERT_TRUE(good.LoadFromFile(file.fileName()));
    EXPECT_EQ(good.root.GetInt(QStringLiteral("岩"), 0), 1);
}

TEST(JsonRead, LoadFromFileRefusesFifosDevicesAndHugeFilesWithAnErrorNamingThem)
{
    QTemporaryDir dir;
    for (const grundora::test::RefusedFile &file : grundora::test::filesALoaderRefuses(dir.path())) {
        SCOPED_TRACE(file.name);
        zandrel::TErrorCapture errors;
        TJsonParse document;
        EXPECT_FALSE(document.LoadFromFile(file.path));
        ASSERT_EQ(errors.errors().size(), 1);
        EXPECT_TRUE(errors.errors().front().startsWith(file.path + QStringLiteral(": ")));
        EXPECT_EQ(errors.errors().front().contains(QStringLiteral("大きすぎる")), file.tooLarge)
            << errors.errors().front().toStdString();
    }
}

} // namespace
