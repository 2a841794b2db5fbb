#pragma once

#include <vector>

namespace zandrel {
class TRockSoil;
} // namespace zandrel

// The layer codes of the older forms (1.10 soil codes, 2.x geology codes) and the rock-class codes of 3.00 and
// 4.00 do not say the same things: a short code may stand for a rock-class code that gives back a broader short
// code ("01003" 砂混り礫質土 is 531101000, which reads back as "01000"), and a rock class with two components or two
// codes of one component may have no short code that keeps them. A standard-form write that goes from one code
// system to the other says once a file which codes lost what they said, and for how many layers.

// After a standard-form write of layers (sorted and pruned by it) in version:
// - from 3.00 on, each layer whose older entries the write dropped for its rock classes, where a code of those
//   entries has no rock-class code that gives it back: "<element>の「<code>」…を書き出せませんでした", captioned
//   with the older element ("土質岩種区分_分類コード" or "地質区分_地質コード"), its detail the codes they read back
//   as and the number of layers (a geology code given back in the other notation of the log styles, "01100" for
//   "11010", comes back);
// - before 3.00, each layer whose entries the write made from its rock classes, where those entries read back as
//   other rock classes: "岩石土コードの「<code>」…を書き出せませんでした", captioned "岩石土コード", its detail the
//   element written and the number of layers.
// Nothing for our own form, which keeps both.
void WarnLayerCodesNarrowed(const std::vector<zandrel::TRockSoil> &layers, int version, bool extended);
