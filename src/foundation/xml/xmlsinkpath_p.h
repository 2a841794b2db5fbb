#pragma once

// Where the XML scan stands against an element sink's path. Included by xmlparser.cpp alone: the scan is one
// translation unit, which the compiler sees whole.

#include "foundation/xml/xmlelementsink.h"

#include <QStringList>

#include <vector>

namespace zandrel {

namespace {
// Where the parse stands against an element sink's path (xmlelementsink.h): which open elements lie on it. Depth 1
// is a node at the top level; a node at the path's full depth is one for the sink.
class SinkPath
{
public:
    explicit SinkPath(const TXmlElementSink *sink)
        : mPath(sink ? sink->path : QStringList())
        , mOn(size_t(mPath.size()), false)
        , mSeen(size_t(mPath.size()), false)
    {
        if (!mOn.empty())
            mOn[0] = true;
    }

    // A node named name was added at depth, and stays open there when opens. True when it is one for the sink.
    bool added(int depth, const QString &name, bool opens)
    {
        const qsizetype length = mPath.size();
        if (depth > length)
            return false;
        const bool named = mOn[size_t(depth - 1)] && name == mPath[depth - 1];
        if (depth == length)
            return named;
        // Only the first node of its name is on the path, as FindChild finds it.
        const bool first = named && !mSeen[size_t(depth)];
        mSeen[size_t(depth)] = mSeen[size_t(depth)] || named;
        if (opens) {
            mOn[size_t(depth)] = first;
            if (size_t(depth) + 1 < mSeen.size())
                mSeen[size_t(depth) + 1] = false;
        }
        return false;
    }

private:
    QStringList mPath;
    // By depth, below the path's full depth: whether the open element there is on the path (the document is), and
    // whether one of the path's names was already seen under the open element above it.
    std::vector<bool> mOn;
    std::vector<bool> mSeen;
};
} // namespace

} // namespace zandrel
