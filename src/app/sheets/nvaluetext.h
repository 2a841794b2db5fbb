#pragma once

#include "boringdata/spt.h"
#include "platform/numberfield.h"

#include <QString>

// The N value as the SPT sheet shows and takes it: the blow count alone for the full 30 cm ("50"), or the blow
// count and the penetration in centimetres joined by "/" ("50/10", blanks around either part allowed). Digits, the
// slash and blanks may be full-width ("５０／１０"), read as the number rule reads full-width digits.

// The number an N value cell states (platform::NumberField): its blow count, a whole number from 0 to the largest
// a stored count holds. A text with "/" is the N value's own form, read by IsValidNValueText.
platform::NumberField NValueCellField();
// True when text joins a blow count and a penetration ("/" or "／"), whether or not they read.
bool NValueStatesPenetration(const QString &text);
// True for the empty text and for "B" or "B/P" of whole numbers of at least 0 whose penetration in millimetres
// fits a stored integer.
bool IsValidNValueText(const QString &text);
// (B, 300 mm) or (B, P x 10 mm); both empty for an empty text and for every text IsValidNValueText refuses.
TSPTTotal TextToNValue(const QString &text);
// The empty text for an empty blow count; else the blow count, followed by "/" and the penetration in whole
// centimetres (the remainder dropped) unless the penetration is empty or from 300 to 309 mm.
QString NValueToText(const zandrel::TInt &totalBlows, const zandrel::TInt &totalPenetration);
