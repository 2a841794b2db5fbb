#pragma once

#include <cstdint>

// The exchange file a boring's values were read from: what that file stated tells a write in another version or
// form which values it supplies and which it rewrites. A boring made in the program, or kept in a survey file that
// does not say where it came from, has none (version 0).
struct TBoringSource
{
    std::int32_t version = 0; // the file's DTD version times 100; 0 for none
    bool extended = false;    // the program's own extended form (a ".bdf" container's entry)

    bool operator==(const TBoringSource &) const = default;

    bool known() const { return version > 0; }
    // Files from 3.00 on state their standards, in "基礎情報".
    bool statesStandards() const { return version >= 300; }
    // 4.00's standard form states the public flag; our own form does from 3.00 on.
    bool statesPublicFlag() const { return version >= 400 || (extended && version >= 300); }
};
