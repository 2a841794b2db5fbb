#pragma once

#include "boringdata/basicdepthdataobject.h"
#include "boringdata/rockclassset.h"
#include "boringdata/rocksoilnamecodes.h"

#include <QString>

#include <vector>

namespace zandrel {

// One soil or rock layer of a boring log: its bottom depth, name, symbol, the rock-class sets that say what it is
// made of (one per rock group; the code conversions use the first) and the name-and-code entries of the older
// exchange forms.
class TRockSoil : public TBasicDepthDataObject
{
public:
    // The set at index; index 0 on a layer without sets first appends a default set. Out of range throws a
    // plain false without a message.
    TRockClassSet &GetRockClassSet(int index);
    // Appends a default set (kind single, one default entry), or a copy of set; returns the new set.
    TRockClassSet &AddRockClassSet();
    TRockClassSet &AddRockClassSet(const TRockClassSet &set);
    // Replaces every set by a copy of set and returns it.
    TRockClassSet &SetRockClassSet(const TRockClassSet &set);

    // Build the first set, the name and the symbol from nameCodes: soil codes of the oldest exchange form, or
    // geology codes of the 2.x forms. False when a short code present did not convert; that code is then marked
    // with owner 1 and the sets stay (a layer without a usable first set gets a default one).
    bool ReadSoilClassCodes();
    bool ReadGeologyClassCodes();
    // Rebuild nameCodes from the first set, the name and the symbol. False, with nameCodes unchanged, for an
    // alternating set whose name or symbol does not split into two parts at "・". An alternating set with fewer
    // than two entries shows "error rockclass access" and throws a plain false.
    bool WriteSoilClassCodes();
    bool WriteGeologyClassCodes(int logStyle);

    // Remembers the layer as it stands as the origin of nameCodes, which then hold codeSystem's codes as read.
    void KeepNameCodesAsRead(int codeSystem);
    // True when nameCodes hold codeSystem's codes as read and the layer's name, symbol and first set still look as
    // they did then (code values and kind; owners do not count), so that the entries say what the layer says.
    bool NameCodesAsRead(int codeSystem) const;

    QString name;
    QString symbol;
    std::vector<TRockClassSet> rockClassSets;
    TRockSoilNameCodes nameCodes;
    // True when the sets were made by the name analysis (a layer typed into the sheet, an older-form code that
    // did not convert), so the name states them and a new name gives new ones; false for sets a file states,
    // which no edit of the layer replaces.
    bool codesFromName = false;
};

} // namespace zandrel
