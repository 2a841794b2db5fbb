#pragma once

#include "boringdata/basicdepthdataobject.h"
#include "foundation/values/sint.h"

#include <QString>

namespace zandrel {

// A standard penetration test: topDepth is its start, depth its end (the start plus the total penetration, set by
// whoever fills the record). Penetrations are millimetres. The totals start at 0, the intervals empty.
class TSPT : public TBasicRangeDepthDataObject
{
public:
    TSInt blows1;
    TSInt penetration1;
    TSInt blows2;
    TSInt penetration2;
    TSInt blows3;
    TSInt penetration3;
    TSInt totalBlows{0, DefaultOwner};
    TSInt totalPenetration{0, DefaultOwner};
    QString remark;
};

} // namespace zandrel

// A total blow count and penetration parsed from one cell before they go into a test's totals.
class TSPTTotal
{
public:
    zandrel::TSInt blows;
    zandrel::TSInt penetration;
};
