#pragma once

#include "foundation/xml/xmlnode.h"

#include <algorithm>
#include <cstddef>
#include <vector>

// Makes room for count more children of node, growing its list at least twofold, so that a parent filled family
// by family still grows only a few times.
inline void ReserveChildren(zandrel::TXmlNode &node, std::size_t count)
{
    const zandrel::TXmlNodeList &children = node.children;
    const std::size_t needed = children.size() + count;
    if (needed > children.capacity())
        node.ReserveChildren(std::max(needed, 2 * children.capacity()));
}
