/*
 * Writes small trees to text and compares every character: indentation, escaping, empty elements
 * and CR LF line ends. The tree of buildWriterExample and kExampleText describe the same document,
 * and one test goes from tree to text while another goes back, so a change to one needs the same
 * change in the other.
 */
#include "foundation/xml/xmldata.h"

#include "xmltestsupport.h"

#include <gtest/gtest.h>

namespace {

using zandrel::TXmlData;
using zandrel::TXmlNode;

// The document of the worked example: root holding a = "1 < 2", an empty b, and c holding d = "x".
void buildWriterExample(TXmlData &data)
{
    // The arguments 1, 0 and 1 come out as version="1.0" and encoding="utf-16".
    data.SetDeclaration(1, 0, 1);
    TXmlNode *root = data.document.AddChild(QStringLiteral("root"));
    root->AddChild(QStringLiteral("a"), QStringLiteral("1 < 2"));
    root->AddChild(QStringLiteral("b"));
    root->AddChild(QStringLiteral("c"))->AddChild(QStringLiteral("d"), QStringLiteral("x"));
}

const char *const kExampleText = "<?xml version=\"1.0\" encoding=\"utf-16\"?>\r\n"
                                 "<root>\r\n"
                                 "  <a>1 &lt; 2</a>\r\n"
                                 "  <b />\r\n"
                                 "  <c>\r\n"
                                 "    <d>x</d>\r\n"
                                 "  </c>\r\n"
                                 "</root>\r\n";

TEST(XmlWrite, WorkedExampleGivesItsEightLines)
{
    TXmlData data;
    buildWriterExample(data);
    QString text = QStringLiteral("replaced");
    EXPECT_TRUE(data.ToText(text, QStringLiteral("  "), true));
    EXPECT_EQ(text, QString::fromUtf8(kExampleText));
    // ToText also stores the layout it was given in the document.
    EXPECT_EQ(data.indentUnit, "  ");
    EXPECT_TRUE(data.selfClosingEmpty);
}

TEST(XmlWrite, ParsingTheTextGivesTheSameTree)
{
    TXmlData data;
    buildWriterExample(data);
    TXmlData again;
    ASSERT_TRUE(again.Parse(QString::fromUtf8(kExampleText), 1));
    // An empty string means that no difference was found.
    EXPECT_EQ(grundora::test::firstXmlDifference(again.document, data.document), "");
}

// The unit is repeated once per level, so d, two levels down, gets two tabs.
TEST(XmlWrite, EmptyElementsWithoutSelfClosing)
{
    TXmlData data;
    buildWriterExample(data);
    QString text;
    data.ToText(text, QStringLiteral("\t"), false);
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n\t<b></b>\r\n\t<c>\r\n\t\t<d>x</d>")));
    EXPECT_FALSE(data.selfClosingEmpty);
}

// Text beside children gets a line of its own, one level deeper. Attributes are written raw, so
// the single quotes of y='2' survive, and a processing instruction drops its text.
TEST(XmlWrite, NodeForms)
{
    TXmlData data;
    data.SetDocType(QStringLiteral("r.dtd"), QStringLiteral("r"));
    TXmlNode *root = data.document.AddChild(QStringLiteral("r"), QStringLiteral("t&'"));
    root->attribute.rawText = QStringLiteral("x=\"1\"");
    TXmlNode *pi = root->AddChild(QStringLiteral("pi"), QStringLiteral("not written"));
    pi->kind = TXmlNode::ProcessingInstruction;
    pi->attribute.rawText = QStringLiteral("a");
    root->AddChild(QStringLiteral("e"))->attribute.rawText = QStringLiteral("y='2'");
    QString text;
    data.ToText(text, QStringLiteral("  "), true);
    EXPECT_EQ(text, "<!DOCTYPE r SYSTEM \"r.dtd\">\r\n"
                    "<r x=\"1\">\r\n"
                    "  t&amp;&apos;\r\n"
                    "  <?pi a?>\r\n"
                    "  <e y='2' />\r\n"
                    "</r>\r\n");
    // The second argument is put before the element as its indentation.
    EXPECT_EQ(data.NodeToText(*root->children[1], QStringLiteral("..")), "..<e y='2' />\r\n");
}

// With no declaration and no nodes, saving succeeds and the old text is cleared.
TEST(XmlWrite, EmptyDocumentGivesEmptyText)
{
    TXmlData data;
    QString text = QStringLiteral("old");
    EXPECT_TRUE(data.ToText(text, QStringLiteral("  "), true));
    EXPECT_EQ(text, "");
}

} // namespace
