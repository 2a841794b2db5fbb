/*
 * Checks how TXmlAttribute finds, reads, replaces and splits the attributes held in one raw text,
 * without a document around it. GetValue answers an empty string both for an absent attribute and
 * for an empty value; Find tells the two apart by its result and gives indexes into the raw text.
 * SetValue edits that same text, so later reads see the change.
 */
#include "foundation/xml/xmlattribute.h"

#include "xmltestsupport.h"

#include <gtest/gtest.h>

namespace {

using zandrel::TXmlAttribute;

struct ValueCase
{
    const char *label;
    const char16_t *rawText;
    const char16_t *name;
    const char16_t *expected;
};

// The first whole name outside quotes decides. In a  b='1' the a has no equals sign, so a is
// absent; in a='x b y' b='z' the quoted b does not count, and b is z.
const ValueCase kValueCases[] = {
    {"declaration", u"version=\"1.0\" encoding=\"Shift_JIS\"", u"encoding", u"Shift_JIS"},
    {"blanks_around_equals_and_apostrophes", u"version = '1.0'  encoding = 'utf-8'", u"encoding", u"utf-8"},
    {"tab_separates", u"a='1'\tb='2'", u"b", u"2"},
    {"line_feed_separates", u"a='1'\nb='2'", u"b", u"2"},
    {"carriage_return_line_feed_separates", u"a='1'\r\n  b='2'", u"b", u"2"},
    {"lone_carriage_return_separates", u"a='1'\rb='2'", u"b", u"2"},
    {"line_breaks_around_equals", u"a='1' b\r\n=\n'2'", u"b", u"2"},
    {"longer_name_first_is_no_match", u"ab='1' a='2'", u"a", u"2"},
    {"blank_inside_quotes_is_no_candidate", u"a='x b y' b='z'", u"b", u"z"},
    {"name_without_equals_decides_absent", u"a  b='1'", u"a", u""},
    {"name_at_the_end_is_no_match", u"x='1' a", u"a", u""},
    {"unclosed_value_is_absent", u"a=\"1", u"a", u""},
    {"references_decoded", u"a=\"1 &lt; 2 &amp; 3\"", u"a", u"1 < 2 & 3"},
    {"case_sensitive", u"A='1'", u"a", u""},
    // XML has no escape in a value: a backslash before its closing quote is a character of it, and the names after
    // it are found (they were hidden once).
    {"backslash_quote_ends_the_value", u"a=\"x\\\" b=\"y\"", u"a", u"x\\"},
    {"backslash_quote_leaves_the_next_name", u"a=\"x\\\" b=\"y\"", u"b", u"y"},
    {"empty_value", u"a=\"\" b='2'", u"a", u""},
};

TEST(XmlAttribute, GetValueFollowsTheCandidateRules)
{
    for (const ValueCase &c : kValueCases) {
        SCOPED_TRACE(c.label);
        const TXmlAttribute attribute{QString::fromUtf16(c.rawText)};
        EXPECT_EQ(attribute.GetValue(QString::fromUtf16(c.name)), QString::fromUtf16(c.expected));
    }
}

TEST(XmlAttribute, FindGivesTheIndexesOfTheValue)
{
    const TXmlAttribute attribute{QStringLiteral("a=\"xyz\" b=''")};
    // No valid index, so an output that Find leaves unset would show.
    qsizetype start = -5;
    qsizetype end = -5;
    ASSERT_TRUE(attribute.Find(u"a", start, end));
    // The end index is that of the last character, so the length is end - start + 1: 3 to 5 is
    // xyz. An empty value has its end one before its start, here 11 and 10.
    EXPECT_EQ(start, 3);
    EXPECT_EQ(end, 5);
    ASSERT_TRUE(attribute.Find(u"b", start, end));
    EXPECT_EQ(start, 11);
    EXPECT_EQ(end, 10);
    EXPECT_FALSE(attribute.Find(u"c", start, end));
}

TEST(XmlAttribute, SetValueReplacesOnlyTheValueOrAppends)
{
    // A replaced value keeps its own kind of quotes and the spacing around it. An appended one
    // gets double quotes, after a blank unless the text was empty. Values are stored escaped and
    // read back decoded.
    struct Case
    {
        const char *before;
        const char *name;
        const char *value;
        const char *after;
    } cases[] = {
        {"a='1' b=\"2\"", "a", "x<y", "a='x&lt;y' b=\"2\""},
        {"a='1'  b=\"2\"", "b", "", "a='1'  b=\"\""},
        {"", "n", "v", "n=\"v\""},
        {"a='1'", "n", "\"q\"", "a='1' n=\"&quot;q&quot;\""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.before);
        TXmlAttribute attribute{QString::fromUtf8(c.before)};
        const QString name = QString::fromUtf8(c.name);
        attribute.SetValue(name, QString::fromUtf8(c.value));
        EXPECT_EQ(attribute.rawText, QString::fromUtf8(c.after));
        EXPECT_EQ(attribute.GetValue(name), QString::fromUtf8(c.value));
    }
}

TEST(XmlAttribute, GetListCutsAtBlanksOutsideQuotesOnly)
{
    struct Case
    {
        const char *rawText;
        QStringList items;
    } cases[] = {
        {"root SYSTEM \"BED 0300.DTD\"", {"root", "SYSTEM", "\"BED 0300.DTD\""}},
        {"  a   b  ", {"a", "b"}},
        {"a\tb c", {"a", "b", "c"}},
        {"root\r\nSYSTEM\n\"BED0300.DTD\"\r", {"root", "SYSTEM", "\"BED0300.DTD\""}},
        {"", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rawText);
        // An item already in the list shows that GetList appends and does not clear.
        QStringList list{QStringLiteral("kept")};
        TXmlAttribute{QString::fromUtf8(c.rawText)}.GetList(list);
        EXPECT_EQ(list, QStringList{QStringLiteral("kept")} + c.items);
    }
}

} // namespace
