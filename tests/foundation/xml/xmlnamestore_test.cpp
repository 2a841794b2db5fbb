#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlio.h"
#include "foundation/xml/xmlnamestore.h"

#include <gtest/gtest.h>

#include <thread>

using zandrel::TXmlData;
using zandrel::TXmlNodePtr;

namespace {

// The parser's names lie in memory of the process, not of the thread or document that read them: a subtree kept
// after both are gone keeps whole names, an edited copy leaves the stored name as it was, and the subtree's nodes
// go on another thread than the one that made them.
TEST(XmlNameStore, NamesOutliveTheThreadAndDocumentThatReadThem)
{
    TXmlNodePtr kept;
    QString copy;
    std::thread worker([&kept, &copy] {
        QByteArray bytes("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<r><名前 k='1'><子>t</子><子/></名前></r>\r\n");
        TXmlData data;
        ASSERT_TRUE(zandrel::loadXmlFromBytes(bytes, data, 0));
        kept = data.document.children.back()->children.front(); // <r>'s first child
        ASSERT_NE(kept, nullptr);
        copy = kept->name;
    });
    worker.join();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->name, QStringLiteral("名前"));
    ASSERT_EQ(kept->children.size(), 2u);
    EXPECT_EQ(kept->children[0]->name, QStringLiteral("子"));
    EXPECT_EQ(kept->children[0]->text, QStringLiteral("t"));
    EXPECT_EQ(kept->children[1]->name.utf16()[1], 0);
    copy.append(QStringLiteral("X"));
    copy[0] = u'A';
    EXPECT_EQ(copy, QStringLiteral("A前X"));
    EXPECT_EQ(kept->name, QStringLiteral("名前"));
    kept->AddChild(QStringLiteral("追加"));
    EXPECT_EQ(kept->children.back()->name, QStringLiteral("追加"));
    kept.reset();
}

TEST(XmlNameStore, OneSpellingGivesOneCopyAndAnEmptyNameIsNull)
{
    const QString first = zandrel::permanentXmlName(u"標題");
    const QString second = zandrel::permanentXmlName(QString::fromUtf8("標題"));
    EXPECT_EQ(first, QStringLiteral("標題"));
    EXPECT_EQ(first.constData(), second.constData());
    EXPECT_TRUE(zandrel::permanentXmlName(QStringView()).isNull());
}

} // namespace
