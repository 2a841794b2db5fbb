#pragma once

#include "foundation/values/meter.h"

#include <QString>

// The rules of the boring header that need no window: tab captions, the key rule of the elevation edit and the
// hole-mouth elevation worked out when a boring is stored.

// The tab caption of a boring name: "(名称未設定)" for the empty name, as every window names it
// (document/boringcaption.h).
QString BoringTabCaption(const QString &name);

enum class ElevationKey { Accept, NextControl };

// What a typed character does in the elevation edit: Enter moves to the next control; every other character is
// taken, since a key swallowed as it is typed changes the height without a word ("12.5" typed as "125" where the
// point was kept out). What the edit cannot hold is refused when it is left, with its message.
ElevationKey ElevationKeyRule(QChar typed);

// height - correction; the empty value when the difference cannot be stored.
zandrel::TMeter HoleMouthElevation(const zandrel::TMeter &height, const zandrel::TMeter &correction);
