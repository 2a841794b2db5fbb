#pragma once

#include "boringdata/kepttexts.h"
#include "foundation/values/depth.h"
#include "foundation/values/int.h"

#include <QString>

#include <cstdint>

// One borehole water level reading. Readings order by their date text, compared code unit by code unit, so an
// empty date comes first; the text is not parsed.
class TPoreWaterLevel
{
public:
    bool operator<(const TPoreWaterLevel &other) const;

    QString date;
    int32_t drillingStateCode = -1;
    QString drillingState;
    zandrel::TDepth waterLevel;
    zandrel::TInt levelKindCode;
    QString levelKindRemark;
    bool draw = true; // drawn on the chart
    zandrel::TKeptTexts kept; // element texts of the file that the fields cannot give back
};
