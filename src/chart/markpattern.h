#pragma once

#include "classification/hachpattern.h"

namespace zandrel::draw {

// One admixture or quality mark: a tile of commands stamped along falling diagonals near the right edge of a
// hatched rectangle, with its spacing in hatch units (scaled when drawn, except advance).
struct TMarkPattern
{
    qint32 step = 0;       // x from one stop of a diagonal to the next; 0 or more: one stop
    qint32 groupDx = 0;    // from one copy of a quality group to the next; for a line mark the gap is groupDy
    qint32 groupDy = 0;
    qint32 advance = 0;    // space above and below the mark's band, never scaled
    qint32 groupSize = 0;  // copies per stop (quality marks)
    qint32 pitchShare = 0; // the mark's part of the common band pitch
    THachPattern tile;     // commands only; a first command "sline" draws lines instead of stamps
};

// The mark of quality flag 1 to 6 or 10; null for the flags that draw none.
const TMarkPattern *QualityMark(int flag);
// The mark of admixture flag 0 to 9 (flag 8 has no commands); null for flag 10.
const TMarkPattern *AdmixtureMark(int flag);

} // namespace zandrel::draw
