#pragma once

#include "boringdata/rockclassset.h"
#include "foundation/values/sint.h"

#include <QString>

#include <optional>

// The two name-and-code entries of a layer in the older exchange forms: soil codes in the oldest form, geology
// codes with symbols in the 2.x forms. Codes start empty with owner 99.
class TRockSoilNameCodes
{
public:
    // The code systems the entries can hold.
    enum CodeSystem { SoilCodes = 110, GeologyCodes = 200 };

    // What the layer looked like when its entries were read (or given back from our own files): the entries are
    // written as they stand while the layer's name, symbol and first set still look the same.
    struct Origin
    {
        int codeSystem = GeologyCodes;
        QString name;
        QString symbol;
        TRockClassSet set;
    };

    // Back to the state of a new entry.
    void Clear() { *this = TRockSoilNameCodes(); }

    QString name1;
    QString symbol1;
    zandrel::TSInt code1;
    QString name2;
    QString symbol2;
    zandrel::TSInt code2;
    std::optional<Origin> origin; // empty for entries built by the program
};
