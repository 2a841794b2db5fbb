#pragma once

#include "foundation/values/meter.h"

#include <QString>

// The rules of the boring header that need no window: tab captions, the key rule of the elevation edit and the
// hole-mouth elevation worked out when a boring is stored.

// The tab caption of a boring name: "(名称未設定)" for the empty name.
QString BoringTabCaption(const QString &name);

enum class ElevationKey { Accept, NextControl, Refuse };

// What a typed character does in the elevation edit, the caret standing at caret: digits, "." and Backspace are
// taken, "-" only at the start, Enter moves to the next control; everything else is refused.
ElevationKey ElevationKeyRule(QChar typed, int caret);

// height - correction; the empty value when the difference cannot be stored.
zandrel::TMeter HoleMouthElevation(const zandrel::TMeter &height, const zandrel::TMeter &correction);
