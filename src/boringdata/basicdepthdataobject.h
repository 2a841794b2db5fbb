#pragma once

#include "boringdata/kepttexts.h"
#include "foundation/values/depth.h"

namespace zandrel {

// The depth of a record of a boring log, empty until set. The depth orderings of every depth-keyed record list
// come from here: a record whose depth is empty comes first, two empty depths are equivalent, set depths compare
// by value. Derived records compare with the same operator, so they sort by this depth alone.
class TBasicDepthDataObject
{
public:
    TBasicDepthDataObject() = default;
    TBasicDepthDataObject(const TBasicDepthDataObject &) = default;
    TBasicDepthDataObject(TBasicDepthDataObject &&) = default;
    TBasicDepthDataObject &operator=(const TBasicDepthDataObject &) = default;
    TBasicDepthDataObject &operator=(TBasicDepthDataObject &&) = default;
    virtual ~TBasicDepthDataObject() = default;

    bool operator<(const TBasicDepthDataObject &other) const;

    TDepth depth; // the bottom depth of a record that covers an interval
    TKeptTexts kept; // element texts of the file the record was read from that its fields cannot hold
};

// A record that covers a depth interval: topDepth is its top, the inherited depth its bottom, which alone decides
// its ordering.
class TBasicRangeDepthDataObject : public TBasicDepthDataObject
{
public:
    TDepth topDepth;
};

} // namespace zandrel
