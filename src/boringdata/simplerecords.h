#pragma once

#include "boringdata/basicdepthdataobject.h"

#include <QString>

#include <cstdint>

// The records that hold one text or one code beside their depths.
namespace zandrel {

// Colour tones and ground classification symbols: the bottom depth and a text.
class TDepthTextObject : public TBasicDepthDataObject
{
public:
    QString text;
};

// The judged class lists (a code of the matching judgement table) and rotation speeds.
class TDepthIntObject : public TBasicDepthDataObject
{
public:
    int32_t value = 0;
};

// Observation notes, stratum names and groundwater logging results over a depth interval.
class TRangeDepthTextObject : public TBasicRangeDepthDataObject
{
public:
    QString text;
};

// Fracture degree classes over a depth interval.
class TRangeDepthIntObject : public TBasicRangeDepthDataObject
{
public:
    int32_t value = 0;
};

} // namespace zandrel
