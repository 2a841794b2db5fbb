/*
 * Checks that the children of an XML element can be put aside in a TAdditionalDataStore and later
 * written into another tree with the same text. A typical test parses a small document and passes
 * its AddOns element to StoreNodes, which replaces the store's content with copies; RestoreNodes
 * appends copies of those to a target. Several tests change or destroy the source in between,
 * because the copies must not share nodes with it. Results are compared through NodeToText or by
 * looking into store.nodes.
 */
#include "boringdata/additionaldatamanager.h"
#include "boringdata/additionaldatastore.h"
#include "foundation/xml/xmldata.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using zandrel::TXmlData;
using zandrel::TXmlNode;

// A file of the program's own form whose "AddOns" holds three elements with attributes, texts, special
// characters and descendants.
const char kOwnForm[] = R"(<?xml version="1.0" encoding="utf-16"?>
<!DOCTYPE root SYSTEM "own.dtd">
<root>
  <AddOns>
    <plugin name="a&amp;b" version='2'>
      <setting key="x">1 &lt; 2</setting>
      <setting key="y" />
    </plugin>
    <note>テキスト &quot;quoted&quot;</note>
    <empty />
  </AddOns>
</root>
)";

// Returns the document even when parsing failed: the failure is recorded, but a function with a
// return value cannot use ASSERT, so the caller gets whatever tree there is.
std::unique_ptr<TXmlData> parse(const char *text)
{
    auto data = std::make_unique<TXmlData>();
    EXPECT_TRUE(data->Parse(QString::fromUtf8(text), TXmlData::Utf16LE));
    return data;
}

// The pointer belongs to data and dies with it; null means there is no root or no AddOns below it.
TXmlNode *addOnsOf(TXmlData &data)
{
    TXmlNode *root = data.GetRootElement();
    return root ? root->FindChild(u"AddOns") : nullptr;
}

// The common text form of every child of element, one after the other.
QString childrenText(const TXmlData &writer, const TXmlNode &element)
{
    QString text;
    for (const zandrel::TXmlNodePtr &child : element.children)
        text += writer.NodeToText(*child, QStringLiteral("  "));
    return text;
}

TEST(AdditionalDataStore, ElementsSurviveStoreAndRestoreByteForByte)
{
    auto read = parse(kOwnForm);
    TXmlNode *addOns = addOnsOf(*read);
    ASSERT_NE(addOns, nullptr);
    ASSERT_EQ(addOns->children.size(), 3u);
    const QString original = childrenText(*read, *addOns);
    // Without this check both texts could be normalised alike and still match. The escaped
    // ampersand and the single quotes around 2 must have come through as written.
    ASSERT_TRUE(original.contains(QStringLiteral("<plugin name=\"a&amp;b\" version='2'>")));

    TAdditionalDataStore store;
    EXPECT_TRUE(TAdditionalDataManager::Instance()->StoreNodes(*addOns, store));
    read.reset(); // the store must not depend on the document it was read from

    TXmlData written;
    TXmlNode *root = written.document.AddChild(QStringLiteral("root"));
    TXmlNode *target = root->AddChild(QStringLiteral("AddOns"));
    EXPECT_TRUE(TAdditionalDataManager::Instance()->RestoreNodes(*target, store));
    ASSERT_EQ(target->children.size(), 3u);
    EXPECT_EQ(childrenText(written, *target), original);
    // The copies must name their new owner as parent, not the store they came from.
    for (const zandrel::TXmlNodePtr &child : target->children)
        EXPECT_EQ(child->parent, target);
}

TEST(AdditionalDataStore, StoredCopiesShareNothingWithTheSource)
{
    auto read = parse(kOwnForm);
    TXmlNode *addOns = addOnsOf(*read);
    ASSERT_NE(addOns, nullptr);
    TAdditionalDataStore store;
    TAdditionalDataManager::Instance()->StoreNodes(*addOns, store);

    // Changes the source in three places: a direct child, a grandchild and the list itself.
    addOns->children[0]->name = QStringLiteral("changed");
    addOns->children[0]->children[0]->text = QStringLiteral("changed");
    addOns->DeleteChild(2);
    ASSERT_EQ(store.nodes.children.size(), 3u);
    EXPECT_EQ(store.nodes.children[0]->name, QStringLiteral("plugin"));
    // Texts are held unescaped: the file spells this one with an entity for the less-than sign.
    EXPECT_EQ(store.nodes.children[0]->children[0]->text, QStringLiteral("1 < 2"));
}

TEST(AdditionalDataStore, EmptyAddOnsGivesAnEmptyStoreAndAnEmptyElement)
{
    auto read = parse("<!DOCTYPE root SYSTEM \"own.dtd\"><root><AddOns/></root>");
    TXmlNode *addOns = addOnsOf(*read);
    ASSERT_NE(addOns, nullptr);
    TAdditionalDataStore store;
    TAdditionalDataManager::Instance()->StoreNodes(*addOns, store);
    EXPECT_TRUE(store.nodes.children.empty());

    // A node that belongs to no document will do as target.
    TXmlNode target;
    target.name = QStringLiteral("AddOns");
    TAdditionalDataManager::Instance()->RestoreNodes(target, store);
    EXPECT_TRUE(target.children.empty());
    TXmlData writer;
    // An element without children or text is written in the short form, and the line ends in CR
    // LF.
    EXPECT_EQ(writer.NodeToText(target, QString()), QStringLiteral("<AddOns />\r\n"));
}

