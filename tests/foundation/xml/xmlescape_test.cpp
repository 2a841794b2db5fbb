/*
 * Checks XML escaping against fixed strings, unescaping against a table of sound and malformed
 * references, and then the two chained on one text.
 */
#include "foundation/xml/xmlescape.h"

#include "xmltestsupport.h"

#include <gtest/gtest.h>

namespace {

TEST(XmlEscape, ReplacesTheFiveCharacters)
{
    // The "&" that each replacement brings in must not be escaped again: the quote gives &quot;,
    // not &amp;quot;.
    EXPECT_EQ(zandrel::XmlEscape(QStringLiteral("a\"b&c'd<e>f")), "a&quot;b&amp;c&apos;d&lt;e&gt;f");
    EXPECT_EQ(zandrel::XmlEscape(QStringLiteral("日本 語")), "日本 語");
    // Qt compares a null QString equal to "", so a null result passes as well as an empty one.
    EXPECT_EQ(zandrel::XmlEscape(QString()), "");
}

TEST(XmlUnescape, DecodesNamedAndNumericReferencesInOnePass)
{
    struct Case
    {
        // Both strings are UTF-8: F0 A0 AE 9F is U+20B9F, which takes a surrogate pair in the
        // QString.
        const char *input;
        const char *expected;
    } cases[] = {
        {"&lt;;", "<;"},
        {"&amp;amp;", "&amp;"},
        {"&apos;&quot;&gt;", "'\">"},
        {"x&", "x&"},
        {"&lt", "&lt"},
        {"&&lt;", "&<"},
        {"&#65;&#x41;&#x6a;", "AAj"},
        {"&#x20B9F;", "\xF0\xA0\xAE\x9F"},
        {"&#12354;", "\xE3\x81\x82"},
        // Decoded once: what a reference gives is never read again.
        {"&amp;#x41;", "&#x41;"},
        {"&#38;#65;", "&#65;"},
        // Incomplete, or standing for no character a document may hold: kept as written.
        {"&#;&#x;&#65&#x41", "&#;&#x;&#65&#x41"},
        {"&#X41;&#-1;&# 65;", "&#X41;&#-1;&# 65;"},
        {"&#0;&#x1F;&#xD800;&#xFFFE;&#x110000;", "&#0;&#x1F;&#xD800;&#xFFFE;&#x110000;"},
        {"&#99999999999999999999;", "&#99999999999999999999;"},
        {"&#9;&#xA;", "\t\n"},
        {"&nbsp;", "&nbsp;"},
        // A name not closed by ";" stays as written.
        {"&ltx", "&ltx"},
        {"a &amp b", "a &amp b"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(zandrel::XmlUnescape(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected));
    }
}

TEST(XmlUnescape, UndoesEscape)
{
    // The text already holds a reference: its &amp; is escaped to &amp;amp;, and a second decoding
    // pass would leave a bare "&".
    const QString text = QStringLiteral("<&amp;>\"'ä");
    EXPECT_EQ(zandrel::XmlUnescape(zandrel::XmlEscape(text)), text);
}

} // namespace
