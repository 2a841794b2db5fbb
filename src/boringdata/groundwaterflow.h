#pragma once

#include "boringdata/basicdepthdataobject.h"
#include "foundation/values/depth.h"
#include "foundation/values/fixfloat.h"
#include "foundation/values/int.h"

#include <cstdint>
#include <vector>

// Groundwater flow logging with a tracer: the test over an interval and its readings at measuring depths, tied
// together by the test number. Codes of -1 mean none.
namespace zandrel {

class TGroundwaterFlow : public TBasicRangeDepthDataObject
{
public:
    TInt number;
    TDepth drillingDepth;
    TDepth waterLevel;
    int32_t methodCode = -1;
    TFixFloat electrolyteConcentration{1};
    std::vector<int32_t> measuringTimes;
};

// The resistivity readings at one measuring depth (depth), in file order.
class TGroundwaterFlowDetail : public TBasicDepthDataObject
{
public:
    TInt number;
    std::vector<int32_t> resistivities;
};

} // namespace zandrel
