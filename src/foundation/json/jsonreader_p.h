#pragma once

// Internal to the JSON document (foundation/json/jsonparse.h); not for other callers.

#include "foundation/json/jsonparse.h"

namespace zandrel {

struct TJsonReadResult
{
    enum Status { Read, NotAnObject, Malformed };
    Status status;
    QString message; // for Malformed: what is wrong and where
};

// Decodes bytes and adds what the text holds to root; a null becomes a TJsonNull when nulls are kept.
TJsonReadResult ReadJsonText(const QByteArray &bytes, TJsonObject &root, TJsonNulls nulls);

// Writes root as text into out; false, leaving out alone, when the tree cannot be written.
bool WriteJsonText(const TJsonObject &root, QByteArray &out);

} // namespace zandrel
