#pragma once

#include "foundation/dates/japaneseera.h"

#include <QString>

#include <vector>

namespace zandrel {

// Empties list and fills it from the group "eras" of the program's settings file below configRoot (the empty
// text: the user's configuration folder), sorted by start date; with no such group, with the built-in eras.
// Each entry of the group is one era in the form `1989 01 08=平成_平_Heisei_H` (start date as year, month and
// day; kanji name, one-kanji abbreviation, romanised name and letter); entries without four names, without a
// valid start date, or with an empty text are skipped. A group with no usable entry, and a settings file that
// cannot be read, give the built-in eras, so dates keep their era names. False when an entry was skipped or the
// file could not be read: the program says so once at start-up.
// The program calls it once at start-up and hands the list to the date code (SetJapaneseEras).
bool LoadJapaneseEras(std::vector<TJapaneseEra> &list, const QString &configRoot = {});

} // namespace zandrel
