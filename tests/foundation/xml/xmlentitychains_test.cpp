// Entities that refer to one another down a chain. Each level kept a copy of its whole expansion, so a chain that
// handed a long text down many levels took memory many times the text (a 9 MB file, 1.6 GB); a chain deeper than
// the limit was told as too large. Now the expansion is written into the text once, and the depth is that of the
// nesting itself.

#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlio.h"
#include "foundation/xml/xmltextcodec.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace {

using zandrel::TXmlData;

// A subset whose entity e1 is base, e2 three uses of it, and each further level up to e<levels> the one below and
// one character more (its level's last digit).
QString chainSubset(const QString &base, int levels)
{
    QString subset = QStringLiteral("<!ENTITY e1 \"%1\">\r\n<!ENTITY e2 \"&e1;&e1;&e1;\">\r\n").arg(base);
    for (int level = 3; level <= levels; ++level)
        subset += QStringLiteral("<!ENTITY e%1 \"&e%2;%3\">\r\n").arg(level).arg(level - 1).arg(level % 10);
    return subset;
}

QString chainText(const QString &base, int levels)
{
    QString text = base.repeated(3);
    for (int level = 3; level <= levels; ++level)
        text += QString::number(level % 10);
    return text;
}

// The chain of the report, in small: the long text handed down read whole, in a text and in an attribute, through
// the decoded-text parse and the UTF-8 and code page 932 loaders.
TEST(XmlEntityChains, ALongTextHandedDownManyLevelsReadsWhole)
{
    const QString base = QStringLiteral("砂礫 ").repeated(2'000) + QStringLiteral("&amp;&#x41;");
    const QString expanded = QStringLiteral("砂礫 ").repeated(2'000) + QStringLiteral("&A");
    const int levels = 29;
    const QString document = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\r\n<!DOCTYPE r [\r\n%2]>\r\n"
                                            "<r a=\"&e%3;\">&e%3;</r>\r\n");
    const QString text = chainText(expanded, levels);
    const struct
    {
        const char *label;
        const char *encoding;
        int code;
    } cases[] = {{"utf8", "UTF-8", TXmlData::Utf8}, {"shift_jis", "Shift_JIS", TXmlData::ShiftJis}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const QString source = document.arg(QLatin1String(c.encoding), chainSubset(base, levels)).arg(levels);
        zandrel::TErrorCapture errors;
        TXmlData parsed;
        ASSERT_TRUE(parsed.Parse(source, c.code)) << errors.errors().join(u'\n').toStdString();
        EXPECT_EQ(parsed.document.FindChild(u"r")->text, text);
        EXPECT_EQ(parsed.document.FindChild(u"r")->attribute.GetValue(u"a"), text);
        QByteArray bytes;
        ASSERT_TRUE(zandrel::encodeXmlText(source, c.code, bytes));
        TXmlData loaded;
        ASSERT_TRUE(zandrel::loadXmlFromBytes(bytes, loaded, 0)) << errors.errors().join(u'\n').toStdString();
        EXPECT_EQ(loaded.document.FindChild(u"r")->text, text);
    }
}

// The limit is how deep the references nest: 32 levels read, 33 are refused as too deep at the reference, in a
// text and in an attribute, also when the deeper part of the chain was read before through a shallower reference.
TEST(XmlEntityChains, AChainDeeperThanTheLimitIsToldAsTooDeep)
{
    const struct
    {
        const char *label;
        int levels;
        QString element;
        QString message; // empty: reads
    } cases[] = {
        {"thirty_two_levels_in_a_text", 32, QStringLiteral("<r>&e32;</r>"), {}},
        {"thirty_two_levels_in_an_attribute", 32, QStringLiteral("<r a='&e32;'/>"), {}},
        {"thirty_three_levels_in_a_text", 33, QStringLiteral("<r>\r\n  ab&e33;</r>"),
         QStringLiteral("実体参照（&e33;）の入れ子が深すぎます（37行目、5文字目）")},
        {"thirty_three_levels_in_an_attribute", 33, QStringLiteral("<r a='&e33;'/>"),
         QStringLiteral("実体参照（&e33;）の入れ子が深すぎます（36行目、7文字目）")},
        {"the_deeper_part_read_first", 33, QStringLiteral("<r>&e20;<s>&e33;</s></r>"),
         QStringLiteral("実体参照（&e33;）の入れ子が深すぎます（36行目、12文字目）")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const QString source =
            QStringLiteral("<!DOCTYPE r [\r\n%1]>\r\n%2").arg(chainSubset(QStringLiteral("x"), c.levels), c.element);
        zandrel::TErrorCapture errors;
        TXmlData data;
        const bool parsed = data.Parse(source, TXmlData::Utf8);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(parsed) << errors.errors().join(u'\n').toStdString();
            const zandrel::TXmlNode *r = data.document.FindChild(u"r");
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->text.isEmpty() ? r->attribute.GetValue(u"a") : r->text, chainText(QStringLiteral("x"), c.levels));
        } else {
            EXPECT_FALSE(parsed);
            EXPECT_EQ(errors.errors(), QStringList{c.message});
        }
    }
}

// Empty values used ten times at each of twelve levels (a trillion uses) add nothing and take no time: a use that
// adds nothing is not written.
TEST(XmlEntityChains, UsesThatAddNothingCostNothing)
{
    QString subset = QStringLiteral("<!ENTITY n0 \"\">");
    for (int level = 1; level <= 12; ++level)
        subset += QStringLiteral("<!ENTITY n%1 \"%2\">").arg(level).arg(QStringLiteral("&n%1;").arg(level - 1).repeated(10));
    const QString source = QStringLiteral("<!DOCTYPE r [%1]>\n<r a='[&n12;]'>[&n12;]</r>").arg(subset);
    zandrel::TErrorCapture errors;
    TXmlData data;
    ASSERT_TRUE(data.Parse(source, TXmlData::Utf8)) << errors.errors().join(u'\n').toStdString();
    EXPECT_EQ(data.document.FindChild(u"r")->text, QStringLiteral("[]"));
    EXPECT_EQ(data.document.FindChild(u"r")->attribute.GetValue(u"a"), QStringLiteral("[]"));
}

} // namespace
