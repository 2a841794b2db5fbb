#include "foundation/xml/xmlnode.h"

#include "foundation/xml/xmlnametext_p.h"
#include "foundation/xml/xmlnodearena.h"

#include <QtGlobal>

#include <utility>

namespace zandrel {

namespace {
constexpr qsizetype kEnd = -1;

// Room for one more child, the list doubled when full. Most elements that have children have a few: four skip the
// first regrowths.
void makeRoomForOneChild(TXmlNode &node)
{
    if (node.children.size() == node.children.capacity())
        node.ReserveChildren(node.children.empty() ? 4 : 2 * node.children.size());
}
} // namespace

// A document's nodes come from its blocks: a written document makes thousands, and giving them back costs the
// blocks' count only.
TXmlNodePtr TXmlNode::makeNode(XmlNodeArena *arena, TXmlNode *parent)
{
    TXmlNodePtr node = arena ? std::allocate_shared<TXmlNode>(XmlArenaAllocator<TXmlNode>(arena), parent)
                             : std::make_shared<TXmlNode>(parent);
    node->mArena = arena;
    return node;
}

// A detached deep copy, built before it is attached so that copying a node into its own subtree cannot feed on
// itself.
TXmlNodePtr TXmlNode::detachedCopy(const TXmlNode &source, XmlNodeArena *arena)
{
    TXmlNodePtr copy = makeNode(arena, nullptr);
    copy->name = source.name;
    copy->attribute = source.attribute;
    copy->text = source.text;
    copy->ReserveChildren(source.children.size());
    for (const TXmlNodePtr &child : source.children) {
        TXmlNodePtr childCopy = detachedCopy(*child, arena);
        childCopy->parent = copy.get();
        copy->children.push_back(std::move(childCopy));
    }
    return copy;
}

// A subtree goes with one atomic operation on its arena's count (the shared pointers of its nodes are released as
// usual).
TXmlNode::~TXmlNode()
{
    if (children.capacity() == 0)
        return;
    XmlNodeReleaseBatch batch;
    TXmlNodeList().swap(children); // the list's own memory too, inside the batch
}

// other may be a node that only this node's subtree holds (one of its own children, say): replacing the children
// releases it, so it is read in full first and the old children go only at the end. The node's memory stays where
// it lies, and so does the arena its new children come from.
TXmlNode &TXmlNode::operator=(const TXmlNode &other)
{
    if (this == &other)
        return *this;
    TXmlNodeList sharedChildren = other.children;
    const qsizetype otherCursor = other.cursorIndex();
    kind = other.kind;
    name = other.name;
    text = other.text;
    attribute = other.attribute;
    parent = other.parent;
    children.swap(sharedChildren);
    mCursor = qint32(otherCursor);
    return *this;
}

// After an insertion the cursor stays at the index it had (not on the child it had, when the insertion came
// before it); a cursor at the end, reset or not, becomes a reset cursor.
void TXmlNode::restoreCursor(qsizetype noted)
{
    if (noted != kEnd && noted < qsizetype(children.size())) {
        mCursor = qint32(noted);
    } else {
        mCursor = kEnd;
    }
}

// The list of a node of a document lies in the document's blocks too: a written document makes thousands of lists,
// and the heap's bookkeeping on each (and on each release) cost more than the nodes themselves.
void TXmlNode::ReserveChildren(std::size_t capacity)
{
    if (capacity <= children.capacity())
        return;
    if (mArena) {
        const XmlChildListArenaScope inArena(mArena);
        children.reserve(capacity);
    } else {
        children.reserve(capacity);
    }
}

void TXmlNode::appendChild(TXmlNodePtr child)
{
    const qsizetype noted = cursorIndex();
    child->parent = this;
    makeRoomForOneChild(*this);
    children.push_back(std::move(child));
    restoreCursor(noted);
}

// A writer appends tens of thousands of children to nodes it has not searched: the child is made with its name and
// text in place, and while the cursor stays reset and the list has room, appending is all there is to do.
TXmlNode *TXmlNode::addNewChild(const QString &name, QString &&text)
{
    TXmlNodePtr child = mArena ? std::allocate_shared<TXmlNode>(XmlArenaAllocator<TXmlNode>(mArena), NewChild(mArena),
                                                                this, name, std::move(text))
                               : std::make_shared<TXmlNode>(NewChild(nullptr), this, name, std::move(text));
    TXmlNode *raw = child.get();
    if (mCursor == kEnd && children.size() < children.capacity())
        children.push_back(std::move(child));
    else
        appendChild(std::move(child));
    return raw;
}

TXmlNode *TXmlNode::AddChild(const QString &name)
{
    return addNewChild(name, QString());
}

TXmlNode *TXmlNode::AddChild(const QString &name, const QString &text)
{
    return addNewChild(name, QString(text));
}

TXmlNode *TXmlNode::AddChild(const QString &name, QString &&text)
{
    return addNewChild(name, std::move(text));
}

TXmlNode *TXmlNode::InsertChild(qsizetype index, const QString &name)
{
    Q_ASSERT(index >= 0 && index <= qsizetype(children.size()));
    index = qBound(qsizetype(0), index, qsizetype(children.size()));
    const qsizetype noted = cursorIndex();
    TXmlNodePtr child = makeNode(mArena, this);
    child->name = name;
    TXmlNode *raw = child.get();
    makeRoomForOneChild(*this);
    children.insert(children.begin() + index, std::move(child));
    restoreCursor(noted);
    return raw;
}

TXmlNode *TXmlNode::AdoptChild(std::unique_ptr<TXmlNode> node)
{
    if (!node)
        return nullptr;
    TXmlNode *raw = node.get();
    appendChild(TXmlNodePtr(std::move(node)));
    return raw;
}

TXmlNode *TXmlNode::AddCopy(const TXmlNode &source)
{
    TXmlNodePtr copy = detachedCopy(source, mArena);
    TXmlNode *raw = copy.get();
    appendChild(std::move(copy));
    return raw;
}

void TXmlNode::DeleteChild(qsizetype index)
{
    if (index < 0 || index >= qsizetype(children.size()))
        return;
    const qsizetype noted = cursorIndex();
    children.erase(children.begin() + index);
    if (noted == kEnd || noted == index) {
        mCursor = kEnd;
        return;
    }
    mCursor = qint32(noted > index ? noted - 1 : noted);
}

// The walk of every search in an element of few children: inlined into FindChild and FindNext.
[[gnu::always_inline]] inline qsizetype TXmlNode::find(QStringView name, qsizetype from) const
{
    for (qsizetype i = from; i < qsizetype(children.size()); ++i) {
        if (xmlname::sameNameText(children[size_t(i)]->name, name))
            return i;
    }
    return kEnd;
}

TXmlNode *TXmlNode::FindChild(QStringView name)
{
    return FoundChild(find(name, 0));
}

TXmlNode *TXmlNode::FindNext()
{
    const qsizetype current = cursorIndex();
    if (current == kEnd)
        return nullptr;
    return FoundNext(find(children[size_t(current)]->name, current + 1));
}

TXmlNode *TXmlNode::NextChild()
{
    if (isCursorReset()) {
        if (children.empty()) {
            mCursor = kEnd;
            return nullptr;
        }
        mCursor = 0;
        return children.front().get();
    }
    const qsizetype current = cursorIndex();
    if (current == kEnd)
        return nullptr;
    mCursor = qint32(current + 1);
    return mCursor < qsizetype(children.size()) ? children[size_t(mCursor)].get() : nullptr;
}

} // namespace zandrel
