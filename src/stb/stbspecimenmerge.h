#pragma once

#include <vector>

struct TStbContext;
struct TStbHeldSpecimens;
class TSoilPropertyData;

namespace zandrel {
class TXmlNode;
}

// The unconfined compression specimens of a file merged into a sample that holds some. A file cannot tell a
// corrected test from the one held, and replacing would lose results without a way back: a specimen of the file
// that restates one the sample holds (in any order) adds nothing, every other is added after those held and named.

// The specimens the sample holds, before the file's first test of it.
TStbHeldSpecimens StbHeldSpecimens(const TSoilPropertyData &sample);
// Reads the test's "一軸圧縮" elements into the sample: one that restates a held specimen no other of the file
// restated (each value alike at the precision the file writes it, a value the file leaves empty stating nothing)
// is not read; one that states nothing is passed over; each other is read after the specimens the sample holds.
void ReadStbMergedSpecimens(const std::vector<zandrel::TXmlNode *> &sections, TSoilPropertyData &sample,
                            TStbHeldSpecimens &held);
// Once the file is read: names each sample of the boring that held specimens and got more (how many it held and
// how many were added), then each specimen added, once, with the values it differs in from a held specimen no
// specimen of the file restated (paired in order), or with its values where there is none.
void WarnStbSpecimensAdded(const TStbContext &context);
