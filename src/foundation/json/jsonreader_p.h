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

// The double a number token that is no 64-bit integer reads as: 15 significant digits, the empty double beyond
// the double range.
double JsonFloatFromToken(QStringView token);

// Writes root as text into out; false, leaving out alone, when the tree cannot be written.
bool WriteJsonText(const TJsonObject &root, QByteArray &out);

} // namespace zandrel
