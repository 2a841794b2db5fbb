#pragma once

#include "boringdata/basicdepthdataobject.h"
#include "foundation/values/sint.h"

#include <QString>

namespace zandrel {

// A standard penetration test: topDepth is its start, depth its end (CompleteEnd). Penetrations are millimetres.
// The totals start at 0, the intervals empty.
class TSPT : public TBasicRangeDepthDataObject
{
public:
    // Sets the end from the start: the start plus the total penetration, the start alone without a total, empty
    // without a start or where the sum does not fit. Every filler of a test (a file's reader, the sheet) uses this
    // one rule, so that a test sorts alike in memory and once saved and read again.
    void CompleteEnd();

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
