#pragma once

#include "boringdata/basicdepthdataobject.h"
#include "foundation/values/exponential.h"
#include "foundation/values/fixfloat.h"
#include "foundation/values/int.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// The in-situ test records, samplings, geological ages and remarks. Codes of -1 mean none.
namespace zandrel {

// A borehole loading test at one depth.
class TPoreLoading : public TBasicDepthDataObject
{
public:
    int32_t methodCode = -1;
    QString method;
    QString loadingPattern;
    // Wider than the texts they are usually given (one decimal, three significant figures), so that a file's
    // "121.33" or "2761" is held as it stands.
    TFixFloat initialPressure{3};
    TFixFloat yieldPressure{3};
    TExponential deformationModulus{8, 2};
    TExponential secantModulus{8, 2};
    TExponential tangentModulus{8, 2};
};

// A permeability test over a depth interval.
class TPermeability : public TBasicRangeDepthDataObject
{
public:
    int32_t testCode = -1;
    QString method;
    TExponential coefficient{2, 2};
};

// A P-wave or S-wave velocity over a depth interval.
class TPSWave : public TBasicRangeDepthDataObject
{
public:
    QString excitationMethod;
    TInt velocity;
};

// Any other in-situ test, by name and result text.
class TSiteTest : public TBasicRangeDepthDataObject
{
public:
    QString testName;
    QString result;
};

// A sample taken over a depth interval and the names of the tests made on it.
class TSampling : public TBasicRangeDepthDataObject
{
public:
    QString sampleNumber;
    int32_t methodCode = -1;
    QString method;
    QStringList testNames;
};

// The geological age of an interval, with the age codes of its formation and metamorphism limits.
class TGeologicalAge : public TBasicRangeDepthDataObject
{
public:
    TInt code;
    QString name;
    TInt formationUpper;
    TInt formationLower;
    TInt metamorphismUpper;
    TInt metamorphismLower;
};

// A titled remark over a depth interval.
class TRemark : public TBasicRangeDepthDataObject
{
public:
    QString title;
    QString content;
};

} // namespace zandrel
