#pragma once

#include "foundation/xml/xmlattribute.h"
#include "foundation/xml/xmlnodearena.h"

#include <QString>
#include <QStringView>

#include <cstddef>
#include <memory>
#include <vector>

namespace zandrel {

class TXmlNode;
class XmlNodeArena;
using TXmlNodePtr = std::shared_ptr<TXmlNode>;
template <typename T>
class XmlChildListAllocator;
// A node's children; the list's memory may lie in its parse's arena (xmlnodearena.h).
using TXmlNodeList = std::vector<TXmlNodePtr, XmlChildListAllocator<TXmlNodePtr>>;

// One node of the program's XML tree. Children are shared pointers (a subtree lives while any holder keeps it);
// the parent pointer does not own. Every node has one find cursor over its children, shared by everything that
// walks them: FindChild/FindNext/NextChild move it and the editing operations keep it on its child. The children
// that AddChild, InsertChild and AddCopy make under a node of a TXmlData document take their memory from the
// document's blocks; one thread at a time edits the nodes of one document.
class TXmlNode
{
public:
    // Node kinds.
    static constexpr int Element = 0;
    static constexpr int ProcessingInstruction = 1; // written "<?name ...?>"
    static constexpr int Declaration = 2;           // written "<!name ...>", such as the DOCTYPE

    explicit TXmlNode(TXmlNode *parent = nullptr)
        : parent(parent)
    {
    }
private:
    // The tag of the constructor below, which only the node's own AddChild uses.
    struct NewChild
    {
        explicit NewChild(XmlNodeArena *arena)
            : arena(arena)
        {
        }
        XmlNodeArena *arena;
    };

public:
    // A child of parent with its name and text from the start, making its own children in arena.
    TXmlNode(NewChild made, TXmlNode *parent, const QString &name, QString &&text)
        : name(name)
        , text(std::move(text))
        , parent(parent)
        , mArena(made.arena)
    {
    }
    ~TXmlNode();
    TXmlNode(const TXmlNode &) = delete;
    // Copies kind, name, text, attribute text and the parent pointer, shares the other's children and takes the
    // place of its cursor.
    TXmlNode &operator=(const TXmlNode &other);

    // Each returns the new child.
    TXmlNode *AddChild(const QString &name);
    TXmlNode *AddChild(const QString &name, const QString &text);
    TXmlNode *AddChild(const QString &name, QString &&text);
    TXmlNode *InsertChild(qsizetype index, const QString &name);
    // Takes ownership of a detached node and appends it; null in, null out.
    TXmlNode *AdoptChild(std::unique_ptr<TXmlNode> node);
    // Appends a deep copy of source whose every node is an element; the copy shares nothing with the source.
    TXmlNode *AddCopy(const TXmlNode &source);
    // Removes the child at index; an index out of range does nothing.
    void DeleteChild(qsizetype index);
    // Makes room for capacity children, in the document's blocks for a node of a document.
    void ReserveChildren(std::size_t capacity);

    // The first child named name, or null (the cursor then stays reset).
    TXmlNode *FindChild(QStringView name);
    // The next child after the cursor with the name of the child under it, or null.
    TXmlNode *FindNext();
    // The child after the cursor (the first one after a reset), or null at the end.
    TXmlNode *NextChild();
    // Cursor to the end and marked reset.
    void ResetFind() { mCursor = -1; }

    // FindChild and FindNext with the answer of their search given (the index of the child found, -1 for none),
    // for a caller that knows where the children of each name stand: the same result and the same cursor.
    // They are the steps of every search of the exchange read, so they are inline.
    TXmlNode *FoundChild(qsizetype found);
    TXmlNode *FoundNext(qsizetype found);

    // The cursor's child index, or -1 when it stands at the end.
    qsizetype cursorIndex() const { return mCursor >= 0 && mCursor < qsizetype(children.size()) ? mCursor : -1; }
    bool isCursorReset() const { return mCursor == -1; }

    QString name;
    QString text; // entity references already decoded
    TXmlAttribute attribute;
    TXmlNode *parent = nullptr;
    TXmlNodeList children;
    int kind = Element;

private:
    friend class TXmlData;

    // A new node whose memory comes from arena (from the general heap when null), itself making its children there.
    static TXmlNodePtr makeNode(XmlNodeArena *arena, TXmlNode *parent);
    static TXmlNodePtr detachedCopy(const TXmlNode &source, XmlNodeArena *arena);
    TXmlNode *addNewChild(const QString &name, QString &&text);
    void appendChild(TXmlNodePtr child);
    void restoreCursor(qsizetype noted);
    qsizetype find(QStringView name, qsizetype from) const;

    // A parse makes many nodes: no virtual table, and the cursor packed beside kind. -1: reset (at the end); an
    // index from the child count on: at the end, not reset. (A node never holds 2^31 children: each costs over
    // a hundred bytes.)
    qint32 mCursor = -1;
    // Where the children this node makes take their memory; null: the general heap (a node made on its own, or
    // read by the parser). A node that names an arena lies in it, or is its document's own node, whose document
    // holds it: the arena outlives the node.
    XmlNodeArena *mArena = nullptr;
};

inline TXmlNode *TXmlNode::FoundChild(qsizetype found)
{
    ResetFind();
    if (found < 0)
        return nullptr;
    mCursor = qint32(found);
    return children[std::size_t(found)].get();
}

// A search that finds nothing leaves the cursor one child after the one it stood on (which may be the end); it
// does not go back to the end.
inline TXmlNode *TXmlNode::FoundNext(qsizetype found)
{
    const qsizetype current = cursorIndex();
    if (current < 0)
        return nullptr;
    if (found < 0) {
        mCursor = qint32(current + 1);
        return nullptr;
    }
    mCursor = qint32(found);
    return children[std::size_t(found)].get();
}

} // namespace zandrel
