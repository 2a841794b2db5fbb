#pragma once

#include "boringdata/basicdepthdataobject.h"
#include "boringdata/kepttexts.h"
#include "foundation/values/int.h"

#include <QString>

#include <vector>

namespace zandrel {

// One blow of a penetration test's detail record, penetrations in millimetres.
class TSPTDetailData
{
public:
    TSPTDetailData() = default;
    TSPTDetailData(const TSPTDetailData &) = default;
    TSPTDetailData(TSPTDetailData &&) = default;
    TSPTDetailData &operator=(const TSPTDetailData &) = default;
    TSPTDetailData &operator=(TSPTDetailData &&) = default;
    virtual ~TSPTDetailData() = default;

    TInt blows;
    TInt penetration;
    TInt cumulativePenetration;
    QString remark;
    bool rejected = false;
    zandrel::TKeptTexts kept; // element texts of the file that the fields cannot give back
};

// The blow-by-blow record of one penetration test: topDepth is its start, depth its end.
class TSPTDetail : public TBasicRangeDepthDataObject
{
public:
    // Appends a copy of row (which may be one of rows) and returns it.
    TSPTDetailData &Add(const TSPTDetailData &row);
    // Sums the penetrations into the rows' cumulative penetrations and sets depth to topDepth plus the sum. A row
    // without a penetration keeps its cumulative value; an empty start, or a sum beyond the depth range, leaves
    // the end depth empty.
    void Accumulate();

    std::vector<TSPTDetailData> rows;
};

} // namespace zandrel
