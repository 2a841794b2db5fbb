#include "foundation/xml/xmlescape.h"

#include "xmltestsupport.h"

#include <gtest/gtest.h>

namespace {

TEST(XmlEscape, ReplacesTheFiveCharacters)
{
    EXPECT_EQ(zandrel::XmlEscape(QStringLiteral("a\"b&c'd<e>f")), "a&quot;b&amp;c&apos;d&lt;e&gt;f");
    EXPECT_EQ(zandrel::XmlEscape(QStringLiteral("日本 語")), "日本 語");
    EXPECT_EQ(zandrel::XmlEscape(QString()), "");
}

TEST(XmlUnescape, DecodesTheFiveNamedReferencesInOnePass)
{
    struct Case
    {
        const char *input;
        const char *expected;
    } cases[] = {
        {"&lt;;", "<;"},
        {"&amp;amp;", "&amp;"},
        {"&apos;&quot;&gt;", "'\">"},
        {"x&", "x&"},
        {"&lt", "&lt"},
        {"&&lt;", "&<"},
        {"&#65;&#x41;", "&#65;&#x41;"},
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
    const QString text = QStringLiteral("<&amp;>\"'ä");
    EXPECT_EQ(zandrel::XmlUnescape(zandrel::XmlEscape(text)), text);
}

} // namespace
