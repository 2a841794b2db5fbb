/*
 * Checks the child cursor of TXmlNode and the three ways a node's content reaches another node.
 * The cursor is state kept in the parent: FindChild searches from the first child and sets it,
 * FindNext and NextChild go on from it, and edits of the child list may shift or reset it, so the
 * order of calls matters within each test. Assignment shares the child nodes, AddCopy clones them
 * and AdoptChild takes over a node that the caller owned. Trees are built by nodeWith, and textOf
 * turns the child found, or none, into a comparable text.
 */
#include "foundation/xml/xmlnode.h"

#include "xmltestsupport.h"

#include <gtest/gtest.h>

namespace {

using zandrel::TXmlNode;

// A detached node with element children of the given names.
std::unique_ptr<TXmlNode> nodeWith(const QStringList &names)
{
    auto node = std::make_unique<TXmlNode>(nullptr);
    // The size is read before the child is added, so each text ends in the child's own index:
    // names a, b, a give a0, b1, a2. That tells children of one name apart.
    for (const QString &name : names)
        node->AddChild(name, name + QString::number(node->children.size()));
    return node;
}

// A missing child gives a text as well, so a failed search shows up as a plain mismatch instead of
// a null dereference.
QString textOf(const TXmlNode *node)
{
    return node ? node->text : QStringLiteral("(null)");
}

TEST(XmlNodeCursor, FindNextWalksTheNameThenNextChildGoesOnFromWhereItStopped)
{
    auto node = nodeWith({"a", "b", "a", "c", "d"});
    EXPECT_EQ(textOf(node->FindChild(u"a")), "a0");
    EXPECT_EQ(textOf(node->FindNext()), "a2");
    EXPECT_EQ(textOf(node->FindNext()), "(null)");
    // The failed search left the cursor on c, one child after the last a.
    EXPECT_EQ(node->cursorIndex(), 3);
    EXPECT_EQ(textOf(node->NextChild()), "d4");
    EXPECT_EQ(textOf(node->NextChild()), "(null)");
    EXPECT_EQ(textOf(node->FindNext()), "(null)");
}

TEST(XmlNodeCursor, FailedFindChildLeavesTheCursorReset)
{
    auto node = nodeWith({"a", "b"});
    // Moves the cursor off its initial state first, so that the reset seen below can only come
    // from the failed search.
    node->FindChild(u"b");
    EXPECT_EQ(node->FindChild(u"zz"), nullptr);
    EXPECT_TRUE(node->isCursorReset());
    EXPECT_EQ(textOf(node->NextChild()), "a0");
}

TEST(XmlNodeCursor, NextChildFromResetStartsAtTheFirstChild)
{
    auto node = nodeWith({"a", "b"});
    EXPECT_EQ(textOf(node->NextChild()), "a0");
    EXPECT_EQ(textOf(node->NextChild()), "b1");
    EXPECT_EQ(textOf(node->NextChild()), "(null)");

    TXmlNode empty;
    EXPECT_EQ(empty.NextChild(), nullptr);
    EXPECT_TRUE(empty.isCursorReset());
}

TEST(XmlNodeCursor, DeletingKeepsTheCursorOnItsChildOrResetsIt)
{
    auto node = nodeWith({"a", "b", "c"});
    node->FindChild(u"b");
    // Removing a0 shifts b from index 1 to 0, and the cursor follows it down; the next step is
    // therefore c, neither skipped nor repeated.
    node->DeleteChild(0);
    EXPECT_EQ(node->cursorIndex(), 0);
    EXPECT_FALSE(node->isCursorReset());
    EXPECT_EQ(textOf(node->NextChild()), "c2");

    node->FindChild(u"b");
    // This time the cursor's own child goes, which leaves nothing to stand on: the index becomes
    // -1.
    node->DeleteChild(0);
    EXPECT_EQ(node->cursorIndex(), -1);
    EXPECT_TRUE(node->isCursorReset());

    // Indexes outside the list are ignored, and the one child left stays.
    node->DeleteChild(5);
    node->DeleteChild(-1);
    EXPECT_EQ(node->children.size(), 1u);
}

TEST(XmlNodeCursor, InsertingKeepsTheCursorIndexNotItsChild)
{
    auto node = nodeWith({"a", "b"});
    node->FindChild(u"b");
    // The children are now x, a, b, so index 1 means a where it meant b before. Code that inserts
    // ahead of the cursor during a walk meets the same child again.
    node->InsertChild(0, QStringLiteral("x"));
    EXPECT_EQ(node->cursorIndex(), 1);
    EXPECT_EQ(node->children[1]->name, "a");
    node->AddChild(QStringLiteral("y"));
    EXPECT_EQ(node->cursorIndex(), 1);
    EXPECT_FALSE(node->isCursorReset());
}

TEST(XmlNodeCursor, AWalkThatRanOffTheEndBecomesResetWhenAChildIsAdded)
{
    auto node = nodeWith({"a"});
    node->NextChild();
    EXPECT_EQ(node->NextChild(), nullptr);
    // Past the end is a state of its own, distinct from reset. Were the index kept when b arrives,
    // it would point at b; the reset makes the walk start over at a0.
    EXPECT_FALSE(node->isCursorReset());
    node->AddChild(QStringLiteral("b"));
    EXPECT_TRUE(node->isCursorReset());
    EXPECT_EQ(textOf(node->NextChild()), "a0");
}

TEST(XmlNode, AssignmentSharesTheChildrenAndTakesTheCursor)
{
    auto source = nodeWith({"a", "b"});
    source->name = QStringLiteral("s");
    source->kind = TXmlNode::Declaration;
    source->FindChild(u"b");
    TXmlNode target;
    target = *source;
    EXPECT_EQ(target.name, "s");
    EXPECT_EQ(target.kind, TXmlNode::Declaration);
    ASSERT_EQ(target.children.size(), 2u);
    EXPECT_EQ(target.children[0].get(), source->children[0].get());
    // The shared child still names source as its parent, so going up from target's children does
    // not lead to target.
    EXPECT_EQ(target.children[0]->parent, source.get());
    EXPECT_EQ(target.cursorIndex(), 1);

    source->ResetFind();
    target = *source;
    EXPECT_TRUE(target.isCursorReset());
    const auto &itself = target; // assigned to itself through a second name, as callers do by accident
    target = itself;
    EXPECT_EQ(target.children.size(), 2u);
}

// The node assigned from may be one that the assignment itself releases: a child held by nothing else.
TEST(XmlNode, AssignmentFromItsOwnChildTakesThatChildWhole)
{
    TXmlNode root;
    TXmlNode *only = root.AddChild(QStringLiteral("a"), QStringLiteral("t"));
    only->AddChild(QStringLiteral("b"));
    only->AddChild(QStringLiteral("c"));
    // Puts the cursor on index 1, so the last check can tell a cursor taken from the child from a
    // fresh one.
    only->FindChild(u"c");
    root = *only;
    EXPECT_EQ(root.name, "a");
    EXPECT_EQ(root.text, "t");
    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_EQ(root.children[1]->name, "c");
    EXPECT_EQ(root.cursorIndex(), 1);
}

TEST(XmlNode, AddCopyMakesADeepCopyOfElements)
{
    TXmlNode source;
    source.kind = TXmlNode::Declaration;
    source.name = QStringLiteral("DOCTYPE");
    source.text = QStringLiteral("t");
    source.attribute.rawText = QStringLiteral("r SYSTEM \"x\"");
    TXmlNode *child = source.AddChild(QStringLiteral("c"), QStringLiteral("ct"));
    child->kind = TXmlNode::ProcessingInstruction;
    child->AddChild(QStringLiteral("g"));

    TXmlNode target;
    TXmlNode *copy = target.AddCopy(source);
    // The leading number is the kind: both copies show 0, though the source was a Declaration and
    // its child a ProcessingInstruction. Name, text and raw attribute text are carried over.
    EXPECT_EQ(grundora::test::dumpXmlTree(target), "0 DOCTYPE [r SYSTEM \"x\"] \"t\"\n  0 c \"ct\"\n    0 g\n");
    EXPECT_EQ(copy->parent, &target);
    EXPECT_EQ(copy->children[0]->parent, copy);
    EXPECT_NE(copy->children[0].get(), child);
}

TEST(XmlNode, CopyingANodeIntoItsOwnSubtreeTerminates)
{
    TXmlNode root;
    TXmlNode *a = root.AddChild(QStringLiteral("a"));
    TXmlNode *b = a->AddChild(QStringLiteral("b"));
    b->AddCopy(root);
    // The copy, under its empty root name, holds the tree as it stood before the call: its inner b
    // has no children. Descending into the copy while it grows would never end.
    EXPECT_EQ(grundora::test::dumpXmlTree(root), "0 a\n  0 b\n    0 \n      0 a\n        0 b\n");
}

TEST(XmlNode, AdoptChildTakesADetachedNode)
{
    TXmlNode root;
    root.AddChild(QStringLiteral("first"));
    root.FindChild(u"first");
    auto detached = std::make_unique<TXmlNode>(nullptr);
    detached->name = QStringLiteral("adopted");
    TXmlNode *raw = detached.get();
    // Ownership passes without cloning: the same address comes back, now last in the list, and the
    // cursor stays where it was.
    EXPECT_EQ(root.AdoptChild(std::move(detached)), raw);
    EXPECT_EQ(raw->parent, &root);
    EXPECT_EQ(root.children.back().get(), raw);
    EXPECT_EQ(root.cursorIndex(), 0);
    EXPECT_EQ(root.AdoptChild(nullptr), nullptr);
}

} // namespace
