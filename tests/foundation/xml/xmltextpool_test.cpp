#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlio.h"
#include "foundation/xml/xmltextpool.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// Each text holds one reference on its block and the pool gives back the ones it counted ahead: once the pool is
// gone, a text alone on its block is detached; a block kept or freed too early shows in the sanitizer build.
TEST(XmlTextPool, EachTextHoldsItsBlockUntilTheLastIsGone)
{
    QString first;
    QString second;
    {
        XmlTextPool pool(0);
        first = pool.make(u"abc");
        second = pool.makeFilled(8, [](char16_t *room) {
            room[0] = u'd';
            return qsizetype(1);
        });
        EXPECT_FALSE(first.isDetached());
    }
    EXPECT_FALSE(first.isDetached());
    EXPECT_FALSE(second.isDetached());
    second = QString();
    EXPECT_TRUE(first.isDetached());
    first.append(QStringLiteral("XYZ"));
    EXPECT_EQ(first, QStringLiteral("abcXYZ"));
    const QString copy = first;
    EXPECT_FALSE(first.isDetached());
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

// A text written straight into the block: as long as it says, and a fill that gives up uses no room.
TEST(XmlTextPool, FilledTextsTakeWhatTheFillWrote)
{
    XmlTextPool pool(0);
    const auto write = [](QStringView text) {
        return [text](char16_t *room) {
            std::copy(text.utf16(), text.utf16() + text.size(), room);
            return text.size();
        };
    };
    const QString first = pool.makeFilled(8, write(u"ab"));
    EXPECT_TRUE(pool.makeFilled(8, [](char16_t *room) {
                        room[0] = u'x';
                        return qsizetype(-1);
                    }).isNull());
    EXPECT_TRUE(pool.makeFilled(8, write(u"")).isNull());
    // Given up and empty fills took no room: the next text follows the first one's null.
    const QString third = pool.make(u"ef");
    EXPECT_EQ(third.utf16(), first.utf16() + 3);
    const QString second = pool.makeFilled(XmlTextPool::largestFilled(), write(u"cd"));
    EXPECT_EQ(first, QStringLiteral("ab"));
    EXPECT_EQ(first.utf16()[2], 0);
    EXPECT_EQ(second, QStringLiteral("cd"));
    EXPECT_EQ(third, QStringLiteral("ef"));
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
