// Attribute texts as XML reads them, in every encoding the loader reads. A backslash is a character of a value:
// one that ended a value hid every attribute after it (in Shift_JIS the second byte of "表" or "ソ" did too). A "<"
// in a value and an attribute given twice, which XML forbids, were read without a word: now refused at their place,
// naming the element and the attribute. Two attributes without a blank between them read the first alone and dropped
// the second without a word: refused at the unit after the closing quote. "&#13;&#10;" declared in an entity gave
// one space where XML gives two, and a character reference in an entity's replacement text gave a space where XML
// gives its character.

#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"

#include "xmltestsupport.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using zandrel::TXmlData;

// Line 4 holds the element of each case.
constexpr auto kProlog = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                         "<!DOCTYPE r [<!ENTITY crlf \"&#13;&#10;\"><!ENTITY refs \"&#38;#13;&#38;#10;\">"
                         "<!ENTITY broken \"a\r\nb\"><!ENTITY tab \"&#9;\">]>\r\n";

struct AttributeCase
{
    const char *label;
    QString element; // the root r
    std::vector<std::pair<QString, QString>> values; // of r's attributes, when it reads
    QString error; // when it is refused
};

const std::vector<AttributeCase> &attributeCases()
{
    static const std::vector<AttributeCase> cases = {
        {"value_ending_in_a_backslash", QStringLiteral("<r a=\"C:\\\" b=\"v\" c='w\\' d='x'/>"),
         {{"a", "C:\\"}, {"b", "v"}, {"c", "w\\"}, {"d", "x"}}, {}},
        {"backslash_before_a_quote_of_the_other_kind", QStringLiteral("<r a='1\\\"' b=\"2\"/>"),
         {{"a", "1\\\""}, {"b", "2"}}, {}},
        {"value_ending_in_a_character_whose_shift_jis_second_byte_is_a_backslash",
         QStringLiteral("<r a=\"表\" b=\"ソ\" c=\"v\"></r>"), {{"a", "表"}, {"b", "ソ"}, {"c", "v"}}, {}},
        {"greater_than_in_a_value", QStringLiteral("<r a=\"x>y\" b='>'/>"), {{"a", "x>y"}, {"b", ">"}}, {}},
        {"name_and_equals_inside_a_value", QStringLiteral("<r a=\"b=1 a='2'\" b=\"3\"/>"),
         {{"a", "b=1 a='2'"}, {"b", "3"}}, {}},
        {"names_that_differ_in_case_or_prefix", QStringLiteral("<r a=\"1\" A=\"2\" x:a=\"3\"/>"),
         {{"a", "1"}, {"A", "2"}, {"x:a", "3"}}, {}},
        {"many_attributes_each_once",
         QStringLiteral("<r a1='1' a2='2' a3='3' a4='4' a5='5' a6='6' a7='7' a8='8' a9='9' a10='10' b='x'/>"),
         {{"a1", "1"}, {"a9", "9"}, {"a10", "10"}, {"b", "x"}}, {}},
        // Blanks: written ones are spaces (a line break one), references stay their characters.
        {"tab_and_line_breaks_written", QStringLiteral("<r a=\"1\t2\r\n3\n4\r5\"/>"), {{"a", "1 2 3 4 5"}}, {}},
        {"cr_lf_as_references", QStringLiteral("<r a=\"1&#13;&#10;2&#xD;&#xA;3\"/>"), {{"a", "1\r\n2\r\n3"}}, {}},
        {"cr_lf_references_declared_in_an_entity", QStringLiteral("<r a=\"1&crlf;2\"/>"), {{"a", "1  2"}}, {}},
        {"cr_lf_references_in_an_entitys_replacement_text", QStringLiteral("<r a=\"1&refs;2\"/>"),
         {{"a", "1\r\n2"}}, {}},
        {"line_break_written_in_an_entity", QStringLiteral("<r a=\"&broken;\"/>"), {{"a", "a b"}}, {}},
        {"tab_reference_declared_in_an_entity", QStringLiteral("<r a=\"&tab;&#9;\"/>"), {{"a", " \t"}}, {}},
        // Refused at their place.
        {"less_than_in_a_value", QStringLiteral("<r a=\"x<y\" b=\"v\"/>"), {},
         QStringLiteral("「r」の属性に「<」があります（4行目、8文字目）")},
        {"less_than_in_a_value_of_a_child", QStringLiteral("<r><c a='<'>t</c></r>"), {},
         QStringLiteral("「c」の属性に「<」があります（4行目、10文字目）")},
        {"less_than_after_a_backslash", QStringLiteral("<r a=\"C:\\\" b=\"<\"/>"), {},
         QStringLiteral("「r」の属性に「<」があります（4行目、15文字目）")},
        {"attribute_given_twice", QStringLiteral("<r a=\"1\" a=\"2\"/>"), {},
         QStringLiteral("「r」に同じ名前の属性「a」が二つあります（4行目、10文字目）")},
        {"attribute_given_twice_with_blanks_around_equals", QStringLiteral("<r 名=\"1\" b='2'\r\n 名 = '1'></r>"), {},
         QStringLiteral("「r」に同じ名前の属性「名」が二つあります（5行目、2文字目）")},
        {"attribute_given_twice_in_a_child", QStringLiteral("<r><c x='1' y='2' x='1'/></r>"), {},
         QStringLiteral("「c」に同じ名前の属性「x」が二つあります（4行目、19文字目）")},
        {"attribute_given_twice_among_many",
         QStringLiteral("<r a1='1' a2='2' a3='3' a4='4' a5='5' a6='6' a7='7' a8='8' a9='9' a2='x' a9='y'/>"), {},
         QStringLiteral("「r」に同じ名前の属性「a2」が二つあります（4行目、67文字目）")},
        {"attribute_given_twice_among_a_hundred",
         QStringLiteral("<r %1 a50='x'/>").arg([] {
             QStringList attributes;
             for (int a = 0; a < 100; ++a)
                 attributes.append(QStringLiteral("a%1='%1'").arg(a));
             return attributes.join(u' ');
         }()),
         {},
         QStringLiteral("「r」に同じ名前の属性「a50」が二つあります（4行目、884文字目）")},
        {"attribute_given_twice_ending_in_a_backslash", QStringLiteral("<r a=\"C:\\\" a=\"D:\\\"/>"), {},
         QStringLiteral("「r」に同じ名前の属性「a」が二つあります（4行目、12文字目）")},
        // No blank between two attributes: the second was read as no attribute at all.
        {"no_blank_between_two_attributes", QStringLiteral("<r a=\"1\"b=\"2\"/>"), {},
         QStringLiteral("「r」の属性の間に空白がありません（4行目、9文字目）")},
        {"no_blank_after_a_single_quoted_value", QStringLiteral("<r><c x='1' y='表'z='3'>t</c></r>"), {},
         QStringLiteral("「c」の属性の間に空白がありません（4行目、18文字目）")},
        {"no_blank_after_a_value_ending_in_a_backslash", QStringLiteral("<r a=\"C:\\\"b=\"2\"></r>"), {},
         QStringLiteral("「r」の属性の間に空白がありません（4行目、11文字目）")},
        {"slash_right_after_a_value_inside_the_tag", QStringLiteral("<r a=\"1\"/b=\"2\"/>"), {},
         QStringLiteral("「r」の属性の間に空白がありません（4行目、9文字目）")},
        {"equals_right_after_a_value", QStringLiteral("<r a=\"1\"=\"2\"/>"), {},
         QStringLiteral("「r」の属性の間に空白がありません（4行目、9文字目）")},
        {"blanks_of_each_kind_between_attributes", QStringLiteral("<r a=\"1\"\tb='2'\r\nc=\"3\"\nd='4' e=\"5\"/>"),
         {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}}, {}},
        {"value_right_before_the_end_of_the_tag", QStringLiteral("<r a=\"1\"><c b='2'/></r>"), {{"a", "1"}}, {}},
    };
    return cases;
}