TEST(AdditionalDataStore, StoringAgainReplacesTheWholeContent)
{
    auto first = parse(kOwnForm);
    auto second = parse("<!DOCTYPE root SYSTEM \"own.dtd\"><root><AddOns><only/></AddOns></root>");
    TAdditionalDataStore store;
    TAdditionalDataManager::Instance()->StoreNodes(*addOnsOf(*first), store);
    TAdditionalDataManager::Instance()->StoreNodes(*addOnsOf(*second), store);
    ASSERT_EQ(store.nodes.children.size(), 1u);
    EXPECT_EQ(store.nodes.children[0]->name, QStringLiteral("only"));

    // Here source and destination are the same node, so clearing before copying would leave no
    // child.
    TAdditionalDataManager::Instance()->StoreNodes(store.nodes, store);
    ASSERT_EQ(store.nodes.children.size(), 1u);
}

// Refilling a store from one of its own elements must not release that element before its children are copied.
TEST(AdditionalDataStore, StoringFromOneOfItsOwnElementsTakesThatElementsChildren)
{
    auto read = parse(kOwnForm);
    TAdditionalDataStore store;
    TAdditionalDataManager::Instance()->StoreNodes(*addOnsOf(*read), store);
    read.reset();
    ASSERT_EQ(store.nodes.children.size(), 3u);
    ASSERT_EQ(store.nodes.children[0]->children.size(), 2u);

    TAdditionalDataManager::Instance()->StoreNodes(*store.nodes.children[0], store);
    ASSERT_EQ(store.nodes.children.size(), 2u);
    EXPECT_EQ(store.nodes.children[0]->name, QStringLiteral("setting"));
    EXPECT_EQ(store.nodes.children[0]->text, QStringLiteral("1 < 2"));
    EXPECT_EQ(store.nodes.children[1]->name, QStringLiteral("setting"));
    // The settings have moved up one level, so their parent is now the store's own root and no
    // longer plugin.
    for (const zandrel::TXmlNodePtr &child : store.nodes.children)
        EXPECT_EQ(child->parent, &store.nodes);
}

TEST(AdditionalDataStore, RestoringTwiceGivesEachTargetItsOwnCompleteCopy)
{
    auto read = parse(kOwnForm);
    TAdditionalDataStore store;
    TAdditionalDataManager::Instance()->StoreNodes(*addOnsOf(*read), store);

    TXmlNode first;
    TXmlNode second;
    second.AddChild(QStringLiteral("existing"));
    TAdditionalDataManager::Instance()->RestoreNodes(first, store);
    TAdditionalDataManager::Instance()->RestoreNodes(second, store);
    ASSERT_EQ(first.children.size(), 3u);
    // Restoring appends: one existing child plus three restored gives four, which puts plugin at
    // index 1.
    ASSERT_EQ(second.children.size(), 4u);
    EXPECT_EQ(second.children[0]->name, QStringLiteral("existing"));
    EXPECT_NE(first.children[0].get(), second.children[1].get());
    TXmlData writer;
    EXPECT_EQ(writer.NodeToText(*first.children[0], QString()), writer.NodeToText(*second.children[1], QString()));
    // Restoring copies out of the store and does not empty it.
    EXPECT_EQ(store.nodes.children.size(), 3u);
}

TEST(AdditionalDataStore, CopiesAreIndependentOfTheirSource)
{
    auto read = parse(kOwnForm);
    auto other = parse("<!DOCTYPE root SYSTEM \"own.dtd\"><root><AddOns><only/></AddOns></root>");
    auto source = std::make_unique<TAdditionalDataStore>();
    TAdditionalDataManager::Instance()->StoreNodes(*addOnsOf(*read), *source);

    TAdditionalDataStore assigned;
    assigned = *source;
    TAdditionalDataStore constructed(*source);
    // Refilling the assigned store, from three children to one, shows whether it shares its list
    // with source.
    TAdditionalDataManager::Instance()->StoreNodes(*addOnsOf(*other), assigned);
    EXPECT_EQ(source->nodes.children.size(), 3u);
    ASSERT_EQ(assigned.nodes.children.size(), 1u);

    TXmlData writer;
    // Taken while source still lives, since the copy is compared with it after source is gone.
    const QString before = childrenText(writer, source->nodes);
    source.reset();
    EXPECT_EQ(childrenText(writer, constructed.nodes), before);

    // The reference makes this a self-assignment that compilers do not flag as a mistake; the one
    // child must survive.
    TAdditionalDataStore &alias = assigned;
    assigned = alias;
    EXPECT_EQ(assigned.nodes.children.size(), 1u);
}

TEST(AdditionalDataManager, OneInstancePerProcess)
{
    TAdditionalDataManager *manager = TAdditionalDataManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(TAdditionalDataManager::Instance(), manager);
    TAdditionalDataStore store;
    EXPECT_TRUE(store.Register());
}

} // namespace
