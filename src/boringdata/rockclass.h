#pragma once

#include "foundation/values/sint.h"

// The four nine-digit rock-class codes of one layer component. Components are numbered in field order: 1 rock,
// 2 form, 3 mrock (metamorphic rock), 4 mform (metamorphic facies). Every code starts empty with owner 99.
class TRockClass
{
public:
    // The stored value of component 1 to 4 (the empty integer when that code is empty); 0 for any other number.
    int GetCode(int number) const;
    // The code of component 1 to 4; nullptr for any other number.
    zandrel::TSInt *component(int number);
    const zandrel::TSInt *component(int number) const;

    zandrel::TSInt rock;
    zandrel::TSInt form;
    zandrel::TSInt mrock;
    zandrel::TSInt mform;
};
