#pragma once

#include "boringdata/basicdepthdataobject.h"
#include "foundation/values/int.h"

#include <QString>

namespace zandrel {

// Relative density and consistency down to a bottom depth.
class TDensityConsistency : public TBasicDepthDataObject
{
public:
    TInt densityCode;
    QString densityState;
    TInt consistencyCode;
    QString consistencyState;
};

} // namespace zandrel
