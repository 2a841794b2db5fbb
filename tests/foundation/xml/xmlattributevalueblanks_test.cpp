// The blanks of attribute values as XML reads them: a tab, line feed or carriage return written in a value, or
// brought in by an entity's replacement text, is a space (a line break written CR LF one space); a character
// reference such as "&#10;" written in the value stays the character. An entity's blanks stayed as they were.

#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlio.h"

#include <QByteArray>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using zandrel::TXmlData;

constexpr auto kSubset = u"<!DOCTYPE r [<!ENTITY tab \"a\tb\"><!ENTITY lf \"c&#10;d\"><!ENTITY crlf \"e\r\nf\">"
                         "<!ENTITY both \"&tab;&#13;&lf;\">]>\r\n";

TEST(XmlAttributeValueBlanks, ReadAsXmlReadsThem)
{
    const struct
    {
        const char *label;
        QString element;
        QString value; // of the attribute v
    } cases[] = {
        {"tab_written", QStringLiteral("<r v=\"1\t2\"/>"), QStringLiteral("1 2")},
        {"line_feed_written", QStringLiteral("<r v=\"1\n2\"/>"), QStringLiteral("1 2")},
        {"carriage_return_written", QStringLiteral("<r v=\"1\r2\"/>"), QStringLiteral("1 2")},
        {"cr_lf_written_is_one_line_break", QStringLiteral("<r v='1\r\n2'/>"), QStringLiteral("1 2")},
        {"references_stay_the_characters", QStringLiteral("<r v=\"1&#9;2&#10;3&#13;&#xA;4\"/>"),
         QStringLiteral("1\t2\n3\r\n4")},
        {"tab_of_an_entity", QStringLiteral("<r v=\"&tab;\"/>"), QStringLiteral("a b")},
        {"reference_in_an_entity_is_its_character_then_a_space", QStringLiteral("<r v=\"&lf;\"/>"),
         QStringLiteral("c d")},
        {"cr_lf_of_an_entity", QStringLiteral("<r v=\"&crlf;\"/>"), QStringLiteral("e f")},
        {"nested_entities", QStringLiteral("<r v=\"[&both;]\"/>"), QStringLiteral("[a b c d]")},
        {"blanks_between_attributes_stay_blanks",
         QStringLiteral("<r\r\n  w=\"x\ty\"\r\n\tv=\"\t1\t\"\r\n/>"), QStringLiteral(" 1 ")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const QString source = QString::fromUtf16(kSubset) + c.element;
        zandrel::TErrorCapture errors;
        TXmlData parsed;
        ASSERT_TRUE(parsed.Parse(source, TXmlData::Utf8)) << errors.errors().join(u'\n').toStdString();
        EXPECT_EQ(parsed.document.FindChild(u"r")->attribute.GetValue(u"v"), c.value);
        // The byte loader reads the same (its line breaks become CR LF before the parse).
        QByteArray bytes = source.toUtf8();
        TXmlData loaded;
        ASSERT_TRUE(zandrel::loadXmlFromBytes(bytes, loaded, 0)) << errors.errors().join(u'\n').toStdString();
        EXPECT_EQ(loaded.document.FindChild(u"r")->attribute.GetValue(u"v"), c.value);
    }
}

// The other attribute of a tag whose values held blanks is still found, and an element's text keeps the blanks an
// entity brings in, as XML keeps them there.
TEST(XmlAttributeValueBlanks, OnlyValuesChange)
{
    const QString source = QString::fromUtf16(kSubset) + QStringLiteral("<r\r\n  w=\"x\ty\"\r\n\tv=\"1\"\r\n>&tab;</r>");
    TXmlData parsed;
    ASSERT_TRUE(parsed.Parse(source, TXmlData::Utf8));
    const zandrel::TXmlNode *r = parsed.document.FindChild(u"r");
    EXPECT_EQ(r->attribute.GetValue(u"w"), QStringLiteral("x y"));
    EXPECT_EQ(r->attribute.GetValue(u"v"), QStringLiteral("1"));
    QStringList list;
    r->attribute.GetList(list);
    EXPECT_EQ(list, (QStringList{QStringLiteral("w=\"x y\""), QStringLiteral("v=\"1\"")}));
    EXPECT_EQ(r->text, QStringLiteral("a\tb"));
}

// A value the program sets with a tab or line break in it is written as references, so that it reads back as it was.
TEST(XmlAttributeValueBlanks, AValueSetWithBlanksReadsBackAsItWas)
{
    const QString value = QStringLiteral("1\t2\n3\r\n4 &<>\"'");
    TXmlData data;
    data.document.AddChild(QStringLiteral("r"))->attribute.SetValue(u"v", value);
    QString text;
    data.ToText(text, QStringLiteral("  "), true);
    TXmlData again;
    ASSERT_TRUE(again.Parse(text, TXmlData::Utf8));
    EXPECT_EQ(again.document.FindChild(u"r")->attribute.GetValue(u"v"), value);
}

} // namespace

namespace {

// Our own containers give back what they saved: a value an earlier save wrote with a literal tab or line break
// (before the writer wrote them as references) keeps them.
TEST(XmlAttributeValueBlanks, OurOwnContainersKeepTheBlanksTheySaved)
{
    const QString source = QStringLiteral("<r v=\"1\t2\r\n3\"/>");
    TXmlData parsed;
    parsed.keepsForbiddenCharacters = true;
    ASSERT_TRUE(parsed.Parse(source, TXmlData::Utf8));
    EXPECT_EQ(parsed.document.FindChild(u"r")->attribute.GetValue(u"v"), QStringLiteral("1\t2\r\n3"));
}

} // namespace
