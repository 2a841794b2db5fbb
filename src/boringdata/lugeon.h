#pragma once

#include "boringdata/basicdepthdataobject.h"
#include "foundation/exponential.h"
#include "foundation/fixfloat.h"
#include "foundation/int.h"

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
    TExponential headLossPipe{2, 2, kEmptyInteger};
    TExponential headLossPacker{2, 2, kEmptyInteger};
    int32_t pressureMaxScale = kEmptyInteger;
    int32_t injectionMaxScale = kEmptyInteger;
    TFixFloat pressureStart{3, kEmptyInteger, kFixFloatKind};
    TFixFloat injectionStart{2, kEmptyInteger, kFixFloatKind};
    int32_t lugeonClass = -1;
    TFixFloat lugeonValue{2, kEmptyInteger, kFixFloatKind};
    TFixFloat criticalPressure{3, kEmptyInteger, kFixFloatKind};
};

} // namespace zandrel

// One pressure step of a Lugeon test. Steps order by their test number.
class TLugeonDetailData
{
public:
    bool operator<(const TLugeonDetailData &other) const { return testNumber < other.testNumber; }

    int32_t testNumber = 0;
    zandrel::TFixFloat pressure{3, zandrel::kEmptyInteger, zandrel::kFixFloatKind};
    zandrel::TFixFloat injection{2, zandrel::kEmptyInteger, zandrel::kFixFloatKind};
};
