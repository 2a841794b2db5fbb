#pragma once

#include "boringdata/coordinatelist.h"
#include "boringdata/kepttexts.h"
#include "foundation/values/depth.h"
#include "foundation/values/fixfloat.h"
#include "foundation/values/int.h"
#include "foundation/values/meter.h"
#include "foundation/values/novalue.h"

#include <QString>

#include <cstdint>
#include <vector>

// One local coordinate of a boring: its definition ("座標定義") and its value ("座標").
struct TTextPair
{
    QString definition;
    QString value;
};

// The header information of one boring ("標題情報"). A plain value: the readers, writers and editors read and
// write the members directly; its own behaviour is construction, copying and the grid-square codes. Codes that
// are not given hold -1, except the grid-square codes (NoValueInt) and the log style (0). Dates are "yyyy-mm-dd"
// texts, empty for no date.
class TBoringLogInfo
{
public:
    TBoringLogInfo() = default;
    TBoringLogInfo(const TBoringLogInfo &) = default;
    // Member by member in declaration order; both lists are replaced by copies.
    TBoringLogInfo &operator=(const TBoringLogInfo &) = default;

    static constexpr std::uint16_t kCapacityDecimals = 3;

    // Recomputes the three grid-square codes from the first coordinate entry; an empty coordinate list leaves
    // them as they are.
    void UpdateMeshCodes();

    std::int32_t publicFlag = 1; // 1 public; any other value is written as "0"
    QString publicFlagNote;
    QString surveyName;
    QString projectName;
    QString boringName;
    zandrel::TInt boringSerial;
    zandrel::TInt boringCount;
    zandrel::TInt surveyPurpose; // one numbering for both agencies' lists: the agency-3 codes lie above 50
    zandrel::TInt surveyTarget;
    TCoordinateList coordinates;
    std::vector<TTextPair> localCoordinates;
    QString address;
    std::int32_t meshCode1 = zandrel::NoValueInt;
    std::int32_t meshCode2 = zandrel::NoValueInt;
    std::int32_t meshCode3 = zandrel::NoValueInt;
    QString ordererName;
    zandrel::TInt tecrisCode;
    QString surveyStart;
    QString surveyEnd;
    QString companyName;
    QString companyTel;
    QString chiefEngineer;
    QString siteAgent;
    QString coreExaminer;
    QString boringManager;
    QString deliveryManager;
    QString chiefEngineerNo;
    QString siteAgentNo;
    QString coreExaminerNo;
    QString boringManagerNo;
    QString deliveryManagerNo;
    zandrel::TMeter groundElevation; // referred to T.P.
    zandrel::TMeter height;          // in the survey's own height datum
    zandrel::TMeter tpCorrection;
    QString heightDatum;
    zandrel::TDepth totalLength;
    bool autoTotalLength = true;
    std::int32_t logStyle = 0;       // internal code; the exchange files convert it by version
    zandrel::TFixFloat angle{2};
    zandrel::TFixFloat direction{2};
    zandrel::TFixFloat groundSlope{2};
    QString rigName;
    QString rigCapacity;
    std::int32_t rigMethod = -1;
    QString engineName;
    // Capacities with the decimals a file may give them ("7.5"), written with the fewest they need.
    zandrel::TFixFloat engineCapacity{kCapacityDecimals};
    QString engineUnit;
    std::int32_t hammerDropCode = -1;
    QString hammerDropName;
    std::int32_t nRecorderCode = -1;
    QString nRecorderName;
    QString pumpName;
    zandrel::TFixFloat pumpCapacity{kCapacityDecimals};
    QString pumpUnit;
    std::int32_t towerCode = -1;
    QString constructionBureau;
    QString prefecture;
    QString portName;
    QString investigator;
    QString towerName;
    QString referenceNumber;
    // Element texts of the file the header was read from that its members cannot give back as written.
    zandrel::TKeptTexts kept;
};

// The regional grid-square codes (first, second and third level) of a position. All three are NoValueInt when
// either angle is empty or negative. No range check is made: a longitude below 100 degrees gives a first-level
// code below the national range.
void ComputeMeshCodes(const zandrel::TCoodinate &longitude, const zandrel::TCoodinate &latitude,
                      std::int32_t &meshCode1, std::int32_t &meshCode2, std::int32_t &meshCode3);
