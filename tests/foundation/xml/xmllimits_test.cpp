// The parser's bounds on what a text may make grow with the text, and a document beyond them is never written:
// what the savers write, the loader reads.

#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlio.h"
#include "foundation/xml/xmllimits.h"

#include "foundation/errors/errorlist.h"
#include "platform/failurereasons.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using zandrel::TXmlData;
using zandrel::TXmlNode;

// More nodes than any text may make regardless of its length.
constexpr qsizetype kManyNodes = zandrel::kMinimumXmlNodeLimit + 100000;

void manyChildren(TXmlData &document, const QString &name)
{
    TXmlNode *root = document.document.AddChild(QStringLiteral("r"));
    root->children.reserve(std::size_t(kManyNodes));
    for (qsizetype i = 0; i < kManyNodes; ++i)
        root->AddChild(name);
}

void nestedElements(TXmlData &document, int depth)
{
    TXmlNode *node = &document.document;
    for (int i = 0; i < depth; ++i)
        node = node->AddChild(QStringLiteral("e"));
}

qsizetype nodeCount(const TXmlNode &node)
{
    qsizetype count = 0;
    std::vector<const TXmlNode *> pending{&node};
    while (!pending.empty()) {
        const TXmlNode *next = pending.back();
        pending.pop_back();
        for (const auto &child : next->children) {
            ++count;
            pending.push_back(child.get());
        }
    }
    return count;
}

} // namespace

TEST(XmlLimits, TheNodeLimitIsAFloorOrOneNodePerSixteenCharacters)
{
    EXPECT_EQ(zandrel::xmlNodeLimit(0), zandrel::kMinimumXmlNodeLimit);
    EXPECT_EQ(zandrel::xmlNodeLimit(16 * zandrel::kMinimumXmlNodeLimit), zandrel::kMinimumXmlNodeLimit);
    EXPECT_EQ(zandrel::xmlNodeLimit(16 * kManyNodes + 15), kManyNodes);
}

// Each document is saved; one the loader would refuse gives no bytes and the loader's reason, every other one
// reads back whole.
TEST(XmlLimits, WhatTheSaverWritesTheLoaderReads)
{
    const struct
    {
        const char *name;
        std::function<void(TXmlData &)> build;
        QString reason; // empty: written and read back
    } cases[] = {
        // A line of eight characters a node: too many nodes for the text.
        {"packed nodes", [](TXmlData &d) { manyChildren(d, QStringLiteral("e")); },
         QStringLiteral("XMLの要素が多すぎます")},
        // As many nodes with names as long as a survey's: within the text's share.
        {"spread nodes", [](TXmlData &d) { manyChildren(d, QStringLiteral("layer_description")); }, QString()},
        {"deepest nesting", [](TXmlData &d) { nestedElements(d, TXmlData::MaximumDepth); }, QString()},
        {"nesting too deep", [](TXmlData &d) { nestedElements(d, TXmlData::MaximumDepth + 1); },
         QStringLiteral("XMLの入れ子が深すぎます(e)")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TXmlData document;
        document.SetDeclaration(1, 0, TXmlData::Utf8);
        c.build(document);
        const platform::TFailureReasons reasons;
        QByteArray bytes;
        const bool saved = zandrel::saveXmlToBytes(bytes, document, TXmlData::Utf8, true);
        if (!c.reason.isEmpty()) {
            EXPECT_FALSE(saved);
            EXPECT_EQ(reasons.texts(), QStringList{c.reason});
            continue;
        }
        ASSERT_TRUE(saved);
        EXPECT_TRUE(reasons.texts().isEmpty());
        const platform::MessageRecorder messages;
        const zandrel::TErrorCapture errors;
        TXmlData loaded;
        ASSERT_TRUE(zandrel::loadXmlFromBytes(bytes, loaded, 0)) << errors.errors().join(u'\n').toStdString();
        EXPECT_EQ(nodeCount(loaded.document), nodeCount(document.document));
    }
}
