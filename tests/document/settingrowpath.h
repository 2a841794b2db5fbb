#pragma once

#include "graph/basicitemdefine.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace grundora::test {

// The index of the row reached by looking for each caption in turn from the row found before: {"密度", "最小値"}
// is the first minimum after the density heading. -1 when there is none.
inline int rowOfPath(const std::vector<std::shared_ptr<zandrel::graph::TBasicItemDefine>> &rows,
                     const QStringList &path)
{
    std::size_t at = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (i > 0)
            ++at;
        while (at < rows.size() && rows[at]->caption() != path[i])
            ++at;
        if (at == rows.size())
            return -1;
    }
    return int(at);
}

} // namespace grundora::test
