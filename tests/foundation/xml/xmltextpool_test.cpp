#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlio.h"
#include "foundation/xml/xmltextpool.h"

#include <gtest/gtest.h>

#include <memory>

using zandrel::TXmlData;
using zandrel::TXmlNode;
using zandrel::XmlTextPool;

namespace {

// The texts of a parse share blocks: each must still behave as a string of its own.
TEST(XmlTextPool, TextsSharingABlockStayApartAndEndInANull)
{
    XmlTextPool pool(0);
    QString first = pool.make(u"abc");
    const QString second = pool.make(u"def");
    EXPECT_EQ(first, QStringLiteral("abc"));
    EXPECT_EQ(first.utf16()[3], 0);
    EXPECT_EQ(second.utf16()[3], 0);
    first.append(QStringLiteral("XYZ"));
    first[0] = u'A';
    EXPECT_EQ(first, QStringLiteral("AbcXYZ"));
    EXPECT_EQ(second, QStringLiteral("def"));
    EXPECT_TRUE(pool.make(QStringView()).isNull());
}

TEST(XmlTextPool, ALongTextAndManyTextsFillBlocksWithoutLoss)
{
    XmlTextPool pool(0);
    std::vector<QString> texts;
    for (int i = 0; i < 5000; ++i)
        texts.push_back(pool.make(QString::number(i).repeated(i % 7 + 1)));
    const QString longText(20000, u'x');
    EXPECT_EQ(pool.make(longText), longText);
    for (int i = 0; i < 5000; ++i)
        ASSERT_EQ(texts[size_t(i)], QString::number(i).repeated(i % 7 + 1)) << i;
}

// A text taken from a tree outlives the tree, and an edit of a node's text leaves its neighbours as they were.
TEST(XmlTextPool, TextsOfAParseOutliveTheirDocument)
{
    QByteArray bytes("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<a k=\"v\"><b>one</b><c>two</c></a>\r\n");
    QString kept;
    QString attribute;
    {
        auto data = std::make_unique<TXmlData>();
        ASSERT_TRUE(zandrel::loadXmlFromBytes(bytes, *data, 0));
        TXmlNode *root = data->document.FindChild(QStringLiteral("a"));
        ASSERT_NE(root, nullptr);
        TXmlNode *b = root->FindChild(QStringLiteral("b"));
        TXmlNode *c = root->FindChild(QStringLiteral("c"));
        ASSERT_NE(b, nullptr);
        ASSERT_NE(c, nullptr);
        b->text.append(QStringLiteral("-more"));
        EXPECT_EQ(c->text, QStringLiteral("two"));
        kept = c->text;
        attribute = root->attribute.rawText;
    }
    EXPECT_EQ(kept, QStringLiteral("two"));
    EXPECT_EQ(attribute, QStringLiteral("k=\"v\""));
}

} // namespace
