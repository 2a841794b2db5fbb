/*
 * Checks the conversion between tab-separated text and rows of fields both ways: a table of parser
 * inputs, then one formatted text that must match exactly and parse back to the same rows.
 */
#include "platform/tabtext.h"

#include <gtest/gtest.h>

using platform::formatTabText;
using platform::parseTabText;

namespace {
struct ParseCase
{
    const char *name;
    QString text;
    QList<QStringList> rows;
};
} // namespace

TEST(TabText, parsesRowsAndFields)
{
    const ParseCase cases[] = {
        {"empty", "", {}},
        {"crlf_rows", "a\tb\r\nc\td\r\n", {{"a", "b"}, {"c", "d"}}},
        {"lf_and_cr_rows", "a\nb\rc", {{"a"}, {"b"}, {"c"}}},
        {"blank_line_inside_kept", "a\r\n\r\nb\r\n", {{"a"}, {""}, {"b"}}},
        {"trailing_empty_fields", "a\t\t\r\n", {{"a", "", ""}}},
        {"quoted_line_break", "\"x\r\ny\"\tz\r\n", {{"x\r\ny", "z"}}},
        {"doubled_quote", "\"say \"\"hi\"\"\"\r\n", {{"say \"hi\""}}},
        {"quote_inside_field_is_text", "5\"\tb\r\n", {{"5\"", "b"}}},
    };
    for (const ParseCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseTabText(c.text), c.rows);
    }
}

TEST(TabText, formatsWhatParseReadsBack)
{
    const QList<QStringList> rows = {{"a", "", "x\ny"}, {"\"q", "tab\there", "-3"}};
    const QString text = formatTabText(rows);
    // The empty field and -3 stay bare. A line feed, a tab or a leading quote puts the field in
    // quotes, and the quote inside is doubled.
    EXPECT_EQ(text, "a\t\t\"x\ny\"\r\n\"\"\"q\"\t\"tab\there\"\t-3\r\n");
    EXPECT_EQ(parseTabText(text), rows);
}