void expectRead(const AttributeCase &c, bool loaded, TXmlData &data, const QStringList &errors)
{
    if (!c.error.isEmpty()) {
        EXPECT_FALSE(loaded);
        EXPECT_EQ(errors, QStringList{c.error});
        return;
    }
    ASSERT_TRUE(loaded) << errors.join(u'\n').toStdString();
    const zandrel::TXmlNode *r = data.document.FindChild(u"r");
    ASSERT_NE(r, nullptr);
    for (const auto &[name, value] : c.values)
        EXPECT_EQ(r->attribute.GetValue(name), value) << name.toStdString();
}

TEST(XmlAttributeReading, ReadsAsXmlAndRefusesWhatItForbids)
{
    for (const AttributeCase &c : attributeCases()) {
        SCOPED_TRACE(c.label);
        const QString text = QString::fromUtf16(kProlog) + c.element;
        {
            const zandrel::TErrorCapture errors;
            TXmlData data;
            const bool parsed = data.Parse(text, TXmlData::Utf8);
            expectRead(c, parsed, data, errors.errors());
        }
        for (const grundora::test::XmlVariantEncoding &encoding : grundora::test::xmlVariantEncodings()) {
            SCOPED_TRACE(encoding.label);
            TXmlData data;
            QStringList errors;
            const QString declared = grundora::test::declaringEncoding(text, encoding);
            const bool loaded = grundora::test::loadInEncoding(declared, encoding, data, errors);
            expectRead(c, loaded, data, errors);
        }
    }
}

} // namespace
