#pragma once

#include "classification/boringhachtree.h"

#include <array>
#include <vector>

class TRockClass;
class THachEntry;
class THachSet;

namespace zandrel {
class TRockFormDatas;
}

// Chooses the hatch entry for a layer's rock class: the components are tried in a priority order and each code
// is looked up in its component's list exactly, through fixed remappings of "rock" codes, through the names the
// rock-form database gives the code, and last through the list's code tree. The approximate flag says that the
// entry stands for a coarser or neighbouring code. Entries point into the bound set, which must outlive the
// lookups and stay unchanged between Init and them. A copy shares the trees and the bound set.
class THachCorrection
{
public:
    // No set bound; rock-form names come from database (the program's one by default).
    explicit THachCorrection(const zandrel::TRockFormDatas *database = nullptr);

    // Binds set, copies the component order (numbers 1 to 4) and builds the four code trees.
    void Init(const THachSet &set, const std::vector<qint32> &priority);
    // The bound set; null before Init.
    const THachSet *GetHachSet() const { return mSet; }

    // The entry for code of component (1 rock, 2 form, 3 mrock, 4 mform); null when none is found, for code 0
    // or the empty code, a component outside 1 to 4 or before Init (the flag is then untouched).
    const THachEntry *FindEntry(qint32 component, quint32 code, bool &approximate) const;
    // The entry of the first component in the priority order that finds one, with that component; null when none
    // does (component untouched, the flag as the last lookup left it).
    const THachEntry *FindForRockClass(const TRockClass &rockClass, qint32 &component, bool &approximate) const;

private:
    const THachEntry *findByRockFormNames(qint32 component, quint32 code) const;

    const zandrel::TRockFormDatas *mDatabase;
    const THachSet *mSet = nullptr;
    std::array<zandrel::TBoringHachTree, 4> mTrees;
    std::vector<qint32> mPriority;
};
