#pragma once

#include "boringdata/basicdepthdataobject.h"
#include "foundation/values/fixfloat.h"
#include "foundation/values/int.h"
#include "foundation/values/sint.h"

#include <QString>

#include <cstdint>
#include <vector>

// The records of how the hole was drilled and what core came out of it. Codes of -1 mean none.
namespace zandrel {

// Hole diameter and wall protection down to a bottom depth.
class TPoreSizeProtection : public TBasicDepthDataObject
{
public:
    TInt holeDiameter;
    int32_t protectionCode = -1;
    QString protectionMethod;
    QString protectionReason;
};

// Drilling speed, drilled and core lengths and the recovery rate of one core run.
class TDrillingCoreInfo : public TBasicDepthDataObject
{
public:
    TSInt drillingSpeed;
    TInt drilledLength;
    TInt coreLength;
    TSInt recoveryRate;
    QString startTime;
    QString endTime;
};

// The core tube and bit used down to a bottom depth.
class TTubeBit : public TBasicDepthDataObject
{
public:
    QString coreTubeName;
    QString bitName;
};

// The feed pressure down to a bottom depth.
class TPressingCondition : public TBasicDepthDataObject
{
public:
    TFixFloat feedPressure{4};
};

// The water supply down to a bottom depth.
class TWaterSupply : public TBasicDepthDataObject
{
public:
    TFixFloat pressure{4};
    TInt supplyRate;
    TInt drainageRate;
    int32_t kindCode = -1;
    QString kind;
};

// A fault or fracture zone over a depth interval.
class TFaultFractureClass : public TBasicRangeDepthDataObject
{
public:
    int32_t propertyCode = -1;
    QString property;
    QString remark;
};

// The maximum core length, RQD and the core piece lengths of one run.
class TCoreLengthInfo : public TBasicDepthDataObject
{
public:
    TSInt maxCoreLength;
    TSInt rqd;
    std::vector<TInt> coreLengths;
};

// The core mass down to a bottom depth.
class TCoreMass : public TBasicDepthDataObject
{
public:
    TFixFloat mass{1};
};

// The protection tube left in the hole down to a bottom depth.
class TProtectionTube : public TBasicDepthDataObject
{
public:
    int32_t kindCode = -1;
    QString remark;
};

// Measuring equipment installed over a depth interval.
class TMeasuringEquipment : public TBasicRangeDepthDataObject
{
public:
    QString equipmentKind;
    QString remark;
};

} // namespace zandrel
