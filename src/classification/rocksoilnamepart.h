#pragma once

#include <QString>

// One part of an analysed layer name: the part as split from the name, the text under which it was recognised (the
// part itself for a part never examined), the component 1 to 4 that received its code (-1 when none did) and the
// index of the class in the set that received it (-1 when none did).
struct TRockSoilNamePart
{
    QString text;
    QString matchedText;
    int component = -1;
    int classIndex = -1;
};
