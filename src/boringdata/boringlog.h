#pragma once

#include "boringdata/additionaldatastore.h"
#include "boringdata/boringlogdata.h"
#include "boringdata/boringloginfo.h"
#include "boringdata/boringsource.h"
#include "boringdata/boringversion.h"

#include <QString>

// One boring's exchange data in memory, owned by value: copying a log copies every record and text. The
// elements of the additional store are copied too (they are never modified, so nothing else could tell).
class TBoringLog
{
public:
    TBoringLog() = default;
    TBoringLog(const TBoringLog &) = default;
    // Assigns version, info, data, additionalData, coreDataFile and source in this order; self-assignment changes
    // nothing.
    TBoringLog &operator=(const TBoringLog &) = default;

    zandrel::TBoringVersion version{0}; // version 0 with agency -1 until a reader or the document sets it
    TBoringLogInfo info;
    TBoringLogData data;
    TAdditionalDataStore additionalData;
    QString coreDataFile; // carried only by the program's own exchange form
    // Where the values came from: set by the exchange read, taken over by the survey's import and kept in its file.
    // The version above is the one the boring is written in, which for a boring of a survey is 4.00 whatever its
    // source.
    TBoringSource source;
};
