#pragma once

#include <functional>

class QString;
class RockFormLookup;
class TRockClassSet;

namespace zandrel {
class TRockFormDatas;
class TRockSoil;
} // namespace zandrel

// The name analysis of a layer reads a normalised copy of its name; the layer keeps its name as written, and
// nothing happens for an empty name. A layer has codes when any class of its first set holds one.

// Marks the codes a layer states against its name: the owners of its first set's codes in classes 0 and 1 say
// whether each agrees with the name (0) or not (1). Codes and kind stay as they are; a layer without codes is
// left alone, its codes stay empty.
void SetRockClassFromName(zandrel::TRockSoil &layer);
void SetRockClassFromName(zandrel::TRockSoil &layer, const zandrel::TRockFormDatas &forms);
// The same with the set each name gives taken from analysedOf (a read remembers the set of each distinct name);
// analysedOf is asked only for a layer with a name and codes.
using AnalysedRockName = std::function<const TRockClassSet &(const QString &name)>;
void SetRockClassFromName(zandrel::TRockSoil &layer, const AnalysedRockName &analysedOf);

// The set the analysis of a normalised copy of name gives.
TRockClassSet AnalysedRockClassSet(const QString &name, const RockFormLookup &lookup);

// Gives a layer without codes the analysed set as its only set (for what is drawn from a copy of the layer);
// false, changing nothing, for a layer with codes or without a name.
bool FillRockClassFromName(zandrel::TRockSoil &layer);
bool FillRockClassFromName(zandrel::TRockSoil &layer, const zandrel::TRockFormDatas &forms);
