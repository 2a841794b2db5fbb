#pragma once

#include <QStringList>

namespace grundora {
class TBoring;
}

// The values of a boring's samples that a soil test result file of the version holds with fewer digits than the
// samples do (a file's 12.345 where the file writes one decimal), one line each:
// "試料「T-1」（深度1.00～1.80）のせん断強さ_全応力「12.345」は「12.3」", in the order written. Empty when the file
// holds every value as it is. The file's layout fixes the digits, so a save says which values it shortened
// instead of shortening them unseen.
QStringList StbValuesWrittenShorter(const grundora::TBoring &boring, int version);

// The values of a boring's samples that a soil test result file has no element for (both versions), one line each
// with the value as held: "試料「T-1」（深度1.00～1.80）の粗砂分「12.5」", sample by sample. A value the file gives back
// on reading (the angle of shearing resistance the one angle written derives again) is not lost and not named; an
// empty one neither. The save names them, as the file drops them.
QStringList StbValuesNotCarried(const grundora::TBoring &boring);
