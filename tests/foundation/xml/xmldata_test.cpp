/*
 * Checks the document object by building trees by hand, without parsing any text. The first tests
 * write the XML declaration and the document type through their setters and read them back as a
 * tree dump or through the lookups, where the root element is found by the name in the document
 * type. The last two let a node outlive its document, first changing the kept subtree, then
 * filling new documents beside it.
 */
#include "foundation/xml/xmldata.h"

#include "xmltestsupport.h"

#include <gtest/gtest.h>

namespace {

using zandrel::TXmlData;
using zandrel::TXmlNode;

TEST(XmlData, StartsEmptyWithUtf16AndSelfClosing)
{
    TXmlData data;
    EXPECT_TRUE(data.document.children.empty());
    EXPECT_EQ(data.encodingCode, 1);
    EXPECT_TRUE(data.selfClosingEmpty);
    EXPECT_EQ(data.indentUnit, "");
}

TEST(XmlData, SetDeclarationNamesTheEncodingOfEachCode)
{
    // Indexed by the code: 0 and 8 are written as utf-16 too, although encodingCode keeps the
    // number passed in.
    const QStringList names = {"utf-16", "utf-16",    "utf-16be", "utf-8", "utf-7",
                               "shift_jis", "jis", "euc_jp", "utf-16"};
    for (int code = 0; code <= 8; ++code) {
        SCOPED_TRACE(code);
        TXmlData data;
        data.SetDeclaration(1, 0, code);
        EXPECT_EQ(data.encodingCode, code);
        EXPECT_EQ(grundora::test::dumpXmlTree(data.document),
                  QStringLiteral("1 xml [version=\"1.0\" encoding=\"%1\"]\n").arg(names[code]));
    }
}

TEST(XmlData, SetDeclarationUpdatesTheFirstNodeOrInsertsBeforeAll)
{
    TXmlData data;
    data.SetDeclaration(1, 0, 1);
    data.SetDeclaration(2, 5, 3);
    EXPECT_EQ(grundora::test::dumpXmlTree(data.document), "1 xml [version=\"2.5\" encoding=\"utf-8\"]\n");

    TXmlData withRoot;
    withRoot.document.AddChild(QStringLiteral("root"));
    withRoot.SetDeclaration(1, 0, 5);
    EXPECT_EQ(grundora::test::dumpXmlTree(withRoot.document),
              "1 xml [version=\"1.0\" encoding=\"shift_jis\"]\n0 root\n");
}

TEST(XmlData, DocTypeNamesTheRootElement)
{
    TXmlData data;
    data.SetDeclaration(1, 0, 3);
    data.SetDocType(QStringLiteral("BED0400.DTD"), QStringLiteral("ボーリング情報"));
    // Stands before the real root, so a lookup that took the first element would fail here.
    data.document.AddChild(QStringLiteral("other"));
    TXmlNode *root = data.document.AddChild(QStringLiteral("ボーリング情報"));
    EXPECT_EQ(data.FindDocType()->attribute.rawText, "ボーリング情報 SYSTEM \"BED0400.DTD\"");
    EXPECT_EQ(data.GetDocTypeRoot(), "ボーリング情報");
    EXPECT_EQ(data.GetRootElement(), root);
}

TEST(XmlData, NoRootElementWithoutAMatchingDocType)
{
    TXmlData data;
    data.document.AddChild(QStringLiteral("only"));
    EXPECT_EQ(data.FindDocType(), nullptr);
    EXPECT_EQ(data.GetDocTypeRoot(), "");
    EXPECT_EQ(data.GetRootElement(), nullptr);

    TXmlNode *docType = data.document.AddChild(QStringLiteral("doctype"));
    // FindDocType is to find this hand-made node as it finds one from SetDocType, so the null root
    // below comes from "Only" against "only" alone.
    docType->kind = TXmlNode::Declaration;
    docType->attribute.rawText = QStringLiteral("Only SYSTEM \"x\"");
    EXPECT_EQ(data.FindDocType(), docType);
    EXPECT_EQ(data.GetRootElement(), nullptr); // the root name is compared exactly
}

// A document's nodes share its memory: a subtree kept after the document is gone stays whole and can still grow,
// copy and give its nodes back (the sanitizer's leak check sees a count that went astray).
TEST(XmlData, NodesKeptAfterTheDocumentStillGrow)
{
    zandrel::TXmlNodePtr kept;
    {
        TXmlData data;
        TXmlNode *root = data.document.AddChild(QStringLiteral("r"));
        for (int i = 0; i < 300; ++i)
            root->AddChild(QStringLiteral("e"), QString::number(i));
        root->InsertChild(0, QStringLiteral("first"));
        // Holding this one pointer is what keeps "r" and its 301 children ("first", then "0" to
        // "299") alive past the scope.
        kept = data.document.children.front();
    }
    // The index stays below the 301 original children, so no "later" node is copied: round 0
    // copies "first", round 299 copies the element with text "298".
    for (int i = 0; i < 300; ++i)
        kept->AddChild(QStringLiteral("later"))->AddCopy(*kept->children[size_t(i)]);
    // Removes the element with text "0", leaving 301 + 300 - 1 = 600 children, the last of them
    // the "later" node of round 299.
    kept->DeleteChild(1);
    ASSERT_EQ(kept->children.size(), 600u);
    EXPECT_EQ(kept->children[0]->name, "first");
    EXPECT_EQ(kept->children[1]->text, "1");
    EXPECT_EQ(grundora::test::dumpXmlTree(*kept->children[599]), "0 e \"298\"\n");
    // A copy must point to the node it was added to, not to the parent of its source.
    EXPECT_EQ(kept->children[599]->children[0]->parent, kept->children[599].get());
}

// The blocks of a document that went serve the next documents, never while a node kept from it still holds them:
// later documents that fill many blocks leave the kept subtree as it was.
TEST(XmlData, LaterDocumentsLeaveTheMemoryOfKeptNodesAlone)
{
    zandrel::TXmlNodePtr kept;
    QString expected;
    {
        TXmlData data;
        TXmlNode *root = data.document.AddChild(QStringLiteral("r"));
        for (int i = 0; i < 2000; ++i)
            root->AddChild(QStringLiteral("e"), QString::number(i));
        kept = data.document.children.front();
        // Taken as text while the document still lives, so later changes to the nodes cannot alter
        // it.
        expected = grundora::test::dumpXmlTree(*kept);
    }
    // Each document dies at the end of its round, so the next round can reuse its blocks as well.
    for (int round = 0; round < 3; ++round) {
        TXmlData later;
        TXmlNode *root = later.document.AddChild(QStringLiteral("x"));
        for (int i = 0; i < 2000; ++i)
            root->AddChild(QStringLiteral("overwritten"), QStringLiteral("?"));
    }
    EXPECT_EQ(grundora::test::dumpXmlTree(*kept), expected);
}

} // namespace
