// The abuse set of the JSON reader: nesting without end, every cut of a text in each encoding it reads, and a
// second save of what each encoding read.

#include "foundation/errors/errorlist.h"
#include "foundation/json/jsonparse.h"

#include "platform/messages.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

namespace {

using zandrel::TJsonParse;

// Every kind of token, Japanese text and escapes, nesting a few levels deep; in the form the writer gives.
const char *const kGoodText = "{\r\n  \"file_type\": \"TV_HACH_SET\",\r\n  \"file_version\": 102,\r\n"
                              "  \"hachs\": [\r\n    {\r\n      \"name\": \"砂岩 \\\"Ss\\\"\\r\\n\",\r\n"
                              "      \"color\": -1.5E-7,\r\n      \"on\": true,\r\n      \"off\": false,\r\n"
                              "      \"lines\": [\r\n        [],\r\n        [\r\n          0,\r\n          2147483647\r\n        ]\r\n      ],\r\n"
                              "      \"none\": {}\r\n    }\r\n  ]\r\n}";

struct Encoding
{
    const char *label;
    QByteArray (*encode)(const QString &text);
};

QByteArray withMark(QStringConverter::Encoding encoding, const QString &text)
{
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

const Encoding kEncodings[] = {
    {"utf8_without_mark", [](const QString &text) { return text.toUtf8(); }},
    {"utf8_with_mark", [](const QString &text) { return withMark(QStringConverter::Utf8, text); }},
    {"utf16le_with_mark", [](const QString &text) { return withMark(QStringConverter::Utf16LE, text); }},
    {"utf16be_with_mark", [](const QString &text) { return withMark(QStringConverter::Utf16BE, text); }},
};

// Nesting far beyond the limit stops at the limit, with the reader's message naming the place, and never
// recurses: the reader keeps its open containers in a list.
TEST(JsonParseAbuse, AHundredThousandNestedContainersFailWithTheReadersMessage)
{
    const int depth = 100'000;
    const struct
    {
        const char *label;
        QByteArray text;
        const char *error;
    } cases[] = {
        {"arrays", "{\"a\":" + QByteArray(depth, '[') + QByteArray(depth, ']') + "}",
         "JSONテキストが正しくありません(1行261列): 入れ子が深すぎます"},
        {"objects", "{" + QByteArray("\"a\":{").repeated(depth) + QByteArray(depth + 1, '}'),
         "JSONテキストが正しくありません(1行1281列): 入れ子が深すぎます"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        zandrel::TErrorCapture errors;
        TJsonParse document;
        EXPECT_FALSE(document.Parse(c.text));
        EXPECT_EQ(errors.errors(), QStringList{QString::fromUtf8(c.error)});
    }
}

// Only the whole text reads. A cut fails with at most the one error that says where (none when too little is
// left to be an object at all, for example a lone byte-order mark).
TEST(JsonParseAbuse, EveryPrefixInEveryEncodingFailsExceptTheWhole)
{
    const QString text = QString::fromUtf8(kGoodText);
    for (const Encoding &encoding : kEncodings) {
        SCOPED_TRACE(encoding.label);
        const QByteArray whole = encoding.encode(text);
        for (qsizetype length = 0; length <= whole.size(); ++length) {
            SCOPED_TRACE(length);
            zandrel::TErrorCapture errors;
            TJsonParse document;
            EXPECT_EQ(document.Parse(whole.first(length)), length == whole.size());
            EXPECT_LE(errors.errors().size(), length == whole.size() ? 0 : 1);
        }
    }
}

// The writer writes UTF-8 only: every encoding read gives the same bytes, and a second save gives them again.
TEST(JsonParseAbuse, EveryEncodingInGivesTheSameSaveTwice)
{
    const QString text = QString::fromUtf8(kGoodText);
    platform::MessageRecorder messages;
    for (const Encoding &encoding : kEncodings) {
        SCOPED_TRACE(encoding.label);
        TJsonParse read;
        ASSERT_TRUE(read.Parse(encoding.encode(text)));
        QByteArray first;
        ASSERT_TRUE(read.SaveToStream(first));
        EXPECT_EQ(first, QByteArray(kGoodText));
        TJsonParse again;
        ASSERT_TRUE(again.Parse(first));
        QByteArray second;
        ASSERT_TRUE(again.SaveToStream(second));
        EXPECT_EQ(second, first);
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

} // namespace
