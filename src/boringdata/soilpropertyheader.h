#pragma once

#include "foundation/values/depth.h"
#include "foundation/values/meter.h"

#include <QString>

// The title record of one drawing of the soil property chart. The chart data extraction fills the first eight
// members from the boring header; the two water levels and their note stay as constructed there.
struct TSoilPropertyHeader
{
    QString surveyName;
    QString surveyStart;
    QString surveyEnd;
    QString boringName;
    zandrel::TMeter groundElevation; // shown as "T.P. = " when no height is given
    zandrel::TMeter height;
    zandrel::TMeter tpCorrection;
    QString heightDatum = QStringLiteral("T.P.");
    zandrel::TDepth waterLevel;
    zandrel::TDepth surveyWaterLevel;
    QString waterLevelNote;
};
