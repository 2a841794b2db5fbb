#pragma once

#include <span>

// The four constant tables that translate the short layer codes of the older exchange forms into the nine-digit
// rock-class codes. Rows keep their listed order: some conversions pick the first matching row.

// One row: a short code, the nine-digit code it stands for, and the component (1 rock, 2 form, 3 mrock, 4 mform)
// that the code goes into. A code of kNoRockClassCode means the key has no rock-class code.
struct LayerCodeRow
{
    int key;
    int code;
    int comp;
};

inline constexpr int kNoRockClassCode = 999999999;

// Keyed by the hundreds of a three-digit soil code of the oldest exchange form (9 rows).
std::span<const LayerCodeRow> SoilHundredsCodes();
// Keyed by a soil code of two digits or fewer (14 rows).
std::span<const LayerCodeRow> SoilSmallCodes();
// Keyed by a five-digit geology code (113 rows).
std::span<const LayerCodeRow> GeologyCodes();
// Keyed by a two-digit geology group, the hundreds of a four-digit geology code (39 rows).
std::span<const LayerCodeRow> GeologyGroupCodes();

// The first row whose key equals key, or nullptr.
const LayerCodeRow *findLayerCodeByKey(std::span<const LayerCodeRow> table, int key);
