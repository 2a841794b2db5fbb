#pragma once

#include "foundation/values/sint.h"

#include <QString>

// The two name-and-code entries of a layer in the older exchange forms: soil codes in the oldest form, geology
// codes with symbols in the 2.x forms. Codes start empty with owner 99.
class TRockSoilNameCodes
{
public:
    // Back to the state of a new entry.
    void Clear() { *this = TRockSoilNameCodes(); }

    QString name1;
    QString symbol1;
    zandrel::TSInt code1;
    QString name2;
    QString symbol2;
    zandrel::TSInt code2;
};
