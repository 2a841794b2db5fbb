#pragma once

#include <QString>

class TBoringLog;

namespace grundora {
class TBoring;
}

// A boring as the document tests compare it before and after a save and an open.
namespace grundora::test {

// The log's dump without what a write and a read change on purpose in any edition: owners (readers set their own)
// and the grid-square codes (recomputed). Every boring is stored in the extended form of 4.00, which keeps what a
// boring read from an older edition holds: the 2.10 age code, the coordinate texts and the edition of each
// coordinate entry, survey dates as written; density, consistency, sampling and loading codes, and drilling
// entries without a casing, come back as the file stated them.
QString comparableLog(const TBoringLog &log);
// The boring's laboratory samples as the document writes them.
QString samplesText(const TBoring &boring);

} // namespace grundora::test
