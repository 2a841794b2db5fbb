#pragma once

#include <QtGlobal>

#include <memory>
#include <vector>

class THachEntry;
class THachList;

namespace zandrel {

// One node of a hatch list's code tree. A node of level L stands for every code whose first L of nine digits
// equal its code's; the search for a code walks down the nodes of its leading digits and finds the deepest one
// that has an entry. The tree points into its list, which must stay unchanged while the tree is used. Copying
// a node shares its children.
class TBoringHachTree
{
public:
    // The divisor of each level: 1000000000 for the root (level 0) down to 1 for level 9.
    static quint32 Divisor(qint32 level);
    // The smallest level whose divisor divides code: 1 to 9 for codes 1 to 999999999.
    static qint32 LevelOf(quint32 code);

    TBoringHachTree();
    TBoringHachTree(qint32 level, quint32 code, const THachEntry *entry);

    // Places node in this node's subtree, making the intermediate nodes of the levels between. A node whose
    // code is there already gives its entry to that node when it has none, and is not kept.
    void Insert(std::shared_ptr<TBoringHachTree> node);
    // The node for code in this subtree: the node bearing code exactly (with or without entry), else the deepest
    // node on code's path that has an entry; null when there is none.
    const TBoringHachTree *Find(quint32 code) const;

    qint32 level = 0;
    quint32 code = 0;
    const THachEntry *entry = nullptr; // null for the root and intermediate nodes
    // The node this one was attached to as an entry's node; null for the root, intermediate nodes and the nodes
    // right under the root, whose root is held by value and may move.
    TBoringHachTree *parent = nullptr;
    std::vector<std::shared_ptr<TBoringHachTree>> children; // ascending codes
};

} // namespace zandrel

// The code tree of list: a root with a node for every entry whose code lies in 1 to 999999999 (codes have at
// most nine digits; others are left out, exact look-ups in the list still see them).
zandrel::TBoringHachTree BuildHachTree(const THachList &list);
