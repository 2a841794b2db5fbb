#pragma once

#include <QtGlobal>

#include <vector>

namespace zandrel {
class TRockFormData;
}

// The database nodes that bear one name: the node marked primary for it (the last one read when several are;
// null when none is) and every bearer in load order. The pointers point into the database's tree.
struct TRockFormList
{
    // nodes[index]; index must be below nodes.size().
    const zandrel::TRockFormData *Get(int index) const
    {
        Q_ASSERT(index >= 0 && size_t(index) < nodes.size());
        return nodes[size_t(index)];
    }

    const zandrel::TRockFormData *primary = nullptr;
    std::vector<const zandrel::TRockFormData *> nodes;
};
