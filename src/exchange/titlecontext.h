#pragma once

#include "boringdata/boringversion.h"

class TBoringLogInfo;

// What the readers and writers of the title element's groups work with: the header, the version record and the
// form. A reader may change the agency code of the version record (the survey purpose decides it), and the
// caller keeps that change.
class TTitleContext
{
public:
    TTitleContext(TBoringLogInfo &header, zandrel::TBoringVersion &version, bool extended)
        : header(header)
        , version(version)
        , extended(extended)
    {
    }

    int versionCode() const { return version.version; }

    TBoringLogInfo &header;
    zandrel::TBoringVersion &version;
    bool extended;
};
