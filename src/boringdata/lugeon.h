#pragma once

#include "boringdata/basicdepthdataobject.h"
#include "boringdata/kepttexts.h"
#include "foundation/values/exponential.h"
#include "foundation/values/fixfloat.h"
#include "foundation/values/int.h"

#include <QString>

#include <cstdint>

namespace zandrel {

// A Lugeon test over a depth interval; its pressure steps are TLugeonDetailData rows of a list of their own,
// tied to it by the test number. Codes of -1 mean none.
class TLugeon : public TBasicRangeDepthDataObject
{
public:
    TInt testNumber;
    int32_t pressureControlCode = -1;
    QString pressureControlMethod;
    TExponential headLossPipe{2, 2};
    TExponential headLossPacker{2, 2};
    int32_t pressureMaxScale = NoValueInt;
    int32_t injectionMaxScale = NoValueInt;
    TFixFloat pressureStart{3};
    TFixFloat injectionStart{2};
    int32_t lugeonClass = -1;
    TFixFloat lugeonValue{2};
    TFixFloat criticalPressure{3};
};

} // namespace zandrel

// One pressure step of a Lugeon test. Steps order by their test number.
class TLugeonDetailData
{
public:
    bool operator<(const TLugeonDetailData &other) const { return testNumber < other.testNumber; }

    int32_t testNumber = 0;
    zandrel::TFixFloat pressure{3};
    zandrel::TFixFloat injection{2};
    zandrel::TKeptTexts kept; // element texts of the file that the fields cannot give back
};
