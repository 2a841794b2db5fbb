#pragma once

#include "boringdata/boringlogdata.h"

#include <QString>
#include <QStringList>

// Reading and writing record families through the core element alone, for the family tests (on top of
// coretestsupport.h).
namespace grundora::test {

// readCoreText after the warning list was cleared.
TBoringLogData readCore(const QString &children, int version, bool extended = false);
// The messages of the warnings added since (the one that a core element without layers gets left out).
QStringList familyWarnings();
// data written as the core element of version and form; each element named element as one line of its
// children, "name=text" joined by "|" (nested children are not shown).
QStringList writtenRecords(TBoringLogData &data, int version, bool extended, const QString &element);
// The names of the written core element's children in order, each run of one name shown once.
QStringList writtenFamilies(TBoringLogData &data, int version, bool extended = false);
// The dumpXmlTree of the written core element.
QString writtenCoreDump(TBoringLogData &data, int version, bool extended = false);

// A text dump of the colour tones, notes, Lugeon tests, density and consistency, judgement tables and classes,
// classifications, ages, strata, remarks and free texts of a boring, one line per record (part of dumpBoringLog).
QString dumpDescriptiveFamilies(const TBoringLogData &data);

} // namespace grundora::test
