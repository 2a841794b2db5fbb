#pragma once

namespace zandrel {
class TRockFormDatas;
class TRockSoil;
} // namespace zandrel

// Normalises the layer's name (the normalised text replaces it only when more than trimming changed it) and
// analyses it. A layer without codes (no set, no class, or four empty codes in the first class of its first set)
// gets the analysed set as its only set; otherwise the owners of its first set's codes in classes 0 and 1 say
// whether each agrees with the name (0) or not (1). Nothing happens for an empty name.
void SetRockClassFromName(zandrel::TRockSoil &layer);
void SetRockClassFromName(zandrel::TRockSoil &layer, const zandrel::TRockFormDatas &forms);
