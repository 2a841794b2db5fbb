// What a document's references cost grows as the document does. An entity whose value is a run of "&" before one
// ";", used in an attribute, and a literal of "&#" before one ";", never used, were each read from every "&" to the
// ";" again: 136 KB took 15 s, 123 KB 36 s. The cost is counted in the units the entities look at
// (XmlEntities::unitsLookedAt), never in time.

#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlentities.h"

#include <QString>

#include <gtest/gtest.h>

#include <functional>

namespace {

using zandrel::TXmlData;
using zandrel::XmlEntities;

struct HostileForm
{
    const char *label;
    std::function<QString(int)> document; // of a form repeated n times
};

QString withSubset(const QString &subset, const QString &root)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!DOCTYPE r [%1]>\r\n%2\r\n").arg(subset, root);
}

const std::vector<HostileForm> &hostileForms()
{
    static const std::vector<HostileForm> forms = {
        {"ampersands_of_an_entity_used_in_an_attribute",
         [](int n) {
             return withSubset(QStringLiteral("<!ENTITY e \"%1&#59;\">").arg(QStringLiteral("&#38;").repeated(n)),
                               QStringLiteral("<r a=\"&e;\"/>"));
         }},
        {"ampersands_of_an_entity_used_in_a_text",
         [](int n) {
             return withSubset(QStringLiteral("<!ENTITY e \"%1&#59;\">").arg(QStringLiteral("&#38;").repeated(n)),
                               QStringLiteral("<r>&e;</r>"));
         }},
        {"character_reference_starts_in_a_literal_never_used",
         [](int n) {
             return withSubset(QStringLiteral("<!ENTITY e \"%1;\">").arg(QStringLiteral("&#").repeated(n)),
                               QStringLiteral("<r/>"));
         }},
        {"reference_starts_in_an_attribute",
         [](int n) {
             return withSubset(QStringLiteral("<!ENTITY e \"v\">"),
                               QStringLiteral("<r a=\"%1&e;\"/>").arg(QStringLiteral("&#&").repeated(n)));
         }},
        {"reference_starts_in_a_text",
         [](int n) {
             return withSubset(QStringLiteral("<!ENTITY e \"v\">"),
                               QStringLiteral("<r>%1&e;</r>").arg(QStringLiteral("&#&").repeated(n)));
         }},
        {"long_digit_runs_in_a_literal",
         [](int n) {
             return withSubset(QStringLiteral("<!ENTITY e \"%1\">").arg(QStringLiteral("&#x000000000041&#").repeated(n)),
                               QStringLiteral("<r a=\"&e;\">&e;</r>"));
         }},
    };
    return forms;
}

qsizetype costOf(const QString &document)
{
    const zandrel::TErrorCapture errors; // a form may be refused; its cost counts all the same
    const qsizetype before = XmlEntities::unitsLookedAt();
    TXmlData data;
    data.Parse(document, TXmlData::Utf8);
    return XmlEntities::unitsLookedAt() - before;
}

TEST(XmlEntityCost, EachHostileFormCostsInProportionToItsSize)
{
    constexpr int kBase = 2'000;
    for (const HostileForm &form : hostileForms()) {
        SCOPED_TRACE(form.label);
        const qsizetype base = costOf(form.document(kBase));
        ASSERT_GT(base, kBase);
        for (const int times : {2, 4, 8}) {
            SCOPED_TRACE(times);
            EXPECT_LE(costOf(form.document(kBase * times)), times * base);
        }
    }
}

// The looks that stop early still read the references they pass as declared.
TEST(XmlEntityCost, AmpersandRunsReadAsDeclared)
{
    const struct
    {
        const char *label;
        QString literal;
        QString value; // in a text and in an attribute
    } cases[] = {
        {"ampersands_then_a_semicolon", QStringLiteral("&#38;&#38;&#38;&#59;"), QStringLiteral("&&&;")},
        {"ampersand_before_a_named_reference", QStringLiteral("&#38;&#38;amp;"), QStringLiteral("&&")},
        {"character_reference_starts", QStringLiteral("&#&#&#65;"), QStringLiteral("&#&#A")},
        {"leading_zeros", QStringLiteral("&#x0000041;&#00066;"), QStringLiteral("AB")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const zandrel::TErrorCapture errors;
        TXmlData data;
        ASSERT_TRUE(data.Parse(withSubset(QStringLiteral("<!ENTITY e \"%1\">").arg(c.literal),
                                          QStringLiteral("<r a=\"&e;\">&e;</r>")),
                               TXmlData::Utf8))
            << errors.errors().join(u'\n').toStdString();
        const zandrel::TXmlNode *r = data.document.FindChild(u"r");
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->text, c.value);
        EXPECT_EQ(r->attribute.GetValue(u"a"), c.value);
    }
}

} // namespace
