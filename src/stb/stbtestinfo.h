#pragma once

#include <QString>

#include <cstddef>
#include <vector>

struct TStbContext;
struct TStbHeldSpecimens;
struct TStbValueNotTaken;
class TSoilPropertyData;

namespace zandrel {
class TDepth;
class TXmlNode;
} // namespace zandrel

// One "試験情報" of a soil test result file: the sample's identity ("試料情報") and a section per kind of test.
// Readers look children up by name; a value is taken only where the sample has none, except the unconfined
// compression results, which are appended.

// Finds the sample by its exact name (the first of that name) or appends a new one, and fills it. False only when
// "試料情報" or its "試料番号" is missing.
bool ReadStbTestInfo(TStbContext &context, zandrel::TXmlNode &element);
// A sample as the import report names it: "試料「P-1」（深度1.00～1.80）", "試料「P-1」（深度なし）"; one without a
// number as "試料番号のない試料（深度なし）".
QString StbSampleText(const QString &name, const zandrel::TDepth &top, const zandrel::TDepth &bottom);
// The values the test states that differ from those the sample holds once the test is read into it (the merge
// fills only empty values): number, sampling code and state, each section's values, the permeability coefficient.
std::vector<TStbValueNotTaken> StbValuesNotTaken(const TStbContext &context, zandrel::TXmlNode &element,
                                                 const TSoilPropertyData &sample);
// Number, sampling code, state and depths, each where the sample has none. Always true.
bool ReadStbSampleInfo(zandrel::TXmlNode &element, TSoilPropertyData &sample);
// Every section of the element, then the derived values. The unconfined compression specimens go after those the
// sample holds; with held (the specimens it held before the file), a specimen of the file that restates one of
// them is not read again (ReadStbMergedSpecimens). Always true.
bool ReadStbTestSections(TStbContext &context, zandrel::TXmlNode &element, TSoilPropertyData &sample,
                         TStbHeldSpecimens *held = nullptr);

// Each section reader takes the section element and is true for an existing one.
bool ReadStbGeneral(zandrel::TXmlNode *element, TSoilPropertyData &sample);
bool ReadStbGrainSize(zandrel::TXmlNode *element, TSoilPropertyData &sample);
bool ReadStbConsistency(zandrel::TXmlNode *element, TSoilPropertyData &sample);
bool ReadStbClassification(zandrel::TXmlNode *element, TSoilPropertyData &sample);
bool ReadStbConsolidation(zandrel::TXmlNode *element, TSoilPropertyData &sample);
// The specimen at index specimen of the three lists: its strength (unless empty), failure strain and E50 (when
// the element has them; empty ones only beside a strength) go to that place, each list first brought up to it
// with empty values.
bool ReadStbUnconfinedCompression(zandrel::TXmlNode *element, TSoilPropertyData &sample, std::size_t specimen);
// Also derives the angle of shearing resistance from the one angle given.
bool ReadStbShear(zandrel::TXmlNode *element, TSoilPropertyData &sample);
// The coefficient is read in cm/s below version 400.
bool ReadStbPermeability(TStbContext &context, zandrel::TXmlNode *element, TSoilPropertyData &sample);

// Appends "試験情報" for the sample under parent. Always true.
bool WriteStbTestInfo(TStbContext &context, zandrel::TXmlNode &parent, const TSoilPropertyData &sample);
// Each appends its section under the test element, only when it has a value to write. Always true.
bool WriteStbSampleInfo(zandrel::TXmlNode &element, const TSoilPropertyData &sample);
bool WriteStbGeneral(zandrel::TXmlNode &element, const TSoilPropertyData &sample);
bool WriteStbGrainSize(zandrel::TXmlNode &element, const TSoilPropertyData &sample);
bool WriteStbConsistency(zandrel::TXmlNode &element, const TSoilPropertyData &sample);
bool WriteStbClassification(zandrel::TXmlNode &element, const TSoilPropertyData &sample);
bool WriteStbConsolidation(zandrel::TXmlNode &element, const TSoilPropertyData &sample);
// One specimen; strength, strain and E50 are empty texts when they are NoValueDouble.
bool WriteStbUnconfinedCompression(zandrel::TXmlNode &element, double strength, double strain, double e50);
bool WriteStbShear(zandrel::TXmlNode &element, const TSoilPropertyData &sample);
// The coefficient in cm/s below version 400.
bool WriteStbPermeability(TStbContext &context, zandrel::TXmlNode &element, const TSoilPropertyData &sample);
